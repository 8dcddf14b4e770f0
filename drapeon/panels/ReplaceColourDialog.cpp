#include "ReplaceColourDialog.h"

#include "ColourIds.h"
#include "ColourMessages.h"
#include "ColourReplace.h"
#include "Nortiva.h"

BEGIN_MESSAGE_MAP(CReplaceColourDialog, CDialog)
    ON_MESSAGE(WM_BARRELEASED, OnPicked)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
CRect ItemRectOf(CWnd* pDlg, int nID)
{
    CRect rc(0, 0, 0, 0);
    if (CWnd* pItem = pDlg->GetDlgItem(nID)) {
        pItem->GetWindowRect(&rc);
        pDlg->ScreenToClient(&rc);
    }
    return rc;
}
} // namespace

CReplaceColourDialog::CReplaceColourDialog(CWnd* pParent)
    : CDialog(IDD_REPLACE_COLOUR, pParent), m_crNew(0), m_hSource(nullptr), m_hResult(nullptr)
{
}

CReplaceColourDialog::~CReplaceColourDialog() { FreeResult(); }

void CReplaceColourDialog::FreeResult()
{
    if (m_hResult != nullptr)
        ::GlobalFree(m_hResult);
    m_hResult = nullptr;
}

HDIB CReplaceColourDialog::GetResultImage()
{
    if (m_hResult == nullptr)
        return m_hSource;
    HDIB h = m_hResult;
    m_hResult = nullptr;
    return h;
}

void CReplaceColourDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPLACE_OLD, m_wndOld);
}

BOOL CReplaceColourDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_crNew = RGB(0, 0, 0);
    m_wndSource.Create(WS_CHILD | WS_VISIBLE, ItemRectOf(this, IDC_REPLACE_SOURCE_PLACE), this, IDC_REPLACE_SOURCE, 0);
    m_wndSource.SetPicture(m_hSource);
    m_wndResult.Create(WS_CHILD | WS_VISIBLE, ItemRectOf(this, IDC_REPLACE_RESULT_PLACE), this, IDC_REPLACE_RESULT, 0);
    return TRUE;
}

LRESULT CReplaceColourDialog::OnPicked(WPARAM, LPARAM)
{
    m_wndOld.SetColor(m_wndSource.FirstColour());
    return 0;
}

void CReplaceColourDialog::OnPaint()
{
    CPaintDC dc(this);
    dc.FillSolidRect(ItemRectOf(this, IDC_REPLACE_NEW), m_crNew);
}

void CReplaceColourDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDown(nFlags, point);
    if (!ItemRectOf(this, IDC_REPLACE_NEW).PtInRect(point))
        return;
    UpdateData(TRUE);
    CColorDialog dlg;
    if (dlg.DoModal() != IDOK)
        return;
    Replace(dlg.GetColor());
}

BOOL CReplaceColourDialog::Replace(COLORREF crNew)
{
    m_crNew = crNew;
    const COLORREF a = m_wndSource.FirstColour(), b = m_wndSource.SecondColour();
    FreeResult();
    HDIB hCopy = m_hSource != nullptr ? dibCopy(m_hSource) : nullptr;
    if (hCopy == nullptr) {
        Invalidate();
        return FALSE;
    }
    if (dibGetBitPerPixel(hCopy) != 24) {
        HDIB h24 = dibConvertDepth(dibGetBitPerPixel(hCopy), 24, hCopy);
        ::GlobalFree(hCopy);
        hCopy = h24;
        if (hCopy == nullptr) {
            Invalidate();
            return FALSE;
        }
    }
    m_hResult = hCopy;
    if (LPVOID pHeader = ::GlobalLock(m_hResult)) {
        const BITMAPINFOHEADER* bih = (const BITMAPINFOHEADER*)pHeader;
        const int w = bih->biWidth, h = bih->biHeight < 0 ? -bih->biHeight : bih->biHeight;
        const size_t nStride = ((size_t)w * 3 + 3) & ~(size_t)3;
        colourreplace::ReplaceInRows((uint8_t*)dibGetBits(pHeader), w, h, nStride, a, b, crNew);
        ::GlobalUnlock(m_hResult);
    }
    m_wndResult.SetPicture(m_hResult);
    m_wndResult.Invalidate();
    Invalidate();
    return TRUE;
}

void CReplaceColourDialog::OnCancel()
{
    FreeResult();
    CDialog::OnCancel();
}
