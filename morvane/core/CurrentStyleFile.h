// The bytes of the current style file gar.sys as the management program writes it: the style
// name, then the style type, each as a 16-bit little-endian length and its bytes, no NUL.
// The reader is the start-up record's (common/login).
//
// Portable: no Windows headers.
#pragma once
#include <string>

std::string CurrentStyleFileBytes(const std::string& strStyleName, const std::string& strStyleType);

// Whether every program's start-up reads the two back as written: each of at most 30 bytes
// (15 Chinese characters). A longer one reads as empty and spoils the text after it.
bool CurrentStyleTextsFit(const std::string& strStyleName, const std::string& strStyleType);
