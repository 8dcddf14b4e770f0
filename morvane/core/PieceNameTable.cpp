#include "PieceNameTable.h"

#include "FixedText.h"
#include "core/gbk.h"


namespace {

uint32_t ReadLittle(const unsigned char* p, int nBytes)
{
    uint32_t v = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void WriteLittle(unsigned char* p, uint32_t v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i, v >>= 8)
        p[i] = (unsigned char)(v & 0xFF);
}

const size_t kStatusOffset = kPieceNameBytes;
const size_t kFirstOffset = kStatusOffset + kPieceStatusBytes;
const size_t kSecondOffset = kFirstOffset + 4;
const size_t kThirdOffset = kSecondOffset + 4;
static_assert(kThirdOffset + 2 == kPieceRecordBytes, "record layout");

} // namespace

CPieceNameTable::CPieceNameTable(int nRecords) : m_bytes((size_t)(nRecords > 0 ? nRecords : 0) * kPieceRecordBytes) {}

CPieceNameTable CPieceNameTable::FromBytes(const void* pData, size_t nSize)
{
    const unsigned char* p = static_cast<const unsigned char*>(pData);
    size_t nWhole = nSize - nSize % kPieceRecordBytes;
    CPieceNameTable table;
    table.m_bytes.assign(p, p + nWhole);
    table.m_strTail.assign(reinterpret_cast<const char*>(p) + nWhole, nSize - nWhole);
    return table;
}

std::string CPieceNameTable::Bytes() const
{
    std::string out(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
    return out + m_strTail;
}

PieceNameRecord CPieceNameTable::Record(int nIndex) const
{
    PieceNameRecord r;
    if (nIndex < 0 || nIndex >= RecordCount())
        return r;
    const unsigned char* p = At(nIndex);
    r.strName = SlotText(p, kPieceNameBytes);
    r.strStatus = SlotText(p + kStatusOffset, kPieceStatusBytes);
    r.nFirst = (int32_t)ReadLittle(p + kFirstOffset, 4);
    r.nSecond = (int32_t)ReadLittle(p + kSecondOffset, 4);
    r.nThird = (int16_t)ReadLittle(p + kThirdOffset, 2);
    return r;
}

void CPieceNameTable::PutRecord(int nIndex, const PieceNameRecord& record)
{
    if (nIndex < 0 || nIndex >= RecordCount())
        return;
    unsigned char* p = At(nIndex);
    PutSlotText(p, kPieceNameBytes, record.strName);
    PutSlotText(p + kStatusOffset, kPieceStatusBytes, record.strStatus);
    WriteLittle(p + kFirstOffset, (uint32_t)record.nFirst, 4);
    WriteLittle(p + kSecondOffset, (uint32_t)record.nSecond, 4);
    WriteLittle(p + kThirdOffset, (uint32_t)(uint16_t)record.nThird, 2);
}

std::vector<std::string> CPieceNameTable::Names() const
{
    std::vector<std::string> names;
    for (int i = 0; i < RecordCount(); ++i) {
        std::string name = SlotText(At(i), kPieceNameBytes);
        if (name.empty())
            break;
        names.push_back(name);
    }
    return names;
}

bool CPieceNameTable::AddName(const std::string& strName)
{
    std::string stored = StoredName(strName);
    if (stored.empty())
        return false;
    int i = 0;
    for (; i < RecordCount(); ++i) {
        std::string name = SlotText(At(i), kPieceNameBytes);
        if (name.empty())
            break;
        if (name == stored)
            return false;
    }
    if (i == RecordCount())
        m_bytes.resize(m_bytes.size() + kPieceRecordBytes);
    PieceNameRecord record;
    record.strName = stored;
    record.strStatus = "1";
    PutRecord(i, record);
    return true;
}

std::string CPieceNameTable::StoredName(const std::string& strName)
{
    const char* p = strName.c_str();
    const char* end = p + strName.size();
    std::string out;
    while (p < end && *p) {
        size_t n = gbk::CharLength(p, end);
        if (out.size() + n > kPieceNameBytes - 1)
            break;
        out += n == 1 ? gbk::AsciiUpper(*p) : *p;
        if (n == 2)
            out += p[1];
        p += n;
    }
    return out;
}
