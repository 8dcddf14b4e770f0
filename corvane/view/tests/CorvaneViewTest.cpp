// The style view in its child frame: the frame's fit, its own scroll position, the zoom
// tool's steps and limits, painting read back from a memory DC, the active view and the one
// owner of the picture.
#include "StyleFixture.h"

#include "AdjustParamBar.h"

#include <cmath>

namespace {

class StyleView : public CStyleFixture {
protected:
    // A new style of that size, its picture white with a coloured bottom-right corner.
    CCorvaneView* OpenStyle(int nWidth, int nHeight)
    {
        CCorvaneDoc* pDoc = NewStyle(0, nWidth, nHeight);
        if (pDoc == nullptr)
            return nullptr;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pDoc->m_hBitmap);
        CRect corner(nWidth - 10, nHeight - 10, nWidth, nHeight);
        dc.FillSolidRect(&corner, kCorner);
        ::SelectObject(dc.m_hDC, hOld);
        return pDoc->GetStyleView();
    }

    // Makes the view's client that size, keeping the frame where it is; the scroll bars that
    // come or go with the size take their share, so it is measured again.
    static void SetClientSize(CCorvaneView* pView, int cx, int cy)
    {
        CWnd* pFrame = pView->GetParent();
        for (int i = 0; i < 3; i++) {
            CRect rcClient, rcFrame;
            pView->GetClientRect(&rcClient);
            if (rcClient.Size() == CSize(cx, cy))
                break;
            pFrame->GetWindowRect(&rcFrame);
            pFrame->SetWindowPos(nullptr, 0, 0, rcFrame.Width() + cx - rcClient.Width(),
                                 rcFrame.Height() + cy - rcClient.Height(), SWP_NOMOVE | SWP_NOZORDER);
            DrainMessages();
        }
        CRect rc;
        pView->GetClientRect(&rc);
        EXPECT_EQ(rc.Size(), CSize(cx, cy));
    }

    // OnDraw into a memory bitmap of the client's size filled with kEmpty first.
    struct CPainted {
        CDC dc;
        CBitmap bitmap;
        CBitmap* pOld = nullptr;
        ~CPainted()
        {
            if (pOld != nullptr)
                dc.SelectObject(pOld);
        }
        COLORREF At(int x, int y) { return dc.GetPixel(x, y); }
    };
    static void PaintInto(CCorvaneView* pView, CPainted& out)
    {
        CRect rc;
        pView->GetClientRect(&rc);
        CClientDC screen(pView);
        out.dc.CreateCompatibleDC(&screen);
        out.bitmap.CreateCompatibleBitmap(&screen, rc.Width(), rc.Height());
        out.pOld = out.dc.SelectObject(&out.bitmap);
        out.dc.FillSolidRect(&rc, kEmpty);
        pView->OnPrepareDC(&out.dc);
        pView->OnDraw(&out.dc);
        out.dc.SetViewportOrg(0, 0);
    }

    static constexpr COLORREF kCorner = RGB(200, 0, 0);
    static constexpr COLORREF kEmpty = RGB(1, 2, 3);
};

TEST_F(StyleView, TheChildFrameTakesThePicturesSizeAndTheViewItsBitmap)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(300, 200);
    ASSERT_NE(pView, nullptr);
    CRect rc;
    pView->GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(300, 200));
    CChildFrame* pChild = DYNAMIC_DOWNCAST(CChildFrame, pView->GetParent());
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->m_pView, pView);
    EXPECT_EQ(pView->m_hImage, pView->GetDocument()->m_hBitmap);
    EXPECT_EQ(pView->m_dZoom, 1.0);
    EXPECT_EQ(pView->m_crText, pView->m_crDraw);
}

TEST_F(StyleView, ZoomingStopsAtOnePointFiveToTheTenthEitherWay)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(120, 90);
    ASSERT_NE(pView, nullptr);
    struct Case {
        int mode;
        int steps;
        double want;
    } cases[] = {
        {zoomModeIn, 1, 1.5}, {zoomModeIn, 9, std::pow(1.5, 9)}, {zoomModeIn, 11, kMaxZoom},
        {zoomModeOut, 1, 2.0 / 3.0}, {zoomModeOut, 11, kMinZoom}, {0, 3, 1.0},
    };
    for (const Case& c : cases) {
        pView->m_dZoom = 1.0;
        pView->m_nGridMode = c.mode;
        for (int i = 0; i < c.steps; i++)
            pView->ZoomAt(CPoint(0, 0));
        EXPECT_NEAR(pView->m_dZoom, c.want, 1e-12) << c.mode << " x" << c.steps;
        EXPECT_GE(pView->m_dZoom, kMinZoom);
        EXPECT_LE(pView->m_dZoom, kMaxZoom);
    }
    EXPECT_DOUBLE_EQ(kMaxZoom, std::pow(1.5, 10));
}

TEST_F(StyleView, ZoomBringsTheClickedPointToTheCentreAsFarAsThePictureAllows)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(400, 300);
    ASSERT_NE(pView, nullptr);
    SetClientSize(pView, 200, 150);
    pView->m_nGridMode = zoomModeIn;
    pView->ZoomAt(CPoint(3, 2)); // near the top-left corner
    EXPECT_EQ(pView->m_dZoom, 1.5);
    EXPECT_EQ(CPoint(pView->m_nScrollX, pView->m_nScrollY), CPoint(0, 0));
    pView->ZoomAt(CPoint(599, 449)); // the picture's bottom-right corner, at 1.5
    EXPECT_EQ(pView->m_dZoom, 2.25);
    EXPECT_EQ(CPoint(pView->m_nScrollX, pView->m_nScrollY), CPoint(900 - 200, 675 - 150));
    pView->ZoomAt(CPoint(450, 338)); // the middle, at 2.25: image point (200, 150.2)
    EXPECT_EQ(CPoint(pView->m_nScrollX, pView->m_nScrollY), CPoint(675 - 100, 507 - 75));
    // The right button: 100 %, the clicked point centred.
    pView->ZoomReset(pView->ClientToCanvas(CPoint(100, 75)));
    EXPECT_EQ(pView->m_dZoom, 1.0);
    EXPECT_EQ(CPoint(pView->m_nScrollX, pView->m_nScrollY), CPoint(200 - 100, 150 - 75));
    EXPECT_EQ(pView->GetTotalSize(), CSize(400, 300));
}

TEST_F(StyleView, ScrollCodesMoveTheOwnPositionWithinThePicture)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(400, 300);
    ASSERT_NE(pView, nullptr);
    SetClientSize(pView, 200, 150);
    struct Case {
        UINT code;
        UINT pos;
        int want;
    } cases[] = {
        {SB_LINERIGHT, 0, 5},       {SB_PAGERIGHT, 0, 25},     {SB_LINELEFT, 0, 20},   {SB_PAGELEFT, 0, 0},
        {SB_LEFT, 0, 0},            {SB_THUMBTRACK, 150, 150}, {SB_RIGHT, 0, 155},     {SB_THUMBPOSITION, 999, 200},
        {SB_ENDSCROLL, 0, 200},     {SB_LINERIGHT, 0, 200},
    };
    for (const Case& c : cases) {
        pView->SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, c.pos));
        EXPECT_EQ(pView->m_nScrollX, c.want) << c.code << " " << c.pos;
    }
    EXPECT_EQ(pView->GetScrollPos(SB_HORZ), 200);
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 400));
    EXPECT_EQ(pView->m_nScrollY, 150);
    // Painted at that position: the client's bottom-right corner is the picture's.
    CPainted painted;
    PaintInto(pView, painted);
    EXPECT_EQ(painted.At(195, 145), kCorner);
    EXPECT_EQ(painted.At(180, 130), RGB(255, 255, 255));
}

TEST_F(StyleView, APictureSmallerThanTheClientIsDrawnFromTheTopLeftAndDoesNotScroll)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(60, 40);
    ASSERT_NE(pView, nullptr);
    SetClientSize(pView, 160, 120);
    pView->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0));
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30));
    EXPECT_EQ(CPoint(pView->m_nScrollX, pView->m_nScrollY), CPoint(0, 0));
    CPainted painted;
    PaintInto(pView, painted);
    EXPECT_EQ(painted.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(painted.At(59, 39), kCorner);
    EXPECT_EQ(painted.At(61, 20), kEmpty);
    EXPECT_EQ(painted.At(20, 41), kEmpty);
}

TEST_F(StyleView, BelowOneTheWholePictureIsDrawnScaledWhateverTheScrollPosition)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(200, 100);
    ASSERT_NE(pView, nullptr);
    pView->m_dZoom = 0.5;
    pView->m_nScrollX = 0;
    CPainted painted;
    PaintInto(pView, painted);
    EXPECT_EQ(painted.At(97, 47), kCorner); // (195, 95) of the picture
    EXPECT_EQ(painted.At(90, 40), RGB(255, 255, 255));
    EXPECT_EQ(painted.At(101, 20), kEmpty);
    EXPECT_EQ(painted.At(20, 51), kEmpty);
}

TEST_F(StyleView, TheActiveViewFollowsTheFocusAmongViewsButNotToPanels)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CCorvaneView* pA = OpenStyle(50, 50);
    CCorvaneView* pB = OpenStyle(60, 60);
    ASSERT_NE(pA, nullptr);
    ASSERT_NE(pB, nullptr);
    pA->SetFocus();
    EXPECT_EQ(pFrame->m_pActiveView, pA);
    pB->SetFocus();
    EXPECT_EQ(pFrame->m_pActiveView, pB);
    ASSERT_NE(pFrame->m_pParamBar, nullptr);
    pFrame->m_pParamBar->m_sldBrightness.SetFocus();
    EXPECT_EQ(pFrame->m_pActiveView, pB);
    // A view that goes is no longer the active one.
    CMessageBoxScript boxes;
    pB->GetParentFrame()->SendMessage(WM_CLOSE);
    DrainMessages();
    EXPECT_NE(pFrame->m_pActiveView, pB);
}

TEST_F(StyleView, AReplacedPictureIsTheDocumentsAndTheOldOneIsDeletedOnce)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(40, 30);
    ASSERT_NE(pView, nullptr);
    CCorvaneDoc* pDoc = pView->GetDocument();
    HBITMAP hOld = pDoc->m_hBitmap;
    CDibImage image;
    ASSERT_TRUE(image.Create(70, 20, 24, RGB(0, 0, 255)));
    HBITMAP hNew = DibToDdb(image.m_hDib, nullptr);
    ASSERT_NE(hNew, nullptr);
    pView->ReplaceImage(hNew, 70, 20);
    EXPECT_EQ(pDoc->m_hBitmap, hNew);
    EXPECT_EQ(pView->m_hImage, hNew);
    EXPECT_EQ(pDoc->m_nImageWidth, 70);
    EXPECT_EQ(pDoc->m_nScrollHeight, 20);
    BITMAP bm;
    EXPECT_EQ(GetObjectW(hOld, sizeof bm, &bm), 0); // gone
    // What is saved is what the view shows.
    CDibImage saved;
    ASSERT_TRUE(saved.Attach(pDoc->CopyPictureDib()));
    EXPECT_EQ(saved.m_nWidth, 70);
    COLORREF cr = 0;
    ASSERT_TRUE(saved.GetPixel(69, 19, cr));
    EXPECT_EQ(cr, RGB(0, 0, 255));
}

TEST_F(StyleView, DrawingColoursAreTheForegroundScaledByBrightness)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CCorvaneView* pView = OpenStyle(20, 20);
    ASSERT_NE(pView, nullptr);
    pFrame->m_crForeground = RGB(255, 101, 3);
    pFrame->m_pParamBar->m_nBrightnessValue = 50;
    COLORREF crDraw = 0, crBack = 0;
    pView->GetDrawColors(crDraw, crBack);
    EXPECT_EQ(crDraw, RGB(128, 51, 2)); // 127.5, 50.5 and 1.5 rounded away from zero
    EXPECT_EQ(crBack, RGB(255, 255, 255));
    pFrame->m_pParamBar->m_nDiaphaneityValue = 30;
    EXPECT_EQ(pView->GetOpacity(), 30);
    EXPECT_NEAR(pView->m_dOpacity, 0.7, 1e-12);
    pView->SetReferenceValue(42);
    EXPECT_EQ(pView->GetReferenceValue(), 42);
    EXPECT_EQ(pFrame->m_pParamBar->m_sldReference.GetPos(), 42);
}

} // namespace
