#include "LibraryTree.h"

#include "core/gbk.h"

#include <string>

namespace {
const char kPictureTail[] = "\\style.bmp";
const int kPictureTailLength = (int)sizeof kPictureTail - 1;
const char kDeleteFailedText[] = "Delete the document failure";
} // namespace

LPCTSTR LibraryFolderName(int nKind)
{
    static const char* const kFolders[kLibraryKinds] = {"style", "patten", "part", "decorder", "model"};
    return (nKind >= 0 && nKind < kLibraryKinds) ? kFolders[nKind] : kFolders[0];
}

CString LibraryNameListPath(LPCTSTR lpszDesignFolder, int nKind)
{
    static const char* const kLists[kLibraryKinds] = {"style.nam", "patten.nam", "part.nam", "deco.nam", "model.nam"};
    return CString(lpszDesignFolder) + "\\" + ((nKind >= 0 && nKind < kLibraryKinds) ? kLists[nKind] : kLists[0]);
}

CString LibraryCategoryFolder(LPCTSTR lpszDesignFolder, int nKind, int nCategory)
{
    CString folder;
    folder.Format("%s\\%s\\%d", lpszDesignFolder, LibraryFolderName(nKind), nCategory);
    return folder;
}

void ReadNameList(LPCTSTR lpszPath, CStringArray& names)
{
    names.RemoveAll();
    std::string bytes;
    if (!AfxReadWholeFile(lpszPath, bytes))
        return;
    std::string line;
    auto flush = [&] {
        if (!line.empty())
            names.Add(CString(line.c_str()));
        line.clear();
    };
    for (size_t i = 0; i < bytes.size(); i++) {
        unsigned char c = (unsigned char)bytes[i];
        if (c == '\r' || c == '\n')
            flush();
        else if (c >= 0x80 || c != '*')
            line += (char)c;
    }
    flush();
}

BOOL IsPlainFolder(LPCTSTR lpszPath) { return AfxGetFileAttributes(lpszPath) == FILE_ATTRIBUTE_DIRECTORY; }

void ListLibraryItems(LPCTSTR lpszCategoryFolder, CStringArray& names)
{
    names.RemoveAll();
    CFileFind find;
    BOOL bMore = find.FindFile(CString(lpszCategoryFolder) + "\\*");
    while (bMore) {
        bMore = find.FindNextFile();
        CString name = find.GetFileName();
        if (name.IsEmpty() || name[0] == '.' || !find.IsDirectory())
            continue;
        if (IsPlainFolder(find.GetFilePath()))
            names.Add(name);
    }
}

CString ItemFolderOfPicture(LPCTSTR lpszPicturePath)
{
    CString path(lpszPicturePath);
    return path.GetLength() >= kPictureTailLength ? path.Left(path.GetLength() - kPictureTailLength) : CString();
}

BOOL DeleteItemFolder(LPCTSTR lpszItemFolder)
{
    // Checked again at the moment of deleting: a folder replaced by a link since it was
    // listed would take its target's files with it.
    if (!IsPlainFolder(lpszItemFolder))
        return FALSE;
    CStringArray files;
    CFileFind find;
    BOOL bMore = find.FindFile(CString(lpszItemFolder) + "\\*");
    while (bMore) {
        bMore = find.FindNextFile();
        CString name = find.GetFileName();
        if (!name.IsEmpty() && name[0] != '.' && !find.IsDirectory())
            files.Add(find.GetFilePath());
    }
    find.Close();
    for (INT_PTR i = 0; i < files.GetSize(); i++) {
        if (!AfxDeleteFile(files[i])) {
            AfxMessageBox(kDeleteFailedText, MB_OK);
            return FALSE;
        }
    }
    AfxRemoveFolder(lpszItemFolder);
    return TRUE;
}

BOOL IsValidItemName(LPCTSTR lpszName)
{
    CString name(lpszName);
    int n = name.GetLength();
    if (n == 0 || name == "." || name == "..")
        return FALSE;
    const char* p = name;
    const char* end = p + n;
    char last = 0;
    while (p < end) {
        size_t len = gbk::CharLength(p, end);
        if (len == 1 && (strchr("\\/:*?\"<>|", *p) != nullptr || (unsigned char)*p < 0x20))
            return FALSE;
        last = len == 1 ? *p : 0;
        p += len;
    }
    return last != '.' && last != ' ';
}

BOOL LibraryTitleFromPath(LPCTSTR lpszPath, LPCTSTR lpszDesignFolder, int nKind, CString& rTitle)
{
    CString path(lpszPath);
    if (path.GetLength() <= kPictureTailLength || path.Right(kPictureTailLength).CompareNoCase(kPictureTail) != 0)
        return FALSE;
    CString folder = ItemFolderOfPicture(path);
    int nSlash = folder.ReverseFind('\\');
    if (nSlash <= 0)
        return FALSE;
    CString item = folder.Mid(nSlash + 1);
    CString rest = folder.Left(nSlash);
    int nUp = rest.ReverseFind('\\');
    CString number = rest.Mid(nUp + 1);
    if (item.IsEmpty() || number.IsEmpty() || number.GetLength() > 6)
        return FALSE;
    for (int i = 0; i < number.GetLength(); i++) {
        if (number[i] < '0' || number[i] > '9')
            return FALSE;
    }
    CStringArray names;
    ReadNameList(LibraryNameListPath(lpszDesignFolder, nKind), names);
    int nCategory = atoi(number);
    if (nCategory >= names.GetSize())
        return FALSE;
    rTitle = names[nCategory] + "\\" + item;
    return TRUE;
}
