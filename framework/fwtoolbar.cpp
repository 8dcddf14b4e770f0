#include "fwtoolbar.h"
#include "core/ToolBarResource.h"
#include "fwmodule.h"
#include "fwtext.h"

#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {
const COLORREF kTransparent = RGB(192, 192, 192); // the background of toolbar bitmaps

// A resource name as the W calls take it: an id, or the name converted.
struct ResourceName {
    explicit ResourceName(LPCTSTR lpsz)
        : id(IS_INTRESOURCE(lpsz)), text(id ? std::wstring() : AfxGbkToWide(lpsz)), raw(lpsz)
    {
    }
    LPCWSTR get() const { return id ? reinterpret_cast<LPCWSTR>(raw) : text.c_str(); }
    bool id;
    std::wstring text;
    LPCTSTR raw;
};

BOOL GetButton(HWND hWnd, int nIndex, TBBUTTON& b)
{
    memset(&b, 0, sizeof(b));
    return (BOOL)::SendMessageW(hWnd, TB_GETBUTTON, (WPARAM)nIndex, (LPARAM)&b);
}

UINT StyleOf(const TBBUTTON& b) { return MAKELONG(b.fsStyle, b.fsState ^ TBSTATE_ENABLED); }

// Enables and checks the buttons of a toolbar for the update handlers.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        Change(bOn ? TBSTATE_ENABLED : 0, TBSTATE_ENABLED | (bOn ? 0 : TBSTATE_PRESSED));
    }
    void SetCheck(int nCheck) override
    {
        BYTE set = nCheck == 1 ? TBSTATE_CHECKED : nCheck == 2 ? TBSTATE_INDETERMINATE : 0;
        Change(set, TBSTATE_CHECKED | TBSTATE_INDETERMINATE);
    }
    void SetText(LPCTSTR) override {}

private:
    void Change(BYTE set, BYTE mask)
    {
        HWND h = m_pOther->m_hWnd;
        TBBUTTON b;
        if (!GetButton(h, (int)m_nIndex, b))
            return;
        BYTE state = (BYTE)((b.fsState & ~mask) | set);
        if (state != b.fsState)
            ::SendMessageW(h, TB_SETSTATE, (WPARAM)b.idCommand, MAKELONG(state, 0));
    }
};
} // namespace

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_NOTIFY_RANGE(TTN_GETDISPINFOA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

CToolBar::CToolBar() : m_sizeButton(23, 22), m_sizeImage(16, 15), m_nFlyByID(0)
{
    m_cyTopBorder = m_cyBottomBorder = 1;
}

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder),
                    nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    m_cxLeftBorder = rcBorders.left;
    m_cyTopBorder = rcBorders.top;
    m_cxRightBorder = rcBorders.right;
    m_cyBottomBorder = rcBorders.bottom;
    // The control always gets its tips: programs turn CBRS_TOOLTIPS on after creation.
    DWORD dwWindowStyle = PrepareBar(pParentWnd, dwStyle) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY |
                          CCS_NODIVIDER | CCS_NORESIZE | TBSTYLE_TOOLTIPS;
    AfxInitCommonControls();
    if (!CWnd::CreateEx(0, "ToolbarWindow32", nullptr, dwWindowStyle, 0, 0, 0, 0, pParentWnd->GetSafeHwnd(),
                        reinterpret_cast<HMENU>((UINT_PTR)nID)))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    OnBarStyleChange(0, m_dwStyle);
    SetSizes(m_sizeButton, m_sizeImage);
    RegisterWithSite();
    return TRUE;
}

void CToolBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    CControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    HWND hTips = reinterpret_cast<HWND>(SendMessage(TB_GETTOOLTIPS));
    if (hTips != nullptr)
        ::SendMessageW(hTips, TTM_ACTIVATE, (dwNewStyle & CBRS_TOOLTIPS) != 0, 0);
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (m_hWnd == nullptr)
        return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy));
    LayoutChanged();
}

void CToolBar::SetHeight(int cyHeight)
{
    int spare = cyHeight - m_sizeButton.cy;
    if (spare < 0)
        spare = 0;
    m_cyTopBorder = spare / 2;
    m_cyBottomBorder = spare - m_cyTopBorder;
    SetBorders(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    LayoutChanged();
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    ResourceName name(lpszResourceName);
    HRSRC hRes = ::FindResourceW(hInst, name.get(), MAKEINTRESOURCEW(tbres::kResourceType));
    HGLOBAL hGlobal = hRes != nullptr ? ::LoadResource(hInst, hRes) : nullptr;
    const BYTE* p = hGlobal != nullptr ? static_cast<const BYTE*>(::LockResource(hGlobal)) : nullptr;
    if (p == nullptr)
        return FALSE;
    tbres::ToolBarData data;
    if (tbres::Parse(p, ::SizeofResource(hInst, hRes), &data) != tbres::Status::ok)
        return FALSE;
    std::vector<UINT> ids(data.items.begin(), data.items.end());
    if (!SetButtons(ids.data(), (int)ids.size()))
        return FALSE;
    SetSizes(CSize(data.width + 7, data.height + 7), CSize(data.width, data.height));
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    ResourceName name(lpszResourceName);
    HBITMAP hbm = static_cast<HBITMAP>(
        ::LoadImageW(AfxGetResourceHandle(), name.get(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return hbm != nullptr && SetBitmap(hbm);
}

BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    // The toolbar takes the bitmap over: its images go into the bar's image list.
    BITMAP bm;
    if (hbmImageWell == nullptr || !::GetObjectW(hbmImageWell, sizeof(bm), &bm) || m_sizeImage.cx <= 0) {
        if (hbmImageWell != nullptr)
            ::DeleteObject(hbmImageWell);
        return FALSE;
    }
    int nImages = bm.bmWidth / m_sizeImage.cx;
    m_images.DeleteImageList();
    BOOL bOk = m_images.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24 | ILC_MASK, nImages, 4);
    if (bOk) {
        CBitmap bitmap;
        bitmap.Attach(hbmImageWell);
        bOk = m_images.Add(&bitmap, kTransparent) >= 0 || nImages == 0;
        bitmap.Detach();
    }
    ::DeleteObject(hbmImageWell);
    if (!bOk)
        return FALSE;
    SendMessage(TB_SETIMAGELIST, 0, (LPARAM)m_images.m_hImageList);
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0)
        return FALSE;
    SetRedraw(FALSE);
    while (SendMessage(TB_DELETEBUTTON, 0))
        ;
    std::vector<TBBUTTON> buttons((size_t)nIDCount);
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON& b = buttons[(size_t)i];
        memset(&b, 0, sizeof(b));
        b.iString = -1;
        if (lpIDArray == nullptr || lpIDArray[i] == ID_SEPARATOR) {
            b.fsStyle = TBSTYLE_SEP;
        } else {
            b.fsStyle = TBSTYLE_BUTTON;
            b.fsState = TBSTATE_ENABLED;
            b.idCommand = (int)lpIDArray[i];
            b.iBitmap = iImage++;
        }
    }
    BOOL bOk = nIDCount == 0 || SendMessage(TB_ADDBUTTONSW, (WPARAM)nIDCount, (LPARAM)buttons.data());
    SetRedraw(TRUE);
    LayoutChanged();
    return bOk;
}

int CToolBar::GetCount() const { return (int)::SendMessageW(m_hWnd, TB_BUTTONCOUNT, 0, 0); }

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (GetItemID(i) == nIDFind)
            return i;
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON b;
    if (!GetButton(m_hWnd, nIndex, b))
        return 0;
    return (b.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : (UINT)b.idCommand;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!::SendMessageW(m_hWnd, TB_GETITEMRECT, (WPARAM)nIndex, (LPARAM)lpRect))
        ::SetRectEmpty(lpRect);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON b;
    return GetButton(m_hWnd, nIndex, b) ? StyleOf(b) : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTON b;
    if (!GetButton(m_hWnd, nIndex, b) || StyleOf(b) == nStyle)
        return;
    PutButton(nIndex, (UINT)b.idCommand, nStyle, b.iBitmap);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON b;
    if (!GetButton(m_hWnd, nIndex, b)) {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    nID = (UINT)b.idCommand;
    nStyle = StyleOf(b);
    iImage = b.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    PutButton(nIndex, nID, nStyle, iImage);
}

void CToolBar::PutButton(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON b;
    memset(&b, 0, sizeof(b));
    b.iBitmap = iImage;
    b.idCommand = (int)nID;
    b.fsStyle = (BYTE)LOWORD(nStyle);
    b.fsState = (BYTE)(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    b.iString = -1;
    SetRedraw(FALSE);
    SendMessage(TB_DELETEBUTTON, (WPARAM)nIndex);
    SendMessage(TB_INSERTBUTTONW, (WPARAM)nIndex, (LPARAM)&b);
    SetRedraw(TRUE);
    LayoutChanged();
}

void CToolBar::LayoutChanged()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->DelayRecalcLayout();
    Invalidate();
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CRect box(0, 0, 0, 0);
    int n = GetCount();
    for (int i = 0; i < n; ++i) {
        TBBUTTON b;
        CRect r;
        if (!GetButton(m_hWnd, i, b) || (b.fsState & TBSTATE_HIDDEN) ||
            !::SendMessageW(m_hWnd, TB_GETITEMRECT, (WPARAM)i, (LPARAM)&r))
            continue;
        if (r.right > box.right)
            box.right = r.right;
        if (r.bottom > box.bottom)
            box.bottom = r.bottom;
    }
    if (box.bottom == 0)
        box.bottom = m_sizeButton.cy;
    CRect rcWindow, rcClient;
    GetWindowRect(&rcWindow);
    GetClientRect(&rcClient);
    CSize size(box.right + rcWindow.Width() - rcClient.Width(), box.bottom + rcWindow.Height() - rcClient.Height());
    return Stretched(size, bStretch, bHorz);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    int n = GetCount();
    state.m_nIndexMax = (UINT)n;
    for (int i = 0; i < n; ++i) {
        TBBUTTON b;
        if (!GetButton(m_hWnd, i, b) || (b.fsStyle & TBSTYLE_SEP))
            continue;
        state.m_nIndex = (UINT)i;
        state.m_nID = (UINT)b.idCommand;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // Controls placed on the bar (combo boxes and the like).
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CControlBar::OnMouseMove(nFlags, point);
    if (!(m_dwStyle & CBRS_FLYBY))
        return;
    int i = (int)SendMessage(TB_HITTEST, 0, (LPARAM)&point);
    UINT nID = 0;
    TBBUTTON b;
    if (i >= 0 && GetButton(m_hWnd, i, b) && !(b.fsStyle & TBSTYLE_SEP))
        nID = (UINT)b.idCommand;
    if (nID != m_nFlyByID)
        SetFlyBy(nID);
    if (nID != 0) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&tme);
    }
}

LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    LRESULT r = Default(); // the control clears its hot button
    if (m_nFlyByID != 0)
        SetFlyBy(0);
    return r;
}

void CToolBar::SetFlyBy(UINT nID)
{
    m_nFlyByID = nID;
    if (m_pDockSite != nullptr)
        m_pDockSite->SendMessage(WM_SETMESSAGESTRING, nID != 0 ? nID : AFX_IDS_IDLEMESSAGE);
}

void CToolBar::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    UINT nID = (UINT)pNMHDR->idFrom;
    if (pInfo->uFlags & TTF_IDISHWND)
        nID = (UINT)::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
    CString tip;
    AfxExtractSubString(tip, AfxLoadStandardString(nID), 1);
    AfxCopyGbk(pInfo->szText, tip, (int)sizeof(pInfo->szText));
    pInfo->lpszText = pInfo->szText;
    pInfo->hinst = nullptr;
    *pResult = 0;
}
