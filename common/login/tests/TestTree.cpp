#include "TestTree.h"

#include <vector>

namespace {

typedef char*(CDECL* UnixNameFn)(LPCWSTR);
typedef WCHAR*(CDECL* DosNameFn)(LPCSTR);

UnixNameFn WineUnixName()
{
    return (UnixNameFn)(void*)GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name");
}

DosNameFn WineDosName()
{
    return (DosNameFn)(void*)GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name");
}

std::string UnixPath(LPCTSTR lpszPath)
{
    UnixNameFn fn = WineUnixName();
    std::wstring wide = AfxGbkToWide(lpszPath);
    char* name = fn ? fn(wide.c_str()) : nullptr;
    std::string result = name ? name : "";
    if (name)
        HeapFree(GetProcessHeap(), 0, name);
    return result;
}

std::wstring DosPath(const char* pszUnixPath)
{
    DosNameFn fn = WineDosName();
    WCHAR* name = fn ? fn(pszUnixPath) : nullptr;
    std::wstring result = name ? name : L"";
    if (name)
        HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// Starts a Unix program from inside Wine. Its process cannot be waited for from here; the
// callers watch for its effect instead.
BOOL StartUnixProgram(const char* pszProgram, const std::string& strArguments)
{
    std::wstring app = DosPath(pszProgram);
    if (app.empty())
        return FALSE;
    std::wstring line = AfxGbkToWide((std::string(pszProgram) + " " + strArguments).c_str());
    std::vector<wchar_t> buffer(line.begin(), line.end());
    buffer.push_back(0);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessW(app.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return FALSE;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return TRUE;
}

BOOL WaitUntil(BOOL (*pfnDone)(LPCTSTR), LPCTSTR lpszPath)
{
    for (int i = 0; i < 500; ++i) {
        if (pfnDone(lpszPath))
            return TRUE;
        Sleep(10);
    }
    return FALSE;
}

BOOL Missing(LPCTSTR lpszPath) { return !AfxFileExists(lpszPath); }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

} // namespace

CString FixtureFolder(LPCTSTR lpszFixture)
{
    std::string unix = std::string(LOGIN_FIXTURES_UNIX) + "/" + lpszFixture;
    std::wstring dos = DosPath(unix.c_str());
    return dos.empty() ? CString(unix.c_str()) : CString(dos.c_str());
}

// ---------------------------------------------------------------- CMappedDrive

CMappedDrive::CMappedDrive(LPCTSTR lpszFolder) : m_strFolder(lpszFolder), m_chLetter(0)
{
    m_strMarker.Format("drive-%lu-%lu.mark", GetCurrentProcessId(), GetTickCount());
    if (!AfxTestWriteFile(m_strFolder + "\\" + m_strMarker, "mark"))
        return;
    // A failed attempt waits for the link to show; a few of them are enough to give up.
    int attempts = 3;
    for (char letter = 'Y'; letter >= 'D' && attempts > 0; --letter) {
        wchar_t root[] = {(wchar_t)letter, L':', L'\\', 0};
        if (GetDriveTypeW(root) != DRIVE_NO_ROOT_DIR)
            continue;
        if (Map(letter)) {
            m_chLetter = letter;
            return;
        }
        --attempts;
    }
}

CMappedDrive::~CMappedDrive()
{
    if (m_chLetter != 0)
        Unmap();
    AfxDeleteFile(m_strFolder + "\\" + m_strMarker);
}

BOOL CMappedDrive::Map(char chLetter)
{
    CString seen;
    seen.Format("%c:\\%s", chLetter, (LPCTSTR)m_strMarker);
    CString drive;
    drive.Format("%c:", chLetter);
    if (WineUnixName() == nullptr) {
        std::wstring target = AfxGbkToWide(m_strFolder);
        std::wstring device = AfxGbkToWide(drive);
        if (!DefineDosDeviceW(0, device.c_str(), target.c_str()))
            return FALSE;
        if (AfxFileExists(seen))
            return TRUE;
        DefineDosDeviceW(DDD_REMOVE_DEFINITION, device.c_str(), nullptr);
        return FALSE;
    }
    // Wine resolves drive letters through the links in the prefix's dosdevices folder, where
    // drive C: sits as "c:".
    std::string c = UnixPath("C:\\");
    while (!c.empty() && c.back() == '/')
        c.pop_back();
    std::string target = UnixPath(m_strFolder);
    if (c.size() < 3 || c.compare(c.size() - 3, 3, "/c:") != 0 || target.empty())
        return FALSE;
    std::string link = c.substr(0, c.size() - 2) + (char)(chLetter - 'A' + 'a') + ":";
    if (!StartUnixProgram("/bin/ln", "-s " + Quoted(target) + " " + Quoted(link)))
        return FALSE;
    // Another process may have won the letter: only our marker through it counts.
    if (WaitUntil(AfxFileExists, seen)) {
        m_strLink = link;
        return TRUE;
    }
    return FALSE;
}

void CMappedDrive::Unmap()
{
    CString seen;
    seen.Format("%c:\\%s", m_chLetter, (LPCTSTR)m_strMarker);
    if (m_strLink.empty()) {
        CString drive;
        drive.Format("%c:", m_chLetter);
        std::wstring device = AfxGbkToWide(drive);
        DefineDosDeviceW(DDD_REMOVE_DEFINITION, device.c_str(), nullptr);
        return;
    }
    if (StartUnixProgram("/bin/rm", "-f " + Quoted(m_strLink)))
        WaitUntil(Missing, seen);
}

// ---------------------------------------------------------------- CTestTree

CTestTree::CTestTree(LPCTSTR lpszFixture) : m_strFixture(FixtureFolder(lpszFixture))
{
    m_ruvovez.bSet = AfxGetEnvironmentVariable("RUVOVEZ", m_ruvovez.strValue);
    m_design.bSet = AfxGetEnvironmentVariable("design", m_design.strValue);
    AfxTestCopyTree(m_strFixture, Root());
    AfxSetEnvironmentVariable("RUVOVEZ", *this / "Tavo");
    AfxSetEnvironmentVariable("design", *this / "Des");
}

CTestTree::~CTestTree()
{
    AfxSetEnvironmentVariable("RUVOVEZ", m_ruvovez.bSet ? (LPCTSTR)m_ruvovez.strValue : nullptr);
    AfxSetEnvironmentVariable("design", m_design.bSet ? (LPCTSTR)m_design.strValue : nullptr);
}

// ---------------------------------------------------------------- CTestLink

namespace {

BOOL LinkShows(LPCTSTR lpszPath)
{
    DWORD dwAttributes = AfxGetFileAttributes(lpszPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

BOOL LinkGone(LPCTSTR lpszPath) { return AfxGetFileAttributes(lpszPath) == INVALID_FILE_ATTRIBUTES; }

} // namespace

CTestLink::CTestLink(LPCTSTR lpszTarget, LPCTSTR lpszLink) : m_strLink(lpszLink), m_bMade(FALSE)
{
    if (WineUnixName() == nullptr) {
        typedef BOOLEAN(WINAPI * CreateLinkFn)(LPCWSTR, LPCWSTR, DWORD);
        CreateLinkFn fn = (CreateLinkFn)(void*)GetProcAddress(GetModuleHandleW(L"kernel32"), "CreateSymbolicLinkW");
        DWORD dwFlags = AfxFolderExists(lpszTarget) ? 1 : 0; // SYMBOLIC_LINK_FLAG_DIRECTORY
        std::wstring target = AfxGbkToWide(lpszTarget), link = AfxGbkToWide(lpszLink);
        m_bMade = fn != nullptr && fn(link.c_str(), target.c_str(), dwFlags) && LinkShows(lpszLink);
        return;
    }
    std::string target = UnixPath(lpszTarget), link = UnixPath(lpszLink);
    m_bMade = !target.empty() && !link.empty() &&
              StartUnixProgram("/bin/ln", "-s " + Quoted(target) + " " + Quoted(link)) && WaitUntil(LinkShows, lpszLink);
}

CTestLink::~CTestLink()
{
    if (WineUnixName() == nullptr) {
        std::wstring link = AfxGbkToWide(m_strLink);
        if (!RemoveDirectoryW(link.c_str()))
            DeleteFileW(link.c_str());
        return;
    }
    std::string link = UnixPath(m_strLink);
    if (!link.empty() && StartUnixProgram("/bin/rm", "-f " + Quoted(link)))
        WaitUntil(LinkGone, m_strLink);
}

namespace {
BOOL ShowsReadOnly(LPCTSTR lpszPath)
{
    DWORD dw = AfxGetFileAttributes(lpszPath);
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_READONLY) != 0;
}

BOOL ShowsWritable(LPCTSTR lpszPath) { return !ShowsReadOnly(lpszPath); }
} // namespace

CReadOnlyFolder::CReadOnlyFolder(LPCTSTR lpszFolder) : m_strFolder(lpszFolder), m_bMade(FALSE)
{
    if (WineUnixName() == nullptr) {
        m_bMade = AfxSetFileAttributes(lpszFolder, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY);
        return;
    }
    std::string folder = UnixPath(lpszFolder);
    m_bMade = !folder.empty() && StartUnixProgram("/bin/chmod", "a-w " + Quoted(folder)) &&
              WaitUntil(ShowsReadOnly, lpszFolder);
}

CReadOnlyFolder::~CReadOnlyFolder()
{
    if (WineUnixName() == nullptr) {
        AfxSetFileAttributes(m_strFolder, FILE_ATTRIBUTE_DIRECTORY);
        return;
    }
    std::string folder = UnixPath(m_strFolder);
    if (!folder.empty() && StartUnixProgram("/bin/chmod", "u+w " + Quoted(folder)))
        WaitUntil(ShowsWritable, m_strFolder);
}
