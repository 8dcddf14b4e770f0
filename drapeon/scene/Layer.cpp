// The layer's lists, hit tests, point queries and drawing.
#include "Layer.h"

#include "ButtonAdornment.h"
#include "FabricGrid.h"
#include "LayerThumbnail.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

#include <algorithm>

const CString g_strBackgroundLayerName("background layer");
const CString g_strFirstLayerName("first layer");
const CString g_strModalLayerName("modal layer");

namespace {

// The layer tree's background, on which thumbnails are drawn.
const COLORREF kPanelColour = 0xE9D4C5;

template <class T> void AddUnlessNull(std::vector<T*>& list, T* p)
{
    if (p != nullptr)
        list.push_back(p);
}

template <class T> void RemoveFirst(std::vector<T*>& list, T* p)
{
    auto it = std::find(list.begin(), list.end(), p);
    if (it != list.end())
        list.erase(it);
}

template <class T> int IndexOf(const std::vector<T*>& list, const T* p)
{
    auto it = std::find(list.begin(), list.end(), p);
    return it == list.end() ? -1 : (int)(it - list.begin());
}

template <class T> T* At(const std::vector<T*>& list, int i)
{
    return i >= 0 && i < (int)list.size() ? list[i] : nullptr;
}

template <class T> void Swap(std::vector<T*>& list, T* a, T* b)
{
    int ia = IndexOf(list, a), ib = IndexOf(list, b);
    if (list.size() < 2 || ia < 0 || ib < 0 || ia == ib)
        return;
    std::swap(list[ia], list[ib]);
}

bool InEditView(const COutlinePart* p) { return p->GetGrid() != nullptr && !p->IsNormalView(); }

} // namespace

CLayer::CLayer() : m_strName("new part"), m_bVisible(1), m_hPicture(nullptr), m_hThumbnail(nullptr)
{
    UpdateThumbnail();
}

CLayer::~CLayer()
{
    m_outlines.clear();
    m_grids.clear();
    m_topstitches.clear();
    m_buttons.clear();
    m_strName.Empty();
    if (m_hThumbnail != nullptr)
        ::DeleteObject(m_hThumbnail);
    if (m_hPicture != nullptr)
        ::GlobalFree(m_hPicture);
}

void CLayer::SetPicture(HDIB hDib)
{
    HDIB hCopy = nullptr;
    if (hDib != nullptr) {
        const SIZE_T nSize = ::GlobalSize(hDib);
        const void* pFrom = ::GlobalLock(hDib);
        if (pFrom != nullptr) {
            hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
            if (void* pTo = hCopy != nullptr ? ::GlobalLock(hCopy) : nullptr) {
                memcpy(pTo, pFrom, nSize);
                ::GlobalUnlock(hCopy);
            }
            ::GlobalUnlock(hDib);
            hCopy = TakeAs24Bits(hCopy);
        }
    }
    if (m_hPicture != nullptr)
        ::GlobalFree(m_hPicture);
    m_hPicture = hCopy;
}

void CLayer::AddOutline(COutlinePart* p) { AddUnlessNull(m_outlines, p); }
void CLayer::AddGrid(CFabricGrid* p) { AddUnlessNull(m_grids, p); }
void CLayer::AddTopstitchLine(CTopstitchLine* p) { AddUnlessNull(m_topstitches, p); }
void CLayer::AddAdornment(CButtonAdornment* p) { AddUnlessNull(m_buttons, p); }
void CLayer::RemoveOutline(COutlinePart* p) { RemoveFirst(m_outlines, p); }
void CLayer::RemoveGrid(CFabricGrid* p) { RemoveFirst(m_grids, p); }
void CLayer::RemoveTopstitchLine(CTopstitchLine* p) { RemoveFirst(m_topstitches, p); }
void CLayer::RemoveAdornment(CButtonAdornment* p) { RemoveFirst(m_buttons, p); }
int CLayer::FindOutline(const COutlinePart* p) const { return IndexOf(m_outlines, p); }
int CLayer::FindGrid(const CFabricGrid* p) const { return IndexOf(m_grids, p); }
COutlinePart* CLayer::GetOutline(int i) const { return At(m_outlines, i); }
CFabricGrid* CLayer::GetGrid(int i) const { return At(m_grids, i); }
CTopstitchLine* CLayer::GetTopstitchLine(int i) const { return At(m_topstitches, i); }
CButtonAdornment* CLayer::GetAdornment(int i) const { return At(m_buttons, i); }
void CLayer::SwapOutlines(COutlinePart* a, COutlinePart* b) { Swap(m_outlines, a, b); }
void CLayer::SwapGrids(CFabricGrid* a, CFabricGrid* b) { Swap(m_grids, a, b); }

bool CLayer::HitOutline(CControlPoint click, int* pIndex) const
{
    for (int i = GetOutlineCount() - 1; i >= 0; i--) {
        int nAt = 0;
        if (m_outlines[i]->HitSegment(click, &nAt) || m_outlines[i]->HitPoint(click, &nAt)) {
            *pIndex = i;
            return true;
        }
    }
    return false;
}

bool CLayer::HitTopstitchLine(CControlPoint click, int* pIndex) const
{
    for (int i = 0; i < GetTopstitchCount(); i++) {
        int nAt = 0;
        if (m_topstitches[i]->HitSegment(click, &nAt) || m_topstitches[i]->HitPoint(click, &nAt)) {
            *pIndex = i;
            return true;
        }
    }
    return false;
}

bool CLayer::HitGrid(CControlPoint click, int* pIndex) const
{
    for (int i = GetGridCount() - 1; i >= 0; i--)
        if (m_grids[i]->HitTestAt(click)) {
            *pIndex = i;
            return true;
        }
    return false;
}

bool CLayer::HitAdornment(CControlPoint click, int* pIndex) const
{
    for (int i = 0; i < GetAdornmentCount(); i++)
        if (m_buttons[i]->HitTest(click)) {
            *pIndex = i;
            return true;
        }
    return false;
}

bool CLayer::LinesUsePoint(const CControlPoint* p) const
{
    return std::any_of(m_topstitches.begin(), m_topstitches.end(), [p](const CTopstitchLine* l) { return l->HoldsPoint(p); });
}

bool CLayer::OutlinesUsePoint(const CControlPoint* p) const
{
    return std::any_of(m_outlines.begin(), m_outlines.end(), [p](const COutlinePart* o) {
        return o->HoldsPoint(p) || (InEditView(o) && o->GetGrid()->UsesNetPoint(p));
    });
}

bool CLayer::GridsUsePoint(const CControlPoint* p) const
{
    if (p == nullptr)
        return false;
    return std::any_of(m_grids.begin(), m_grids.end(), [p](const CFabricGrid* g) { return g->UsesNetPoint(p); }) ||
           std::any_of(m_outlines.begin(), m_outlines.end(),
                       [p](const COutlinePart* o) { return InEditView(o) && o->GetGrid()->UsesNetPoint(p); });
}

bool CLayer::UsesPoint(const CControlPoint* p) const
{
    if (p == nullptr)
        return false;
    return std::any_of(m_grids.begin(), m_grids.end(), [p](const CFabricGrid* g) { return g->HasNetPoint(p); }) ||
           std::any_of(m_outlines.begin(), m_outlines.end(),
                       [p](const COutlinePart* o) {
                           return o->HoldsPoint(p) || (InEditView(o) && o->GetGrid()->HitTest(p));
                       }) ||
           LinesUsePoint(p);
}

void CLayer::RecomputeLinesAtPoint(const CControlPoint* p)
{
    if (p == nullptr)
        return;
    for (CTopstitchLine* pLine : m_topstitches)
        if (pLine->HoldsPoint(p))
            pLine->Recompute();
}

bool CLayer::FindLineWithPoints(const CPointRow& points) const
{
    return std::any_of(m_topstitches.begin(), m_topstitches.end(), [&points](const CTopstitchLine* l) {
        return l->GetPointCount() == (int)points.size() && l->SamePoints(points);
    });
}

void CLayer::Draw()
{
    if (m_outlines.empty() && m_grids.empty() && m_topstitches.empty() && m_buttons.empty())
        return;
    for (COutlinePart* pOutline : m_outlines)
        pOutline->Draw();
    // A bound grid is drawn through its outlines.
    for (CFabricGrid* pGrid : m_grids)
        if (!pGrid->HasBoundOutlines())
            pGrid->Draw();
    for (CTopstitchLine* pLine : m_topstitches)
        pLine->Draw();
    for (CButtonAdornment* pButton : m_buttons)
        pButton->Draw();
}

CRect CLayer::GetBounds() const
{
    CRect bounds(100000, 10000000, -10000000, -10000000);
    for (const COutlinePart* pOutline : m_outlines) {
        CRect rc;
        int w = 0, h = 0;
        pOutline->GetBounds(&rc, &w, &h);
        bounds.left = std::min(bounds.left, rc.left);
        bounds.top = std::min(bounds.top, rc.top);
        bounds.right = std::max(bounds.right, rc.right);
        bounds.bottom = std::max(bounds.bottom, rc.bottom);
    }
    return bounds;
}

void CLayer::UpdateThumbnail()
{
    const CRect b = GetBounds();
    const ThumbnailFit fit = FitThumbnail(b.left, b.top, b.right, b.bottom);
    if (m_hThumbnail != nullptr)
        ::DeleteObject(m_hThumbnail);
    m_hThumbnail = nullptr;
    HDC hScreen = ::GetDC(nullptr);
    if (hScreen == nullptr)
        return;
    m_hThumbnail = ::CreateCompatibleBitmap(hScreen, kThumbnailSide, kThumbnailSide);
    // A DC of its own, not a temporary one: layers are drawn while a design is read, long
    // before the idle time that frees temporaries.
    CDC memory;
    memory.Attach(::CreateCompatibleDC(hScreen));
    if (m_hThumbnail != nullptr && memory.GetSafeHdc() != nullptr) {
        HGDIOBJ hOld = ::SelectObject(memory.GetSafeHdc(), m_hThumbnail);
        CDC* pDC = &memory;
        CRect all(0, 0, kThumbnailSide, kThumbnailSide);
        pDC->FillSolidRect(&all, kPanelColour);
        for (COutlinePart* pOutline : m_outlines)
            pOutline->DrawThumbnail(pDC, fit.fScale, fit.x0, fit.y0, b.left, b.top);
        if (m_outlines.empty()) {
            const CString text("no outline");
            CRect rc = all;
            pDC->SetBkColor(kPanelColour);
            pDC->DrawText(text, &rc, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
            const int dy = (kThumbnailSide - rc.Height()) / 2;
            rc.SetRect(0, dy, kThumbnailSide, dy + rc.Height());
            pDC->DrawText(text, &rc, DT_CENTER | DT_WORDBREAK);
        }
        ::SelectObject(memory.GetSafeHdc(), hOld);
    }
    memory.DeleteDC();
    ::ReleaseDC(nullptr, hScreen);
}
