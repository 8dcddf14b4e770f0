#include "LinePropertyDialog.h"

#include "ColourIds.h"
#include "ColourMessages.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CLinePropertyDialog, CColourDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_STITCH_SLOT_FIRST, IDC_STITCH_SLOT_LAST, OnSlot)
    ON_EN_CHANGE(IDC_LINE_WIDTH, OnWidthEdited)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CLinePropertyDialog::CLinePropertyDialog(CWnd* pParent)
    : CColourDialog(IDD_LINE_PROPERTY, pParent), m_nCount(0), m_fWidth(1.0f), m_crOff(kPanelColour), m_crOn(0)
{
    std::fill(std::begin(m_aSlots), std::end(m_aSlots), 1);
    for (StitchPair& p : m_aPairs)
        p = StitchPair{1, 0};
}

void CLinePropertyDialog::SetPattern(const StitchPair* pPairs, int nCount, float fWidth)
{
    nCount = std::clamp(nCount, 0, (int)kMaxStitchPairs);
    int k = 0;
    for (int i = 0; i < nCount; i++) {
        m_aPairs[i] = pPairs[i];
        for (int n = 0; n < pPairs[i].nRepeat && k < kSlots; n++)
            m_aSlots[k++] = pPairs[i].nStyle;
    }
    m_nCount = nCount;
    m_fWidth = fWidth;
}

void CLinePropertyDialog::BuildPairs()
{
    for (StitchPair& p : m_aPairs)
        p.nRepeat = 0;
    int nRun = 0;
    for (int k = 0; k < kSlots; k++) {
        m_aPairs[nRun].nStyle = m_aSlots[k];
        m_aPairs[nRun].nRepeat++;
        if (k < kSlots - 1 && m_aSlots[k + 1] != m_aSlots[k]) {
            // A sixth run and beyond are left out.
            if (nRun == kMaxStitchPairs - 1)
                break;
            nRun++;
        }
    }
    m_nCount = nRun + 1;
}

void CLinePropertyDialog::GetPattern(StitchPair* pPairs, int* pCount, float* pWidth)
{
    BuildPairs();
    std::copy(std::begin(m_aPairs), std::end(m_aPairs), pPairs);
    *pCount = m_nCount;
    *pWidth = m_fWidth;
}

void CLinePropertyDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < kSlots; k++)
        DDX_Control(pDX, IDC_STITCH_SLOT_FIRST + k, m_aSlotButtons[k]);
    DDX_Text(pDX, IDC_LINE_WIDTH, m_fWidth);
    DDV_MinMaxFloat(pDX, m_fWidth, 0.0f, 10.0f);
}

BOOL CLinePropertyDialog::OnInitDialog()
{
    m_bWriting = TRUE;
    CDialog::OnInitDialog();
    MakeButtons(0);
    for (int k = 0; k < kSlots; k++) {
        if (m_aSlots[k] == 1)
            m_aSlotButtons[k].SetValue(1, m_crOn);
        else
            m_aSlotButtons[k].SetValue(0, m_crOff);
    }
    BuildPairs();
    UpdateData(FALSE);
    m_bWriting = FALSE;
    return TRUE;
}

void CLinePropertyDialog::OnSlot(UINT nID)
{
    const int k = (int)nID - IDC_STITCH_SLOT_FIRST;
    CSwatchButton& button = m_aSlotButtons[k];
    if (button.GetValue() == m_crOn) {
        button.SetValue(1, m_crOff);
        m_aSlots[k] = 0;
    } else {
        button.SetValue(1, m_crOn);
        m_aSlots[k] = 1;
    }
    button.Invalidate();
    BuildPairs();
    Invalidate(TRUE);
}

void CLinePropertyDialog::OnWidthEdited()
{
    if (m_bWriting)
        return;
    UpdateData(TRUE);
    m_fWidth = std::clamp(m_fWidth, 1.0f, 10.0f);
    WriteBack();
    Invalidate(TRUE);
}

void CLinePropertyDialog::OnPaint()
{
    CPaintDC dc(this);
    CRect rc = ItemRect(IDC_LINE_PREVIEW);
    CPen pen(PS_SOLID, (int)m_fWidth, RGB(100, 100, 200));
    CPen* pOld = dc.SelectObject(&pen);
    const double dUnit = rc.Width() / 16.0;
    const int y = rc.top + rc.Height() / 2;
    int nUnits = 0;
    for (const StitchPair& p : m_aPairs) {
        const int x0 = rc.left + (int)(nUnits * dUnit);
        nUnits += std::max(0, p.nRepeat);
        const int x1 = rc.left + (int)(nUnits * dUnit);
        if (p.nStyle != 0) {
            dc.MoveTo(x0, y);
            dc.LineTo(x1, y);
        }
    }
    dc.SelectObject(pOld);
}
