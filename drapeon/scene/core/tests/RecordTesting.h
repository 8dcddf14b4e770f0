// Pieces of the grid and outline record tests: points as a reader gives them back, their
// 96-byte records, fabric records without pictures, and patching counts into bytes.
#pragma once
#include "ControlPoint.h"
#include "HexBytes.h"
#include "RecordStream.h"
#include "TextureRecord.h"

#include <cstdint>
#include <vector>

namespace recordtest {

typedef std::vector<uint8_t> Bytes;

// A point at (x, y) with the offsets a reader computes from the record.
inline CControlPoint At(float x, float y)
{
    CControlPoint p(x, y, 0);
    p.UpdateHandles();
    return p;
}

inline Bytes PointBytes(const CControlPoint& p)
{
    uint8_t record[CControlPoint::kRecordSize];
    p.EncodeRecord(record);
    return Bytes(record, record + sizeof record);
}

inline Bytes FabricBytes(float fScale)
{
    scene::TextureSettings s = {fScale, 1, 1, 0, 0, 10, 0, 0, 0xFFFFFF, 0xF0D6BB, 0, 0, 0};
    uint8_t head[scene::kTextureHeadSize];
    scene::EncodeTextureHead(false, s, head);
    return Bytes(head, head + sizeof head);
}

// Reads the settings of one fabric record without a picture; false for a damaged one.
inline bool ReadFabricScale(scene::CRecordSource& source, float* pScale)
{
    uint8_t head[scene::kTextureHeadSize];
    scene::TextureSettings s;
    bool bPicture = false;
    if (!source.ReadBytes(head, sizeof head) || !scene::DecodeTextureHead(head, sizeof head, bPicture, s))
        return false;
    *pScale = s.scale;
    return true;
}

inline void Put32(Bytes& b, size_t offset, int32_t v)
{
    for (int i = 0; i < 4; i++)
        b[offset + i] = uint8_t(uint32_t(v) >> (8 * i));
}

inline void Append(Bytes& to, const Bytes& b) { to.insert(to.end(), b.begin(), b.end()); }

} // namespace recordtest
