#include "StyleArchiver.h"

#include "core/ExchangeNames.h"
#include "database/FolderCopy.h"

#include <string>
#include <vector>

namespace {

const int kLevel = 2; // deflate level 2, the general purpose flags then read 4
const DWORD kBufferSize = 65535;

BOOL IsLink(DWORD dwAttributes)
{
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

} // namespace

// List number 3 of the Set Sizes dialog until the user confirms another.
CStyleArchiver::CStyleArchiver() : m_hDropItem(nullptr), m_nTypeChoice(0), m_nListNo(2) {}

CStyleArchiver::~CStyleArchiver() { CloseAfterFailure(); }

CString CStyleArchiver::ExchangeFolder() { return CString("c:\\") + kExchangeFolderName; }

void CStyleArchiver::CloseAfterFailure()
{
    // A normal close would write a directory into whatever the interrupted operation left.
    try {
        m_archive.Close(true);
    } catch (CException* e) {
        e->Delete();
    }
}

BOOL CStyleArchiver::ZipFolder(LPCTSTR lpszArchivePath, LPCTSTR lpszFolder)
{
    CString target = CString(lpszArchivePath) + ".Zip";
    CString temp = target + ".~zp";
    {
        CFile test;
        if (!test.Open(temp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
            return FALSE;
    }
    CloseAfterFailure();
    BOOL bDone = FALSE;
    try {
        m_archive.Open(temp, CZipArchiver::create);
        BOOL bAdded = AddFolder(lpszFolder);
        if (bAdded)
            m_archive.Close();
        else
            CloseAfterFailure();
        bDone = bAdded && AfxReplaceFile(temp, target);
    } catch (CException*) {
        CloseAfterFailure();
        AfxDeleteFile(temp);
        throw;
    }
    if (!bDone)
        AfxDeleteFile(temp);
    return bDone;
}

BOOL CStyleArchiver::AddFolder(LPCTSTR lpszFolder)
{
    CString folder = lpszFolder;
    folder.TrimRight('\\');
    std::vector<CString> folders;
    CFileFind find;
    BOOL bMore = find.FindFile(folder + "\\*");
    while (bMore) {
        bMore = find.FindNextFile();
        if (find.IsDots())
            continue;
        CString path = folder + "\\" + find.GetFileName();
        if (find.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT))
            return FALSE;
        if (find.IsDirectory())
            folders.push_back(path);
        else if (!m_archive.AddNewFile(path, kLevel, kBufferSize))
            return FALSE;
    }
    find.Close();
    for (const CString& sub : folders) {
        if (!m_archive.AddNewFile(sub, kLevel, kBufferSize) || !AddFolder(sub))
            return FALSE;
    }
    return TRUE;
}

BOOL CStyleArchiver::UnzipAll(LPCTSTR lpszTargetFolder, LPCTSTR lpszArchivePath)
{
    CloseAfterFailure();
    BOOL bAll = TRUE;
    try {
        // Read-only: an archive on a read-only medium unpacks, and nothing is written to it.
        m_archive.Open(lpszArchivePath, CZipArchiver::openReadOnly, 1);
        for (int i = 0; bAll && i < m_archive.GetCount(); ++i) {
            CZipEntryHeader header;
            if (!m_archive.GetFileInfo(header, (WORD)i)) {
                bAll = FALSE;
                break;
            }
            std::string name = ExchangeEntryTarget(header.m_strFileName);
            if (!name.empty() && !m_archive.ExtractFile(name.c_str(), (WORD)i, lpszTargetFolder, kBufferSize))
                bAll = FALSE;
        }
        if (bAll)
            m_archive.Close();
        else
            CloseAfterFailure();
    } catch (CException*) {
        CloseAfterFailure();
        throw;
    }
    return bAll;
}

BOOL CStyleArchiver::ClearTempFolder()
{
    CString folder = ExchangeFolder();
    DWORD dwAttributes = AfxGetFileAttributes(folder);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES)
        return TRUE;
    // A link would have the copy written into whatever it names.
    if (!(dwAttributes & FILE_ATTRIBUTE_DIRECTORY) || IsLink(dwAttributes))
        return FALSE;
    return DeleteTree(folder) == 0;
}

int CStyleArchiver::DeleteTree(LPCTSTR lpszFolder)
{
    AfxSetCurrentDirectory("c:");
    DeleteFolder(lpszFolder);
    return AfxFileExists(lpszFolder) ? -1 : 0;
}
