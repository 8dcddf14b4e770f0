// Entry names and paths: GBK text, split and checked byte for byte. Portable.
#pragma once
#include <string>

struct ZipPathParts {
    std::string strDrive; // "c:" or empty
    std::string strDir;   // folder part with its trailing separator
    std::string strName;  // name without extension
    std::string strExt;   // extension with its dot
};

// Splits as the run-time library's _splitpath does, walking whole GBK characters.
ZipPathParts ZipSplitPath(const std::string& path);

// The path without its drive and without the leading separators of its folder part:
// "c:\x\P1\a.dat" gives "x\P1\a.dat".
std::string ZipPathWithoutDrive(const std::string& path);

// Replaces one ASCII character by another, never touching the trail byte of a GBK character.
std::string ZipReplaceChar(const std::string& text, char from, char to);

// Whether a name may be joined to a target folder: not empty, not absolute, no drive or
// colon, and no part that is "." or ".." (or that Windows would read as one: dots and
// blanks only). Both separators count.
bool ZipIsSafeRelativeName(const std::string& name);

// Whether a full path lies strictly inside a full folder path (ASCII case ignored).
bool ZipPathIsInside(const std::string& fullPath, const std::string& fullFolder);
