#include "SkinPanel.h"

#include "PanelIds.h"

BEGIN_MESSAGE_MAP(CSkinPanel, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CSkinPanel::CSkinPanel(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent), m_nMode(modeTile)
{
    m_brHollow.Attach(::GetStockObject(NULL_BRUSH));
}

CSkinPanel::~CSkinPanel()
{
    // A stock object is never deleted; the wrapper only lets go of it.
    m_brHollow.Detach();
    m_dib.Free();
}

void CSkinPanel::SetBackground(UINT nIDBitmap, int nMode)
{
    m_nMode = nMode;
    m_dib.LoadResource(nIDBitmap);
}

BOOL CSkinPanel::Create(CWnd* pParent)
{
    if (!CDialog::Create(m_lpszTemplateName, pParent))
        return FALSE;
    SetBackground(IDB_PANEL_SKIN, modeTile);
    return TRUE;
}

BOOL CSkinPanel::DestroyWindow()
{
    m_dib.Free();
    return CDialog::DestroyWindow();
}

void CSkinPanel::OnSetFocus(CWnd*) {}

BOOL CSkinPanel::OnEraseBkgnd(CDC* pDC)
{
    if (m_dib.Bits() == nullptr)
        return CDialog::OnEraseBkgnd(pDC);
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width(), h = rc.Height();
    const int dw = m_dib.Width(), dh = m_dib.Height();
    if (m_nMode == modeStretch) {
        m_dib.StretchDraw(pDC, 0, 0, w, h);
    } else if (m_nMode == modeCentre) {
        CDialog::OnEraseBkgnd(pDC);
        m_dib.Draw(pDC, (w - dw) / 2, (h - dh) / 2);
    } else if (dw > 0 && dh > 0) {
        for (int y = 0; y < h; y += dh)
            for (int x = 0; x < w; x += dw)
                m_dib.Draw(pDC, x, y);
    }
    return TRUE;
}

HBRUSH CSkinPanel::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (m_dib.Bits() == nullptr)
        return hbr;
    bool bTransparent = nCtlColor == CTLCOLOR_BTN;
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != nullptr) {
        wchar_t cls[64] = {};
        ::GetClassNameW(pWnd->m_hWnd, cls, 64);
        bTransparent = lstrcmpiW(cls, L"msctls_trackbar32") != 0;
    }
    if (!bTransparent)
        return hbr;
    pDC->SetBkMode(TRANSPARENT);
    return (HBRUSH)m_brHollow.m_hObject;
}

BOOL CSkinPanel::RealisePalette(BOOL bBackground)
{
    CClientDC dc(this);
    CPalette* pOld = dc.SelectPalette(m_dib.Palette(), bBackground);
    const UINT nChanged = dc.RealizePalette();
    if (pOld != nullptr)
        dc.SelectPalette(pOld, bBackground);
    if (nChanged != 0 && nChanged != GDI_ERROR)
        Invalidate();
    return nChanged != 0 && nChanged != GDI_ERROR;
}

BOOL CSkinPanel::OnQueryNewPalette()
{
    if (m_dib.Palette() == nullptr || m_hWnd == nullptr)
        return CDialog::OnQueryNewPalette();
    return RealisePalette(FALSE);
}

void CSkinPanel::OnPaletteChanged(CWnd* pFocusWnd)
{
    if (m_dib.Palette() == nullptr || m_hWnd == nullptr) {
        CDialog::OnPaletteChanged(pFocusWnd);
        return;
    }
    if (pFocusWnd != nullptr && (pFocusWnd == this || IsChild(pFocusWnd)))
        return;
    RealisePalette(TRUE);
}
