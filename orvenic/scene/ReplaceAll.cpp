#include "ReplaceAll.h"

#include <cstring>
#include <string>

void replaceAll(char* text, const char* marker, const char* value, std::size_t capacity)
{
    if (text == nullptr || marker == nullptr || *marker == '\0' || capacity == 0)
        return;
    const std::size_t markerLength = std::strlen(marker);
    const std::string insert = value != nullptr ? value : "";
    std::string result(text, strnlen(text, capacity - 1));
    for (std::size_t at = result.find(marker); at != std::string::npos; at = result.find(marker, at)) {
        result.replace(at, markerLength, insert);
        at += insert.size();
        // Whatever lies past the buffer's end is cut anyway.
        if (at >= capacity - 1)
            break;
    }
    const std::size_t kept = result.size() < capacity - 1 ? result.size() : capacity - 1;
    std::memcpy(text, result.data(), kept);
    text[kept] = '\0';
}
