#include "core/ToolBarResource.h"

namespace tbres {

namespace {
uint16_t Get16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
void Put16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back((uint8_t)x);
    v.push_back((uint8_t)(x >> 8));
}
} // namespace

Status Parse(const uint8_t* p, size_t n, ToolBarData* out)
{
    if (n < 8)
        return Status::truncated;
    if (Get16(p) != kVersion)
        return Status::badVersion;
    uint16_t w = Get16(p + 2), h = Get16(p + 4), count = Get16(p + 6);
    if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide)
        return Status::badSize;
    if (count > kMaxItems)
        return Status::tooManyItems;
    if ((n - 8) / 2 < count)
        return Status::truncated;
    out->width = w;
    out->height = h;
    out->items.resize(count);
    for (uint16_t i = 0; i < count; ++i)
        out->items[i] = Get16(p + 8 + 2 * (size_t)i);
    return Status::ok;
}

std::vector<uint8_t> Build(uint16_t width, uint16_t height, const std::vector<uint16_t>& items)
{
    std::vector<uint8_t> v;
    Put16(v, kVersion);
    Put16(v, width);
    Put16(v, height);
    Put16(v, (uint16_t)items.size());
    for (uint16_t id : items)
        Put16(v, id);
    return v;
}

} // namespace tbres
