#include "ProfileFile.h"
#include "gbk.h"

#include <cstring>

namespace ini {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

bool IsComment(const std::string& name) { return !name.empty() && name[0] == ';'; }

} // namespace

ProfileDoc::Line ProfileDoc::ParseLine(const std::string& raw)
{
    Line line{kOther, raw, std::string(), std::string(), false};
    std::string t = Trim(raw);
    if (t.empty())
        return line;
    if (t[0] == '[') {
        size_t close = t.rfind(']');
        if (close != std::string::npos && close > 0) {
            line.kind = kSection;
            line.name = Trim(t.substr(1, close - 1));
        }
        return line;
    }
    line.kind = kKey;
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
        line.name = t;
    } else {
        line.name = Trim(t.substr(0, eq));
        line.value = Trim(t.substr(eq + 1));
        line.hasValue = true;
    }
    return line;
}

void ProfileDoc::Parse(const char* data, size_t len)
{
    m_lines.clear();
    size_t start = 0;
    // A byte order mark of UTF-8 is not part of the first section name.
    if (len >= 3 && (unsigned char)data[0] == 0xEF && (unsigned char)data[1] == 0xBB && (unsigned char)data[2] == 0xBF)
        start = 3;
    while (start < len) {
        size_t end = start;
        while (end < len && data[end] != '\r' && data[end] != '\n')
            ++end;
        m_lines.push_back(ParseLine(std::string(data + start, end - start)));
        if (end < len && data[end] == '\r')
            ++end;
        if (end < len && data[end] == '\n')
            ++end;
        start = end;
    }
}

std::string ProfileDoc::Serialize() const
{
    std::string out;
    for (const Line& l : m_lines) {
        out += l.raw;
        out += "\r\n";
    }
    return out;
}

bool ProfileDoc::SameName(const std::string& a, const std::string& b)
{
    return gbk::CompareNoCase(a.data(), a.size(), b.data(), b.size()) == 0;
}

long ProfileDoc::FindSection(const std::string& section) const
{
    std::string want = Trim(section);
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == kSection && SameName(m_lines[i].name, want))
            return (long)i;
    return -1;
}

size_t ProfileDoc::SectionEnd(size_t header) const
{
    size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != kSection)
        ++i;
    return i;
}

long ProfileDoc::FindKey(size_t header, const std::string& key) const
{
    std::string want = Trim(key);
    size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i)
        if (m_lines[i].kind == kKey && !IsComment(m_lines[i].name) && SameName(m_lines[i].name, want))
            return (long)i;
    return -1;
}

bool ProfileDoc::FindValue(const std::string& section, const std::string& key, std::string& value) const
{
    long s = FindSection(section);
    if (s < 0 || Trim(key).empty())
        return false;
    long k = FindKey((size_t)s, key);
    if (k < 0)
        return false;
    value = m_lines[(size_t)k].value;
    return true;
}

bool ProfileDoc::HasSection(const std::string& section) const { return FindSection(section) >= 0; }

std::vector<std::string> ProfileDoc::SectionNames() const
{
    std::vector<std::string> names;
    for (const Line& l : m_lines)
        if (l.kind == kSection)
            names.push_back(l.name);
    return names;
}

std::vector<std::string> ProfileDoc::KeyNames(const std::string& section) const
{
    std::vector<std::string> names;
    long s = FindSection(section);
    if (s < 0)
        return names;
    size_t end = SectionEnd((size_t)s);
    for (size_t i = (size_t)s + 1; i < end; ++i)
        if (m_lines[i].kind == kKey && !IsComment(m_lines[i].name))
            names.push_back(m_lines[i].name);
    return names;
}

std::vector<std::string> ProfileDoc::SectionEntries(const std::string& section) const
{
    std::vector<std::string> entries;
    long s = FindSection(section);
    if (s < 0)
        return entries;
    size_t end = SectionEnd((size_t)s);
    for (size_t i = (size_t)s + 1; i < end; ++i) {
        const Line& l = m_lines[i];
        if (l.kind != kKey || IsComment(l.name))
            continue;
        entries.push_back(l.hasValue ? l.name + "=" + l.value : l.name);
    }
    return entries;
}

void ProfileDoc::SetValue(const std::string& section, const std::string& key, const std::string& value)
{
    std::string k = Trim(key);
    long s = FindSection(section);
    if (s < 0) {
        m_lines.push_back(ParseLine("[" + Trim(section) + "]"));
        m_lines.push_back(ParseLine(k + "=" + value));
        return;
    }
    long found = FindKey((size_t)s, k);
    if (found >= 0) {
        Line& l = m_lines[(size_t)found];
        l = ParseLine(l.name + "=" + value);
        return;
    }
    // New keys go after the last non-blank line of the section.
    size_t end = SectionEnd((size_t)s);
    size_t at = end;
    while (at > (size_t)s + 1 && m_lines[at - 1].kind == kOther && Trim(m_lines[at - 1].raw).empty())
        --at;
    m_lines.insert(m_lines.begin() + (long)at, ParseLine(k + "=" + value));
}

void ProfileDoc::DeleteKey(const std::string& section, const std::string& key)
{
    long s = FindSection(section);
    if (s < 0)
        return;
    long k = FindKey((size_t)s, key);
    if (k >= 0)
        m_lines.erase(m_lines.begin() + k);
}

void ProfileDoc::DeleteSection(const std::string& section)
{
    long s = FindSection(section);
    if (s < 0)
        return;
    size_t end = SectionEnd((size_t)s);
    m_lines.erase(m_lines.begin() + s, m_lines.begin() + (long)end);
}

void ProfileDoc::ReplaceSection(const std::string& section, const std::vector<std::string>& entries)
{
    long s = FindSection(section);
    size_t at;
    if (s < 0) {
        m_lines.push_back(ParseLine("[" + Trim(section) + "]"));
        at = m_lines.size();
    } else {
        size_t end = SectionEnd((size_t)s);
        m_lines.erase(m_lines.begin() + s + 1, m_lines.begin() + (long)end);
        at = (size_t)s + 1;
    }
    for (const std::string& e : entries)
        m_lines.insert(m_lines.begin() + (long)at++, ParseLine(e));
}

std::string StripQuotes(const std::string& value)
{
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

size_t CopyString(const std::string& value, char* buffer, size_t size)
{
    if (size == 0 || buffer == nullptr)
        return 0;
    // A cut never leaves the first byte of a double-byte character at the end.
    size_t n = gbk::BoundaryAtOrBefore(value.data(), value.size(), size - 1);
    memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return n;
}

size_t CopyList(const std::vector<std::string>& items, char* buffer, size_t size)
{
    if (buffer == nullptr || size == 0)
        return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    size_t pos = 0;
    for (const std::string& item : items) {
        if (pos + item.size() + 1 > size - 1) {
            // Cut the item at a character boundary and end with two terminators.
            size_t room = pos < size - 2 ? size - 2 - pos : 0;
            size_t n = gbk::BoundaryAtOrBefore(item.data(), item.size(), room);
            memcpy(buffer + pos, item.data(), n);
            memset(buffer + pos + n, '\0', size - pos - n);
            return size - 2;
        }
        memcpy(buffer + pos, item.data(), item.size());
        pos += item.size();
        buffer[pos++] = '\0';
    }
    buffer[pos] = '\0';
    if (pos == 0 && size >= 2)
        buffer[1] = '\0';
    return pos;
}

long ParseInt(const std::string& value)
{
    size_t i = 0;
    while (i < value.size() && IsBlank(value[i]))
        ++i;
    bool neg = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        neg = value[i] == '-';
        ++i;
    }
    unsigned long v = 0;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') {
        v = v * 10 + (unsigned long)(value[i] - '0');
        ++i;
    }
    return neg ? -(long)v : (long)v;
}

} // namespace ini
