// The grids of a style in its view: read hidden and nested when the style opens, written
// back unchanged by a save, damaged files refused with the grids kept, and the grid file of
// pictures that are no library item.
#include "StyleFixture.h"

#include "GridFile.h"

namespace {

class StyleGrids : public CStyleFixture {
protected:
    CCorvaneView* Open(LPCTSTR lpszItem)
    {
        CDocument* pDoc = m_app.OpenDocumentFile(Des(lpszItem));
        return pDoc != nullptr ? static_cast<CCorvaneDoc*>(pDoc)->GetStyleView() : nullptr;
    }
    static std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }
    static GridRecord Square(int l, int t, int r, int b)
    {
        GridRecord rec;
        rec.aOutline = {{l, t}, {r, t}, {r, b}, {l, b}};
        rec.aNodes = {{l, b}};
        return rec;
    }
    CString Wide() const { return Des("style\\0\\wide\\style.bmp"); }
    CString WideNet() const { return Des("style\\0\\wide\\style.net"); }
};

TEST_F(StyleGrids, OpeningAStyleReadsItsGridsHiddenWithTheInnerOneNestedInTheOuter)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = Open("style\\0\\wide\\style.bmp");
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(pView->m_aGrids.GetSize(), 2);
    EXPECT_EQ(pView->m_nCurGrid, 1);
    EXPECT_EQ(pView->m_pGrid, pView->m_aGrids[1]);
    for (INT_PTR i = 0; i < 2; i++) {
        EXPECT_FALSE(pView->m_aGrids[i]->m_bShowGrid);
        EXPECT_FALSE(pView->m_aGrids[i]->m_bShowOutline);
    }
    CGridMesh* pOuter = pView->m_aGrids[0];
    ASSERT_NE(pOuter->m_rgnNested.GetSafeHandle(), nullptr);
    EXPECT_TRUE(pOuter->m_rgnNested.PtInRegion(200, 100));
    EXPECT_FALSE(pOuter->m_rgnNested.PtInRegion(100, 100));
    EXPECT_EQ(pView->m_aGrids[1]->m_rgnNested.GetSafeHandle(), nullptr);
    EXPECT_EQ(pOuter->m_aShapes.size(), 1u);
    EXPECT_EQ(pOuter->m_nDiaphaneity, 30);
}

TEST_F(StyleGrids, ShownGridsArePaintedOverThePictureButNotInsideTheInnerGrid)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = Open("style\\0\\wide\\style.bmp");
    ASSERT_NE(pView, nullptr);
    CGridMesh* pOuter = pView->m_aGrids[0];
    auto paint = [&](CDC& dc) {
        pView->OnPrepareDC(&dc);
        pView->OnDraw(&dc);
        dc.SetViewportOrg(0, 0);
    };
    CClientDC screen(pView);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 400, 200);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    paint(dc);
    const COLORREF green = dc.GetPixel(50, 50);
    // The outer lattice's vertical lines lie at x = 10 + 20 k; x = 190 crosses the inner grid.
    pOuter->m_bShowGrid = TRUE;
    paint(dc);
    EXPECT_NE(dc.GetPixel(50, 100), green) << "a lattice line inside the outer outline";
    EXPECT_EQ(dc.GetPixel(190, 100), green) << "inside the inner outline";
    EXPECT_EQ(dc.GetPixel(50, 10), green) << "outside every outline";
    dc.SelectObject(pOld);
}

TEST_F(StyleGrids, SavingTheStyleOrItsGridsLeavesTheGridFileByteForByte)
{
    ASSERT_NE(Start(), nullptr);
    const std::string before = AfxTestReadFile(WideNet());
    ASSERT_GT(before.size(), 4u);
    CCorvaneView* pView = Open("style\\0\\wide\\style.bmp");
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(AfxDeleteFile(WideNet()));
    ASSERT_TRUE(pView->GetDocument()->OnSaveDocument(Wide()));
    EXPECT_EQ(AfxTestReadFile(WideNet()), before);
    ASSERT_TRUE(AfxDeleteFile(WideNet()));
    Command(ID_SAVE_GRID);
    EXPECT_EQ(AfxTestReadFile(WideNet()), before);
}

TEST_F(StyleGrids, ReadingReplacesEveryGridAndShowsNone)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = Open("style\\0\\wide\\style.bmp");
    ASSERT_NE(pView, nullptr);
    pView->m_aGrids[1]->m_bShowGrid = TRUE;
    pView->m_aGrids[1]->m_bShowOutline = TRUE;
    ASSERT_TRUE(AfxTestWriteFile(WideNet(), Bytes(WriteGridFile({Square(10, 10, 50, 50)}))));
    Command(ID_READ_GRID);
    ASSERT_EQ(pView->m_aGrids.GetSize(), 1);
    EXPECT_EQ(pView->m_pGrid, pView->m_aGrids[0]);
    EXPECT_FALSE(pView->m_pGrid->m_bShowGrid);
    EXPECT_FALSE(pView->m_pGrid->m_bShowOutline);
    EXPECT_EQ(pView->m_pGrid->m_aOutline[0], (GridPoint{10, 10}));
}

TEST_F(StyleGrids, ADamagedFileKeepsTheGridsWithAMessageAndIsNotWrittenOver)
{
    ASSERT_NE(Start(), nullptr);
    const std::string good = AfxTestReadFile(WideNet());
    const std::string damaged = good.substr(0, good.size() - 3);
    // Opened with a damaged file: no grids, a message, and a save leaves the file alone.
    ASSERT_TRUE(AfxTestWriteFile(WideNet(), damaged));
    {
        CMessageBoxScript boxes;
        CCorvaneView* pView = Open("style\\0\\wide\\style.bmp");
        ASSERT_NE(pView, nullptr);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_GE(boxes.Boxes()[0].text.Find("damaged"), 0);
        EXPECT_EQ(pView->m_aGrids.GetSize(), 0);
        EXPECT_FALSE(pView->HasGrids());
        ASSERT_TRUE(pView->GetDocument()->OnSaveDocument(Wide()));
        EXPECT_EQ(AfxTestReadFile(WideNet()), damaged);
        pView->GetDocument()->OnCloseDocument();
    }
    // Read Grid over grids the view holds: they stay.
    ASSERT_TRUE(AfxTestWriteFile(WideNet(), good));
    CCorvaneView* pView = Open("style\\0\\wide\\style.bmp");
    ASSERT_NE(pView, nullptr);
    CGridMesh* pFirst = pView->m_aGrids[0];
    ASSERT_TRUE(AfxTestWriteFile(WideNet(), damaged));
    CMessageBoxScript boxes;
    Command(ID_READ_GRID);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    ASSERT_EQ(pView->m_aGrids.GetSize(), 2);
    EXPECT_EQ(pView->m_aGrids[0], pFirst);
}

TEST_F(StyleGrids, AViewWhoseGridsWereAllDeletedWritesAnEmptyFile)
{
    ASSERT_NE(Start(), nullptr);
    CCorvaneView* pView = Open("style\\0\\wide\\style.bmp");
    ASSERT_NE(pView, nullptr);
    for (INT_PTR i = 0; i < pView->m_aGrids.GetSize(); i++)
        delete pView->m_aGrids[i];
    pView->m_aGrids.RemoveAll();
    pView->m_pGrid = nullptr;
    pView->m_nCurGrid = -1;
    ASSERT_TRUE(pView->GetDocument()->OnSaveDocument(Wide()));
    EXPECT_EQ(AfxTestReadFile(WideNet()), std::string(4, '\0'));
    // A style whose item has no grid file gets none.
    CCorvaneView* pPlain = Open("style\\2\\dress\\style.bmp");
    ASSERT_NE(pPlain, nullptr);
    ASSERT_TRUE(pPlain->GetDocument()->OnSaveDocument(Des("style\\2\\dress\\style.bmp")));
    EXPECT_FALSE(AfxFileExists(Des("style\\2\\dress\\style.net")));
}

TEST_F(StyleGrids, OnlyALibraryItemsPictureHasAGridFile)
{
    struct Case {
        const char* picture;
        const char* grid;
    } cases[] = {
        {"D:\\Des\\style\\0\\J001\\style.bmp", "D:\\Des\\style\\0\\J001\\style.net"},
        {"D:\\photos\\STYLE.BMP", "D:\\photos\\style.net"},
        {"D:\\photos\\x.bmp", ""},
        {"D:\\photosstyle.bmp", ""},
        {"style.bmp", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCorvaneView::GridFilePath(c.picture), CString(c.grid)) << c.picture;
    ASSERT_NE(Start(), nullptr);
    CCorvaneDoc* pDoc = NewStyle(0, 40, 30);
    ASSERT_NE(pDoc, nullptr);
    CMessageBoxScript boxes;
    Command(ID_SAVE_GRID);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Please keep the current style first"));
    Command(ID_READ_GRID);
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "Read Grid reads nothing and says nothing";
    EXPECT_EQ(pDoc->GetStyleView()->m_aGrids.GetSize(), 0);
}

TEST_F(StyleGrids, RegionBoxesContainEachOtherEdgesIncluded)
{
    CRgn a, b, c;
    a.CreateRectRgn(0, 0, 100, 100);
    b.CreateRectRgn(0, 0, 100, 100);
    c.CreateRectRgn(50, 50, 101, 60);
    EXPECT_TRUE(CCorvaneView::RegionBoxContains(a, b));
    EXPECT_FALSE(CCorvaneView::RegionBoxContains(a, c));
    EXPECT_FALSE(CCorvaneView::RegionBoxContains(CRgn(), b));
}

} // namespace
