#include "LeftView.h"

#include "DatabaseTreeCtrl.h"
#include "NodeKinds.h"
#include "app/MorvaneState.h"
#include "core/StyleIndex.h"
#include "core/TextList.h"
#include "database/FolderCopy.h"
#include "database/SizeTableBuffer.h"
#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "res/resource.h"

#include <string>

const char kRootText[] = "CAD Database";
const char kPlaceholderText[] = "temp";
const char kConfigFolderText[] = "Configuration files";

namespace {

// The icons of the images, in image-list order.
const UINT kImageIcons[] = {
    IDI_ROOT,        IDI_STYLE_TYPE, IDI_STYLE, IDI_MARKER,        IDI_MARKER_SHEET, IDI_PROGRAM,
    IDI_CONFIG_FILE, IDI_SIZE,       IDI_PIECE, IDI_CONFIG_FOLDER, IDI_CURRENT,      IDI_DAMAGED,
};

} // namespace

IMPLEMENT_DYNCREATE(CLeftView, CView)

BEGIN_MESSAGE_MAP(CLeftView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CLeftView::CLeftView() : m_pTree(new CDatabaseTreeCtrl(this)) {}

CLeftView::~CLeftView() { delete m_pTree; }

int CLeftView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_LINESATROOT | TVS_HASLINES |
                    TVS_HASBUTTONS;
    if (!m_pTree->Create(dwStyle, CRect(0, 0, 200, 500), this, IDC_DATABASE_TREE))
        return -1;
    m_pTree->ModifyStyle(0, TVS_EDITLABELS);
    m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 8, 8);
    for (UINT nIcon : kImageIcons) {
        HICON hIcon = (HICON)LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIcon), IMAGE_ICON, 16, 16, 0);
        m_images.Add(hIcon); // the list keeps a copy
        DestroyIcon(hIcon);
    }
    m_pTree->SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

void CLeftView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_pTree->GetSafeHwnd() != nullptr)
        m_pTree->MoveWindow(0, 0, cx, cy);
}

void CLeftView::OnDraw(CDC*) {}

void CLeftView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    BuildTree();
}

HTREEITEM CLeftView::InsertNode(HTREEITEM hParent, int nKind, LPCTSTR lpszText, int nImage, int nSelectedImage,
                                HTREEITEM hInsertAfter)
{
    return m_pTree->InsertNode(hParent, nKind, lpszText, nImage, nSelectedImage, hInsertAfter);
}

void CLeftView::BuildTree()
{
    HTREEITEM hRoot = InsertNode(TVI_ROOT, kNodeRoot, kRootText, kImageRoot, kImageRoot);
    CString path = PatternFile("Styles.set");
    if (WaitForFile(this, path, " Can't find!")) {
        for (const CString& line : ReadSectionLines(path, "styles")) {
            HTREEITEM hType =
                InsertNode(hRoot, kNodeStyleType, SectionLineKey((LPCTSTR)line).c_str(), kImageStyleType, kImageStyleType);
            InsertNode(hType, kNodeStyle, kPlaceholderText, kImageStyle, kImageStyle);
        }
    }
    m_pTree->Expand(hRoot, TVE_EXPAND);
}

void CLeftView::RefreshTypeNode(HTREEITEM hType, BOOL bExpand)
{
    m_pTree->DeleteChildren(hType);
    BuildMarkers(hType);
    BuildStyles(hType);
    if (bExpand)
        m_pTree->Expand(hType, TVE_EXPAND);
}

void CLeftView::BuildMarkers(HTREEITEM hType)
{
    CString root = MarkerRoot();
    CString catalogue = root + "\\marker.set";
    if (root.IsEmpty() || !AfxFileExists(catalogue))
        return;
    for (const CString& line : ReadSectionLines(catalogue, m_pTree->GetItemText(hType))) {
        MarkerEntry marker = ParseMarkerLine((LPCTSTR)line);
        HTREEITEM hMarker = InsertNode(hType, kNodeMarker, marker.strName.c_str(), kImageMarker, kImageMarker);
        // A folder that is no plain number holds no sheets: they all show as missing.
        CString folder = marker.strFolderNumber.empty() ? CString() : root + "\\" + marker.strFolderNumber.c_str();
        for (int i = 1; i <= marker.nSheets; ++i) {
            CString text;
            text.Format("marker%d", i);
            DWORD dwAttributes = folder.IsEmpty() ? INVALID_FILE_ATTRIBUTES
                                                  : AfxGetFileAttributes(folder + "\\" + text + ".dat");
            if (dwAttributes == INVALID_FILE_ATTRIBUTES)
                text += "(Null)";
            else if (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            InsertNode(hMarker, kNodeMarkerSheet, text, kImageMarkerSheet, kImageMarkerSheet);
        }
    }
}

void CLeftView::BuildStyles(HTREEITEM hType)
{
    const CUserProfile& profile = MorvaneProfile();
    CString type = m_pTree->GetItemText(hType);
    BOOL bCurrentType = type == profile.m_strStyleType;
    if (bCurrentType)
        m_pTree->SetItemImage(hType, kImageCurrent, kImageCurrent);
    CString index = PatternFile("Style.set");
    if (!AfxFileExists(index))
        return;
    for (const CString& line : ReadSectionLines(index, type)) {
        CString name = SectionLineKey((LPCTSTR)line).c_str();
        CString folder = GetStyleFolder(type, name);
        int nImage = !folder.IsEmpty() && AfxFileExists(folder + "\\ban.nam") ? kImageStyle : kImageDamaged;
        if (bCurrentType && name == profile.m_strStyleName)
            nImage = kImageCurrent;
        HTREEITEM hStyle =
            InsertNode(hType, kNodeStyle, name + (IsMetricUnit(folder) ? "(CM)" : "(IN)"), nImage, nImage);
        InsertNode(hStyle, kNodeFolder, kPlaceholderText, kImageMarker, kImageMarker);
    }
}

void CLeftView::BuildStyleChildren(HTREEITEM hStyle)
{
    CString name = StyleNameOfNode(m_pTree->GetItemText(hStyle));
    CString type = m_pTree->GetItemText(m_pTree->GetParentItem(hStyle));
    CString folder = GetStyleFolder(type, name);
    BuildConfigFiles(hStyle, folder);
    BuildPrograms(hStyle, folder);
}

void CLeftView::BuildConfigFiles(HTREEITEM hStyle, const CString& strFolder)
{
    HTREEITEM hConfig = InsertNode(hStyle, kNodeFolder, kConfigFolderText, kImageConfigFolder, kImageConfigFolder);
    for (const CConfigFile& file : ListConfigFiles(strFolder))
        InsertNode(hConfig, kNodeConfigFile, file.strName, kImageConfigFile, kImageConfigFile);
}

void CLeftView::BuildPrograms(HTREEITEM hStyle, const CString& strFolder)
{
    std::string bytes;
    if (strFolder.IsEmpty() || !AfxReadWholeFile(strFolder + "\\ban.nam", bytes))
        return;
    // Only a line end completes a program; the first group numbers the piece folders.
    std::vector<TextListEntry> entries = ParseTextList(bytes.data(), bytes.size(), kTextListDropTail);
    for (size_t i = 0; i < entries.size(); ++i) {
        HTREEITEM hProgram = InsertNode(hStyle, kNodeFolder, entries[i].strText.c_str(), kImageProgram, kImageProgram);
        BuildSizes(hProgram, strFolder, PieceFolderOf(strFolder, entries, i));
    }
}

void CLeftView::BuildSizes(HTREEITEM hProgram, const CString& strFolder, const CString& strPieceFolder)
{
    if (!AfxSetCurrentDirectory(strFolder)) {
        AfxShowMessageBox(m_hWnd, strFolder + " Can't find!", "Warning", MB_OKCANCEL);
        return;
    }
    if (!ReadSizeTableBuffer(strFolder + "\\D\\size.d"))
        return;
    const CSizeTableBlock& table = SizeTableBuffer();
    for (int nCell = 1; nCell <= table.MaxSizes(); ++nCell) {
        CString size = table.CellText(0, nCell).c_str();
        if (size.IsEmpty())
            continue;
        HTREEITEM hSize = InsertNode(hProgram, kNodeSize, size, kImageSize, kImageSize);
        ForEachPieceOfSize(strPieceFolder, size,
                           [&](const CString& piece) { InsertNode(hSize, kNodePiece, piece, kImagePiece, kImagePiece); });
    }
}

void CLeftView::DeleteMarker()
{
    HTREEITEM hMarker = m_pTree->GetSelectedItem();
    if (hMarker == nullptr || m_pTree->NodeKind(hMarker) != kNodeMarker)
        return;
    if (AfxShowMessageBox(m_hWnd, "Sure to delete the marker?", "Warning", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    CString name = m_pTree->GetItemText(hMarker);
    HTREEITEM hType = m_pTree->GetParentItem(hMarker);
    CString type = m_pTree->GetItemText(hType);
    CString root = MarkerRoot();
    if (root.IsEmpty())
        return;
    CString catalogue = root + "\\marker.set";
    char value[kSectionBufferSize];
    GetPrivateProfileString(type, name, "", value, sizeof value, catalogue);
    std::string number = FolderNumberOfEntry(value);
    if (!WritePrivateProfileString(type, name, nullptr, catalogue)) {
        AfxShowMessageBox(m_hWnd, "Fail to delete the marker!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    // A key alone would leave its sheets behind, out of every list. A value without a number
    // must not lead to the marker root, which holds marker.set and every other marker.
    if (!number.empty() && !ProfileNamesFolder(catalogue, number.c_str()))
        DeleteFolder(root + "\\" + number.c_str());
    RefreshTypeNode(hType, TRUE);
    AfxShowMessageBox(m_hWnd, name + "Has been deleted", "Prompt", MB_OK);
}
