// The 176-byte header of a pattern piece file, kept as read. Only the fields below have a
// meaning the system uses; the rest is carried along unchanged.
#pragma once
#include <cstdint>

struct PieceHeader {
    enum { kBytes = 176 };
    uint8_t m_bytes[kBytes];

    int32_t ReferenceX() const { return Int32At(60); } // smallest x: the reference corner
    int32_t ReferenceY() const { return Int32At(64); }
    int16_t OutlineCount() const { return Int16At(78); }
    int16_t OtherCount() const { return Int16At(82); }
    int32_t Width() const { return Int32At(88); }
    int32_t Height() const { return Int32At(92); }
    uint16_t Rotation() const { return (uint16_t)Int16At(166); } // hundredths of a degree
    int16_t TextCount() const { return Int16At(168); }
    int16_t NotchKind() const { return Int16At(170); }
    int16_t NotchCount() const { return Int16At(172); }
    void SetTextCount(int16_t n)
    {
        m_bytes[168] = (uint8_t)((uint16_t)n & 0xFF);
        m_bytes[169] = (uint8_t)((uint16_t)n >> 8);
    }

private:
    // Little-endian whatever the host.
    int32_t Int32At(int n) const
    {
        return (int32_t)((uint32_t)m_bytes[n] | (uint32_t)m_bytes[n + 1] << 8 | (uint32_t)m_bytes[n + 2] << 16 |
                         (uint32_t)m_bytes[n + 3] << 24);
    }
    int16_t Int16At(int n) const { return (int16_t)(uint16_t)(m_bytes[n] | m_bytes[n + 1] << 8); }
};

static_assert(sizeof(PieceHeader) == PieceHeader::kBytes, "the header is copied byte for byte");
