// The file browser's folder tree: the drives, or one root folder, with the shell's small
// icons; under each folder its folders and (with show files on) the files of the browser's
// file type. A folder's children are read when it is expanded; the files of the folder filled
// last make the file list the browser pages through.
#pragma once
#include "fw.h"

class CFolderTree : public CTreeCtrl {
public:
    enum { typeDesign = 0, typeLayer, typeGrid, typeOutline, typeCount };
    // "s3d", "lay", "grd", "pat".
    static LPCTSTR TypeExtension(int nType);
    // The last three characters, lower case.
    static CString Extension(const CString& path);

    CFolderTree();
    ~CFolderTree() override;

    BOOL Init(LPCTSTR lpszPath, BOOL bShowFiles);
    BOOL SelectPath(LPCTSTR lpszPath);
    void Refresh(HTREEITEM hItem);
    CString GetItemPath(HTREEITEM hItem) const;
    static CString GetLastComponent(const CString& path);

    BOOL AttachSystemImageList();
    BOOL FillDrives();
    HTREEITEM InsertPathItem(HTREEITEM hParent, const CString& path);
    BOOL HasChildren(const CString& path) const;
    void FillFolder(HTREEITEM hParent, const CString& path);
    HTREEITEM FindChild(HTREEITEM hParent, const CString& text) const;
    HTREEITEM FindChildByText(HTREEITEM hItem, const CString& text) const;

    // Ascending, case-insensitive, by passes that swap neighbours until one swaps none.
    static void SortPaths(CStringArray& list);

    CStringArray m_fileList;
    CString m_strLastError;
    CImageList m_systemImages;
    CString m_strRootPath;
    BOOL m_bShowFiles;
    // Which files the folders list; the browser's file type.
    int m_nFileType;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void PickFiles(LPARAM bOpen);
    void DeleteChildren(HTREEITEM hItem);
    void KeepFirstVisibleOutside(HTREEITEM hItem);
    // The redraw switch, nested: off until the outermost caller switches it on again.
    void RedrawOff();
    void RedrawOn();
    int m_nRedrawOff;
    void NotifyListChanged();
};
