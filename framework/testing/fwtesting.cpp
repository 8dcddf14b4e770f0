#include "fwtesting.h"

#include <map>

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

// ---------------------------------------------------------------- the test printer

namespace {
bool IsComplete(const std::string& ps) { return ps.find("%%EOF") != std::string::npos; }

std::string LineValue(const std::string& ps, const char* key)
{
    size_t at = ps.find(key);
    if (at == std::string::npos)
        return std::string();
    at += strlen(key);
    while (at < ps.size() && ps[at] == ' ')
        ++at;
    size_t end = ps.find_first_of("\r\n", at);
    return ps.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The character of a PostScript glyph name, as UTF-16: "a", "space", "uni4E2D", "one" ...
wchar_t GlyphCharacter(const std::string& name)
{
    static const std::map<std::string, wchar_t> kNames = {
        {"space", L' '}, {"zero", L'0'}, {"one", L'1'}, {"two", L'2'}, {"three", L'3'}, {"four", L'4'},
        {"five", L'5'}, {"six", L'6'}, {"seven", L'7'}, {"eight", L'8'}, {"nine", L'9'}, {"period", L'.'},
        {"comma", L','}, {"colon", L':'}, {"hyphen", L'-'}, {"minus", L'-'}, {"underscore", L'_'},
        {"slash", L'/'}, {"parenleft", L'('}, {"parenright", L')'}, {"percent", L'%'}, {"numbersign", L'#'},
        {"equal", L'='}, {"plus", L'+'}, {"exclam", L'!'}, {"question", L'?'}};
    if (name.size() == 1)
        return (wchar_t)(unsigned char)name[0];
    auto it = kNames.find(name);
    if (it != kNames.end())
        return it->second;
    if (name.size() == 7 && name.compare(0, 3, "uni") == 0)
        return (wchar_t)strtoul(name.c_str() + 3, nullptr, 16);
    return L'?';
}
} // namespace

CTestPrintJobs::CTestPrintJobs()
{
    for (const CString& f : NewFiles())
        m_before.insert((LPCTSTR)f);
}

CString CTestPrintJobs::Folder() { return CString("C:\\tavo-print"); }

BOOL CTestPrintJobs::PrinterInstalled()
{
    DWORD cb = 0, n = 0;
    ::EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 1, nullptr, 0, &cb, &n);
    return cb > 0;
}

std::vector<CString> CTestPrintJobs::NewFiles() const
{
    std::vector<CString> files;
    CFileFind find;
    for (BOOL more = find.FindFile(Folder() + "\\job-*.ps"); more;) {
        more = find.FindNextFile();
        if (!find.IsDirectory() && m_before.count((LPCTSTR)find.GetFilePath()) == 0)
            files.push_back(find.GetFilePath());
    }
    return files;
}

std::string CTestPrintJobs::WaitForJob(LPCTSTR lpszTitle, DWORD dwWait)
{
    DWORD start = ::GetTickCount();
    for (;;) {
        for (const CString& f : NewFiles()) {
            std::string ps = AfxTestReadFile(f);
            if (IsComplete(ps) && Title(ps) == lpszTitle) {
                AfxDeleteFile(f); // read: the folder keeps only jobs nobody took
                return ps;
            }
        }
        if (::GetTickCount() - start >= dwWait)
            return std::string();
        ::Sleep(50);
    }
}

std::vector<std::string> CTestPrintJobs::NewTitles(DWORD dwWait)
{
    ::Sleep(dwWait);
    std::vector<std::string> titles;
    for (const CString& f : NewFiles())
        titles.push_back(Title(AfxTestReadFile(f)));
    return titles;
}

int CTestPrintJobs::CountPages(const std::string& ps)
{
    int n = 0;
    for (size_t at = ps.find("%%Page:"); at != std::string::npos; at = ps.find("%%Page:", at + 1))
        if (at == 0 || ps[at - 1] == '\n' || ps[at - 1] == '\r')
            ++n;
    return n;
}

std::string CTestPrintJobs::Title(const std::string& ps) { return LineValue(ps, "%%Title:"); }

std::string CTestPrintJobs::Text(const std::string& ps)
{
    std::wstring text;
    size_t lineStart = 0;
    bool bPageStarted = false;
    while (lineStart < ps.size()) {
        size_t lineEnd = ps.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = ps.size();
        std::string line = ps.substr(lineStart, lineEnd - lineStart);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lineStart = lineEnd + 1;
        if (line.compare(0, 7, "%%Page:") == 0) {
            if (bPageStarted)
                text += L'\n';
            bPageStarted = true;
            continue;
        }
        size_t glyph = line.find(" glyphshow");
        if (!line.empty() && line[0] == '/' && glyph != std::string::npos) {
            text += GlyphCharacter(line.substr(1, glyph - 1));
            continue;
        }
        size_t show = line.rfind(") show");
        if (!line.empty() && line[0] == '(' && show != std::string::npos)
            text += AfxGbkToWide(line.substr(1, show - 1).c_str());
    }
    return AfxWideToGbk(text.c_str());
}
