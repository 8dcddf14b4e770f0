#include "ColorBookFolder.h"

#include <vector>

namespace {
// The declared count of a file's [SUM] SUM, held to the keys of its list section.
int CountOf(const CString& strPath, LPCTSTR lpszSection)
{
    int nDeclared = (int)GetPrivateProfileInt("SUM", "SUM", 0, strPath);
    if (nDeclared <= 0)
        return 0;
    std::vector<char> keys(4096);
    DWORD n;
    // A cut list ends two short of the buffer: grow until the whole list fits.
    while ((n = GetPrivateProfileString(lpszSection, nullptr, "", keys.data(), (DWORD)keys.size(), strPath)) + 2 >=
               keys.size() && keys.size() < (1u << 26))
        keys.resize(keys.size() * 2);
    return colorbook::BoundedCount(nDeclared, keys.data(), n);
}

CString IndexKey(int nIndex)
{
    CString key;
    key.Format("%d", nIndex);
    return key;
}
} // namespace

CColorBookFolder::CColorBookFolder(const CString& strFolder) : m_strFolder(strFolder) {}

CString CColorBookFolder::ListPath() const { return m_strFolder + "\\books.ini"; }

CString CColorBookFolder::BookPath(const CString& strName) const { return m_strFolder + "\\" + strName + ".ini"; }

int CColorBookFolder::BookCount() const { return CountOf(ListPath(), "BOOKS"); }

int CColorBookFolder::EntryCount(const CString& strBookPath) { return CountOf(strBookPath, "PANTONE"); }

CString CColorBookFolder::BookValue(int nIndex, DWORD nSize) const
{
    std::vector<char> value(nSize > 0 ? nSize : 1);
    GetPrivateProfileString("BOOKS", IndexKey(nIndex), colorbook::kDefaultBookValue, value.data(), (DWORD)value.size(),
                            ListPath());
    return CString(value.data());
}

CString CColorBookFolder::EntryText(const CString& strBookPath, int nIndex, LPCTSTR lpszDefault)
{
    char value[colorbook::kValueBufferSize];
    GetPrivateProfileString("PANTONE", IndexKey(nIndex), lpszDefault, value, sizeof value, strBookPath);
    return CString(value);
}
