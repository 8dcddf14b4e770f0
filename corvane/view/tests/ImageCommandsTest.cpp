// The image commands on a real view: the picture as the image object's operation leaves it,
// limited to the selection, one undo snapshot each, the changed box repainted, and the
// value dialogs' Cancel changing nothing.
#include "ToolFixture.h"

#include "AdjustDlgs.h"
#include "DibImage.h"
#include "NewStyleDlg.h"
#include "ProgramRandom.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

CString Caption(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

COLORREF Pattern(int x, int y) { return RGB((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF, (x * y + 13) & 0xFF); }

class ImageCommands : public CToolFixture {
protected:
    static void Paint(CCorvaneView* pView)
    {
        CDibImage image;
        ASSERT_TRUE(image.Create(120, 90, 24, RGB(255, 255, 255)));
        {
            CDibImage::CLockedBits lock(image);
            for (int y = 0; y < 90; y++)
                for (int x = 0; x < 120; x++) {
                    COLORREF cr = Pattern(x, y);
                    image.SetPixel(x, y, &cr, lock.Bits());
                }
        }
        HBITMAP hPattern = DibToDdb(image.m_hDib, nullptr);
        CDC src, dst;
        src.CreateCompatibleDC(nullptr);
        dst.CreateCompatibleDC(nullptr);
        HGDIOBJ hOldSrc = ::SelectObject(src.m_hDC, hPattern);
        HGDIOBJ hOldDst = ::SelectObject(dst.m_hDC, pView->m_hImage);
        ::BitBlt(dst.m_hDC, 0, 0, 120, 90, src.m_hDC, 0, 0, SRCCOPY);
        ::SelectObject(src.m_hDC, hOldSrc);
        ::SelectObject(dst.m_hDC, hOldDst);
        DeleteObject(hPattern);
    }
    static COLORREF PixelOf(const CDibImage& image, int x, int y)
    {
        COLORREF cr = 0;
        image.GetPixel(x, y, cr);
        return cr;
    }
    // What the operation makes of the painted picture, with the view's selection.
    static CDibImage* Expected(CCorvaneView* pView, const std::function<BOOL(CDibImage&)>& op)
    {
        CDibImage* pImage = new CDibImage;
        pImage->Attach(DdbToDib(pView->m_hImage, nullptr));
        if (pView->m_rgnSelect.GetSafeHandle() != nullptr)
            pImage->SetMaskRegion(&pView->m_rgnSelect);
        op(*pImage);
        return pImage;
    }
    static int Differences(CCorvaneView* pView, const CDibImage& want)
    {
        CDibImage got;
        if (!got.Attach(DdbToDib(pView->m_hImage, nullptr)) || got.m_nWidth != want.m_nWidth || got.m_nHeight != want.m_nHeight)
            return -1;
        int n = 0;
        for (int y = 0; y < want.m_nHeight; y++)
            for (int x = 0; x < want.m_nWidth; x++)
                if (PixelOf(got, x, y) != PixelOf(want, x, y))
                    n++;
        return n;
    }
    template <class Dlg> static void Answer(const char* pszValue, int nEdit, BOOL bOk = TRUE)
    {
        OnNextDialog<Dlg>([=](Dlg& dlg) {
            dlg.SetDlgItemText(nEdit, pszValue);
            dlg.SendMessage(WM_COMMAND, bOk ? IDOK : IDCANCEL);
        });
    }
};

TEST_F(ImageCommands, BrightnessWithAnEllipticSelectionChangesAndRepaintsOnlyTheEllipse)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    pView->m_rgnSelect.CreateEllipticRgn(20, 10, 80, 60);
    int nUndo = pView->m_nUndoPos;
    pView->GetDocument()->SetModifiedFlag(FALSE);
    Answer<CBrightnessDlg>("0", IDC_BRIGHTNESS_VALUE);
    Command(ID_BRIGHTNESS);
    CDibImage got;
    ASSERT_TRUE(got.Attach(DdbToDib(pView->m_hImage, nullptr)));
    for (int y = 0; y < 90; y++)
        for (int x = 0; x < 120; x++)
            ASSERT_EQ(pView->m_rgnSelect.PtInRegion(x, y) ? RGB(0, 0, 0) : Pattern(x, y), PixelOf(got, x, y)) << x << "," << y;
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    EXPECT_NE(nullptr, pView->m_rgnSelect.GetSafeHandle()) << "the selection stays";
    // The repaint: a command without a dialog (a closing dialog uncovers the view), sent
    // without the message loop after it so that the update region can be read.
    pView->UpdateWindow();
    pView->ValidateRect(nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_INVERT);
    CRect rcUpdate;
    ::GetUpdateRect(pView->GetSafeHwnd(), &rcUpdate, FALSE);
    CRect rcBox;
    pView->m_rgnSelect.GetRgnBox(&rcBox);
    rcBox.InflateRect(1, 1);
    rcBox.OffsetRect(-pView->m_nScrollX, -pView->m_nScrollY);
    EXPECT_EQ(rcBox, rcUpdate) << rcUpdate.left << "," << rcUpdate.top << "," << rcUpdate.right << "," << rcUpdate.bottom;
}

TEST_F(ImageCommands, EachCommandLeavesWhatItsOperationMakesAndOneSnapshot)
{
    struct Case {
        UINT nID;
        std::function<BOOL(CDibImage&)> op;
        std::function<void()> answer;
    } cases[] = {
        {ID_INVERT, [](CDibImage& i) { return i.Invert(); }, nullptr},
        {ID_GRAY_WHITE, [](CDibImage& i) { return i.MakeGray(); }, nullptr},
        {ID_FLIP_HORIZONTAL, [](CDibImage& i) { return i.FlipVertical(); }, nullptr},
        {ID_FLIP_VERTICAL, [](CDibImage& i) { return i.FlipHorizontal(); }, nullptr},
        {ID_BLUR, [](CDibImage& i) { return i.Blur(); }, nullptr},
        {ID_SHARPEN_MORE, [](CDibImage& i) { return i.SharpenMore(); }, nullptr},
        {ID_SHARPEN, [](CDibImage& i) { return i.Sharpen(); }, nullptr},
        {ID_CHECK_EDGES, [](CDibImage& i) { return i.DetectEdges(); }, nullptr},
        {ID_CHECK_HORIZONTAL_EDGES, [](CDibImage& i) { return i.DetectHorizontalEdges(); }, nullptr},
        {ID_CHECK_VERTICAL_EDGES, [](CDibImage& i) { return i.DetectVerticalEdges(); }, nullptr},
        {ID_CONTRAST, [](CDibImage& i) { return i.AdjustContrast(200); }, [] { Answer<CContrastDlg>("200", IDC_CONTRAST_VALUE); }},
        {ID_TONALITY, [](CDibImage& i) { return i.AdjustHue(50); }, [] { Answer<CTonalityDlg>("50", IDC_TONALITY_VALUE); }},
        {ID_SATURATION, [](CDibImage& i) { return i.AdjustSaturation(0); }, [] { Answer<CSaturationDlg>("0", IDC_SATURATION_VALUE); }},
        {ID_HIGHLIGHT, [](CDibImage& i) { return i.AdjustHighlights(50); }, [] { Answer<CHighlightDlg>("50", IDC_HIGHLIGHT_VALUE); }},
        {ID_MIDTONES, [](CDibImage& i) { return i.AdjustMidtones(50); }, [] { Answer<CMidtonesDlg>("50", IDC_MIDTONES_VALUE); }},
        {ID_SHADOWS, [](CDibImage& i) { return i.AdjustShadows(300); }, [] { Answer<CShadowsDlg>("300", IDC_SHADOWS_VALUE); }},
        {ID_REDS, [](CDibImage& i) { return i.AdjustRed(0); }, [] { Answer<CRedsDlg>("0", IDC_REDS_VALUE); }},
        {ID_GREENS, [](CDibImage& i) { return i.AdjustGreen(0); }, [] { Answer<CGreensDlg>("0", IDC_GREENS_VALUE); }},
        {ID_BLUES, [](CDibImage& i) { return i.AdjustBlue(0); }, [] { Answer<CBluesDlg>("0", IDC_BLUES_VALUE); }},
        {ID_GRAYSCALE, [](CDibImage& i) { return i.AdjustGamma(2.0f); }, [] { Answer<CGrayDlg>("2", IDC_GRAY_VALUE); }},
    };
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    for (const Case& c : cases) {
        Paint(pView);
        pView->m_rgnSelect.DeleteObject();
        CRgn ellipse, hole;
        ellipse.CreateEllipticRgn(10, 5, 100, 80);
        hole.CreateRectRgn(40, 30, 60, 45);
        pView->m_rgnSelect.CreateRectRgn(0, 0, 0, 0);
        pView->m_rgnSelect.CombineRgn(&ellipse, &hole, RGN_DIFF);
        std::unique_ptr<CDibImage> pWant(Expected(pView, c.op));
        int nUndo = pView->m_nUndoPos;
        if (c.answer)
            c.answer();
        Command(c.nID);
        EXPECT_EQ(0, Differences(pView, *pWant)) << c.nID;
        EXPECT_EQ(nUndo + 1, pView->m_nUndoPos) << c.nID;
        EXPECT_GT(pView->m_nUndoPos, 0);
    }
}

TEST_F(ImageCommands, CancelInTheValueDialogChangesNothing)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    int nUndo = pView->m_nUndoPos;
    Answer<CBrightnessDlg>("0", IDC_BRIGHTNESS_VALUE, FALSE);
    Command(ID_BRIGHTNESS);
    Answer<CNoiseDlg>("50", IDC_NOISE_VALUE, FALSE);
    Command(ID_YAWP);
    EXPECT_EQ(Pattern(30, 30), At(pView, 30, 30));
    EXPECT_EQ(nUndo, pView->m_nUndoPos);
}

TEST_F(ImageCommands, YawpDrawsFromTheProgramsGenerator)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    ResetProgramRandom(77);
    std::unique_ptr<CDibImage> pWant(Expected(pView, [](CDibImage& i) { return i.AddNoise(30); }));
    ResetProgramRandom(77);
    Answer<CNoiseDlg>("30", IDC_NOISE_VALUE);
    Command(ID_YAWP);
    EXPECT_EQ(0, Differences(pView, *pWant));
    ResetProgramRandom();
}
} // namespace

namespace {
TEST_F(ImageCommands, NinetyClockwiseWithoutASelectionTurnsThePictureAndRefitsTheWindow)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    std::unique_ptr<CDibImage> pWant(Expected(pView, [](CDibImage& i) { return i.Rotate(90.0f, TRUE); }));
    ASSERT_EQ(90, pWant->m_nWidth);
    int nUndo = pView->m_nUndoPos;
    Command(ID_ROTATE_90CW);
    CCorvaneDoc* pDoc = pView->GetDocument();
    EXPECT_EQ(90, pDoc->m_nImageWidth);
    EXPECT_EQ(120, pDoc->m_nImageHeight);
    EXPECT_EQ(90, pDoc->m_nScrollWidth);
    EXPECT_EQ(120, pDoc->m_nScrollHeight);
    EXPECT_EQ(0, Differences(pView, *pWant));
    CRect rcClient;
    pView->GetClientRect(&rcClient);
    EXPECT_EQ(CSize(90, 120), rcClient.Size()) << "the child window fits the turned picture";
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);
    EXPECT_TRUE(pDoc->IsModified());
}

TEST_F(ImageCommands, WithASelectionOnlyTheAreaTurnsAndTheSizeStays)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    pView->m_rgnSelect.CreateRectRgn(10, 10, 50, 50);
    for (UINT nID : {ID_ROTATE_90CW, ID_ROTATE_90CCW, ID_ROTATE_180}) {
        float fAngle = nID == ID_ROTATE_90CW ? 90.0f : (nID == ID_ROTATE_90CCW ? -90.0f : 180.0f);
        std::unique_ptr<CDibImage> pWant(Expected(pView, [=](CDibImage& i) { return i.Rotate(fAngle, FALSE); }));
        int nUndo = pView->m_nUndoPos;
        Command(nID);
        EXPECT_EQ(120, pView->GetDocument()->m_nImageWidth);
        EXPECT_EQ(90, pView->GetDocument()->m_nImageHeight);
        EXPECT_EQ(0, Differences(pView, *pWant)) << nID;
        EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);
    }
    CDibImage got;
    ASSERT_TRUE(got.Attach(DdbToDib(pView->m_hImage, nullptr)));
    EXPECT_EQ(Pattern(100, 70), PixelOf(got, 100, 70)) << "outside the selection";
}
} // namespace

namespace {
TEST_F(ImageCommands, CutEdgesTopAndBottomByTenGivesOneHundredBySixty)
{
    CCorvaneView* pView = Open(100, 80);
    ASSERT_NE(pView, nullptr);
    int nUndo = pView->m_nUndoPos;
    OnNextDialog<CCutBorderDlg>([](CCutBorderDlg& dlg) {
        Press(dlg, IDC_CUT_TOP);
        Press(dlg, IDC_CUT_BOTTOM);
        Press(dlg, IDC_CUT_LEFT);
        Press(dlg, IDC_CUT_LEFT); // clicked twice: off again
        EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_CUT_TOP));
        EXPECT_EQ(BST_UNCHECKED, dlg.IsDlgButtonChecked(IDC_CUT_LEFT));
        dlg.SetDlgItemText(IDC_CUT_WIDTH, "10");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_CUT_EDGES);
    EXPECT_EQ(100, pView->GetDocument()->m_nImageWidth);
    EXPECT_EQ(60, pView->GetDocument()->m_nImageHeight);
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);
    // No side checked: nothing happens.
    OnNextDialog<CCutBorderDlg>([](CCutBorderDlg& dlg) { dlg.SendMessage(WM_COMMAND, IDOK); });
    Command(ID_CUT_EDGES);
    EXPECT_EQ(60, pView->GetDocument()->m_nImageHeight);
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);
}
} // namespace

namespace {
TEST_F(ImageCommands, ArbitraryOffersResizingOnlyWithoutASelectionAndAngleZeroDoesNothing)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    // Without a selection: offered and checked; the picture grows to the turned size.
    std::unique_ptr<CDibImage> pWant(Expected(pView, [](CDibImage& i) { return i.Rotate(90.0f, TRUE); }));
    OnNextDialog<CRotateStyleDlg>([](CRotateStyleDlg& dlg) {
        EXPECT_EQ(CString("Set the parameter of style rotating"), Caption(dlg));
        EXPECT_EQ(90, (int)dlg.GetDlgItemInt(IDC_ROTATE_ANGLE));
        EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_ROTATE_RESIZE));
        EXPECT_TRUE(dlg.GetDlgItem(IDC_ROTATE_RESIZE)->IsWindowEnabled());
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    int nUndo = pView->m_nUndoPos;
    Command(ID_ROTATE_ARBITRARY);
    EXPECT_EQ(90, pView->GetDocument()->m_nImageWidth);
    EXPECT_EQ(120, pView->GetDocument()->m_nImageHeight);
    EXPECT_EQ(0, Differences(pView, *pWant));
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);

    // With a selection: unchecked and disabled; the area turns in place.
    pView->m_rgnSelect.CreateEllipticRgn(10, 20, 80, 100);
    pWant.reset(Expected(pView, [](CDibImage& i) { return i.Rotate(30.0f, FALSE); }));
    OnNextDialog<CRotateStyleDlg>([](CRotateStyleDlg& dlg) {
        EXPECT_EQ(BST_UNCHECKED, dlg.IsDlgButtonChecked(IDC_ROTATE_RESIZE));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_ROTATE_RESIZE)->IsWindowEnabled());
        dlg.SetDlgItemText(IDC_ROTATE_ANGLE, "30");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_ROTATE_ARBITRARY);
    EXPECT_EQ(90, pView->GetDocument()->m_nImageWidth);
    EXPECT_EQ(0, Differences(pView, *pWant));
    EXPECT_EQ(nUndo + 2, pView->m_nUndoPos);

    // Angle 0: nothing, not even a snapshot.
    pWant.reset(Expected(pView, [](CDibImage&) { return TRUE; }));
    OnNextDialog<CRotateStyleDlg>([](CRotateStyleDlg& dlg) {
        dlg.SetDlgItemText(IDC_ROTATE_ANGLE, "0");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_ROTATE_ARBITRARY);
    EXPECT_EQ(0, Differences(pView, *pWant));
    EXPECT_EQ(nUndo + 2, pView->m_nUndoPos);
}

class ResizeStyle : public ImageCommands {
protected:
    static void AnswerSize(int nUnit, const char* pszWidth, const char* pszHeight)
    {
        OnNextDialog<CNewStyleDlg>([=](CNewStyleDlg& dlg) {
            EXPECT_EQ(CString("Afresh establish the style diagram the size"), Caption(dlg));
            EXPECT_EQ(120, (int)dlg.GetDlgItemInt(IDC_STYLE_WIDTH));
            EXPECT_EQ(90, (int)dlg.GetDlgItemInt(IDC_STYLE_HEIGHT));
            EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_UNIT_PIXEL));
            dlg.CheckRadioButton(IDC_UNIT_PIXEL, IDC_UNIT_INCH, IDC_UNIT_PIXEL + nUnit);
            Press(dlg, IDC_UNIT_PIXEL + nUnit);
            dlg.SetDlgItemText(IDC_STYLE_WIDTH, pszWidth);
            dlg.SetDlgItemText(IDC_STYLE_HEIGHT, pszHeight);
            dlg.SendMessage(WM_COMMAND, IDOK);
        });
    }
    static int Dpi(CCorvaneView* pView, int nIndex)
    {
        CClientDC dc(pView);
        return dc.GetDeviceCaps(nIndex);
    }
};

TEST_F(ResizeStyle, CentimetresAndInchesFollowTheScreenAndTheOldPictureStaysInTheCorner)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    int nDpiX = Dpi(pView, LOGPIXELSX), nDpiY = Dpi(pView, LOGPIXELSY);
    int nUndo = pView->m_nUndoPos;
    AnswerSize(1, "2", "3");
    Command(ID_RESIZE_STYLE);
    CCorvaneDoc* pDoc = pView->GetDocument();
    auto cm = [](int dpi, double v) { return (int)std::floor(dpi * v * 0.39370078740157477 + 0.5); };
    EXPECT_EQ(cm(nDpiX, 2), pDoc->m_nImageWidth);
    EXPECT_EQ(cm(nDpiY, 3), pDoc->m_nImageHeight);
    EXPECT_EQ(pDoc->m_nImageWidth, pDoc->m_nScrollWidth);
    if (nDpiX == 96) {
        EXPECT_EQ(76, pDoc->m_nImageWidth) << "rounded, not cut";
    }
    EXPECT_EQ(Pattern(70, 80), At(pView, 70, 80));
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);
    CRect rcClient;
    pView->GetClientRect(&rcClient);
    EXPECT_EQ(CSize(pDoc->m_nImageWidth, pDoc->m_nImageHeight), rcClient.Size());

    OnNextDialog<CNewStyleDlg>([](CNewStyleDlg& dlg) {
        Press(dlg, IDC_UNIT_INCH);
        dlg.SetDlgItemText(IDC_STYLE_WIDTH, "2");
        dlg.SetDlgItemText(IDC_STYLE_HEIGHT, "1");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_RESIZE_STYLE);
    EXPECT_EQ(2 * nDpiX, pDoc->m_nImageWidth);
    EXPECT_EQ(nDpiY, pDoc->m_nImageHeight);
    EXPECT_EQ(Pattern(70, 80), At(pView, 70, 80));
    EXPECT_EQ(RGB(255, 255, 255), At(pView, 2 * nDpiX - 1, nDpiY - 1)) << "beyond the old picture";
    EXPECT_EQ(nUndo + 2, pView->m_nUndoPos);
}

TEST_F(ResizeStyle, WithASelectionThePictureBecomesItsBoxAndTheSelectionGoes)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    pView->m_rgnSelect.CreateEllipticRgn(20, 10, 80, 60);
    CRect rcBox;
    pView->m_rgnSelect.GetRgnBox(&rcBox);
    int nUndo = pView->m_nUndoPos;
    Command(ID_RESIZE_STYLE);
    EXPECT_EQ(nullptr, pView->m_rgnSelect.GetSafeHandle());
    CCorvaneDoc* pDoc = pView->GetDocument();
    ASSERT_EQ(rcBox.Width(), pDoc->m_nImageWidth);
    ASSERT_EQ(rcBox.Height(), pDoc->m_nImageHeight);
    CDibImage got;
    ASSERT_TRUE(got.Attach(DdbToDib(pView->m_hImage, nullptr)));
    for (int y = 0; y < rcBox.Height(); y++)
        for (int x = 0; x < rcBox.Width(); x++)
            ASSERT_EQ(Pattern(x + rcBox.left, y + rcBox.top), PixelOf(got, x, y)) << x << "," << y;
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);
}

TEST_F(ResizeStyle, ASizeBeyondAnyPictureSaysMemoryNotEnoughAndKeepsThePicture)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    HBITMAP hBefore = pView->m_hImage;
    int nUndo = pView->m_nUndoPos;
    CMessageBoxScript boxes;
    AnswerSize(2, "999999", "999999");
    Command(ID_RESIZE_STYLE);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(CString("Memory not enough"), boxes.Boxes()[0].text);
    EXPECT_EQ(CString("Error "), boxes.Boxes()[0].caption);
    EXPECT_EQ(hBefore, pView->m_hImage);
    EXPECT_EQ(120, pView->GetDocument()->m_nImageWidth);
    EXPECT_EQ(nUndo, pView->m_nUndoPos);
    // Cancel: nothing.
    OnNextDialog<CNewStyleDlg>([](CNewStyleDlg& dlg) { dlg.SendMessage(WM_COMMAND, IDCANCEL); });
    Command(ID_RESIZE_STYLE);
    EXPECT_EQ(hBefore, pView->m_hImage);
    EXPECT_EQ(nUndo, pView->m_nUndoPos);
}

TEST_F(ImageCommands, ResumeOriginalImageReloadsTheFileOrSaysThereIsNone)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    int nUndo = pView->m_nUndoPos;
    {
        CMessageBoxScript boxes;
        Command(ID_RESUME_ORIGINAL);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(CString("Please specify a document"), boxes.Boxes()[0].text);
    }
    EXPECT_EQ(Pattern(30, 40), At(pView, 30, 40)) << "the document's picture stays";
    EXPECT_EQ(pView->GetDocument()->m_hBitmap, pView->m_hImage);
    EXPECT_EQ(nUndo + 1, pView->m_nUndoPos);

    // A library style: changed, then read back from its file.
    CCorvaneDoc* pDoc = static_cast<CCorvaneDoc*>(m_app.OpenDocumentFile(Des("style\\0\\wide\\style.bmp")));
    ASSERT_NE(pDoc, nullptr);
    CCorvaneView* pStyle = pDoc->GetStyleView();
    m_pFrame->m_pActiveView = pStyle;
    CString title = pDoc->GetTitle();
    int nKind = pDoc->m_nLibraryKind, nWidth = pDoc->m_nImageWidth, nHeight = pDoc->m_nImageHeight;
    COLORREF crFile = At(pStyle, 5, 5);
    pStyle->m_rgnSelect.CreateRectRgn(0, 0, 40, 30);
    Command(ID_RESIZE_STYLE);
    ASSERT_EQ(40, pDoc->m_nImageWidth);
    Command(ID_INVERT);
    ASSERT_NE(crFile, At(pStyle, 5, 5));
    Command(ID_RESUME_ORIGINAL);
    EXPECT_EQ(nWidth, pDoc->m_nImageWidth);
    EXPECT_EQ(nHeight, pDoc->m_nImageHeight);
    EXPECT_EQ(crFile, At(pStyle, 5, 5));
    EXPECT_EQ(pDoc->m_hBitmap, pStyle->m_hImage);
    EXPECT_EQ(title, pDoc->GetTitle());
    EXPECT_EQ(nKind, pDoc->m_nLibraryKind);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(2, pStyle->m_aGrids.GetSize()) << "its grids read again, not added";
}

// Copies of the picture go to their new styles without the clipboard: what the user had
// copied is still there afterwards.
class PictureCopies : public ImageCommands {
protected:
    void PutTextOnClipboard(const char* psz)
    {
        ASSERT_TRUE(OpenClipboard(m_pFrame->m_hWnd));
        EmptyClipboard();
        size_t n = strlen(psz) + 1;
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, n);
        memcpy(GlobalLock(h), psz, n);
        GlobalUnlock(h);
        SetClipboardData(CF_TEXT, h);
        CloseClipboard();
    }
    std::string ClipboardText()
    {
        std::string text;
        if (!OpenClipboard(m_pFrame->m_hWnd))
            return "(not opened)";
        if (HANDLE h = GetClipboardData(CF_TEXT)) {
            text = (const char*)GlobalLock(h);
            GlobalUnlock(h);
        }
        CloseClipboard();
        return text;
    }
    CCorvaneDoc* Titled(const CString& title)
    {
        for (CCorvaneDoc* pDoc : Documents())
            if (pDoc->GetTitle() == title)
                return pDoc;
        return nullptr;
    }
};

TEST_F(PictureCopies, RgbChannelOpensTheThreeChannelsAsNewStyles)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    pView->GetDocument()->SetTitle("Style");
    PutTextOnClipboard("the user's text");
    size_t nBefore = Documents().size();
    int nUndo = pView->m_nUndoPos;
    Command(ID_RGB_CHANNEL);
    EXPECT_EQ(nBefore + 3, Documents().size());
    const char* const kTitles[3] = {"Style:Red", "Style:Green", "Style:Blue"};
    for (int c = 0; c < 3; c++) {
        CCorvaneDoc* pDoc = Titled(kTitles[c]);
        ASSERT_NE(pDoc, nullptr) << kTitles[c];
        CCorvaneView* pChannel = pDoc->GetStyleView();
        ASSERT_NE(pChannel, nullptr);
        EXPECT_EQ(120, pDoc->m_nImageWidth);
        EXPECT_EQ(90, pDoc->m_nImageHeight);
        CDibImage got;
        ASSERT_TRUE(got.Attach(DdbToDib(pChannel->m_hImage, nullptr)));
        for (int y = 0; y < 90; y += 7)
            for (int x = 0; x < 120; x += 5) {
                COLORREF cr = Pattern(x, y);
                int v = c == 0 ? GetRValue(cr) : c == 1 ? GetGValue(cr) : GetBValue(cr);
                ASSERT_EQ(RGB(v, v, v), PixelOf(got, x, y)) << kTitles[c] << " " << x << "," << y;
            }
    }
    EXPECT_EQ("the user's text", ClipboardText());
    EXPECT_EQ(Pattern(30, 40), At(pView, 30, 40));
    EXPECT_EQ(nUndo, pView->m_nUndoPos);
}

TEST_F(PictureCopies, NewWindowNumbersItsCopiesPerView)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Paint(pView);
    pView->GetDocument()->SetTitle("Style");
    PutTextOnClipboard("kept");
    Command(ID_WINDOW_NEW);
    m_pFrame->m_pActiveView = pView;
    m_pFrame->MDIActivate(pView->GetParentFrame());
    Command(ID_WINDOW_NEW);
    CCorvaneDoc* pFirst = Titled("Style:复制1");
    CCorvaneDoc* pSecond = Titled("Style:复制2");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pView->GetDocument(), pSecond);
    EXPECT_EQ(Pattern(30, 40), At(pSecond->GetStyleView(), 30, 40));
    EXPECT_TRUE(pSecond->IsModified()) << "a copy not saved yet";
    EXPECT_EQ(2, pView->m_nCopyCount);
    EXPECT_EQ("kept", ClipboardText());
}
} // namespace

namespace {
std::vector<CString> Texts(const CMessageBoxScript& boxes)
{
    std::vector<CString> texts;
    for (const CMessageBoxScript::Box& box : boxes.Boxes())
        texts.push_back(box.text);
    return texts;
}

TEST_F(ImageCommands, ARotationOrCutThatCannotBeMadeSaysSoAndTheViewKeepsItsPicture)
{
    // Turned by 45 degrees, a picture this long would need far more than any picture may hold.
    CCorvaneView* pView = Open(32000, 2);
    ASSERT_NE(pView, nullptr);
    HBITMAP hBefore = pView->m_hImage;
    int nUndo = pView->m_nUndoPos;
    {
        CMessageBoxScript boxes;
        OnNextDialog<CRotateStyleDlg>([](CRotateStyleDlg& dlg) {
            dlg.SetDlgItemText(IDC_ROTATE_ANGLE, "45");
            dlg.SendMessage(WM_COMMAND, IDOK);
        });
        Command(ID_ROTATE_ARBITRARY);
        EXPECT_EQ(Texts(boxes), (std::vector<CString>{"Revolve the failure", "Operation failure"}));
    }
    EXPECT_EQ(hBefore, pView->m_hImage);
    EXPECT_EQ(32000, pView->GetDocument()->m_nImageWidth);
    EXPECT_EQ(nUndo, pView->m_nUndoPos);

    CCorvaneView* pSmall = Open(100, 80);
    ASSERT_NE(pSmall, nullptr);
    hBefore = pSmall->m_hImage;
    nUndo = pSmall->m_nUndoPos;
    CMessageBoxScript boxes;
    OnNextDialog<CCutBorderDlg>([](CCutBorderDlg& dlg) {
        Press(dlg, IDC_CUT_TOP);
        Press(dlg, IDC_CUT_BOTTOM);
        dlg.SetDlgItemText(IDC_CUT_WIDTH, "40");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_CUT_EDGES);
    EXPECT_EQ(Texts(boxes), (std::vector<CString>{"Cut the size too big", "Cut the side failure"}));
    EXPECT_EQ(hBefore, pSmall->m_hImage);
    EXPECT_EQ(80, pSmall->GetDocument()->m_nImageHeight);
    EXPECT_EQ(nUndo, pSmall->m_nUndoPos);
}
} // namespace
