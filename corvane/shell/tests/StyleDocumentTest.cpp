// The style document: new styles, opening, saving into the libraries, titles, the question
// at closing, image files under any name, dropped files and scans.
#include "StyleFixture.h"

#include "NewStyleDlg.h"
#include "OpenStyleDlg.h"
#include "ScanLibrary.h"
#include "SelectStyleDlg.h"

#include <shlobj.h>

namespace {

class StyleDocument : public CStyleFixture {
protected:
    // Answers the next Save As dialog with a category and a typed name.
    static void SaveAsAnswer(int nCategory, LPCTSTR lpszName)
    {
        CString name(lpszName);
        OnNextDialog<CSelectStyleDlg>([=](CSelectStyleDlg& dlg) {
            EXPECT_TRUE(dlg.m_bSaveMode);
            dlg.m_wndCategory.SetCurSel(nCategory);
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_BOX, CBN_SELCHANGE), (LPARAM)dlg.m_wndCategory.m_hWnd);
            dlg.m_wndName.SetWindowText(name);
            Press(dlg, IDOK);
        });
    }

    // Chooses a file type (1 the first) in the running file dialog, as the user does.
    static void ChooseType(CDialog* pDlg, int nType)
    {
        HWND hExplorer = ::GetParent(pDlg->m_hWnd);
        HWND hTypes = ::GetDlgItem(hExplorer, 1136);
        ::SendMessageW(hTypes, CB_SETCURSEL, (WPARAM)(nType - 1), 0);
        ::SendMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(1136, CBN_SELCHANGE), (LPARAM)hTypes);
    }

    // Paints one pixel of the document's picture.
    static void Paint(CCorvaneDoc* pDoc, int x, int y, COLORREF cr)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pDoc->m_hBitmap);
        dc.SetPixel(x, y, cr);
        ::SelectObject(dc.m_hDC, hOld);
        pDoc->SetModifiedFlag(TRUE);
    }
};

TEST(NewStyleSize, UnitsBecomePixelsAtTheScreensResolution)
{
    struct Case {
        int unit, w, h, cx, cy;
    } cases[] = {
        {0, 500, 500, 500, 500}, {1, 10, 5, 377, 188}, {2, 2, 1, 192, 96}, {3, 7, 9, 7, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNewStyleDlg::PixelSize(c.unit, c.w, c.h, 96, 96), CSize(c.cx, c.cy)) << c.unit;
}

TEST_F(StyleDocument, NewStyleIsWhiteOfTheEnteredSizeAndTheDialogRemembersTheLastEntry)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    HDC hScreen = GetDC(nullptr);
    int nDpi = GetDeviceCaps(hScreen, LOGPIXELSX);
    ReleaseDC(nullptr, hScreen);
    ASSERT_EQ(nDpi, 96);
    int nUnit = -1;
    CString width, height;
    OnNextDialog<CNewStyleDlg>([&](CNewStyleDlg& dlg) {
        nUnit = dlg.IsDlgButtonChecked(IDC_UNIT_PIXEL) ? 0 : -1;
        dlg.GetDlgItemText(IDC_STYLE_WIDTH, width);
        dlg.GetDlgItemText(IDC_STYLE_HEIGHT, height);
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_NEW);
    EXPECT_EQ(nUnit, 0);
    EXPECT_EQ(width, CString("500"));
    EXPECT_EQ(height, CString("500"));
    EXPECT_TRUE(Documents().empty());

    CCorvaneDoc* pDoc = NewStyle(1, 10, 5);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_nImageWidth, 377);
    EXPECT_EQ(pDoc->m_nImageHeight, 188);
    EXPECT_TRUE(pDoc->m_bNew);
    EXPECT_EQ(pDoc->GetTitle().Left(9), CString("New Style"));
    CDibImage image;
    ASSERT_TRUE(image.Attach(pDoc->CopyPictureDib()));
    EXPECT_EQ(image.m_nBitCount, 24);
    COLORREF cr = 0;
    ASSERT_TRUE(image.GetPixel(376, 187, cr));
    EXPECT_EQ(cr, RGB(255, 255, 255));
    EXPECT_EQ(pFrame->m_nNewUnit, 1);

    BOOL bInch = FALSE;
    OnNextDialog<CNewStyleDlg>([&](CNewStyleDlg& dlg) {
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_UNIT_CM));
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_STYLE_WIDTH), 10u);
        dlg.CheckRadioButton(IDC_UNIT_PIXEL, IDC_UNIT_INCH, IDC_UNIT_INCH);
        Press(dlg, IDC_UNIT_INCH);
        dlg.SetDlgItemInt(IDC_STYLE_WIDTH, 2);
        dlg.SetDlgItemInt(IDC_STYLE_HEIGHT, 1);
        bInch = TRUE;
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_FILE_NEW);
    ASSERT_TRUE(bInch);
    ASSERT_EQ(Documents().size(), 2u);
    EXPECT_EQ(Documents()[1]->m_nImageWidth, 192);
    EXPECT_EQ(Documents()[1]->m_nImageHeight, 96);
}

TEST_F(StyleDocument, SaveAsIntoACategoryWritesTheItemAndTitlesItByTheNameList)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneDoc* pDoc = NewStyle(0, 40, 30);
    ASSERT_NE(pDoc, nullptr);
    Paint(pDoc, 5, 7, RGB(200, 10, 20));
    SaveAsAnswer(3, "coat");
    Command(ID_FILE_SAVE); // a new style goes to Save As
    CString path = Des("style\\3\\coat\\style.bmp");
    std::string bytes = AfxTestReadFile(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(BmpPixel(bytes, 5, 7), 0xC80A14);
    EXPECT_EQ(BmpPixel(bytes, 0, 0), 0xFFFFFF);
    EXPECT_EQ(pDoc->GetTitle(), CString("Jacket\\coat"));
    EXPECT_EQ(pDoc->m_strFilePath, path);
    EXPECT_FALSE(pDoc->m_bNew);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_FALSE(m_app.m_bThumbnailBrowser); // the name dialog was shown last

    // Saved again in place, through the library's own command.
    Paint(pDoc, 6, 7, RGB(0, 0, 255));
    EXPECT_TRUE(UpdateState(ID_SAVE_STYLE).bEnabled);
    EXPECT_FALSE(UpdateState(ID_SAVE_FABRIC).bEnabled);
    Command(ID_SAVE_STYLE);
    EXPECT_EQ(BmpPixel(AfxTestReadFile(path), 6, 7), 0x0000FF);
}

TEST_F(StyleDocument, SaveAsIntoAnotherLibraryMovesTheStyleThereOnlyWhenConfirmed)
{
    ASSERT_NE(Start(), nullptr);
    m_app.m_nLibraryKind = libraryFabric;
    m_app.m_bKindFromPath = FALSE;
    CDocument* pOpened = m_app.OpenDocumentFile(Des("patten\\2\\red\\style.bmp"));
    ASSERT_NE(pOpened, nullptr);
    CCorvaneDoc* pDoc = static_cast<CCorvaneDoc*>(pOpened);
    EXPECT_EQ(pDoc->m_nLibraryKind, libraryFabric);
    ASSERT_TRUE(AfxTestWriteFile(Des("patten\\2\\red\\style.net"), "grids of red"));
    OnNextDialog<CSelectStyleDlg>([](CSelectStyleDlg& dlg) {
        EXPECT_EQ(dlg.m_nKind, libraryPart);
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_SAVE_AS_PARTS);
    EXPECT_EQ(pDoc->m_nLibraryKind, libraryFabric);
    SaveAsAnswer(1, "pocket");
    Command(ID_SAVE_AS_PARTS);
    EXPECT_EQ(pDoc->m_nLibraryKind, libraryPart);
    EXPECT_EQ(pDoc->GetTitle(), CString("口袋\\pocket"));
    EXPECT_TRUE(AfxFileExists(Des("part\\1\\pocket\\style.bmp")));
    // The view holds no grids of its own: the item's grid file goes along.
    EXPECT_EQ(AfxTestReadFile(Des("part\\1\\pocket\\style.net")), "grids of red");
    EXPECT_TRUE(UpdateState(ID_CLOSE_PARTS).bEnabled);
    EXPECT_FALSE(UpdateState(ID_CLOSE_FABRIC).bEnabled);
}

TEST_F(StyleDocument, ClosingAskedToSaveKeepsTheWindowWhenTheSaveDoesNotHappen)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneDoc* pDoc = NewStyle(0, 20, 20);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetModifiedFlag(TRUE);
    CMessageBoxScript boxes;
    boxes.Answer(IDCANCEL);
    EXPECT_FALSE(pDoc->SaveModified());
    boxes.Answer(IDYES);
    OnNextDialog<CSelectStyleDlg>([](CSelectStyleDlg& dlg) {
        EXPECT_EQ(dlg.m_nKind, libraryStyle);
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(pDoc->SaveModified());
    EXPECT_TRUE(pDoc->IsModified());
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Keep to modification style diagram?"));
    EXPECT_EQ(boxes.Boxes()[0].type & (MB_TYPEMASK | MB_ICONMASK), (UINT)(MB_YESNOCANCEL | MB_ICONQUESTION));
    // Closing through the command with No closes without saving.
    boxes.Answer(IDNO);
    Command(ID_CLOSE_STYLE);
    EXPECT_TRUE(Documents().empty());
}

TEST_F(StyleDocument, AFailedSaveSaysSoAndKeepsTheChanges)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneDoc* pDoc = NewStyle(0, 20, 20);
    ASSERT_NE(pDoc, nullptr);
    SaveAsAnswer(0, "kept");
    Command(ID_FILE_SAVE);
    ASSERT_FALSE(pDoc->m_bNew);
    Paint(pDoc, 1, 1, 0);
    // The item folder is gone and a file stands in its place: nothing can be written.
    AfxTestRemoveTree(Des("style\\0\\kept"));
    ASSERT_TRUE(AfxTestWriteFile(Des("style\\0\\kept"), "a file"));
    CMessageBoxScript boxes;
    boxes.Answer(IDYES);
    EXPECT_FALSE(pDoc->SaveModified());
    EXPECT_TRUE(pDoc->IsModified());
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, CString("Save the text file the failure"));
}

TEST_F(StyleDocument, SaveImageFileWritesBmpContentUnderTheChosenTypesName)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneDoc* pDoc = NewStyle(0, 16, 8);
    ASSERT_NE(pDoc, nullptr);
    Paint(pDoc, 3, 2, RGB(0, 255, 0));
    CTempFolder out;
    int nFilter = 0;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        CFileDialog* pFile = dynamic_cast<CFileDialog*>(pDlg);
        ASSERT_NE(pFile, nullptr);
        nFilter = (int)pFile->m_ofn.nFilterIndex;
        ChooseType(pDlg, 2); // GIF
        AfxTestFileAnswer(out / "copy")(pDlg);
    });
    Command(ID_SAVE_IMAGE_FILE);
    EXPECT_EQ(nFilter, 1);
    EXPECT_EQ(pDoc->m_nImageFilter, 2);
    std::string bytes = AfxTestReadFile(out / "copy.gif");
    EXPECT_EQ(BmpPixel(bytes, 3, 2), 0x00FF00);
    EXPECT_TRUE(pDoc->IsModified()); // a copy: the style itself is not saved

    // All files saves nothing without a type in the name.
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        ChooseType(pDlg, 7);
        AfxTestFileAnswer(out / "plain")(pDlg);
    });
    Command(ID_SAVE_IMAGE_FILE);
    EXPECT_FALSE(AfxFileExists(out / "plain"));

    // A plain save to a photo's name is refused: the photo is not overwritten.
    ASSERT_TRUE(AfxTestWriteFile(out / "photo.jpg", "JFIF"));
    CMessageBoxScript boxes;
    EXPECT_FALSE(pDoc->OnSaveDocument(out / "photo.jpg"));
    EXPECT_EQ(AfxTestReadFile(out / "photo.jpg"), "JFIF");

    // Read Image File opens the copy and remembers its type.
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        ChooseType(pDlg, 2);
        AfxTestFileAnswer(out / "copy.gif")(pDlg);
    });
    Command(ID_READ_IMAGE_FILE);
    ASSERT_EQ(Documents().size(), 2u);
    EXPECT_EQ(Documents()[1]->m_nImageWidth, 16);
    EXPECT_EQ(m_pFrame->m_nImageFilter, 2);
    EXPECT_EQ(m_pFrame->m_strImageExt, CString("*.gif"));
}

TEST_F(StyleDocument, ARecentFileTakesItsLibraryFromThePathWithAnyCase)
{
    ASSERT_NE(Start(), nullptr);
    CString des = m_app.m_profile.m_strDesignFolder;
    ASSERT_TRUE(m_app.m_bKindFromPath);
    CDocument* pDoc = m_app.OpenDocumentFile(des + "\\Patten\\2\\red\\style.bmp");
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(static_cast<CCorvaneDoc*>(pDoc)->m_nLibraryKind, libraryFabric);
    EXPECT_EQ(pDoc->GetTitle(), CString("花布\\red"));
    EXPECT_EQ(m_app.m_nLibraryKind, libraryStyle); // put back for the next open
}

TEST_F(StyleDocument, AFileThatCannotBeReadOpensNothingAndSaysSo)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(AfxTestWriteFile(Des("style\\0\\wide\\style.bmp"), "BM but no picture"));
    CMessageBoxScript boxes;
    EXPECT_EQ(m_app.OpenDocumentFile(Des("style\\0\\wide\\style.bmp")), nullptr);
    EXPECT_EQ(m_app.OpenDocumentFile(Des("style\\0\\gone\\style.bmp")), nullptr);
    EXPECT_TRUE(Documents().empty());
    ASSERT_GE(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("The document has already damaged!"));
    EXPECT_EQ(boxes.Boxes()[1].text, CString("The appointed document is nonexistent"));
}

TEST_F(StyleDocument, ThreeDroppedFilesOpenThreeWindows)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    std::wstring names;
    for (const char* item : {"style\\0\\wide\\style.bmp", "patten\\0\\white\\style.bmp", "part\\0\\collar\\style.bmp"})
        names += AfxGbkToWide(Des(item)) + L'\0';
    names += L'\0';
    HGLOBAL hDrop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size() * sizeof(WCHAR));
    ASSERT_NE(hDrop, nullptr);
    DROPFILES* p = static_cast<DROPFILES*>(GlobalLock(hDrop));
    p->pFiles = sizeof(DROPFILES);
    p->fWide = TRUE;
    memcpy(p + 1, names.data(), names.size() * sizeof(WCHAR));
    GlobalUnlock(hDrop);
    pFrame->SendMessage(WM_DROPFILES, (WPARAM)hDrop);
    ASSERT_EQ(Documents().size(), 3u);
    EXPECT_EQ(Documents()[0]->m_nLibraryKind, libraryStyle);
    EXPECT_EQ(Documents()[1]->m_nLibraryKind, libraryFabric);
    EXPECT_EQ(Documents()[2]->m_nLibraryKind, libraryPart);
    EXPECT_EQ(Documents()[2]->GetTitle(), CString("领子\\collar"));
}

TEST_F(StyleDocument, AScannedPictureBecomesOneNewStyle)
{
    ASSERT_NE(Start(), nullptr);
    CString scan = Des("style\\0\\wide\\style.bmp");
    AfxSetEnvironmentVariable("EZTW32_SCAN", scan);
    Command(ID_SCANNING_INPUT);
    AfxSetEnvironmentVariable("EZTW32_SCAN", nullptr);
    ASSERT_EQ(Documents().size(), 1u);
    CCorvaneDoc* pDoc = Documents()[0];
    EXPECT_EQ(pDoc->m_nImageWidth, 400);
    EXPECT_EQ(pDoc->m_nImageHeight, 200);
    EXPECT_TRUE(pDoc->m_bNew);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(g_hScannedPicture, nullptr);
    EXPECT_FALSE(m_app.m_bNewFromScan);
    // The next new style asks for its size again.
    BOOL bAsked = FALSE;
    OnNextDialog<CNewStyleDlg>([&](CNewStyleDlg& dlg) {
        bAsked = TRUE;
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_NEW);
    EXPECT_TRUE(bAsked);
}

TEST_F(StyleDocument, ReopenedFromTheThumbnailsTheSavedStyleShowsTheSamePixels)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneDoc* pDoc = NewStyle(0, 30, 20);
    ASSERT_NE(pDoc, nullptr);
    Paint(pDoc, 29, 19, RGB(10, 20, 30));
    SaveAsAnswer(3, "coat");
    Command(ID_SAVE_AS_STYLE);
    std::string saved = AfxTestReadFile(Des("style\\3\\coat\\style.bmp"));
    Command(ID_CLOSE_STYLE);
    ASSERT_TRUE(Documents().empty());
    // After Save As the name dialog comes; its button 3 brings the thumbnails.
    OnNextDialog<CSelectStyleDlg>([&](CSelectStyleDlg& dlg) {
        EXPECT_EQ(dlg.m_nKind, libraryStyle);
        OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& thumbs) {
            thumbs.m_wndCategory.SetCurSel(3);
            thumbs.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_BOX, CBN_SELCHANGE), (LPARAM)thumbs.m_wndCategory.m_hWnd);
            ASSERT_EQ(thumbs.m_aItems.GetSize(), 1);
            Press(thumbs, IDOK);
        });
        Press(dlg, IDC_BROWSE_OTHER);
    });
    Command(ID_FILE_OPEN);
    ASSERT_EQ(Documents().size(), 1u);
    CCorvaneDoc* pAgain = Documents()[0];
    EXPECT_EQ(pAgain->GetTitle(), CString("Jacket\\coat"));
    CDibImage image;
    ASSERT_TRUE(image.Attach(pAgain->CopyPictureDib()));
    COLORREF cr = 0;
    ASSERT_TRUE(image.GetPixel(29, 19, cr));
    EXPECT_EQ(cr, RGB(10, 20, 30));
    EXPECT_EQ(BmpPixel(saved, 29, 19), 0x0A141E);
}

} // namespace
