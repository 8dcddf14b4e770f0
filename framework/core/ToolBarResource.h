// The toolbar resource (type 241) over memory. Portable: no Windows headers.
//
// Layout, all 16-bit little-endian: version (1), button width, button height (the image
// size in pixels), item count, then one command id per item, 0 for a separator.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tbres {

const uint32_t kResourceType = 241;
const uint16_t kVersion = 1;
// Larger values are no toolbar a program would draw; they only come from damage.
const uint16_t kMaxImageSide = 256;
const uint16_t kMaxItems = 4096;

struct ToolBarData {
    uint16_t width;
    uint16_t height;
    std::vector<uint16_t> items;
};

enum class Status { ok, truncated, badVersion, badSize, tooManyItems };

Status Parse(const uint8_t* p, size_t n, ToolBarData* out);
// The bytes of a resource, as the build writes it.
std::vector<uint8_t> Build(uint16_t width, uint16_t height, const std::vector<uint16_t>& items);

} // namespace tbres
