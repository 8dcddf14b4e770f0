#include "AdjustParamBar.h"

#include "ColorConvert.h"
#include "CorvaneMessages.h"
#include "MainFrm.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CAdjustParamBar, CDialog)
    ON_MESSAGE(WM_BARVALUECHANGED, OnBarValueChanged)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {
CString Number(int n)
{
    CString s;
    s.Format("%d", n);
    return s;
}

BYTE Scaled(int nBrightness, BYTE c) { return (BYTE)TruncToInt(nBrightness * c * 0.01 + 0.5); }
} // namespace

CAdjustParamBar::CAdjustParamBar()
    : m_nReferenceValue(0), m_nDiaphaneityValue(0), m_nBrightnessValue(100), m_pFrame(nullptr)
{
}

BOOL CAdjustParamBar::Create(CMainFrame* pFrame)
{
    m_pFrame = pFrame;
    return CDialog::Create(IDD_ADJUST_PARAMETERS, pFrame);
}

void CAdjustParamBar::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRIGHTNESS_BOX, m_wndBrightness);
    DDX_Control(pDX, IDC_REFERENCE_SLIDER, m_sldReference);
    DDX_Control(pDX, IDC_BRIGHTNESS_SLIDER, m_sldBrightness);
    DDX_Control(pDX, IDC_DIAPHANEITY_SLIDER, m_sldDiaphaneity);
    DDX_Text(pDX, IDC_REFERENCE_TEXT, m_strReference);
    DDX_Text(pDX, IDC_BRIGHTNESS_TEXT, m_strBrightness);
    DDX_Text(pDX, IDC_DIAPHANEITY_TEXT, m_strDiaphaneity);
}

BOOL CAdjustParamBar::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nDiaphaneityValue = 0;
    m_nBrightnessValue = 100;
    m_nReferenceValue = 0;
    for (CNotifySlider* pSlider : {&m_sldDiaphaneity, &m_sldBrightness, &m_sldReference})
        pSlider->SetRange(0, 100, TRUE);
    m_sldDiaphaneity.SetPos(m_nDiaphaneityValue);
    m_sldBrightness.SetPos(m_nBrightnessValue);
    m_sldReference.SetPos(m_nReferenceValue);
    m_strDiaphaneity = Number(m_nDiaphaneityValue);
    m_strBrightness = Number(m_nBrightnessValue);
    m_strReference = Number(m_nReferenceValue);
    m_wndBrightness.SetColor(0xFFFFFF);
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CAdjustParamBar::OnBarValueChanged(WPARAM, LPARAM lParam)
{
    HWND hSlider = (HWND)lParam;
    if (hSlider == m_sldDiaphaneity.m_hWnd) {
        m_nDiaphaneityValue = m_sldDiaphaneity.GetPos();
        m_strDiaphaneity = Number(m_nDiaphaneityValue);
    } else if (hSlider == m_sldBrightness.m_hWnd) {
        const int b = m_sldBrightness.GetPos();
        m_nBrightnessValue = b;
        const BYTE g = (BYTE)(b * 255 / 100);
        m_wndBrightness.SetColor(RGB(g, g, g));
        m_strBrightness = Number(b);
        CFgBgDlg* pBoxes = m_pFrame != nullptr ? &m_pFrame->m_wndFgBg : nullptr;
        if (pBoxes != nullptr && pBoxes->m_hWnd != nullptr) {
            const COLORREF cr = m_pFrame->m_crForeground;
            pBoxes->m_crFore = RGB(Scaled(b, GetRValue(cr)), Scaled(b, GetGValue(cr)), Scaled(b, GetBValue(cr)));
            pBoxes->m_wndFore.SetColor(pBoxes->m_crFore);
        }
    } else if (hSlider == m_sldReference.m_hWnd) {
        m_nReferenceValue = m_sldReference.GetPos();
        m_strReference = Number(m_nReferenceValue);
    }
    UpdateData(FALSE);
    return 0;
}

void CAdjustParamBar::OnClose() { ShowWindow(SW_HIDE); }
