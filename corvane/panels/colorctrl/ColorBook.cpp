#include "ColorBook.h"

#include "ColorConvert.h"
#include "core/LoginFiles.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace colorbook {

const char kDefaultBookValue[] = "pantone, 7";
const char kDefaultEntryText[] = ",0,0,0,0";

BookListing ParseBookListing(const char* value)
{
    BookListing listing{value, kDefaultRowsPerColumn};
    size_t comma = listing.name.find(',');
    if (comma == std::string::npos)
        return listing;
    const char* p = value + comma + 1;
    listing.name.erase(comma);
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    errno = 0;
    long long rows = strtoll(p, &end, 10);
    if (end == p || rows <= 0)
        return listing;
    listing.rows = (rows > kMaxRowsPerColumn || errno == ERANGE) ? kMaxRowsPerColumn : (int)rows;
    return listing;
}

bool IsUsableBookName(const std::string& name)
{
    return !name.empty() && login::IsPlainFolderName(name.data(), name.size());
}

namespace {
// "0", "1", ... "999999999": the keys a count can reach; "07" or "+7" are other keys.
bool IndexOfKey(const char* key, size_t length, long* index)
{
    if (length == 0 || length > 9 || (length > 1 && key[0] == '0'))
        return false;
    long n = 0;
    for (size_t i = 0; i < length; ++i) {
        if (key[i] < '0' || key[i] > '9')
            return false;
        n = n * 10 + (key[i] - '0');
    }
    *index = n;
    return true;
}

double PartValue(const std::string& field)
{
    const char* p = field.c_str();
    char* end = nullptr;
    double v = strtod(p, &end);
    return (end == p || !std::isfinite(v)) ? 0.0 : v;
}
} // namespace

int BoundedCount(int declared, const char* keyList, size_t keyListLength)
{
    if (declared <= 0)
        return 0;
    long highest = -1;
    for (size_t i = 0; i < keyListLength;) {
        size_t n = strnlen(keyList + i, keyListLength - i);
        long index = 0;
        if (IndexOfKey(keyList + i, n, &index) && index > highest)
            highest = index;
        i += n + 1;
    }
    return highest + 1 < (long)declared ? (int)(highest + 1) : declared;
}

Entry ParseEntry(const char* text)
{
    std::vector<std::string> fields(1);
    for (const char* p = text; *p; ++p) {
        if (*p == ',')
            fields.emplace_back();
        else
            fields.back() += *p;
    }
    fields.resize(5);
    return Entry{fields[0], PartValue(fields[1]), PartValue(fields[2]), PartValue(fields[3]), PartValue(fields[4])};
}

uint32_t EntryColor(const Entry& entry)
{
    uint32_t r = (uint32_t)TruncToInt((1.0 - entry.c) * 255.0) & 0xFF;
    uint32_t g = (uint32_t)TruncToInt((1.0 - entry.m) * 255.0) & 0xFF;
    uint32_t b = (uint32_t)TruncToInt((1.0 - entry.y) * 255.0) & 0xFF;
    return r | (g << 8) | (b << 16);
}

int Percent(double part) { return TruncToInt(part * 100.0); }

std::string KeyDigits(const std::string& name)
{
    std::string digits;
    for (char c : name) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits;
}

uint64_t KeyNumber(const std::string& name)
{
    uint64_t n = 0;
    for (char c : KeyDigits(name)) {
        uint64_t d = (uint64_t)(c - '0');
        if (n > (UINT64_MAX - d) / 10)
            return UINT64_MAX;
        n = n * 10 + d;
    }
    return n;
}

} // namespace colorbook
