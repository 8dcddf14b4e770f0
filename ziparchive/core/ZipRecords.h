// Byte layouts of the archive's records: signatures, sizes and little-endian fields.
#pragma once
#include <cstddef>
#include <cstdint>

const uint32_t ZIP_LOCAL_SIGNATURE = 0x04034B50;
const uint32_t ZIP_CENTRAL_SIGNATURE = 0x02014B50;
const uint32_t ZIP_END_SIGNATURE = 0x06054B50;
// The data descriptor and the first bytes of a spanned archive share one signature.
const uint32_t ZIP_DESCRIPTOR_SIGNATURE = 0x08074B50;
const uint32_t ZIP_SPAN_SIGNATURE = 0x08074B50;

const uint32_t ZIP_LOCAL_SIZE = 30;
const uint32_t ZIP_CENTRAL_SIZE = 46;
const uint32_t ZIP_END_SIZE = 22;
const uint32_t ZIP_DESCRIPTOR_SIZE = 16;
// The end record plus the longest comment: how far back from the end the record can start.
const uint32_t ZIP_END_SEARCH_MAX = ZIP_END_SIZE + 0xFFFF;

const uint16_t ZIP_FLAG_DESCRIPTOR = 8;
const uint32_t ZIP_ATTR_FOLDER = 0x10;
const uint32_t ZIP_ATTR_ARCHIVE = 0x20;
// What extraction takes from an archive: read-only, hidden, folder and archive.
const uint32_t ZIP_ATTR_EXTRACTABLE = 0x01 | 0x02 | 0x10 | 0x20;

inline uint16_t ZipGet16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
inline uint32_t ZipGet32(const uint8_t* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}
inline uint8_t* ZipPut16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    return p + 2;
}
inline uint8_t* ZipPut32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
    return p + 4;
}

// Offset of the last end-record signature whose 4 bytes lie within data, or -1.
long ZipFindLastEndSignature(const uint8_t* data, size_t length);
