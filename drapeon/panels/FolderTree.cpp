#include "FolderTree.h"

#include "LayerIds.h"

#include <shellapi.h>

BEGIN_MESSAGE_MAP(CFolderTree, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
END_MESSAGE_MAP()

namespace {
CString WithBackslash(CString path)
{
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += "\\";
    return path;
}

CString WithoutBackslashes(CString path)
{
    path.TrimRight('\\');
    return path;
}
} // namespace

LPCTSTR CFolderTree::TypeExtension(int nType)
{
    static const LPCTSTR kExtensions[typeCount] = {"s3d", "lay", "grd", "pat"};
    return nType >= 0 && nType < typeCount ? kExtensions[nType] : "s3d";
}

CString CFolderTree::Extension(const CString& path)
{
    CString ext = path.Right(3);
    ext.MakeLower();
    return ext;
}

CFolderTree::CFolderTree() : m_bShowFiles(FALSE), m_nFileType(typeDesign), m_nRedrawOff(0) {}

void CFolderTree::RedrawOff()
{
    if (m_nRedrawOff++ == 0)
        SetRedraw(FALSE);
}

void CFolderTree::RedrawOn()
{
    if (m_nRedrawOff > 0 && --m_nRedrawOff == 0)
        SetRedraw(TRUE);
}

void CFolderTree::KeepFirstVisibleOutside(HTREEITEM hItem)
{
    // Wine's control keeps a first visible item that is deleted while the redraw is off, and
    // fails once the redraw comes back: the item itself is made the first visible one then.
    for (HTREEITEM h = GetFirstVisibleItem(); h != nullptr; h = GetParentItem(h)) {
        if (GetParentItem(h) == hItem) {
            Select(hItem, TVGN_FIRSTVISIBLE);
            break;
        }
    }
}

void CFolderTree::DeleteChildren(HTREEITEM hItem)
{
    KeepFirstVisibleOutside(hItem);
    for (HTREEITEM h = GetChildItem(hItem); h != nullptr;) {
        HTREEITEM hNext = GetNextSiblingItem(h);
        DeleteItem(h);
        h = hNext;
    }
}

CFolderTree::~CFolderTree()
{
    // The shell's list is shared by the whole process: never destroyed here.
    m_systemImages.Detach();
}

void CFolderTree::OnDestroy()
{
    SetImageList(nullptr, TVSIL_NORMAL);
    m_systemImages.Detach();
    CTreeCtrl::OnDestroy();
}

BOOL CFolderTree::Init(LPCTSTR lpszPath, BOOL bShowFiles)
{
    ModifyStyle(TVS_EDITLABELS, 0);
    DeleteAllItems();
    if (!AttachSystemImageList())
        return FALSE;
    m_bShowFiles = bShowFiles;
    CString path = lpszPath != nullptr ? lpszPath : "";
    if (path.IsEmpty() || !AfxFileExists(path)) {
        m_strRootPath.Empty();
        return FillDrives();
    }
    m_strRootPath = WithBackslash(path);
    HTREEITEM hRoot = InsertPathItem(TVI_ROOT, m_strRootPath);
    if (hRoot == nullptr)
        return FALSE;
    FillFolder(hRoot, m_strRootPath);
    return TRUE;
}
BOOL CFolderTree::AttachSystemImageList()
{
    if (m_systemImages.m_hImageList != nullptr) {
        SetImageList(nullptr, TVSIL_NORMAL);
        m_systemImages.Detach();
    }
    SHFILEINFOW info = {};
    HIMAGELIST h = (HIMAGELIST)::SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    if (h == nullptr) {
        m_strLastError = "Cannot retrieve the Handle of SystemImageList!";
        return FALSE;
    }
    m_systemImages.Attach(h);
    SetImageList(&m_systemImages, TVSIL_NORMAL);
    return TRUE;
}

BOOL CFolderTree::FillDrives()
{
    DeleteAllItems();
    wchar_t buffer[64] = {};
    const DWORD n = ::GetLogicalDriveStringsW(64, buffer);
    if (n == 0 || n > 64) {
        m_strLastError = "Error Getting Logical DriveStrings!";
        return FALSE;
    }
    for (const wchar_t* p = buffer; *p != 0; p += wcslen(p) + 1) {
        CString drive = AfxWideToGbk(p).c_str();
        HTREEITEM h = InsertPathItem(TVI_ROOT, drive);
        if (h != nullptr && HasChildren(drive))
            InsertItem("", h);
    }
    return TRUE;
}

HTREEITEM CFolderTree::InsertPathItem(HTREEITEM hParent, const CString& rawPath)
{
    CString path = WithBackslash(rawPath);
    const std::wstring wide = AfxGbkToWide(path);
    SHFILEINFOW info = {}, openInfo = {};
    DWORD_PTR r1 = ::SHGetFileInfoW(wide.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON);
    DWORD_PTR r2 =
        ::SHGetFileInfoW(wide.c_str(), 0, &openInfo, sizeof openInfo, SHGFI_ICON | SHGFI_SMALLICON | SHGFI_OPENICON);
    if (info.hIcon != nullptr)
        ::DestroyIcon(info.hIcon);
    if (openInfo.hIcon != nullptr)
        ::DestroyIcon(openInfo.hIcon);
    if (r1 == 0 || r2 == 0) {
        m_strLastError = "Error Gettting SystemFileInfo!";
        return nullptr;
    }
    path = WithoutBackslashes(path);
    CString text = hParent == TVI_ROOT || hParent == nullptr ? path : GetLastComponent(path);
    return InsertItem(text, info.iIcon, openInfo.iIcon, hParent, TVI_LAST);
}

BOOL CFolderTree::HasChildren(const CString& path) const
{
    CFileFind find;
    BOOL bMore = find.FindFile(WithBackslash(path) + "*.*");
    while (bMore) {
        bMore = find.FindNextFile();
        if (find.IsDots())
            continue;
        if (find.IsDirectory() || (m_bShowFiles && !find.IsHidden()))
            return TRUE;
    }
    return FALSE;
}

void CFolderTree::SortPaths(CStringArray& list)
{
    for (BOOL bSwapped = TRUE; bSwapped;) {
        bSwapped = FALSE;
        for (INT_PTR i = 0; i + 1 < list.GetSize(); i++) {
            if (list[i].CompareNoCase(list[i + 1]) > 0) {
                CString t = list[i];
                list[i] = list[i + 1];
                list[i + 1] = t;
                bSwapped = TRUE;
            }
        }
    }
}

void CFolderTree::FillFolder(HTREEITEM hParent, const CString& path)
{
    m_fileList.RemoveAll();
    CStringArray folders;
    const CString ext = TypeExtension(m_nFileType);
    CFileFind find;
    BOOL bMore = find.FindFile(WithBackslash(path) + "*.*");
    while (bMore) {
        bMore = find.FindNextFile();
        if (find.IsDots())
            continue;
        if (find.IsDirectory())
            folders.Add(find.GetFilePath());
        else if (m_bShowFiles && Extension(find.GetFileName()) == ext)
            m_fileList.Add(find.GetFilePath());
    }
    find.Close();
    SortPaths(folders);
    RedrawOff();
    HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    for (INT_PTR i = 0; i < folders.GetSize(); i++) {
        HTREEITEM h = InsertPathItem(hParent, folders[i]);
        if (h != nullptr && HasChildren(folders[i]))
            InsertItem("", h);
    }
    if (m_bShowFiles) {
        SortPaths(m_fileList);
        for (INT_PTR i = 0; i < m_fileList.GetSize(); i++)
            InsertPathItem(hParent, m_fileList[i]);
    }
    ::SetCursor(hOld);
    RedrawOn();
}

CString CFolderTree::GetItemPath(HTREEITEM hItem) const
{
    CString path;
    for (HTREEITEM h = hItem; h != nullptr; h = GetParentItem(h))
        path = GetItemText(h) + (path.IsEmpty() ? "" : "\\") + path;
    return WithoutBackslashes(path);
}

CString CFolderTree::GetLastComponent(const CString& rawPath)
{
    CString path = rawPath;
    if (!path.IsEmpty() && path[path.GetLength() - 1] == '\\')
        path = path.Left(path.GetLength() - 1);
    return path.Mid(path.ReverseFind('\\') + 1);
}

void CFolderTree::NotifyListChanged()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_FILELISTCHANGED, 0, 0);
}

void CFolderTree::Refresh(HTREEITEM hItem)
{
    if (hItem == nullptr)
        return;
    const CString path = GetItemPath(hItem);
    if (path.IsEmpty())
        return;
    DeleteChildren(hItem);
    FillFolder(hItem, path);
    NotifyListChanged();
}

HTREEITEM CFolderTree::FindChild(HTREEITEM hParent, const CString& text) const
{
    for (HTREEITEM h = GetChildItem(hParent); h != nullptr; h = GetNextSiblingItem(h))
        if (GetItemText(h).CompareNoCase(text) == 0)
            return h;
    return nullptr;
}

HTREEITEM CFolderTree::FindChildByText(HTREEITEM hItem, const CString& text) const
{
    for (HTREEITEM h = hItem; h != nullptr; h = GetNextSiblingItem(h))
        if (GetItemText(h).CompareNoCase(text) == 0)
            return h;
    for (HTREEITEM h = hItem != nullptr ? GetPrevSiblingItem(hItem) : nullptr; h != nullptr; h = GetPrevSiblingItem(h))
        if (GetItemText(h).CompareNoCase(text) == 0)
            return h;
    return nullptr;
}

BOOL CFolderTree::SelectPath(LPCTSTR lpszPath)
{
    CString path = lpszPath != nullptr ? lpszPath : "";
    const CString bare = WithoutBackslashes(path);
    if (bare.IsEmpty())
        return FALSE;
    // "C:" alone is the current folder of the drive; "C:\" the drive.
    const DWORD dwAttrs = ::GetFileAttributesW(AfxGbkToWide(bare.GetLength() == 2 ? bare + "\\" : bare).c_str());
    if (dwAttrs == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    HTREEITEM hTop = nullptr;
    for (HTREEITEM h = GetRootItem(); h != nullptr; h = GetNextSiblingItem(h)) {
        const CString top = WithoutBackslashes(GetItemText(h));
        if (!top.IsEmpty() && bare.Left(top.GetLength()).CompareNoCase(top) == 0 &&
            (bare.GetLength() == top.GetLength() || bare[top.GetLength()] == '\\')) {
            hTop = h;
            break;
        }
    }
    if (hTop == nullptr)
        return FALSE;
    RedrawOff();
    BOOL bSelected = FALSE;
    if (dwAttrs & FILE_ATTRIBUTE_DIRECTORY) {
        // A folder: walk down from the top item, one component at a time.
        CString rest = WithoutBackslashes(GetItemText(hTop)).GetLength() < bare.GetLength()
                           ? bare.Mid(WithoutBackslashes(GetItemText(hTop)).GetLength() + 1)
                           : CString();
        HTREEITEM hCur = hTop;
        BOOL bFound = TRUE;
        const auto open = [this](HTREEITEM h) {
            if (GetItemState(h, TVIS_EXPANDEDONCE) & TVIS_EXPANDEDONCE) {
                Expand(h, TVE_EXPAND);
                KeepFirstVisibleOutside(h);
                Expand(h, TVE_COLLAPSE | TVE_COLLAPSERESET);
                InsertItem("", h);
            }
            Expand(h, TVE_EXPAND);
        };
        open(hCur);
        while (!rest.IsEmpty()) {
            const int n = rest.Find('\\');
            const CString part = n < 0 ? rest : rest.Left(n);
            rest = n < 0 ? CString() : rest.Mid(n + 1);
            HTREEITEM hNext = FindChild(hCur, part);
            if (hNext == nullptr) {
                bFound = FALSE;
                break;
            }
            hCur = hNext;
            open(hCur);
        }
        if (bFound) {
            SelectItem(hCur);
            bSelected = TRUE;
        }
    } else {
        // A file: among the children of the selected folder, else beside the selected item.
        const CString name = GetLastComponent(bare);
        HTREEITEM hSel = GetSelectedItem();
        HTREEITEM hChild = hSel != nullptr ? GetChildItem(hSel) : nullptr;
        HTREEITEM hFile = hChild != nullptr ? FindChildByText(hChild, name) : FindChildByText(hSel, name);
        if (hFile != nullptr)
            SelectItem(hFile);
    }
    RedrawOn();
    return bSelected;
}

void CFolderTree::PickFiles(LPARAM bOpen)
{
    HTREEITEM hSel = GetSelectedItem();
    if (hSel == nullptr)
        return;
    const CString path = GetItemPath(hSel);
    CWnd* pParent = GetParent();
    for (INT_PTR i = 0; pParent != nullptr && i < m_fileList.GetSize(); i++)
        if (m_fileList[i].CompareNoCase(path) == 0)
            pParent->SendMessage(WM_FILEPICKED, (WPARAM)i, bOpen);
}

void CFolderTree::OnLButtonDown(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnLButtonDown(nFlags, point);
    PickFiles(0);
}

void CFolderTree::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
    PickFiles(1);
}

void CFolderTree::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMTREEVIEW* pInfo = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    HTREEITEM hItem = pInfo->itemNew.hItem;
    if (hItem == nullptr)
        return;
    if (pInfo->action & TVE_EXPAND) {
        Refresh(hItem);
        return;
    }
    DeleteChildren(hItem);
    InsertItem("", hItem);
    const CString path = GetItemPath(hItem);
    if (!path.IsEmpty()) {
        FillFolder(hItem, path);
        NotifyListChanged();
    }
}
