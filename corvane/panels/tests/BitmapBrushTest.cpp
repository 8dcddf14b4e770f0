// Bitmap brushes: the Bitmap Brush dialog's list of the brush folder, a brush made from the
// clipboard (its name checked, its file as bytes), Delete, and how a brush file is drawn in
// the brush panel, scaled and turned, or told as unreadable.
#include "BitmapBrushDlg.h"
#include "BrushPicture.h"
#include "PaletteFixture.h"

#include <cstring>
#include <string>

namespace {

// A bottom-up 24-bit picture whose pixel (x, y) has the colour fn gives, as a packed bitmap.
std::string PackedPicture(int w, int h, std::function<COLORREF(int, int)> fn)
{
    const int nStride = (w * 3 + 3) / 4 * 4;
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof(bi);
    bi.biWidth = w;
    bi.biHeight = h;
    bi.biPlanes = 1;
    bi.biBitCount = 24;
    bi.biSizeImage = (DWORD)(nStride * h);
    std::string bytes(reinterpret_cast<const char*>(&bi), sizeof(bi));
    for (int y = h - 1; y >= 0; y--) {
        std::string row((size_t)nStride, '\0');
        for (int x = 0; x < w; x++) {
            COLORREF cr = fn(x, y);
            row[(size_t)x * 3] = (char)GetBValue(cr);
            row[(size_t)x * 3 + 1] = (char)GetGValue(cr);
            row[(size_t)x * 3 + 2] = (char)GetRValue(cr);
        }
        bytes += row;
    }
    return bytes;
}

std::string BmpFile(const std::string& packed)
{
    BITMAPFILEHEADER bf = {};
    bf.bfType = 0x4D42;
    bf.bfSize = (DWORD)(sizeof(bf) + packed.size());
    bf.bfOffBits = (DWORD)(sizeof(bf) + sizeof(BITMAPINFOHEADER));
    return std::string(reinterpret_cast<const char*>(&bf), sizeof(bf)) + packed;
}

BOOL PutOnClipboard(const std::string& packed)
{
    if (!OpenClipboard(nullptr))
        return FALSE;
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, packed.size());
    memcpy(GlobalLock(h), packed.data(), packed.size());
    GlobalUnlock(h);
    BOOL bPut = SetClipboardData(CF_DIB, h) != nullptr;
    CloseClipboard();
    return bPut;
}

void EmptyTheClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

class BitmapBrush : public CPaletteFixture {
protected:
    BitmapBrush() { EmptyTheClipboard(); }
    ~BitmapBrush() override { EmptyTheClipboard(); }

    CString Folder() { return DesignFolder() + "\\brush"; }
    void WriteBrush(LPCTSTR lpszFile, const std::string& bytes) { ASSERT_TRUE(AfxTestWriteFile(Folder() + "\\" + lpszFile, bytes)); }
    // Runs the dialog opened on a path; fn works it and ends it.
    INT_PTR Run(CBitmapBrushDlg& dlg, std::function<void(CBitmapBrushDlg*)> fn)
    {
        AfxSetDialogTestHook([&](CDialog* pDlg) { fn(static_cast<CBitmapBrushDlg*>(pDlg)); });
        return dlg.DoModal();
    }
    static std::vector<CString> Listed(CBitmapBrushDlg* p)
    {
        std::vector<CString> names;
        for (int i = 0; i < p->m_wndList.GetCount(); i++) {
            CString s;
            p->m_wndList.GetLBText(i, s);
            names.push_back(s);
        }
        return names;
    }
    static CString Selected(CBitmapBrushDlg* p)
    {
        CString s;
        if (p->m_wndList.GetCurSel() != CB_ERR)
            p->m_wndList.GetLBText(p->m_wndList.GetCurSel(), s);
        return s;
    }
    static void Press(CDialog* p, int nID)
    {
        p->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)p->GetDlgItem(nID)->m_hWnd);
    }
    std::string Red4x3() { return PackedPicture(4, 3, [](int, int) { return RGB(255, 0, 0); }); }
};

TEST_F(BitmapBrush, ListsArchiveFilesEndingInBrsUnderTheirNames)
{
    MakeFrame();
    const std::string bmp = BmpFile(Red4x3());
    WriteBrush("Star.BRS", bmp);
    WriteBrush("star.brs.bak", bmp);
    WriteBrush("moon.brs", bmp);
    WriteBrush("notes.txt", "x");
    ASSERT_TRUE(AfxCreateFolder(Folder() + "\\folder.brs"));
    ASSERT_TRUE(AfxSetFileAttributes(Folder() + "\\moon.brs", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(PutOnClipboard(Red4x3()));
    CBitmapBrushDlg dlg;
    Run(dlg, [&](CBitmapBrushDlg* p) {
        EXPECT_EQ(Listed(p), (std::vector<CString>{"Star"}));
        EXPECT_EQ(ItemText(p, IDC_BRUSH_COUNT), "1");
        // Nothing was asked for: the first is chosen and shown.
        EXPECT_EQ(Selected(p), "Star");
        EXPECT_EQ(p->m_strPath, Folder() + "\\Star.brs");
        EXPECT_EQ(p->m_wndPreview.m_strFile, Folder() + "\\Star.brs");
        EXPECT_TRUE(p->m_btnFromClipboard.IsWindowEnabled());
        // A brush the dialog writes itself is listed at once.
        p->m_wndList.SetWindowText("flower");
        Press(p, IDC_BRUSH_FROM_CLIPBOARD);
        EXPECT_EQ(Listed(p), (std::vector<CString>{"flower", "Star"}));
        EXPECT_EQ(ItemText(p, IDC_BRUSH_COUNT), "2");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(AfxTestReadFile(Folder() + "\\flower.brs"), BmpFile(Red4x3()));
}

TEST_F(BitmapBrush, OpensOnTheBrushItWasGivenOrOnNone)
{
    MakeFrame();
    WriteBrush("a.brs", BmpFile(Red4x3()));
    WriteBrush("b.brs", BmpFile(Red4x3()));
    CBitmapBrushDlg dlg;
    dlg.m_strPath = Folder() + "\\b.brs";
    Run(dlg, [&](CBitmapBrushDlg* p) {
        EXPECT_EQ(Selected(p), "b");
        EXPECT_EQ(p->m_wndPreview.m_strFile, Folder() + "\\b.brs");
        EXPECT_FALSE(p->m_btnFromClipboard.IsWindowEnabled()); // nothing on the clipboard
        p->m_wndList.SetCurSel(0);
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BRUSH_LIST, CBN_SELCHANGE), (LPARAM)p->m_wndList.m_hWnd);
        EXPECT_EQ(p->m_strPath, Folder() + "\\a.brs");
        EXPECT_EQ(p->m_wndPreview.m_strFile, Folder() + "\\a.brs");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dlg.m_strPath, Folder() + "\\a.brs");

    CBitmapBrushDlg other;
    other.m_strPath = "C:\\elsewhere\\gone.brs";
    EXPECT_EQ(Run(other, [&](CBitmapBrushDlg* p) {
        EXPECT_EQ(p->m_wndList.GetCurSel(), CB_ERR);
        EXPECT_EQ(p->m_strPath, "C:\\elsewhere\\gone.brs");
        p->SendMessage(WM_COMMAND, IDOK);
    }), IDOK);
    EXPECT_TRUE(other.m_strPath.IsEmpty()); // OK without a selection: no brush
}

TEST_F(BitmapBrush, AMissingFolderListsNothing)
{
    MakeFrame();
    ASSERT_TRUE(AfxRemoveFolder(Folder()));
    CBitmapBrushDlg dlg;
    Run(dlg, [&](CBitmapBrushDlg* p) {
        EXPECT_TRUE(Listed(p).empty());
        EXPECT_EQ(ItemText(p, IDC_BRUSH_COUNT), "0");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(dlg.m_strPath.IsEmpty());
}

TEST_F(BitmapBrush, CreatingOverAnExistingBrushAsksFirst)
{
    MakeFrame();
    WriteBrush("flower.brs", "old");
    ASSERT_TRUE(PutOnClipboard(Red4x3()));
    for (int nAnswer : {IDNO, IDYES}) {
        CBitmapBrushDlg dlg;
        CMessageBoxScript boxes;
        boxes.Answer(nAnswer);
        Run(dlg, [&](CBitmapBrushDlg* p) {
            p->m_wndList.SetWindowText("flower");
            Press(p, IDC_BRUSH_FROM_CLIPBOARD);
            p->SendMessage(WM_COMMAND, IDCANCEL);
        });
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Overwrite?");
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_YESNO);
        EXPECT_EQ(AfxTestReadFile(Folder() + "\\flower.brs"), nAnswer == IDNO ? std::string("old") : BmpFile(Red4x3()));
    }
}

TEST_F(BitmapBrush, NamesThatAreNoFileNameAreRefusedAndNothingIsWritten)
{
    MakeFrame();
    ASSERT_TRUE(PutOnClipboard(Red4x3()));
    const char* kNames[] = {"", "a\\b", "..\\up", "a/b", "c:x", "st*r", "wh?", "q\"uote", "<a>", "p|pe", ".", "..",
                            "dot.", "blank "};
    for (const char* name : kNames) {
        CBitmapBrushDlg dlg;
        CMessageBoxScript boxes;
        Run(dlg, [&](CBitmapBrushDlg* p) {
            p->m_wndList.SetWindowText(name);
            Press(p, IDC_BRUSH_FROM_CLIPBOARD);
            p->SendMessage(WM_COMMAND, IDCANCEL);
        });
        ASSERT_EQ(boxes.Boxes().size(), 1u) << name;
        EXPECT_EQ(boxes.Boxes()[0].text.Left(40), "Please specify the paintbrush name first") << name;
    }
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(Folder() + "\\*.brs"));
    EXPECT_FALSE(AfxFileExists(DesignFolder() + "\\up.brs"));
    EXPECT_TRUE(CBitmapBrushDlg::IsValidBrushName("花朵"));
    EXPECT_TRUE(CBitmapBrushDlg::IsValidBrushName("a.b"));
}

TEST_F(BitmapBrush, DeleteRemovesTheListedFileAndSelectsTheOneBefore)
{
    MakeFrame();
    for (const char* name : {"a.brs", "b.brs", "c.brs"})
        WriteBrush(name, BmpFile(Red4x3()));
    // A file elsewhere of a listed brush's name is not what Delete removes.
    const CString strOutside = m_tree / "c.brs";
    ASSERT_TRUE(AfxTestWriteFile(strOutside, "mine"));
    CBitmapBrushDlg dlg;
    dlg.m_strPath = strOutside;
    Run(dlg, [&](CBitmapBrushDlg* p) {
        EXPECT_EQ(Selected(p), "c");
        {
            CMessageBoxScript boxes;
            boxes.Answer(IDNO);
            Press(p, IDC_BRUSH_DELETE);
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, "Really want to delete?");
        }
        EXPECT_EQ(Listed(p).size(), 3u);
        CMessageBoxScript boxes;
        boxes.Answer(IDYES);
        Press(p, IDC_BRUSH_DELETE);
        EXPECT_EQ(Listed(p), (std::vector<CString>{"a", "b"}));
        EXPECT_EQ(Selected(p), "b");
        EXPECT_EQ(p->m_strPath, Folder() + "\\b.brs");
        EXPECT_EQ(ItemText(p, IDC_BRUSH_COUNT), "2");
        p->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(AfxFileExists(Folder() + "\\c.brs"));
    EXPECT_EQ(AfxTestReadFile(strOutside), "mine");
    EXPECT_TRUE(AfxFileExists(Folder() + "\\b.brs"));
}

TEST_F(BitmapBrush, AFailedWriteIsToldAndTheListStays)
{
    MakeFrame();
    ASSERT_TRUE(PutOnClipboard(Red4x3()));
    ASSERT_TRUE(AfxRemoveFolder(Folder()));
    CMessageBoxScript boxes;
    CBitmapBrushDlg dlg;
    Run(dlg, [&](CBitmapBrushDlg* p) {
        p->m_wndList.SetWindowText("flower");
        Press(p, IDC_BRUSH_FROM_CLIPBOARD);
        EXPECT_TRUE(Listed(p).empty());
        p->SendMessage(WM_COMMAND, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Structure picture pen emergence mistake!");
}

TEST(BrushImage, TurningAPictureByNinetyGrowsTheCanvas)
{
    CDibImage image;
    ASSERT_TRUE(image.Create(100, 50, 24, RGB(255, 255, 255)));
    for (int y = 0; y < 50; y++)
        for (int x = 0; x < 100; x++) {
            COLORREF cr = RGB(x, y, 7);
            image.SetPixel(x, y, &cr);
        }
    CDibImage turned(image);
    ASSERT_TRUE(RotateBrushImage(&turned, 90));
    ASSERT_EQ(turned.m_nWidth, 50);
    ASSERT_EQ(turned.m_nHeight, 100);
    COLORREF cr = 0;
    for (const POINT& pt : {POINT{1, 0}, POINT{10, 20}, POINT{49, 99}, POINT{25, 50}}) {
        ASSERT_TRUE(turned.GetPixel(pt.x, pt.y, cr));
        EXPECT_EQ(cr, RGB(pt.y, 50 - pt.x, 7)) << pt.x << ", " << pt.y;
    }
    ASSERT_TRUE(turned.GetPixel(0, 30, cr));
    EXPECT_EQ(cr, RGB(255, 255, 255)); // column 0 has no source: white
    CDibImage same(image);
    ASSERT_TRUE(RotateBrushImage(&same, 0));
    EXPECT_EQ(same.m_nWidth, 100);
    EXPECT_EQ(same.m_nHeight, 50);
    ASSERT_TRUE(same.GetPixel(99, 49, cr));
    EXPECT_EQ(cr, RGB(99, 49, 7));

    CDibImage scaled(image);
    ASSERT_TRUE(ScaleBrushImage(&scaled, 0.5f, 0.5f));
    EXPECT_EQ(scaled.m_nWidth, 50);
    EXPECT_EQ(scaled.m_nHeight, 25);
    ASSERT_TRUE(scaled.GetPixel(10, 10, cr));
    EXPECT_EQ(cr, RGB(20, 20, 7));
    CDibImage tiny(image);
    EXPECT_FALSE(ScaleBrushImage(&tiny, 0.004f, 0.004f)); // no pixel left
    EXPECT_EQ(tiny.m_nWidth, 100);
}

class BrushCells : public BitmapBrush {
protected:
    CBrushPanelDlg* Panel()
    {
        CPaletteDlg* p = MakePalette();
        if (p == nullptr)
            return nullptr;
        SelectTab(p, 2);
        p->m_wndBrushPanel.SetWindowPos(nullptr, 0, 0, 206, 83, SWP_NOMOVE | SWP_NOZORDER);
        return &p->m_wndBrushPanel;
    }
    void Repaint(CBrushPanelDlg* pPanel)
    {
        pPanel->Invalidate();
        pPanel->UpdateWindow();
    }
};

TEST_F(BrushCells, ABitmapBrushIsDrawnScaledOnWhiteInItsCell)
{
    // A 10 x 10 picture, red with a blue top-left quarter.
    WriteBrush("dot.brs", BmpFile(PackedPicture(10, 10, [](int x, int y) { return x < 5 && y < 5 ? RGB(0, 0, 255) : RGB(255, 0, 0); })));
    CBrushPanelDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    pPanel->m_aBrushes[0] = BrushEntry{1, Folder() + "\\dot.brs", 200, 100, 100, 0, 100};
    Repaint(pPanel);
    const CRect rc = pPanel->CellRect(0);
    const int left = rc.left + (rc.Width() - 20) / 2, top = rc.top + (rc.Height() - 20) / 2;
    EXPECT_EQ(PixelOf(pPanel, left + 2, top + 2), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(pPanel, left + 12, top + 12), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(pPanel, left + 19, top + 19), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(pPanel, left - 2, top + 5), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(pPanel, left + 20, top + 5), RGB(255, 255, 255));
}

TEST_F(BrushCells, AFailedScalingIsToldOnceForThatBrush)
{
    WriteBrush("dot.brs", BmpFile(Red4x3()));
    CBrushPanelDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    CMessageBoxScript boxes;
    pPanel->m_aBrushes[0] = BrushEntry{1, Folder() + "\\dot.brs", 1, 100, 100, 0, 100}; // 1 % of 4 x 3: nothing
    for (int i = 0; i < 3; i++)
        Repaint(pPanel);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Paintbrush operation mistake");
    // Another brush that fails is told for itself.
    pPanel->m_aBrushes[1] = BrushEntry{1, Folder() + "\\dot.brs", 2, 100, 100, 0, 100};
    Repaint(pPanel);
    Repaint(pPanel);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST_F(BrushCells, ADamagedBrushFileShowsItsTextInTheCellWithoutABox)
{
    const std::string good = BmpFile(Red4x3());
    std::string badHeader = good;
    badHeader[14] = 7; // header size
    std::string hugeWidth = good;
    hugeWidth[18] = (char)0xFF;
    hugeWidth[19] = (char)0xFF;
    hugeWidth[20] = (char)0xFF;
    hugeWidth[21] = 0x7F;
    const struct {
        const char* name;
        std::string bytes;
    } kFiles[] = {{"empty", ""}, {"truncated rows", good.substr(0, good.size() - 5)}, {"header only", good.substr(0, 54)},
                  {"bad header size", badHeader}, {"huge width", hugeWidth}, {"not a picture", "GIF89a garbage"}};
    CBrushPanelDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    for (const auto& f : kFiles) {
        WriteBrush("bad.brs", f.bytes);
        pPanel->m_aBrushes[0] = BrushEntry{1, Folder() + "\\bad.brs", 100, 100, 100, 0, 100};
        CDibImage image;
        EXPECT_EQ(MakeBrushPicture(pPanel->m_aBrushes[0], &image), brushPictureUnreadable) << f.name;
        Repaint(pPanel);
        // The text is drawn in black across the cell's middle.
        const CRect rc = pPanel->CellRect(0);
        int nDark = 0;
        for (int y = rc.top; y < rc.bottom; y++)
            for (int x = rc.left + 1; x < rc.right - 1; x++)
                nDark += PixelOf(pPanel, x, y) == RGB(0, 0, 0);
        EXPECT_GT(nDark, 5) << f.name;
    }
    // Every cut of a sound file is read without harm.
    for (size_t n = 0; n < good.size(); n++) {
        WriteBrush("cut.brs", good.substr(0, n));
        CDibImage image;
        EXPECT_NE(MakeBrushPicture(BrushEntry{1, Folder() + "\\cut.brs", 100, 100, 100, 0, 100}, &image), brushPictureOk) << n;
    }
    CDibImage image;
    EXPECT_EQ(MakeBrushPicture(BrushEntry{1, Folder() + "\\missing.brs", 100, 100, 100, 0, 100}, &image), brushPictureUnreadable);
    EXPECT_EQ(MakeBrushPicture(BrushEntry{1, CString(), 100, 100, 100, 0, 100}, &image), brushPictureNone);
}

} // namespace
