// Selections made with the rectangle and search-area tools by mouse messages to a real
// view, at zoom 1 and 2, and the commands that use them: Selcet All, Reverse Select,
// Delete and Clear.
#include "StyleFixture.h"

#include <set>

namespace {

class Selection : public CStyleFixture {
protected:
    CCorvaneView* Open(int nWidth = 60, int nHeight = 40)
    {
        CMainFrame* pFrame = m_pFrame != nullptr ? m_pFrame : Start();
        if (pFrame == nullptr)
            return nullptr;
        CCorvaneDoc* pDoc = NewStyle(0, nWidth, nHeight);
        CCorvaneView* pView = pDoc != nullptr ? pDoc->GetStyleView() : nullptr;
        pFrame->m_pActiveView = pView;
        return pView;
    }
    static void Paint(CCorvaneView* pView, const CRect& rc, COLORREF cr)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pView->m_hImage);
        dc.FillSolidRect(&rc, cr);
        ::SelectObject(dc.m_hDC, hOld);
    }
    static COLORREF At(CCorvaneView* pView, int x, int y)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pView->m_hImage);
        COLORREF cr = dc.GetPixel(x, y);
        ::SelectObject(dc.m_hDC, hOld);
        return cr;
    }
    static void Drag(CCorvaneView* pView, CPoint from, CPoint to, UINT nKeys = 0)
    {
        pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | nKeys, MAKELPARAM(from.x, from.y));
        pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | nKeys, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
        pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | nKeys, MAKELPARAM(to.x, to.y));
        pView->SendMessage(WM_LBUTTONUP, nKeys, MAKELPARAM(to.x, to.y));
    }
    static CRect Box(CCorvaneView* pView)
    {
        CRect rc(0, 0, 0, 0);
        if (pView->m_rgnSelect.GetSafeHandle() != nullptr)
            pView->m_rgnSelect.GetRgnBox(&rc);
        return rc;
    }
    static bool Selected(CCorvaneView* pView, int x, int y)
    {
        return pView->m_rgnSelect.GetSafeHandle() != nullptr && pView->m_rgnSelect.PtInRegion(x, y);
    }
};

TEST_F(Selection, TheRectangleToolMakesSubtractsAndUnites)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_RECT_AREA);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolRectArea);
    EXPECT_EQ(UpdateState(ID_TOOL_RECT_AREA).nCheck, 1);

    // Released where it started: nothing.
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
    EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr);
    EXPECT_FALSE(pView->m_bTracing);

    Drag(pView, CPoint(20, 15), CPoint(5, 5)); // corners in either order
    EXPECT_EQ(Box(pView), CRect(5, 5, 20, 15));
    EXPECT_EQ(::GetCapture(), nullptr);
    Drag(pView, CPoint(10, 0), CPoint(30, 8), MK_SHIFT);
    EXPECT_TRUE(Selected(pView, 25, 3));
    EXPECT_TRUE(Selected(pView, 6, 12));
    Drag(pView, CPoint(0, 0), CPoint(8, 40), MK_CONTROL);
    EXPECT_FALSE(Selected(pView, 6, 12));
    EXPECT_TRUE(Selected(pView, 12, 12));
    // Outside: the old one goes and the new one is made.
    Drag(pView, CPoint(40, 20), CPoint(50, 30));
    EXPECT_EQ(Box(pView), CRect(40, 20, 50, 30));
}

TEST_F(Selection, AtZoomTwoTheSelectionIsInImageCoordinates)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_RECT_AREA);
    pView->m_dZoom = 2.0;
    Drag(pView, CPoint(10, 10), CPoint(40, 30));
    EXPECT_EQ(Box(pView), CRect(5, 5, 20, 15));
    CRgn rgnCanvas;
    ASSERT_TRUE(pView->SelectionOnCanvas(rgnCanvas));
    CRect rcCanvas;
    rgnCanvas.GetRgnBox(&rcCanvas);
    EXPECT_EQ(rcCanvas, CRect(10, 10, 40, 30));
}

TEST_F(Selection, TheSearchAreaTakesTheSeedColourAndCtrlAdds)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView, CRect(0, 0, 60, 40), RGB(255, 255, 255));
    Paint(pView, CRect(10, 0, 11, 40), RGB(0, 0, 200)); // a one-pixel line
    Paint(pView, CRect(30, 30, 40, 35), RGB(0, 200, 0));
    pView->SetReferenceValue(0);
    Command(ID_TOOL_SEARCH_AREA);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolSearchArea);
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 39)); // from the last row
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 39));
    EXPECT_EQ(Box(pView), CRect(10, 0, 11, 40));
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(35, 32));
    EXPECT_TRUE(Selected(pView, 10, 20));
    EXPECT_TRUE(Selected(pView, 39, 34));
    EXPECT_FALSE(Selected(pView, 20, 20));
    // Without Ctrl the new region replaces the old.
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(35, 32));
    EXPECT_FALSE(Selected(pView, 10, 20));
    EXPECT_EQ(Box(pView), CRect(30, 30, 40, 35));
    // A seed outside the picture finds nothing and keeps the selection.
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
    EXPECT_EQ(Box(pView), CRect(30, 30, 40, 35));
}

TEST_F(Selection, SelectAllReverseDeleteAndClear)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(UpdateState(ID_REVERSE_SELECT).bEnabled);
    Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
    Command(ID_TOOL_RECT_AREA);
    EXPECT_FALSE(UpdateState(ID_EDIT_DELETE).bEnabled);
    Drag(pView, CPoint(5, 5), CPoint(20, 15));
    EXPECT_TRUE(UpdateState(ID_REVERSE_SELECT).bEnabled);
    Command(ID_REVERSE_SELECT);
    EXPECT_FALSE(Selected(pView, 10, 10));
    EXPECT_TRUE(Selected(pView, 30, 30));
    Command(ID_REVERSE_SELECT);
    EXPECT_TRUE(Selected(pView, 10, 10));
    EXPECT_FALSE(Selected(pView, 30, 30));
    EXPECT_EQ(Box(pView), CRect(5, 5, 20, 15));

    ASSERT_TRUE(UpdateState(ID_EDIT_DELETE).bEnabled);
    int nSnapshots = pView->m_nSnapshotCount;
    Command(ID_EDIT_DELETE);
    EXPECT_EQ(At(pView, 5, 5), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 19, 14), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 20, 15), RGB(10, 20, 30));
    EXPECT_EQ(At(pView, 4, 5), RGB(10, 20, 30));
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots + 1);
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    EXPECT_NE(pView->m_rgnSelect.GetSafeHandle(), nullptr);

    Command(ID_SELECT_ALL);
    EXPECT_EQ(Box(pView), CRect(0, 0, 60, 40));

    pView->GetDocument()->m_crBackground = RGB(0, 90, 0);
    pView->m_dZoom = 1.5;
    Command(ID_EDIT_CLEAR);
    EXPECT_DOUBLE_EQ(pView->m_dZoom, 1.0);
    EXPECT_EQ(At(pView, 0, 0), RGB(0, 90, 0));
    EXPECT_EQ(At(pView, 59, 39), RGB(0, 90, 0));
}

// The clipboard's picture, or an empty image.
void ReadClipboard(CDibImage& image)
{
    CMessageBoxScript boxes;
    image.PasteFromClipboard();
}

COLORREF ImagePixel(const CDibImage& image, int x, int y)
{
    COLORREF cr = 0xDEADBEEF;
    image.GetPixel(x, y, cr);
    return cr;
}

TEST_F(Selection, CopyTakesTheBoxWithTheBackgroundOutsideTheSelection)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
    Paint(pView, CRect(0, 0, 1, 1), RGB(200, 0, 0));
    pView->GetDocument()->m_crBackground = RGB(0, 90, 0);
    EXPECT_TRUE(UpdateState(ID_EDIT_COPY).bEnabled);
    EXPECT_TRUE(UpdateState(ID_EDIT_CUT).bEnabled);
    Command(ID_EDIT_COPY);
    CDibImage whole;
    ReadClipboard(whole);
    EXPECT_EQ(whole.m_nWidth, 60);
    EXPECT_EQ(whole.m_nHeight, 40);
    EXPECT_EQ(ImagePixel(whole, 0, 0), RGB(200, 0, 0));

    pView->m_rgnSelect.CreateEllipticRgn(10, 10, 30, 30);
    Command(ID_EDIT_COPY);
    CDibImage part;
    ReadClipboard(part);
    CRect box = Box(pView);
    EXPECT_EQ(part.m_nWidth, box.Width());
    EXPECT_EQ(part.m_nHeight, box.Height());
    EXPECT_EQ(ImagePixel(part, 0, 0), RGB(0, 90, 0));
    EXPECT_EQ(ImagePixel(part, box.Width() / 2, box.Height() / 2), RGB(10, 20, 30));
    // The image is not changed by a copy.
    EXPECT_EQ(At(pView, 10, 10), RGB(10, 20, 30));

    HBITMAP hImage = pView->m_hImage;
    pView->m_hImage = nullptr;
    EXPECT_FALSE(UpdateState(ID_EDIT_COPY).bEnabled);
    EXPECT_FALSE(UpdateState(ID_EDIT_CUT).bEnabled);
    pView->m_hImage = hImage;
}

TEST_F(Selection, CutFillsWithTheBackgroundOnlyAfterTheClipboardHasThePicture)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
    pView->GetDocument()->m_crBackground = RGB(0, 90, 0);
    pView->m_rgnSelect.CreateRectRgn(5, 5, 15, 10);
    int nSnapshots = pView->m_nSnapshotCount;
    Command(ID_EDIT_CUT);
    EXPECT_EQ(At(pView, 5, 5), RGB(0, 90, 0));
    EXPECT_EQ(At(pView, 14, 9), RGB(0, 90, 0));
    EXPECT_EQ(At(pView, 15, 9), RGB(10, 20, 30));
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots + 1);
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    EXPECT_EQ(pView->m_hImage, pView->GetDocument()->m_hBitmap);
    CDibImage cut;
    ReadClipboard(cut);
    EXPECT_EQ(cut.m_nWidth, 10);
    EXPECT_EQ(ImagePixel(cut, 0, 0), RGB(10, 20, 30));

    // A clipboard held by another window: a message, and the image stays.
    Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
    pView->m_rgnSelect.DeleteObject();
    ASSERT_TRUE(OpenClipboard(m_pFrame->m_hWnd));
    CMessageBoxScript boxes;
    Command(ID_EDIT_CUT);
    CloseClipboard();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(At(pView, 30, 30), RGB(10, 20, 30));
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots + 1);

    // Without a selection the whole image goes.
    Command(ID_EDIT_CUT);
    EXPECT_EQ(At(pView, 0, 0), RGB(0, 90, 0));
    EXPECT_EQ(At(pView, 59, 39), RGB(0, 90, 0));
}

TEST_F(Selection, AMovedPieceDropsWithItsWhiteTransparentAndCutModeWhitensItsPlace)
{
    for (BOOL bCutMode : {FALSE, TRUE}) {
        CCorvaneView* pView = Open();
        ASSERT_NE(pView, nullptr);
        m_pFrame->m_bCutMode = bCutMode;
        Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
        Paint(pView, CRect(5, 5, 15, 15), RGB(200, 0, 0));
        Paint(pView, CRect(5, 5, 7, 7), RGB(255, 255, 255)); // a white corner of the piece
        Paint(pView, CRect(30, 20, 32, 22), RGB(0, 0, 200)); // shows through the white
        Command(ID_TOOL_RECT_AREA);
        Drag(pView, CPoint(5, 5), CPoint(15, 15));
        ASSERT_EQ(Box(pView), CRect(5, 5, 15, 15));
        int nSnapshots = pView->m_nSnapshotCount;
        // Lift inside and drag by (25, 15).
        Drag(pView, CPoint(10, 10), CPoint(35, 25));
        EXPECT_NE(pView->m_bmpFloat.GetSafeHandle(), nullptr);
        EXPECT_FALSE(pView->m_bMoveFloat);
        EXPECT_EQ(Box(pView), CRect(30, 20, 40, 30));
        EXPECT_EQ(At(pView, 35, 25), RGB(10, 20, 30)) << "the image waits for the drop";
        pView->UpdateWindow();
        pView->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(35, 25));
        EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr);
        EXPECT_EQ(pView->m_bmpFloat.GetSafeHandle(), nullptr);
        EXPECT_EQ(At(pView, 35, 25), RGB(200, 0, 0));
        EXPECT_EQ(At(pView, 30, 20), RGB(0, 0, 200)) << "white of the piece is transparent";
        EXPECT_EQ(At(pView, 33, 23), RGB(200, 0, 0));
        EXPECT_EQ(At(pView, 40, 30), RGB(10, 20, 30));
        EXPECT_EQ(At(pView, 10, 10), bCutMode ? RGB(255, 255, 255) : RGB(200, 0, 0));
        EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots + 1);
    }
    m_pFrame->m_bCutMode = FALSE;
}

TEST_F(Selection, PasteStretchesIntoTheSelectionOrLandsAtTheVisibleTopLeft)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(UpdateState(ID_EDIT_PASTE).bEnabled);
    Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
    Paint(pView, CRect(0, 0, 4, 3), RGB(0, 150, 0));
    pView->m_rgnSelect.CreateRectRgn(0, 0, 4, 3);
    Command(ID_EDIT_COPY);
    pView->m_rgnSelect.DeleteObject();
    Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
    ASSERT_TRUE(UpdateState(ID_EDIT_PASTE).bEnabled);

    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Box(pView), CRect(0, 0, 4, 3));
    EXPECT_NE(pView->m_bmpFloat.GetSafeHandle(), nullptr);
    EXPECT_EQ(At(pView, 1, 1), RGB(10, 20, 30)) << "Paste leaves the image alone";
    EXPECT_FALSE(pView->GetDocument()->IsModified());

    pView->DiscardFloat();
    pView->m_rgnSelect.DeleteObject();
    pView->m_rgnSelect.CreateRectRgn(20, 10, 28, 16);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Box(pView), CRect(20, 10, 28, 16));
    BITMAP bm;
    ASSERT_TRUE(pView->m_bmpFloat.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 6);
    Command(ID_TOOL_RECT_AREA);
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 35)); // outside: drops
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 35));
    EXPECT_EQ(At(pView, 20, 10), RGB(0, 150, 0));
    EXPECT_EQ(At(pView, 27, 15), RGB(0, 150, 0));
    EXPECT_EQ(At(pView, 28, 16), RGB(10, 20, 30));

    // In cut mode a pasted piece, which was lifted from nowhere, whitens nothing.
    m_pFrame->m_bCutMode = TRUE;
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Box(pView), CRect(0, 0, 4, 3));
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(41, 31));
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(41, 31));
    pView->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(41, 31));
    m_pFrame->m_bCutMode = FALSE;
    EXPECT_EQ(At(pView, 41, 31), RGB(0, 150, 0));
    EXPECT_EQ(At(pView, 20, 10), RGB(0, 150, 0)) << "the earlier drop stays";
    EXPECT_EQ(At(pView, 1, 1), RGB(10, 20, 30));
}

TEST_F(Selection, TheLassoNeedsThreePointsAndLeavesNoTrace)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView, CRect(0, 0, 60, 40), RGB(10, 20, 30));
    pView->Invalidate();
    pView->UpdateWindow();
    Command(ID_TOOL_IRREGULAR_AREA);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolIrregularArea);
    CClientDC dc(pView);
    COLORREF crBefore = dc.GetPixel(20, 10);
    // One point, then two: nothing, and the segment drawn is gone again.
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr);
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 10));
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10));
    EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr);
    EXPECT_EQ(pView->m_arrSelectPts.GetSize(), 0);
    EXPECT_EQ(dc.GetPixel(20, 10), crBefore);

    auto Trace = [&](std::initializer_list<CPoint> pts, UINT nKeys) {
        auto it = pts.begin();
        pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | nKeys, MAKELPARAM(it->x, it->y));
        for (++it; it != pts.end(); ++it)
            pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | nKeys, MAKELPARAM(it->x, it->y));
        pView->SendMessage(WM_LBUTTONUP, nKeys, MAKELPARAM((pts.end() - 1)->x, (pts.end() - 1)->y));
    };
    Trace({CPoint(0, 0), CPoint(40, 0), CPoint(0, 40)}, 0);
    EXPECT_TRUE(Selected(pView, 10, 10));
    EXPECT_FALSE(Selected(pView, 30, 30));
    Trace({CPoint(0, 0), CPoint(12, 0), CPoint(12, 12), CPoint(0, 12)}, MK_CONTROL);
    EXPECT_FALSE(Selected(pView, 5, 5));
    EXPECT_TRUE(Selected(pView, 15, 15));
    Trace({CPoint(40, 30), CPoint(55, 30), CPoint(55, 38)}, MK_SHIFT);
    EXPECT_TRUE(Selected(pView, 52, 32));
    EXPECT_TRUE(Selected(pView, 15, 15));

    // The right button removes the selection with tools 15, 16 and 22.
    for (UINT nTool : {ID_TOOL_IRREGULAR_AREA, ID_TOOL_RECT_AREA, ID_TOOL_SEARCH_AREA}) {
        Command(ID_SELECT_ALL);
        Command(nTool);
        ASSERT_NE(pView->m_rgnSelect.GetSafeHandle(), nullptr);
        pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr) << nTool;
    }
}

TEST_F(Selection, DraggingAtTheClientEdgeScrollsByFiftyWithinTheLimits)
{
    CCorvaneView* pView = Open(2000, 1500);
    ASSERT_NE(pView, nullptr);
    CRect rc;
    pView->GetClientRect(&rc);
    ASSERT_LT(rc.Width(), 2000);
    pView->m_nScrollX = pView->m_nScrollY = 0;
    CClientDC dc(pView);
    pView->AutoScrollAtEdge(&dc, CPoint(rc.Width() / 2, rc.Height() / 2));
    EXPECT_EQ(pView->m_nScrollX, 0);
    pView->AutoScrollAtEdge(&dc, CPoint(rc.right - 1, rc.Height() / 2));
    EXPECT_EQ(pView->m_nScrollX, 50);
    EXPECT_EQ(pView->m_nScrollY, 0);
    pView->AutoScrollAtEdge(&dc, CPoint(0, rc.bottom - 1));
    EXPECT_EQ(pView->m_nScrollX, 0);
    EXPECT_EQ(pView->m_nScrollY, 50);
    pView->AutoScrollAtEdge(&dc, CPoint(0, 0));
    EXPECT_EQ(pView->m_nScrollX, 0);
    EXPECT_EQ(pView->m_nScrollY, 0);
    // At the far limit it stops.
    int nMaxX = 2000 - rc.Width();
    pView->m_nScrollX = nMaxX - 10;
    pView->AutoScrollAtEdge(&dc, CPoint(rc.right - 1, 10));
    EXPECT_EQ(pView->m_nScrollX, nMaxX);
    pView->AutoScrollAtEdge(&dc, CPoint(rc.right - 1, 10));
    EXPECT_EQ(pView->m_nScrollX, nMaxX);
}

TEST_F(Selection, GridNodeMarkersDrawnTwiceGo)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    CGridMesh* pGrid = new CGridMesh;
    pGrid->SetOutline({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    pGrid->m_bShowOutline = TRUE;
    pView->m_aGrids.Add(pGrid);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bmp;
    CClientDC screen(pView);
    bmp.CreateCompatibleBitmap(&screen, 40, 40);
    CBitmap* pOld = dc.SelectObject(&bmp);
    dc.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    pView->DrawGridNodeMarkers(&dc);
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 255, 255));
    pView->DrawGridNodeMarkers(&dc);
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255));
    dc.SelectObject(pOld);
}

TEST_F(Selection, TheAntsMarchOneStepPerTickAlongTheOutline)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView, CRect(0, 0, 60, 40), RGB(128, 128, 128));
    pView->m_rgnSelect.CreateRectRgn(10, 10, 30, 30);
    pView->Invalidate();
    pView->UpdateWindow();
    const int nPhase = CCorvaneView::s_nAntsPhase;
    pView->SendMessage(WM_TIMER, 10010, 0);
    EXPECT_EQ(CCorvaneView::s_nAntsPhase, (nPhase + 1) % 8);
    CClientDC dc(pView);
    std::set<COLORREF> edge;
    for (int y = 10; y < 18; y++)
        edge.insert(dc.GetPixel(10, y));
    EXPECT_EQ(edge.size(), 2u) << "dashes along the left edge";
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(128, 128, 128)) << "the inside is not touched";
    // Without a selection a tick only moves the phase.
    pView->m_rgnSelect.DeleteObject();
    pView->SendMessage(WM_TIMER, 10010, 0);
    EXPECT_EQ(CCorvaneView::s_nAntsPhase, (nPhase + 2) % 8);
}
} // namespace
