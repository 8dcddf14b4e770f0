// The bytes of the current style file gar.sys as the management program writes it: the style
// name, then the style type, each as a 16-bit little-endian length and its bytes, no NUL.
// The reader is the start-up record's (common/login).
//
// Portable: no Windows headers.
#pragma once
#include <string>

std::string CurrentStyleFileBytes(const std::string& strStyleName, const std::string& strStyleType);
