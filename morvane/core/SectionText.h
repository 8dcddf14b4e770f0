// A section of INI text as a read into a buffer of a fixed size gives it: the "key=value"
// lines that fit, the last one cut on a character boundary.
//
// Portable: no Windows headers.
#pragma once
#include "core/ProfileFile.h"

#include <cstddef>
#include <string>
#include <vector>

std::vector<std::string> CutSectionLines(const ini::ProfileDoc& doc, const std::string& strSection, size_t nBuffer);

// The keys of those lines.
std::vector<std::string> CutSectionKeys(const ini::ProfileDoc& doc, const std::string& strSection, size_t nBuffer);

// The INI text parsed.
ini::ProfileDoc ParsedProfile(const std::string& strBytes);
