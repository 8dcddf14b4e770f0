// The program's one archiver: it owns the only ZIP archive object, closed between operations,
// and carries the values other parts share through the application object.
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

    CString m_strDragFolder; // folder of the style being dragged in the tree
    CString m_strDropType;   // style type a style was last dropped on
    HTREEITEM m_hDropItem;   // the tree item of that type
    int m_nTypeChoice;       // 1 after the style type dialog chose the current style type
    CZipArchiver m_archive;

private:
    int m_nListNo;
};
