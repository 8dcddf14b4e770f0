// The image commands of the Colors and Image menus: colour adjustments, flips and filters
// over the selection, each with one undo snapshot.
#include "AdjustDlgs.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DibImage.h"
#include "resource.h"

#include <memory>

namespace {
// A command's value dialog, run modally; FALSE when it did not end with OK.
template <class Dlg> BOOL AskValue(CWnd* pParent, int& nValue)
{
    Dlg dlg(pParent);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    nValue = dlg.m_nValue;
    return TRUE;
}

struct AdjustCommand {
    UINT nID;
    BOOL (*pfnAsk)(CWnd*, int&); // null: no dialog
    BOOL (CDibImage::*pfnRun)(int);
};

const AdjustCommand kAdjustCommands[] = {
    {ID_BRIGHTNESS, AskValue<CBrightnessDlg>, &CDibImage::AdjustBrightness},
    {ID_CONTRAST, AskValue<CContrastDlg>, &CDibImage::AdjustContrast},
    {ID_TONALITY, AskValue<CTonalityDlg>, &CDibImage::AdjustHue},
    {ID_SATURATION, AskValue<CSaturationDlg>, &CDibImage::AdjustSaturation},
    {ID_HIGHLIGHT, AskValue<CHighlightDlg>, &CDibImage::AdjustHighlights},
    {ID_MIDTONES, AskValue<CMidtonesDlg>, &CDibImage::AdjustMidtones},
    {ID_SHADOWS, AskValue<CShadowsDlg>, &CDibImage::AdjustShadows},
    {ID_REDS, AskValue<CRedsDlg>, &CDibImage::AdjustRed},
    {ID_GREENS, AskValue<CGreensDlg>, &CDibImage::AdjustGreen},
    {ID_BLUES, AskValue<CBluesDlg>, &CDibImage::AdjustBlue},
    {ID_YAWP, AskValue<CNoiseDlg>, &CDibImage::AddNoise},
};

struct PlainCommand {
    UINT nID;
    BOOL bBackground;
    BOOL (CDibImage::*pfnRun)();
};

// The flip commands are named by the axis they mirror about: Flip Horizontal turns the
// picture upside down.
const PlainCommand kPlainCommands[] = {
    {ID_INVERT, TRUE, &CDibImage::Invert},
    {ID_GRAY_WHITE, TRUE, &CDibImage::MakeGray},
    {ID_FLIP_HORIZONTAL, FALSE, &CDibImage::FlipVertical},
    {ID_FLIP_VERTICAL, FALSE, &CDibImage::FlipHorizontal},
    {ID_BLUR, FALSE, &CDibImage::Blur},
    {ID_SHARPEN_MORE, FALSE, &CDibImage::SharpenMore},
    {ID_SHARPEN, FALSE, &CDibImage::Sharpen},
    {ID_CHECK_EDGES, FALSE, &CDibImage::DetectEdges},
    {ID_CHECK_HORIZONTAL_EDGES, FALSE, &CDibImage::DetectHorizontalEdges},
    {ID_CHECK_VERTICAL_EDGES, FALSE, &CDibImage::DetectVerticalEdges},
};
} // namespace

BOOL CCorvaneView::RunImageOperation(BOOL bBackground, const std::function<BOOL(CDibImage&)>& op)
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_hImage == nullptr || pDoc == nullptr)
        return FALSE;
    CWaitCursor wait;
    CDibImage image;
    if (bBackground) {
        COLORREF crDraw, crBack;
        GetDrawColors(crDraw, crBack);
        image.SetBackgroundColor(crBack);
    }
    // A picture that cannot be taken in leaves no snapshot behind.
    if (!image.Attach(DdbToDib(m_hImage, nullptr)))
        return FALSE;
    BOOL bSelection = m_rgnSelect.GetSafeHandle() != nullptr;
    if (bSelection)
        image.SetMaskRegion(&m_rgnSelect);
    HBITMAP hBefore = m_hImage;
    SaveSnapshot(m_hImage);
    op(image);
    HBITMAP hNew = DibToDdb(image.m_hDib, nullptr);
    if (hNew == nullptr || m_hImage != hBefore) {
        if (hNew != nullptr)
            DeleteObject(hNew);
        return FALSE;
    }
    ReplaceImage(hNew, pDoc->m_nImageWidth, pDoc->m_nImageHeight, FALSE);
    RECT rc = {0, 0, pDoc->m_nImageWidth, pDoc->m_nImageHeight};
    if (bSelection)
        m_rgnSelect.GetRgnBox(&rc);
    InvalidateImageRect(rc);
    pDoc->SetModifiedFlag(TRUE);
    return TRUE;
}

void CCorvaneView::OnImageCommand(UINT nID)
{
    for (const AdjustCommand& c : kAdjustCommands) {
        if (c.nID != nID)
            continue;
        int nValue = 0;
        if (!c.pfnAsk(this, nValue))
            return;
        // The noise filter leaves the background alone; the colour commands set it.
        RunImageOperation(nID != ID_YAWP, [&](CDibImage& image) { return (image.*c.pfnRun)(nValue); });
        return;
    }
    if (nID == ID_GRAYSCALE) {
        CGrayDlg dlg(this);
        if (dlg.DoModal() != IDOK)
            return;
        float fValue = dlg.m_fValue;
        RunImageOperation(TRUE, [&](CDibImage& image) { return image.AdjustGamma(fValue); });
        return;
    }
    for (const PlainCommand& c : kPlainCommands) {
        if (c.nID == nID) {
            RunImageOperation(c.bBackground, [&](CDibImage& image) { return (image.*c.pfnRun)(); });
            return;
        }
    }
}

void CCorvaneView::OnUpdateImageCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_hImage != nullptr); }

namespace {
const char kOperationFailedText[] = "Operation failure";
} // namespace

BOOL CCorvaneView::TakeResizedImage(CDibImage& image)
{
    HBITMAP hNew = DibToDdb(image.m_hDib, nullptr);
    if (hNew == nullptr)
        return FALSE;
    SaveSnapshot(m_hImage);
    ReplaceImage(hNew, image.m_nWidth, image.m_nHeight, TRUE);
    FitChildFrame();
    GetDocument()->SetModifiedFlag(TRUE);
    return TRUE;
}

BOOL CCorvaneView::RotateView(float fAngle, BOOL bResize, BOOL bFitSize)
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_hImage == nullptr || pDoc == nullptr)
        return FALSE;
    CWaitCursor wait;
    COLORREF crDraw, crBack;
    GetDrawColors(crDraw, crBack);
    CDibImage image;
    image.SetBackgroundColor(crBack);
    BOOL bDone = image.Attach(DdbToDib(m_hImage, nullptr));
    if (bDone && !bResize && m_rgnSelect.GetSafeHandle() != nullptr)
        image.SetMaskRegion(&m_rgnSelect);
    // The image object checks the turned size against the picture limits before it asks
    // for the memory, and keeps its picture when it cannot.
    bDone = bDone && image.Rotate(fAngle, bResize);
    if (bDone) {
        if (bFitSize) {
            bDone = TakeResizedImage(image);
        } else {
            HBITMAP hNew = DibToDdb(image.m_hDib, nullptr);
            bDone = hNew != nullptr;
            if (bDone) {
                SaveSnapshot(m_hImage);
                ReplaceImage(hNew, pDoc->m_nImageWidth, pDoc->m_nImageHeight, TRUE);
                pDoc->SetModifiedFlag(TRUE);
            }
        }
    }
    if (!bDone)
        AfxMessageBox(kOperationFailedText, MB_OK);
    return bDone;
}

void CCorvaneView::OnRotateFixed(UINT nID)
{
    float fAngle = nID == ID_ROTATE_90CW ? 90.0f : (nID == ID_ROTATE_90CCW ? -90.0f : 180.0f);
    RotateView(fAngle, m_rgnSelect.GetSafeHandle() == nullptr, TRUE);
}

void CCorvaneView::OnCutEdges()
{
    CCutBorderDlg dlg(this);
    if (dlg.DoModal() != IDOK || dlg.Sides() == 0 || m_hImage == nullptr)
        return;
    CWaitCursor wait;
    CDibImage image;
    // CutEdges checks the kept size against the picture limits before it asks for memory.
    BOOL bDone = image.Attach(DdbToDib(m_hImage, nullptr)) && image.CutEdges(dlg.Sides(), dlg.m_nWidth) && TakeResizedImage(image);
    if (!bDone)
        AfxMessageBox("Cut the side failure", MB_OK);
}
