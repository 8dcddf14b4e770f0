// The two library browsers on generated libraries: pages of thumbnails, their painting,
// choosing, deleting, the switch between the browsers and the Save As mode with its checks.
#include "StyleFixture.h"

#include "ImagePreview.h"
#include "LibraryTree.h"
#include "OpenStyleDlg.h"
#include "SelectStyleDlg.h"

namespace {

class LibraryBrowser : public CStyleFixture {};

INT_PTR IndexOf(const CStringArray& items, LPCTSTR lpszItemName)
{
    for (INT_PTR i = 0; i < items.GetSize(); i++) {
        if (items[i].Find(CString("\\") + lpszItemName + "\\") >= 0)
            return i;
    }
    return -1;
}

TEST(PictureFit, ScalesByTheSmallerRatioAndCentres)
{
    struct Case {
        CRect cell;
        int w, h;
        CRect want;
    } cases[] = {
        {CRect(0, 0, 100, 100), 400, 200, CRect(0, 25, 100, 75)},
        {CRect(10, 20, 110, 120), 200, 400, CRect(35, 20, 85, 120)},
        {CRect(0, 0, 100, 100), 2, 2, CRect(0, 0, 100, 100)},
        {CRect(0, 0, 64, 54), 48, 64, CRect(12, 0, 53, 54)}, // 40.5 and 11.75 rounded away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPictureRect(c.cell, c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST_F(LibraryBrowser, SeventeenItemsMakeTwoPagesAndNextShowsTheLastAloneTopLeft)
{
    ASSERT_NE(Start(), nullptr);
    m_app.BrowserMemoryOf(libraryStyle) = CCorvaneApp::BrowserMemory{-1, 1};
    BOOL bRan = FALSE;
    OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
        bRan = TRUE;
        EXPECT_EQ(dlg.m_aItems.GetSize(), 17);
        EXPECT_EQ(dlg.m_nLastPage, 1);
        EXPECT_EQ(dlg.m_nSelected, 0);
        CRect rcFirst = dlg.CellRect(0);
        Press(dlg, IDC_PAGE_NEXT);
        EXPECT_EQ(dlg.m_nPage, 1);
        EXPECT_EQ(dlg.CellRect(16), rcFirst);
        EXPECT_EQ(dlg.ItemAt(rcFirst.CenterPoint()), 16);
        EXPECT_EQ(dlg.ItemAt(rcFirst.CenterPoint() + CPoint(rcFirst.Width(), 0)), -1);
        Press(dlg, IDC_PAGE_NEXT);
        EXPECT_EQ(dlg.m_nPage, 1);
        Press(dlg, IDC_PAGE_TOP);
        EXPECT_EQ(dlg.m_nPage, 0);
        Press(dlg, IDC_PAGE_PREV);
        EXPECT_EQ(dlg.m_nPage, 0);
        Press(dlg, IDC_PAGE_BOTTOM);
        EXPECT_EQ(dlg.m_nPage, 1);
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_OPEN);
    EXPECT_TRUE(bRan);
    EXPECT_TRUE(Documents().empty());
}

TEST_F(LibraryBrowser, ThumbnailsArePaintedFittedIntoWhiteCellsAndBadFilesSaySo)
{
    ASSERT_NE(Start(), nullptr);
    // A file that is no BMP, in an item of its own.
    ASSERT_TRUE(AfxCreateFolder(Des("style\\0\\broken")));
    ASSERT_TRUE(AfxTestWriteFile(Des("style\\0\\broken\\style.bmp"), "GIF89a not a bitmap"));
    OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
        INT_PTR nWide = IndexOf(dlg.m_aItems, "wide");
        ASSERT_GE(nWide, 0);
        CRect rc;
        dlg.GetClientRect(&rc);
        CClientDC screen(&dlg);
        CDC dc;
        CBitmap bmp;
        ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
        ASSERT_TRUE(bmp.CreateCompatibleBitmap(&screen, rc.Width(), rc.Height()));
        CBitmap* pOld = dc.SelectObject(&bmp);
        dc.FillSolidRect(&rc, RGB(1, 2, 3));
        dlg.DrawCells(&dc);
        CRect cell = dlg.CellRect((int)nWide);
        CRect pic = FitPictureRect(cell, 400, 200);
        EXPECT_EQ(pic.Width(), cell.Width());
        EXPECT_EQ(dc.GetPixel(pic.CenterPoint()), RGB(20, 160, 60));
        EXPECT_EQ(dc.GetPixel(CPoint(pic.CenterPoint().x, pic.top - 3)), RGB(255, 255, 255));
        // The broken item's cell is white with its text, nothing of the picture.
        CRect broken = dlg.CellRect((int)IndexOf(dlg.m_aItems, "broken"));
        EXPECT_EQ(dc.GetPixel(broken.left + 4, broken.top + 4), RGB(255, 255, 255));
        dc.SelectObject(pOld);
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_OPEN);
}

TEST_F(LibraryBrowser, OkOpensTheSelectedItemAndRemembersItForItsLibrary)
{
    ASSERT_NE(Start(), nullptr);
    OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
        INT_PTR nWide = IndexOf(dlg.m_aItems, "wide");
        ASSERT_GE(nWide, 0);
        CPoint pt = dlg.CellRect((int)nWide).CenterPoint();
        dlg.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(dlg.m_nSelected, nWide);
        Press(dlg, IDOK);
    });
    Command(ID_FILE_OPEN);
    ASSERT_EQ(Documents().size(), 1u);
    CCorvaneDoc* pDoc = Documents()[0];
    EXPECT_EQ(pDoc->GetTitle(), CString("上衣\\wide"));
    EXPECT_EQ(pDoc->m_nImageWidth, 400);
    EXPECT_EQ(pDoc->m_nLibraryKind, libraryStyle);
    EXPECT_FALSE(pDoc->m_bNew);
    EXPECT_FALSE(m_app.m_bKindFromPath);
    EXPECT_EQ(m_app.BrowserMemoryOf(libraryStyle).m_nCategory, 0);
    EXPECT_GE(m_app.BrowserMemoryOf(libraryStyle).m_nSelected, 0);
    // The memory lies in the order template, part, decoration, fabric, style.
    EXPECT_EQ(&m_app.BrowserMemoryOf(libraryStyle), &m_app.m_aBrowserMemory[4]);
    EXPECT_EQ(&m_app.BrowserMemoryOf(libraryTemplate), &m_app.m_aBrowserMemory[0]);
}

TEST_F(LibraryBrowser, AnItemRememberedButDeletedSinceGivesTheFirstItem)
{
    ASSERT_NE(Start(), nullptr);
    m_app.BrowserMemoryOf(libraryStyle) = CCorvaneApp::BrowserMemory{16, 1};
    AfxTestRemoveTree(Des("style\\1\\coat05"));
    ASSERT_FALSE(AfxFileExists(Des("style\\1\\coat05")));
    OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
        EXPECT_EQ(dlg.m_aItems.GetSize(), 16);
        EXPECT_EQ(dlg.m_nSelected, 0);
        EXPECT_EQ(dlg.m_strSelPath, dlg.m_aItems[0]);
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_OPEN);
}

TEST_F(LibraryBrowser, AReadOnlyItemFolderIsNotListed)
{
    ASSERT_NE(Start(), nullptr);
    CString locked = Des("style\\2\\locked");
    CReadOnlyFolder readOnly(locked);
    ASSERT_TRUE(readOnly.Made());
    m_app.BrowserMemoryOf(libraryStyle) = CCorvaneApp::BrowserMemory{-1, 2};
    OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
        ASSERT_EQ(dlg.m_aItems.GetSize(), 1);
        EXPECT_GE(dlg.m_aItems[0].Find("\\dress\\"), 0);
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_OPEN);
}

TEST_F(LibraryBrowser, DeleteAsksAndRemovesTheSelectedItemOnly)
{
    ASSERT_NE(Start(), nullptr);
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    CString deleted;
    OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
        INT_PTR nCount = dlg.m_aItems.GetSize();
        Press(dlg, IDC_DELETE_THUMBNAIL); // No
        EXPECT_EQ(dlg.m_aItems.GetSize(), nCount);
        deleted = ItemFolderOfPicture(dlg.m_strSelPath);
        Press(dlg, IDC_DELETE_THUMBNAIL); // Yes
        EXPECT_EQ(dlg.m_aItems.GetSize(), nCount - 1);
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_OPEN);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Really want to delete?"));
    EXPECT_FALSE(deleted.IsEmpty());
    EXPECT_FALSE(AfxFileExists(deleted));
    EXPECT_TRUE(AfxFolderExists(Des("style\\0")));
}

TEST_F(LibraryBrowser, EachBrowserHandsOverToTheOtherOnTheSameItem)
{
    ASSERT_NE(Start(), nullptr);
    m_app.BrowserMemoryOf(libraryStyle) = CCorvaneApp::BrowserMemory{3, 1};
    int nNameItem = -1;
    CString nameCaption;
    BOOL bBack = FALSE;
    OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
        EXPECT_EQ(dlg.m_nSelected, 3);
        OnNextDialog<CSelectStyleDlg>([&](CSelectStyleDlg& names) {
            names.GetWindowText(nameCaption);
            nNameItem = names.m_wndName.GetCurSel();
            EXPECT_EQ(names.m_wndCategory.GetCurSel(), 1);
            EXPECT_FALSE(names.m_strPath.IsEmpty());
            OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& again) {
                bBack = TRUE;
                EXPECT_EQ(again.m_nCategory, 1);
                again.EndDialog(IDCANCEL);
            });
            Press(names, IDC_BROWSE_OTHER);
        });
        Press(dlg, IDC_WITH_NAME);
    });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(nameCaption, CString("Open the style diagram"));
    EXPECT_EQ(nNameItem, 3);
    EXPECT_TRUE(bBack);
    EXPECT_TRUE(m_app.m_bThumbnailBrowser);
}

TEST_F(LibraryBrowser, TheLibraryCommandsBrowseTheirOwnLibraryAndPutTheKindBack)
{
    ASSERT_NE(Start(), nullptr);
    struct Case {
        UINT nID;
        int nKind;
        const char* caption;
        const char* firstCategory;
    } cases[] = {
        {ID_OPEN_FABRIC, libraryFabric, "Open fabric", "素色"},
        {ID_OPEN_PARTS, libraryPart, "Open the parts diagram", "领子"},
        {ID_OPEN_DECORATIONS, libraryDecoration, "Open the adornment thing the diagram", "纽扣"},
        {ID_OPEN_TEMPLATE, libraryTemplate, "Open to design the template diagram", "成年女性"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        OnNextDialog<COpenStyleDlg>([&](COpenStyleDlg& dlg) {
            CString caption, category;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, CString(c.caption));
            EXPECT_EQ(dlg.m_nKind, c.nKind);
            dlg.m_wndCategory.GetLBText(0, category);
            EXPECT_EQ(category, CString(c.firstCategory));
            Press(dlg, IDOK);
        });
        Command(c.nID);
        EXPECT_EQ(m_app.m_nLibraryKind, libraryStyle);
        ASSERT_FALSE(Documents().empty());
        EXPECT_EQ(Documents().back()->m_nLibraryKind, c.nKind);
    }
}

TEST_F(LibraryBrowser, SaveModeRefusesNamesThatCannotBeFoldersAndAsksBeforeOverwriting)
{
    ASSERT_NE(Start(), nullptr);
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);     // the bad name
    boxes.Answer(IDCANCEL); // "Overwrite?" Cancel: back to the dialog
    boxes.Answer(IDYES);    // "Overwrite?" Yes
    CSelectStyleDlg dlg;
    dlg.m_bSaveMode = TRUE;
    AfxSetDialogTestHook([&](CDialog*) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, CString("Save As.."));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_BROWSE_OTHER)->IsWindowVisible());
        dlg.m_wndName.SetWindowText("..\\..\\evil");
        Press(dlg, IDOK);
        EXPECT_TRUE(CModalState::Running(dlg));
        dlg.m_wndName.SetWindowText("衬衫");
        Press(dlg, IDOK);
        EXPECT_TRUE(CModalState::Running(dlg));
        EXPECT_EQ(dlg.m_strName, CString("衬衫"));
        Press(dlg, IDOK);
        EXPECT_FALSE(CModalState::Running(dlg));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[1].text, CString("Overwrite?"));
    EXPECT_EQ(boxes.Boxes()[1].type & MB_TYPEMASK, (UINT)MB_YESNOCANCEL);
    EXPECT_EQ(dlg.m_strPath, Des("style\\0\\衬衫\\style.bmp"));
    EXPECT_FALSE(AfxFileExists(m_tree / "evil"));
}

TEST_F(LibraryBrowser, TheNameBrowserDeletesOnlyAListedItem)
{
    ASSERT_NE(Start(), nullptr);
    CMessageBoxScript boxes;
    boxes.Answer(IDYES);
    CString locked = Des("style\\2\\locked");
    CReadOnlyFolder readOnly(locked);
    ASSERT_TRUE(readOnly.Made());
    m_app.m_bThumbnailBrowser = FALSE;
    m_app.BrowserMemoryOf(libraryStyle) = CCorvaneApp::BrowserMemory{0, 2};
    OnNextDialog<CSelectStyleDlg>([&](CSelectStyleDlg& dlg) {
        EXPECT_EQ(dlg.m_wndName.GetCount(), 1); // dress; the read-only folder is no item
        EXPECT_EQ(dlg.m_strPath, Des("style\\2\\dress\\style.bmp"));
        EXPECT_EQ(dlg.m_wndPreview.m_strFile, dlg.m_strPath);
        Press(dlg, IDC_DELETE_ITEM);
        EXPECT_EQ(dlg.m_wndName.GetCount(), 0);
        EXPECT_TRUE(dlg.m_strPath.IsEmpty());
        dlg.EndDialog(IDCANCEL);
    });
    Command(ID_FILE_OPEN);
    EXPECT_FALSE(AfxFileExists(Des("style\\2\\dress")));
    EXPECT_TRUE(AfxFolderExists(locked));
}

} // namespace
