// The painting tools of the style view that spray, slant or move paint: the airbrush with
// its six nozzles and its timer, the flat nib, the stamp (also from another view), the
// smudge and the two fades. They share the stroke machinery of the brush tools.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DabPixels.h"
#include "MainFrm.h"
#include "PaintMath.h"
#include "ProgramRandom.h"
#include "resource.h"

#include <cmath>

extern int g_nDabCounter;

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

const UINT kAirbrushMillis = 150;
// Nozzle 3's grid offset, alternating from dab to dab.
int g_nNozzleOffset = 0;
} // namespace

// ---- the airbrush

void CCorvaneView::PaintAirbrushDab(CDC* pViewDC, int x, int y)
{
    CMainFrame* pFrame = MainFrame();
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    const int nNozzle = pFrame != nullptr ? pFrame->m_nNozzle : 0;
    const CPoint c = CanvasToImage(CPoint(x, y));
    const int R = m_nAirRadius, K = m_nAirHardRadius, d = m_nLastDiaphaneity;
    // The spray's dots fall up to half a pixel beyond the radius.
    const RECT rcBox = DabBox(c, R + 1);
    CDabPixels px;
    if (R < 0 || !px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox))
        return;
    CRegionPixels sel;
    const BOOL bSelect = m_rgnSelect.GetSafeHandle() != nullptr;
    if (bSelect)
        sel.Build((HRGN)m_rgnSelect.GetSafeHandle(), rcBox);
    auto spray = [&](int qx, int qy) {
        if (!px.Inside(qx, qy) || (bSelect && !sel.Has(qx, qy)))
            return;
        px.Set(qx, qy, d == 0 ? m_crDraw : paint::BlendColorByDiaphaneity(m_crDraw, px.Get(qx, qy), d));
    };
    paint::NozzleGrid grid{};
    if (nNozzle == 1) {
        const int nCount = paint::SprayCount(R, m_nReference);
        for (int k = 0; k < nCount; ++k) {
            paint::SprayDot dot = paint::DrawSprayDot(R);
            if (dot.m_bPlaced)
                spray(c.x + dot.m_nDx, c.y + dot.m_nDy);
        }
    } else if (paint::NozzleGridOf(nNozzle, grid)) {
        HRGN hDisc = CircleRgn(c, R);
        ClipToSelectionRgn(hDisc);
        CRegionPixels disc;
        disc.Build(hDisc, rcBox);
        DeleteObject(hDisc);
        const int o = paint::NozzleOffset(nNozzle, g_nNozzleOffset);
        for (int qx = c.x - R + o; qx <= c.x + R; qx += grid.m_nStepX)
            for (int qy = c.y - R + o; qy <= c.y + R; qy += grid.m_nStepY) {
                if (!disc.Has(qx, qy))
                    continue;
                if (grid.m_nThreshold >= 0 && ProgramRandom() > grid.m_nThreshold)
                    continue;
                spray(qx, qy);
            }
    } else {
        HRGN hCore = CircleRgn(c, K), hRing = CircleRgn(c, R);
        CombineRgn(hRing, hRing, hCore, RGN_DIFF);
        ClipToSelectionRgn(hCore);
        ClipToSelectionRgn(hRing);
        ForRegionPixels(hCore, rcBox, px, [&](int qx, int qy) {
            px.Set(qx, qy, d == 0 ? m_crDraw : paint::BlendColor(m_crDraw, px.Get(qx, qy), m_dOpacity));
        });
        CRegionPixels ring;
        ring.Build(hRing, rcBox);
        paint::WalkMirrored(R, [&](int dx, int dy) {
            const int qx = c.x + dx, qy = c.y + dy;
            if (!paint::WithinRingRadius(dx, dy, R) || !ring.Has(qx, qy) || !px.Inside(qx, qy))
                return;
            const double w = paint::AirRingWeight(std::sqrt((double)(dx * dx + dy * dy)), K, R, m_dSoftWidth != 0, m_dOpacity);
            px.Set(qx, qy, paint::BlendColor(m_crDraw, px.Get(qx, qy), w));
        });
        DeleteObject(hCore);
        DeleteObject(hRing);
    }
    px.Write(m_hImage);
    CopyDabToView(pViewDC, c, x, y, R + 1);
}

void CCorvaneView::AirbrushTick()
{
    if (!m_bBrushDown)
        return;
    paint::AirRadii a = paint::AirbrushGrow({m_nAirRadius, m_nAirHardRadius}, m_nRigidity, m_nRadius);
    m_nAirRadius = a.m_nRadius;
    m_nAirHardRadius = a.m_nHardRadius;
    CClientDC dc(this);
    dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
    PaintAirbrushDab(&dc, m_ptAnchor.x, m_ptAnchor.y);
}

// ---- the flat nib

void CCorvaneView::PaintNibDab(CDC* pViewDC, int x, int y)
{
    CMainFrame* pFrame = MainFrame();
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    const CPoint c = CanvasToImage(CPoint(x, y));
    const int r = m_nRadius;
    int u = 0, w = 0;
    paint::NibExtent(r, u, w);
    paint::NibPoint pts[4];
    paint::NibPolygon(pFrame != nullptr ? pFrame->m_nPenKind : 0, c.x, c.y, u, w, pts);
    POINT aPts[4];
    for (int i = 0; i < 4; ++i)
        aPts[i] = POINT{pts[i].x, pts[i].y};
    HRGN hNib = CreatePolygonRgn(aPts, 4, ALTERNATE);
    if (hNib == nullptr)
        return;
    ReduceByStroke(hNib, nullptr);
    ClipToSelectionRgn(hNib);
    const RECT rcBox = DabBox(c, r + u + 1);
    CDabPixels px;
    if (px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox)) {
        ForRegionPixels(hNib, rcBox, px, [&](int qx, int qy) {
            px.Set(qx, qy, m_nLastDiaphaneity == 0 ? m_crDraw : paint::BlendColor(m_crDraw, px.Get(qx, qy), m_dOpacity));
        });
        px.Write(m_hImage);
        CopyDabToView(pViewDC, c, x, y, r + u + 1);
    }
    DeleteObject(hNib);
}

// ---- the stamp

void CCorvaneView::SetStampSource(CPoint ptCanvas)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    pFrame->m_pStampView = this;
    pFrame->m_ptStampSource = ptCanvas;
    pFrame->m_bStampSource = TRUE;
}

void CCorvaneView::DrawStampCross(CPoint pt)
{
    CMainFrame* pFrame = MainFrame();
    CCorvaneView* pSource = pFrame != nullptr ? pFrame->m_pStampView : nullptr;
    if (pSource == nullptr || pSource->GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(pSource);
    int nOldRop = dc.SetROP2(R2_NOT);
    HGDIOBJ hOldPen = ::SelectObject(dc.m_hDC, ::GetStockObject(BLACK_PEN));
    dc.MoveTo(pt.x - 5, pt.y);
    dc.LineTo(pt.x + 5, pt.y);
    dc.MoveTo(pt.x, pt.y - 5);
    dc.LineTo(pt.x, pt.y + 5);
    ::SelectObject(dc.m_hDC, hOldPen);
    dc.SetROP2(nOldRop);
}

void CCorvaneView::PaintStampDab(CDC* pViewDC, int x, int y, BOOL bTransparent)
{
    CMainFrame* pFrame = MainFrame();
    CCorvaneView* pSource = pFrame != nullptr ? pFrame->m_pStampView : nullptr;
    CCorvaneDoc* pDoc = GetDocument();
    if (pSource == nullptr || pSource->GetSafeHwnd() == nullptr || pDoc == nullptr || pSource->GetDocument() == nullptr)
        return;
    const int dx = m_szStampOffset.cx, dy = m_szStampOffset.cy;
    if (!paint::StampOffsetPaints(dx, dy))
        return;
    if (pFrame->m_ptStampSource != CPoint(-1, -1))
        DrawStampCross(pFrame->m_ptStampSource + CSize(dx, dy));
    DrawStampCross(CPoint(x + dx, y + dy));
    pFrame->m_ptStampSource = CPoint(x, y);

    const CPoint c = CanvasToImage(CPoint(x, y));
    const int r = m_nRadius;
    HRGN hShape = CircleRgn(c, r);
    ReduceByStroke(hShape, nullptr);
    ClipToSelectionRgn(hShape);
    const int ox = paint::StampImageOffset(dx, m_dZoom), oy = paint::StampImageOffset(dy, m_dZoom);
    const RECT rcBox = DabBox(c, r);
    const RECT rcSource = {rcBox.left + ox, rcBox.top + oy, rcBox.right + ox, rcBox.bottom + oy};
    CCorvaneDoc* pSourceDoc = pSource->GetDocument();
    CDabPixels px, src;
    // The source is read whole before the dab writes, also when it is this very picture.
    if (px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox) &&
        src.Read(pSource->m_hImage, pSourceDoc->m_nImageWidth, pSourceDoc->m_nImageHeight, rcSource)) {
        ForRegionPixels(hShape, rcBox, px, [&](int qx, int qy) {
            const int sx = qx + ox, sy = qy + oy;
            if (!pSource->IsInImage(sx, sy) || !src.Inside(sx, sy))
                return;
            const COLORREF cr = src.Get(sx, sy);
            if (bTransparent && cr == m_crBack)
                return;
            px.Set(qx, qy, paint::BlendColor(cr, px.Get(qx, qy), m_dOpacity));
        });
        px.Write(m_hImage);
        CopyDabToView(pViewDC, c, x, y, r);
    }
    DeleteObject(hShape);
}

// ---- the smudge

void CCorvaneView::PaintSmudgeDab(CDC* pViewDC, int x, int y)
{
    CCorvaneDoc* pDoc = GetDocument();
    const CPoint c = CanvasToImage(CPoint(x, y)), p = CanvasToImage(m_ptLineStart);
    const int o = m_nRadius;
    if (pDoc == nullptr || c.x - o < 0 || c.y - o < 0 || o == 0)
        return;
    // The previous square, sized from the radius: a wide bitmap brush gives radii of 50 and more.
    const RECT rcPrev = DabBox(p, o), rcBox = DabBox(c, o);
    CDabPixels prev, px;
    if (!px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox) ||
        !prev.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcPrev))
        return;
    HRGN hShape = CircleRgn(c, o);
    ClipToSelectionRgn(hShape);
    ForRegionPixels(hShape, rcBox, px, [&](int qx, int qy) {
        const int sx = qx - c.x + p.x, sy = qy - c.y + p.y;
        if (!prev.Inside(sx, sy))
            return;
        px.Set(qx, qy, paint::BlendColor(prev.Get(sx, sy), px.Get(qx, qy), m_dOpacity));
    });
    DeleteObject(hShape);
    px.Write(m_hImage);
    CopyDabToView(pViewDC, c, x, y, o);
    m_ptLineStart = CPoint(x, y);
}

// ---- the fades

void CCorvaneView::PaintFadeDab(CDC* pViewDC, int x, int y, uint32_t (*pfnFade)(uint32_t))
{
    CCorvaneDoc* pDoc = GetDocument();
    const CPoint c = CanvasToImage(CPoint(x, y));
    const int r = m_nRadius;
    if (pDoc == nullptr || r <= 0)
        return;
    HRGN hShape = CircleRgn(c, r);
    ReduceByStroke(hShape, nullptr);
    ClipToSelectionRgn(hShape);
    const RECT rcBox = DabBox(c, r);
    CDabPixels px;
    if (px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox)) {
        ForRegionPixels(hShape, rcBox, px, [&](int qx, int qy) { px.Set(qx, qy, pfnFade(px.Get(qx, qy))); });
        px.Write(m_hImage);
        CopyDabToView(pViewDC, c, x, y, r);
    }
    DeleteObject(hShape);
}

void CCorvaneView::PaintFadeOutDab(CDC* pViewDC, int x, int y) { PaintFadeDab(pViewDC, x, y, paint::FadeOutColor); }

void CCorvaneView::PaintFadeInDab(CDC* pViewDC, int x, int y) { PaintFadeDab(pViewDC, x, y, paint::FadeInColor); }

// ---- the mouse

BOOL CCorvaneView::SprayToolDown(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint ptCanvas)
{
    if (nTool != toolAirbrush && nTool != toolMarker && nTool != toolStamp && nTool != toolSmudge &&
        nTool != toolFadeOut && nTool != toolFadeIn)
        return FALSE;
    CMainFrame* pFrame = MainFrame();
    CCorvaneDoc* pDoc = GetDocument();
    ConfineCursor();
    SaveSnapshot(m_hImage);
    if (nTool != toolStamp && nTool != toolSmudge)
        GetDrawColors(m_crDraw, m_crBack);
    ApplyCurrentBrush();
    if (nTool != toolFadeOut && nTool != toolFadeIn)
        m_nLastDiaphaneity = GetOpacity();
    if (pDoc != nullptr)
        pDoc->SetModifiedFlag();
    switch (nTool) {
    case toolAirbrush: {
        m_nReference = GetReferenceValue();
        if (m_nReference < 1)
            m_nReference = 1;
        m_ptAnchor = ptCanvas;
        g_nDabCounter = 0;
        SetTimer(ID_TOOL_AIRBRUSH, kAirbrushMillis, nullptr);
        paint::AirRadii a = paint::AirbrushStartRadii(m_nBrushSize, m_nRigidity);
        m_nAirRadius = a.m_nRadius;
        m_nAirHardRadius = a.m_nHardRadius;
        m_bBrushDown = TRUE;
        PaintAirbrushDab(pDC, ptCanvas.x, ptCanvas.y);
        break;
    }
    case toolStamp:
        if (m_nBrushSize < 6) {
            m_nBrushSize = 6;
            m_nRadius = 3;
        }
        if (pFrame != nullptr && pFrame->m_bStampSource) {
            m_szStampOffset = pFrame->m_ptStampSource == CPoint(-1, -1) ? CSize(0, 0) : pFrame->m_ptStampSource - ptCanvas;
            pFrame->m_bStampSource = FALSE;
        }
        if (m_rgnStroke.GetSafeHandle() != nullptr)
            m_rgnStroke.DeleteObject();
        m_bStampDown = TRUE;
        if (pFrame != nullptr)
            pFrame->m_ptStampSource = CPoint(-1, -1);
        PaintStampDab(pDC, ptCanvas.x, ptCanvas.y, (nFlags & MK_CONTROL) != 0);
        break;
    case toolSmudge:
        if (m_nBrushSize < 16) {
            m_nBrushSize = 16;
            m_nRadius = 8;
        }
        m_bSmudgeDown = TRUE;
        g_nDabCounter = m_nDabStep;
        m_ptAnchor = m_ptLineStart = ptCanvas;
        break;
    default: // the flat nib and the fades
        if (nTool == toolMarker)
            m_nDabStep = paint::NibDabStep(m_nDabStep);
        if (m_rgnStroke.GetSafeHandle() != nullptr)
            m_rgnStroke.DeleteObject();
        m_bBrushDown = TRUE;
        if (nTool == toolMarker)
            PaintNibDab(pDC, ptCanvas.x, ptCanvas.y);
        else if (nTool == toolFadeOut)
            PaintFadeOutDab(pDC, ptCanvas.x, ptCanvas.y);
        else
            PaintFadeInDab(pDC, ptCanvas.x, ptCanvas.y);
        m_ptAnchor = ptCanvas;
        g_nDabCounter = 0;
        break;
    }
    return TRUE;
}

BOOL CCorvaneView::SprayToolMove(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint point)
{
    const CPoint pt = ClientToCanvas(point);
    const LPARAM lDC = reinterpret_cast<LPARAM>(pDC);
    if (nTool == toolStamp) {
        if (!m_bStampDown)
            return TRUE;
        PaintStampDab(pDC, pt.x, pt.y, (nFlags & MK_CONTROL) != 0);
    } else if (nTool == toolSmudge) {
        if (!m_bSmudgeDown)
            return TRUE;
        ::LineDDA(m_ptLineStart.x, m_ptLineStart.y, pt.x, pt.y, SmudgeLineProc, lDC);
        m_ptLineStart = pt;
    } else if (nTool == toolAirbrush || nTool == toolMarker || nTool == toolFadeOut || nTool == toolFadeIn) {
        // A move with the button held that did not start here has no stroke to continue.
        if ((nFlags & MK_LBUTTON) == 0 || !m_bBrushDown)
            return TRUE;
        if (nTool == toolAirbrush) {
            paint::AirRadii a = paint::AirbrushStartRadii(m_nBrushSize, m_nRigidity);
            m_nAirRadius = a.m_nRadius;
            m_nAirHardRadius = a.m_nHardRadius;
        }
        LINEDDAPROC pfn = nTool == toolAirbrush ? AirbrushLineProc
                          : nTool == toolMarker ? NibLineProc
                          : nTool == toolFadeOut ? FadeOutLineProc
                                                 : FadeInLineProc;
        ::LineDDA(m_ptAnchor.x, m_ptAnchor.y, pt.x, pt.y, pfn, lDC);
        m_ptAnchor = pt;
    } else
        return FALSE;
    AutoScrollAtEdge(pDC, point);
    return TRUE;
}

BOOL CCorvaneView::SprayToolUp(CDC* pDC, DrawTool nTool)
{
    (void)pDC;
    CMainFrame* pFrame = MainFrame();
    switch (nTool) {
    case toolAirbrush:
        KillTimer(ID_TOOL_AIRBRUSH);
        break;
    case toolStamp:
        if (!m_bStampDown)
            return TRUE;
        m_bStampDown = FALSE;
        if (pFrame != nullptr && pFrame->m_ptStampSource != CPoint(-1, -1))
            DrawStampCross(pFrame->m_ptStampSource + m_szStampOffset);
        break;
    case toolSmudge:
        m_bSmudgeDown = FALSE;
        break;
    case toolMarker:
    case toolFadeOut:
    case toolFadeIn:
        break;
    default:
        return FALSE;
    }
    m_bBrushDown = FALSE;
    ReleaseConfine();
    return TRUE;
}
