#include "TextListFile.h"

#include "core/TextList.h"

#include <string>

BOOL WaitForFile(CWnd* pOwner, LPCTSTR lpszPath, LPCTSTR lpszSuffix)
{
    while (!AfxFileExists(lpszPath)) {
        if (AfxShowMessageBox(pOwner->GetSafeHwnd(), CString(lpszPath) + lpszSuffix, "Warning",
                              MB_RETRYCANCEL | MB_ICONWARNING) != IDRETRY)
            return FALSE;
    }
    return TRUE;
}

int LoadTextList(CWnd* pDialog, LPCTSTR lpszPath, CListBox* pListBox, CComboBox* pComboBox)
{
    if (!WaitForFile(pDialog, lpszPath, " Can't find!"))
        return 0;
    std::string bytes;
    AfxReadWholeFile(lpszPath, bytes);
    std::vector<TextListEntry> entries = ParseTextList(bytes.data(), bytes.size(), kTextListKeepTail);
    CWnd* pBox = pListBox != nullptr ? (CWnd*)pListBox : (CWnd*)pComboBox;
    for (const TextListEntry& entry : entries) {
        if (pListBox != nullptr)
            pListBox->AddString(entry.strText.c_str());
        else if (pComboBox != nullptr)
            pComboBox->AddString(entry.strText.c_str());
    }
    if (pBox != nullptr) {
        int nItems = pListBox != nullptr ? pListBox->GetCount() : pComboBox->GetCount();
        if (nItems == 0)
            pBox->SetWindowText("Null");
    }
    if (pDialog != nullptr)
        pDialog->UpdateData(FALSE);
    return CountFirstGroup(entries);
}
