#include "PieceGeometry.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const int32_t kFarAway = 100000000; // ray length and the start of nearest and smallest searches
const double kNotchRayTurn = 10.0;
const double kRectangleSideTurn = 90.0;

bool IsLeadByte(uint8_t b) { return b >= 0x81 && b <= 0xFE; }

// The parts of text 0, style:pattern:piece.size; a missing separator leaves its part empty.
struct LabelParts {
    std::string strStyle, strPattern, strPiece, strSize;
};

LabelParts SplitLabel(const std::string& s)
{
    LabelParts parts;
    std::string rest = s;
    size_t n = rest.find(':');
    if (n != std::string::npos) {
        parts.strStyle = rest.substr(0, n);
        rest = rest.substr(n + 1);
    }
    n = rest.find(':');
    if (n != std::string::npos) {
        parts.strPattern = rest.substr(0, n);
        rest = rest.substr(n + 1);
    }
    n = rest.find('.');
    if (n != std::string::npos) {
        parts.strPiece = rest.substr(0, n);
        rest = rest.substr(n + 1);
    }
    parts.strSize = rest;
    return parts;
}

} // namespace

PieceLoadOptions::NotchMaking PieceLoadOptions::NotchMakingOf(const std::string& strValue)
{
    if (strValue == "cut")
        return makeCut;
    if (strValue == "draw")
        return makeDraw;
    return makeNone;
}

bool PieceWorkPoints::SetFilePoints(const int32_t* px, const int32_t* py, const uint32_t* pFlags, int nPoints,
                                    int nOutline)
{
    if (nPoints < 0 || nPoints > kPiecePoints || nOutline < 0 || nOutline > nPoints)
        return false;
    for (int j = 0; j < nPoints; ++j) {
        x[j] = px[j];
        y[j] = py[j];
        flags[j].m_dwBits = pFlags[j];
    }
    nCount = nFilePoints = nPoints;
    nFileOutline = nOutline;
    return true;
}

std::string PieceBuildMessage(PieceBuildResult eResult, const std::string& strPath, bool bEnglish)
{
    switch (eResult) {
    case pieceBuilt:
        return std::string();
    case pieceFontMissing:
        return bEnglish ? "Font File:draw.fnt Not Exist,Or  Memory Not Enough" : "字体文件draw.fnt不存在,或内存不够";
    case pieceNoFirstMove:
    case pieceCurveTooLong:
    case pieceCurveTooFine:
    case pieceTooManyPoints:
        break;
    }
    const char* pszWhy = "";
    switch (eResult) {
    case pieceNoFirstMove:
        pszWhy = bEnglish ? "its first point does not start a line" : "第一个点不是线的起点";
        break;
    case pieceCurveTooLong:
        pszWhy = bEnglish ? "a curve has more than 1000 points" : "曲线的点数超过1000";
        break;
    case pieceCurveTooFine:
        pszWhy = bEnglish ? "a curve gives more than 10000 points" : "曲线展开后的点数超过10000";
        break;
    default:
        pszWhy = bEnglish ? "the piece has more than 20000 points" : "衣片的点数超过20000";
        break;
    }
    return bEnglish ? "Piece file " + strPath + " cannot be loaded: " + pszWhy + "."
                    : "衣片文件" + strPath + "无法读入:" + pszWhy + "。";
}

void CopyGbkText(char* pszTo, const char* pszFrom, int nMax)
{
    int n = 0;
    while (pszFrom[n] != 0) {
        const int nChar = IsLeadByte((uint8_t)pszFrom[n]) && pszFrom[n + 1] != 0 ? 2 : 1;
        if (n + nChar > nMax)
            break;
        n += nChar;
    }
    memmove(pszTo, pszFrom, (size_t)n);
    pszTo[n] = 0;
}

int QuadrantOf(double dx, double dy)
{
    if (dx > 0 && dy >= 0)
        return 0;
    if (dx <= 0 && dy > 0)
        return 1;
    if (dx < 0 && dy <= 0)
        return 2;
    return 3;
}

int QuadrantStep(int d)
{
    if (d >= 3)
        return d - 4;
    if (d < -2)
        return d + 4;
    return d;
}

bool WindingInside(const SheetPoint* p, int n, SheetPoint t, bool bClosed)
{
    int nSum = 0;
    const int nSegments = bClosed && n > 1 ? n : n - 1;
    for (int k = 0; k < nSegments; ++k) {
        const SheetPoint A = p[k], B = p[(k + 1) % n];
        const double ax = (double)A.x - t.x, ay = (double)A.y - t.y;
        const double bx = (double)B.x - t.x, by = (double)B.y - t.y;
        const int qa = QuadrantOf(ax, ay), qb = QuadrantOf(bx, by);
        int nStep = QuadrantStep(qb - qa);
        if (nStep == 2 || nStep == -2) {
            const double ex = bx - ax, ey = by - ay;
            const double dLen2 = ex * ex + ey * ey;
            const double dT = dLen2 > 0 ? -(ax * ex + ay * ey) / dLen2 : 0.0;
            const int qf = QuadrantOf(ax + ex * dT, ay + ey * dT);
            nStep = QuadrantStep(qf - qa) + QuadrantStep(qb - qf);
        }
        nSum += nStep;
    }
    return nSum != 0;
}

int WalkRay(const SheetPoint* pOutline, int nOutline, int nNear, SheetPoint e, SheetPoint rayEnd, SheetPoint* pHit)
{
    int nIndex = -1;
    for (int k = 0; k + 1 < nOutline; ++k) {
        if (nIndex >= 0 && k >= nNear)
            break;
        int nFlag = 0;
        const SheetPoint a = pOutline[k], b = pOutline[k + 1];
        if (SegmentIntersection(e.x, e.y, rayEnd.x, rayEnd.y, a.x, a.y, b.x, b.y, pHit, &nFlag) == 1) {
            nIndex = k + 1;
            if (k >= nNear)
                break;
        }
    }
    return nIndex;
}

// ---- the build

CPieceGeometry::CPieceGeometry(CSheetLayoutCore& sheet, int nSlot, PieceWorkPoints& work,
                               const PieceLoadOptions& options)
    : m_sheet(sheet), m_nSlot(nSlot), m_work(work), m_options(options)
{
}

PieceBuildResult CPieceGeometry::BuildLoadedPiece()
{
    PieceBuildResult eResult = BuildTexts();
    if (eResult != pieceBuilt)
        return eResult;
    AppendNotchTable();
    CorrectKinds();
    eResult = ContourPass();
    if (eResult != pieceBuilt)
        return eResult;
    MakeNotches();
    PieceRecord& r = m_sheet.Piece(m_nSlot);
    r.m_nOther = m_nWritten - r.m_nOutline;
    return pieceBuilt;
}

PieceBuildResult CPieceGeometry::BuildNestSize()
{
    CorrectKinds();
    const PieceBuildResult eResult = NestContourPass();
    if (eResult != pieceBuilt)
        return eResult;
    MakeNestNotchMarks();
    PieceRecord& r = m_sheet.Piece(m_nSlot);
    r.m_nOther = m_nWritten - r.m_nOutline;
    return pieceBuilt;
}

// ---- texts

void CPieceGeometry::Label(char* psz)
{
    const LabelParts parts = SplitLabel(psz);
    std::string strLabel;
    if (m_options.bLabelStyle)
        strLabel += parts.strStyle;
    if (m_options.bLabelPattern)
        strLabel += parts.strPattern;
    if (m_options.bLabelPiece)
        strLabel += parts.strPiece;
    if (m_options.bLabelSize) {
        if (m_options.nSelectedSizes == 1)
            strLabel += "." + parts.strSize;
        else if (m_options.nSelectedSizes >= 2) {
            strLabel += "." + m_sheet.m_strSizesLabel;
            m_sheet.m_strSizesLabel.clear();
        }
    }
    CopyGbkText(m_sheet.m_szPieceLabel[m_nSlot], strLabel.c_str(), kTextKeep);
    CopyGbkText(psz, strLabel.c_str(), kTextKeep);
}

PieceBuildResult CPieceGeometry::BuildTexts()
{
    PieceHeader& header = m_sheet.m_header[m_nSlot];
    int nTexts = header.TextCount();
    if (!m_options.bKeepAllTexts) {
        // A file without texts has none to give text 0: it is empty, not an earlier piece's.
        if (nTexts < 1) {
            m_sheet.m_szTexts[m_nSlot][0][0] = 0;
            m_sheet.m_ptTextPos[m_nSlot][0] = SheetPoint{0, 0};
        }
        header.SetTextCount(1);
        nTexts = 1;
    }
    if (nTexts > kPieceTexts)
        nTexts = kPieceTexts;
    for (int k = 0; k < nTexts; ++k) {
        // A text that fills its slot without an end keeps what fits, on a character boundary.
        char* psz = m_sheet.m_szTexts[m_nSlot][k];
        char szRead[kTextBytes + 1];
        memcpy(szRead, psz, kTextBytes);
        szRead[kTextBytes] = 0;
        CopyGbkText(psz, szRead, kTextKeep);
        if (k == 0)
            Label(psz);
        if (m_options.bPrintMode)
            continue;
        if (!StrokeText(k))
            return pieceFontMissing;
    }
    return pieceBuilt;
}

bool CPieceGeometry::StrokeText(int k)
{
    char szText[kTextBytes];
    CopyGbkText(szText, m_sheet.m_szTexts[m_nSlot][k], kTextKeep);
    m_sheet.m_szTexts[m_nSlot][k][0] = 0;
    const PieceRecord& r = m_sheet.Piece(m_nSlot);
    // The anchor stays in the piece's frame: the loader shifts a nest's points, strokes
    // included, by the nest offset once at the end.
    const SheetPoint anchor{m_sheet.m_ptTextPos[m_nSlot][k].x + r.m_nPosX, m_sheet.m_ptTextPos[m_nSlot][k].y + r.m_nPosY};

    if (m_sheet.m_strokeFont.empty()) {
        std::vector<uint8_t> font;
        if (!m_readStrokeFont || !m_readStrokeFont(font) || !m_sheet.LoadStrokeFontIndex(font.data(), font.size()))
            return false;
    }
    m_sheet.m_nStrokeCount = 0;
    if (szText[0] == 0 || !m_textStrokes)
        return true;
    TextStrokeRequest request{szText, m_options.nTextLanguage == 0 ? "" : "Japanese.shx", "fonts", anchor.x,
                              anchor.y, 0.4, 0.7, 0.3, m_pTextAngles != nullptr ? m_pTextAngles[k] : 0.0, 1.0};
    int nCount = 0;
    m_textStrokes(request, nCount, m_sheet.m_nStrokeX, m_sheet.m_nStrokeY);
    if (nCount < 0)
        nCount = 0;
    if (nCount > kStrokePoints)
        nCount = kStrokePoints;
    nCount &= ~1; // whole segments only
    m_sheet.m_nStrokeCount = nCount;
    if (nCount == 0)
        return true;

    const int32_t* xs = m_sheet.m_nStrokeX;
    const int32_t* ys = m_sheet.m_nStrokeY;
    int32_t nMinX = kFarAway, nMinY = kFarAway, nMaxX = 0, nMaxY = 0;
    for (int p = 0; p < nCount; ++p) {
        nMinX = xs[p] < nMinX ? xs[p] : nMinX;
        nMinY = ys[p] < nMinY ? ys[p] : nMinY;
        nMaxX = xs[p] > nMaxX ? xs[p] : nMaxX;
        nMaxY = ys[p] > nMaxY ? ys[p] : nMaxY;
    }

    // The outline as placed; a text whose lower-left corner lies outside it moves to the
    // middle of the piece.
    const int nOutline = m_work.nFileOutline;
    std::vector<SheetPoint> outline((size_t)nOutline);
    for (int j = 0; j < nOutline; ++j)
        outline[(size_t)j] = SheetPoint{m_work.x[j] + r.m_nPosX, m_work.y[j] + r.m_nPosY};
    int64_t dx = 0, dy = 0;
    if (!WindingInside(outline.data(), nOutline, SheetPoint{nMinX, nMinY}, true)) {
        dx = (int64_t)r.m_nWidth / 2 + r.m_nPosX - nMinX;
        dy = (int64_t)r.m_nHeight / 2 + r.m_nPosY - nMinY;
    }
    const int32_t nLeft = ClampToInt(nMinX + dx), nRight = ClampToInt(nMaxX + dx);
    const int32_t nBottom = ClampToInt(nMinY + dy), nTop = ClampToInt(nMaxY + dy);

    // Shrunk to end where its lower or upper edge first meets the outline, but not below half.
    double dFactor = 1.0;
    bool bCrossed = false;
    int32_t nFirstCrossing = 0;
    for (int j = 0; j + 1 < nOutline; ++j) {
        for (int32_t nEdgeY : {nBottom, nTop}) {
            SheetPoint hit{0, 0};
            int nFlag = 0;
            if (SegmentIntersection(nLeft, nEdgeY, nRight, nEdgeY, m_work.x[j], m_work.y[j], m_work.x[j + 1],
                                    m_work.y[j + 1], &hit, &nFlag) == 1) {
                if (!bCrossed || hit.x < nFirstCrossing)
                    nFirstCrossing = hit.x;
                bCrossed = true;
            }
        }
    }
    // Strokes all on one x (a "1") have no width to divide by.
    if (bCrossed && nRight != nLeft) {
        dFactor = ((double)nFirstCrossing - nLeft) / ((double)nRight - nLeft);
        if (dFactor < 0.5)
            dFactor = 0.5;
    }

    for (int p = 0; p + 1 < nCount; p += 2) {
        if (m_work.nCount + 2 > kPiecePoints)
            break; // no room: the rest of the text is left out, segment by segment
        for (int e = 0; e < 2; ++e) {
            const double vx = (double)nLeft + ((double)(xs[p + e] + dx) - nLeft) * dFactor;
            const double vy = (double)nBottom + ((double)(ys[p + e] + dy) - nBottom) * dFactor;
            AppendStroke(TruncToInt(vx), TruncToInt(vy), PointFlags::TextStroke(k, e));
        }
    }
    return true;
}

bool CPieceGeometry::AppendStroke(int32_t x, int32_t y, PointFlags f)
{
    const int j = m_work.nCount;
    if (j >= kPiecePoints)
        return false;
    m_work.x[j] = x;
    m_work.y[j] = y;
    m_work.flags[j] = f;
    m_sheet.m_pPieceX[m_nSlot][j] = x;
    m_sheet.m_pPieceY[m_nSlot][j] = y;
    m_sheet.m_pPieceFlags[m_nSlot][j] = f;
    ++m_work.nCount;
    ++m_sheet.Piece(m_nSlot).m_nOther;
    return true;
}

// ---- contours

void CPieceGeometry::AppendNotchTable()
{
    const PieceHeader& header = m_sheet.m_header[m_nSlot];
    const int nKind = header.NotchKind(), nNotches = header.NotchCount();
    if ((nKind != 1 && nKind != 2) || nNotches < 1 || nNotches > kPieceNotches)
        return;
    const PieceRecord& r = m_sheet.Piece(m_nSlot);
    for (int k = 0; k < nNotches && m_work.nCount + 2 <= kPiecePoints; ++k) {
        for (int e = 0; e < 2; ++e) {
            const SheetPoint p = m_sheet.m_ptNotches[m_nSlot][2 * k + e];
            AppendStroke(ClampToInt((int64_t)p.x + r.m_nPosX), ClampToInt((int64_t)p.y + r.m_nPosY),
                         PointFlags{0x10000000u + (uint32_t)e});
        }
    }
}

void CPieceGeometry::CorrectKinds()
{
    const int n = m_work.nCount;
    for (int j = 1; j < n; ++j)
        if (m_work.Kind(j) == PointFlags::kindMove && m_work.Kind(j - 1) == PointFlags::kindCurve)
            m_work.flags[j - 1].m_dwBits = 1;
    if (n > 0 && m_work.Kind(n - 1) == PointFlags::kindCurve)
        m_work.flags[n - 1].m_dwBits = 1;
}

bool CPieceGeometry::Write(int32_t x, int32_t y, PointFlags f)
{
    if (m_nWritten >= kPiecePoints)
        return false;
    m_sheet.m_pPieceX[m_nSlot][m_nWritten] = x;
    m_sheet.m_pPieceY[m_nSlot][m_nWritten] = y;
    m_sheet.m_pPieceFlags[m_nSlot][m_nWritten] = f;
    ++m_nWritten;
    return true;
}

// The curve from nFirst through the curve points after it to nLast, sampled and written.
bool CPieceGeometry::WriteRun(int nFirst, int nLast, bool bNest, bool bStartsContour, PieceBuildResult& eResult)
{
    const int n = nLast - nFirst + 1;
    if (n > kSplineMaxPoints) {
        eResult = pieceCurveTooLong;
        return false;
    }
    std::vector<SheetPoint> in((size_t)n), out((size_t)kCurveRunSamples);
    for (int j = 0; j < n; ++j)
        in[(size_t)j] = m_work.At(nFirst + j);
    const int nSamples = SplineThroughPoints(in.data(), out.data(), n, kCurveSampleStep, kCurveRunSamples);
    if (nSamples > kCurveRunSamples) {
        eResult = pieceCurveTooFine;
        return false;
    }
    const PointFlags first = m_work.flags[nFirst];
    const PointFlags line{(first.m_dwBits & 0xF0000000u) | PointFlags::kindLine};
    const int nWrite = bNest ? nSamples - 1 : nSamples;
    for (int s = 0; s < nWrite; ++s) {
        PointFlags f = s == 0 ? first : line;
        if (bNest)
            f = s == 0 && bStartsContour ? first : PointFlags{PointFlags::kindLine};
        if (!Write(out[(size_t)s].x, out[(size_t)s].y, f)) {
            eResult = pieceTooManyPoints;
            return false;
        }
    }
    return true;
}


PieceBuildResult CPieceGeometry::ContourPass()
{
    m_nWritten = 0;
    return Contours(false);
}

PieceBuildResult CPieceGeometry::NestContourPass()
{
    const PieceRecord& r = m_sheet.Piece(m_nSlot);
    if (r.m_nOutline < 0 || r.m_nOther < 0 || r.m_nOutline + r.m_nOther > kPiecePoints)
        return pieceTooManyPoints;
    m_nWritten = r.m_nOutline + r.m_nOther;
    return Contours(true);
}

// bAdded: a further size of a nest, after the slot's points; its outline count stays.
PieceBuildResult CPieceGeometry::Contours(bool bAdded)
{
    const int n = m_work.nCount;
    if (n < 1)
        return pieceBuilt;
    if (m_work.Kind(0) != PointFlags::kindMove)
        return pieceNoFirstMove;
    PieceRecord& r = m_sheet.Piece(m_nSlot);
    PieceBuildResult eResult = pieceBuilt;
    for (int nStart = 0; nStart < n;) {
        int nEnd = nStart + 1;
        while (nEnd < n && m_work.Kind(nEnd) != PointFlags::kindMove)
            ++nEnd;
        const int nLast = nEnd - 1;
        bool bLeftOut = false;
        if (bAdded)
            for (int p = nStart; p <= nLast && !bLeftOut; ++p)
                bLeftOut = m_work.flags[p].LineClass() == PointFlags::kNestBoundaryLineClass;
        for (int p = nStart; p < nLast && !bLeftOut; ++p) {
            if (!bAdded && m_bNestMember && m_work.flags[p].LineClass() == PointFlags::kNestBoundaryLineClass) {
                bLeftOut = true;
                break;
            }
            const int nKind = m_work.Kind(p), nNext = m_work.Kind(p + 1);
            if (nKind == PointFlags::kindCurve)
                continue;
            if ((nKind == PointFlags::kindMove || nKind == PointFlags::kindLine) && nNext == PointFlags::kindLine) {
                if (!Write(m_work.x[p], m_work.y[p], m_work.flags[p]))
                    return pieceTooManyPoints;
            } else if (nNext == PointFlags::kindCurve) {
                int q = p + 1;
                while (q < nLast && m_work.Kind(q) == PointFlags::kindCurve)
                    ++q;
                if (!WriteRun(p, q, bAdded, p == nStart, eResult))
                    return eResult;
            }
        }
        if (!bLeftOut && !Write(m_work.x[nLast], m_work.y[nLast], m_work.flags[nLast]))
            return pieceTooManyPoints;
        if (nStart == 0 && !bAdded)
            r.m_nOutline = m_nWritten;
        nStart = nEnd;
    }
    return pieceBuilt;
}

// ---- notches

void CPieceGeometry::MakeNotches()
{
    const int nShape = m_options.nNotchShape;
    const bool bOutlineShape = nShape == PieceLoadOptions::notchV || nShape == PieceLoadOptions::notchRectangle;
    if (nShape != PieceLoadOptions::notchSlit && !bOutlineShape)
        return;
    for (int j = 0; j < m_work.nCount; ++j) {
        const PointFlags f = m_work.flags[j];
        if (!f.HasNotchMark() || (m_bNestMember && f.LineClass() == PointFlags::kNestBoundaryLineClass))
            continue;
        if (nShape == PieceLoadOptions::notchSlit || j >= m_work.nFileOutline)
            SlitMark(j, kNotchMarkLength);
        else if (m_options.eNotchMaking != PieceLoadOptions::makeNone)
            OutlineNotch(j);
    }
}

void CPieceGeometry::MakeNestNotchMarks()
{
    for (int j = 0; j < m_work.nCount; ++j) {
        const PointFlags f = m_work.flags[j];
        if (f.HasNotchMark() && f.LineClass() != PointFlags::kNestBoundaryLineClass)
            SlitMark(j, kNestNotchMarkLength);
    }
}

void CPieceGeometry::SlitMark(int j, int nLength)
{
    if (m_nWritten + 2 > kPiecePoints)
        return;
    const SheetPoint end = NotchMarkEnd(j, nLength);
    Write(m_work.x[j], m_work.y[j], PointFlags{PointFlags::kindMove});
    Write(end.x, end.y, PointFlags{PointFlags::kindLine});
}

SheetPoint CPieceGeometry::SlotPoint(int k) const
{
    return SheetPoint{m_sheet.m_pPieceX[m_nSlot][k], m_sheet.m_pPieceY[m_nSlot][k]};
}

void CPieceGeometry::OutlineNotch(int j)
{
    PieceRecord& r = m_sheet.Piece(m_nSlot);
    const int nOutline = r.m_nOutline;
    if (nOutline < 2 || nOutline > m_nWritten)
        return;
    const bool bRect = m_options.nNotchShape == PieceLoadOptions::notchRectangle;
    const SheetPoint P = m_work.At(j);
    const SheetPoint E = NotchMarkEnd(j, kNotchMarkLength);

    // The slot's points as they stand; the notch rewrites them from this copy.
    std::vector<SheetPoint> pts((size_t)m_nWritten);
    std::vector<PointFlags> flags((size_t)m_nWritten);
    for (int k = 0; k < m_nWritten; ++k) {
        pts[(size_t)k] = SlotPoint(k);
        flags[(size_t)k] = m_sheet.m_pPieceFlags[m_nSlot][k];
    }
    int nNear = 0;
    double dNearest = kFarAway;
    for (int k = 0; k < nOutline; ++k) {
        const double d = PointDistance(P.x, P.y, pts[(size_t)k].x, pts[(size_t)k].y);
        if (d < dNearest) {
            dNearest = d;
            nNear = k;
        }
    }
    const SheetPoint Near = pts[(size_t)nNear];
    const SheetPoint R1 = PolarPoint(E.x, E.y, Near.x, Near.y, E.x, E.y, kNotchRayTurn, kFarAway);
    const SheetPoint R2 = PolarPoint(E.x, E.y, Near.x, Near.y, E.x, E.y, -kNotchRayTurn, kFarAway);
    SheetPoint C1{0, 0}, C2{0, 0};
    int I1 = WalkRay(pts.data(), nOutline, nNear, E, R1, &C1);
    int I2 = WalkRay(pts.data(), nOutline, nNear, E, R2, &C2);
    if (I1 < 0 || I2 < 0)
        return;
    SheetPoint Ba{0, 0}, Bb{0, 0};
    if (bRect) {
        const SheetPoint F1 = PolarPoint(C1.x, C1.y, E.x, E.y, C1.x, C1.y, kNotchRayTurn, kFarAway);
        const SheetPoint F2 = PolarPoint(C2.x, C2.y, E.x, E.y, C2.x, C2.y, -kNotchRayTurn, kFarAway);
        const SheetPoint G1 = PolarPoint(E.x, E.y, Near.x, Near.y, E.x, E.y, kRectangleSideTurn, kFarAway);
        const SheetPoint G2 = PolarPoint(E.x, E.y, Near.x, Near.y, E.x, E.y, -kRectangleSideTurn, kFarAway);
        int nFlag = 0;
        if (SegmentIntersection(E.x, E.y, G1.x, G1.y, C2.x, C2.y, F2.x, F2.y, &Ba, &nFlag) != 1)
            return;
        if (SegmentIntersection(E.x, E.y, G2.x, G2.y, C1.x, C1.y, F1.x, F1.y, &Bb, &nFlag) != 1)
            return;
    }
    if (I1 < I2) {
        std::swap(I1, I2);
        std::swap(C1, C2);
        std::swap(Ba, Bb);
    }
    const int nNew = bRect ? 5 : 3;
    const PointFlags kLine{PointFlags::kindLine}, kMove{PointFlags::kindMove};
    const bool bWithin = I2 <= nNear && nNear < I1;
    // The notch's own points in outline order, from the I2 side or from the I1 side.
    std::vector<SheetPoint> notch;
    if (bWithin) {
        notch = {C2, E, C1};
        if (bRect)
            notch = {C2, Bb, E, Ba, C1};
    } else {
        notch = {C1, E, C2};
        if (bRect)
            notch = {C1, Ba, E, Bb, C2};
    }

    if (m_options.eNotchMaking == PieceLoadOptions::makeDraw) {
        if (m_nWritten + nNew > kPiecePoints)
            return;
        for (int s = 0; s < nNew; ++s)
            Write(notch[(size_t)s].x, notch[(size_t)s].y, s == 0 ? kMove : kLine);
        return;
    }
    const int nTotal = bWithin ? I2 + nNew + (m_nWritten - I1) : (I1 - I2) + nNew + 1 + (m_nWritten - nOutline);
    if (nTotal > kPiecePoints)
        return;
    m_nWritten = 0;
    if (bWithin) {
        for (int k = 0; k < I2; ++k)
            Write(pts[(size_t)k].x, pts[(size_t)k].y, flags[(size_t)k]);
        for (const SheetPoint& q : notch)
            Write(q.x, q.y, kLine);
        for (int k = I1; k < (int)pts.size(); ++k)
            Write(pts[(size_t)k].x, pts[(size_t)k].y, flags[(size_t)k]);
        r.m_nOutline = I2 + nOutline - I1 + nNew;
    } else {
        for (int s = 0; s < nNew; ++s)
            Write(notch[(size_t)s].x, notch[(size_t)s].y, s == 0 ? kMove : kLine);
        for (int k = I2; k < I1; ++k)
            Write(pts[(size_t)k].x, pts[(size_t)k].y, flags[(size_t)k]);
        Write(C1.x, C1.y, kLine);
        for (int k = nOutline; k < (int)pts.size(); ++k)
            Write(pts[(size_t)k].x, pts[(size_t)k].y, flags[(size_t)k]);
        r.m_nOutline = I1 - I2 + nNew + 1;
    }
}

// ---- geometry at working points

SheetPoint CPieceGeometry::NotchMarkEnd(int j, int nLength)
{
    const PieceRecord& r = m_sheet.Piece(m_nSlot);
    const SheetPoint P = m_work.At(j), Q = NotchDirectionPoint(j);
    const bool bOutline = j < m_work.nFileOutline;
    auto inside = [&](double x, double y) {
        const int32_t sx = RoundToInt(x + r.m_nPosX), sy = RoundToInt(y + r.m_nPosY);
        return bOutline ? InsideOutline(sx, sy) : InsideInnerBoundary(sx, sy);
    };
    const double L = nLength;
    if (P.x == Q.x) {
        if (inside((double)P.x - L, P.y))
            return SheetPoint{ClampToInt((int64_t)P.x - nLength), P.y};
        return SheetPoint{ClampToInt((int64_t)P.x + nLength), P.y};
    }
    const double m = ((double)Q.y - P.y) / ((double)Q.x - P.x);
    const double c = std::sqrt(1.0 / (m * m + 1.0));
    const double s = m * c;
    if (inside(P.x - L * s, P.y + L * c))
        return SheetPoint{RoundToInt(P.x - L * s), RoundToInt(P.y + L * c)};
    return SheetPoint{RoundToInt(P.x + L * s), RoundToInt(P.y - L * c)};
}

SheetPoint CPieceGeometry::NotchDirectionPoint(int j)
{
    const int n = m_work.nCount;
    auto isRunPoint = [&](int q) {
        const int nKind = m_work.Kind(q);
        return nKind == PointFlags::kindCurve || nKind == PointFlags::kindConstruction;
    };
    int nNext = j + 1;
    while (nNext < n && m_work.Kind(nNext) == PointFlags::kindConstruction)
        ++nNext;
    // Without a sample to follow, the line goes on to the next working point (or comes
    // from the one before, at the last point).
    auto fallback = [&]() {
        if (nNext < n)
            return m_work.At(nNext);
        return j > 0 ? m_work.At(j - 1) : m_work.At(j);
    };
    if (m_work.Kind(j) != PointFlags::kindCurve) {
        if (nNext >= n)
            return fallback();
        if (m_work.Kind(nNext) != PointFlags::kindCurve)
            return m_work.At(nNext);
    }
    int nStart = j;
    while (nStart > 0 && isRunPoint(nStart))
        --nStart;
    int nEnd = nStart + 1;
    while (nEnd < n - 1 && isRunPoint(nEnd))
        ++nEnd;
    std::vector<SheetPoint> samples;
    SampleCurveRun(nStart, nEnd - nStart, samples);
    const SheetPoint P = m_work.At(j);
    if (m_work.Kind(j) != PointFlags::kindConstruction) {
        for (size_t s = 0; s + 1 < samples.size(); ++s)
            if (samples[s] == P)
                return samples[s + 1];
        return fallback();
    }
    for (size_t s = 0; s + 1 < samples.size(); ++s) {
        const SheetPoint a = samples[s], b = samples[s + 1];
        if (std::llabs((int64_t)b.x - P.x) <= std::llabs((int64_t)b.x - a.x) &&
            std::llabs((int64_t)b.y - P.y) <= std::llabs((int64_t)b.y - a.y))
            return b;
    }
    return fallback();
}

int CPieceGeometry::SampleCurveRun(int nFirst, int nSteps, std::vector<SheetPoint>& out) const
{
    out.clear();
    if (nFirst < 0 || nFirst >= m_work.nCount || nSteps < 0)
        return 0;
    const int nLast = nFirst + nSteps < m_work.nCount ? nFirst + nSteps : m_work.nCount - 1;
    if (nLast - nFirst == 1) {
        out = {m_work.At(nFirst), m_work.At(nLast)};
        return 2;
    }
    std::vector<SheetPoint> in;
    for (int q = nFirst; q <= nLast; ++q)
        if (m_work.Kind(q) != PointFlags::kindConstruction)
            in.push_back(m_work.At(q));
    if (in.size() < 3 || in.size() > (size_t)kSplineMaxPoints)
        return 0;
    out.resize((size_t)kCurveRunSamples);
    const int nSamples = SplineThroughPoints(in.data(), out.data(), (int)in.size(), kCurveSampleStep, kCurveRunSamples);
    if (nSamples < 1 || nSamples > kCurveRunSamples) {
        out.clear();
        return 0;
    }
    out.resize((size_t)nSamples);
    return nSamples - 1;
}

bool CPieceGeometry::InsideOutline(int32_t x, int32_t y) const
{
    const PieceRecord& r = m_sheet.Piece(m_nSlot);
    std::vector<SheetPoint> outline((size_t)m_work.nFileOutline);
    for (int j = 0; j < m_work.nFileOutline; ++j)
        outline[(size_t)j] = SheetPoint{m_work.x[j] + r.m_nPosX, m_work.y[j] + r.m_nPosY};
    return WindingInside(outline.data(), m_work.nFileOutline, SheetPoint{x, y}, false);
}

bool CPieceGeometry::InsideInnerBoundary(int32_t x, int32_t y) const
{
    int nFirst = m_work.nFileOutline;
    while (nFirst < m_work.nFilePoints && m_work.flags[nFirst].LineClass() != PointFlags::kNestBoundaryLineClass)
        ++nFirst;
    if (nFirst >= m_work.nFilePoints)
        return false;
    int nLast = nFirst + 1;
    while (nLast < m_work.nFilePoints - 1 && m_work.At(nLast) != m_work.At(nFirst))
        ++nLast;
    if (nLast >= m_work.nFilePoints)
        nLast = m_work.nFilePoints - 1;
    const PieceRecord& r = m_sheet.Piece(m_nSlot);
    std::vector<SheetPoint> boundary;
    for (int q = nFirst; q <= nLast; ++q)
        boundary.push_back(SheetPoint{m_work.x[q] + r.m_nPosX, m_work.y[q] + r.m_nPosY});
    return WindingInside(boundary.data(), (int)boundary.size(), SheetPoint{x, y}, false);
}
