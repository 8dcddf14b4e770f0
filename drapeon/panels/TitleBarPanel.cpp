#include "TitleBarPanel.h"

#include "FolderChooser.h"

#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "PanelIds.h"

BEGIN_MESSAGE_MAP(CTitleBarPanel, CSkinPanel)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_BN_CLICKED(IDC_TITLE_CLOSE, OnClose)
    ON_BN_CLICKED(IDC_TITLE_MINIMISE, OnMinimise)
    ON_COMMAND(ID_AUTO_SAVE, OnAutoSave)
    ON_UPDATE_COMMAND_UI(ID_AUTO_SAVE, OnUpdateAutoSave)
    ON_COMMAND(ID_SET_WORK_PATH, OnSetWorkPath)
END_MESSAGE_MAP()

CTitleBarPanel::CTitleBarPanel(CWnd* pParent) : CSkinPanel(IDD_TITLE_BAR, pParent) {}

CString CTitleBarPanel::TitleText(const CString& strPath)
{
    return CString("TAVO 3D DESIGN---") + (strPath.IsEmpty() ? CString("NEWFILE1.S3D") : strPath);
}

void CTitleBarPanel::DoDataExchange(CDataExchange* pDX)
{
    CSkinPanel::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_TITLE_MINIMISE, m_btnMinimise);
    DDX_Control(pDX, IDC_TITLE_ICON, m_btnIcon);
}

BOOL CTitleBarPanel::OnInitDialog()
{
    CSkinPanel::OnInitDialog();
    m_menu.LoadMenu(IDR_TITLE_MENU);
    m_btnClose.LoadBitmaps(241, 364, 0, 0, 1);
    m_btnClose.SetTooltipText("关闭", TRUE);
    m_btnMinimise.LoadBitmaps(365, 366, 0, 0, 1);
    m_btnMinimise.SetTooltipText("最小化窗口", TRUE);
    m_btnIcon.LoadBitmaps(243, 243, 0, 0, 1);
    return TRUE;
}

void CTitleBarPanel::OnPaint()
{
    CPaintDC dc(this);
    if (g_pDoc == nullptr)
        return;
    LOGFONTW lf = {};
    lf.lfHeight = 16;
    lf.lfWeight = FW_BOLD;
    const std::wstring face = AfxGbkToWide("宋体");
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT hFont = ::CreateFontIndirectW(&lf);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, hFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(0x8F7A6B);
    CRect rc;
    GetClientRect(&rc);
    rc.left += 28;
    rc.top += 2;
    dc.DrawText(TitleText(g_pDoc->GetPathName()), &rc, 0);
    ::SelectObject(dc.m_hDC, hOld);
    ::DeleteObject(hFont);
}

void CTitleBarPanel::OnSize(UINT nType, int cx, int cy)
{
    CSkinPanel::OnSize(nType, cx, cy);
    if (cx <= 0 || m_btnClose.m_hWnd == nullptr)
        return;
    m_btnClose.MoveWindow(cx - 20, 0, 20, cy);
    m_btnMinimise.MoveWindow(cx - 40, 0, 20, cy);
}

void CTitleBarPanel::OnClose()
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_CLOSE);
}

void CTitleBarPanel::OnMinimise()
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->ShowWindow(SW_MINIMIZE);
}

void CTitleBarPanel::OnLButtonDblClk(UINT, CPoint)
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == nullptr)
        return;
    pMain->ShowWindow(pMain->IsZoomed() ? SW_RESTORE : SW_MAXIMIZE);
}

void CTitleBarPanel::OnLButtonDown(UINT, CPoint)
{
    CFrameWnd* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (pMain == nullptr)
        return;
    CPoint pt;
    ::GetCursorPos(&pt);
    pMain->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
    pMain->RecalcLayout(TRUE);
}

void CTitleBarPanel::OnRButtonDown(UINT, CPoint)
{
    CMenu* pPopup = m_menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    pPopup->CheckMenuItem(ID_AUTO_SAVE,
                          MF_BYCOMMAND | (g_pView != nullptr && g_pView->m_bAutoSave ? MF_CHECKED : MF_UNCHECKED));
    CPoint pt;
    ::GetCursorPos(&pt);
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, this);
}

void CTitleBarPanel::OnAutoSave()
{
    if (g_pView != nullptr)
        g_pView->m_bAutoSave = !g_pView->m_bAutoSave;
}

void CTitleBarPanel::OnUpdateAutoSave(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(g_pView != nullptr && g_pView->m_bAutoSave ? 1 : 0);
}

void CTitleBarPanel::OnSetWorkPath() { ChooseWorkFolder(); }
