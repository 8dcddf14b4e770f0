#include "fwprofile.h"
#include "fwfile.h"
#include "fwtext.h"
#include "core/ProfileFile.h"

#include <map>

namespace {

struct CachedProfile {
    ini::ProfileDoc doc;
    FILETIME written;
    ULONGLONG size;
};

// Parsed files by full path, checked against their write time and size on every call.
std::map<std::string, CachedProfile>& Cache()
{
    static std::map<std::string, CachedProfile> cache;
    return cache;
}

CString ResolvePath(LPCSTR lpFileName)
{
    CString name = lpFileName ? lpFileName : "";
    if (name.FindOneOf("\\/:") < 0) {
        CString win = AfxGetWindowsDirectory();
        if (!win.IsEmpty() && win[win.GetLength() - 1] != '\\')
            win += '\\';
        name = win + name;
    }
    return AfxGetFullPathName(name);
}

bool Stat(const CString& path, FILETIME& written, ULONGLONG& size)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    std::wstring w = AfxGbkToWide(path);
    if (!GetFileAttributesExW(w.c_str(), GetFileExInfoStandard, &data))
        return false;
    written = data.ftLastWriteTime;
    size = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    return true;
}

// The parsed file, or null when it does not exist.
const ini::ProfileDoc* Load(const CString& path)
{
    FILETIME written;
    ULONGLONG size;
    std::string key = (LPCTSTR)CString(path).MakeLower();
    if (!Stat(path, written, size)) {
        Cache().erase(key);
        return nullptr;
    }
    auto it = Cache().find(key);
    if (it != Cache().end() && CompareFileTime(&it->second.written, &written) == 0 && it->second.size == size)
        return &it->second.doc;
    std::string bytes;
    if (!AfxReadWholeFile(path, bytes)) {
        Cache().erase(key);
        return nullptr;
    }
    CachedProfile& entry = Cache()[key];
    entry.doc.Parse(bytes.data(), bytes.size());
    entry.written = written;
    entry.size = size;
    return &entry.doc;
}

template <class Edit> BOOL Modify(LPCSTR lpFileName, Edit edit)
{
    CString path = ResolvePath(lpFileName);
    ini::ProfileDoc doc;
    std::string bytes;
    if (AfxReadWholeFile(path, bytes))
        doc.Parse(bytes.data(), bytes.size());
    edit(doc);
    std::string out = doc.Serialize();
    if (out == bytes && AfxFileExists(path))
        return TRUE;
    std::string key = (LPCTSTR)CString(path).MakeLower();
    Cache().erase(key);
    return AfxWriteWholeFile(path, out);
}

std::string TrimDefault(LPCSTR lpDefault)
{
    std::string d = lpDefault ? lpDefault : "";
    while (!d.empty() && d.back() == ' ')
        d.pop_back();
    return d;
}

std::vector<std::string> SplitDoubleNul(LPCSTR p)
{
    std::vector<std::string> items;
    while (p && *p) {
        std::string s(p);
        items.push_back(s);
        p += s.size() + 1;
    }
    return items;
}

} // namespace

DWORD GetPrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                              DWORD nSize, LPCSTR lpFileName)
{
    if (lpReturnedString == nullptr || nSize == 0)
        return 0;
    const ini::ProfileDoc* doc = Load(ResolvePath(lpFileName));
    if (lpAppName == nullptr)
        return (DWORD)ini::CopyList(doc ? doc->SectionNames() : std::vector<std::string>(), lpReturnedString, nSize);
    if (lpKeyName == nullptr)
        return (DWORD)ini::CopyList(doc ? doc->KeyNames(lpAppName) : std::vector<std::string>(), lpReturnedString,
                                    nSize);
    std::string value;
    if (doc != nullptr && doc->FindValue(lpAppName, lpKeyName, value))
        return (DWORD)ini::CopyString(ini::StripQuotes(value), lpReturnedString, nSize);
    return (DWORD)ini::CopyString(TrimDefault(lpDefault), lpReturnedString, nSize);
}

UINT GetPrivateProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName)
{
    const ini::ProfileDoc* doc = Load(ResolvePath(lpFileName));
    std::string value;
    if (doc == nullptr || lpAppName == nullptr || lpKeyName == nullptr || !doc->FindValue(lpAppName, lpKeyName, value))
        return (UINT)nDefault;
    value = ini::StripQuotes(value);
    if (value.empty())
        return (UINT)nDefault;
    return (UINT)ini::ParseInt(value);
}

BOOL WritePrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName)
{
    if (lpAppName == nullptr)
        return TRUE; // only flushes on Windows; nothing is cached for writing here
    return Modify(lpFileName, [&](ini::ProfileDoc& doc) {
        if (lpKeyName == nullptr)
            doc.DeleteSection(lpAppName);
        else if (lpString == nullptr)
            doc.DeleteKey(lpAppName, lpKeyName);
        else
            doc.SetValue(lpAppName, lpKeyName, lpString);
    });
}

DWORD GetPrivateProfileSection(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName)
{
    if (lpReturnedString == nullptr || nSize == 0)
        return 0;
    const ini::ProfileDoc* doc = Load(ResolvePath(lpFileName));
    std::vector<std::string> entries;
    if (doc != nullptr && lpAppName != nullptr)
        entries = doc->SectionEntries(lpAppName);
    return (DWORD)ini::CopyList(entries, lpReturnedString, nSize);
}

DWORD GetPrivateProfileSectionNames(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName)
{
    return GetPrivateProfileString(nullptr, nullptr, nullptr, lpszReturnBuffer, nSize, lpFileName);
}

BOOL WritePrivateProfileSection(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName)
{
    if (lpAppName == nullptr)
        return TRUE;
    return Modify(lpFileName, [&](ini::ProfileDoc& doc) {
        if (lpString == nullptr)
            doc.DeleteSection(lpAppName);
        else
            doc.ReplaceSection(lpAppName, SplitDoubleNul(lpString));
    });
}

DWORD GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString, DWORD nSize)
{
    return GetPrivateProfileString(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize, "win.ini");
}

UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault)
{
    return GetPrivateProfileInt(lpAppName, lpKeyName, nDefault, "win.ini");
}

BOOL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString)
{
    return WritePrivateProfileString(lpAppName, lpKeyName, lpString, "win.ini");
}
