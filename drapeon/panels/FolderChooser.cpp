#include "FolderChooser.h"

#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "fwfolderdlg.h"

CFolderChooser::CFolderChooser() : m_strTitle("set work path"), m_nImageIndex(-1) {}

CFolderChooser::~CFolderChooser() = default;

int CALLBACK CFolderChooser::BrowseCallback(HWND hWnd, UINT nMsg, LPARAM, LPARAM lpData)
{
    const CFolderChooser* pThis = reinterpret_cast<const CFolderChooser*>(lpData);
    if (nMsg == BFFM_INITIALIZED && pThis != nullptr && !pThis->m_strInitialSelection.IsEmpty())
        ::SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, (LPARAM)(LPCTSTR)pThis->m_strInitialSelection);
    return 0;
}

bool CFolderChooser::Choose()
{
    CFolderBrowseDialog dlg(m_strTitle.IsEmpty() ? "open" : (LPCTSTR)m_strTitle, BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS,
                            g_pView);
    dlg.m_bi.hwndOwner = g_pView != nullptr ? g_pView->GetSafeHwnd() : nullptr;
    dlg.m_bi.lpfn = &CFolderChooser::BrowseCallback;
    dlg.m_bi.lParam = reinterpret_cast<LPARAM>(this);
    LPITEMIDLIST pidlRoot = nullptr;
    if (!m_strRootPath.IsEmpty()) {
        IShellFolder* pDesktop = nullptr;
        if (SUCCEEDED(::SHGetDesktopFolder(&pDesktop))) {
            std::wstring root = AfxGbkToWide(m_strRootPath);
            ULONG nEaten = 0;
            if (FAILED(pDesktop->ParseDisplayName(nullptr, nullptr, &root[0], &nEaten, &pidlRoot, nullptr)))
                pidlRoot = nullptr;
            pDesktop->Release();
        }
        dlg.m_bi.pidlRoot = pidlRoot;
    }
    const INT_PTR r = dlg.DoModal();
    if (pidlRoot != nullptr)
        ::CoTaskMemFree(pidlRoot);
    if (r != IDOK || dlg.GetIDList() == nullptr)
        return false;
    m_nImageIndex = dlg.GetImageIndex();
    CString path = dlg.GetFolderPath();
    if (path.IsEmpty())
        return false;
    m_strSelectedPath = path;
    return true;
}

void ChooseWorkFolder()
{
    CFolderChooser chooser;
    if (!chooser.Choose())
        return;
    if (!::SetCurrentDirectoryW(AfxGbkToWide(chooser.m_strSelectedPath).c_str()))
        return;
    if (g_pDoc != nullptr)
        g_pDoc->m_strLastPath = chooser.m_strSelectedPath;
}
