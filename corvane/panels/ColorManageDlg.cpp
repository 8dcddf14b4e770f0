#include "ColorManageDlg.h"

#include "ColorPicker.h"
#include "ColorTable.h"
#include "CorvaneMessages.h"
#include "resource.h"

namespace {
const char kChooseFirstText[] = "Please choose the color that want quilt's substitute first";
const char kNoReplaceText[] = "Please select replacing color";
const COLORREF kNoColor = (COLORREF)-1;

// 0x00RRGGBB of a 32-bit bitmap pixel and 0x00BBGGRR of a COLORREF, both ways.
uint32_t Swap(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

BITMAPINFO TopDown32(int w, int h)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    return bmi;
}
} // namespace

CColorManageTarget* (*CColorManageDlg::s_pfnTarget)() = nullptr;

BEGIN_MESSAGE_MAP(CColorManageDlg, CDialog)
    ON_BN_CLICKED(IDC_START_PICKING, OnStartPicking)
    ON_BN_CLICKED(IDC_REPLACE_COLOR, OnReplaceColor)
    ON_BN_CLICKED(IDC_SELECT_REPLACE_COLOR, OnSelectColor)
    ON_NOTIFY(UDN_DELTAPOS, IDC_STAT_TOLERANCE_SPIN, OnSpinDelta)
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_PICKCOLOR, OnPickColor)
END_MESSAGE_MAP()

CColorManageDlg::CColorManageDlg()
    : m_nStatTolerance(1), m_nSelEntry(-1), m_nFramedEntry(-1), m_crReplace(kNoColor), m_nTopRow(0), m_nScrollMax(0),
      m_nScrollMin(0)
{
}

BOOL CColorManageDlg::Create(CWnd* pFrame) { return CDialog::Create(IDD_COLOR_MANAGE, pFrame); }

void CColorManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPLACE_SWATCH, m_wndReplaceSwatch);
    for (int k = 0; k < 8; k++)
        DDX_Control(pDX, IDC_COLOR_SLOT0 + k, m_wndSlots[k]);
    DDX_Control(pDX, IDC_COLOR_TABLE_SCROLL, m_wndTableScroll);
    DDX_Text(pDX, IDC_STAT_TOLERANCE, m_nStatTolerance);
    DDV_MinMaxUInt(pDX, m_nStatTolerance, 0, 100);
}

BOOL CColorManageDlg::OnInitDialog()
{
    m_nStatTolerance = 1;
    CDialog::OnInitDialog();
    for (CColorSwatch& slot : m_wndSlots)
        slot.SetColor(GetSysColor(COLOR_SCROLLBAR));
    m_wndReplaceSwatch.SetColor(RGB(255, 255, 255)); // no replacement chosen yet
    m_wndTableScroll.SetScrollRange(0, 0, FALSE);
    return TRUE;
}

void CColorManageDlg::OnOK()
{
    if (UpdateData(TRUE))
        ShowWindow(SW_HIDE);
}

void CColorManageDlg::OnCancel() { ShowWindow(SW_HIDE); }

BOOL CColorManageDlg::ReadTolerance()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_nStatTolerance > 100) {
        m_nStatTolerance = 100;
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CColorManageDlg::ReadArea(CColorManageTarget* pTarget, HBITMAP& hImage, int& w, int& h, RECT& rc,
                               std::vector<uint8_t>& mask, std::vector<uint32_t>& px)
{
    hImage = pTarget->ColorImage(w, h);
    if (hImage == nullptr || w <= 0 || h <= 0)
        return FALSE;
    pTarget->ColorArea(rc, mask);
    BITMAPINFO bmi = TopDown32(w, h);
    px.assign((size_t)w * h, 0);
    HDC hDC = ::GetDC(nullptr);
    const int n = GetDIBits(hDC, hImage, 0, (UINT)h, px.data(), &bmi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hDC);
    return n == h;
}

void CColorManageDlg::OnStartPicking()
{
    if (!ReadTolerance())
        return;
    m_nSelEntry = -1;
    m_nFramedEntry = -1;
    m_aColors.clear();
    const double T = colortable::MatchLimit((int)m_nStatTolerance);
    CColorManageTarget* pTarget = s_pfnTarget != nullptr ? s_pfnTarget() : nullptr;
    HBITMAP hImage;
    int w, h;
    RECT rc;
    std::vector<uint8_t> mask;
    std::vector<uint32_t> px;
    if (pTarget != nullptr && ReadArea(pTarget, hImage, w, h, rc, mask, px)) {
        std::vector<uint32_t> table;
        const int aw = rc.right - rc.left;
        for (int x = rc.left; x < rc.right; x++)
            for (int y = rc.top; y < rc.bottom; y++) {
                if (!mask.empty() && mask[(size_t)(y - rc.top) * aw + (x - rc.left)] == 0)
                    continue;
                colortable::AddColor(table, px[(size_t)y * w + x] & 0xFFFFFF, T);
            }
        for (uint32_t c : table)
            m_aColors.push_back(Swap(c));
    }
    m_nTopRow = 0;
    m_nScrollMax = (int)m_aColors.size() / 8;
    m_wndTableScroll.SetScrollRange(0, m_nScrollMax, FALSE);
    m_wndTableScroll.SetScrollPos(0);
    ShowRow();
}

void CColorManageDlg::ShowRow()
{
    for (int k = 0; k < 8; k++) {
        const size_t i = (size_t)m_nTopRow * 8 + k;
        m_wndSlots[k].SetColor(i < m_aColors.size() ? m_aColors[i] : GetSysColor(COLOR_SCROLLBAR));
    }
}

void CColorManageDlg::DrawFrameOf(int nEntry)
{
    if (nEntry < 0 || nEntry / 8 != m_nTopRow)
        return;
    CRect rc;
    m_wndSlots[nEntry % 8].GetWindowRect(&rc);
    ScreenToClient(&rc);
    rc.DeflateRect(1, 1);
    CClientDC dc(this);
    CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    HGDIOBJ hOldBrush = ::SelectObject(dc.GetSafeHdc(), GetStockObject(HOLLOW_BRUSH));
    const int nOldRop = dc.SetROP2(R2_NOTXORPEN);
    dc.Rectangle(&rc);
    dc.SetROP2(nOldRop);
    ::SelectObject(dc.GetSafeHdc(), hOldBrush);
    dc.SelectObject(pOld);
}

void CColorManageDlg::DrawSlotFrame()
{
    if (m_nFramedEntry >= 0)
        DrawFrameOf(m_nFramedEntry);
    DrawFrameOf(m_nSelEntry);
    m_nFramedEntry = m_nSelEntry;
}

void CColorManageDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    for (int k = 0; k < 8; k++) {
        CRect rc;
        m_wndSlots[k].GetWindowRect(&rc);
        ScreenToClient(&rc);
        if (point.x < rc.left || point.x > rc.right || point.y < rc.top || point.y > rc.bottom)
            continue;
        const int i = m_nTopRow * 8 + k;
        if (i >= (int)m_aColors.size()) {
            if (m_nFramedEntry >= 0)
                DrawFrameOf(m_nFramedEntry);
            m_nSelEntry = -1;
            m_nFramedEntry = -1;
        } else {
            m_nSelEntry = i;
        }
        break;
    }
    if (m_nSelEntry >= 0)
        DrawSlotFrame();
    CDialog::OnLButtonDown(nFlags, point);
}

void CColorManageDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr || pScrollBar->m_hWnd != m_wndTableScroll.m_hWnd) {
        CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    int nRow = m_nTopRow;
    switch (nSBCode) {
    case SB_LINEUP:
    case SB_TOP:
        nRow -= 1;
        break;
    case SB_PAGEUP:
        nRow -= 5;
        break;
    case SB_PAGEDOWN:
        nRow += 5;
        break;
    case SB_LINEDOWN:
    case SB_BOTTOM:
        nRow += 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nRow = (int)nPos;
        break;
    default:
        break;
    }
    nRow = nRow < m_nScrollMin ? m_nScrollMin : (nRow > m_nScrollMax ? m_nScrollMax : nRow);
    m_nTopRow = nRow;
    m_wndTableScroll.SetScrollPos(nRow);
    ShowRow();
    if (m_nSelEntry >= 0 && m_nSelEntry / 8 == m_nTopRow) {
        UpdateWindow();
        DrawFrameOf(m_nSelEntry);
        m_nFramedEntry = m_nSelEntry;
    }
}

void CColorManageDlg::OnSpinDelta(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    *pResult = 0;
    if (!UpdateData(TRUE))
        return;
    if (pUpDown->iDelta == -1 && m_nStatTolerance < 100)
        m_nStatTolerance++;
    else if (pUpDown->iDelta == 1 && m_nStatTolerance > 0)
        m_nStatTolerance--;
    UpdateData(FALSE);
}

void CColorManageDlg::OnSelectColor()
{
    g_nColorPickerMode = 1;
    OnPickColor(0, (LPARAM)RGB(255, 255, 255));
}

LRESULT CColorManageDlg::OnPickColor(WPARAM, LPARAM lParam)
{
    COLORREF cr;
    if (RunColorPicker(this, (COLORREF)lParam, &cr)) {
        m_crReplace = cr;
        m_wndReplaceSwatch.SetColor(cr);
    }
    return 0;
}

void CColorManageDlg::OnReplaceColor()
{
    if (!ReadTolerance())
        return;
    if (m_nSelEntry < 0 || m_nSelEntry >= (int)m_aColors.size()) {
        AfxMessageBox(kChooseFirstText, MB_OK);
        return;
    }
    if (m_crReplace == kNoColor) {
        AfxMessageBox(kNoReplaceText, MB_OK);
        return;
    }
    CColorManageTarget* pTarget = s_pfnTarget != nullptr ? s_pfnTarget() : nullptr;
    HBITMAP hImage;
    int w, h;
    RECT rc;
    std::vector<uint8_t> mask;
    std::vector<uint32_t> px;
    if (pTarget == nullptr || !ReadArea(pTarget, hImage, w, h, rc, mask, px))
        return;
    pTarget->BeforeColorChange();
    const double T = colortable::MatchLimit((int)m_nStatTolerance);
    const uint32_t crSel = Swap(m_aColors[(size_t)m_nSelEntry]), crNew = Swap(m_crReplace);
    const int aw = rc.right - rc.left;
    for (int x = rc.left; x < rc.right; x++)
        for (int y = rc.top; y < rc.bottom; y++) {
            if (!mask.empty() && mask[(size_t)(y - rc.top) * aw + (x - rc.left)] == 0)
                continue;
            uint32_t& p = px[(size_t)y * w + x];
            if (colortable::ColorsMatch(p & 0xFFFFFF, crSel, T))
                p = crNew;
        }
    BITMAPINFO bmi = TopDown32(w, h);
    HDC hDC = ::GetDC(nullptr);
    SetDIBits(hDC, hImage, 0, (UINT)h, px.data(), &bmi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hDC);
    pTarget->AfterColorChange(rc);
    m_aColors[(size_t)m_nSelEntry] = m_crReplace;
    if (m_nSelEntry / 8 == m_nTopRow)
        m_wndSlots[m_nSelEntry % 8].SetColor(m_crReplace);
}

void CColorManageDlg::ShowColor(COLORREF cr)
{
    if (m_aColors.empty())
        return;
    const double T = colortable::MatchLimit((int)(m_nStatTolerance > 100 ? 100 : m_nStatTolerance));
    int i = -1;
    for (size_t n = 0; n < m_aColors.size() && i < 0; n++)
        if (colortable::ColorsMatch(cr, m_aColors[n], T))
            i = (int)n;
    if (i < 0)
        return;
    m_nSelEntry = i;
    if (m_nFramedEntry >= 0)
        DrawFrameOf(m_nFramedEntry);
    m_nFramedEntry = -1;
    m_nTopRow = i / 8;
    m_wndTableScroll.SetScrollPos(m_nTopRow);
    ShowRow();
    UpdateWindow();
    DrawSlotFrame();
}
