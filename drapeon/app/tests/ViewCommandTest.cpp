// The view's commands: tools, copy and paste, single-object files, pictures of the design,
// mirror copies, the reference snapshot and adornments.
#include "ToolFixture.h"

#include "ButtonAdornment.h"
#include "DrapeonDoc.h"
#include "resource.h"

#include "testing/fwtesting.h"

#include <memory>
#include <string>

namespace {

class ViewCommands : public Tools {
protected:
    void SetUp() override
    {
        Tools::SetUp();
        View()->m_nTool = CDrapeonView::toolSelect;
    }
    CFabricGrid* FreeGrid(float x0, float y0, float x1, float y1)
    {
        View()->m_nTool = CDrapeonView::toolGrid;
        Click(x0, y1);
        Click(x1, y1);
        Click(x1, y0);
        Click(x0, y0);
        View()->m_nTool = CDrapeonView::toolSelect;
        return Frame()->GetGrid(Frame()->GetGridCount() - 1);
    }
    static std::string ReadAll(const CString& path)
    {
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return std::string();
        std::string bytes((size_t)file.GetLength(), '\0');
        if (!bytes.empty())
            file.Read(&bytes[0], (UINT)bytes.size());
        return bytes;
    }
    static void Bounds(const CFabricGrid* g, float* x0, float* y0, float* x1, float* y1)
    {
        ASSERT_TRUE(g->GetNetBounds(x0, y0, x1, y1));
    }
    CTempFolder m_dir;
};

TEST_F(ViewCommands, ToolCommandsChooseTheirTool)
{
    const int tools[] = {CDrapeonView::toolMove,    CDrapeonView::toolShareGrid, CDrapeonView::toolAdjacent,
                         CDrapeonView::toolTopstitch, CDrapeonView::toolButton,  CDrapeonView::toolRotate,
                         CDrapeonView::toolFill,    CDrapeonView::toolImageSize, CDrapeonView::toolPickColour};
    // Move and rotate need something to work on.
    View()->SendMessage(WM_COMMAND, CDrapeonView::toolMove);
    EXPECT_EQ(View()->m_nTool, CDrapeonView::toolSelect);
    View()->m_pSelGrid = FreeGrid(-20, -20, 20, 20);
    for (int id : tools) {
        SCOPED_TRACE(id);
        View()->SendMessage(WM_COMMAND, id);
        EXPECT_EQ(View()->m_nTool, id);
    }
    int capture = View()->m_bCapturePoint;
    View()->SendMessage(WM_COMMAND, ID_CAPTURE_POINT);
    EXPECT_EQ(View()->m_bCapturePoint, !capture);
}

TEST_F(ViewCommands, PasteAfterTheCopiedGridIsGoneFallsThroughToTheOutline)
{
    COutlinePart* o = Square(0, 0, 20);
    CFabricGrid* g = FreeGrid(40, 0, 80, 40);
    View()->m_pSelOutline = o;
    View()->m_pClipGrid = g;
    View()->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    // The grid goes by another way than the view's delete: the clip pointer is left behind.
    m_layer->RemoveGrid(g);
    int index = -1;
    for (int i = 0; i < Frame()->GetGridCount(); i++)
        if (Frame()->GetGrid(i) == g)
            index = i;
    Frame()->RemoveSceneItem(index, CMainFrame::itemGrid);
    View()->m_pSelGrid = nullptr;
    int grids = Frame()->GetGridCount();
    View()->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(Frame()->GetGridCount(), grids);
    ASSERT_EQ(Frame()->GetOutlineCount(), 2);
    EXPECT_EQ(m_layer->GetOutlineCount(), 2);
}

TEST_F(ViewCommands, AGridPastedOntoABoundOutlineGivesItsOldGridBackToTheLayer)
{
    COutlinePart* o = Square(-20, -20, 40);
    View()->m_pSelOutline = o;
    View()->m_nTool = CDrapeonView::toolGrid;
    Click(-30, 30);
    Click(30, 30);
    Click(30, -30);
    Click(-30, -30);
    CFabricGrid* old = o->GetGrid();
    ASSERT_NE(old, nullptr);
    View()->m_pSelOutline = nullptr;
    View()->m_pSelGrid = nullptr;
    CFabricGrid* clip = FreeGrid(40, -20, 80, 20);
    View()->m_pClipGrid = clip;
    View()->m_pSelOutline = o;
    View()->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    View()->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    ASSERT_NE(o->GetGrid(), nullptr);
    EXPECT_NE(o->GetGrid(), old);
    EXPECT_NE(o->GetGrid(), clip);
    EXPECT_TRUE(o->GetGrid()->HasBoundOutlines());
    EXPECT_FALSE(old->HasBoundOutlines());
    EXPECT_GE(m_layer->FindGrid(old), 0);
    EXPECT_LT(m_layer->FindGrid(o->GetGrid()), 0);
}

TEST_F(ViewCommands, AnOutlinePastedTwiceLiesTenUnitsOffItsSourceBothTimes)
{
    COutlinePart* o = Square(0, 0, 20);
    View()->m_pSelOutline = o;
    View()->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    View()->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    View()->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    ASSERT_EQ(Frame()->GetOutlineCount(), 3);
    for (int k = 1; k <= 2; k++) {
        COutlinePart* copy = Frame()->GetOutline(k);
        ASSERT_EQ(copy->GetPointCount(), 4);
        EXPECT_NE(copy->GetPoint(0), o->GetPoint(0));
        EXPECT_FLOAT_EQ(copy->GetPoint(0)->m_fX, 10);
        EXPECT_FLOAT_EQ(copy->GetPoint(0)->m_fY, 10);
    }
    EXPECT_FLOAT_EQ(o->GetPoint(0)->m_fX, 0);
}

TEST_F(ViewCommands, ALayerIsSavedUnderItsNameWithLayOnce)
{
    struct Case {
        const char *in, *out;
    } cases[] = {{"part", "part.lay"}, {"part.lay", "part.lay"}, {"part.LAY", "part.LAY.lay"}};
    for (const Case& c : cases)
        EXPECT_STREQ(CDrapeonView::LayerFileName(c.in), c.out);
    Square(0, 0, 20);
    CString path = m_dir / "part.lay";
    ASSERT_TRUE(View()->WriteSelectedLayer(path));
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    std::unique_ptr<CLayer> layer(Frame()->ReadLayerFile(&file));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetOutlineCount(), 1);
    EXPECT_EQ(AfxGetFileAttributes(path + ".~tmp"), INVALID_FILE_ATTRIBUTES);
    file.Close();

    // Through the save dialog: the name typed gets its ".lay".
    AfxSetDialogTestHook(AfxTestFileAnswer(m_dir / "typed"));
    View()->SaveSelectedLayer();
    EXPECT_TRUE(AfxFileExists(m_dir / "typed.lay"));
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

TEST_F(ViewCommands, SavingUnderGrdOrPatWritesOneRecordAndKeepsTheDocumentsPath)
{
    COutlinePart* o = Square(0, 0, 20);
    CFabricGrid* g = FreeGrid(40, 0, 80, 40);
    View()->m_pSelGrid = g;
    View()->m_pSelOutline = o;
    CString before = g_pDoc->GetPathName();
    CString grd = m_dir / "x.grd", pat = m_dir / "x.pat";
    ASSERT_TRUE(g_pDoc->OnSaveDocument(grd));
    ASSERT_TRUE(g_pDoc->OnSaveDocument(pat));
    EXPECT_STREQ(g_pDoc->GetPathName(), before);

    int grids = Frame()->GetGridCount(), outlines = Frame()->GetOutlineCount();
    CFile file;
    ASSERT_TRUE(file.Open(grd, CFile::modeRead));
    ASSERT_NE(Frame()->ReadGridFile(&file), nullptr);
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    file.Close();
    ASSERT_TRUE(file.Open(pat, CFile::modeRead));
    ASSERT_NE(Frame()->ReadOutlineFile(&file), nullptr);
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    file.Close();
    EXPECT_EQ(Frame()->GetGridCount(), grids + 1);
    EXPECT_EQ(Frame()->GetOutlineCount(), outlines + 1);
}

TEST_F(ViewCommands, ADamagedGridFileTakesBackWhatItBroughtWithTheMessage)
{
    CString path = m_dir / "bad.grd";
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        const int bogus[3] = {3, 100000, -5};
        file.Write(bogus, sizeof(bogus));
    }
    int grids = Frame()->GetGridCount(), points = Frame()->GetPointCount();
    View()->OpenGridFile(path);
    EXPECT_EQ(Frame()->GetGridCount(), grids);
    EXPECT_EQ(Frame()->GetPointCount(), points);
    EXPECT_EQ(m_layer->GetGridCount(), 0);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_STREQ(m_boxes->Boxes()[0].text, "erro in Write File");
    EXPECT_STREQ(m_boxes->Boxes()[0].caption, "error");
}

TEST_F(ViewCommands, AGridFileOpenedOnAnOutlineBindsIt)
{
    CFabricGrid* g = FreeGrid(-30, -30, 30, 30);
    View()->m_pSelGrid = g;
    CString path = m_dir / "g.grd";
    ASSERT_TRUE(View()->SaveSelectedGrid(path));
    COutlinePart* o = Square(-20, -20, 40);
    View()->m_pSelGrid = nullptr;
    View()->m_pSelOutline = o;
    int layerGrids = m_layer->GetGridCount();
    View()->OpenGridFile(path);
    ASSERT_NE(o->GetGrid(), nullptr);
    EXPECT_NE(o->GetGrid(), g);
    EXPECT_TRUE(o->GetGrid()->HasBoundOutlines());
    EXPECT_EQ(m_layer->GetGridCount(), layerGrids);
}

TEST_F(ViewCommands, ABmpOfAViewTwoPixelsWideHasRowsOfEightBytes)
{
    View()->SetWindowPos(nullptr, 0, 0, 2, 5, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Pump();
    Frame()->m_rcPicture.SetRectEmpty();
    CString path = m_dir / "shot.bmp";
    ASSERT_TRUE(View()->SavePicture(path));
    std::string bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 54u);
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    memcpy(&file, bytes.data(), sizeof(file));
    memcpy(&info, bytes.data() + sizeof(file), sizeof(info));
    EXPECT_EQ(file.bfType, 0x4D42);
    EXPECT_EQ(file.bfOffBits, 54u);
    EXPECT_EQ(info.biWidth, 2);
    EXPECT_EQ(info.biBitCount, 24);
    EXPECT_EQ(info.biSizeImage, 8u * (DWORD)abs(info.biHeight));
    EXPECT_EQ(file.bfSize, bytes.size());
    EXPECT_EQ(bytes.size(), 54u + 8u * (size_t)abs(info.biHeight));

    // A file that cannot be written: the message, and nothing left behind.
    m_boxes->Clear();
    CString bad = m_dir / "no such folder\\shot.bmp";
    EXPECT_FALSE(View()->SavePicture(bad));
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_STREQ(m_boxes->Boxes()[0].text, "erro in Write File");
    EXPECT_STREQ(m_boxes->Boxes()[0].caption, "error");
}

TEST_F(ViewCommands, AMirrorCopyLiesRightOfItsSource)
{
    CFabricGrid* g = FreeGrid(-30, -20, 10, 20);
    View()->m_pSelGrid = g;
    int grids = Frame()->GetGridCount();
    View()->SendMessage(WM_COMMAND, ID_MIRROR_GRID);
    ASSERT_EQ(Frame()->GetGridCount(), grids + 1);
    CFabricGrid* copy = Frame()->GetGrid(grids);
    EXPECT_GE(m_layer->FindGrid(copy), 0);
    float a0, b0, a1, b1, c0, d0, c1, d1;
    Bounds(g, &a0, &b0, &a1, &b1);
    Bounds(copy, &c0, &d0, &c1, &d1);
    EXPECT_GE(c0, a1 - 0.01f);
    EXPECT_NEAR(d0, b0, 0.01f);
}

TEST_F(ViewCommands, AnAdornmentImportedAtZoomTwoIsTwentyUnitsWide)
{
    // A 4 x 2 picture: the grid keeps its proportions.
    CString pic = m_dir / "button.bmp";
    {
        BYTE bmp[54 + 2 * 12] = {};
        BITMAPFILEHEADER* f = reinterpret_cast<BITMAPFILEHEADER*>(bmp);
        BITMAPINFOHEADER* h = reinterpret_cast<BITMAPINFOHEADER*>(bmp + 14);
        f->bfType = 0x4D42;
        f->bfSize = sizeof(bmp);
        f->bfOffBits = 54;
        h->biSize = 40;
        h->biWidth = 4;
        h->biHeight = 2;
        h->biPlanes = 1;
        h->biBitCount = 24;
        CFile file;
        ASSERT_TRUE(file.Open(pic, CFile::modeCreate | CFile::modeWrite));
        file.Write(bmp, sizeof(bmp));
    }
    View()->m_fScale = 2;
    int undo = View()->m_nUndoCount;
    View()->ImportAdornment(pic, 9);
    ASSERT_NE(View()->m_pSelGrid, nullptr);
    float x0, y0, x1, y1;
    Bounds(View()->m_pSelGrid, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x1 - x0, 20, 0.01f);
    EXPECT_NEAR(y1 - y0, 10, 0.01f);
    EXPECT_EQ(View()->m_pSelGrid->GetMappingMode(), 9);
    EXPECT_GE(m_layer->FindGrid(View()->m_pSelGrid), 0);
    EXPECT_EQ(View()->m_nUndoCount, undo + 1);
    // No file: nothing.
    int grids = Frame()->GetGridCount();
    View()->ImportAdornment(m_dir / "none.bmp", 9);
    EXPECT_EQ(Frame()->GetGridCount(), grids);
}

TEST_F(ViewCommands, TheReferenceSnapshotKeepsTheViewsProportionsWhenTallerThanWide)
{
    View()->SetWindowPos(nullptr, 0, 0, 490, 688, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Pump();
    CRect rc;
    View()->GetClientRect(&rc);
    View()->SnapshotToReference();
    ASSERT_TRUE(View()->m_refPicture.m_bCreated);
    EXPECT_NEAR(View()->m_refPicture.m_rcFrame.Width(), 80, 0.01f);
    EXPECT_NEAR(View()->m_refPicture.m_rcFrame.Height(), 100.0f * rc.Height() / rc.Width(), 0.01f);
    EXPECT_GT(View()->m_refPicture.m_rcFrame.Height(), 100.0f);
    EXPECT_EQ(View()->m_refPicture.m_nPictureWidth, rc.Width());
}

TEST_F(ViewCommands, NewLayersAreNamedByTheirCountAndInsertedOnesAreSelected)
{
    View()->AddUserLayer();
    ASSERT_EQ(Frame()->GetLayerCount(), 2);
    EXPECT_STREQ(Frame()->GetLayer(1)->GetName(), "user layer2");
    View()->SelectLayer(1);
    EXPECT_EQ(View()->m_pSelLayer, Frame()->GetLayer(1));
    EXPECT_EQ(View()->m_nTool, CDrapeonView::toolSelect);
    View()->SelectLayer(7); // outside: nothing
    EXPECT_EQ(View()->m_pSelLayer, Frame()->GetLayer(1));
    View()->ClearSelection();
    CLayer* inserted = new CLayer;
    Frame()->InsertLayer(0, inserted, -1);
    EXPECT_EQ(View()->m_pSelLayer, inserted);
}

} // namespace
