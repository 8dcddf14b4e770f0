// A name list of the style (ban.nam, the pattern names): one name a line. A line holding "*"
// ends the names that count; the names after it are listed too. Style creation writes each
// entry as its text, a NUL and a CR, so NUL bytes are no part of a name.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct NameListContent {
    std::vector<std::string> names; // every name, in file order, none empty
    int nCounted;                   // the names before the first "*"
};

NameListContent ParseNameList(const void* pBytes, size_t nBytes);
