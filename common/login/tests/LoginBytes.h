// Bytes of the login files as the outside login program and the management program write
// them, made by the tests.
#pragma once
#include "core/LoginFiles.h"

#include <cstdint>
#include <string>

inline std::string Scrambled(std::string text, unsigned char key = login::kDefaultScrambleKey)
{
    login::Scramble(&text[0], text.size(), key);
    return text;
}

inline std::string Int32(uint32_t v)
{
    return std::string{(char)(v & 0xFF), (char)(v >> 8 & 0xFF), (char)(v >> 16 & 0xFF), (char)(v >> 24 & 0xFF)};
}

inline std::string UInt16(unsigned v) { return std::string{(char)(v & 0xFF), (char)(v >> 8 & 0xFF)}; }

// passwd.dat
inline std::string LoginFile(const std::string& name) { return Int32((uint32_t)name.size()) + Scrambled(name); }

// gar.sys
inline std::string StyleFile(const std::string& name, const std::string& type)
{
    return UInt16((unsigned)name.size()) + name + UInt16((unsigned)type.size()) + type;
}
