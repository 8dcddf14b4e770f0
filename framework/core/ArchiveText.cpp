#include "core/ArchiveText.h"

namespace arch {

namespace {
void Put16(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}
uint32_t Get16(const uint8_t* p) { return (uint32_t)p[0] | ((uint32_t)p[1] << 8); }
uint32_t Get32(const uint8_t* p) { return Get16(p) | (Get16(p + 2) << 16); }
} // namespace

size_t EncodeTextLength(uint32_t nLength, uint8_t out[7])
{
    if (nLength < 0xFF) {
        out[0] = (uint8_t)nLength;
        return 1;
    }
    out[0] = 0xFF;
    if (nLength < 0xFFFE) {
        Put16(out + 1, nLength);
        return 3;
    }
    Put16(out + 1, 0xFFFF);
    Put16(out + 3, nLength);
    Put16(out + 5, nLength >> 16);
    return 7;
}

PrefixStatus DecodeTextLength(const uint8_t* p, size_t avail, TextPrefix* out)
{
    out->wide = false;
    size_t pos = 0;
    for (;;) {
        if (avail - pos < 1)
            return PrefixStatus::truncated;
        if (p[pos] != 0xFF) {
            out->length = p[pos];
            out->size = pos + 1;
            return PrefixStatus::ok;
        }
        if (avail - pos < 3)
            return PrefixStatus::truncated;
        uint32_t w = Get16(p + pos + 1);
        if (w == 0xFFFE) {
            if (out->wide)
                return PrefixStatus::malformed;
            out->wide = true;
            pos += 3;
            continue;
        }
        if (w != 0xFFFF) {
            out->length = w;
            out->size = pos + 3;
            return PrefixStatus::ok;
        }
        if (avail - pos < 7)
            return PrefixStatus::truncated;
        out->length = Get32(p + pos + 3);
        out->size = pos + 7;
        return PrefixStatus::ok;
    }
}

} // namespace arch
