// The open and save dialog: the system's explorer dialog with the class library's hook,
// which binds the CFileDialog to the child dialog, calls its virtuals, passes the program's
// own hook its 8-bit messages, and turns the text of CDM_ messages into GBK. Under the test
// seam a stand-in explorer dialog takes the system's place.
#include "core/gbk.h"
#include "fwapp.h"
#include "fwcommdlg.h"
#include "fwdlgtpl.h"
#include "fwfile.h"
#include "fwmodule.h"
#include "fwres.h"
#include "fwservices.h"
#include "fwstate.h"
#include "fwtext.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {
// "a\0b\0\0" lists (filters) to UTF-16; null stays null.
std::wstring WideList(LPCTSTR list)
{
    std::wstring out;
    if (list == nullptr)
        return out;
    for (LPCTSTR p = list; *p != '\0'; p += strlen(p) + 1) {
        out += AfxGbkToWide(p);
        out += L'\0';
    }
    out += L'\0';
    return out;
}

void SetOffsets(OPENFILENAME& ofn)
{
    CString path = ofn.lpstrFile;
    int slash = path.ReverseFind('\\');
    ofn.nFileOffset = (WORD)(slash + 1);
    CString name = path.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    ofn.nFileExtension = dot >= 0 ? (WORD)(slash + 1 + dot + 1) : 0;
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0)
        AfxCopyGbk(ofn.lpstrFileTitle, name, (int)ofn.nMaxFileTitle);
}

// A CDM_GET... answer: the size needed with its NUL; a buffer too small gets nothing.
LRESULT AnswerText(const std::string& s, WPARAM cbBuffer, LPARAM lpBuffer)
{
    if (lpBuffer != 0 && (size_t)cbBuffer >= s.size() + 1)
        memcpy(reinterpret_cast<char*>(lpBuffer), s.c_str(), s.size() + 1);
    return (LRESULT)s.size() + 1;
}

bool IsTextQuery(UINT nMsg) { return nMsg == CDM_GETSPEC || nMsg == CDM_GETFILEPATH || nMsg == CDM_GETFOLDERPATH; }

const UINT_PTR kGbkCdmSubclass = 0x74434D44; // 'tCMD'

// On the system's explorer dialog: the program's CDM_ messages carry GBK, the dialog's UTF-16.
LRESULT CALLBACK GbkCdmProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (IsTextQuery(nMsg)) {
        std::vector<wchar_t> buf(4096, L'\0');
        LRESULT r = ::DefSubclassProc(hWnd, nMsg, buf.size(), (LPARAM)buf.data());
        if (r < 0)
            return r;
        buf.back() = L'\0';
        return AnswerText(AfxWideToGbk(buf.data()), wParam, lParam);
    }
    if (nMsg == CDM_SETCONTROLTEXT || nMsg == CDM_SETDEFEXT) {
        LPCSTR p = reinterpret_cast<LPCSTR>(lParam);
        std::wstring w = p != nullptr ? AfxGbkToWide(p) : std::wstring();
        return ::DefSubclassProc(hWnd, nMsg, wParam, p != nullptr ? (LPARAM)w.c_str() : 0);
    }
    if (nMsg == WM_NCDESTROY)
        ::RemoveWindowSubclass(hWnd, &GbkCdmProc, kGbkCdmSubclass);
    return ::DefSubclassProc(hWnd, nMsg, wParam, lParam);
}
} // namespace

// The hook of the child dialog, in the system's dialog and in the stand-in alike.
struct CFileDialogHook {
    static UINT_PTR CALLBACK Proc(HWND hChild, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        // The dialog manager lies between here and the program: nothing may unwind through it.
        try {
            return Handle(hChild, nMsg, wParam, lParam);
        } catch (...) {
            if (!AfxReportCurrentException() && !AfxGetThreadState()->pending)
                AfxGetThreadState()->pending = std::current_exception();
            return 0;
        }
    }

    static UINT_PTR ProgramHook(CFileDialog* pDlg, HWND hChild, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        if (!(pDlg->m_ofn.Flags & OFN_ENABLEHOOK) || pDlg->m_ofn.lpfnHook == nullptr)
            return 0;
        return pDlg->m_ofn.lpfnHook(hChild, nMsg, wParam, lParam);
    }

    static UINT_PTR Handle(HWND hChild, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        if (nMsg == WM_INITDIALOG) {
            const OPENFILENAMEW* pOfn = reinterpret_cast<const OPENFILENAMEW*>(lParam);
            CFileDialog* pDlg = reinterpret_cast<CFileDialog*>(pOfn->lCustData);
            if (!pDlg->SubclassWindow(hChild))
                return TRUE;
            if (pDlg->m_pStandIn == nullptr)
                ::SetWindowSubclass(::GetParent(hChild), &GbkCdmProc, kGbkCdmSubclass, 0);
            BOOL bFocus = pDlg->OnInitDialog();
            UINT_PTR r = ProgramHook(pDlg, hChild, nMsg, wParam, reinterpret_cast<LPARAM>(&pDlg->m_ofn));
            return r != 0 || bFocus;
        }
        CFileDialog* pDlg = DYNAMIC_DOWNCAST(CFileDialog, CWnd::FromHandlePermanent(hChild));
        if (pDlg == nullptr)
            return 0;
        if (nMsg != WM_NOTIFY)
            return ProgramHook(pDlg, hChild, nMsg, wParam, lParam);
        const OFNOTIFYW* pNotify = reinterpret_cast<const OFNOTIFYW*>(lParam);
        switch (pNotify->hdr.code) {
        case CDN_INITDONE:
            pDlg->OnInitDone();
            break;
        case CDN_SELCHANGE:
            pDlg->OnFileNameChange();
            break;
        case CDN_FOLDERCHANGE:
            pDlg->OnFolderChange();
            break;
        case CDN_TYPECHANGE:
            if (pNotify->lpOFN != nullptr)
                pDlg->m_ofn.nFilterIndex = pNotify->lpOFN->nFilterIndex;
            pDlg->OnTypeChange();
            break;
        case CDN_FILEOK:
            if (pNotify->lpOFN != nullptr && pNotify->lpOFN->lpstrFile != nullptr)
                pDlg->TakeChosenName(pNotify->lpOFN->lpstrFile);
            pDlg->m_bChoosing = TRUE;
            try {
                BOOL bRefused = pDlg->OnFileNameOK();
                pDlg->m_bChoosing = FALSE;
                if (bRefused) {
                    ::SetWindowLongPtrW(hChild, DWLP_MSGRESULT, 1);
                    return TRUE;
                }
            } catch (...) {
                pDlg->m_bChoosing = FALSE;
                throw;
            }
            break;
        default:
            break;
        }
        // The program's hook reads the notification in its 8-bit form.
        OFNOTIFYA narrow;
        narrow.hdr = pNotify->hdr;
        narrow.lpOFN = &pDlg->m_ofn;
        std::string file = pNotify->pszFile != nullptr ? AfxWideToGbk(pNotify->pszFile) : std::string();
        narrow.pszFile = pNotify->pszFile != nullptr ? &file[0] : nullptr;
        return ProgramHook(pDlg, hChild, nMsg, wParam, reinterpret_cast<LPARAM>(&narrow));
    }
};

// ---------------------------------------------------------------- the stand-in for tests

namespace {
// The child dialog when the program gives no template: the hook still needs one.
LPCDLGTEMPLATE EmptyChildTemplate()
{
    static CMemDialogTemplate* s_pTemplate =
        new CMemDialogTemplate(WS_CHILD | DS_CONTROL | DS_3DLOOK | WS_CLIPSIBLINGS, L"", 0, 0, L"MS Shell Dlg", 8);
    return s_pTemplate->Get();
}

enum { kLookIn = 1091, kFolderCombo = 1137, kReadOnly = 1040 };

// The folder part of an initial file name ("D:\x\a.txt" gives "D:\x", "D:\a.txt" gives "D:\"); empty
// without one.
CString FolderOfFileName(LPCTSTR lpszFileName)
{
    CString name = lpszFileName;
    int slash = name.ReverseFind('\\');
    if (slash < 0)
        return CString();
    CString folder = name.Left(slash);
    if (folder.GetLength() == 2 && folder[1] == ':')
        folder += '\\';
    return folder;
}
} // namespace

class CFileDialogStandIn : public CDialog {
public:
    CFileDialogStandIn(CFileDialog* pDlg, OPENFILENAMEW* pOfn) : m_pDlg(pDlg), m_pOfn(pOfn), m_hChild(nullptr) {}

    BOOL Make(HWND hOwner, const CString& folder);
    void Navigate(const CString& folder);
    LRESULT Notify(UINT nCode);
    CString Folder() const { return m_strFolder; }
    HWND Child() const { return m_hChild; }

    void OnOK() override;
    void OnCancel() override { m_pDlg->EndDialog(IDCANCEL); }
    afx_msg void OnTypeChange();
    afx_msg void OnListChange();
    afx_msg void OnListOpen();
    afx_msg LRESULT OnGetSpec(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFilePath(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFolderPath(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHideControl(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetDefExt(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CString Pattern() const; // the chosen type's patterns
    void Refill();
    CFileDialog* m_pDlg;
    OPENFILENAMEW* m_pOfn;
    HWND m_hChild;
    CString m_strFolder;
    CString m_strPattern; // typed with wildcards in place of the type's
};

BEGIN_MESSAGE_MAP(CFileDialogStandIn, CDialog)
    ON_CBN_SELCHANGE(1136, OnTypeChange)
    ON_LBN_SELCHANGE(1120, OnListChange)
    ON_LBN_DBLCLK(1120, OnListOpen)
    ON_MESSAGE(CDM_GETSPEC, OnGetSpec)
    ON_MESSAGE(CDM_GETFILEPATH, OnGetFilePath)
    ON_MESSAGE(CDM_GETFOLDERPATH, OnGetFolderPath)
    ON_MESSAGE(CDM_SETCONTROLTEXT, OnSetControlText)
    ON_MESSAGE(CDM_HIDECONTROL, OnHideControl)
    ON_MESSAGE(CDM_SETDEFEXT, OnSetDefExt)
END_MESSAGE_MAP()

BOOL CFileDialogStandIn::Make(HWND hOwner, const CString& folder)
{
    const short cx = 280, cy = 120;
    std::wstring caption = m_pOfn->lpstrTitle != nullptr ? m_pOfn->lpstrTitle : m_pDlg->m_bOpenFileDialog ? L"Open"
                                                                                                        : L"Save As";
    CMemDialogTemplate tpl(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | WS_CLIPCHILDREN,
                           caption.c_str(), cx, cy, L"MS Shell Dlg", 8);
    tpl.AddControl(CMemDialogTemplate::statictext, kLookIn, L"Look in:", SS_LEFT, 6, 8, 40, 8);
    tpl.AddControl(CMemDialogTemplate::combobox, kFolderCombo, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 6,
                   224, 100);
    tpl.AddControl(CMemDialogTemplate::listbox, 1120, L"",
                   LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 6, 22, 268, 52);
    tpl.AddControl(CMemDialogTemplate::statictext, 1090, L"File &name:", SS_LEFT, 6, 80, 50, 8);
    tpl.AddControl(CMemDialogTemplate::edit, 1152, L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 78, 156, 12);
    tpl.AddControl(CMemDialogTemplate::statictext, 1089, L"Files of &type:", SS_LEFT, 6, 96, 50, 8);
    tpl.AddControl(CMemDialogTemplate::combobox, 1136, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 60, 94, 156,
                   100);
    tpl.AddControl(CMemDialogTemplate::button, IDOK, m_pDlg->m_bOpenFileDialog ? L"&Open" : L"&Save",
                   BS_DEFPUSHBUTTON | WS_TABSTOP, 222, 77, 52, 14);
    tpl.AddControl(CMemDialogTemplate::button, IDCANCEL, L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 222, 94, 52, 14);
    tpl.AddControl(CMemDialogTemplate::button, kReadOnly, L"Open as &read-only", BS_AUTOCHECKBOX | WS_TABSTOP, 60,
                   108, 100, 10);
    if (!CreateFromMemory(tpl.Get(), CWnd::FromHandle(hOwner)))
        return FALSE;
    if (m_pOfn->Flags & OFN_HIDEREADONLY)
        ::ShowWindow(::GetDlgItem(m_hWnd, kReadOnly), SW_HIDE);
    for (LPCWSTR p = m_pOfn->lpstrFilter; p != nullptr && *p != L'\0';) {
        ::SendDlgItemMessageW(m_hWnd, 1136, CB_ADDSTRING, 0, (LPARAM)p);
        p += wcslen(p) + 1;
        if (*p == L'\0')
            break;
        p += wcslen(p) + 1;
    }
    DWORD nIndex = m_pOfn->nFilterIndex > 0 ? m_pOfn->nFilterIndex - 1 : 0;
    ::SendDlgItemMessageW(m_hWnd, 1136, CB_SETCURSEL, nIndex, 0);
    m_pOfn->nFilterIndex = nIndex + 1;
    CString start = m_pOfn->lpstrFile != nullptr ? CString(m_pOfn->lpstrFile) : CString();
    if (start.FindOneOf("*?") < 0)
        SetDlgItemText(1152, FolderOfFileName(start).IsEmpty() ? start : start.Mid(start.ReverseFind('\\') + 1));
    m_strFolder = folder;

    // The child dialog, from the program's template or an empty one, below the standard part.
    LPCDLGTEMPLATE pChild = EmptyChildTemplate();
    HINSTANCE hInst = AfxGetResourceHandle();
    if (m_pOfn->Flags & OFN_ENABLETEMPLATEHANDLE) {
        pChild = static_cast<LPCDLGTEMPLATE>(::GlobalLock(reinterpret_cast<HGLOBAL>(m_pOfn->hInstance)));
    } else if (m_pOfn->Flags & OFN_ENABLETEMPLATE) {
        hInst = m_pOfn->hInstance;
        HRSRC hRes = ::FindResourceW(hInst, m_pOfn->lpTemplateName, (LPCWSTR)RT_DIALOG);
        HGLOBAL hGlobal = hRes != nullptr ? ::LoadResource(hInst, hRes) : nullptr;
        pChild = hGlobal != nullptr ? static_cast<LPCDLGTEMPLATE>(::LockResource(hGlobal)) : nullptr;
    }
    if (pChild == nullptr)
        return FALSE; // the system's dialog fails the same way (CDERR_FINDRESFAILURE)
    m_hChild = ::CreateDialogIndirectParamW(hInst, pChild, m_hWnd, reinterpret_cast<DLGPROC>(&CFileDialogHook::Proc),
                                            reinterpret_cast<LPARAM>(m_pOfn));
    AfxRethrowPendingException();
    if (m_hChild == nullptr)
        return FALSE;
    CRect rcStandard, rcChild;
    GetClientRect(&rcStandard);
    ::GetWindowRect(m_hChild, &rcChild);
    ::SetWindowPos(m_hChild, nullptr, 0, rcStandard.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcWhole(0, 0, rcStandard.Width() > rcChild.Width() ? rcStandard.Width() : rcChild.Width(),
                  rcStandard.bottom + rcChild.Height());
    ::AdjustWindowRectEx(&rcWhole, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rcWhole.Width(), rcWhole.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Refill();
    CenterWindow();
    ::ShowWindow(m_hChild, SW_SHOWNA);
    ShowWindow(SW_SHOW);
    return TRUE;
}

CString CFileDialogStandIn::Pattern() const
{
    if (!m_strPattern.IsEmpty())
        return m_strPattern;
    LPCWSTR p = m_pOfn->lpstrFilter;
    for (DWORD i = 1; p != nullptr && *p != L'\0'; ++i) {
        p += wcslen(p) + 1; // the name
        if (*p == L'\0')
            break;
        if (i == m_pOfn->nFilterIndex)
            return CString(p);
        p += wcslen(p) + 1;
    }
    return CString("*.*");
}

void CFileDialogStandIn::Refill()
{
    HWND hList = ::GetDlgItem(m_hWnd, 1120);
    ::SendMessageW(hList, LB_RESETCONTENT, 0, 0);
    std::wstring folder = AfxGbkToWide(m_strFolder);
    ::SendDlgItemMessageW(m_hWnd, kFolderCombo, CB_RESETCONTENT, 0, 0);
    ::SendDlgItemMessageW(m_hWnd, kFolderCombo, CB_ADDSTRING, 0, (LPARAM)folder.c_str());
    ::SendDlgItemMessageW(m_hWnd, kFolderCombo, CB_SETCURSEL, 0, 0);
    // Folders first, shown in brackets, then the files of the type's patterns, each by name.
    std::vector<CString> folders, files;
    CFileFind find;
    for (BOOL more = find.FindFile(m_strFolder + "\\*"); more;) {
        more = find.FindNextFile();
        if (find.IsDirectory() && !find.IsDots())
            folders.push_back(find.GetFileName());
    }
    find.Close();
    CString patterns = Pattern();
    for (int i = 0;; ++i) {
        CString one;
        if (!AfxExtractSubString(one, patterns, i, ';'))
            break;
        one.Trim();
        if (one.IsEmpty())
            continue;
        for (BOOL more = find.FindFile(m_strFolder + "\\" + one); more;) {
            more = find.FindNextFile();
            if (!find.IsDirectory() && std::find(files.begin(), files.end(), find.GetFileName()) == files.end())
                files.push_back(find.GetFileName());
        }
        find.Close();
    }
    auto byName = [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    for (const CString& f : folders) {
        std::wstring item = L"[" + AfxGbkToWide(f) + L"]";
        ::SendMessageW(hList, LB_ADDSTRING, 0, (LPARAM)item.c_str());
    }
    for (const CString& f : files)
        ::SendMessageW(hList, LB_ADDSTRING, 0, (LPARAM)AfxGbkToWide(f).c_str());
}

LRESULT CFileDialogStandIn::Notify(UINT nCode)
{
    if (m_hChild == nullptr)
        return 0;
    OFNOTIFYW notify = {};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = 0;
    notify.hdr.code = nCode;
    notify.lpOFN = m_pOfn;
    ::SetWindowLongPtrW(m_hChild, DWLP_MSGRESULT, 0);
    ::SendMessageW(m_hChild, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
    AfxRethrowPendingException();
    return m_hChild != nullptr && ::IsWindow(m_hChild) ? ::GetWindowLongPtrW(m_hChild, DWLP_MSGRESULT) : 0;
}

void CFileDialogStandIn::Navigate(const CString& folder)
{
    m_strFolder = folder;
    m_strPattern.Empty();
    Refill();
    Notify(CDN_FOLDERCHANGE);
}

void CFileDialogStandIn::OnOK()
{
    CString name;
    GetDlgItemText(1152, name);
    name.Trim();
    if (name.IsEmpty()) {
        ::MessageBeep(MB_OK);
        return;
    }
    BOOL bAbsolute = name.GetLength() >= 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
    CString full = AfxGetFullPathName(bAbsolute ? name : m_strFolder + "\\" + name);
    if (name.FindOneOf("*?") >= 0) {
        int slash = full.ReverseFind('\\');
        if (slash > 0 && AfxFolderExists(full.Left(slash)) && full.Left(slash).CompareNoCase(m_strFolder) != 0)
            Navigate(full.Left(slash));
        m_strPattern = full.Mid(slash + 1);
        Refill();
        return;
    }
    if (AfxFolderExists(full)) {
        SetDlgItemText(1152, "");
        Navigate(full);
        return;
    }
    // A file: checked as the system would, then by the program.
    if ((DWORD)full.GetLength() + 1 > m_pDlg->m_ofn.nMaxFile)
        return;
    memcpy(m_pDlg->m_ofn.lpstrFile, (LPCTSTR)full, (size_t)full.GetLength() + 1);
    if (!m_pDlg->CheckTestAnswer())
        return;
    std::wstring wide = AfxGbkToWide(m_pDlg->m_ofn.lpstrFile);
    if (m_pOfn->lpstrFile != nullptr && wide.size() < m_pOfn->nMaxFile)
        lstrcpynW(m_pOfn->lpstrFile, wide.c_str(), (int)m_pOfn->nMaxFile);
    if (Notify(CDN_FILEOK) != 0)
        return; // refused: the dialog stays
    if (::IsDlgButtonChecked(m_hWnd, kReadOnly))
        m_pDlg->m_ofn.Flags |= OFN_READONLY;
    else
        m_pDlg->m_ofn.Flags &= ~OFN_READONLY;
    m_pDlg->m_bAcceptedInDialog = TRUE;
    m_pDlg->EndDialog(IDOK);
}

void CFileDialogStandIn::OnTypeChange()
{
    LRESULT i = ::SendDlgItemMessageW(m_hWnd, 1136, CB_GETCURSEL, 0, 0);
    if (i < 0)
        return;
    m_pOfn->nFilterIndex = (DWORD)i + 1;
    m_strPattern.Empty();
    Refill();
    Notify(CDN_TYPECHANGE);
}

void CFileDialogStandIn::OnListChange()
{
    HWND hList = ::GetDlgItem(m_hWnd, 1120);
    LRESULT i = ::SendMessageW(hList, LB_GETCURSEL, 0, 0);
    if (i >= 0) {
        std::vector<wchar_t> item((size_t)::SendMessageW(hList, LB_GETTEXTLEN, (WPARAM)i, 0) + 1, L'\0');
        ::SendMessageW(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)item.data());
        if (item[0] != L'[')
            ::SetDlgItemTextW(m_hWnd, 1152, item.data());
    }
    Notify(CDN_SELCHANGE);
}

void CFileDialogStandIn::OnListOpen()
{
    HWND hList = ::GetDlgItem(m_hWnd, 1120);
    LRESULT i = ::SendMessageW(hList, LB_GETCURSEL, 0, 0);
    if (i < 0)
        return;
    std::vector<wchar_t> item((size_t)::SendMessageW(hList, LB_GETTEXTLEN, (WPARAM)i, 0) + 1, L'\0');
    ::SendMessageW(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)item.data());
    std::wstring text = item.data();
    if (text.size() >= 2 && text.front() == L'[' && text.back() == L']') {
        Navigate(AfxGetFullPathName(m_strFolder + "\\" + CString(text.substr(1, text.size() - 2).c_str())));
        return;
    }
    OnOK();
}

LRESULT CFileDialogStandIn::OnGetSpec(WPARAM wParam, LPARAM lParam)
{
    CString name;
    GetDlgItemText(1152, name);
    return AnswerText((LPCTSTR)name, wParam, lParam);
}

LRESULT CFileDialogStandIn::OnGetFilePath(WPARAM wParam, LPARAM lParam)
{
    CString name;
    GetDlgItemText(1152, name);
    BOOL bAbsolute = name.GetLength() >= 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
    CString path = bAbsolute ? name : name.IsEmpty() ? m_strFolder : m_strFolder + "\\" + name;
    return AnswerText((LPCTSTR)path, wParam, lParam);
}

LRESULT CFileDialogStandIn::OnGetFolderPath(WPARAM wParam, LPARAM lParam)
{
    return AnswerText((LPCTSTR)m_strFolder, wParam, lParam);
}

LRESULT CFileDialogStandIn::OnSetControlText(WPARAM wParam, LPARAM lParam)
{
    SetDlgItemText((int)wParam, reinterpret_cast<LPCTSTR>(lParam));
    return TRUE;
}

LRESULT CFileDialogStandIn::OnHideControl(WPARAM wParam, LPARAM)
{
    ::ShowWindow(::GetDlgItem(m_hWnd, (int)wParam), SW_HIDE);
    return TRUE;
}

LRESULT CFileDialogStandIn::OnSetDefExt(WPARAM, LPARAM lParam)
{
    m_pDlg->m_strDefExt = reinterpret_cast<LPCTSTR>(lParam);
    m_pDlg->m_ofn.lpstrDefExt = m_pDlg->m_strDefExt;
    return TRUE;
}

// ---------------------------------------------------------------- CFileDialog

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_pStandIn(nullptr),
      m_bAcceptedInDialog(FALSE), m_bChoosing(FALSE)
{
    memset(&m_ofn, 0, sizeof(m_ofn));
    m_szFileName[0] = m_szFileTitle[0] = '\0';
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = (DWORD)sizeof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    if (lpszDefExt != nullptr) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName != nullptr)
        AfxCopyGbk(m_szFileName, lpszFileName, _MAX_PATH);
    if (lpszFilter != nullptr) {
        // "|" ends each part; only where it stands as a character of its own.
        m_strFilter = lpszFilter;
        m_strFilter.Replace('|', '\0');
        m_strFilter += '\0';
        m_ofn.lpstrFilter = m_strFilter;
    }
}

INT_PTR CFileDialog::DoModal()
{
    if (m_ofn.hwndOwner == nullptr)
        m_ofn.hwndOwner = ModalOwner();
    std::wstring filter = WideList(m_ofn.lpstrFilter);
    std::wstring initialDir = AfxGbkToWide(m_ofn.lpstrInitialDir), title = AfxGbkToWide(m_ofn.lpstrTitle),
                 defExt = AfxGbkToWide(m_ofn.lpstrDefExt);
    std::wstring templateName = m_ofn.lpTemplateName != nullptr && !IS_INTRESOURCE(m_ofn.lpTemplateName)
                                    ? AfxGbkToWide(m_ofn.lpTemplateName)
                                    : std::wstring();
    DWORD nMax = m_ofn.nMaxFile > MAX_PATH ? m_ofn.nMaxFile : MAX_PATH;
    std::vector<wchar_t> file((size_t)nMax + 1, L'\0');
    std::wstring start = AfxGbkToWide(m_ofn.lpstrFile);
    lstrcpynW(file.data(), start.c_str(), (int)nMax);

    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_ofn.hwndOwner;
    ofn.lpstrFilter = m_ofn.lpstrFilter != nullptr ? filter.c_str() : nullptr;
    ofn.nFilterIndex = m_ofn.nFilterIndex;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = nMax;
    ofn.lpstrInitialDir = m_ofn.lpstrInitialDir != nullptr ? initialDir.c_str() : nullptr;
    ofn.lpstrTitle = m_ofn.lpstrTitle != nullptr ? title.c_str() : nullptr;
    ofn.lpstrDefExt = m_ofn.lpstrDefExt != nullptr ? defExt.c_str() : nullptr;
    // The library's hook always runs; the program's own is called from it. The child
    // template goes over as the program gave it.
    ofn.Flags = (m_ofn.Flags & ~(OFN_ENABLEHOOK | OFN_ALLOWMULTISELECT)) | OFN_EXPLORER | OFN_ENABLEHOOK;
    ofn.lpfnHook = &CFileDialogHook::Proc;
    ofn.lCustData = reinterpret_cast<LPARAM>(this);
    if (m_ofn.Flags & OFN_ENABLETEMPLATEHANDLE) {
        ofn.hInstance = m_ofn.hInstance;
    } else if (m_ofn.Flags & OFN_ENABLETEMPLATE) {
        ofn.hInstance = m_ofn.hInstance != nullptr ? m_ofn.hInstance : AfxGetResourceHandle();
        ofn.lpTemplateName = IS_INTRESOURCE(m_ofn.lpTemplateName) ? reinterpret_cast<LPCWSTR>(m_ofn.lpTemplateName)
                                                                  : templateName.c_str();
    }
    m_bAcceptedInDialog = FALSE;
    if (AfxIsDialogTestHookPending())
        return RunStandIn(ofn);

    BOOL bOk = m_bOpenFileDialog ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    AfxRethrowPendingException();
    if (!bOk)
        return IDCANCEL;
    std::string chosen = AfxWideToGbk(ofn.lpstrFile);
    if (chosen.size() + 1 > m_ofn.nMaxFile) {
        AfxMessageBox("The file name is too long.", MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    memcpy(m_ofn.lpstrFile, chosen.c_str(), chosen.size() + 1);
    m_ofn.nFilterIndex = ofn.nFilterIndex;
    m_ofn.Flags = (m_ofn.Flags & ~OFN_READONLY) | (ofn.Flags & OFN_READONLY);
    SetOffsets(m_ofn);
    return IDOK;
}

INT_PTR CFileDialog::RunStandIn(OPENFILENAMEW& ofn)
{
    HWND hOwner = m_ofn.hwndOwner;
    BOOL bEnableOwner = hOwner != nullptr && ::IsWindowEnabled(hOwner);
    if (bEnableOwner)
        ::EnableWindow(hOwner, FALSE);
    CString folder = m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0' ? CString(m_ofn.lpstrInitialDir)
                                                                                        : AfxGetCurrentDirectory();
    // As the system's dialog: an initial name with a path opens in that path's folder.
    CString inFileName = FolderOfFileName(m_ofn.lpstrFile);
    if (!inFileName.IsEmpty() && AfxFolderExists(inFileName))
        folder = inFileName;
    folder = AfxGetFullPathName(folder);
    folder.TrimRight('\\');
    if (folder.GetLength() == 2 && folder[1] == ':')
        folder += '\\'; // a drive's root keeps its backslash, as the system shows it
    CFileDialogStandIn standIn(this, &ofn);
    m_pStandIn = &standIn;
    m_nModalResult = IDCANCEL;
    m_bModal = TRUE;
    m_bContinueModal = TRUE;
    auto finish = [&] {
        m_bModal = FALSE;
        m_pStandIn = nullptr;
        if (bEnableOwner)
            ::EnableWindow(hOwner, TRUE);
        if (standIn.m_hWnd != nullptr)
            standIn.DestroyWindow(); // the child and this object's binding go with it
    };
    try {
        if (!standIn.Make(hOwner, folder)) {
            finish();
            return IDCANCEL;
        }
        standIn.Notify(CDN_INITDONE);
        if (m_bContinueModal)
            standIn.Notify(CDN_FOLDERCHANGE);
        AfxRunDialogTestHook(this);
        if (m_bContinueModal && m_hWnd != nullptr)
            RunModalLoop();
    } catch (...) {
        finish();
        throw;
    }
    INT_PTR nResult = m_nModalResult;
    // A name the test wrote itself is checked as the system's dialog and the program would.
    if (nResult == IDOK && !m_bAcceptedInDialog) {
        if (!CheckTestAnswer()) {
            nResult = IDCANCEL;
        } else {
            std::wstring wide = AfxGbkToWide(m_ofn.lpstrFile);
            lstrcpynW(ofn.lpstrFile, wide.c_str(), (int)ofn.nMaxFile);
            if (standIn.Notify(CDN_FILEOK) != 0)
                nResult = IDCANCEL;
        }
    }
    if (nResult == IDOK)
        m_ofn.nFilterIndex = ofn.nFilterIndex;
    finish();
    return nResult;
}

void CFileDialog::TakeChosenName(LPCWSTR lpszFile)
{
    std::string chosen = AfxWideToGbk(lpszFile);
    if (chosen.size() + 1 > m_ofn.nMaxFile)
        return;
    memcpy(m_ofn.lpstrFile, chosen.c_str(), chosen.size() + 1);
    SetOffsets(m_ofn);
}

BOOL CFileDialog::CheckTestAnswer()
{
    CString name = m_ofn.lpstrFile;
    if (name.IsEmpty())
        return FALSE;
    BOOL bAbsolute = name.GetLength() >= 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
    if (!bAbsolute) {
        CString base = m_pStandIn != nullptr ? m_pStandIn->Folder() : CString(m_ofn.lpstrInitialDir);
        if (!base.IsEmpty())
            name = base + "\\" + name;
    }
    name = AfxGetFullPathName(name);
    int slash = name.ReverseFind('\\');
    CString file = name.Mid(slash + 1);
    if (m_ofn.lpstrDefExt != nullptr && *m_ofn.lpstrDefExt != '\0' && file.Find('.') < 0) {
        CString ext = m_ofn.lpstrDefExt;
        ext.TrimLeft("*.");
        if (!ext.IsEmpty())
            name += "." + ext;
    }
    DWORD attr = AfxGetFileAttributes(name);
    BOOL bExists = attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
    CString text;
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !bExists) {
        text.Format("%s\nFile not found.\nCheck the file name and try again.", (LPCTSTR)name);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) && slash > 0 && !AfxFolderExists(name.Left(slash))) {
        text.Format("%s\nPath does not exist.\nCheck the path and try again.", (LPCTSTR)name);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && bExists) {
        text.Format("%s already exists.\nDo you want to replace it?", (LPCTSTR)name);
        if (AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return FALSE;
    }
    if ((DWORD)name.GetLength() + 1 > m_ofn.nMaxFile)
        return FALSE;
    memcpy(m_ofn.lpstrFile, (LPCTSTR)name, (size_t)name.GetLength() + 1);
    SetOffsets(m_ofn);
    return TRUE;
}

LRESULT CFileDialog::SendToExplorer(UINT nMsg, WPARAM wParam, LPARAM lParam) const
{
    HWND hExplorer = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    if (hExplorer == nullptr)
        return -1;
    LRESULT r = ::SendMessageW(hExplorer, nMsg, wParam, lParam);
    AfxRethrowPendingException();
    return r;
}

CString CFileDialog::QueryText(UINT nMsg) const
{
    LRESULT n = SendToExplorer(nMsg, 0, 0);
    if (n <= 0)
        return CString();
    std::vector<char> buf((size_t)n + 1, '\0');
    if (SendToExplorer(nMsg, buf.size(), (LPARAM)buf.data()) <= 0)
        return CString();
    return CString(buf.data());
}

CString CFileDialog::GetPathName() const
{
    if (m_hWnd != nullptr && !m_bChoosing)
        return QueryText(CDM_GETFILEPATH);
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    if (m_hWnd != nullptr && !m_bChoosing)
        return QueryText(CDM_GETSPEC);
    CString path = m_ofn.lpstrFile;
    return path.Mid(path.ReverseFind('\\') + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const { return m_hWnd != nullptr ? QueryText(CDM_GETFOLDERPATH) : CString(); }

void CFileDialog::SetControlText(int nID, LPCTSTR lpsz) { SendToExplorer(CDM_SETCONTROLTEXT, (WPARAM)nID, (LPARAM)lpsz); }

void CFileDialog::HideControl(int nID) { SendToExplorer(CDM_HIDECONTROL, (WPARAM)nID, 0); }

void CFileDialog::SetDefExt(LPCTSTR lpsz) { SendToExplorer(CDM_SETDEFEXT, 0, (LPARAM)lpsz); }

void CFileDialog::EndFileDialog(int nResult)
{
    if (m_pStandIn != nullptr) {
        m_bAcceptedInDialog = nResult == IDOK;
        EndDialog(nResult);
        return;
    }
    // The system's dialog returns what it is ended with: anything but IDOK must read FALSE.
    HWND hExplorer = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    if (hExplorer != nullptr)
        ::EndDialog(hExplorer, nResult == IDOK ? IDOK : 0);
}

void CFileDialog::OnInitDone() {}
void CFileDialog::OnFileNameChange() {}
void CFileDialog::OnFolderChange() {}
void CFileDialog::OnTypeChange() {}
BOOL CFileDialog::OnFileNameOK() { return FALSE; }
