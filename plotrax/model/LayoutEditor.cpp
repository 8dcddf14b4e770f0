// The layout editor: pieces follow the mouse, are put down, picked up, turned, pushed until
// they meet their neighbour and taken off the sheet; in the text mode one piece's texts are
// picked, dragged, turned and scaled. Sums of coordinates go through 64 bits and saturate.
#include "Geometry.h"
#include "SheetLayoutCore.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const uint32_t kVkTab = 0x09, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28, kVkDelete = 0x2E;
const uint32_t kVkAdd = 0x6B, kVkSubtract = 0x6D;

// Exact key flags of a first press (no repeat, no modifier state): the scan codes of R or
// the pad's *, S or the pad's 5, V or the pad's / (extended).
bool IsFlag(uint32_t f, uint32_t a, uint32_t b) { return f == a || f == b; }

int32_t Add(int32_t a, int64_t b) { return ClampToInt((int64_t)a + b); }

// Winding-rule inside test of a closed polygon; a point on a left or top edge counts, as
// a region built from the polygon would take it.
bool InsidePolygon(const SheetPoint* p, int n, SheetPoint pt)
{
    int nWinding = 0;
    for (int k = 0; k < n; ++k) {
        const SheetPoint a = p[k], b = p[(k + 1) % n];
        const int64_t cross = ((int64_t)b.x - a.x) * ((int64_t)pt.y - a.y) - ((int64_t)pt.x - a.x) * ((int64_t)b.y - a.y);
        if (a.y <= pt.y) {
            if (b.y > pt.y && cross > 0)
                ++nWinding;
        } else if (b.y <= pt.y && cross < 0) {
            --nWinding;
        }
    }
    return nWinding != 0;
}

} // namespace

int CSheetLayoutCore::PointCount(int nSlot)
{
    if (!m_pPieceX[nSlot] || !m_pPieceY[nSlot] || !m_pPieceFlags[nSlot])
        return 0;
    const PieceRecord& piece = Piece(nSlot);
    const int64_t n = (int64_t)piece.m_nOutline + piece.m_nOther;
    return n < 0 ? 0 : (n > kPiecePoints ? kPiecePoints : (int)n);
}

int CSheetLayoutCore::FirstPieceWith(uint16_t wState)
{
    for (int i = 0; i < m_nPieceCount && i < kSheetPieces; ++i)
        if (Piece(i).m_wState & wState)
            return i;
    return -1;
}

void CSheetLayoutCore::ClearCurrentExcept(int nSlot)
{
    for (int i = 0; i < m_nPieceCount && i < kSheetPieces; ++i)
        if (i != nSlot)
            Piece(i).m_wState &= (uint16_t)~kPieceUnderMouse;
}

bool CSheetLayoutCore::TextModeActive()
{
    return m_bTextMode == 1 && m_nSelPiece >= 0 && m_nSelPiece == m_nCurPiece && m_nSelPiece < m_nPieceCount &&
           m_nSelPiece < kSheetPieces && (Piece(m_nSelPiece).m_wState & kPieceUnderMouse) && m_nNewPiece != 1;
}

int CSheetLayoutCore::HitTest(SheetPoint ptWindow)
{
    if (m_pEditorHost == nullptr)
        return -1;
    const double s = m_pEditorHost->EditorPrintScale();
    const SheetPoint m = m_pEditorHost->EditorToSheet(ptWindow);
    const int32_t nPage = m_pEditorHost->EditorCurrentPage();
    std::vector<SheetPoint> polygon;
    for (int i = 0; i < m_nPieceCount && i < kSheetPieces; ++i) {
        const PieceRecord& piece = Piece(i);
        if (piece.m_nPage != nPage || !(piece.m_wState & (kPieceFollowsMouse | kPiecePutDown)))
            continue;
        if (m.x < piece.m_nPosX || m.y < piece.m_nPosY || m.x >= piece.m_nPosX + piece.m_nWidth / s ||
            m.y >= piece.m_nPosY + piece.m_nHeight / s)
            continue;
        const int n = std::min(PointCount(i), std::max(piece.m_nOutline, 0));
        if (n < 3)
            continue;
        polygon.resize(n);
        for (int k = 0; k < n; ++k)
            polygon[k] = m_pEditorHost->EditorToWindow(
                SheetPoint{Add(piece.m_nPosX, TruncToInt(m_pPieceX[i][k] / s)),
                           Add(piece.m_nPosY, TruncToInt(m_pPieceY[i][k] / s))});
        if (InsidePolygon(polygon.data(), n, ptWindow))
            return i;
    }
    return -1;
}

void CSheetLayoutCore::SelectNearestText()
{
    const int i = m_nSelPiece;
    const PieceRecord& piece = Piece(i);
    const double s = m_pEditorHost->EditorPrintScale();
    const int nTexts = std::min<int>(m_header[i].TextCount(), kPieceTexts);
    int nBest = -1;
    double dBest = 0;
    for (int t = 0; t < nTexts; ++t) {
        const int32_t x = Add(piece.m_nPosX, TruncToInt(m_ptTextPos[i][t].x / s));
        const int32_t y = Add(piece.m_nPosY, TruncToInt(m_ptTextPos[i][t].y / s));
        const double d = PointDistance(x, y, m_ptMouse.x, m_ptMouse.y);
        if (nBest < 0 || d < dBest) {
            nBest = t;
            dBest = d;
        }
    }
    if (nBest != m_nSelText) {
        m_nSelText = nBest;
        m_pEditorHost->EditorInvalidate();
    }
}

void CSheetLayoutCore::MoveSelectedText(int32_t dx, int32_t dy)
{
    const int i = m_nSelPiece, t = m_nSelText;
    if (t < 0 || t >= kPieceTexts)
        return;
    const int nNumber = EditedTextNumber(t), n = PointCount(i);
    for (int k = 0; k < n; ++k) {
        const PointFlags f = m_pPieceFlags[i][k];
        if (f.IsTextStroke() && f.TextNumber() == nNumber) {
            m_pPieceX[i][k] = Add(m_pPieceX[i][k], dx);
            m_pPieceY[i][k] = Add(m_pPieceY[i][k], dy);
        }
    }
    m_ptTextPos[i][t].x = Add(m_ptTextPos[i][t].x, dx);
    m_ptTextPos[i][t].y = Add(m_ptTextPos[i][t].y, dy);
}

void CSheetLayoutCore::MouseDown(SheetPoint ptWindow)
{
    if (m_pEditorHost == nullptr)
        return;
    const double s = m_pEditorHost->EditorPrintScale();
    if (m_nNewPiece == 1) {
        m_bTextMode = 0;
        m_nSelPiece = -1;
        m_nTextDragPhase = 0;
    }
    if (TextModeActive()) {
        ++m_nTextDragPhase;
        if (m_nTextDragPhase == 1) {
            m_ptTextDragFrom = m_pEditorHost->EditorToSheet(ptWindow);
            return;
        }
        if (m_nTextDragPhase == 2) {
            m_ptTextDragTo = m_pEditorHost->EditorToSheet(ptWindow);
            MoveSelectedText(TruncToInt(((double)m_ptTextDragTo.x - m_ptTextDragFrom.x) * s),
                             TruncToInt(((double)m_ptTextDragTo.y - m_ptTextDragFrom.y) * s));
            m_pEditorHost->EditorInvalidate();
            return;
        }
    }
    if (m_nNewPiece == 1) {
        const int i = FirstPieceWith(kPieceFollowsMouse);
        if (i < 0)
            return;
        PieceRecord& piece = Piece(i);
        if (!(piece.m_wState & kPiecePutDown)) {
            ClearCurrentExcept(-1);
            m_nCurPiece = i;
            const SheetPoint pt = m_pEditorHost->EditorToSheet(ptWindow);
            piece.m_nPosX = pt.x;
            piece.m_nPosY = pt.y;
            piece.m_wState = (uint16_t)((piece.m_wState & ~kPieceFollowsMouse) | kPiecePutDown);
            piece.m_nPage = m_pEditorHost->EditorCurrentPage();
            m_nNewPiece = 0;
            m_pEditorHost->EditorCountPlaced(i);
        } else {
            const SheetPoint now = m_pEditorHost->EditorToSheet(ptWindow);
            const SheetPoint last = m_pEditorHost->EditorToSheet(m_ptDragLast);
            piece.m_nPosX = Add(piece.m_nPosX, (int64_t)now.x - last.x);
            piece.m_nPosY = Add(piece.m_nPosY, (int64_t)now.y - last.y);
            m_ptDragLast = ptWindow;
            piece.m_wState = (uint16_t)((piece.m_wState & ~kPieceFollowsMouse) | kPiecePutDown);
            piece.m_nPage = m_pEditorHost->EditorCurrentPage();
            m_nNewPiece = 0;
        }
        return;
    }
    if (m_nNewPiece == 0 && m_nPieceCount > 0) {
        const int i = HitTest(ptWindow);
        if (i < 0)
            return;
        PieceRecord& piece = Piece(i);
        m_ptDragLast = ptWindow;
        piece.m_wState |= kPieceFollowsMouse;
        ClearCurrentExcept(-1);
        m_nCurPiece = -1;
        m_nNewPiece = 1;
        m_ptPickupPos = SheetPoint{piece.m_nPosX, piece.m_nPosY};
    }
}

void CSheetLayoutCore::MouseUp(SheetPoint)
{
    if (m_pEditorHost == nullptr)
        return;
    if (TextModeActive() && m_nTextDragPhase == 2) {
        m_nTextDragPhase = 0;
        m_pEditorHost->EditorInvalidate();
    }
}

void CSheetLayoutCore::MouseMove(SheetPoint ptWindow)
{
    if (m_pEditorHost == nullptr)
        return;
    m_ptMouse = m_pEditorHost->EditorToSheet(ptWindow);
    if (TextModeActive()) {
        if (m_nTextDragPhase == 0) {
            SelectNearestText();
            m_pEditorHost->EditorInvalidate();
        } else if (m_nTextDragPhase == 1) {
            const double s = m_pEditorHost->EditorPrintScale();
            m_ptTextDragTo = m_ptMouse;
            MoveSelectedText(TruncToInt(((double)m_ptTextDragTo.x - m_ptTextDragFrom.x) * s),
                             TruncToInt(((double)m_ptTextDragTo.y - m_ptTextDragFrom.y) * s));
            m_ptTextDragFrom = m_ptTextDragTo;
            m_pEditorHost->EditorInvalidate();
        }
        return;
    }
    if (m_nNewPiece == 1) {
        const int i = FirstPieceWith(kPieceFollowsMouse);
        if (i >= 0) {
            PieceRecord& piece = Piece(i);
            if (!(piece.m_wState & kPiecePutDown)) {
                m_nCurPiece = i;
                m_pEditorHost->EditorShowStatus(m_szPieceLabel[i]);
                piece.m_nPosX = m_ptMouse.x;
                piece.m_nPosY = m_ptMouse.y;
            } else {
                const SheetPoint last = m_pEditorHost->EditorToSheet(m_ptDragLast);
                piece.m_nPosX = Add(piece.m_nPosX, (int64_t)m_ptMouse.x - last.x);
                piece.m_nPosY = Add(piece.m_nPosY, (int64_t)m_ptMouse.y - last.y);
                m_ptDragLast = ptWindow;
            }
        }
        m_pEditorHost->EditorInvalidate();
        return;
    }
    if (m_nNewPiece == 0 && m_nPieceCount > 0) {
        ClearCurrentExcept(-1);
        m_nCurPiece = -1;
        const int i = HitTest(ptWindow);
        if (i >= 0) {
            Piece(i).m_wState |= kPieceUnderMouse;
            m_nCurPiece = i;
            m_pEditorHost->EditorShowStatus(m_szPieceLabel[i]);
            ClearCurrentExcept(i);
        } else {
            m_pEditorHost->EditorShowStatus("Ready");
        }
        m_pEditorHost->EditorInvalidate();
    }
}

void CSheetLayoutCore::RightButtonDown(SheetPoint)
{
    if (m_pEditorHost == nullptr)
        return;
    if (TextModeActive() && m_nTextDragPhase == 0) {
        m_bTextMode = 0;
        m_nSelPiece = -1;
        m_nSelText = -1;
        m_nTextDragPhase = 0;
        m_pEditorHost->EditorInvalidate();
        return;
    }
    if (m_nNewPiece != 1)
        return;
    const int i = FirstPieceWith(kPieceFollowsMouse);
    if (i >= 0) {
        PieceRecord& piece = Piece(i);
        if (!(piece.m_wState & kPiecePutDown)) {
            piece.m_nPosX = 0;
            piece.m_nPosY = 0;
        } else {
            piece.m_nPosX = m_ptPickupPos.x;
            piece.m_nPosY = m_ptPickupPos.y;
        }
        piece.m_wState &= (uint16_t)~kPieceFollowsMouse;
    }
    m_nNewPiece = 0;
    m_pEditorHost->EditorInvalidate();
}

void CSheetLayoutCore::EnterTextMode()
{
    if (m_pEditorHost == nullptr)
        return;
    if (m_nNewPiece == 1)
        return;
    const int i = FirstPieceWith(kPieceUnderMouse);
    if (i < 0)
        return;
    m_nSelPiece = i;
    if (m_bTextMode == 1)
        return;
    m_bTextMode = 1;
    SelectNearestText();
}

void CSheetLayoutCore::KeyDown(uint32_t nKey, uint32_t nFlags)
{
    if (m_pEditorHost == nullptr)
        return;
    if (nFlags == 0) {
    } else if (IsFlag(nFlags, 0x13, 0x37)) {
        RotateCurrentPiece("180");
    } else if (IsFlag(nFlags, 0x1F, 0x4C)) {
        RotateCurrentPiece("90");
    } else if (IsFlag(nFlags, 0x2F, 0x135)) {
        RotateCurrentPiece("45");
    } else {
        const bool bPush = m_pEditorHost->EditorScaleIsOne();
        switch (nKey) {
        case kVkTab: ScaleSelectedText(); break;
        case kVkLeft: if (bPush) PushLeft(); break;
        case kVkRight: if (bPush) PushRight(); break;
        case kVkDown: if (bPush) PushDown(); break;
        case kVkUp: if (bPush) PushUp(); break;
        case kVkDelete: DeleteCurrentPiece(); break;
        case 'P': EnterTextMode(); break;
        case 'T':
        case kVkSubtract: RotateCurrentPiece("-1"); break;
        case 'Y':
        case kVkAdd: RotateCurrentPiece("1"); break;
        default: break;
        }
    }
    m_pEditorHost->EditorInvalidate();
}

void CSheetLayoutCore::ScaleSelectedText()
{
    if (m_pEditorHost == nullptr)
        return;
    if (!TextModeActive())
        return;
    m_pEditorHost->EditorAskTextScale();
    const int i = m_nSelPiece, t = m_nSelText;
    if (t >= 0 && t < kPieceTexts) {
        const int nNumber = EditedTextNumber(t), n = PointCount(i);
        const SheetPoint anchor = m_ptTextPos[i][t];
        for (int k = 0; k < n; ++k) {
            const PointFlags f = m_pPieceFlags[i][k];
            if (!f.IsTextStroke() || f.TextNumber() != nNumber)
                continue;
            m_pPieceX[i][k] = TruncToInt(anchor.x + ((double)m_pPieceX[i][k] - anchor.x) * m_dTextScale);
            m_pPieceY[i][k] = TruncToInt(anchor.y + ((double)m_pPieceY[i][k] - anchor.y) * m_dTextScale);
        }
    }
    m_dTextScale = 1.0;
}

void CSheetLayoutCore::DeleteCurrentPiece()
{
    if (m_pEditorHost == nullptr)
        return;
    for (int i = 0; i < m_nPieceCount && i < kSheetPieces; ++i) {
        PieceRecord& piece = Piece(i);
        if (!(piece.m_wState & kPiecePutDown) || !(piece.m_wState & (kPieceFollowsMouse | kPieceUnderMouse)))
            continue;
        piece.m_wState &= (uint16_t)~(kPieceFollowsMouse | kPieceUnderMouse | kPiecePutDown);
        piece.m_nPosX = 0;
        piece.m_nPosY = 0;
        m_nNewPiece = 0;
        if (m_nCurPiece == i)
            m_nCurPiece = -1;
        m_pEditorHost->EditorCountRemoved(i);
        m_pEditorHost->EditorInvalidate();
        return;
    }
}

void CSheetLayoutCore::RotateCurrentPiece(const char* pszAngle)
{
    int i = FirstPieceWith(kPieceFollowsMouse);
    if (i < 0)
        i = FirstPieceWith(kPieceUnderMouse);
    if (i >= 0)
        RotatePiece(pszAngle, i);
}

void CSheetLayoutCore::RotatePiece(const char* pszAngle, int nSlot)
{
    if (nSlot < 0 || nSlot >= m_nPieceCount || nSlot >= kSheetPieces)
        return;
    const double a = NormalizeAngle(std::atof(pszAngle));
    const int n = PointCount(nSlot);
    PieceRecord& piece = Piece(nSlot);
    if (TextModeActive()) {
        const int t = m_nSelText;
        if (m_nTextDragPhase == 0 && t >= 0 && t < kPieceTexts && nSlot == m_nSelPiece) {
            const int nNumber = EditedTextNumber(t);
            const SheetPoint anchor = m_ptTextPos[nSlot][t];
            for (int k = 0; k < n; ++k) {
                const PointFlags f = m_pPieceFlags[nSlot][k];
                if (!f.IsTextStroke() || f.TextNumber() != nNumber)
                    continue;
                const SheetPoint p = RotatePoint(a, anchor.x, anchor.y, m_pPieceX[nSlot][k], m_pPieceY[nSlot][k]);
                m_pPieceX[nSlot][k] = p.x;
                m_pPieceY[nSlot][k] = p.y;
            }
            m_nTextAngle[nSlot][t] += TruncToInt(a * 10);
            if (m_nTextAngle[nSlot][t] >= 3600)
                m_nTextAngle[nSlot][t] -= 3600;
        }
    } else {
        const int32_t cx = piece.m_nWidth / 2, cy = piece.m_nHeight / 2;
        for (int k = 0; k < n; ++k) {
            const SheetPoint p = RotatePoint(a, cx, cy, m_pPieceX[nSlot][k], m_pPieceY[nSlot][k]);
            m_pPieceX[nSlot][k] = p.x;
            m_pPieceY[nSlot][k] = p.y;
        }
        const int nTexts = std::min<int>(std::max<int>(m_header[nSlot].TextCount(), 0), kPieceTexts);
        for (int t = 0; t < nTexts; ++t)
            m_ptTextPos[nSlot][t] = RotatePoint(a, cx, cy, m_ptTextPos[nSlot][t].x, m_ptTextPos[nSlot][t].y);
        piece.m_nAngle += TruncToInt(a * 10);
        if (piece.m_nAngle >= 3600)
            piece.m_nAngle -= 3600;
    }
    ReframePiece(nSlot);
}

void CSheetLayoutCore::ReframePiece(int nSlot)
{
    PieceRecord& piece = Piece(nSlot);
    const int n = PointCount(nSlot), nOutline = std::min(n, std::max(piece.m_nOutline, 0));
    if (nOutline == 0)
        return; // nothing to frame by: leave the piece as it lies
    int32_t nMinX = 30000000, nMinY = 30000000, nMaxX = -30000000, nMaxY = -30000000;
    for (int k = 0; k < nOutline; ++k) {
        nMinX = std::min(nMinX, m_pPieceX[nSlot][k]);
        nMinY = std::min(nMinY, m_pPieceY[nSlot][k]);
        nMaxX = std::max(nMaxX, m_pPieceX[nSlot][k]);
        nMaxY = std::max(nMaxY, m_pPieceY[nSlot][k]);
    }
    for (int k = 0; k < n; ++k) {
        m_pPieceX[nSlot][k] = Add(m_pPieceX[nSlot][k], -(int64_t)nMinX);
        m_pPieceY[nSlot][k] = Add(m_pPieceY[nSlot][k], -(int64_t)nMinY);
    }
    const int nTexts = std::min<int>(std::max<int>(m_header[nSlot].TextCount(), 0), kPieceTexts);
    for (int t = 0; t < nTexts; ++t) {
        m_ptTextPos[nSlot][t].x = Add(m_ptTextPos[nSlot][t].x, -(int64_t)nMinX);
        m_ptTextPos[nSlot][t].y = Add(m_ptTextPos[nSlot][t].y, -(int64_t)nMinY);
    }
    piece.m_nPosX = Add(piece.m_nPosX, nMinX);
    piece.m_nPosY = Add(piece.m_nPosY, nMinY);
    piece.m_nWidth = ClampToInt((int64_t)nMaxX - nMinX);
    piece.m_nHeight = ClampToInt((int64_t)nMaxY - nMinY);
}

bool CSheetLayoutCore::PiecesTouch(int i, int j)
{
    if (i == j || i < 0 || j < 0 || i >= m_nPieceCount || j >= m_nPieceCount || i >= kSheetPieces ||
        j >= kSheetPieces)
        return false;
    const PieceRecord& a = Piece(i);
    const PieceRecord& b = Piece(j);
    if ((int64_t)a.m_nPosX + a.m_nWidth < b.m_nPosX || (int64_t)b.m_nPosX + b.m_nWidth < a.m_nPosX ||
        (int64_t)a.m_nPosY + a.m_nHeight < b.m_nPosY || (int64_t)b.m_nPosY + b.m_nHeight < a.m_nPosY)
        return false;
    const int ni = std::min(PointCount(i), std::max(a.m_nOutline, 0));
    const int nj = std::min(PointCount(j), std::max(b.m_nOutline, 0));
    for (int k = 0; k + 1 < nj; ++k) {
        const int32_t x1 = Add(b.m_nPosX, m_pPieceX[j][k]), y1 = Add(b.m_nPosY, m_pPieceY[j][k]);
        const int32_t x2 = Add(b.m_nPosX, m_pPieceX[j][k + 1]), y2 = Add(b.m_nPosY, m_pPieceY[j][k + 1]);
        for (int m = 0; m + 1 < ni; ++m) {
            SheetPoint pt{0, 0};
            int nFlag = 0;
            if (SegmentIntersection(x1, y1, x2, y2, Add(a.m_nPosX, m_pPieceX[i][m]), Add(a.m_nPosY, m_pPieceY[i][m]),
                                    Add(a.m_nPosX, m_pPieceX[i][m + 1]), Add(a.m_nPosY, m_pPieceY[i][m + 1]), &pt,
                                    &nFlag) == 1)
                return true;
        }
    }
    return false;
}

namespace {

// A piece's outline on the sheet, with the push axis as "along" (a) and the other as b.
struct AxisView {
    int nAxis;
    int32_t A(SheetPoint p) const { return nAxis == 0 ? p.x : p.y; }
    int32_t B(SheetPoint p) const { return nAxis == 0 ? p.y : p.x; }
    SheetPoint Make(int32_t a, int32_t b) const { return nAxis == 0 ? SheetPoint{a, b} : SheetPoint{b, a}; }
};

} // namespace

void CSheetLayoutCore::Push(int nAxis, int nDir)
{
    if (m_pEditorHost == nullptr)
        return;
    int iP = FirstPieceWith(kPieceFollowsMouse);
    if (iP < 0)
        iP = FirstPieceWith(kPieceUnderMouse);
    if (iP < 0)
        return;
    const AxisView ax{nAxis};
    PieceRecord& P = Piece(iP);
    const int32_t nPage = m_pEditorHost->EditorCurrentPage();
    const int64_t nFar =
        (int64_t)(nAxis == 0 ? m_pEditorHost->EditorSheetLengthMm() : m_pEditorHost->EditorSheetWidthMm()) * 1000;
    const int32_t nFarEdge = ClampToInt(nFar);
    auto Pos = [&](const PieceRecord& r) { return ax.A(SheetPoint{r.m_nPosX, r.m_nPosY}); };
    auto PosB = [&](const PieceRecord& r) { return ax.B(SheetPoint{r.m_nPosX, r.m_nPosY}); };
    auto Size = [&](const PieceRecord& r) { return ax.A(SheetPoint{r.m_nWidth, r.m_nHeight}); };
    auto SizeB = [&](const PieceRecord& r) { return ax.B(SheetPoint{r.m_nWidth, r.m_nHeight}); };
    auto Outline = [&](int i, std::vector<SheetPoint>& v) {
        const PieceRecord& r = Piece(i);
        const int n = std::min(PointCount(i), std::max(r.m_nOutline, 0));
        v.resize(n);
        for (int k = 0; k < n; ++k)
            v[k] = SheetPoint{Add(r.m_nPosX, m_pPieceX[i][k]), Add(r.m_nPosY, m_pPieceY[i][k])};
    };
    // Smallest distance along the axis from each point of `from` whose b lies in [b0, b1] to
    // the edges of `to`, along a ray toward `nRayEnd`; nSign turns the crossing into a distance.
    auto Cast = [&](const std::vector<SheetPoint>& from, int64_t b0, int64_t b1, const std::vector<SheetPoint>& to,
                    int32_t nRayEnd, int nSign, bool& bFound, int64_t& dBest) {
        for (const SheetPoint q : from) {
            const int32_t qb = ax.B(q);
            if (qb < b0 || qb > b1)
                continue;
            const SheetPoint end = ax.Make(nRayEnd, qb);
            for (size_t k = 0; k + 1 < to.size(); ++k) {
                const int32_t e0 = ax.B(to[k]), e1 = ax.B(to[k + 1]);
                if ((e0 < qb && e1 < qb) || (e0 > qb && e1 > qb))
                    continue;
                SheetPoint pt{0, 0};
                int nFlag = 0;
                if (SegmentIntersection(q.x, q.y, end.x, end.y, to[k].x, to[k].y, to[k + 1].x, to[k + 1].y, &pt,
                                        &nFlag) != 1 ||
                    !nFlag)
                    continue;
                const int64_t d = (int64_t)nSign * ((int64_t)ax.A(pt) - ax.A(q));
                if (!bFound || d < dBest) {
                    dBest = d;
                    bFound = true;
                }
            }
        }
    };

    std::vector<SheetPoint> outlineP, outlineQ;
    Outline(iP, outlineP);
    bool bFound1 = false, bFound2 = false;
    int64_t d1 = 0, d2 = 0;
    for (int iQ = 0; iQ < m_nPieceCount && iQ < kSheetPieces; ++iQ) {
        if (iQ == iP)
            continue;
        const PieceRecord& Q = Piece(iQ);
        if (Q.m_nPage != nPage || !(Q.m_wState & kPiecePutDown))
            continue;
        const bool bAhead = nDir < 0 ? (int64_t)Pos(Q) <= (int64_t)Pos(P) + Size(P)
                                     : (int64_t)Pos(Q) + Size(Q) >= (int64_t)Pos(P);
        if (!bAhead || !((int64_t)PosB(Q) < (int64_t)PosB(P) + SizeB(P) && (int64_t)PosB(Q) + SizeB(Q) > PosB(P)))
            continue;
        if (PiecesTouch(iP, iQ))
            continue;
        Outline(iQ, outlineQ);
        // From the obstacle toward the piece, and from the piece toward the obstacle.
        Cast(outlineQ, PosB(P), (int64_t)PosB(P) + SizeB(P), outlineP, nDir < 0 ? nFarEdge : 0, -nDir, bFound1, d1);
        Cast(outlineP, PosB(Q), (int64_t)PosB(Q) + SizeB(Q), outlineQ, nDir < 0 ? 0 : nFarEdge, nDir, bFound2, d2);
    }

    int64_t nPos;
    if (!bFound1 && !bFound2) {
        nPos = nDir < 0 ? 0 : nFar - Size(P);
    } else {
        if (d1 == 0)
            d1 = d2;
        if (d2 == 0)
            d2 = d1;
        const int64_t nMove = std::min(d1, d2);
        const int64_t nMarker = TruncToInt(m_pEditorHost->EditorMarkerSpaceMm() * 1000.0);
        if (nDir < 0) {
            nPos = (int64_t)Pos(P) - nMove + nMarker;
            if (nPos < 0)
                nPos = 0;
        } else {
            nPos = (int64_t)Pos(P) + nMove - nMarker;
            if (nPos > nFar - Size(P))
                nPos = nFar - Size(P);
        }
    }
    if (nAxis == 0)
        P.m_nPosX = ClampToInt(nPos);
    else
        P.m_nPosY = ClampToInt(nPos);
    // A fresh piece placed by the push without a click lands on the page in view.
    if (!(P.m_wState & kPiecePutDown))
        P.m_nPage = nPage;
    m_nNewPiece = 0;
    P.m_wState = (uint16_t)((P.m_wState & ~(kPieceFollowsMouse | kPieceUnderMouse)) | kPiecePutDown);
}
