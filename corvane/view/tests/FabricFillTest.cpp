// Fabric filling through a real view: the plain-colour fill of tool 5's Ctrl click, the
// fabric chooser's message with and without Ctrl, the messages that stop a fill, the scale
// put right on the bar, the selection's limit and undo.
#include "ToolFixture.h"

#include "CorvaneMessages.h"
#include "SelectFabricDlg.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A 24-bit BMP file of one colour.
CString WriteBmp(const char* pszName, int w, int h, COLORREF cr)
{
    char szDir[MAX_PATH];
    GetTempPathA(MAX_PATH, szDir);
    CString strPath = CString(szDir) + pszName;
    const int nStride = (w * 3 + 3) & ~3;
    std::vector<unsigned char> b(54 + (size_t)nStride * h, 0);
    auto put32 = [&](size_t at, unsigned v) {
        for (int k = 0; k < 4; ++k)
            b[at + k] = (unsigned char)(v >> (8 * k));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, (unsigned)b.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, (unsigned)w);
    put32(22, (unsigned)h);
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &b[54 + (size_t)y * nStride + 3 * x];
            p[0] = GetBValue(cr);
            p[1] = GetGValue(cr);
            p[2] = GetRValue(cr);
        }
    FILE* f = fopen(strPath, "wb");
    if (f != nullptr) {
        fwrite(b.data(), 1, b.size(), f);
        fclose(f);
    }
    return strPath;
}

class FabricFill : public CToolFixture {
protected:
    ~FabricFill() override
    {
        if (m_pFrame != nullptr && m_pFrame->m_pFabricBar == &m_bar)
            m_pFrame->m_pFabricBar = m_pSavedBar;
    }
    CCorvaneView* OpenWithGrid()
    {
        CCorvaneView* pView = Open(200, 150);
        if (pView == nullptr)
            return nullptr;
        m_pSavedBar = m_pFrame->m_pFabricBar;
        m_pFrame->m_pFabricBar = &m_bar;
        Command(ID_TOOL_DRAW_BORDER);
        for (CPoint p : {CPoint(20, 20), CPoint(100, 20), CPoint(100, 80), CPoint(20, 80)}) {
            Click(pView, p);
            Move(pView, p + CPoint(2, 1), 0);
        }
        RightClick(pView, CPoint(20, 80));
        return pView;
    }
    // Pixels inside the square 21..99 x 21..79 equal to cr, and all outside it white.
    static void ExpectSquare(CCorvaneView* pView, COLORREF cr, int nRightLimit = 1000)
    {
        for (int y = 0; y < 150; y += 3)
            for (int x = 0; x < 200; x += 3) {
                const bool bIn = x > 20 && x < 100 && y > 20 && y < 80 && x < nRightLimit;
                const bool bEdge = x >= 19 && x <= 101 && y >= 19 && y <= 81;
                if (bEdge && !bIn)
                    continue; // the outline's own pixels
                ASSERT_EQ(At(pView, x, y), bIn ? cr : RGB(255, 255, 255)) << x << "," << y;
            }
    }
    CSelectFabricDlg m_bar;
    CSelectFabricDlg* m_pSavedBar = nullptr;
};

TEST_F(FabricFill, CtrlClickOfToolFiveFillsTheGridWithTheForegroundColourAndUndoTakesItBack)
{
    CCorvaneView* pView = OpenWithGrid();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(pView->m_aGrids.GetSize(), 1);
    m_pFrame->m_crForeground = RGB(200, 100, 50);
    Params(100, 40);
    Command(ID_TOOL_SELECT_GRID);
    Click(pView, CPoint(50, 50), MK_CONTROL);
    EXPECT_STREQ(pView->m_strFabric, "Fill Style Width Color");
    ExpectSquare(pView, RGB(200, 100, 50)); // an all-white drawing: no shading
    EXPECT_EQ(pView->m_aGrids[0]->m_nDiaphaneity, 40);
    EXPECT_EQ(pView->m_aGrids[0]->ToRecord().nDiaphaneity, 40) << "what the grid file gets";
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    EXPECT_EQ(m_pFrame->m_wndProgress.GetPos(), 0);
    Command(ID_EDIT_UNDO);
    ExpectSquare(pView, RGB(255, 255, 255));
}

TEST_F(FabricFill, TheDrawingShadesThePlainColour)
{
    CCorvaneView* pView = OpenWithGrid();
    ASSERT_NE(pView, nullptr);
    // Greys 210 and 10 make the reference 150: a grey of 150 keeps the colour, 75 darkens it.
    Fill(pView, CRect(21, 21, 40, 79), RGB(210, 210, 210));
    Fill(pView, CRect(40, 21, 60, 79), RGB(10, 10, 10));
    Fill(pView, CRect(60, 21, 80, 79), RGB(150, 150, 150));
    Fill(pView, CRect(80, 21, 99, 79), RGB(75, 75, 75));
    m_pFrame->m_crForeground = RGB(200, 100, 50);
    Params(100, 0);
    Command(ID_TOOL_SELECT_GRID);
    Click(pView, CPoint(50, 50), MK_CONTROL);
    EXPECT_EQ(At(pView, 70, 50), RGB(200, 100, 50));
    EXPECT_EQ(At(pView, 90, 50), RGB(173, 73, 23));
}

TEST_F(FabricFill, TheMessagesThatStopAFill)
{
    CCorvaneView* pView = Open(200, 150);
    ASSERT_NE(pView, nullptr);
    m_pSavedBar = m_pFrame->m_pFabricBar;
    m_pFrame->m_pFabricBar = &m_bar;
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(pView->SendMessage(WM_FABRICCHOSEN, 0, 1), 1);
    boxes.Answer(IDOK);
    EXPECT_EQ(pView->SendMessage(WM_FABRICCHOSEN, 1, 1), 1);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_STREQ(boxes.Boxes()[0].text, "Please first delineation!");
    EXPECT_STREQ(boxes.Boxes()[1].text, "Have no a structure district");

    Command(ID_TOOL_DRAW_BORDER);
    for (CPoint p : {CPoint(20, 20), CPoint(100, 20), CPoint(100, 80), CPoint(20, 80)}) {
        Click(pView, p);
        Move(pView, p + CPoint(2, 1), 0);
    }
    RightClick(pView, CPoint(20, 80));
    boxes.Answer(IDOK);
    pView->SendMessage(WM_FABRICCHOSEN, 0, 1);
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_STREQ(boxes.Boxes()[2].text, "Please choose a fabric!");
    EXPECT_EQ(At(pView, 50, 50), RGB(255, 255, 255));

    // A view that is not the active one does nothing.
    m_bar.m_strFabric = "x";
    m_pFrame->m_pActiveView = nullptr;
    EXPECT_EQ(pView->SendMessage(WM_FABRICCHOSEN, 0, 1), 1);
    EXPECT_TRUE(pView->m_strFabric.IsEmpty());
    EXPECT_EQ(boxes.Boxes().size(), 3u);
}

TEST_F(FabricFill, AChosenFabricIsRememberedLaidAtTheScaleOnTheBarAndKeptToTheSelection)
{
    CCorvaneView* pView = OpenWithGrid();
    ASSERT_NE(pView, nullptr);
    m_bar.m_strFabric = WriteBmp("corvane-fabric-red.bmp", 12, 12, RGB(220, 30, 40));
    EXPECT_EQ(pView->SendMessage(WM_FABRICCHOSEN, 0, 0), 0);
    EXPECT_EQ(pView->m_strFabric, m_bar.m_strFabric);
    EXPECT_EQ(At(pView, 50, 50), RGB(255, 255, 255)) << "only remembered";

    m_pFrame->m_pParamBar->m_nReferenceValue = 0;
    Params(100, 0);
    pView->SetSelection(CreateRectRgn(0, 0, 60, 150));
    Command(ID_TOOL_SELECT_GRID);
    pView->m_nCurGrid = 0;
    pView->m_pGrid = pView->m_aGrids[0];
    EXPECT_EQ(pView->SendMessage(WM_FABRICCHOSEN, 0, 1), 1);
    EXPECT_EQ(m_pFrame->m_pParamBar->m_nReferenceValue, 30);
    EXPECT_EQ(pView->m_nFabricScale, 30);
    ExpectSquare(pView, RGB(220, 30, 40), 60);
    DeleteFileA(m_bar.m_strFabric);
}

TEST_F(FabricFill, AFabricThatDoesNotLoadStopsTheFillAfterTheImagesMessage)
{
    CCorvaneView* pView = OpenWithGrid();
    ASSERT_NE(pView, nullptr);
    m_bar.m_strFabric = "C:\\no such folder\\style.bmp";
    const int nUndo = pView->m_nUndoPos;
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(pView->SendMessage(WM_FABRICCHOSEN, 0, 1), 1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(pView->m_nUndoPos, nUndo) << "no snapshot";
    ExpectSquare(pView, RGB(255, 255, 255));
}

TEST_F(FabricFill, CtrlTilesTheFabricUnscaledIntoTheSelection)
{
    CCorvaneView* pView = Open(200, 150);
    ASSERT_NE(pView, nullptr);
    m_pSavedBar = m_pFrame->m_pFabricBar;
    m_pFrame->m_pFabricBar = &m_bar;
    m_bar.m_strFabric = WriteBmp("corvane-fabric-green.bmp", 7, 5, RGB(20, 160, 60));
    pView->SetSelection(CreateRectRgn(10, 10, 50, 40));
    EXPECT_EQ(pView->SendMessage(WM_FABRICCHOSEN, 1, 1), 1);
    EXPECT_EQ(At(pView, 10, 10), RGB(20, 160, 60));
    EXPECT_EQ(At(pView, 49, 39), RGB(20, 160, 60));
    EXPECT_EQ(At(pView, 50, 39), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 9, 20), RGB(255, 255, 255));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(At(pView, 20, 20), RGB(255, 255, 255));
    DeleteFileA(m_bar.m_strFabric);
}

} // namespace
