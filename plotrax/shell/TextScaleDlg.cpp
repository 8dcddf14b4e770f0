#include "TextScaleDlg.h"

#include "Language.h"
#include "OutputOptions.h"
#include "SheetLayout.h"
#include "resource.h"

#include <cmath>
#include <string>

BEGIN_MESSAGE_MAP(CTextScaleDlg, CDialog)
    ON_EN_CHANGE(IDC_TEXT_SCALE, OnScaleChange)
END_MESSAGE_MAP()

CTextScaleDlg::CTextScaleDlg(CWnd* pParent) : CDialog(IDD_TEXT_SCALE, pParent), m_strScale("1") {}

void CTextScaleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT_SCALE, m_strScale);
}

// Putting the text back changes the edit again, which drops the next stray character: a
// pasted text keeps its digits and points only. An unchanged text is not put back.
void CTextScaleDlg::OnScaleChange()
{
    CWnd* pEdit = GetDlgItem(IDC_TEXT_SCALE);
    if (pEdit == nullptr)
        return;
    pEdit->GetWindowText(m_strScale);
    std::string text((LPCTSTR)m_strScale, (size_t)m_strScale.GetLength());
    size_t nAt = 0;
    if (!DropFirstNonNumeric(text, nAt))
        return;
    m_strScale = text.c_str();
    pEdit->SetWindowText(m_strScale);
    // Everything before the dropped character is ASCII, so its byte index is the caret's.
    pEdit->SendMessage(EM_SETSEL, nAt, nAt);
}

double CTextScaleDlg::ScaleValue() const
{
    return DecimalOf(std::string((LPCTSTR)m_strScale, (size_t)m_strScale.GetLength()));
}

void CTextScaleDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (std::fabs(ScaleValue()) < 0.01) {
        AfxShowMessageBox(m_hWnd, LanguageText("Font proportion can't < 0.01", "文字比例不能小于0.01!"),
                          LanguageText("Warning!", "警告!"), MB_OK | MB_ICONERROR);
        m_strScale = "1";
        UpdateData(FALSE);
    }
    g_sheetLayout.m_dTextScale = std::fabs(ScaleValue());
    EndDialog(IDOK);
}
