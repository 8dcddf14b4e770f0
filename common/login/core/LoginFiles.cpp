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

} // namespace

const char kDefaultUserRecord[] = ",0,0";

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
