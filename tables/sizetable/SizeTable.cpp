#include "SizeTable.h"

#include "core/gbk.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const char kNineBlanks[] = "         ";

std::string InchesToCentimetres(const std::string& strText)
{
    if (IsBlankMeasurement(strText))
        return std::string();
    return FormatMeasurement(strtod(strText.c_str(), nullptr) * 2.54);
}
} // namespace

CSizeTableBlock::CSizeTableBlock(SizeTableForm form)
    : m_form(form), m_bytes((size_t)kSizeTableRows * CellsPerRow() * CellBytes(), 0)
{
}

void CSizeTableBlock::Clear()
{
    memset(m_bytes.data(), 0, m_bytes.size());
    m_nSizeCount = m_nPartCount = -1;
}

bool CSizeTableBlock::IsCell(int nRow, int nCell) const
{
    return nRow >= 0 && nRow < kSizeTableRows && nCell >= 0 && nCell < CellsPerRow();
}

std::string CSizeTableBlock::CellText(int nRow, int nCell) const
{
    if (!IsCell(nRow, nCell))
        return std::string();
    const char* p = reinterpret_cast<const char*>(m_bytes.data() + CellOffset(nRow, nCell));
    const void* pNul = memchr(p, 0, MaxTextBytes());
    if (pNul != nullptr)
        return std::string(p, static_cast<const char*>(pNul) - p);
    return std::string(p, gbk::BoundaryAtOrBefore(p, CellBytes(), MaxTextBytes()));
}

bool CSizeTableBlock::PutCellText(int nRow, int nCell, const std::string& strText)
{
    if (!IsCell(nRow, nCell))
        return false;
    const size_t nLength = strnlen(strText.c_str(), strText.size());
    const size_t nKeep = gbk::BoundaryAtOrBefore(strText.c_str(), nLength, MaxTextBytes());
    unsigned char* p = m_bytes.data() + CellOffset(nRow, nCell);
    memset(p, 0, CellBytes());
    m_nSizeCount = m_nPartCount = -1;
    memcpy(p, strText.data(), nKeep);
    return nKeep == nLength;
}

int CSizeTableBlock::BasicSizeByte() const { return (signed char)m_bytes[0]; }

void CSizeTableBlock::PutBasicSizeByte(int nIndex) { m_bytes[0] = (unsigned char)(nIndex & 0xFF); }

void CSizeTableBlock::PutBasicSizeCell(int nIndex)
{
    PutCellText(0, 0, kNineBlanks);
    PutBasicSizeByte(nIndex);
}

int CSizeTableBlock::SizeCount() const
{
    if (m_nSizeCount < 0) {
        m_nSizeCount = 0;
        while (m_nSizeCount < MaxSizes() && m_bytes[CellOffset(0, m_nSizeCount + 1)] != 0)
            ++m_nSizeCount;
    }
    return m_nSizeCount;
}

int CSizeTableBlock::PartCount() const
{
    if (m_nPartCount < 0) {
        m_nPartCount = 0;
        while (m_nPartCount < kSizeTableMaxParts && m_bytes[CellOffset(m_nPartCount + 1, 0)] != 0)
            ++m_nPartCount;
    }
    return m_nPartCount;
}

int CSizeTableBlock::BasicSize() const
{
    const int b = BasicSizeByte();
    return b >= 0 && b < SizeCount() ? b : 0;
}

std::string CSizeTableBlock::BasicSizeName() const { return SizeCount() > 0 ? SizeName(BasicSize()) : std::string(); }

std::string CSizeTableBlock::GridText(int nRow, int nCol) const
{
    const int nSize = nCol - kSizeGridFirstSizeColumn;
    const bool bSizeColumn = nSize >= 0 && nSize < SizeCount();
    if (nRow == 0)
        return bSizeColumn ? SizeName(nSize) : std::string();
    if (nRow < 1 || nRow > PartCount())
        return std::string();
    if (nCol == kSizeGridPartColumn)
        return PartName(nRow - 1);
    return bSizeColumn ? Measurement(nRow - 1, nSize) : std::string();
}

CSizeTableBlock CSizeTableBlock::Widened() const
{
    if (m_form == kSizeTableCurrent)
        return *this;
    CSizeTableBlock wide(kSizeTableCurrent);
    for (int r = 0; r < kSizeTableRows; ++r)
        for (int c = 0; c < CellsPerRow(); ++c)
            memcpy(wide.m_bytes.data() + wide.CellOffset(r, c), m_bytes.data() + CellOffset(r, c), CellBytes());
    return wide;
}

size_t SizeTableFileLength(SizeTableForm form)
{
    return form == kSizeTableCurrent ? kSizeTableMagicBytes + kSizeTableRows * 41 * 20 : kSizeTableRows * 15 * 10;
}

SizeTableForm SizeTableFormOf(const void* pBytes, size_t nBytes)
{
    return nBytes >= kSizeTableMagicBytes && memcmp(pBytes, kSizeTableMagic, kSizeTableMagicBytes) == 0
               ? kSizeTableCurrent
               : kSizeTableOld;
}

SizeTableStatus ParseSizeTable(const void* pBytes, size_t nBytes, SizeTableForm form, CSizeTableBlock& block)
{
    // A current table is exactly its length; an old one is the file's first 15000 bytes, and
    // what follows them is not looked at.
    if (form == kSizeTableCurrent ? nBytes != SizeTableFileLength(form) : nBytes < SizeTableFileLength(form))
        return kSizeTableDamaged;
    CSizeTableBlock read(form);
    const size_t nSkip = form == kSizeTableCurrent ? kSizeTableMagicBytes : 0;
    memcpy(read.m_bytes.data(), static_cast<const unsigned char*>(pBytes) + nSkip, read.m_bytes.size());
    block = std::move(read);
    return kSizeTableOk;
}

std::string SizeTableFileBytes(const CSizeTableBlock& block)
{
    std::string bytes;
    bytes.reserve(SizeTableFileLength(block.Form()));
    if (block.Form() == kSizeTableCurrent)
        bytes.assign(kSizeTableMagic, kSizeTableMagicBytes);
    bytes.append(reinterpret_cast<const char*>(block.Bytes().data()), block.Bytes().size());
    return bytes;
}

std::string FormatMeasurement(double x)
{
    char buf[400]; // room for the widest double "%5.3f" makes
    snprintf(buf, sizeof(buf), "%5.3f", x + 0.00005);
    return buf;
}

bool IsBlankMeasurement(const std::string& strText) { return strText.empty() || strText == kNineBlanks; }

SizeTableFit BuildSizeTable(const CSizeTableCells& grid, int nBasicSize, int nUnit, CSizeTableBlock& block)
{
    SizeTableFit fit = {0, 0, 0};
    const int nRows = grid.GetRowCount(), nCols = grid.GetColumnCount();
    std::vector<int> sizeCols, partRows;
    for (int c = kSizeGridFirstSizeColumn; c < nCols; ++c)
        if (!grid.GetCellText(0, c).empty())
            sizeCols.push_back(c);
    for (int r = 1; r < nRows; ++r)
        if (!grid.GetCellText(r, kSizeGridPartColumn).empty())
            partRows.push_back(r);
    if ((int)sizeCols.size() > block.MaxSizes()) {
        fit.nDroppedSizes = (int)sizeCols.size() - block.MaxSizes();
        sizeCols.resize(block.MaxSizes());
    }
    if ((int)partRows.size() > kSizeTableMaxParts) {
        fit.nDroppedParts = (int)partRows.size() - kSizeTableMaxParts;
        partRows.resize(kSizeTableMaxParts);
    }

    block.Clear();
    // The basic size is its column's place among the saved sizes; without one, the first.
    int nBasic = 0;
    for (size_t i = 0; i < sizeCols.size(); ++i)
        if (sizeCols[i] == nBasicSize + kSizeGridFirstSizeColumn)
            nBasic = (int)i;
    block.PutBasicSizeCell(nBasic);
    auto put = [&](int nRow, int nCell, const std::string& strText) {
        if (!block.PutCellText(nRow, nCell, strText))
            ++fit.nCutTexts;
    };
    for (size_t i = 0; i < sizeCols.size(); ++i)
        put(0, (int)i + 1, grid.GetCellText(0, sizeCols[i]));
    for (size_t p = 0; p < partRows.size(); ++p) {
        put((int)p + 1, 0, grid.GetCellText(partRows[p], kSizeGridPartColumn));
        for (size_t i = 0; i < sizeCols.size(); ++i) {
            std::string strValue = grid.GetCellText(partRows[p], sizeCols[i]);
            put((int)p + 1, (int)i + 1, nUnit == 1 ? InchesToCentimetres(strValue) : strValue);
        }
    }
    return fit;
}
