#include "fwtesting.h"

CMessageBoxScript* CMessageBoxScript::s_pActive;

CMessageBoxScript::CMessageBoxScript() : m_pPrevious(s_pActive)
{
    s_pActive = this;
    m_pfnPrevious = AfxSetMessageBoxHandler(&CMessageBoxScript::Handler);
}

CMessageBoxScript::~CMessageBoxScript()
{
    AfxSetMessageBoxHandler(m_pfnPrevious);
    s_pActive = m_pPrevious;
}

int CMessageBoxScript::Handler(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CMessageBoxScript* self = s_pActive;
    self->m_boxes.push_back(Box{lpszText, lpszCaption, lpszCaption != nullptr, nType, hOwner});
    if (!self->m_answers.empty()) {
        int answer = self->m_answers.front();
        self->m_answers.pop_front();
        return answer;
    }
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

CExitTrap::CExitTrap() { m_pfnPrevious = AfxSetExitHandler(&CExitTrap::Handler); }
CExitTrap::~CExitTrap() { AfxSetExitHandler(m_pfnPrevious); }
void CExitTrap::Handler(UINT nExitCode) { throw Exit{nExitCode}; }

CTempFolder::CTempFolder()
{
    static LONG counter;
    CString base = AfxGetTempPath();
    for (;;) {
        m_strPath.Format("%stavo-test-%lu-%ld", (LPCTSTR)base, GetCurrentProcessId(), InterlockedIncrement(&counter));
        if (!AfxFileExists(m_strPath) && AfxCreateFolder(m_strPath))
            break;
    }
}

CTempFolder::~CTempFolder()
{
    // Never leave the current directory inside a folder about to go.
    AfxSetCurrentDirectory(AfxGetTempPath());
    AfxTestRemoveTree(m_strPath);
}

void AfxTestRemoveTree(LPCTSTR lpszPath)
{
    CFileFind ff;
    CString pattern = CString(lpszPath) + "\\*";
    BOOL more = ff.FindFile(pattern);
    while (more) {
        more = ff.FindNextFile();
        if (ff.IsDots())
            continue;
        CString path = ff.GetFilePath();
        AfxSetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
        if (ff.IsDirectory())
            AfxTestRemoveTree(path);
        else
            AfxDeleteFile(path);
    }
    ff.Close();
    AfxRemoveFolder(lpszPath);
}

void AfxTestCopyTree(LPCTSTR lpszFrom, LPCTSTR lpszTo)
{
    AfxCreateFolderPath(lpszTo);
    CFileFind find;
    BOOL more = find.FindFile(CString(lpszFrom) + "\\*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        CString target = CString(lpszTo) + "\\" + find.GetFileName();
        if (find.IsDirectory())
            AfxTestCopyTree(find.GetFilePath(), target);
        else
            AfxCopyFile(find.GetFilePath(), target, FALSE);
    }
}

bool AfxTestWriteFile(LPCTSTR lpszPath, const std::string& bytes)
{
    CFile f;
    if (!f.Open(lpszPath, CFile::modeCreate | CFile::modeWrite))
        return false;
    f.Write(bytes.data(), (UINT)bytes.size());
    f.Close();
    return true;
}

std::string AfxTestReadFile(LPCTSTR lpszPath)
{
    std::string bytes;
    AfxReadWholeFile(lpszPath, bytes);
    return bytes;
}

std::function<void(CDialog*)> AfxTestFileAnswer(LPCTSTR lpszPath)
{
    bool bCancel = lpszPath == nullptr;
    CString path = lpszPath;
    return [bCancel, path](CDialog* pDlg) {
        CFileDialog* pFile = DYNAMIC_DOWNCAST(CFileDialog, pDlg);
        if (pFile == nullptr || bCancel) {
            pDlg->EndDialog(IDCANCEL);
            return;
        }
        AfxCopyGbk(pFile->m_ofn.lpstrFile, path, (int)pFile->m_ofn.nMaxFile);
        pFile->EndDialog(IDOK);
    };
}
