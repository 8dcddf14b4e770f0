#include "LoginFiles.h"

#include "core/gbk.h"

#include <cstdint>
#include <cstring>

namespace login {

namespace {

const unsigned char* Bytes(const void* data) { return static_cast<const unsigned char*>(data); }

// Text as the readers' buffers hold it: it ends at the first zero byte.
std::string UpToZero(const unsigned char* p, size_t n)
{
    const void* zero = n ? std::memchr(p, 0, n) : nullptr;
    size_t len = zero ? (size_t)(static_cast<const unsigned char*>(zero) - p) : n;
    return std::string(reinterpret_cast<const char*>(p), len);
}

// A run of bytes of an INI line, trimmed as the profile functions trim names and values.
struct Run {
    const char* b;
    const char* e;
    size_t Size() const { return (size_t)(e - b); }
};

bool IsIniBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

Run Trimmed(const char* b, const char* e)
{
    while (b < e && IsIniBlank(*b))
        ++b;
    while (e > b && IsIniBlank(e[-1]))
        --e;
    return Run{b, e};
}

bool SameName(const Run& a, const Run& b) { return gbk::CompareNoCase(a.b, a.Size(), b.b, b.Size()) == 0; }

// The value of key in the first section named section, or false.
bool FindIniValue(const char* data, size_t length, const Run& section, const Run& key, Run& value)
{
    const char* p = data;
    const char* end = data + length;
    if (length >= 3 && (unsigned char)p[0] == 0xEF && (unsigned char)p[1] == 0xBB && (unsigned char)p[2] == 0xBF)
        p += 3;
    bool inSection = false;
    while (p < end) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        Run line = Trimmed(p, lineEnd);
        p = lineEnd;
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
        if (line.Size() == 0)
            continue;
        if (*line.b == '[') {
            const char* close = line.e;
            while (close > line.b + 1 && close[-1] != ']')
                --close;
            if (close == line.b + 1)
                continue; // no closing bracket: neither a section nor a key
            if (inSection)
                return false; // the first section of the name has ended
            inSection = SameName(Trimmed(line.b + 1, close - 1), section);
            continue;
        }
        if (!inSection)
            continue;
        const char* eq = static_cast<const char*>(std::memchr(line.b, '=', line.Size()));
        Run name = Trimmed(line.b, eq != nullptr ? eq : line.e);
        if (name.Size() != 0 && *name.b == ';')
            continue;
        if (SameName(name, key)) {
            value = eq != nullptr ? Trimmed(eq + 1, line.e) : Run{line.e, line.e};
            return true;
        }
    }
    return false;
}

} // namespace

const char kDefaultUserRecord[] = ",0,0";

size_t FindUserEntry(const char* data, size_t length, const char* key, char* value, size_t size)
{
    if (value == nullptr || size == 0)
        return 0;
    static const char kSection[] = "passwd";
    const Run section = {kSection, kSection + sizeof kSection - 1};
    const Run name = Trimmed(key, key + std::strlen(key));
    Run found = {kDefaultUserRecord, kDefaultUserRecord + std::strlen(kDefaultUserRecord)};
    if (name.Size() != 0 && FindIniValue(data, length, section, name, found) && found.Size() >= 2 &&
        (*found.b == '"' || *found.b == '\'') && found.e[-1] == *found.b)
        found = Run{found.b + 1, found.e - 1};
    // Cut as the profile functions cut: never after the first byte of a character.
    size_t n = gbk::BoundaryAtOrBefore(found.b, found.Size(), size - 1);
    std::memcpy(value, found.b, n);
    value[n] = '\0';
    return n;
}

void Scramble(char* text, size_t length, unsigned char key)
{
    for (size_t i = 0; i < length; ++i)
        text[i] = (char)((unsigned char)text[i] ^ key);
}

void Wipe(void* data, size_t size)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    while (size--)
        *p++ = 0;
}

bool ReadDataDrive(const void* data, size_t size, int nInstallDrive, char& letter)
{
    const unsigned char* p = Bytes(data);
    uint32_t value = (uint32_t)nInstallDrive;
    for (int read = 0; read < 2 && size > 0; ++read) {
        // A short read fills only the low-order bytes of the variable.
        size_t got = size < 4 ? size : 4;
        for (size_t i = 0; i < got; ++i)
            value = (value & ~((uint32_t)0xFF << (8 * i))) | ((uint32_t)p[i] << (8 * i));
        p += got;
        size -= got;
    }
    unsigned low = value & 0xFF;
    if (low < 1 || low > 26)
        return false;
    letter = (char)(low + 64);
    return true;
}

std::string ReadLoginName(const void* data, size_t size, unsigned char key)
{
    const unsigned char* p = Bytes(data);
    if (size < 4)
        return std::string();
    int32_t n = (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
    if (n < 0 || (size_t)n >= kNameBufferSize || (size_t)n > size - 4)
        return std::string();
    char name[kNameBufferSize];
    std::memcpy(name, p + 4, (size_t)n);
    Scramble(name, (size_t)n, key);
    return UpToZero(reinterpret_cast<const unsigned char*>(name), (size_t)n);
}

std::string ReadLoginKey(const void* data, size_t size)
{
    size_t n = size < kLoginKeyLength ? size : kLoginKeyLength;
    return UpToZero(Bytes(data) + (size - n), n);
}

CurrentStyle ReadCurrentStyle(const void* data, size_t size)
{
    const unsigned char* p = Bytes(data);
    size_t pos = 0;
    std::string texts[2];
    for (std::string& text : texts) {
        if (size - pos < 2)
            break;
        unsigned length = (unsigned)p[pos] | (unsigned)p[pos + 1] << 8;
        pos += 2;
        if (length > kMaxStyleTextLength)
            length = 0;
        size_t got = size - pos < length ? size - pos : length;
        text = UpToZero(p + pos, got);
        pos += got;
    }
    return CurrentStyle{texts[0], texts[1]};
}

bool IsPlainFolderName(const char* name, size_t length)
{
    if ((length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.'))
        return false;
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)name[i];
        if (gbk::IsLeadByte(c)) {
            if (i + 1 == length)
                return false;
            if (gbk::IsTrailByte((unsigned char)name[i + 1])) {
                ++i;
                continue;
            }
        }
        if (c == 0 || c == '\\' || c == '/' || c == ':')
            return false;
    }
    return true;
}

UserRecord::UserRecord() : passwordLength(0) { password[0] = 0; }

UserRecord::~UserRecord() { Wipe(password, sizeof password); }

namespace {

void Split(const char* value, unsigned char key, UserRecord& record)
{
    Wipe(record.password, sizeof record.password);
    record.passwordLength = 0;
    record.field2.clear();
    record.pattern.clear();
    int field = 1;
    size_t length = strnlen(value, kUserRecordSize - 1);
    for (size_t i = 0; i < length; ++i) {
        char c = value[i];
        if (c == ',')
            ++field;
        else if (field == 1)
            record.password[record.passwordLength++] = (char)((unsigned char)c ^ key);
        else if (field == 2)
            record.field2 += c;
        else
            record.pattern += c;
    }
    record.password[record.passwordLength] = 0;
}

} // namespace

bool SplitUserRecord(const char* value, unsigned char key, UserRecord& record)
{
    Split(value, key, record);
    if (IsPlainFolderName(record.pattern.data(), record.pattern.size()))
        return true;
    Split(kDefaultUserRecord, key, record);
    return false;
}

std::string StyleFolderOfEntry(const char* value)
{
    std::string folder(value, strnlen(value, kNameBufferSize - 1));
    size_t comma = folder.find(',');
    if (comma != std::string::npos)
        folder.erase(comma);
    return IsPlainFolderName(folder.data(), folder.size()) ? folder : std::string();
}

int TrimRightBlanks(char* text)
{
    int last = (int)strlen(text) - 1;
    while (last >= 0 && text[last] == ' ')
        text[last--] = 0;
    return last;
}

} // namespace login
