#include "MorvaneView.h"

#include "MainFrm.h"
#include "core/StyleIndex.h"
#include "database/StyleFiles.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"

#include <string>

namespace {

const int kMaxColumns = 4;
const COLORREF kListMask = RGB(0, 255, 255);
const char kErrorText[] = "Error";

} // namespace

IMPLEMENT_DYNCREATE(CMorvaneView, CListView)

BEGIN_MESSAGE_MAP(CMorvaneView, CListView)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CMorvaneView::CMorvaneView() : m_nKind(kNodeRoot) {}

CMorvaneView::~CMorvaneView() {}

int CMorvaneView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_images.Create(IDB_LIST_IMAGES, 16, 1, kListMask))
        GetListCtrl().SetImageList(&m_images, LVSIL_NORMAL);
    return 0;
}

void CMorvaneView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    FillList();
}

CDatabaseTreeCtrl* CMorvaneView::Tree() const
{
    CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, GetParentFrame());
    return pFrame != nullptr ? pFrame->GetTree() : nullptr;
}

CLeftView* CMorvaneView::LeftView() const
{
    CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, GetParentFrame());
    return pFrame != nullptr ? pFrame->GetLeftView() : nullptr;
}

// ---------------------------------------------------------------- rows and columns

void CMorvaneView::DeleteColumns()
{
    for (int i = kMaxColumns - 1; i >= 0; --i)
        GetListCtrl().DeleteColumn(i);
}

void CMorvaneView::SetColumns(std::initializer_list<Column> columns)
{
    int i = 0;
    for (const Column& column : columns)
        GetListCtrl().InsertColumn(i++, column.lpszHeading, LVCFMT_LEFT, column.nWidth);
}

void CMorvaneView::AddRow(std::initializer_list<CString> cells)
{
    CListCtrl& list = GetListCtrl();
    int nRow = -1;
    int nColumn = 0;
    for (const CString& cell : cells) {
        if (nColumn == 0)
            nRow = list.InsertItem(list.GetItemCount(), cell, 0);
        else if (nRow >= 0)
            list.SetItemText(nRow, nColumn, cell);
        ++nColumn;
    }
}

void CMorvaneView::ClearList()
{
    GetListCtrl().DeleteAllItems();
    DeleteColumns();
}

int CMorvaneView::RowAt(CPoint point) const
{
    LVHITTESTINFO info = {};
    info.pt = point;
    return (int)::SendMessageW(m_hWnd, LVM_SUBITEMHITTEST, 0, (LPARAM)&info);
}

int CMorvaneView::GetFileInfo(LPCTSTR lpszPath, CString& rTitle, CString& rSize, CString& rDate)
{
    CFileFind find;
    BOOL bMore = find.FindFile(lpszPath);
    BOOL bFound = FALSE;
    ULONGLONG nLength = 0;
    CTime time;
    while (bMore) {
        bMore = find.FindNextFile();
        if (find.IsDirectory())
            continue;
        bFound = TRUE;
        nLength = find.GetLength();
        rTitle = find.GetFileTitle();
        find.GetLastWriteTime(time);
    }
    if (!bFound)
        return 0;
    rSize = (std::to_string(nLength) + "Byte").c_str();
    rDate.Format("%dYeat%dMonth%dDate%dHour%dMinute%dSecond ", time.GetYear(), time.GetMonth(), time.GetDay(),
                 time.GetHour(), time.GetMinute(), time.GetSecond());
    return 1;
}

// ---------------------------------------------------------------- filling

void CMorvaneView::FillList()
{
    GetListCtrl().DeleteAllItems();
    CDatabaseTreeCtrl* pTree = Tree();
    HTREEITEM hItem = pTree != nullptr ? pTree->GetSelectedItem() : nullptr;
    if (hItem == nullptr)
        return;
    m_nKind = pTree->NodeKind(hItem);
    DeleteColumns();
    switch (m_nKind) {
    case kNodeRoot:
        if (pTree->GetItemText(hItem) == kRootText)
            FillChildren(hItem, " Type name");
        else
            SetColumns({{" Type name", 100}});
        break;
    case kNodeStyleType:
        SetColumns({{" File name", 100}, {"File type", 100}});
        for (HTREEITEM h = pTree->GetChildItem(hItem); h != nullptr; h = pTree->GetNextSiblingItem(h))
            AddRow({pTree->GetItemText(h), pTree->NodeKind(h) == kNodeStyle ? "Style" : "Marker"});
        break;
    case kNodeStyle:
        FillChildren(hItem, "Pattern type");
        break;
    case kNodeFolder:
        if (pTree->GetItemText(hItem) == kConfigFolderText)
            FillConfigFiles(hItem);
        else
            FillChildren(hItem, " Spec name");
        break;
    case kNodeSize:
        FillPieces(hItem);
        break;
    case kNodePiece:
        FillPieces(pTree->GetParentItem(hItem));
        break;
    case kNodeConfigFile:
        FillConfigFiles(pTree->GetParentItem(hItem));
        break;
    case kNodeMarker:
        FillMarker(hItem);
        break;
    case kNodeMarkerSheet:
        FillMarker(pTree->GetParentItem(hItem));
        break;
    default:
        break;
    }
}

void CMorvaneView::FillChildren(HTREEITEM hItem, LPCTSTR lpszHeading)
{
    CDatabaseTreeCtrl* pTree = Tree();
    SetColumns({{lpszHeading, 100}});
    for (HTREEITEM h = pTree->GetChildItem(hItem); h != nullptr; h = pTree->GetNextSiblingItem(h))
        AddRow({pTree->GetItemText(h)});
}

void CMorvaneView::FillPieces(HTREEITEM hSize)
{
    CDatabaseTreeCtrl* pTree = Tree();
    SetColumns({{" Piece name", 100}, {" Size of file", 100}, {" The latest modifying date", 200}});
    HTREEITEM hProgram = pTree->GetParentItem(hSize);
    HTREEITEM hStyle = pTree->GetParentItem(hProgram);
    CString folder = GetStyleFolder(pTree->GetItemText(pTree->GetParentItem(hStyle)),
                                    StyleNameOfNode(pTree->GetItemText(hStyle)));
    // The first child of a style is "Configuration files"; the programs follow in ban.nam's order.
    int nProgram = -1;
    for (HTREEITEM h = pTree->GetChildItem(hStyle); h != nullptr && h != hProgram; h = pTree->GetNextSiblingItem(h))
        ++nProgram;
    CString pieces = PieceFolderOfProgram(folder, nProgram);
    CString size = pTree->GetItemText(hSize);
    for (HTREEITEM h = pTree->GetChildItem(hSize); h != nullptr; h = pTree->GetNextSiblingItem(h)) {
        CString name = pTree->GetItemText(h);
        CString title, length, date;
        if (!pieces.IsEmpty())
            GetFileInfo(pieces + "\\" + name + "." + size, title, length, date);
        AddRow({name, length, date});
    }
}

void CMorvaneView::FillConfigFiles(HTREEITEM hConfig)
{
    CDatabaseTreeCtrl* pTree = Tree();
    SetColumns({{" File name", 100}, {" Size of file", 100}, {" The latest modifying date", 200}});
    HTREEITEM hStyle = pTree->GetParentItem(hConfig);
    CString folder = GetStyleFolder(pTree->GetItemText(pTree->GetParentItem(hStyle)),
                                    StyleNameOfNode(pTree->GetItemText(hStyle)));
    std::vector<CConfigFile> files = ListConfigFiles(folder);
    size_t nRow = 0;
    for (HTREEITEM h = pTree->GetChildItem(hConfig); h != nullptr; h = pTree->GetNextSiblingItem(h), ++nRow) {
        CString name = pTree->GetItemText(h);
        // Where the tree found it; when the disk changed since, the first file of that name.
        CString path;
        if (nRow < files.size() && files[nRow].strName == name)
            path = files[nRow].strPath;
        for (size_t i = 0; path.IsEmpty() && i < files.size(); ++i)
            if (files[i].strName == name)
                path = files[i].strPath;
        CString title, length, date;
        if (!path.IsEmpty())
            GetFileInfo(path, title, length, date);
        AddRow({name, length, date});
    }
}

void CMorvaneView::FillMarker(HTREEITEM hMarker)
{
    CDatabaseTreeCtrl* pTree = Tree();
    SetColumns({{" Program No.", 100},
                {" Program name", 100},
                {" Size of file", 100},
                {" The latest modifying date", 200}});
    CString name = pTree->GetItemText(hMarker);
    CString type = pTree->GetItemText(pTree->GetParentItem(hMarker));
    // A value without a folder number never leads to the marker root itself.
    CString root = MarkerRoot();
    CString folder;
    if (!root.IsEmpty()) {
        char value[kSectionBufferSize];
        GetPrivateProfileString(type, name, "", value, sizeof value, root + "\\marker.set");
        std::string number = FolderNumberOfEntry(value);
        if (!number.empty())
            folder = root + "\\" + number.c_str();
    }
    int nCounter = 0;
    for (HTREEITEM h = pTree->GetChildItem(hMarker); h != nullptr; h = pTree->GetNextSiblingItem(h)) {
        CString sheet = pTree->GetItemText(h);
        if (!sheet.IsEmpty())
            ++nCounter;
        CString program;
        program.Format("Program%d", nCounter);
        CString title, length, date;
        if (!folder.IsEmpty() && GetFileInfo(folder + "\\" + sheet + ".dat", title, length, date))
            AddRow({program, title, length, date});
        else
            AddRow({program, kErrorText, kErrorText, kErrorText});
    }
}

void CMorvaneView::ShowSearchResults(const CString* pNames, const CString* pTypes, int nCount)
{
    DeleteColumns();
    SetColumns({{" Style name", 100}, {" Style type", 100}});
    for (int i = 0; i < nCount; ++i)
        AddRow({pNames[i], pTypes[i]});
}

// ---------------------------------------------------------------- clicks

void CMorvaneView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CListCtrl& list = GetListCtrl();
    int nRow = RowAt(point);
    CString name = nRow >= 0 ? list.GetItemText(nRow, 0) : CString();
    CString type = nRow >= 0 ? list.GetItemText(nRow, 1) : CString();
    CDatabaseTreeCtrl* pTree = Tree();
    CLeftView* pLeft = LeftView();
    if (pTree != nullptr && pLeft != nullptr && nRow >= 0) {
        // A search hit: its style, when it is still under that type.
        for (HTREEITEM hType = pTree->GetChildItem(pTree->GetRootItem()); hType != nullptr;
             hType = pTree->GetNextSiblingItem(hType)) {
            if (pTree->GetItemText(hType) != type)
                continue;
            pLeft->RefreshTypeNode(hType, TRUE);
            for (HTREEITEM h = pTree->GetChildItem(hType); h != nullptr; h = pTree->GetNextSiblingItem(h)) {
                if (pTree->NodeKind(h) == kNodeStyle && StyleNameOfNode(pTree->GetItemText(h)) == name) {
                    pTree->SelectItem(h);
                    return;
                }
            }
        }
    }
    FillList();
    CListView::OnLButtonDown(nFlags, point);
}

void CMorvaneView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CListCtrl& list = GetListCtrl();
    int nRow = RowAt(point);
    CString text = nRow >= 0 ? list.GetItemText(nRow, 0) : CString();
    if (nRow >= 0 && list.GetItemText(nRow, 1) == kErrorText)
        AfxShowMessageBox(m_hWnd, "This program is invalid!", "Prompt", MB_OK);
    CDatabaseTreeCtrl* pTree = Tree();
    HTREEITEM hItem = pTree != nullptr ? pTree->GetSelectedItem() : nullptr;
    int nKind = hItem != nullptr ? pTree->NodeKind(hItem) : -1;
    if (hItem != nullptr && nKind != kNodeMarker && nKind != kNodeMarkerSheet) {
        for (HTREEITEM h = pTree->GetChildItem(hItem); h != nullptr; h = pTree->GetNextSiblingItem(h)) {
            if (pTree->GetItemText(h) != text)
                continue;
            if (pTree->GetChildItem(h) != nullptr) {
                pTree->SelectItem(h);
                FillList();
            }
            break;
        }
    }
    CListView::OnLButtonDblClk(nFlags, point);
}
