// The colour dialogs as the program opens them: the light colours of the tool panel's
// buttons, the stitch properties of a topstitch line and the recolouring of a fabric.
#include "ToolFixture.h"

#include "ColorCardDlg.h"
#include "ColourIds.h"
#include "DrapeonDoc.h"
#include "FabricTexture.h"
#include "LinePropertyDialog.h"
#include "PickColorDlg.h"
#include "ReplaceColourDialog.h"
#include "PanelIds.h"
#include "ToolPanel.h"

#include "testing/fwtesting.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

template <class D> void AnswerWith(std::function<void(D*)> fn)
{
    AfxSetDialogTestHook([fn](CDialog* pDlg) {
        D* p = dynamic_cast<D*>(pDlg);
        ASSERT_NE(p, nullptr);
        fn(p);
    });
}

class ColourCommands : public Tools {
protected:
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        g_nColorPickerMode = 1;
        Tools::TearDown();
    }
};

TEST_F(ColourCommands, TheAmbientButtonsPickerLightsTheLeftUpLight)
{
    CMainFrame* f = Frame();
    std::unique_ptr<CToolPanel> own;
    CToolPanel* pTools = CToolPanel::Get();
    if (pTools == nullptr) {
        own = std::make_unique<CToolPanel>();
        ASSERT_TRUE(own->Create(f));
        pTools = own.get();
    }
    CToolPanel::s_pfnPickColour = &RunColourPicker;
    auto press = [pTools](UINT nID) {
        pTools->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)pTools->GetDlgItem(nID)->m_hWnd);
    };
    f->SwitchLeftUpLight(1);
    f->m_fLightIntensity[0] = 1.0f;
    g_nColorPickerMode = 1;
    AnswerWith<CPickColorDlg>([pTools](CPickColorDlg* p) {
        EXPECT_EQ(p->GetParent(), pTools);
        EXPECT_EQ(p->m_crInitial, RGB(255, 255, 255)) << "the frame's ambient colour";
        p->SetDlgItemText(IDC_PICK_GREEN, "0");
        p->SetDlgItemText(IDC_PICK_BLUE, "51");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    press(IDC_TOOL_AMBIENT);
    EXPECT_FALSE(AfxIsDialogTestHookPending()) << "the picker opened";
    EXPECT_EQ(f->m_crAmbient, RGB(255, 0, 51));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    f->CallLightingList();
    std::array<GLfloat, 4> v = {};
    glGetLightfv(GL_LIGHT1, GL_AMBIENT, v.data());
    EXPECT_NEAR(v[0], 1.0f, 1e-5);
    EXPECT_NEAR(v[1], 0.0f, 1e-5);
    EXPECT_NEAR(v[2], 0.2f, 1e-5);

    // COSTUME: the picker ends as cancelled and the panel, asked again by the posted message,
    // opens the colour book on the arrow line's colour.
    f->m_crSpecular = RGB(1, 2, 3);
    AnswerWith<CPickColorDlg>([](CPickColorDlg* p) { p->SendDlgItemMessage(IDC_PICK_COSTUME, BM_CLICK); });
    press(IDC_TOOL_ARROW_LINE);
    EXPECT_EQ(g_nColorPickerMode, 2);
    EXPECT_EQ(f->m_crSpecular, RGB(1, 2, 3));
    // Its PICKCOLOR goes back to the panel too, which opens the picker for the same light.
    bool bBook = false;
    AnswerWith<CColorCardDlg>([&bBook](CColorCardDlg* p) {
        bBook = p->m_crInitial == RGB(1, 2, 3);
        AnswerWith<CPickColorDlg>([](CPickColorDlg* pPick) {
            EXPECT_EQ(pPick->m_crInitial, RGB(1, 2, 3));
            pPick->SetDlgItemText(IDC_PICK_RED, "40");
            pPick->SendMessage(WM_COMMAND, IDOK);
        });
        p->SendDlgItemMessage(IDC_BOOK_PICKCOLOR, BM_CLICK);
    });
    Pump();
    EXPECT_TRUE(bBook);
    EXPECT_EQ(g_nColorPickerMode, 1);
    Pump();
    EXPECT_FALSE(AfxIsDialogTestHookPending()) << "the picker opened again";
    EXPECT_EQ(f->m_crSpecular, RGB(40, 2, 3));
    CToolPanel::s_pfnPickColour = nullptr;
}

TEST_F(ColourCommands, TheColourBookReadsTheBooksOfTheInstallFolder)
{
    const CString strFolder = m_app->m_profile.m_strDataRoot;
    ASSERT_FALSE(strFolder.IsEmpty());
    auto write = [](const CString& strPath, const char* text) {
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write(text, (UINT)strlen(text));
    };
    write(strFolder + "\\books.ini", "[SUM]\r\nSUM=1\r\n[BOOKS]\r\n0=demo, 4\r\n");
    write(strFolder + "\\demo.ini", "[SUM]\r\nSUM=2\r\n[PANTONE]\r\n0=D1,0,0,1,0\r\n1=D2,1,0,0,0\r\n");
    g_nColorPickerMode = 2;
    int nBooks = -1, nChips = -1;
    AnswerWith<CColorCardDlg>([&](CColorCardDlg* p) {
        nBooks = p->m_wndBooks.GetCount();
        nChips = p->ChipCount();
        p->SendMessage(WM_COMMAND, IDOK);
    });
    COLORREF cr = 0;
    EXPECT_TRUE(RunColourPicker(Frame(), RGB(250, 250, 10), &cr));
    EXPECT_EQ(nBooks, 1);
    EXPECT_EQ(nChips, 2);
    CFile::Remove(strFolder + "\\books.ini");
    CFile::Remove(strFolder + "\\demo.ini");
}

TEST_F(ColourCommands, OkInTheLinePropertiesSetsThePatternOnTheSelectedLine)
{
    CTopstitchLine* line = Line(-30, 0, 30, 0);
    const StitchPair kFive[5] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    line->SetPattern(kFive, 5, 1.0f);
    View()->m_pSelTopstitch = line;
    const int nUndo = View()->m_nUndoCount;

    AnswerWith<CLinePropertyDialog>([](CLinePropertyDialog* p) {
        for (int k = 0; k < 4; k++)
            p->SendDlgItemMessage(IDC_STITCH_SLOT_FIRST + 12 + k, BM_CLICK);
        p->SetDlgItemText(IDC_LINE_WIDTH, "3");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    View()->EditStitchProperties();
    StitchPair pairs[5];
    int nCount = 0;
    float fWidth = 0;
    line->GetPattern(pairs, &nCount, &fWidth);
    ASSERT_EQ(nCount, 2);
    EXPECT_EQ(pairs[0].nStyle, 1);
    EXPECT_EQ(pairs[0].nRepeat, 12);
    EXPECT_EQ(pairs[1].nStyle, 0);
    EXPECT_EQ(pairs[1].nRepeat, 4);
    EXPECT_EQ(fWidth, 3.0f);
    EXPECT_EQ(View()->m_nUndoCount, nUndo + 1);
    EXPECT_TRUE(View()->GetDocument()->IsModified());

    // Cancel leaves the line as it is; without a selected line nothing opens.
    AnswerWith<CLinePropertyDialog>([](CLinePropertyDialog* p) {
        p->SendDlgItemMessage(IDC_STITCH_SLOT_FIRST, BM_CLICK);
        p->SendMessage(WM_COMMAND, IDCANCEL);
    });
    View()->EditStitchProperties();
    line->GetPattern(pairs, &nCount, &fWidth);
    EXPECT_EQ(nCount, 2);
    EXPECT_EQ(pairs[0].nRepeat, 12);
    View()->m_pSelTopstitch = nullptr;
    AnswerWith<CLinePropertyDialog>([](CLinePropertyDialog* p) { p->SendMessage(WM_COMMAND, IDCANCEL); });
    View()->EditStitchProperties();
    EXPECT_TRUE(AfxIsDialogTestHookPending()) << "no dialog was opened";
    AfxSetDialogTestHook(nullptr);
}

// A 2 x 2 picture at 24 bits: black, and three pixels of (200, 100, 50).
HDIB SmallPicture()
{
    const size_t nSize = sizeof(BITMAPINFOHEADER) + 2 * 8;
    HDIB h = ::GlobalAlloc(GHND, nSize);
    BYTE* p = (BYTE*)::GlobalLock(h);
    *(BITMAPINFOHEADER*)p = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, 24, BI_RGB, 16, 0, 0, 0, 0};
    const BYTE rows[16] = {0, 0, 0, 50, 100, 200, 0, 0, 50, 100, 200, 50, 100, 200, 0, 0};
    std::memcpy(p + sizeof(BITMAPINFOHEADER), rows, sizeof rows);
    ::GlobalUnlock(h);
    return h;
}

std::vector<BYTE> PictureBytes(HDIB h)
{
    const BYTE* p = (const BYTE*)::GlobalLock(h);
    std::vector<BYTE> v(p, p + sizeof(BITMAPINFOHEADER) + 16);
    ::GlobalUnlock(h);
    return v;
}

TEST_F(ColourCommands, AReplacedFabricColourTakesTheResultAndCancelKeepsTheFabric)
{
    COutlinePart* o = Square(-20, -20, 40);
    View()->m_pSelOutline = o;
    o->ApplyFabric("");
    CFabricTexture* pFabric = o->GetFabric();
    ASSERT_NE(pFabric, nullptr);
    pFabric->SetPicture(SmallPicture());
    o->SetFabricPath("");
    const std::vector<BYTE> before = PictureBytes(pFabric->GetPicture());
    const int nUndo = View()->m_nUndoCount;

    // Cancel after a replacement: the fabric as it was.
    AnswerWith<CReplaceColourDialog>([](CReplaceColourDialog* p) {
        EXPECT_TRUE(p->Replace(RGB(0, 0, 255)));
        p->SendMessage(WM_COMMAND, IDCANCEL);
    });
    View()->ReplaceFabricColour();
    ASSERT_NE(pFabric->GetPicture(), nullptr);
    EXPECT_EQ(PictureBytes(pFabric->GetPicture()), before);
    EXPECT_EQ(View()->m_nUndoCount, nUndo);

    // Nothing picked: black is replaced.
    AnswerWith<CReplaceColourDialog>([](CReplaceColourDialog* p) {
        EXPECT_TRUE(p->Replace(RGB(0, 0, 255)));
        p->SendMessage(WM_COMMAND, IDOK);
    });
    View()->ReplaceFabricColour();
    std::vector<BYTE> after = PictureBytes(pFabric->GetPicture());
    const BYTE kRecoloured[16] = {255, 0, 0, 50, 100, 200, 0, 0, 50, 100, 200, 50, 100, 200, 0, 0};
    EXPECT_EQ(std::memcmp(after.data() + sizeof(BITMAPINFOHEADER), kRecoloured, 16), 0);
    EXPECT_TRUE(o->m_strFabricPath.IsEmpty());
    EXPECT_EQ(View()->m_nUndoCount, nUndo + 1);
}

TEST_F(ColourCommands, AGridsReplacedFabricColourTakesTheResultAndLosesItsPath)
{
    View()->m_nTool = CDrapeonView::toolGrid;
    Click(-20, 20);
    Click(20, 20);
    Click(20, -20);
    Click(-20, -20);
    View()->m_nTool = CDrapeonView::toolSelect;
    ASSERT_GT(Frame()->GetGridCount(), 0);
    CFabricGrid* g = Frame()->GetGrid(Frame()->GetGridCount() - 1);
    View()->m_pSelGrid = g;
    View()->m_pSelOutline = nullptr;
    g->ApplyFabric();
    CFabricTexture* pFabric = g->GetCurrentFabric();
    ASSERT_NE(pFabric, nullptr);
    pFabric->SetPicture(SmallPicture());
    g->m_strFabricPath = "C:\\somewhere\\fabric.bmp";

    AnswerWith<CReplaceColourDialog>([](CReplaceColourDialog* p) {
        EXPECT_TRUE(p->Replace(RGB(0, 0, 255)));
        p->SendMessage(WM_COMMAND, IDOK);
    });
    View()->ReplaceFabricColour();
    EXPECT_FALSE(AfxIsDialogTestHookPending());
    ASSERT_NE(pFabric->GetPicture(), nullptr);
    const std::vector<BYTE> after = PictureBytes(pFabric->GetPicture());
    EXPECT_EQ(after[sizeof(BITMAPINFOHEADER)], 255) << "the black pixel is blue now";
    EXPECT_TRUE(g->m_strFabricPath.IsEmpty());
    EXPECT_TRUE(View()->GetDocument()->IsModified());
}

} // namespace
