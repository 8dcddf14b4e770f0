// The colour book files of one folder, read through the profile functions every time they
// are asked (nothing is kept between calls). The text rules are in ColorBook.h.
#pragma once
#include "ColorBook.h"
#include "fw.h"

class CColorBookFolder {
public:
    explicit CColorBookFolder(const CString& strFolder);

    CString ListPath() const;                    // the folder's books.ini
    CString BookPath(const CString& strName) const; // the folder, the name and ".ini"
    // The books listed, the entries of a book: the declared count, held to the keys present.
    int BookCount() const;
    static int EntryCount(const CString& strBookPath);
    // A [BOOKS] value ("pantone, 7" when missing), read into a buffer of nSize characters.
    CString BookValue(int nIndex, DWORD nSize = (DWORD)colorbook::kValueBufferSize) const;
    // A [PANTONE] value, lpszDefault when missing.
    static CString EntryText(const CString& strBookPath, int nIndex, LPCTSTR lpszDefault = colorbook::kDefaultEntryText);

private:
    CString m_strFolder;
};
