// The design document in the running program: what a save writes (the preview of the view's
// size, the two empty paths, the same bytes again), names that choose the kind, a foreign or
// damaged file that changes nothing, the export that keeps the document's name, a failed save,
// the colours of the capture; undo and redo by snapshots, their files, and the autosave.
#include "DrapeonTesting.h"

#include "DrapeonDoc.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"
#include "core/DesignFile.h"

#include "testing/fwtesting.h"

namespace {

const char kTwoEmptyPaths[] = "\x01\0\0\0\0\x01\0\0\0\0";

class DesignDoc : public CDrapeonProgramTest {
protected:
    CDrapeonDoc* Doc() const { return g_pDoc; }
    // Two layers: a square outline, and a line with a button beside it.
    void BuildLayers()
    {
        CLayer* first = new CLayer;
        Frame()->AppendLayer(first);
        first->SetName("first");
        COutlinePart* square = new COutlinePart;
        Frame()->AddOutline(square);
        square->SetPoints({AddFramePoint(-60, -20), AddFramePoint(-20, -20), AddFramePoint(-20, 20),
                           AddFramePoint(-60, 20)});
        square->LoadFabric("");
        first->AddOutline(square);
        CLayer* second = new CLayer;
        Frame()->AppendLayer(second);
        CTopstitchLine* line = new CTopstitchLine;
        Frame()->AddTopstitchLine(line);
        const StitchPair pattern[1] = {{1, 3}};
        line->Assign({AddFramePoint(0, 0), AddFramePoint(30, 10)}, pattern, 1, 1);
        second->AddTopstitchLine(line);
    }
    std::string Save(LPCTSTR name)
    {
        CString path = m_dir / name;
        EXPECT_TRUE(Doc()->OnSaveDocument(path));
        return AfxTestReadFile(path);
    }
    // The offset after the preview rows of a saved design.
    static size_t AfterPreview(const std::string& b)
    {
        scene::DesignLayout l = {};
        EXPECT_EQ(scene::MeasureDesign((const uint8_t*)b.data(), b.size(), true, l), scene::designOk);
        return l.nBodyOffset;
    }
    // The design with its preview flag 0 and no rows: a small file of the same design.
    static std::string WithoutPreview(const std::string& b)
    {
        return b.substr(0, 16) + std::string(4, '\0') + b.substr(AfterPreview(b));
    }
    int SceneCount() const
    {
        return Frame()->GetLayerCount() + Frame()->GetPointCount() + Frame()->GetOutlineCount() +
               Frame()->GetTopstitchCount();
    }
    CTempFolder m_dir;
};

TEST_F(DesignDoc, ASavedDesignHoldsThePreviewAndTwoEmptyPaths)
{
    Frame()->m_crBackground = RGB(197, 212, 233);
    Frame()->SwitchLeftUpLight(1);
    View()->m_strModelPath = "c:\\somewhere\\model.bmp";
    const std::string bytes = Save("new.s3d");
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(bytes.substr(0, 16), std::string(scene::kDesignMagic, 16));
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x01\0\0\0", 4));
    BITMAPINFOHEADER header;
    memcpy(&header, bytes.data() + 20, sizeof header);
    CRect client;
    View()->GetClientRect(&client);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biWidth, client.Width());
    EXPECT_EQ(header.biHeight, client.Height());
    const size_t body = 20 + 40 + (size_t)((client.Width() * 3 + 3) & ~3) * client.Height();
    ASSERT_EQ(AfterPreview(bytes), body);
    EXPECT_EQ(bytes.substr(body, 10), std::string(kTwoEmptyPaths, 10));
    EXPECT_TRUE(View()->m_strModelPath.IsEmpty());
    scene::DesignLayout l = {};
    scene::MeasureDesign((const uint8_t*)bytes.data(), bytes.size(), true, l);
    // Two texture records without pictures, and no layer.
    EXPECT_EQ(l.nSceneOffset - l.nModelTextureOffset, 2 * scene::kTextureHeadSize);
    EXPECT_EQ(l.scene.layerCount, 0);

    const std::string again = Save("new.s3d");
    EXPECT_EQ(again.substr(body), bytes.substr(body));

    // A new design, then the saved one opened: its lights and background come back.
    Doc()->OnNewDocument();
    Frame()->m_crBackground = RGB(255, 255, 255);
    Frame()->SwitchLeftUpLight(0);
    ASSERT_NE(m_app->OpenDocumentFile(m_dir / "new.s3d"), nullptr);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    EXPECT_EQ(Frame()->m_crBackground, RGB(197, 212, 233));
    EXPECT_EQ(Frame()->m_bLightOn[CMainFrame::switchLeftUp], 1);
    EXPECT_EQ(SceneCount(), 0);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetTitle(), CString("new.s3d"));
}

TEST_F(DesignDoc, TheLastThreeCharactersChooseWhatIsWritten)
{
    // Grids and outlines need a selected one; without, nothing is written.
    const struct {
        const char* name;
        const char* head; // of the file written, or null for none
    } cases[] = {{"a.Jpg", scene::kDesignMagic}, {"b.S3D", scene::kDesignMagic}, {"c.jpg", "\xFF\xD8"},
                 {"d.JPG", "\xFF\xD8"},         {"e.bmp", "BM"},                {"f.BMP", "BM"},
                 {"g.grd", nullptr},              {"h.PAT", nullptr}};
    const CString before = Doc()->GetPathName();
    for (const auto& c : cases) {
        m_boxes->Clear();
        CString path = m_dir / c.name;
        BOOL bSaved = Doc()->OnSaveDocument(path);
        EXPECT_EQ(bSaved != FALSE, c.head != nullptr) << c.name;
        if (c.head != nullptr) {
            size_t n = c.head == scene::kDesignMagic ? 16 : strlen(c.head);
            EXPECT_EQ(AfxTestReadFile(path).substr(0, n), std::string(c.head, n)) << c.name;
        } else {
            EXPECT_FALSE(AfxFileExists(path)) << c.name;
        }
        EXPECT_TRUE(m_boxes->Boxes().empty()) << c.name;
    }
    EXPECT_EQ(Doc()->GetPathName(), before);
}

TEST_F(DesignDoc, ExportWritesADesignAndKeepsTheDocumentsName)
{
    BuildLayers();
    const CString title = Doc()->GetTitle(), path = Doc()->GetPathName();
    AfxSetDialogTestHook(AfxTestFileAnswer(m_dir / "x.s3d"));
    Doc()->SaveAsExport();
    const std::string bytes = AfxTestReadFile(m_dir / "x.s3d");
    scene::DesignLayout l = {};
    ASSERT_EQ(scene::MeasureDesign((const uint8_t*)bytes.data(), bytes.size(), true, l), scene::designOk);
    EXPECT_EQ(l.scene.layerCount, 2);
    EXPECT_EQ(Doc()->GetTitle(), title);
    EXPECT_EQ(Doc()->GetPathName(), path);
}

TEST_F(DesignDoc, AFailedSaveLeavesTheDesignModified)
{
    Doc()->SetPathName(m_dir / "no such folder\\a.s3d", FALSE);
    Doc()->SetModifiedFlag(TRUE);
    Doc()->OnFileSave();
    EXPECT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_TRUE(Doc()->IsModified());
}

// Every file below fails to open with one message and leaves everything as it was.
TEST_F(DesignDoc, ForeignAndDamagedFilesChangeNothing)
{
    BuildLayers();
    const std::string golden = WithoutPreview(Save("golden.s3d"));
    ASSERT_TRUE(AfxTestWriteFile(m_dir / "golden.s3d", golden));
    ASSERT_NE(m_app->OpenDocumentFile(m_dir / "golden.s3d"), nullptr);
    Doc()->SetModifiedFlag(TRUE);
    const CString title = Doc()->GetTitle(), path = Doc()->GetPathName();
    SceneSnapshot before(*Frame());
    const CString damaged = m_dir / "damaged.s3d";
    int nRefused = 0, nOpened = 0;
    auto expectUnchanged = [&](const std::string& bytes, const std::string& what) {
        ASSERT_TRUE(AfxTestWriteFile(damaged, bytes));
        m_boxes->Clear();
        // The modified design is not saved first.
        m_boxes->Answer(IDNO);
        if (m_app->OpenDocumentFile(damaged) != nullptr) {
            // A flipped bit in a colour or a coordinate is still a design.
            nOpened++;
            ASSERT_NE(m_app->OpenDocumentFile(m_dir / "golden.s3d"), nullptr);
            Doc()->SetModifiedFlag(TRUE);
            before = SceneSnapshot(*Frame());
            return;
        }
        nRefused++;
        ASSERT_EQ(m_boxes->Boxes().size(), 2u) << what;
        const CString text = m_boxes->Boxes()[1].text;
        EXPECT_TRUE(text == "VERSION ERROR" || text == "read file error") << what << " " << (LPCTSTR)text;
        EXPECT_TRUE(SceneSnapshot(*Frame()) == before) << what;
        EXPECT_EQ(Doc()->GetPathName(), path) << what;
        EXPECT_EQ(Doc()->GetTitle(), title) << what;
        EXPECT_TRUE(Doc()->IsModified()) << what;
    };
    std::string foreign = golden;
    foreign[15] = 'x';
    expectUnchanged(foreign, "sixteenth byte not zero");
    ASSERT_EQ(m_boxes->Boxes().size(), 2u);
    EXPECT_EQ(m_boxes->Boxes()[1].text, CString("VERSION ERROR"));
    for (size_t n = 0; n < golden.size(); n++)
        expectUnchanged(golden.substr(0, n), "cut at " + std::to_string(n));
    for (size_t bit = 0; bit < golden.size() * 8; bit += 13) {
        std::string b = golden;
        b[bit / 8] ^= (char)(1 << (bit % 8));
        expectUnchanged(b, "bit " + std::to_string(bit));
    }
    EXPECT_GT(nRefused, 0);
    EXPECT_GT(nOpened, 0);
}

TEST_F(DesignDoc, TheCaptureIsReadBottomUp)
{
    CMainFrame* f = Frame();
    f->m_crBackground = RGB(0, 0, 0);
    // The quadrant picture as the photograph: red at its top left.
    View()->m_pModelTexture = new CFabricTexture;
    View()->m_pModelTexture->SetPicture(QuadrantPicture());
    ASSERT_TRUE(View()->m_pModelTexture->LoadPicture("", false, 0));
    View()->CaptureDesign();
    ASSERT_NE(View()->m_hPreviewDib, nullptr);
    COLORREF cr = 0;
    CPoint topLeft = View()->ModelToWindow(-80, 80, 1), bottomRight = View()->ModelToWindow(80, -80, 1);
    // Lit as the scene is: red and grey, not their exact values.
    ASSERT_TRUE(View()->ColourAt(topLeft.x, topLeft.y, &cr));
    EXPECT_TRUE(GetRValue(cr) > 200 && GetGValue(cr) < 60 && GetBValue(cr) < 60) << std::hex << cr;
    ASSERT_TRUE(View()->ColourAt(bottomRight.x, bottomRight.y, &cr));
    EXPECT_TRUE(abs(GetRValue(cr) - GetGValue(cr)) < 30 && GetRValue(cr) > 90 && GetRValue(cr) < 170) << std::hex << cr;
    // (0, 0) is the top left of the window: the last row of the picture.
    const BYTE* p = static_cast<const BYTE*>(::GlobalLock(View()->m_hPreviewDib));
    const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    const BYTE* last = p + 40 + (size_t)(h->biHeight - 1) * ((h->biWidth * 3 + 3) & ~3);
    COLORREF expected = RGB(last[2], last[1], last[0]);
    const int nWidth = h->biWidth;
    ::GlobalUnlock(View()->m_hPreviewDib);
    ASSERT_TRUE(View()->ColourAt(0, 0, &cr));
    EXPECT_EQ(cr, expected);
    EXPECT_FALSE(View()->ColourAt(-1, 0, &cr));
    // The picture rectangle grown past the capture: nothing is read beyond the picture.
    f->m_rcPicture.right = nWidth + 50;
    EXPECT_FALSE(View()->ColourAt(nWidth + 10, 0, &cr));
}

// ---------------------------------------------------------------- undo and autosave

class UndoRedo : public DesignDoc {
protected:
    // An edit as a command makes it: a snapshot, then the change.
    void Edit(COLORREF cr)
    {
        View()->TakeUndoSnapshot();
        Frame()->m_crBackground = cr;
    }
    void TearDown() override
    {
        if (View() != nullptr)
            View()->ResetUndo();
        DesignDoc::TearDown();
    }
};

TEST_F(UndoRedo, EditEditUndoShowsTheStateBeforeTheSecondEdit)
{
    Frame()->m_crBackground = 1;
    View()->Undo(); // at position 0: nothing
    EXPECT_EQ(View()->m_nUndoCount, 0);
    Edit(2);
    Edit(3);
    View()->Undo();
    EXPECT_EQ(View()->m_nUndoCount, 3);
    EXPECT_EQ(Frame()->m_crBackground, 2u);
    EXPECT_TRUE(View()->CanRedo());
    View()->Redo();
    EXPECT_EQ(Frame()->m_crBackground, 3u);
    EXPECT_FALSE(View()->CanRedo());
    View()->Redo(); // at the last entry: nothing
    EXPECT_EQ(View()->GetUndoIndex(), 2);
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(AfxFileExists(View()->m_undoFiles[i]));
    EXPECT_EQ(View()->m_undoFiles[1], View()->SnapshotPath(1));
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

TEST_F(UndoRedo, AfterUndoAndANewEditTheOlderEntriesStayReachable)
{
    Frame()->m_crBackground = 1;
    Edit(2);
    Edit(3);
    View()->Undo(); // shows 2
    Edit(4);
    EXPECT_FALSE(View()->CanRedo());
    View()->Undo(); // back to 2, the state before edit 4
    EXPECT_EQ(Frame()->m_crBackground, 2u);
    View()->Undo();
    EXPECT_EQ(Frame()->m_crBackground, 3u); // taken before the first undo
    View()->Undo();
    View()->Undo();
    EXPECT_EQ(Frame()->m_crBackground, 1u);
    EXPECT_EQ(View()->GetUndoIndex(), 0);
    View()->Redo();
    EXPECT_EQ(Frame()->m_crBackground, 2u);
    EXPECT_TRUE(View()->CanRedo());
}

TEST_F(UndoRedo, ASnapshotThatCannotBeReadKeepsTheDesign)
{
    BuildLayers();
    Edit(2);
    Edit(3);
    SceneSnapshot before(*Frame());
    // The entry undo reads is damaged.
    ASSERT_TRUE(AfxTestWriteFile(View()->m_undoFiles[1], "damaged"));
    View()->Undo();
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("read file error"));
    EXPECT_TRUE(SceneSnapshot(*Frame()) == before);
    EXPECT_EQ(Frame()->m_crBackground, 3u);
    EXPECT_FALSE(View()->RestoreSnapshot(99));
    EXPECT_FALSE(View()->RestoreSnapshot(-1));
}

TEST_F(UndoRedo, ASnapshotThatCannotBeWrittenIsNotListed)
{
    // A folder where the next snapshot's file would go.
    const CString path = CDrapeonView::SnapshotPath(m_app->m_nSnapshotCounter);
    ASSERT_TRUE(AfxCreateFolder(path));
    Edit(2);
    AfxRemoveFolder(path);
    EXPECT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(View()->m_nUndoCount, 0);
    EXPECT_EQ(View()->m_nUnflushed, 0);
    View()->Undo();
    EXPECT_EQ(Frame()->m_crBackground, 2u);
}

TEST_F(UndoRedo, TheCleanUpTakesOnlyThisRunsAndEndedRunsSnapshots)
{
    Edit(2);
    const CString temp = AfxGetTempPath();
    CString ended;
    // An ended run's: a process id that names no process. Another running copy's are left
    // alone (the program test has one).
    ended.Format("%sCorvane%lu-7.s3d", (LPCTSTR)temp, 0x7FFFFFF0ul);
    const CString user = temp + "my design.s3d";
    ASSERT_TRUE(AfxTestWriteFile(user, "a user's design"));
    ASSERT_TRUE(AfxTestWriteFile(ended, "left by a run that ended"));
    const CString own = View()->m_undoFiles[0];
    ASSERT_TRUE(AfxFileExists(own));
    View()->ResetUndo();
    EXPECT_FALSE(AfxFileExists(own));
    EXPECT_FALSE(AfxFileExists(ended));
    EXPECT_TRUE(AfxFileExists(user));
    EXPECT_EQ(View()->m_nUndoCount, 0);
    AfxDeleteFile(user);
}

TEST_F(UndoRedo, TheAutosaveWritesOnlyAfterAnEdit)
{
    const CString backup = CDrapeonView::BackupPath();
    AfxDeleteFile(backup);
    View()->AutoSave(1);
    EXPECT_FALSE(AfxFileExists(backup)); // nothing edited yet
    BuildLayers();
    Edit(RGB(1, 2, 3));
    View()->AutoSave(2);
    EXPECT_FALSE(AfxFileExists(backup)); // another timer
    // The folder is made when it is missing.
    AfxRemoveFolder(backup.Left(backup.ReverseFind('\\')));
    View()->AutoSave(1);
    const std::string bytes = AfxTestReadFile(backup);
    scene::DesignLayout l = {};
    ASSERT_EQ(scene::MeasureDesign((const uint8_t*)bytes.data(), bytes.size(), true, l), scene::designOk);
    EXPECT_EQ(l.scene.layerCount, 2);
    EXPECT_EQ(l.scene.background, RGB(1, 2, 3));
    EXPECT_FALSE(AfxFileExists(backup + ".tmp"));

    // Minimised, the backup is left alone.
    Edit(RGB(4, 5, 6));
    m_app->m_pMainWnd->ShowWindow(SW_MINIMIZE);
    View()->AutoSave(1);
    m_app->m_pMainWnd->ShowWindow(SW_RESTORE);
    EXPECT_EQ(AfxTestReadFile(backup), bytes);
}

} // namespace

namespace {

TEST_F(DesignDoc, SaveAsNamesTheDocumentAfterTheDesignFile)
{
    AfxSetDialogTestHook(AfxTestFileAnswer(m_dir / "y.s3d"));
    Doc()->OnFileSaveAs();
    EXPECT_TRUE(AfxFileExists(m_dir / "y.s3d"));
    EXPECT_EQ(Doc()->GetTitle(), CString("y.s3d"));
    EXPECT_EQ(Doc()->m_strLastPath, Doc()->GetPathName());
}

TEST_F(DesignDoc, TheBodyReaderLeavesADamagedBodyAndTheFileAlone)
{
    View()->m_fScale = 2;
    const std::string bytes = WithoutPreview(Save("body.s3d"));
    const size_t scale = 20 + 5 + 5 + 8;
    const struct {
        const char* name;
        size_t offset;
        uint32_t value;
    } cases[] = {{"scale zero", scale, 0}, {"path beyond the file", 20, 0x7FFFFFF0}, {"preview of 1 x 1 beyond the file", 16, 1}};
    for (const auto& c : cases) {
        std::string b = bytes;
        memcpy(&b[c.offset], &c.value, 4);
        ASSERT_TRUE(AfxTestWriteFile(m_dir / "bad.s3d", b));
        View()->m_fScale = 3;
        CFile file(m_dir / "bad.s3d", CFile::modeRead);
        bool bThrown = false;
        try {
            View()->ReadBody(&file, TRUE);
        } catch (CFileException* e) {
            e->Delete();
            bThrown = true;
        }
        EXPECT_TRUE(bThrown) << c.name;
        EXPECT_NE(file.m_hFile, CFile::hFileNull) << c.name;
        EXPECT_FLOAT_EQ(View()->m_fScale, 3) << c.name;
    }
    ASSERT_TRUE(AfxTestWriteFile(m_dir / "good.s3d", bytes));
    CFile good(m_dir / "good.s3d", CFile::modeRead);
    View()->ReadBody(&good, TRUE);
    EXPECT_FLOAT_EQ(View()->m_fScale, 2);
    // Left at the scene block.
    EXPECT_EQ(good.GetLength() - good.GetPosition(), (ULONGLONG)scene::kSceneFieldsSize);
}

} // namespace
