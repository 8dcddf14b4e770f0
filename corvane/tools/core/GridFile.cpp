#include "GridFile.h"

namespace {
class CReader {
public:
    CReader(const uint8_t* p, size_t n) : m_p(p), m_nLeft(n) {}
    size_t Left() const { return m_nLeft; }
    bool Int(int32_t& v)
    {
        if (m_nLeft < 4)
            return false;
        v = (int32_t)((uint32_t)m_p[0] | (uint32_t)m_p[1] << 8 | (uint32_t)m_p[2] << 16 | (uint32_t)m_p[3] << 24);
        m_p += 4;
        m_nLeft -= 4;
        return true;
    }
    bool Point(GridPoint& pt) { return Int(pt.x) && Int(pt.y); }
    // A count of items of that size that the bytes left can hold.
    GridFileError Count(int32_t& n, size_t nItemSize)
    {
        if (!Int(n))
            return gridFileTruncated;
        if (n < 0)
            return gridFileBadCount;
        return (uint64_t)n * nItemSize <= m_nLeft ? gridFileOk : gridFileTruncated;
    }

private:
    const uint8_t* m_p;
    size_t m_nLeft;
};

void PutInt(std::vector<uint8_t>& out, int32_t v)
{
    const uint32_t u = (uint32_t)v;
    out.push_back((uint8_t)u);
    out.push_back((uint8_t)(u >> 8));
    out.push_back((uint8_t)(u >> 16));
    out.push_back((uint8_t)(u >> 24));
}

// The smallest record: no outline points, one node, no shapes.
const size_t kMinRecord = 28 + 8 + 4;

GridFileError ReadRecord(CReader& in, GridRecord& r)
{
    int32_t n = 0;
    GridFileError e = in.Count(n, 8);
    if (e != gridFileOk)
        return e;
    if (!in.Int(r.nCellWidth) || !in.Int(r.nCellHeight) || !in.Int(r.nAngle) || !in.Int(r.nDiaphaneity) ||
        !in.Int(r.nCols) || !in.Int(r.nRows))
        return gridFileTruncated;
    if (r.nCellWidth < 1 || r.nCellHeight < 1)
        return gridFileBadCellSize;
    if (r.nCols < 0 || r.nRows < 0)
        return gridFileBadCount;
    if ((uint64_t)n * 8 > in.Left())
        return gridFileTruncated;
    r.aOutline.resize((size_t)n);
    for (GridPoint& pt : r.aOutline)
        in.Point(pt);
    const uint64_t nNodes = ((uint64_t)r.nRows + 1) * ((uint64_t)r.nCols + 1);
    if (nNodes > (uint64_t)kMaxGridNodes)
        return nNodes * 8 > in.Left() ? gridFileTruncated : gridFileTooLarge;
    if (nNodes * 8 > in.Left())
        return gridFileTruncated;
    r.aNodes.resize((size_t)nNodes);
    for (GridPoint& pt : r.aNodes)
        in.Point(pt);
    int32_t m = 0;
    if ((e = in.Count(m, sizeof(GRIDSHAPE))) != gridFileOk)
        return e;
    r.aShapes.resize((size_t)m);
    for (GRIDSHAPE& s : r.aShapes) {
        in.Int(s.left);
        in.Int(s.top);
        in.Int(s.right);
        in.Int(s.bottom);
        in.Int(s.kind);
    }
    return gridFileOk;
}
} // namespace

GridFileError ReadGridFile(const uint8_t* pData, size_t nSize, std::vector<GridRecord>& aRecords)
{
    aRecords.clear();
    CReader in(pData, nSize);
    int32_t nGrids = 0;
    GridFileError e = in.Count(nGrids, kMinRecord);
    std::vector<GridRecord> records((size_t)(e == gridFileOk ? nGrids : 0));
    for (size_t i = 0; e == gridFileOk && i < records.size(); i++)
        e = ReadRecord(in, records[i]);
    if (e == gridFileOk)
        aRecords.swap(records);
    return e;
}

const char* GridFileErrorText(GridFileError nError)
{
    switch (nError) {
    case gridFileOk:
        return "";
    case gridFileTruncated:
        return "the file ends inside a grid";
    case gridFileBadCount:
        return "a count is negative";
    case gridFileBadCellSize:
        return "a cell is smaller than one pixel";
    case gridFileTooLarge:
        return "a grid has too many nodes";
    }
    return "";
}

std::vector<uint8_t> WriteGridFile(const std::vector<GridRecord>& aRecords)
{
    std::vector<uint8_t> out;
    PutInt(out, (int32_t)aRecords.size());
    for (const GridRecord& r : aRecords) {
        PutInt(out, (int32_t)r.aOutline.size());
        PutInt(out, r.nCellWidth);
        PutInt(out, r.nCellHeight);
        PutInt(out, r.nAngle);
        PutInt(out, r.nDiaphaneity);
        PutInt(out, r.nCols);
        PutInt(out, r.nRows);
        for (const GridPoint& pt : r.aOutline) {
            PutInt(out, pt.x);
            PutInt(out, pt.y);
        }
        for (const GridPoint& pt : r.aNodes) {
            PutInt(out, pt.x);
            PutInt(out, pt.y);
        }
        PutInt(out, (int32_t)r.aShapes.size());
        for (const GRIDSHAPE& s : r.aShapes) {
            for (int32_t v : {s.left, s.top, s.right, s.bottom, s.kind})
                PutInt(out, v);
        }
    }
    return out;
}
