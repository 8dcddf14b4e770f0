#include "SideBars.h"

#include "DrapeonView.h"
#include "Layer.h"
#include "Nortiva.h"
#include "PanelIds.h"

namespace {
const CPanelButton s_sideStrip = {IDC_SIDE_STRIP, 207, 207, 207, 207, 0, nullptr, -1, 0};
const CPanelButton s_popupStrip = {IDC_POPUP_STRIP, 207, 207, 207, 207, 0, nullptr, -1, 0};
} // namespace

// ---- side bar

CSideBarPanel::CSideBarPanel(CWnd* pParent) : CSkinPanel(IDD_SIDE_BAR, pParent) {}

BOOL CSideBarPanel::OnInitDialog()
{
    CSkinPanel::OnInitDialog();
    BindPanelButtons(this, &m_btnStrip, &s_sideStrip, 1);
    return TRUE;
}

// ---- the layer popup

BEGIN_MESSAGE_MAP(CLayerPopupDialog, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CLayerPopupDialog::CLayerPopupDialog() : CDialog(IDD_LAYER_POPUP, nullptr) {}

BOOL CLayerPopupDialog::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, 0xE9D4C5);
    const CLayer* pLayer = g_pView != nullptr ? g_pView->m_pSelLayer : nullptr;
    HBITMAP hThumb = pLayer != nullptr ? pLayer->GetThumbnail() : nullptr;
    if (hThumb != nullptr)
        dibStretchDDB(pDC->m_hDC, hThumb, nullptr, (rc.Width() - thumbSize) / 2, (rc.Height() - thumbSize) / 2,
                      thumbSize, thumbSize);
    return TRUE;
}

void CLayerPopupDialog::OnLButtonDown(UINT, CPoint) { OnOK(); }

// ---- popup bar

CPopupBarPanel* CPopupBarPanel::s_pPanel = nullptr;

BEGIN_MESSAGE_MAP(CPopupBarPanel, CSkinPanel)
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CPopupBarPanel::CPopupBarPanel(CWnd* pParent) : CSkinPanel(IDD_POPUP_BAR, pParent), m_pPopup(nullptr) {}

CPopupBarPanel::~CPopupBarPanel()
{
    if (s_pPanel == this)
        s_pPanel = nullptr;
    delete m_pPopup;
}

BOOL CPopupBarPanel::OnInitDialog()
{
    CSkinPanel::OnInitDialog();
    BindPanelButtons(this, &m_btnStrip, &s_popupStrip, 1);
    m_pPopup = new CLayerPopupDialog;
    if (!m_pPopup->Create(IDD_LAYER_POPUP, this)) {
        delete m_pPopup;
        m_pPopup = nullptr;
    }
    if (s_pPanel == nullptr)
        s_pPanel = this;
    return TRUE;
}

void CPopupBarPanel::OnDestroy()
{
    if (s_pPanel == this)
        s_pPanel = nullptr;
    if (m_pPopup != nullptr) {
        if (m_pPopup->m_hWnd != nullptr)
            m_pPopup->DestroyWindow();
        delete m_pPopup;
        m_pPopup = nullptr;
    }
    CSkinPanel::OnDestroy();
}

void CPopupBarPanel::OnLButtonDown(UINT, CPoint point)
{
    if (m_pPopup == nullptr || m_pPopup->m_hWnd == nullptr)
        return;
    CRect rc(point.x - 78, point.y, point.x, point.y + 75);
    ClientToScreen(&rc);
    m_pPopup->SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(), SWP_SHOWWINDOW);
}

void CPopupBarPanel::OnRButtonDown(UINT, CPoint)
{
    if (m_pPopup != nullptr && m_pPopup->m_hWnd != nullptr)
        m_pPopup->ShowWindow(SW_HIDE);
}

void CPopupBarPanel::RedrawPopup()
{
    if (m_pPopup != nullptr && m_pPopup->m_hWnd != nullptr)
        m_pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
