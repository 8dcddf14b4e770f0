#include "fwapp.h"
#include "fwcmdline.h"
#include "fwfile.h"
#include "fwmenu.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_nMaxDisplayLength(nMaxDispLen), m_nSize(nSize < 0 ? 0 : nSize > 16 ? 16 : nSize)
{
    m_arrNames.resize((size_t)m_nSize);
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    m_arrNames.push_back(CString());
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (m_nSize == 0 || lpszPathName == nullptr || *lpszPathName == '\0')
        return;
    CString path = AfxGetFullPathName(lpszPathName);
    int i = 0;
    while (i < m_nSize - 1 && m_arrNames[(size_t)i].CompareNoCase(path) != 0)
        ++i;
    for (; i > 0; --i)
        m_arrNames[(size_t)i] = m_arrNames[(size_t)i - 1];
    m_arrNames[0] = path;
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, BOOL bAtLeastName) const
{
    if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[(size_t)nIndex].IsEmpty())
        return FALSE;
    const CString& path = m_arrNames[(size_t)nIndex];
    if (m_nMaxDisplayLength <= 0 || path.GetLength() <= m_nMaxDisplayLength) {
        strName = path;
        return TRUE;
    }
    // "C:\...\folder\name": the root, then as many of the last parts as fit.
    int root = path.Find('\\', path.Left(2) == "\\\\" ? 2 : 0);
    CString head = root >= 0 ? path.Left(root + 1) + "...\\" : CString();
    CString tail = path.Mid(path.ReverseFind('\\') + 1);
    if (head.GetLength() + tail.GetLength() > m_nMaxDisplayLength) {
        strName = bAtLeastName ? tail : CString();
        return TRUE;
    }
    for (int cut = path.ReverseFind('\\'); cut > root;) {
        int prev = path.Left(cut).ReverseFind('\\');
        CString longer = path.Mid(prev + 1);
        if (prev <= root || head.GetLength() + longer.GetLength() > m_nMaxDisplayLength)
            break;
        tail = longer;
        cut = prev;
    }
    strName = head + tail;
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (pMenu == nullptr) {
        pCmdUI->Enable(m_nSize > 0 && !m_arrNames[0].IsEmpty());
        return;
    }
    if (m_strOriginal.IsEmpty())
        pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_nSize == 0 || m_arrNames[0].IsEmpty()) {
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    // The items of last time (and the placeholder) make way for the current list.
    for (int i = 0; i < m_nSize; ++i)
        pMenu->DeleteMenu(pCmdUI->m_nID + (UINT)i, MF_BYCOMMAND);
    for (int i = 0; i < m_nSize; ++i) {
        CString name;
        if (!GetDisplayName(name, i))
            break;
        name.Replace("&", "&&");
        int n = i + 1 + (int)m_nStart;
        CString text;
        if (n < 10)
            text.Format("&%d %s", n, (LPCTSTR)name);
        else if (n == 10)
            text.Format("1&0 %s", (LPCTSTR)name);
        else
            text.Format("%d %s", n, (LPCTSTR)name);
        pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID + (UINT)i, text);
    }
    // The update loop goes on after the last inserted item.
    pCmdUI->m_nIndex--;
    pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[(size_t)i] = pApp->GetProfileString(m_strSectionName, entry, "");
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    pApp->WriteProfileString(m_strSectionName, nullptr, nullptr);
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[(size_t)i].IsEmpty())
            continue;
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        pApp->WriteProfileString(m_strSectionName, entry, m_arrNames[(size_t)i]);
    }
}
