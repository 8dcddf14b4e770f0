#include "fwcmdline.h"
#include "fwapp.h"
#include "fwdoc.h"
#include "fwfile.h"
#include "fwmodule.h"
#include "fwres.h"
#include "fwtext.h"

#include <shellapi.h>
#include <vector>

// ---------------------------------------------------------------- CCommandLineInfo

CCommandLineInfo::CCommandLineInfo()
    : m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE), m_nShellCommand(FileNew)
{
}

void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    if (bLast) {
        if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
            m_nShellCommand = FileOpen;
        m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
    }
}

void CCommandLineInfo::ParseParamFlag(const char* pszParam)
{
    if (lstrcmpiA(pszParam, "pt") == 0)
        m_nShellCommand = FilePrintTo;
    else if (lstrcmpiA(pszParam, "p") == 0)
        m_nShellCommand = FilePrint;
    else if (lstrcmpiA(pszParam, "Register") == 0 || lstrcmpiA(pszParam, "Regserver") == 0)
        m_nShellCommand = AppRegister;
    else if (lstrcmpiA(pszParam, "Unregister") == 0 || lstrcmpiA(pszParam, "Unregserver") == 0)
        m_nShellCommand = AppUnregister;
    else if (lstrcmpiA(pszParam, "dde") == 0)
        m_nShellCommand = FileDDE;
    else if (lstrcmpiA(pszParam, "Embedding") == 0)
        m_bRunEmbedded = TRUE;
    else if (lstrcmpiA(pszParam, "Automation") == 0)
        m_bRunAutomated = TRUE;
}

void CCommandLineInfo::ParseParamNotFlag(const char* pszParam)
{
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
}

// ---------------------------------------------------------------- the application's side

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr)
        return;
    for (int i = 1; i < argc; ++i) {
        CString arg(argv[i]);
        LPCTSTR p = arg;
        BOOL bFlag = *p == '-' || *p == '/';
        rCmdInfo.ParseParam(bFlag ? p + 1 : p, bFlag, i == argc - 1);
    }
    ::LocalFree(argv);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printing from the command line is not built yet: the file opens.
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::AppRegister:
        RegisterShellFileTypes(TRUE);
        return FALSE;
    case CCommandLineInfo::AppUnregister:
        UnregisterShellFileTypes();
        return FALSE;
    default:
        return TRUE;
    }
}

namespace {
HKEY CreateClassKey(const CString& key)
{
    std::wstring w = AfxGbkToWide(key);
    HKEY h = nullptr;
    if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, w.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &h,
                          nullptr) != ERROR_SUCCESS)
        return nullptr;
    return h;
}

BOOL SetClassValue(const CString& key, const CString& value)
{
    HKEY h = CreateClassKey(key);
    if (h == nullptr)
        return FALSE;
    std::wstring w = AfxGbkToWide(value);
    LONG r = ::RegSetValueExW(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                              (DWORD)((w.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

CString GetClassValue(const CString& key)
{
    std::wstring w = AfxGbkToWide(key);
    HKEY h = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, w.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
        return CString();
    wchar_t buf[512] = {};
    DWORD type = 0, size = sizeof(buf) - sizeof(wchar_t);
    CString value;
    if (::RegQueryValueExW(h, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) == ERROR_SUCCESS &&
        type == REG_SZ)
        value = buf;
    ::RegCloseKey(h);
    return value;
}

void DeleteClassTree(HKEY hParent, LPCWSTR lpszKey)
{
    HKEY h = nullptr;
    if (::RegOpenKeyExW(hParent, lpszKey, 0, KEY_READ | KEY_WRITE, &h) != ERROR_SUCCESS)
        return;
    wchar_t name[256];
    for (;;) {
        DWORD n = 256;
        if (::RegEnumKeyExW(h, 0, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        DeleteClassTree(h, name);
    }
    ::RegCloseKey(h);
    ::RegDeleteKeyW(hParent, lpszKey);
}

// The first extension a template names (".a" of ".a;.b" or "*.a").
CString FirstExtension(CDocTemplate* pTemplate)
{
    CString exts, ext;
    if (!pTemplate->GetDocString(exts, CDocTemplate::filterExt))
        return CString();
    AfxExtractSubString(ext, exts, 0, ';');
    ext.Trim();
    ext.TrimLeft('*');
    return ext.Left(1) == "." && ext.GetLength() > 1 ? ext : CString();
}

struct IconSearch {
    WORD wID;
    int nIndex;
    int nFound;
};

BOOL CALLBACK CountIcon(HMODULE, LPCWSTR, LPWSTR lpName, LONG_PTR lParam)
{
    IconSearch* p = reinterpret_cast<IconSearch*>(lParam);
    if (IS_INTRESOURCE(lpName) && LOWORD(reinterpret_cast<ULONG_PTR>(lpName)) == p->wID) {
        p->nFound = p->nIndex;
        return FALSE;
    }
    ++p->nIndex;
    return TRUE;
}
} // namespace

void CWinApp::RegisterShellFileTypes(BOOL)
{
    CString exe = AfxGetModuleFileName(m_hInstance);
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString id, name;
        if (!pTemplate->GetDocString(id, CDocTemplate::regFileTypeId) || id.IsEmpty())
            continue;
        pTemplate->GetDocString(name, CDocTemplate::regFileTypeName);
        if (name.IsEmpty())
            name = id;
        IconSearch search = {(WORD)pTemplate->m_nIDResource, 0, 0};
        ::EnumResourceNamesW(m_hInstance, (LPCWSTR)RT_GROUP_ICON, &CountIcon, reinterpret_cast<LONG_PTR>(&search));
        CString icon, command;
        icon.Format("%s,%d", (LPCTSTR)exe, search.nFound);
        command.Format("\"%s\" \"%%1\"", (LPCTSTR)exe);
        if (!SetClassValue(id, name))
            continue; // no right to write the classes: nothing is registered
        SetClassValue(id + "\\DefaultIcon", icon);
        SetClassValue(id + "\\shell\\open\\command", command);
        // An extension another file type owns already (the program's own registration,
        // another program) keeps its owner.
        CString ext = FirstExtension(pTemplate);
        if (!ext.IsEmpty()) {
            CString owner = GetClassValue(ext);
            if (owner.IsEmpty() || owner.CompareNoCase(id) == 0)
                SetClassValue(ext, id);
        }
    }
}

void CWinApp::UnregisterShellFileTypes()
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString id;
        if (!pTemplate->GetDocString(id, CDocTemplate::regFileTypeId) || id.IsEmpty())
            continue;
        std::wstring wid = AfxGbkToWide(id);
        DeleteClassTree(HKEY_CLASSES_ROOT, wid.c_str());
        CString ext = FirstExtension(pTemplate);
        if (!ext.IsEmpty() && GetClassValue(ext).CompareNoCase(id) == 0) {
            std::wstring wext = AfxGbkToWide(ext);
            DeleteClassTree(HKEY_CLASSES_ROOT, wext.c_str());
        }
    }
}
