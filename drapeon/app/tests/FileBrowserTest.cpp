// The file browser: pages of twelve cells, deleting, the cells of each kind of file and of
// damaged previews, choosing several layer files with Shift, the file types, OK and cancel.
#include "DrapeonTesting.h"

#include "DrapeonDoc.h"
#include "FileBrowserDialog.h"
#include "Layer.h"
#include "LayerIds.h"
#include "LayerView.h"
#include "OutlinePart.h"
#include "PanelIds.h"
#include "ToolbarPanel.h"
#include "core/DesignFile.h"

#include "testing/fwtesting.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// A 24-bit preview of 8 x 8 pixels of one colour: header and rows.
std::string Preview(COLORREF cr, int32_t width = 8, int32_t height = 8, uint16_t bits = 24)
{
    BITMAPINFOHEADER h = {};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = bits;
    std::string out(reinterpret_cast<const char*>(&h), sizeof h);
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++)
            out += std::string{(char)GetBValue(cr), (char)GetGValue(cr), (char)GetRValue(cr)};
    }
    return out;
}

std::string Flag(int32_t n) { return std::string(reinterpret_cast<const char*>(&n), 4); }

class FileBrowser : public CDrapeonProgramTest {
protected:
    void SetUp() override
    {
        CDrapeonProgramTest::SetUp();
        m_pBrowser = Frame()->FileBrowser();
        ASSERT_NE(m_pBrowser, nullptr);
        ASSERT_NE(m_pBrowser->m_hWnd, nullptr);
    }
    void TearDown() override
    {
        if (m_pBrowser != nullptr && m_pBrowser->m_hWnd != nullptr)
            m_pBrowser->OnCancel();
        CDrapeonProgramTest::TearDown();
    }
    void MakeFiles(int n, const char* ext)
    {
        for (int i = 0; i < n; i++) {
            CString name;
            name.Format("f%02d.%s", i, ext);
            AfxTestWriteFile(m_dir / name, "x");
        }
    }
    // Shown for the type on the test's folder.
    void Show(int nType)
    {
        Frame()->ShowFileBrowser(nType);
        ASSERT_TRUE(m_pBrowser->m_tree.SelectPath(m_dir.Path()));
        Pump();
    }
    CString LayerFile(const char* name)
    {
        CLayer layer;
        layer.SetName(name);
        CLayer* pSel = View()->m_pSelLayer;
        View()->m_pSelLayer = &layer;
        const CString path = m_dir / (CString(name) + ".lay");
        EXPECT_TRUE(View()->WriteSelectedLayer(path));
        View()->m_pSelLayer = pSel;
        return path;
    }
    void ClickCell(int i, UINT nFlags = MK_LBUTTON)
    {
        CRect rc;
        ASSERT_TRUE(m_pBrowser->GetCellRect(i, &rc));
        m_pBrowser->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < Frame()->GetLayerCount(); i++)
            out.push_back((LPCTSTR)Frame()->GetLayer(i)->GetName());
        return out;
    }
    // The cell drawn into a white-primed bitmap of its size.
    struct Drawn {
        CFileBrowserDialog::CellKind kind;
        COLORREF corner, centre;
    };
    Drawn Draw(const CString& path)
    {
        CClientDC screen(m_pBrowser);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bm;
        bm.CreateCompatibleBitmap(&screen, 100, 120);
        CBitmap* pOld = dc.SelectObject(&bm);
        dc.FillSolidRect(0, 0, 100, 120, RGB(1, 2, 3));
        m_pBrowser->m_nLastCell = CFileBrowserDialog::cellPicture;
        m_pBrowser->DrawFileCell(path, &dc, CRect(0, 0, 100, 120));
        Drawn d = {m_pBrowser->m_nLastCell, dc.GetPixel(0, 0), dc.GetPixel(50, 60)};
        dc.SelectObject(pOld);
        return d;
    }
    CFileBrowserDialog* m_pBrowser = nullptr;
    CTempFolder m_dir;
};

TEST_F(FileBrowser, IsMadeHiddenAndShownForATypeCentredAndOpen)
{
    EXPECT_FALSE(m_pBrowser->IsWindowVisible());
    EXPECT_FALSE(m_pBrowser->IsOpen());
    CString caption;
    m_pBrowser->GetWindowText(caption);
    EXPECT_EQ(caption, CString("OPEN 3d  FILE"));
    EXPECT_EQ(m_pBrowser->m_combo.GetCount(), 4);
    Frame()->ShowFileBrowser(CFileBrowserDialog::typeLayer);
    EXPECT_TRUE(m_pBrowser->IsWindowVisible());
    EXPECT_TRUE(m_pBrowser->IsOpen());
    EXPECT_EQ(m_pBrowser->GetFileType(), CFileBrowserDialog::typeLayer);
    m_pBrowser->GetWindowText(caption);
    EXPECT_EQ(caption, CString("OPEN LAYER"));
    // The layer manager's open button asks for layer files, the toolbar's Open for designs
    // or grids.
    m_pBrowser->OnCancel();
    EXPECT_FALSE(m_pBrowser->IsWindowVisible());
    EXPECT_FALSE(m_pBrowser->IsOpen());
    CToolbarPanel* pToolbar = CToolbarPanel::Get();
    ASSERT_NE(pToolbar, nullptr);
    pToolbar->SendMessage(WM_COMMAND, IDC_BAR_OPEN);
    EXPECT_EQ(m_pBrowser->GetFileType(), CFileBrowserDialog::typeDesign);
    EXPECT_TRUE(m_pBrowser->IsOpen());
    m_pBrowser->OnCancel();
    // Grid files for a selected outline without its grid.
    COutlinePart outline;
    View()->m_pSelOutline = &outline;
    pToolbar->SendMessage(WM_COMMAND, IDC_BAR_OPEN);
    View()->m_pSelOutline = nullptr;
    EXPECT_EQ(m_pBrowser->GetFileType(), CFileBrowserDialog::typeGrid);
    m_pBrowser->OnCancel();
    Frame()->LayerView()->SendMessage(WM_COMMAND, ID_OPEN_LAYER);
    EXPECT_EQ(m_pBrowser->GetFileType(), CFileBrowserDialog::typeLayer);
    EXPECT_TRUE(m_pBrowser->IsOpen());
}

TEST_F(FileBrowser, WhileOpenItStaysOverTheFrameAndTheMouseMovesNoFocus)
{
    Frame()->ShowFileBrowser(CFileBrowserDialog::typeDesign);
    m_pBrowser->m_tree.SetFocus();
    // The frame's windows raised over the browser: the next message puts it back on top.
    Frame()->m_titleBar.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const CRect& rcView = Frame()->LastLayout().rcView;
    CPoint pt = rcView.CenterPoint();
    Frame()->ClientToScreen(&pt);
    MSG msg = {View()->m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {pt.x, pt.y}};
    Frame()->PreTranslateMessage(&msg);
    EXPECT_EQ(::GetFocus(), m_pBrowser->m_tree.m_hWnd);
    HWND hAbove = ::GetWindow(m_pBrowser->m_hWnd, GW_HWNDPREV);
    while (hAbove != nullptr && !::IsWindowVisible(hAbove))
        hAbove = ::GetWindow(hAbove, GW_HWNDPREV);
    EXPECT_NE(hAbove, Frame()->m_titleBar.m_hWnd);
    EXPECT_NE(hAbove, Frame()->m_hWnd);
}

TEST_F(FileBrowser, FilesMakePagesOfTwelve)
{
    const struct {
        int files, lastPage;
    } cases[] = {{25, 2}, {24, 1}, {12, 0}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        for (int i = 0; i < 30; i++) {
            CString name;
            name.Format("f%02d.grd", i);
            ::DeleteFileW(AfxGbkToWide(m_dir / name).c_str());
        }
        MakeFiles(c.files, "grd");
        Show(CFileBrowserDialog::typeGrid);
        ASSERT_EQ(m_pBrowser->FileCount(), c.files);
        EXPECT_EQ(m_pBrowser->m_nLastPage, c.lastPage);
        EXPECT_EQ(m_pBrowser->m_nPage, 0);
        for (int p = 1; p <= c.lastPage + 1; p++)
            m_pBrowser->OnNext();
        EXPECT_EQ(m_pBrowser->m_nPage, c.lastPage);
        m_pBrowser->OnPrev();
        EXPECT_EQ(m_pBrowser->m_nPage, c.lastPage > 0 ? c.lastPage - 1 : 0);
        m_pBrowser->OnFirst();
        EXPECT_EQ(m_pBrowser->m_nPage, 0);
        m_pBrowser->OnLast();
        EXPECT_EQ(m_pBrowser->m_nPage, c.lastPage);
        m_pBrowser->OnFirst();
    }
}

TEST_F(FileBrowser, DeletingTheOnlyFileOfTheLastPageOfThirteenLeavesOnePage)
{
    MakeFiles(13, "grd");
    Show(CFileBrowserDialog::typeGrid);
    ASSERT_EQ(m_pBrowser->m_nLastPage, 1);
    // A file of another page is not selected from the tree.
    m_pBrowser->SendMessage(WM_FILEPICKED, 12, 0);
    EXPECT_NE(m_pBrowser->m_nSel, 12);
    m_pBrowser->OnLast();
    m_pBrowser->SendMessage(WM_FILEPICKED, 12, 0);
    ASSERT_EQ(m_pBrowser->m_nSel, 12);
    const CString path = m_pBrowser->m_strSelPath;
    m_boxes->Answer(IDYES);
    m_pBrowser->OnDelete();
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("ARE YOU URE DEL"));
    EXPECT_FALSE(AfxFileExists(path));
    EXPECT_EQ(m_pBrowser->FileCount(), 12);
    EXPECT_EQ(m_pBrowser->m_nLastPage, 0);
    EXPECT_EQ(m_pBrowser->m_nSel, 11);
    EXPECT_EQ(m_pBrowser->m_nPage, 0);
    EXPECT_TRUE(m_pBrowser->m_strSelPath.IsEmpty());
    // Nothing selected: nothing asked.
    m_pBrowser->OnDelete();
    EXPECT_EQ(m_boxes->Boxes().size(), 1u);
}

TEST_F(FileBrowser, CellsShowPreviewsFramedNamesOrWhatIsWrongWithAFile)
{
    const CString noPicture = m_dir / "plain.lay", picture = m_dir / "red.lay", grid = m_dir / "net.grd";
    AfxTestWriteFile(noPicture, Flag(0) + "rest of the layer");
    AfxTestWriteFile(picture, Flag(1) + Preview(RGB(255, 0, 0)));
    AfxTestWriteFile(grid, "grid");
    Drawn d = Draw(noPicture);
    EXPECT_EQ(d.kind, CFileBrowserDialog::cellNoPicture);
    EXPECT_EQ(d.corner, RGB(255, 255, 255)); // white, no frame
    EXPECT_EQ(d.centre, RGB(255, 255, 255));
    d = Draw(picture);
    EXPECT_EQ(d.kind, CFileBrowserDialog::cellPicture);
    EXPECT_EQ(d.centre, RGB(255, 0, 0));
    EXPECT_NE(d.corner, RGB(255, 255, 255)); // the etched frame
    d = Draw(grid);
    EXPECT_NE(d.corner, RGB(255, 255, 255));
    // The name's box: the largest upright 1 : 2 box, centred.
    EXPECT_EQ(CFileBrowserDialog::NameBox(CRect(0, 0, 100, 120)), CRect(20, 0, 80, 120));
    EXPECT_EQ(CFileBrowserDialog::NameBox(CRect(10, 10, 50, 210)), CRect(10, 70, 50, 150));
    d = Draw(m_dir / "missing.lay");
    EXPECT_EQ(d.kind, CFileBrowserDialog::cellNotFound);
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

TEST_F(FileBrowser, DamagedPreviewsAreCheckedBeforeAnythingIsAllocated)
{
    const std::string magic(scene::kDesignMagic, scene::kDesignMagicSize);
    const struct {
        const char* name;
        std::string bytes;
        CFileBrowserDialog::CellKind kind;
    } cases[] = {
        {"huge.lay", Flag(1) + Preview(0, 0x7FFFFFFF, 0x7FFFFFFF), CFileBrowserDialog::cellFileError},
        {"wide.lay", Flag(1) + Preview(0, 60000, 60000), CFileBrowserDialog::cellFileError},
        {"negative.lay", Flag(1) + Preview(0, -8, 8), CFileBrowserDialog::cellFileError},
        {"eightbits.lay", Flag(1) + Preview(0, 8, 8, 8), CFileBrowserDialog::cellFileError},
        {"cut.lay", (Flag(1) + Preview(0)).substr(0, 100), CFileBrowserDialog::cellFileError},
        {"noheader.lay", Flag(1) + "short", CFileBrowserDialog::cellFileError},
        {"empty.lay", "", CFileBrowserDialog::cellFileError},
        {"other.s3d", std::string("SomeoneElse 2.0") + '\0' + Flag(1) + Preview(0), CFileBrowserDialog::cellVersionError},
        {"plain.s3d", magic + Flag(0), CFileBrowserDialog::cellNoPicture},
        {"blue.s3d", magic + Flag(1) + Preview(RGB(0, 0, 255)), CFileBrowserDialog::cellPicture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = m_dir / c.name;
        AfxTestWriteFile(path, c.bytes);
        const size_t nHeap = HeapInUse();
        const Drawn d = Draw(path);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_LT(HeapInUse(), nHeap + 65536);
        if (c.kind == CFileBrowserDialog::cellPicture) {
            EXPECT_EQ(d.centre, RGB(0, 0, 255));
        }
    }
    // Written into the cell, never a message box from the paint.
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

TEST_F(FileBrowser, ShiftChosenLayerFilesOpenTogetherAndOneOpensAlone)
{
    LayerFile("A");
    LayerFile("B");
    LayerFile("C");
    View()->ClearSelection();
    Show(CFileBrowserDialog::typeLayer);
    ASSERT_EQ(m_pBrowser->FileCount(), 3);
    ClickCell(0, MK_LBUTTON | MK_SHIFT);
    ClickCell(2, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(m_pBrowser->m_chosen.GetSize(), 2);
    EXPECT_EQ(m_pBrowser->m_nSel, 2);
    m_pBrowser->SendMessage(WM_COMMAND, IDOK);
    Pump();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(m_pBrowser->IsWindowVisible());
    EXPECT_FALSE(m_pBrowser->IsOpen());
    EXPECT_EQ(m_pBrowser->m_chosen.GetSize(), 0);
    EXPECT_TRUE(m_boxes->Boxes().empty());

    Frame()->ClearScene();
    View()->ClearSelection();
    Show(CFileBrowserDialog::typeLayer);
    ClickCell(0);
    ClickCell(1, MK_LBUTTON | MK_SHIFT);
    m_pBrowser->SendMessage(WM_COMMAND, IDOK);
    Pump();
    EXPECT_EQ(Names(), std::vector<std::string>{"B"});
}

TEST_F(FileBrowser, ANewFileTypeStartsAtTheFirstPageWithTheFirstFile)
{
    MakeFiles(14, "lay");
    AfxTestWriteFile(m_dir / "x.PAT", "outline");
    AfxTestWriteFile(m_dir / "y.Grd", "grid");
    Show(CFileBrowserDialog::typeLayer);
    m_pBrowser->OnNext();
    m_pBrowser->SendMessage(WM_FILEPICKED, 13, 0);
    ASSERT_EQ(m_pBrowser->m_nSel, 13);
    const struct {
        int type;
        const char* caption;
        const char* first;
    } cases[] = {{CFileBrowserDialog::typeOutline, "OUTLINE", "x.PAT"},
                 {CFileBrowserDialog::typeGrid, "OPEN GRID", "y.Grd"},
                 {CFileBrowserDialog::typeLayer, "OPEN LAYER", "f00.lay"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        m_pBrowser->m_combo.SetCurSel(c.type);
        m_pBrowser->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BROWSER_TYPE, CBN_SELCHANGE),
                                (LPARAM)m_pBrowser->m_combo.m_hWnd);
        EXPECT_EQ(m_pBrowser->m_nPage, 0);
        EXPECT_EQ(m_pBrowser->m_nSel, 0);
        ASSERT_GT(m_pBrowser->FileCount(), 0);
        EXPECT_EQ(CFolderTree::GetLastComponent(m_pBrowser->FileAt(0)), CString(c.first));
        CString caption;
        m_pBrowser->GetWindowText(caption);
        EXPECT_EQ(caption, CString(c.caption));
    }
}

TEST_F(FileBrowser, OkWithoutAFileAsksAndCancelHides)
{
    Show(CFileBrowserDialog::typeDesign);
    m_boxes->Answer(IDYES);
    m_pBrowser->SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("PLEASE SEL 3D FILE"));
    EXPECT_TRUE(m_pBrowser->IsWindowVisible());
    EXPECT_TRUE(m_pBrowser->IsOpen());
    m_pBrowser->SendMessage(WM_COMMAND, IDOK); // answered No
    EXPECT_EQ(m_boxes->Boxes().size(), 2u);
    EXPECT_FALSE(m_pBrowser->IsWindowVisible());
    EXPECT_FALSE(m_pBrowser->IsOpen());

    Show(CFileBrowserDialog::typeDesign);
    m_pBrowser->m_chosen.Add("x");
    m_pBrowser->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(m_pBrowser->IsWindowVisible());
    EXPECT_FALSE(m_pBrowser->IsOpen());
    EXPECT_EQ(m_pBrowser->m_chosen.GetSize(), 0);
    // Still there for the next time.
    EXPECT_NE(m_pBrowser->m_hWnd, nullptr);
}

} // namespace
