// INI text as the Windows profile functions read and write it, over memory.
// The bytes are GBK and stay as they are: no code page conversion happens here,
// so a section, key or value comes back byte for byte.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace ini {

class ProfileDoc {
public:
    void Parse(const char* data, size_t len);
    std::string Serialize() const;

    // Lookups follow the profile functions: names compare without regard to ASCII case,
    // the first match wins, comment keys (";...") are never found.
    bool FindValue(const std::string& section, const std::string& key, std::string& value) const;
    bool HasSection(const std::string& section) const;
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(const std::string& section) const;
    // "key=value" entries of a section, as GetPrivateProfileSection returns them.
    std::vector<std::string> SectionEntries(const std::string& section) const;

    void SetValue(const std::string& section, const std::string& key, const std::string& value);
    void DeleteKey(const std::string& section, const std::string& key);
    void DeleteSection(const std::string& section);
    // Replaces the whole content of a section by the given "key=value" lines.
    void ReplaceSection(const std::string& section, const std::vector<std::string>& entries);

private:
    enum Kind { kOther, kSection, kKey };
    struct Line {
        Kind kind;
        std::string raw;   // the line as written, without its line end
        std::string name;  // section name or key, trimmed
        std::string value; // value, trimmed (keys only)
        bool hasValue;
    };
    std::vector<Line> m_lines;

    // Index of the section header line, or -1.
    long FindSection(const std::string& section) const;
    // One past the last line of the section that starts at header.
    size_t SectionEnd(size_t header) const;
    long FindKey(size_t header, const std::string& key) const;
    static bool SameName(const std::string& a, const std::string& b);
    static Line ParseLine(const std::string& raw);
};

// Removes one pair of matching quotes around a value, as GetPrivateProfileString does.
std::string StripQuotes(const std::string& value);

// Copies a value into a caller's buffer: at most size-1 bytes, cut at a GBK character
// boundary, and a terminator. Returns the bytes copied, without the terminator.
size_t CopyString(const std::string& value, char* buffer, size_t size);

// Copies a list of names as NUL-separated strings with a second NUL at the end.
// When they do not fit, the last one is cut at a character boundary, the buffer ends with
// NULs and size-2 is returned.
size_t CopyList(const std::vector<std::string>& items, char* buffer, size_t size);

// Parses the leading decimal integer of a value as GetPrivateProfileInt does (sign allowed).
long ParseInt(const std::string& value);

} // namespace ini
