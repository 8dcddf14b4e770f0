// Marker replacement in a fixed text buffer, as the print footer uses it.
#pragma once
#include <cstddef>

// Characters of a footer text buffer, the terminating NUL included.
const std::size_t kFooterChars = 500;

// Replaces every occurrence of marker in text by value, going on after each inserted value, so a
// value that holds the marker is inserted once. text is a NUL-terminated buffer of capacity
// bytes; a result that does not fit is cut to capacity - 1 characters. An empty marker changes
// nothing.
void replaceAll(char* text, const char* marker, const char* value, std::size_t capacity = kFooterChars);
