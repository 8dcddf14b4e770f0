// The grips of a floating frame as a table; templates inserted, lifted, moved, resized,
// blended again, discarded and deleted on a real view by mouse messages and commands; the
// selection and its floating piece moved and resized with tool -1, at zoom 1 and 2.
#include "SelectStyleDlg.h"
#include "ToolFixture.h"

#include <functional>
#include <vector>

namespace {

const COLORREF kBase = RGB(10, 20, 30), kBlue = RGB(0, 0, 250), kGreen = RGB(0, 250, 0), kWhite = RGB(255, 255, 255);

TEST(HandleTracker, GripsAndTheInsideAreHitWithTheirRightAndBottomEdgesOutside)
{
    CHandleTracker t(10, 20, 50, 60);
    EXPECT_EQ(CRect(t.m_grips[0]), CRect(6, 16, 14, 24));
    EXPECT_EQ(CRect(t.m_grips[1]), CRect(26, 16, 34, 24));
    EXPECT_EQ(CRect(t.m_grips[3]), CRect(46, 36, 54, 44));
    EXPECT_EQ(CRect(t.m_grips[7]), CRect(6, 36, 14, 44));
    struct Case {
        int x, y, nHit;
    } cases[] = {
        {10, 20, 1}, {6, 16, 1},  {13, 23, 1}, {14, 23, 9}, {13, 24, 9}, {30, 16, 2}, {53, 16, 3}, {54, 20, 0},
        {50, 40, 4}, {53, 63, 5}, {53, 64, 0}, {30, 63, 6}, {6, 56, 7},  {6, 40, 8},  {5, 40, 0},  {30, 40, 9},
        {45, 55, 9}, {50, 30, 0}, {30, 60, 6}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.HitTest(c.x, c.y), c.nHit) << c.x << "," << c.y;
    EXPECT_TRUE(t.PtInRect(10, 20));
    EXPECT_FALSE(t.PtInRect(50, 20));
    CHandleTracker none;
    EXPECT_EQ(none.HitTest(0, 0), 0);
    EXPECT_FALSE(none.PtInRect(0, 0));
    const UINT cursors[] = {0, 239, 242, 241, 243, 239, 242, 241, 243, 236};
    for (int h = 0; h <= 9; h++)
        EXPECT_EQ(CHandleTracker::CursorOf(h), cursors[h]) << h;
}

// The pixels of a memory DC of 120 x 90.
class CGripCanvas {
public:
    CGripCanvas()
    {
        HDC hScreen = ::GetDC(nullptr);
        m_dc.CreateCompatibleDC(nullptr);
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, 120, 90);
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        m_dc.FillSolidRect(0, 0, 120, 90, RGB(40, 80, 120));
    }
    ~CGripCanvas()
    {
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    std::vector<COLORREF> Pixels()
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < 90; y++)
            for (int x = 0; x < 120; x++)
                out.push_back(m_dc.GetPixel(x, y));
        return out;
    }
    CDC m_dc;

private:
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

TEST(HandleTracker, TheFrameIsInvertedOnceToShowAgainToEraseAndMovesInOneCall)
{
    CGripCanvas canvas;
    const std::vector<COLORREF> blank = canvas.Pixels();
    CHandleTracker t(10, 10, 40, 30);
    t.Draw(&canvas.m_dc, 6, 4, 2.0);
    const std::vector<COLORREF> shown = canvas.Pixels();
    EXPECT_NE(shown, blank);
    // At zoom 2 scrolled by (6, 4) the frame's top left lies at (14, 16).
    int nChanged = 0;
    for (int x = 14; x < 74; x++)
        nChanged += canvas.m_dc.GetPixel(x, 16) != RGB(40, 80, 120);
    EXPECT_GT(nChanged, 20);
    EXPECT_EQ(canvas.m_dc.GetPixel(20, 10), RGB(40, 80, 120));
    t.Draw(&canvas.m_dc, 6, 4, 2.0);
    EXPECT_EQ(canvas.Pixels(), blank);

    // Moving shows what drawing at the new place alone shows.
    t.Draw(&canvas.m_dc, 6, 4, 2.0);
    const RECT moved = {20, 12, 44, 36};
    t.Draw(&canvas.m_dc, 6, 4, 2.0, &moved);
    EXPECT_EQ(CRect(t.m_rect), CRect(moved));
    EXPECT_EQ(CRect(t.m_grips[4]), CRect(40, 32, 48, 40));
    CGripCanvas fresh;
    CHandleTracker at(20, 12, 44, 36);
    at.Draw(&fresh.m_dc, 6, 4, 2.0);
    EXPECT_EQ(canvas.Pixels(), fresh.Pixels());

    // A paint DC's clip is kept: nothing changes outside it, and it is still there after.
    CGripCanvas clipped;
    const std::vector<COLORREF> before = clipped.Pixels();
    clipped.m_dc.IntersectClipRect(0, 0, 40, 90);
    at.Draw(&clipped.m_dc, 6, 4, 2.0);
    CRect rcClip;
    clipped.m_dc.GetClipBox(&rcClip);
    EXPECT_EQ(rcClip, CRect(0, 0, 40, 90));
    clipped.m_dc.SelectClipRgn(nullptr);
    const std::vector<COLORREF> after = clipped.Pixels(), whole = fresh.Pixels();
    for (int y = 0; y < 90; y++)
        for (int x = 0; x < 120; x++) {
            const size_t i = (size_t)y * 120 + x;
            ASSERT_EQ(after[i], x < 40 ? whole[i] : before[i]) << x << "," << y;
        }
}

class Templates : public CToolFixture {
protected:
    CCorvaneView* OpenWith(int nWidth, int nHeight)
    {
        CCorvaneView* pView = Open(nWidth, nHeight);
        if (pView != nullptr) {
            Fill(pView, CRect(0, 0, nWidth, nHeight), kBase);
            Params(100, 0);
        }
        return pView;
    }
    // A template file of w x h whose pixels the function gives.
    CString TemplateFile(int w, int h, std::function<COLORREF(int, int)> pixel)
    {
        CDibImage image;
        EXPECT_TRUE(image.Create(w, h, 24, kWhite));
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                COLORREF cr = pixel(x, y);
                image.SetPixel(x, y, &cr);
            }
        CString path;
        path.Format("%s\\template%d.bmp", (LPCTSTR)m_app.m_profile.m_strPatternFolder, ++m_nFiles);
        EXPECT_TRUE(image.SaveBmpFile(path));
        return path;
    }
    static void DoubleClick(CCorvaneView* pView, CPoint pt)
    {
        Down(pView, pt);
        Up(pView, pt);
        pView->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        Up(pView, pt);
    }
    static void DragTo(CCorvaneView* pView, CPoint from, CPoint to, UINT nKeys = 0)
    {
        Down(pView, from, nKeys);
        Move(pView, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), MK_LBUTTON | nKeys);
        Move(pView, to, MK_LBUTTON | nKeys);
        Up(pView, to, nKeys);
    }
    // Every pixel of the picture in the rectangle (image coordinates) is cr.
    static int Mismatches(CCorvaneView* pView, const CRect& rc, COLORREF cr)
    {
        CDibImage got;
        if (!got.Attach(DdbToDib(pView->m_hImage, nullptr)))
            return -1;
        int n = 0;
        for (int y = rc.top; y < rc.bottom; y++)
            for (int x = rc.left; x < rc.right; x++) {
                COLORREF c = 0;
                if (!got.GetPixel(x, y, c) || c != cr)
                    n++;
            }
        return n;
    }
    int m_nFiles = 0;
};

TEST_F(Templates, ATemplateOfTheImageSizeLiesAtTheOriginBlendsOpaquelyAndKeepsWhiteTransparent)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(UpdateState(ID_DELETE_TEMPLATE).bEnabled);
    const CString path = TemplateFile(60, 40, [](int x, int y) { return x < 10 && y < 10 ? kWhite : kBlue; });
    pView->GetDocument()->SetModifiedFlag(FALSE);
    ASSERT_TRUE(pView->InsertTemplateFile(path));
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    EXPECT_TRUE(pView->m_bTemplate);
    EXPECT_FALSE(pView->m_bTemplateLifted);
    EXPECT_EQ(CRect(pView->m_tracker.m_rect), CRect(0, 0, 60, 40));
    EXPECT_EQ(Mismatches(pView, CRect(10, 0, 60, 40), kBlue), 0);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 10, 10), kBase), 0) << "white never changes the image";
    EXPECT_TRUE(UpdateState(ID_DELETE_TEMPLATE).bEnabled);

    // Painted over after the insertion: that pixel stays when the template goes.
    Fill(pView, CRect(30, 20, 31, 21), kGreen);
    Command(ID_DELETE_TEMPLATE);
    EXPECT_FALSE(pView->m_bTemplate);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), kBase), 1);
    EXPECT_EQ(At(pView, 30, 20), kGreen);
    EXPECT_FALSE(UpdateState(ID_DELETE_TEMPLATE).bEnabled);
}

TEST_F(Templates, ALargerTemplateIsClippedAndTheDiaphaneityBlends)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    const CString path = TemplateFile(80, 60, [](int, int) { return kBlue; });
    Params(100, 100);
    ASSERT_TRUE(pView->InsertTemplateFile(path));
    EXPECT_EQ(CRect(pView->m_tracker.m_rect), CRect(-10, -10, 70, 50));
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), kBase), 0) << "Diaphaneity 100 leaves the image";
    Command(ID_DELETE_TEMPLATE);

    Params(100, 50);
    ASSERT_TRUE(pView->InsertTemplateFile(path));
    const COLORREF cr = At(pView, 0, 0);
    EXPECT_NEAR(GetRValue(cr), 5, 1);
    EXPECT_NEAR(GetGValue(cr), 10, 1);
    EXPECT_NEAR(GetBValue(cr), 140, 1);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), cr), 0);
    EXPECT_EQ(pView->m_nLastDiaphaneity, 50);
    Command(ID_DELETE_TEMPLATE);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), kBase), 0);
}

TEST_F(Templates, LiftedTheTemplateMovesAndResizesAndABlendAgainScalesIt)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_FLOATING);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolFloating);
    EXPECT_EQ(UpdateState(ID_TOOL_FLOATING).nCheck, 1);
    // Blue on the left half, green on the right.
    const CString path = TemplateFile(20, 10, [](int x, int) { return x < 10 ? kBlue : kGreen; });
    ASSERT_TRUE(pView->InsertTemplateFile(path));
    ASSERT_EQ(CRect(pView->m_tracker.m_rect), CRect(20, 15, 40, 25));
    const int nUndo = pView->m_nUndoPos;

    DoubleClick(pView, CPoint(25, 20));
    EXPECT_TRUE(pView->m_bTemplateLifted);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), kBase), 0) << "lifted, the image shows what lay under it";
    // Grip 4 (right middle) dragged out to twice the width.
    DragTo(pView, CPoint(40, 20), CPoint(60, 20));
    EXPECT_EQ(CRect(pView->m_tracker.m_rect), CRect(20, 15, 60, 25));
    EXPECT_EQ(::GetCapture(), nullptr);
    DoubleClick(pView, CPoint(30, 20));
    EXPECT_FALSE(pView->m_bTemplateLifted);
    EXPECT_TRUE(pView->m_bTemplate);
    // The template scaled by 2 across, pixel for pixel, as the image object scales it.
    CDibImage want, got;
    ASSERT_TRUE(want.LoadFile(path));
    ASSERT_TRUE(want.Scale(2.0f, 1.0f));
    ASSERT_EQ(want.m_nWidth, 40);
    ASSERT_TRUE(got.Attach(DdbToDib(pView->m_hImage, nullptr)));
    int nBlue = 0;
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 40; x++) {
            COLORREF a = 0, b = 1;
            want.GetPixel(x, y, a);
            got.GetPixel(20 + x, 15 + y, b);
            ASSERT_EQ(a, b) << x << "," << y;
            nBlue += b == kBlue;
        }
    EXPECT_NEAR(nBlue, 200, 10);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 20, 40), kBase), 0);
    EXPECT_EQ(pView->m_nUndoPos, nUndo) << "templates leave the undo history alone";

    // Lifted again and dragged inside by (-15, 10): moved, not resized.
    DoubleClick(pView, CPoint(30, 20));
    DragTo(pView, CPoint(30, 20), CPoint(15, 30));
    EXPECT_EQ(CRect(pView->m_tracker.m_rect), CRect(5, 25, 45, 35));
    // A right click inside discards it: the image as before the insertion.
    RightClick(pView, CPoint(20, 30));
    EXPECT_FALSE(pView->m_bTemplate);
    EXPECT_FALSE(pView->m_bTemplateLifted);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), kBase), 0);
}

TEST_F(Templates, CtrlKeepsTheRatioAndAtZoomTwoTheTemplateLandsWhereItIsSeen)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_FLOATING);
    const CString path = TemplateFile(20, 10, [](int, int) { return kBlue; });
    ASSERT_TRUE(pView->InsertTemplateFile(path));
    DoubleClick(pView, CPoint(25, 20));
    // Grip 5 with Ctrl: the width decides, the height follows the ratio 2.
    Down(pView, CPoint(40, 25), MK_CONTROL);
    Move(pView, CPoint(50, 40), MK_LBUTTON | MK_CONTROL);
    Up(pView, CPoint(50, 40), MK_CONTROL);
    EXPECT_EQ(CRect(pView->m_tracker.m_rect), CRect(20, 15, 50, 30));

    // At zoom 2 a drag of 21 canvas pixels in steps of one moves by 11 image pixels.
    pView->m_dZoom = 2.0;
    const CPoint from(60, 40); // image (30, 20)
    Down(pView, from);
    for (int i = 1; i <= 21; i++)
        Move(pView, CPoint(from.x + i, from.y + i));
    Up(pView, CPoint(from.x + 21, from.y + 21));
    EXPECT_EQ(CRect(pView->m_tracker.m_rect), CRect(31, 26, 61, 41));
    DoubleClick(pView, CPoint(90, 70));
    EXPECT_FALSE(pView->m_bTemplateLifted);
    EXPECT_EQ(Mismatches(pView, CRect(31, 26, 60, 40), kBlue), 0);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 31, 40), kBase), 0);
}

TEST_F(Templates, InsertTempleChoosesFromTheDesignTemplateLibraryWithoutOpeningIt)
{
    CCorvaneView* pView = OpenWith(120, 90);
    ASSERT_NE(pView, nullptr);
    const size_t nDocs = Documents().size();
    CString chosen;
    OnNextDialog<CSelectStyleDlg>([&](CSelectStyleDlg& dlg) {
        EXPECT_EQ(dlg.m_nKind, 4);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_BROWSE_OTHER)->IsWindowVisible());
        chosen = dlg.m_strPath;
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    pView->SendMessage(WM_COMMAND, ID_INSERT_TEMPLATE);
    ASSERT_FALSE(chosen.IsEmpty());
    CString upper = chosen;
    upper.MakeUpper();
    EXPECT_NE(upper.Find("\\MODEL\\"), -1) << (LPCTSTR)chosen;
    EXPECT_TRUE(pView->m_bTemplate);
    EXPECT_EQ(Documents().size(), nDocs);
    pView->SendMessage(WM_COMMAND, ID_DELETE_TEMPLATE);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 120, 90), kBase), 0);
}

TEST_F(Templates, DeleteTempleOfALiftedTemplateTakesOnlyItsFrame)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_FLOATING);
    ASSERT_TRUE(pView->InsertTemplateFile(TemplateFile(20, 10, [](int, int) { return kBlue; })));
    DoubleClick(pView, CPoint(25, 20));
    ASSERT_TRUE(pView->m_bTemplateLifted);
    Command(ID_DELETE_TEMPLATE); // no box: the fixture fails a case that shows one
    EXPECT_FALSE(pView->m_bTemplate);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), kBase), 0);
}

TEST_F(Templates, TheCursorFollowsTheGripUnderTheMouse)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_FLOATING);
    ASSERT_TRUE(pView->InsertTemplateFile(TemplateFile(20, 10, [](int, int) { return kBlue; })));
    DoubleClick(pView, CPoint(25, 20));
    struct Case {
        CPoint pt;
        UINT nCursor;
    } cases[] = {{{20, 15}, 239}, {{30, 15}, 242}, {{40, 15}, 241}, {{40, 20}, 243}, {{40, 25}, 239},
                 {{30, 25}, 242}, {{20, 25}, 241}, {{20, 20}, 243}, {{30, 20}, 236}, {{55, 5}, 32512}};
    for (const Case& c : cases) {
        Move(pView, c.pt, 0);
        EXPECT_EQ(m_pFrame->m_hToolCursor, LoadToolCursor(c.nCursor)) << c.pt.x << "," << c.pt.y;
    }
}

TEST_F(Templates, AnEightBitTemplateBlendsAndADamagedOneLeavesTheImage)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    CDibImage grey;
    ASSERT_TRUE(grey.Create(20, 10, 8, RGB(0, 0, 0)));
    CString path;
    path.Format("%s\\eight.bmp", (LPCTSTR)m_app.m_profile.m_strPatternFolder);
    ASSERT_TRUE(grey.SaveBmpFile(path));
    ASSERT_TRUE(pView->InsertTemplateFile(path));
    EXPECT_EQ(Mismatches(pView, CRect(20, 15, 40, 25), RGB(0, 0, 0)), 0);
    Command(ID_DELETE_TEMPLATE);

    // The loader tells what is wrong with the file; nothing else happens.
    CString bad;
    bad.Format("%s\\bad.bmp", (LPCTSTR)m_app.m_profile.m_strPatternFolder);
    ASSERT_TRUE(AfxTestWriteFile(bad, std::string("BM\x10\0\0\0garbage")));
    CMessageBoxScript boxes;
    EXPECT_FALSE(pView->InsertTemplateFile(bad));
    EXPECT_LE(boxes.Boxes().size(), 1u);
    EXPECT_FALSE(pView->m_bTemplate);
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 60, 40), kBase), 0);
}

class FloatingObject : public Templates {
protected:
    static void PutOnClipboard(int w, int h, COLORREF cr)
    {
        CDibImage picture;
        ASSERT_TRUE(picture.Create(w, h, 24, cr));
        ASSERT_TRUE(picture.CopyToClipboard());
    }
    static CRect Box(CCorvaneView* pView)
    {
        CRect rc(0, 0, 0, 0);
        if (pView->m_rgnSelect.GetSafeHandle() != nullptr)
            pView->m_rgnSelect.GetRgnBox(&rc);
        return rc;
    }
};

TEST_F(FloatingObject, AFreehandSelectionMovedBecomesItsBoundingRectangle)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_FLOATING);
    pView->m_rgnSelect.CreateEllipticRgn(10, 10, 40, 30);
    const CRect box = Box(pView);
    EXPECT_FALSE(pView->m_rgnSelect.PtInRegion(box.left, box.top));
    DragTo(pView, CPoint(25, 20), CPoint(35, 25));
    CRect moved = box;
    moved.OffsetRect(10, 5);
    EXPECT_EQ(Box(pView), moved);
    EXPECT_TRUE(pView->m_rgnSelect.PtInRegion(moved.left, moved.top)) << "a rectangle now";
    EXPECT_EQ(::GetCapture(), nullptr);
    // A right click inside drops the selection.
    RightClick(pView, CPoint(30, 22));
    EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr);
}

TEST_F(FloatingObject, AtZoomTwoASelectionMovesByWhatTheUserSees)
{
    CCorvaneView* pView = OpenWith(60, 40);
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_FLOATING);
    pView->m_dZoom = 2.0;
    pView->m_rgnSelect.CreateRectRgn(10, 10, 30, 20);
    // 21 canvas pixels in steps of one: 11 image pixels, not one per step.
    const CPoint from(40, 30);
    Down(pView, from);
    for (int i = 1; i <= 21; i++)
        Move(pView, CPoint(from.x + i, from.y));
    Up(pView, CPoint(from.x + 21, from.y));
    EXPECT_EQ(Box(pView), CRect(21, 10, 41, 20));
    // Grip 5 on the canvas at (60, 40) now lies at (82, 40); dragged to canvas (100, 60).
    DragTo(pView, CPoint(82, 40), CPoint(100, 60));
    EXPECT_EQ(Box(pView), CRect(21, 10, 50, 30));
}

TEST_F(FloatingObject, ALiftedPieceResizedInCutModeWhitensOnlyWhereItWasCut)
{
    CCorvaneView* pView = OpenWith(80, 60);
    ASSERT_NE(pView, nullptr);
    Fill(pView, CRect(5, 5, 25, 25), kGreen);
    Command(ID_TOOL_RECT_AREA);
    DragTo(pView, CPoint(5, 5), CPoint(25, 25));
    ASSERT_EQ(Box(pView), CRect(5, 5, 25, 25));
    DragTo(pView, CPoint(15, 15), CPoint(45, 30)); // lifted and moved by (30, 15)
    ASSERT_EQ(Box(pView), CRect(35, 20, 55, 40));
    ASSERT_NE(pView->m_bmpFloat.GetSafeHandle(), nullptr);
    Command(ID_TOOL_FLOATING);
    DragTo(pView, CPoint(55, 40), CPoint(75, 55)); // grip 5: twice as wide, more than half again as high
    EXPECT_EQ(Box(pView), CRect(35, 20, 75, 55));
    m_pFrame->m_bCutMode = TRUE;
    DoubleClick(pView, CPoint(50, 30));
    m_pFrame->m_bCutMode = FALSE;
    EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr);
    EXPECT_EQ(Mismatches(pView, CRect(35, 20, 75, 55), kGreen), 0);
    EXPECT_EQ(Mismatches(pView, CRect(5, 5, 25, 25), kWhite), 0) << "the place it was cut from";
    EXPECT_EQ(Mismatches(pView, CRect(25, 5, 35, 60), kBase), 0) << "not the size of the new box";
    EXPECT_EQ(Mismatches(pView, CRect(0, 25, 35, 60), kBase), 0);
}

TEST_F(FloatingObject, APastedPieceResizesFromItsOwnPixelsAndDropsWithoutWhiteningInCutMode)
{
    CCorvaneView* pView = OpenWith(80, 60);
    ASSERT_NE(pView, nullptr);
    Fill(pView, CRect(50, 40, 80, 60), RGB(1, 2, 3)); // an earlier, unrelated place
    pView->m_ptCutOrigin = CPoint(50, 40);
    PutOnClipboard(30, 20, kGreen);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(Box(pView), CRect(0, 0, 30, 20));
    // Another program's picture on the clipboard must not come into the piece.
    PutOnClipboard(7, 7, RGB(200, 0, 200));
    Command(ID_TOOL_FLOATING);
    DragTo(pView, CPoint(30, 20), CPoint(40, 30)); // grip 5
    EXPECT_EQ(Box(pView), CRect(0, 0, 40, 30));
    BITMAP bm;
    ASSERT_TRUE(pView->m_bmpFloat.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 40);
    EXPECT_EQ(bm.bmHeight, 30);
    DragTo(pView, CPoint(40, 30), CPoint(30, 20));
    DragTo(pView, CPoint(15, 10), CPoint(25, 15)); // inside: moved by (10, 5)
    EXPECT_EQ(Box(pView), CRect(10, 5, 40, 25));
    EXPECT_EQ(Mismatches(pView, CRect(10, 5, 40, 25), kBase), 0) << "the image waits for the drop";

    m_pFrame->m_bCutMode = TRUE;
    const int nUndo = pView->m_nUndoPos;
    DoubleClick(pView, CPoint(20, 10));
    m_pFrame->m_bCutMode = FALSE;
    EXPECT_EQ(pView->m_rgnSelect.GetSafeHandle(), nullptr);
    EXPECT_EQ(pView->m_bmpFloat.GetSafeHandle(), nullptr);
    EXPECT_EQ(Mismatches(pView, CRect(10, 5, 40, 25), kGreen), 0);
    EXPECT_EQ(Mismatches(pView, CRect(50, 40, 80, 60), RGB(1, 2, 3)), 0) << "a pasted piece whitens nothing";
    EXPECT_EQ(Mismatches(pView, CRect(0, 0, 10, 5), kBase), 0);
    EXPECT_EQ(pView->m_nUndoPos, nUndo + 1);
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

} // namespace
