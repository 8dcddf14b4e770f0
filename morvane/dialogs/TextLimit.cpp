#include "TextLimit.h"

#include "core/FixedText.h"

#include <string>

BOOL CutTextToBytes(CWnd* pBox, int nMaxBytes)
{
    CString text;
    pBox->GetWindowText(text);
    if (text.GetLength() <= nMaxBytes)
        return FALSE;
    std::string cut = CutOnCharBoundary((LPCTSTR)text, (size_t)nMaxBytes);
    pBox->SetWindowText(cut.c_str());
    int nEnd = ::GetWindowTextLengthW(pBox->m_hWnd);
    wchar_t className[16] = L"";
    ::GetClassNameW(pBox->m_hWnd, className, 16);
    if (lstrcmpiW(className, L"ComboBox") == 0)
        pBox->SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nEnd, nEnd));
    else
        pBox->SendMessage(EM_SETSEL, (WPARAM)nEnd, (LPARAM)nEnd);
    return TRUE;
}
