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

std::string Bmp24(int w, int h)
{
    const int stride = ((w * 24 + 31) / 32) * 4;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof bi;
    bi.biWidth = w;
    bi.biHeight = h;
    bi.biPlanes = 1;
    bi.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof bi;
    file.bfSize = file.bfOffBits + (DWORD)(stride * h);
    return std::string(reinterpret_cast<const char*>(&file), sizeof file) +
           std::string(reinterpret_cast<const char*>(&bi), sizeof bi) + std::string((size_t)(stride * h), '\x80');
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
    CString photo = m_dir / "photo.bmp";
    ASSERT_TRUE(AfxTestWriteFile(photo, Bmp24(8, 8)));
    View()->m_strModelPath = photo;
    View()->m_bShowModel = 1;
    View()->m_bColourBackground = 0;
    View()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_NE(View()->m_pModelTexture, nullptr);
    const int nWidth = View()->m_pModelTexture->GetWidth();
    ASSERT_GT(nWidth, 0);
    // A photograph of another size in its place shows whether it is read again.
    ASSERT_TRUE(AfxTestWriteFile(photo, Bmp24(64, 64)));

    AfxSetDialogTestHook([](CDialog* p) {
        EXPECT_EQ(p->IsDlgButtonChecked(IDC_BACK_IMAGE), (UINT)BST_CHECKED);
        ::SendMessageW(::GetDlgItem(p->m_hWnd, IDC_BACK_ZOOM), BM_CLICK, 0, 0);
        p->SendMessage(WM_COMMAND, IDOK);
    });
    View()->EditBackground();
    EXPECT_EQ(View()->m_bZoomBackground, 1);
    EXPECT_EQ(View()->m_bColourBackground, 0);
    EXPECT_EQ(View()->m_pModelTexture->GetWidth(), nWidth);

    AfxSetDialogTestHook([](CDialog* p) {
        p->SetDlgItemText(IDC_BACK_SCREEN, "40");
        ::SendMessageW(::GetDlgItem(p->m_hWnd, IDC_BACK_COLOUR), BM_CLICK, 0, 0);
        p->SendMessage(WM_COMMAND, IDOK);
    });
    View()->EditBackground();
    EXPECT_EQ(View()->m_nScreenTolerance, 40);
    EXPECT_EQ(View()->m_bColourBackground, 1);
    EXPECT_NE(View()->m_pModelTexture->GetWidth(), nWidth);

    // Cancel keeps everything.
    AfxSetDialogTestHook([](CDialog* p) {
        p->SetDlgItemText(IDC_BACK_SCREEN, "7");
        p->EndDialog(IDCANCEL);
    });
    View()->EditBackground();
    EXPECT_EQ(View()->m_nScreenTolerance, 40);
}

TEST_F(ViewSettings, DoubleClickingANetPointOfNeitherTypeSetsItsHeightInOneUndoStep)
{
    View()->m_nTool = CDrapeonView::toolGrid;
    for (auto c : {std::make_pair(-40.f, 40.f), {40.f, 40.f}, {40.f, -40.f}, {-40.f, -40.f}})
        Click(c.first, c.second);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    CFabricGrid* g = Frame()->GetGrid(0);
    View()->m_nTool = CDrapeonView::toolSelect;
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
