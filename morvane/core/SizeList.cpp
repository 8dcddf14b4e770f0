#include "SizeList.h"

#include "FixedText.h"

#include <cstring>

namespace {

const size_t kNamesOffset = 2;
static_assert(kNamesOffset + kSizeListNames * kSizeNameSlot + 20 == kSizeListRecordBytes, "record layout");

} // namespace

void CSizeListRecord::Clear() { std::memset(m_bytes, 0, sizeof m_bytes); }

int CSizeListRecord::Index() const { return m_bytes[0] | (m_bytes[1] << 8); }

void CSizeListRecord::SetIndex(int nIndex)
{
    m_bytes[0] = (unsigned char)(nIndex & 0xFF);
    m_bytes[1] = (unsigned char)((nIndex >> 8) & 0xFF);
}

std::string CSizeListRecord::Name(int nName) const
{
    if (nName < 0 || nName >= kSizeListNames)
        return std::string();
    // A damaged slot without its NUL still gives no more than a box takes.
    return CutOnCharBoundary(SlotText(m_bytes + kNamesOffset + kSizeNameSlot * (size_t)nName, kSizeNameSlot),
                             kSizeNameMax);
}

void CSizeListRecord::SetName(int nName, const std::string& strName)
{
    if (nName >= 0 && nName < kSizeListNames)
        PutSlotText(m_bytes + kNamesOffset + kSizeNameSlot * (size_t)nName, kSizeNameSlot, strName);
}

void CSizeListRecord::FromBytes(const void* pData, size_t nSize)
{
    Clear();
    if (nSize >= kSizeListRecordBytes)
        std::memcpy(m_bytes, pData, kSizeListRecordBytes);
}

std::string CSizeListRecord::Bytes() const { return std::string(reinterpret_cast<const char*>(m_bytes), sizeof m_bytes); }

std::string NewSizeSetBytes()
{
    std::string out;
    out.reserve(kSizeListRecordBytes * kSizeListRecords);
    CSizeListRecord record;
    for (int i = 0; i < kSizeListRecords; ++i) {
        record.SetIndex(i);
        out += record.Bytes();
    }
    return out;
}
