// The program's one archiver: it owns the only ZIP archive object, closed between operations,
// and carries the values other parts share through the application object. It packs folders
// into archives and unpacks archives into folders, always through the exchange folder
// "c:\tavotemp", whose name every stored entry begins with.
#pragma once
#include "ZipArchiver.h"
#include "fw.h"

class CStyleArchiver {
public:
    CStyleArchiver();
    virtual ~CStyleArchiver();
    CStyleArchiver(const CStyleArchiver&) = delete;
    CStyleArchiver& operator=(const CStyleArchiver&) = delete;

    // The 0-based index of the size-name list last confirmed in the Set Sizes dialog.
    int GetListNo() const { return m_nListNo; }
    void SetListNo(int nListNo) { m_nListNo = nListNo; }

    // "c:\tavotemp".
    static CString ExchangeFolder();

    // Packs the folder into <archive path>.Zip. The archive is written under a temporary name
    // beside it and takes the place of an earlier one only once it is closed whole. FALSE when
    // it cannot be made or an entry is refused; archive and file exceptions pass through, the
    // archive closed and the temporary file gone.
    BOOL ZipFolder(LPCTSTR lpszArchivePath, LPCTSTR lpszFolder);
    // Adds the folder's files, then each sub-folder's entry followed by its contents, each
    // under its full path without the drive, deflated at level 2. FALSE at the first entry the
    // archive refuses; a link is refused too, packed neither as itself nor as what it names.
    BOOL AddFolder(LPCTSTR lpszFolder);
    // Unpacks every entry below the target folder, the exchange prefix cut from the names that
    // carry it; the archive is opened read-only. FALSE when an entry could not be extracted;
    // archive and file exceptions (a name leaving the target among them) pass through, the
    // archive closed.
    BOOL UnzipAll(LPCTSTR lpszTargetFolder, LPCTSTR lpszArchivePath);
    // Empties the exchange folder by removing it. FALSE when it is a link or a file, or when
    // anything of it is left (a file in use): packing it would mix in another style's files.
    BOOL ClearTempFolder();
    // Removes the folder with everything in it, following no link, after moving the current
    // directory to drive c:'s own so that it does not hold the folder. 0 when the folder is
    // gone, -1 when it stays.
    int DeleteTree(LPCTSTR lpszFolder);

    CString m_strDragFolder; // folder of the style being dragged in the tree
    CString m_strDropType;   // style type a style was last dropped on
    HTREEITEM m_hDropItem;   // the tree item of that type
    int m_nTypeChoice;       // 1 after the style type dialog chose the current style type
    CZipArchiver m_archive;

private:
    // Closes an archive an interrupted operation left open, writing nothing to it.
    void CloseAfterFailure();
    int m_nListNo;
};
