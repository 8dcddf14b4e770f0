// The background dialog of the view, the lump dialog of the select tool's double-click and the
// work folder chooser of the title bar.
#include "ToolFixture.h"

#include "DrapeonDoc.h"
#include "FolderChooser.h"
#include "PanelIds.h"
#include "SettingsDialogs.h"

#include "fwfolderdlg.h"
#include "testing/fwtesting.h"

namespace {

// A packed 24-bit picture of one colour.
HGLOBAL PlainPicture(int w, int h, COLORREF cr)
{
    const int stride = ((w * 24 + 31) / 32) * 4;
    HGLOBAL hDib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + (SIZE_T)(stride * h));
    BYTE* p = static_cast<BYTE*>(::GlobalLock(hDib));
    BITMAPINFOHEADER* bi = reinterpret_cast<BITMAPINFOHEADER*>(p);
    bi->biSize = sizeof *bi;
    bi->biWidth = w;
    bi->biHeight = h;
    bi->biPlanes = 1;
    bi->biBitCount = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* q = p + sizeof *bi + y * stride + x * 3;
            q[0] = GetBValue(cr);
            q[1] = GetGValue(cr);
            q[2] = GetRValue(cr);
        }
    ::GlobalUnlock(hDib);
    return hDib;
}

class ViewSettings : public Tools {
protected:
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        Tools::TearDown();
    }
    CTempFolder m_dir;
};

TEST_F(ViewSettings, TheBackgroundDialogReloadsThePhotographOnlyWhenTheToleranceChanged)
{
    // A near-white photograph: opaque at tolerance 0, see-through once it is read again at 40 or more.
    const COLORREF kGround = RGB(0, 0, 255);
    Frame()->m_crBackground = kGround;
    View()->m_bShowBackground = 0;
    View()->SetShowLights(0);
    View()->m_bColourBackground = 0;
    View()->m_bShowModel = 1;
    View()->m_pModelTexture = new CFabricTexture;
    View()->m_pModelTexture->SetPicture(PlainPicture(8, 8, RGB(245, 245, 245)));
    ASSERT_TRUE(View()->m_pModelTexture->LoadPicture("", true, 0));
    auto centre = [&] {
        View()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return ReadPixel(View()->m_cxClient / 2, View()->m_cyClient / 2);
    };
    ASSERT_NE(centre(), kGround);
    // The setting is ahead of the texture: a reload now would make the photograph see-through.
    View()->m_nScreenTolerance = 40;

    AfxSetDialogTestHook([](CDialog* p) {
        EXPECT_EQ(p->IsDlgButtonChecked(IDC_BACK_IMAGE), (UINT)BST_CHECKED);
        ::SendMessageW(::GetDlgItem(p->m_hWnd, IDC_BACK_ZOOM), BM_CLICK, 0, 0);
        p->SendMessage(WM_COMMAND, IDOK);
    });
    View()->EditBackground();
    EXPECT_EQ(View()->m_bZoomBackground, 1);
    EXPECT_EQ(View()->m_bColourBackground, 0);
    EXPECT_NE(centre(), kGround); // not read again

    AfxSetDialogTestHook([](CDialog* p) {
        p->SetDlgItemText(IDC_BACK_SCREEN, "41");
        ::SendMessageW(::GetDlgItem(p->m_hWnd, IDC_BACK_COLOUR), BM_CLICK, 0, 0);
        p->SendMessage(WM_COMMAND, IDOK);
    });
    View()->EditBackground();
    EXPECT_EQ(View()->m_nScreenTolerance, 41);
    EXPECT_EQ(View()->m_bColourBackground, 1);
    EXPECT_EQ(centre(), kGround);

    // Cancel keeps everything.
    AfxSetDialogTestHook([](CDialog* p) {
        p->SetDlgItemText(IDC_BACK_SCREEN, "7");
        p->EndDialog(IDCANCEL);
    });
    View()->EditBackground();
    EXPECT_EQ(View()->m_nScreenTolerance, 41);
}

TEST_F(ViewSettings, DoubleClickingANetPointOfNeitherTypeSetsItsHeightInOneUndoStep)
{
    View()->m_nTool = CDrapeonView::toolGrid;
    for (auto c : {std::make_pair(-40.f, 40.f), {40.f, 40.f}, {40.f, -40.f}, {-40.f, -40.f}})
        Click(c.first, c.second);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    CFabricGrid* g = Frame()->GetGrid(0);
    View()->m_nTool = CDrapeonView::toolSelect;
    g->SetMappingMode(9);
    g->SetSelected(1);
    View()->m_pSelGrid = g;
    View()->m_pSelOutline = nullptr;
    CControlPoint* corner = g->m_net[0][1];
    ASSERT_NEAR(corner->m_fX, 40, 0.6f);
    corner->m_nType = 0;
    corner->m_fZ = 7.9f;
    const int undo = View()->m_nUndoCount;

    int nShown = -1000;
    AfxSetDialogTestHook([&](CDialog* p) {
        EXPECT_NE(DYNAMIC_DOWNCAST(CDialog, p), nullptr);
        CString s;
        p->GetDlgItemText(IDC_LUMP_EDIT, s);
        nShown = atoi(s);
        p->EndDialog(IDCANCEL);
    });
    Send(WM_LBUTTONDBLCLK, 40, 40, MK_LBUTTON);
    EXPECT_EQ(nShown, 7); // the height truncated
    EXPECT_FLOAT_EQ(corner->m_fZ, 7.9f);
    EXPECT_EQ(View()->m_nUndoCount, undo);

    AfxSetDialogTestHook([](CDialog* p) {
        p->SetDlgItemText(IDC_LUMP_EDIT, "-12");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    Send(WM_LBUTTONDBLCLK, 40, 40, MK_LBUTTON);
    EXPECT_FLOAT_EQ(corner->m_fZ, -12.0f);
    EXPECT_EQ(View()->m_nUndoCount, undo + 1);
    EXPECT_TRUE(g_pDoc->IsModified());

    // A corner point gets no dialog.
    corner->m_nType = CControlPoint::pointCorner;
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* p) {
        bDialog = true;
        p->EndDialog(IDCANCEL);
    });
    Send(WM_LBUTTONDBLCLK, 40, 40, MK_LBUTTON);
    EXPECT_FALSE(bDialog);
}

TEST_F(ViewSettings, TheWorkFolderChangesOnlyForAChosenFileSystemFolder)
{
    const CString before = AfxGetCurrentDirectory();
    g_pDoc->m_strLastPath = "C:\\before";
    struct Case {
        const char* name;
        std::function<void(CFolderBrowseDialog*)> answer;
        bool bChanges;
    } cases[] = {
        {"printers", [](CFolderBrowseDialog* d) { ASSERT_TRUE(d->SetTestAnswer(CSIDL_PRINTERS)); d->EndDialog(IDOK); },
         false},
        {"cancel", [](CFolderBrowseDialog* d) { d->EndDialog(IDCANCEL); }, false},
        {"folder", [&](CFolderBrowseDialog* d) { ASSERT_TRUE(d->SetTestAnswer(m_dir.Path())); d->EndDialog(IDOK); },
         true},
    };
    for (const Case& c : cases) {
        bool bSeen = false;
        AfxSetDialogTestHook([&](CDialog* p) {
            CFolderBrowseDialog* d = DYNAMIC_DOWNCAST(CFolderBrowseDialog, p);
            ASSERT_NE(d, nullptr);
            bSeen = true;
            EXPECT_EQ(d->m_bi.hwndOwner, View()->m_hWnd);
            EXPECT_EQ(d->m_bi.ulFlags, 9u);
            EXPECT_STREQ(d->m_bi.lpszTitle, "set work path");
            c.answer(d);
        });
        // The title bar's menu command.
        Frame()->m_titleBar.SendMessage(WM_COMMAND, ID_SET_WORK_PATH);
        EXPECT_TRUE(bSeen) << c.name;
        if (c.bChanges) {
            EXPECT_EQ(AfxGetCurrentDirectory().CompareNoCase(m_dir.Path()), 0) << c.name;
            EXPECT_EQ(g_pDoc->m_strLastPath.CompareNoCase(m_dir.Path()), 0) << c.name;
        } else {
            EXPECT_EQ(AfxGetCurrentDirectory(), before) << c.name;
            EXPECT_EQ(g_pDoc->m_strLastPath, CString("C:\\before")) << c.name;
        }
    }
    ::SetCurrentDirectoryW(AfxGbkToWide(before).c_str());
}

} // namespace
