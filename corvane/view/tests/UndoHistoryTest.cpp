// The undo history walked through Cancel and Resume with its files checked, snapshots of
// two views, a snapshot of another size, unreadable files, idle writing and the free space
// of the temporary drive through an injected query.
#include "StyleFixture.h"

namespace {

ULONGLONG g_nFreeBytes = 0;
ULONGLONG FakeFreeBytes(LPCTSTR) { return g_nFreeBytes; }

class UndoHistory : public CStyleFixture {
protected:
    ~UndoHistory() override { CCorvaneView::s_pfnTempFreeBytes = AfxGetDiskFreeBytes; }

    CCorvaneView* OpenStyle(int nWidth = 40, int nHeight = 30)
    {
        CCorvaneDoc* pDoc = NewStyle(0, nWidth, nHeight);
        return pDoc != nullptr ? pDoc->GetStyleView() : nullptr;
    }
    // A change as the tools make one: the snapshot first, then the picture painted over.
    static void Change(CCorvaneView* pView, COLORREF cr)
    {
        pView->SaveSnapshot(pView->m_hImage);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pView->m_hImage);
        dc.FillSolidRect(0, 0, 4000, 4000, cr);
        ::SelectObject(dc.m_hDC, hOld);
    }
    static COLORREF Shown(CCorvaneView* pView)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pView->m_hImage);
        COLORREF cr = dc.GetPixel(1, 1);
        ::SelectObject(dc.m_hDC, hOld);
        return cr;
    }
    // The colour of snapshot file n of the view, as 0xRRGGBB.
    static long FileColour(CCorvaneView* pView, int n) { return BmpPixel(AfxTestReadFile(pView->m_arrSnapshots[n]), 1, 1); }

    static constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0),
                              kBlue = RGB(0, 0, 255), kGrey = RGB(128, 128, 128);
};

TEST_F(UndoHistory, CancelAndResumeWalkTheHistoryAndAChangeAfterCancelAppends)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(UpdateState(ID_EDIT_UNDO).bEnabled) << "no change made";
    EXPECT_FALSE(UpdateState(ID_EDIT_REDO).bEnabled);
    Change(pView, kRed);
    Change(pView, kGreen);
    Change(pView, kBlue);
    EXPECT_EQ(pView->m_nSnapshotCount, 3);
    EXPECT_EQ(pView->m_nUndoPos, 3);
    EXPECT_EQ(pView->m_nQueued, 3);
    EXPECT_FALSE(AfxFileExists(pView->m_arrSnapshots[0])) << "nothing written before idle time";
    struct Step {
        UINT nCommand;
        int nPos, nCount;
        COLORREF shown;
    } steps[] = {
        {ID_EDIT_UNDO, 2, 4, kGreen}, {ID_EDIT_UNDO, 1, 4, kRed}, {ID_EDIT_REDO, 2, 4, kGreen},
        {ID_EDIT_REDO, 3, 4, kBlue},  {ID_EDIT_UNDO, 2, 4, kGreen}, {ID_EDIT_UNDO, 1, 4, kRed},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(UpdateState(s.nCommand).bEnabled) << s.nPos;
        Command(s.nCommand);
        EXPECT_EQ(pView->m_nUndoPos, s.nPos);
        EXPECT_EQ(pView->m_nSnapshotCount, s.nCount);
        EXPECT_EQ(Shown(pView), s.shown) << s.nPos;
        EXPECT_EQ(pView->m_hImage, pView->GetDocument()->m_hBitmap);
        if (s.nPos == 3)
            EXPECT_FALSE(UpdateState(ID_EDIT_REDO).bEnabled);
    }
    const long kFiles[] = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(FileColour(pView, n), kFiles[n]) << "snapshot " << n;
    // The change after Cancel goes to the end; Cancel walks back through all of them.
    Change(pView, kGrey);
    EXPECT_EQ(pView->m_nUndoPos, 5);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(pView->m_nSnapshotCount, 6);
    EXPECT_EQ(FileColour(pView, 4), 0xFF0000L);
    EXPECT_EQ(FileColour(pView, 5), 0x808080L);
    for (COLORREF cr : {kRed, kBlue, kGreen}) {
        EXPECT_EQ(Shown(pView), cr) << pView->m_nUndoPos;
        Command(ID_EDIT_UNDO);
    }
    // The view takes its files with it.
    CString first = pView->m_arrSnapshots[0];
    pView->GetDocument()->OnCloseDocument();
    EXPECT_FALSE(AfxFileExists(first));
}

TEST_F(UndoHistory, TwoViewsTakeInterleavedSerialsAndNeverShareAFile)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pA = OpenStyle();
    CCorvaneView* pB = OpenStyle();
    ASSERT_TRUE(pA != nullptr && pB != nullptr);
    Change(pA, kRed);
    Change(pB, kGreen);
    Change(pA, kBlue);
    EXPECT_EQ(pA->m_arrSnapshots[0], m_app.SnapshotPath(0));
    EXPECT_EQ(pB->m_arrSnapshots[0], m_app.SnapshotPath(1));
    EXPECT_EQ(pA->m_arrSnapshots[1], m_app.SnapshotPath(2));
    EXPECT_EQ(m_app.m_nSnapshotSerial, 3);
    while (pA->m_nQueued > 0)
        pA->FlushSnapshot();
    pB->FlushSnapshot();
    EXPECT_EQ(FileColour(pA, 0), 0xFFFFFFL);
    EXPECT_EQ(FileColour(pB, 0), 0xFFFFFFL);
    EXPECT_EQ(FileColour(pA, 1), 0xFF0000L);
}

TEST_F(UndoHistory, ASnapshotOfAnotherSizeResizesTheDocumentAndTheChildFrame)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle(40, 30);
    ASSERT_NE(pView, nullptr);
    pView->SaveSnapshot(pView->m_hImage);
    CClientDC screen(nullptr);
    CBitmap bigger;
    bigger.CreateCompatibleBitmap(&screen, 90, 70);
    pView->ReplaceImage((HBITMAP)bigger.Detach(), 90, 70);
    Command(ID_EDIT_UNDO);
    CCorvaneDoc* pDoc = pView->GetDocument();
    EXPECT_EQ(pDoc->m_nImageWidth, 40);
    EXPECT_EQ(pDoc->m_nScrollHeight, 30);
    DrainMessages();
    CRect rc;
    pView->GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(40, 30));
    Command(ID_EDIT_REDO);
    EXPECT_EQ(pDoc->m_nImageWidth, 90);
    pView->GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(90, 70));
}

TEST_F(UndoHistory, AnUnreadableSnapshotLeavesPictureAndPositionWithAMessage)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = OpenStyle();
    ASSERT_NE(pView, nullptr);
    Change(pView, kRed);
    Change(pView, kGreen);
    Command(ID_EDIT_UNDO); // shows snapshot 1, red
    ASSERT_EQ(pView->m_nUndoPos, 1);
    HBITMAP hShown = pView->m_hImage;
    struct Case {
        const char* name;
        std::string bytes; // empty: the file is gone
        UINT nCommand;
    } cases[] = {
        {"missing file on Cancel", "", ID_EDIT_UNDO},
        {"damaged file on Cancel", "BM not a picture", ID_EDIT_UNDO},
        {"damaged file on Resume", "BM", ID_EDIT_REDO},
    };
    for (const Case& c : cases) {
        const int nTarget = c.nCommand == ID_EDIT_UNDO ? 0 : 2;
        if (c.bytes.empty())
            AfxDeleteFile(pView->m_arrSnapshots[nTarget]);
        else
            ASSERT_TRUE(AfxTestWriteFile(pView->m_arrSnapshots[nTarget], c.bytes));
        CMessageBoxScript boxes;
        Command(c.nCommand);
        EXPECT_EQ(boxes.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(pView->m_nUndoPos, 1) << c.name;
        EXPECT_EQ(pView->m_hImage, hShown) << c.name;
        EXPECT_EQ(Shown(pView), kRed) << c.name;
    }
}

TEST_F(UndoHistory, IdleWritesOneSnapshotAPassNewestFirstWhileTheViewIsNotBusy)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CCorvaneView::s_pfnTempFreeBytes = FakeFreeBytes;
    g_nFreeBytes = 1000000000;
    EXPECT_FALSE(m_app.OnIdle(3)) << "no style window: nothing to write";
    CCorvaneView* pView = OpenStyle();
    ASSERT_NE(pView, nullptr);
    pFrame->m_pActiveView = pView;
    Change(pView, kRed);
    Change(pView, kGreen);
    Change(pView, kBlue);
    for (LONG n = 0; n <= 2; n++)
        EXPECT_TRUE(m_app.OnIdle(n));
    EXPECT_EQ(pView->m_nQueued, 3) << "the first passes write nothing";
    pView->m_bBusy = TRUE;
    EXPECT_FALSE(m_app.OnIdle(3));
    EXPECT_EQ(pView->m_nQueued, 3) << "busy";
    pView->m_bBusy = FALSE;
    EXPECT_TRUE(m_app.OnIdle(3));
    EXPECT_TRUE(AfxFileExists(pView->m_arrSnapshots[2]));
    EXPECT_FALSE(AfxFileExists(pView->m_arrSnapshots[0]));
    EXPECT_TRUE(m_app.OnIdle(4));
    EXPECT_FALSE(m_app.OnIdle(5)) << "the last one written";
    EXPECT_EQ(pView->m_nQueued, 0);
    EXPECT_EQ(FileColour(pView, 0), 0xFFFFFFL);
    EXPECT_FALSE(m_app.OnIdle(6));
}

TEST_F(UndoHistory, LowSpaceWarnsOncePerDropAndEmptiesTheActiveViewsHistoryOnly)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CCorvaneView::s_pfnTempFreeBytes = FakeFreeBytes;
    CCorvaneView::s_bLowSpaceWarned = FALSE;
    CCorvaneView* pOther = OpenStyle();
    CCorvaneView* pView = OpenStyle();
    ASSERT_TRUE(pOther != nullptr && pView != nullptr);
    pFrame->m_pActiveView = pView;
    Change(pOther, kRed);
    Change(pView, kRed);
    Change(pView, kGreen);
    pView->FlushSnapshot();
    const CString written = pView->m_arrSnapshots[1];
    ASSERT_TRUE(AfxFileExists(written));

    CMessageBoxScript boxes;
    g_nFreeBytes = 150000000;
    pView->CheckTempSpace();
    EXPECT_TRUE(boxes.Boxes().empty()) << "150 MB passes";
    EXPECT_EQ(pView->m_nSnapshotCount, 2);

    g_nFreeBytes = 149900000;
    EXPECT_FALSE(m_app.OnIdle(3));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    CString want;
    want.Format("%c There are %fMb free space.\nDelete all the temp.", m_app.m_szTempPath[0], 149.9);
    EXPECT_EQ(boxes.Boxes()[0].text, want);
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_OK);
    EXPECT_EQ(pView->m_nSnapshotCount, 0);
    EXPECT_EQ(pView->m_nQueued, 0);
    EXPECT_EQ(pView->m_nUndoPos, 0);
    EXPECT_FALSE(AfxFileExists(written));
    EXPECT_FALSE(UpdateState(ID_EDIT_UNDO).bEnabled);
    EXPECT_EQ(pOther->m_nSnapshotCount, 1) << "another view keeps its history";

    Change(pView, kBlue);
    pView->CheckTempSpace();
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "still low: no second warning";
    EXPECT_EQ(pView->m_nSnapshotCount, 0);
    g_nFreeBytes = 500000000;
    pView->CheckTempSpace();
    g_nFreeBytes = 0;
    pView->CheckTempSpace();
    EXPECT_EQ(boxes.Boxes().size(), 2u) << "a new drop warns again";
    CCorvaneView::s_bLowSpaceWarned = FALSE;
}

} // namespace
