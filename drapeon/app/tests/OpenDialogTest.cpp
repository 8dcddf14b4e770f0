// The Open dialog with preview, driven in the class library's stand-in explorer dialog: the
// preview of design files and BMP files with their texts, the "Show Preview" switch, damaged
// and foreign files; and the Open command choosing the reader by the name's last letters.
#include "ToolFixture.h"

#include "BmpDialog.h"
#include "DrapeonDoc.h"
#include "core/DesignFile.h"

#include "testing/fwtesting.h"

#include <cstring>

namespace {

// A 24-bit picture's header and bottom-up rows of one colour.
std::string Picture24(int w, int h, COLORREF cr)
{
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof bi;
    bi.biWidth = w;
    bi.biHeight = h;
    bi.biPlanes = 1;
    bi.biBitCount = 24;
    bi.biCompression = BI_RGB;
    const int stride = ((w * 24 + 31) / 32) * 4;
    bi.biSizeImage = (DWORD)(stride * h);
    std::string bytes(reinterpret_cast<const char*>(&bi), sizeof bi);
    std::string row((size_t)stride, '\0');
    for (int x = 0; x < w; ++x) {
        row[(size_t)x * 3] = (char)GetBValue(cr);
        row[(size_t)x * 3 + 1] = (char)GetGValue(cr);
        row[(size_t)x * 3 + 2] = (char)GetRValue(cr);
    }
    for (int y = 0; y < h; ++y)
        bytes += row;
    return bytes;
}

std::string BmpFile(int w, int h, COLORREF cr)
{
    std::string picture = Picture24(w, h, cr);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof(BITMAPINFOHEADER);
    file.bfSize = (DWORD)(sizeof file + picture.size());
    return std::string(reinterpret_cast<const char*>(&file), sizeof file) + picture;
}

// The start of a design file: the magic and the preview block, then some body bytes.
std::string DesignStart(const std::string* pPicture)
{
    std::string bytes(scene::kDesignMagic, scene::kDesignMagicSize);
    int32_t flag = pPicture != nullptr ? 1 : 0;
    bytes.append(reinterpret_cast<const char*>(&flag), 4);
    if (pPicture != nullptr)
        bytes += *pPicture;
    return bytes + std::string(64, '\0');
}

class OpenDialog : public Tools {
protected:
    void SetUp() override
    {
        Tools::SetUp();
        CBmpDialog::s_bShowPreview = TRUE;
        const std::string red = Picture24(16, 8, RGB(255, 0, 0));
        AfxTestWriteFile(m_dir / "plain.s3d", DesignStart(nullptr));
        AfxTestWriteFile(m_dir / "red.s3d", DesignStart(&red));
        AfxTestWriteFile(m_dir / "foreign.s3d", std::string(200, 'x'));
        // A header that claims far more rows than the file holds.
        std::string huge = Picture24(16, 8, RGB(255, 0, 0)).substr(0, sizeof(BITMAPINFOHEADER));
        reinterpret_cast<BITMAPINFOHEADER*>(&huge[0])->biHeight = 20000;
        AfxTestWriteFile(m_dir / "cut.s3d", DesignStart(&huge));
        AfxTestWriteFile(m_dir / "green.bmp", BmpFile(1024, 768, RGB(0, 255, 0)));
    }
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        CBmpDialog::s_bShowPreview = FALSE;
        Tools::TearDown();
    }
    // Runs the dialog in the test folder with the function as the user, then cancels it.
    void Run(const std::function<void(CBmpDialog*, CWnd*)>& user)
    {
        CBmpDialog dlg(TRUE);
        CString folder = m_dir.Path();
        dlg.m_ofn.lpstrInitialDir = folder;
        bool bRan = false;
        AfxSetDialogTestHook([&](CDialog* p) {
            bRan = true;
            CBmpDialog* b = DYNAMIC_DOWNCAST(CBmpDialog, p);
            ASSERT_NE(b, nullptr);
            user(b, b->GetParent());
            if (::IsWindow(b->GetParent()->m_hWnd))
                b->GetParent()->SendMessage(WM_COMMAND, IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_TRUE(bRan);
    }
    // Lists every file of the folder, as typing *.* does.
    static void ListAll(CWnd* pExplorer)
    {
        pExplorer->SetDlgItemText(1152, "*.*");
        pExplorer->SendMessage(WM_COMMAND, IDOK);
    }
    static void Select(CWnd* pExplorer, const char* name)
    {
        HWND hList = ::GetDlgItem(pExplorer->m_hWnd, 1120);
        std::wstring wide = AfxGbkToWide(name);
        LRESULT i = ::SendMessageW(hList, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)wide.c_str());
        ASSERT_GE(i, 0) << name;
        ::SendMessageW(hList, LB_SETCURSEL, (WPARAM)i, 0);
        pExplorer->SendMessage(WM_COMMAND, MAKEWPARAM(1120, LBN_SELCHANGE), (LPARAM)hList);
    }
    static std::vector<CString> Texts(CWnd* pChild)
    {
        std::vector<CString> texts;
        for (int id = IDC_PREVIEW_WIDTH; id <= IDC_PREVIEW_SIZE; ++id) {
            CString s;
            pChild->GetDlgItemText(id, s);
            texts.push_back(s);
        }
        return texts;
    }
    // The preview area drawn into a bitmap of its size: the colour at its centre.
    static COLORREF AreaCentre(CWnd* pChild)
    {
        CWnd* pArea = pChild->GetDlgItem(IDC_PREVIEW_AREA);
        CRect rc;
        pArea->GetClientRect(&rc);
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        HBITMAP bmp = ::CreateCompatibleBitmap(screen, rc.Width(), rc.Height());
        ::ReleaseDC(nullptr, screen);
        HGDIOBJ old = ::SelectObject(dc, bmp);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = IDC_PREVIEW_AREA;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = pArea->m_hWnd;
        dis.hDC = dc;
        dis.rcItem = rc;
        pChild->SendMessage(WM_DRAWITEM, IDC_PREVIEW_AREA, (LPARAM)&dis);
        COLORREF cr = ::GetPixel(dc, rc.Width() / 2, rc.Height() / 2);
        ::SelectObject(dc, old);
        ::DeleteObject(bmp);
        ::DeleteDC(dc);
        return cr;
    }
    CTempFolder m_dir;
};

TEST_F(OpenDialog, ADesignWithoutPreviewShowsNoPictureAndOnlyItsSize)
{
    Run([&](CBmpDialog* b, CWnd* e) {
        Select(e, "plain.s3d");
        EXPECT_EQ(CBmpDialog::s_hDib, nullptr);
        EXPECT_EQ(CBmpDialog::s_hBitmap, nullptr);
        EXPECT_EQ(AreaCentre(b), ::GetSysColor(COLOR_BTNFACE));
        // Without a picture nothing is told of it; a stored preview tells only the size.
        EXPECT_EQ(Texts(b), (std::vector<CString>{"", "", "", ""}));
        Select(e, "red.s3d");
        ASSERT_NE(CBmpDialog::s_hDib, nullptr);
        EXPECT_EQ(CBmpDialog::s_nDibWidth, 16);
        EXPECT_EQ(CBmpDialog::s_nDibHeight, 8);
        EXPECT_EQ(Texts(b), (std::vector<CString>{"", "", "", "Size:0.00 Mb"}));
        EXPECT_EQ(AreaCentre(b), RGB(255, 0, 0));
    });
    EXPECT_TRUE(m_boxes->Boxes().empty());
    EXPECT_EQ(CBmpDialog::s_hDib, nullptr); // freed with the dialog
}

TEST_F(OpenDialog, ABmpThenADesignShowsTheDesignsPreview)
{
    Run([&](CBmpDialog* b, CWnd* e) {
        ListAll(e);
        Select(e, "green.bmp");
        ASSERT_NE(CBmpDialog::s_hBitmap, nullptr);
        EXPECT_EQ(Texts(b), (std::vector<CString>{"Width:1024 pixels", "Height:768 pixels", "Colors:16 millions",
                                                  "Size:2.25 Mb"}));
        EXPECT_EQ(AreaCentre(b), RGB(0, 255, 0));
        Select(e, "red.s3d");
        EXPECT_EQ(CBmpDialog::s_hBitmap, nullptr); // released at the change
        EXPECT_NE(CBmpDialog::s_hDib, nullptr);
        EXPECT_EQ(AreaCentre(b), RGB(255, 0, 0));
    });
}

TEST_F(OpenDialog, ForeignAndCutDesignFilesGiveNoPreview)
{
    Run([&](CBmpDialog* b, CWnd* e) {
        Select(e, "foreign.s3d");
        ASSERT_EQ(m_boxes->Boxes().size(), 1u);
        EXPECT_EQ(m_boxes->Boxes()[0].text, CString("version error"));
        EXPECT_EQ(CBmpDialog::s_hDib, nullptr);
        // Painting the area shows nothing and asks nothing.
        EXPECT_EQ(AreaCentre(b), ::GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(m_boxes->Boxes().size(), 1u);
        Select(e, "cut.s3d");
        EXPECT_EQ(CBmpDialog::s_hDib, nullptr);
        EXPECT_EQ(Texts(b), (std::vector<CString>{"", "", "", ""}));
        EXPECT_EQ(m_boxes->Boxes().size(), 1u);
    });
    bool bForeign = true;
    int w = 0, h = 0;
    EXPECT_EQ(CBmpDialog::ReadDesignPreview(m_dir / "cut.s3d", &bForeign, &w, &h), nullptr);
    EXPECT_FALSE(bForeign);
}

TEST_F(OpenDialog, ShowPreviewOffLoadsNothingAndIsRememberedForTheNextDialog)
{
    Run([&](CBmpDialog* b, CWnd* e) {
        EXPECT_EQ(b->IsDlgButtonChecked(IDC_SHOW_PREVIEW), (UINT)BST_CHECKED);
        Select(e, "red.s3d");
        EXPECT_NE(CBmpDialog::s_hDib, nullptr);
        ::SendMessageW(::GetDlgItem(b->m_hWnd, IDC_SHOW_PREVIEW), BM_CLICK, 0, 0);
        EXPECT_EQ(CBmpDialog::s_hDib, nullptr);
        EXPECT_EQ(Texts(b), (std::vector<CString>{"", "", "", ""}));
        ListAll(e);
        Select(e, "green.bmp");
        Select(e, "red.s3d");
        EXPECT_EQ(CBmpDialog::s_hDib, nullptr);
        EXPECT_EQ(CBmpDialog::s_hBitmap, nullptr);
    });
    EXPECT_FALSE(CBmpDialog::s_bShowPreview);
    Run([&](CBmpDialog* b, CWnd* e) {
        EXPECT_EQ(b->IsDlgButtonChecked(IDC_SHOW_PREVIEW), (UINT)BST_UNCHECKED);
        Select(e, "red.s3d");
        EXPECT_EQ(CBmpDialog::s_hDib, nullptr);
        // Switched on again, the selected file is shown at once.
        ::SendMessageW(::GetDlgItem(b->m_hWnd, IDC_SHOW_PREVIEW), BM_CLICK, 0, 0);
        EXPECT_NE(CBmpDialog::s_hDib, nullptr);
    });
    EXPECT_TRUE(CBmpDialog::s_bShowPreview);
}

TEST_F(OpenDialog, OpenReadsPatAsAnOutlineAndAMixedCaseGrdAsADesign)
{
    COutlinePart* o = Square(0, 0, 30);
    View()->m_pSelOutline = o;
    ASSERT_TRUE(View()->SaveSelectedOutline(m_dir / "x.PAT"));
    View()->m_nTool = CDrapeonView::toolGrid;
    for (auto c : {std::make_pair(-40.f, 40.f), {40.f, 40.f}, {40.f, -40.f}, {-40.f, -40.f}})
        Click(c.first, c.second);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    View()->m_nTool = CDrapeonView::toolSelect;
    ASSERT_TRUE(View()->SaveSelectedGrid(m_dir / "y.Grd"));

    const int nOutlines = Frame()->GetOutlineCount(), nGrids = Frame()->GetGridCount();
    AfxSetDialogTestHook(AfxTestFileAnswer(m_dir / "x.PAT"));
    Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    EXPECT_EQ(Frame()->GetOutlineCount(), nOutlines + 1);
    EXPECT_EQ(g_pDoc->m_strLastPath, m_dir / "x.PAT");

    m_boxes->Clear();
    g_pDoc->SetModifiedFlag(FALSE); // no question to save first
    AfxSetDialogTestHook(AfxTestFileAnswer(m_dir / "y.Grd"));
    Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    EXPECT_EQ(Frame()->GetGridCount(), nGrids);
    ASSERT_FALSE(m_boxes->Boxes().empty());
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("VERSION ERROR"));
    EXPECT_EQ(Frame()->GetOutlineCount(), nOutlines + 1); // the design stayed as it was
}

} // namespace
