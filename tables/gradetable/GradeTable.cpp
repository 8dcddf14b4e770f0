#include "GradeTable.h"

#include "core/gbk.h"

#include <cstdlib>
#include <cstring>

CGradeTableBlock::CGradeTableBlock() : m_bytes((size_t)kGradeTableRows * kGradeTableCells * kGradeCellBytes, 0) {}

std::string CGradeTableBlock::CellText(int nRow, int nCell) const
{
    if (nRow < 0 || nRow >= kGradeTableRows || nCell < 0 || nCell >= kGradeTableCells)
        return std::string();
    const char* p = reinterpret_cast<const char*>(m_bytes.data() + CellOffset(nRow, nCell));
    const void* pNul = memchr(p, 0, kGradeCellTextBytes);
    if (pNul != nullptr)
        return std::string(p, static_cast<const char*>(pNul) - p);
    return std::string(p, gbk::BoundaryAtOrBefore(p, kGradeCellBytes, kGradeCellTextBytes));
}

bool CGradeTableBlock::PutCellText(int nRow, int nCell, const std::string& strText)
{
    if (nRow < 0 || nRow >= kGradeTableRows || nCell < 0 || nCell >= kGradeTableCells)
        return false;
    const size_t nLength = strnlen(strText.c_str(), strText.size());
    const size_t nKeep = gbk::BoundaryAtOrBefore(strText.c_str(), nLength, kGradeCellTextBytes);
    unsigned char* p = m_bytes.data() + CellOffset(nRow, nCell);
    memset(p, 0, kGradeCellBytes);
    memcpy(p, strText.data(), nKeep);
    return nKeep == nLength;
}

bool CGradeTableBlock::GridText(int nRow, int nCol, std::string& strText) const
{
    if (nRow < 0 || nRow >= kGradeTableRows || nCol < 0 || nCol >= kGradeGridColumns)
        return false;
    if (nCol >= kGradeGridFirstStepColumn) {
        strText = CellText(nRow, nCol - 1);
        return true;
    }
    if (nCol == kGradeGridNumberColumn && IsGradeXRow(nRow)) {
        strText = CellText(nRow, 0);
        return true;
    }
    return false;
}

size_t GradeTableFileLength(GradeTableForm form)
{
    const size_t nRows = form == kGradeTableCurrent ? kGradeTableRows : kGradeTableOldRows;
    return kGradeMagicBytes + nRows * kGradeTableCells * kGradeCellBytes;
}

GradeTableStatus ParseGradeTable(const void* pBytes, size_t nBytes, CGradeTableBlock& block, GradeTableForm* pForm)
{
    if (nBytes < kGradeMagicBytes)
        return kGradeTableDamaged;
    GradeTableForm form;
    if (memcmp(pBytes, kGradeMagic, kGradeMagicBytes) == 0)
        form = kGradeTableCurrent;
    else if (memcmp(pBytes, kGradeOldMagic, kGradeMagicBytes) == 0)
        form = kGradeTableOld;
    else
        return kGradeTableWrongMagic;
    if (pForm != nullptr)
        *pForm = form;
    if (nBytes != GradeTableFileLength(form))
        return kGradeTableDamaged;
    CGradeTableBlock read;
    memcpy(read.m_bytes.data(), static_cast<const unsigned char*>(pBytes) + kGradeMagicBytes, nBytes - kGradeMagicBytes);
    block = std::move(read);
    return kGradeTableOk;
}

std::string GradeTableFileBytes(const CGradeTableBlock& block)
{
    std::string bytes;
    bytes.reserve(GradeTableFileLength(kGradeTableCurrent));
    bytes.assign(kGradeMagic, kGradeMagicBytes);
    bytes.append(reinterpret_cast<const char*>(block.Bytes().data()), block.Bytes().size());
    return bytes;
}

int BuildGradeTable(const CSizeTableCells& grid, int nUnit, CGradeTableBlock& block)
{
    int nCut = 0;
    auto put = [&](int nRow, int nCell, const std::string& strText) {
        if (!block.PutCellText(nRow, nCell, strText))
            ++nCut;
    };
    block = CGradeTableBlock();
    const int nRows = grid.GetRowCount() < kGradeTableRows ? grid.GetRowCount() : kGradeTableRows;
    const int nCols = grid.GetColumnCount() < kGradeGridColumns ? grid.GetColumnCount() : kGradeGridColumns;
    for (int c = kGradeGridFirstStepColumn; c < nCols; ++c)
        put(0, c - 1, grid.GetCellText(0, c));
    std::string strNumber;
    for (int r = 1; r < nRows; ++r) {
        // A point's Y row carries the number typed on its X row.
        if (IsGradeXRow(r)) {
            strNumber = grid.GetCellText(r, kGradeGridNumberColumn);
            put(r, 0, strNumber);
        } else {
            block.PutCellText(r, 0, strNumber); // cut, it was counted on the X row
        }
        for (int c = kGradeGridFirstStepColumn; c < nCols; ++c) {
            const std::string strValue = grid.GetCellText(r, c);
            if (nUnit != 1)
                put(r, c - 1, strValue);
            else if (!IsBlankMeasurement(strValue))
                put(r, c - 1, FormatMeasurement(strtod(strValue.c_str(), nullptr) * 2.54));
        }
    }
    return nCut;
}

std::vector<std::string> GradeStepNames(const std::vector<std::string>& sizes)
{
    std::vector<std::string> steps;
    for (size_t j = 0; j + 1 < sizes.size(); ++j)
        steps.push_back(sizes[j] + "-" + sizes[j + 1]);
    return steps;
}
