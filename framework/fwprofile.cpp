#include "fwprofile.h"
#include "fwfile.h"
#include "fwtext.h"
#include "core/ProfileFile.h"

#include <map>

namespace {

struct FileStamp {
    FILETIME written;
    ULONGLONG size;
    bool operator==(const FileStamp& o) const { return CompareFileTime(&written, &o.written) == 0 && size == o.size; }
};

struct CachedProfile {
    ini::ProfileDoc doc;
    std::string bytes;
    FileStamp stamp;
    DWORD dwRead;  // when the bytes were read (tick count)
    bool bSettled; // read again once no change could keep the stamp: the stamp alone tells
};

// Write times can be as coarse as 2 seconds (the network drives the suite's data lives on):
// a change right after a read may keep the size and the time. Such a change comes within that
// span of the read, so the file is read again until a read comes after it; from then on only
// a new stamp means new bytes.
const DWORD kCoarseTimeMs = 3000;

// Parsed files by full path.
std::map<std::string, CachedProfile>& Cache()
{
    static std::map<std::string, CachedProfile> cache;
    return cache;
}

bool Stamp(const CString& path, FileStamp& stamp)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    std::wstring w = AfxGbkToWide(path);
    if (!GetFileAttributesExW(w.c_str(), GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    stamp.written = data.ftLastWriteTime;
    stamp.size = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    return true;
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

// The parsed file, or null when it does not exist.
const ini::ProfileDoc* Load(const CString& path)
{
    std::string key = (LPCTSTR)CString(path).MakeLower();
    FileStamp stamp;
    if (!Stamp(path, stamp)) {
        Cache().erase(key);
        return nullptr;
    }
    auto it = Cache().find(key);
    DWORD now = GetTickCount();
    if (it != Cache().end() && it->second.stamp == stamp && it->second.bSettled)
        return &it->second.doc;
    std::string bytes;
    if (!AfxReadWholeFile(path, bytes)) {
        Cache().erase(key);
        return nullptr;
    }
    bool bSame = it != Cache().end() && it->second.stamp == stamp;
    if (bSame && it->second.bytes == bytes) {
        it->second.bSettled = now - it->second.dwRead >= kCoarseTimeMs;
        return &it->second.doc;
    }
    CachedProfile& entry = Cache()[key];
    entry.doc = ini::ProfileDoc();
    entry.doc.Parse(bytes.data(), bytes.size());
    entry.bytes = std::move(bytes);
    entry.stamp = stamp;
    entry.dwRead = now;
    entry.bSettled = false;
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

// win.ini lives in the registry on the NT family and on Wine: these go to the system's own
// calls, with GBK converted at the boundary.
namespace {
std::wstring WideOrEmpty(LPCSTR p) { return p ? AfxGbkToWide(p) : std::wstring(); }
LPCWSTR OrNull(const std::wstring& w, LPCSTR original) { return original ? w.c_str() : nullptr; }

// The system's answer in full: it grows the buffer until the answer is no longer cut.
std::wstring SystemProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault)
{
    std::wstring app = WideOrEmpty(lpAppName), key = WideOrEmpty(lpKeyName), def = WideOrEmpty(lpDefault);
    bool bList = lpAppName == nullptr || lpKeyName == nullptr;
    for (DWORD n = 1024;; n *= 4) {
        std::wstring buf(n, L'\0');
        DWORD got = ::GetProfileStringW(OrNull(app, lpAppName), OrNull(key, lpKeyName), def.c_str(), &buf[0], n);
        if (got < n - (bList ? 2 : 1) || n >= (1u << 24))
            return buf.substr(0, bList ? got + 1 : got);
    }
}
} // namespace

DWORD GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString, DWORD nSize)
{
    if (lpReturnedString == nullptr || nSize == 0)
        return 0;
    std::wstring w = SystemProfileString(lpAppName, lpKeyName, lpDefault);
    if (lpAppName != nullptr && lpKeyName != nullptr)
        return (DWORD)ini::CopyString(AfxWideToGbk(w.c_str(), (int)w.size()), lpReturnedString, nSize);
    std::vector<std::string> names;
    for (size_t at = 0; at < w.size() && w[at] != L'\0';) {
        size_t end = w.find(L'\0', at);
        if (end == std::wstring::npos)
            end = w.size();
        names.push_back(AfxWideToGbk(w.c_str() + at, (int)(end - at)));
        at = end + 1;
    }
    return (DWORD)ini::CopyList(names, lpReturnedString, nSize);
}

UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault)
{
    std::wstring app = WideOrEmpty(lpAppName), key = WideOrEmpty(lpKeyName);
    return ::GetProfileIntW(OrNull(app, lpAppName), OrNull(key, lpKeyName), nDefault);
}

BOOL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString)
{
    std::wstring app = WideOrEmpty(lpAppName), key = WideOrEmpty(lpKeyName), value = WideOrEmpty(lpString);
    return ::WriteProfileStringW(OrNull(app, lpAppName), OrNull(key, lpKeyName), OrNull(value, lpString));
}
