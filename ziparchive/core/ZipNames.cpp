#include "ZipNames.h"
#include "core/gbk.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Byte offsets of the characters of text: calls f(offset, length) for each.
template <class F> void ForEachChar(const std::string& text, F f)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    for (const char* p = begin; p < end;) {
        size_t n = gbk::CharLength(p, end);
        f((size_t)(p - begin), n);
        p += n;
    }
}

bool IsDotsAndBlanks(const std::string& part)
{
    if (part.empty() || part[0] != '.')
        return false;
    for (char c : part)
        if (c != '.' && c != ' ')
            return false;
    return true;
}

} // namespace

ZipPathParts ZipSplitPath(const std::string& path)
{
    ZipPathParts parts;
    size_t start = 0;
    if (path.size() >= 2 && path[1] == ':' && !gbk::IsLeadByte((unsigned char)path[0])) {
        parts.strDrive = path.substr(0, 2);
        start = 2;
    }
    std::string rest = path.substr(start);
    size_t lastSep = std::string::npos, lastDot = std::string::npos;
    ForEachChar(rest, [&](size_t at, size_t n) {
        if (n == 1 && IsSeparator(rest[at]))
            lastSep = at;
        else if (n == 1 && rest[at] == '.')
            lastDot = at;
    });
    size_t nameStart = lastSep == std::string::npos ? 0 : lastSep + 1;
    parts.strDir = rest.substr(0, nameStart);
    if (lastDot != std::string::npos && lastDot >= nameStart) {
        parts.strName = rest.substr(nameStart, lastDot - nameStart);
        parts.strExt = rest.substr(lastDot);
    } else {
        parts.strName = rest.substr(nameStart);
    }
    return parts;
}

std::string ZipPathWithoutDrive(const std::string& path)
{
    ZipPathParts parts = ZipSplitPath(path);
    size_t skip = 0;
    while (skip < parts.strDir.size() && IsSeparator(parts.strDir[skip]))
        ++skip;
    return parts.strDir.substr(skip) + parts.strName + parts.strExt;
}

std::string ZipReplaceChar(const std::string& text, char from, char to)
{
    std::string out = text;
    ForEachChar(out, [&](size_t at, size_t n) {
        if (n == 1 && out[at] == from)
            out[at] = to;
    });
    return out;
}

bool ZipIsSafeRelativeName(const std::string& name)
{
    if (name.empty() || IsSeparator(name[0]))
        return false;
    bool safe = true;
    std::string part;
    ForEachChar(name, [&](size_t at, size_t n) {
        if (n == 1 && name[at] == ':')
            safe = false;
        if (n == 1 && IsSeparator(name[at])) {
            if (IsDotsAndBlanks(part))
                safe = false;
            part.clear();
        } else {
            part.append(name, at, n);
        }
    });
    return safe && !IsDotsAndBlanks(part);
}

bool ZipPathIsInside(const std::string& fullPath, const std::string& fullFolder)
{
    // Trailing separators go; a trail byte that looks like one stays.
    size_t keep = 0;
    ForEachChar(fullFolder, [&](size_t at, size_t n) {
        if (!(n == 1 && IsSeparator(fullFolder[at])))
            keep = at + n;
    });
    std::string folder = fullFolder.substr(0, keep);
    if (folder.empty() || fullPath.size() <= folder.size() + 1)
        return false;
    if (gbk::CompareNoCase(fullPath.data(), folder.size(), folder.data(), folder.size()) != 0)
        return false;
    // The folder must end on a character boundary of the path, at a separator.
    if (gbk::BoundaryAtOrBefore(fullPath.data(), fullPath.size(), folder.size()) != folder.size())
        return false;
    return IsSeparator(fullPath[folder.size()]);
}
