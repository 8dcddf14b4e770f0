#include "FileBrowserDialog.h"

#include "Dib.h"
#include "DrapeonApp.h"
#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "Geometry.h"
#include "LayerIds.h"
#include "core/DesignFile.h"
#include "core/TextureRecord.h"

#include <memory>

BEGIN_MESSAGE_MAP(CFileBrowserDialog, CDialog)
    ON_BN_CLICKED(IDC_BROWSER_FIRST, OnFirst)
    ON_BN_CLICKED(IDC_BROWSER_PREV, OnPrev)
    ON_BN_CLICKED(IDC_BROWSER_NEXT, OnNext)
    ON_BN_CLICKED(IDC_BROWSER_LAST, OnLast)
    ON_BN_CLICKED(IDC_BROWSER_DELETE, OnDelete)
    ON_CBN_SELCHANGE(IDC_BROWSER_TYPE, OnTypeChanged)
    ON_MESSAGE(WM_FILELISTCHANGED, OnFileListChanged)
    ON_MESSAGE(WM_FILEPICKED, OnFilePicked)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const COLORREF kPanelColour = 0xE9D4C5;
const UINT kProgramIcon = 128;
const LPCTSTR kTypeNames[] = {"TAVO DESIGN FILE(*.S3D)", "CLOTH LAYER(*.Lay)", "GRID FILE(*.GRD)", "OUT LINE(*.PAT)"};
const LPCTSTR kCaptions[] = {"OPEN TAVO 3d", "OPEN LAYER", "OPEN GRID", "OUTLINE"};
const UINT kButtonIds[] = {IDC_BROWSER_FIRST, IDC_BROWSER_PREV, IDC_BROWSER_NEXT, IDC_BROWSER_LAST,
                           IDC_BROWSER_DELETE, IDCANCEL, IDOK};

int Round(double x) { return (int)RoundHalfAway(x); }

// The document's last path names a file once one was opened or saved: its folder is meant.
CString LastFolder()
{
    if (g_pDoc == nullptr)
        return CString();
    CString path = g_pDoc->m_strLastPath;
    const DWORD dwAttrs = ::GetFileAttributesW(AfxGbkToWide(path).c_str());
    if (dwAttrs != INVALID_FILE_ATTRIBUTES && !(dwAttrs & FILE_ATTRIBUTE_DIRECTORY))
        path = path.Left(path.ReverseFind('\\'));
    return path;
}
} // namespace

CFileBrowserDialog::CFileBrowserDialog()
    : CDialog(IDD_FILE_BROWSER), m_nLastCell(cellPicture), m_nSel(-1), m_nPrev(-1), m_bOpen(FALSE), m_nLastPage(0),
      m_nPageSize(kColumns * kRows), m_nPage(0), m_cxCell(0), m_cyCell(0), m_nFileType(typeDesign), m_bPainted(FALSE)
{
    m_brush.CreateSolidBrush(kPanelColour);
}

CFileBrowserDialog::~CFileBrowserDialog() = default;

void CFileBrowserDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BROWSER_TYPE, m_combo);
    DDX_Control(pDX, IDC_BROWSER_AREA, m_frame);
    DDX_Control(pDX, IDC_BROWSER_TREE, m_tree);
}

BOOL CFileBrowserDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_combo.ResetContent();
    for (LPCTSTR name : kTypeNames)
        m_combo.AddString(name);
    m_combo.SetCurSel(0);
    if (AfxGetApp() != nullptr)
        SetIcon(AfxGetApp()->LoadIcon(kProgramIcon), TRUE);
    m_tree.SetBkColor(kPanelColour);
    for (int i = 0; i < buttonCount; i++)
        m_buttons[i].Attach(kButtonIds[i], this, kPanelColour, 0x000000, ::GetSysColor(COLOR_GRAYTEXT), 1);
    m_nPageSize = kColumns * kRows;
    m_tree.m_nFileType = m_nFileType;
    m_tree.Init(nullptr, TRUE);
    m_tree.SelectPath(LastFolder());
    m_chosen.RemoveAll();
    m_frame.GetWindowRect(&m_rcArea);
    ScreenToClient(&m_rcArea);
    m_cxCell = m_rcArea.Width() / kColumns;
    m_cyCell = m_rcArea.Height() / kRows;
    SetWindowText("OPEN 3d  FILE");
    m_strSelPath.Empty();
    return TRUE;
}

void CFileBrowserDialog::SetCaptionForType()
{
    if (m_nFileType >= 0 && m_nFileType < (int)(sizeof kCaptions / sizeof kCaptions[0]))
        SetWindowText(kCaptions[m_nFileType]);
}

HTREEITEM CFileBrowserDialog::SelectedFolderItem() const
{
    HTREEITEM h = m_tree.GetSelectedItem();
    if (h == nullptr)
        return nullptr;
    const DWORD dwAttrs = ::GetFileAttributesW(AfxGbkToWide(m_tree.GetItemPath(h) + "\\").c_str());
    if (dwAttrs != INVALID_FILE_ATTRIBUTES && (dwAttrs & FILE_ATTRIBUTE_DIRECTORY))
        return h;
    return m_tree.GetParentItem(h);
}

void CFileBrowserDialog::SetFileType(int nType)
{
    if (nType < 0 || nType >= m_combo.GetCount() || nType == m_nFileType)
        return;
    m_combo.SetCurSel(nType);
    m_nFileType = m_tree.m_nFileType = nType;
    SetCaptionForType();
    if (g_pDoc != nullptr) {
        if (HTREEITEM h = SelectedFolderItem()) {
            m_tree.SelectPath(m_tree.GetItemPath(h));
            m_tree.Refresh(SelectedFolderItem());
        } else {
            m_tree.SelectPath(LastFolder());
        }
    }
    Invalidate();
}

void CFileBrowserDialog::OnTypeChanged()
{
    const int nType = m_combo.GetCurSel();
    if (nType < 0)
        return;
    m_nFileType = m_tree.m_nFileType = nType;
    m_nPage = 0;
    m_nSel = 0;
    ClearSelection();
    if (HTREEITEM h = SelectedFolderItem())
        m_tree.Refresh(h);
    else
        m_tree.FillDrives();
    SetCaptionForType();
}

void CFileBrowserDialog::ClearSelection()
{
    m_strSelPath.Empty();
    m_chosen.RemoveAll();
}

LRESULT CFileBrowserDialog::OnFileListChanged(WPARAM, LPARAM lParam)
{
    if (m_nSel >= FileCount())
        m_nSel = 0;
    Recount();
    if (m_nPage > m_nLastPage)
        m_nPage = 0;
    return lParam;
}

void CFileBrowserDialog::Recount()
{
    const int n = FileCount();
    if (n == 0) {
        InvalidateRect(&m_rcArea);
        m_strSelPath.Empty();
        m_nSel = m_nPrev = -1;
        m_nLastPage = 0;
        return;
    }
    m_nLastPage = n / m_nPageSize - (n % m_nPageSize == 0 ? 1 : 0);
    if (m_nSel == -1)
        m_nSel = 0;
    m_nPrev = -1;
    InvalidateRect(&m_rcArea, TRUE);
}

LRESULT CFileBrowserDialog::OnFilePicked(WPARAM wParam, LPARAM lParam)
{
    const int i = (int)wParam;
    if (FileCount() == 0 || i < 0 || i >= FileCount())
        return lParam;
    CRect rc;
    if (!GetCellRect(i, &rc))
        return lParam;
    m_nPrev = m_nSel;
    m_nSel = i;
    m_strSelPath = FileAt(i);
    if (lParam == 0)
        RedrawSelection();
    else
        OnOK();
    return lParam;
}

BOOL CFileBrowserDialog::GetCellRect(int nIndex, CRect* pRect) const
{
    if (nIndex < 0 || nIndex / m_nPageSize != m_nPage)
        return FALSE;
    const int k = nIndex % m_nPageSize, r = k / kColumns, c = k % kColumns;
    pRect->SetRect(m_rcArea.left + c * m_cxCell, m_rcArea.top + r * m_cyCell, m_rcArea.left + (c + 1) * m_cxCell,
                   m_rcArea.top + (r + 1) * m_cyCell);
    return TRUE;
}

int CFileBrowserDialog::FileAtPoint(CPoint point) const
{
    for (int k = 0; k < m_nPageSize; k++) {
        const int i = m_nPage * m_nPageSize + k;
        CRect rc;
        if (i < FileCount() && GetCellRect(i, &rc) && rc.PtInRect(point))
            return i;
    }
    return -1;
}

void CFileBrowserDialog::RedrawSelection()
{
    if (m_nSel == -1 || m_nSel == m_nPrev)
        return;
    CClientDC dc(this);
    for (int i : {m_nPrev, m_nSel}) {
        CRect rc;
        if (i >= 0 && i < FileCount() && GetCellRect(i, &rc))
            DrawFileCell(FileAt(i), &dc, rc);
    }
}

void CFileBrowserDialog::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bPainted) {
        m_bPainted = TRUE;
        if (CImageList* pList = m_tree.GetImageList(TVSIL_NORMAL))
            ::ImageList_SetBkColor(pList->m_hImageList, kPanelColour);
    }
    for (int c = 0; c < kColumns; c++) {
        for (int r = 0; r < kRows; r++) {
            const int i = m_nPage * m_nPageSize + r * kColumns + c;
            CRect rc;
            if (i < FileCount() && GetCellRect(i, &rc))
                DrawFileCell(FileAt(i), &dc, rc);
        }
    }
}

CRect CFileBrowserDialog::NameBox(const CRect& rcCell)
{
    const double w = rcCell.Width(), h = rcCell.Height();
    const double s = w * 0.01 < h * 0.005 ? w * 0.01 : h * 0.005;
    const double bw = s * 100, bh = s * 200;
    const int left = rcCell.left + Round((w - bw) / 2), top = rcCell.top + Round((h - bh) / 2);
    return CRect(left, top, left + Round(bw), top + Round(bh));
}

// The preview at the start of a design or layer file, as a packed 24-bit bitmap. Its header
// is checked before anything is allocated: the browser reads every such file of a folder,
// and a damaged or foreign one must not ask for more than the file holds.
CFileBrowserDialog::CellKind CFileBrowserDialog::ReadPreview(const CString& path, HGLOBAL* phDib)
{
    *phDib = nullptr;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return cellNotFound;
    try {
        uint8_t magic[scene::kDesignMagicSize] = {};
        if (CFolderTree::Extension(path) == "s3d") {
            if (file.Read(magic, sizeof magic) != sizeof magic || !scene::IsDesignMagic(magic, sizeof magic))
                return cellVersionError;
        }
        int32_t bPicture = 0;
        if (file.Read(&bPicture, sizeof bPicture) != sizeof bPicture)
            return cellFileError;
        if (bPicture == 0)
            return cellNoPicture;
        uint8_t header[scene::kTexturePictureHeaderSize];
        if (file.Read(header, sizeof header) != sizeof header)
            return cellFileError;
        const ULONGLONG nLeft = file.GetLength() - file.GetPosition();
        uint32_t nRowBytes = 0;
        if (scene::CheckTexturePicture(header, sizeof header, nLeft, &nRowBytes) != scene::texturePictureOk)
            return cellFileError;
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof header + nRowBytes);
        if (h == nullptr)
            return cellFileError;
        BYTE* p = static_cast<BYTE*>(::GlobalLock(h));
        memcpy(p, header, sizeof header);
        const UINT nRead = file.Read(p + sizeof header, nRowBytes);
        ::GlobalUnlock(h);
        if (nRead != nRowBytes) {
            ::GlobalFree(h);
            return cellFileError;
        }
        *phDib = h;
        return cellPicture;
    } catch (CException* e) {
        e->Delete();
        return cellFileError;
    }
}

void CFileBrowserDialog::DrawFileCell(const CString& path, CDC* pDC, const CRect& rcCell)
{
    const CString ext = CFolderTree::Extension(path);
    pDC->FillSolidRect(&rcCell, RGB(255, 255, 255));
    const auto frame = [&]() {
        CRect rc = rcCell;
        if (!m_strSelPath.IsEmpty() && path.CompareNoCase(m_strSelPath) == 0) {
            pDC->DrawEdge(&rc, EDGE_RAISED, BF_RECT);
            rc.DeflateRect(2, 2);
            pDC->DrawEdge(&rc, EDGE_BUMP, BF_RECT);
        } else {
            pDC->DrawEdge(&rc, EDGE_ETCHED, BF_RECT);
        }
    };
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (ext != "s3d" && ext != "lay") {
        CRect box = NameBox(rcCell);
        frame();
        CBrush grey(RGB(128, 128, 128));
        pDC->FrameRect(&box, &grey);
        CRect rcText = box;
        rcText.top += 10;
        pDC->DrawText(CFolderTree::GetLastComponent(path), &rcText, DT_CENTER | DT_WORDBREAK);
        pDC->SetBkMode(nOldMode);
        return;
    }
    HGLOBAL hDib = nullptr;
    m_nLastCell = ReadPreview(path, &hDib);
    CRect rc = rcCell;
    switch (m_nLastCell) {
    case cellNotFound:
        pDC->DrawText("FILE NOT FOUND!", &rc, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
        break;
    case cellNoPicture:
        break;
    case cellVersionError:
    case cellFileError:
        // Written into the cell: a message box from here would come back with every repaint.
        pDC->DrawText(m_nLastCell == cellVersionError ? "VERSION ERROR" : "FILE ERROR!", &rc,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->DrawEdge(&rc, EDGE_SUNKEN, BF_RECT);
        break;
    case cellPicture: {
        LPSTR pbi = static_cast<LPSTR>(::GlobalLock(hDib));
        const double pw = DibGetWidth(pbi), ph = DibGetHeight(pbi);
        ::GlobalUnlock(hDib);
        const double w = rcCell.Width(), h = rcCell.Height();
        const double scale = h / ph < w / pw ? h / ph : w / pw;
        const double tw = pw * scale, th = ph * scale;
        const int left = rcCell.left + Round((w - tw) / 2), top = rcCell.top + Round((h - th) / 2);
        CRect rcTarget(left, top, left + Round(tw), top + Round(th));
        CRect rcSource(0, 0, (int)pw, (int)ph);
        CPalette palette;
        DibCreatePalette(hDib, &palette);
        DibDraw(pDC->m_hDC, &rcTarget, hDib, &rcSource, &palette);
        ::GlobalFree(hDib);
        frame();
        break;
    }
    }
    pDC->SetBkMode(nOldMode);
}

void CFileBrowserDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int i = FileAtPoint(point);
    if (i < 0) {
        CDialog::OnLButtonDown(nFlags, point);
        return;
    }
    m_nPrev = m_nSel;
    m_nSel = i;
    m_strSelPath = FileAt(i);
    RedrawSelection();
    m_tree.SetFocus();
    m_tree.SelectPath(m_strSelPath);
    if (nFlags & MK_SHIFT)
        m_chosen.Add(m_strSelPath);
}

void CFileBrowserDialog::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int i = FileAtPoint(point);
    if (i < 0) {
        CDialog::OnLButtonDblClk(nFlags, point);
        return;
    }
    m_nSel = i;
    m_strSelPath = FileAt(i);
    OnOK();
}

void CFileBrowserDialog::OnRButtonDown(UINT nFlags, CPoint point)
{
    ClearSelection();
    CDialog::OnRButtonDown(nFlags, point);
}

void CFileBrowserDialog::GoToPage(int nPage)
{
    if (nPage == m_nPage || nPage < 0 || nPage > m_nLastPage)
        return;
    m_nPage = nPage;
    InvalidateRect(&m_rcArea);
}

void CFileBrowserDialog::OnFirst() { GoToPage(0); }

void CFileBrowserDialog::OnPrev()
{
    if (m_nPage > 0)
        GoToPage(m_nPage - 1);
}

void CFileBrowserDialog::OnNext()
{
    if (m_nPage < m_nLastPage)
        GoToPage(m_nPage + 1);
}

void CFileBrowserDialog::OnLast() { GoToPage(m_nLastPage); }

void CFileBrowserDialog::OnDelete()
{
    if (m_strSelPath.IsEmpty())
        return;
    if (AfxMessageBox("ARE YOU URE DEL", MB_YESNO) != IDYES)
        return;
    if (!::DeleteFileW(AfxGbkToWide(m_strSelPath).c_str())) {
        AfxMessageBox("DEL FILE ERROR", MB_OK);
        return;
    }
    m_strSelPath.Empty();
    if (m_nSel >= 0 && m_nSel < FileCount())
        m_tree.m_fileList.RemoveAt(m_nSel);
    const int n = FileCount();
    m_nLastPage = n == 0 ? 0 : n / m_nPageSize - (n % m_nPageSize == 0 ? 1 : 0);
    if (m_nSel >= n)
        m_nSel--;
    if (m_nPrev >= n)
        m_nPrev = -1;
    // The page shown may be beyond the last one now.
    if (m_nPage > m_nLastPage)
        m_nPage = m_nLastPage;
    InvalidateRect(&m_rcArea);
}

void CFileBrowserDialog::OnOK()
{
    if (m_strSelPath.IsEmpty()) {
        if (AfxMessageBox("PLEASE SEL 3D FILE", MB_YESNO) == IDYES)
            return;
        m_bOpen = FALSE;
        m_chosen.RemoveAll();
        ShowWindow(SW_HIDE);
        return;
    }
    m_bOpen = FALSE;
    ShowWindow(SW_HIDE);
    if (g_pView != nullptr && g_pView->m_hWnd != nullptr)
        g_pView->Invalidate(TRUE);
    ::Sleep(100);
    CDrapeonApp* pApp = dynamic_cast<CDrapeonApp*>(AfxGetApp());
    // Copies: opening runs message loops of its own (the insert dialog) that may come back here.
    CStringArray chosen;
    chosen.Copy(m_chosen);
    const CString path = m_strSelPath;
    if (pApp != nullptr) {
        if (chosen.GetSize() > 1)
            pApp->OpenLayerFiles(chosen);
        else
            pApp->OpenFileByName(path);
    }
    ClearSelection();
}

void CFileBrowserDialog::OnCancel()
{
    m_bOpen = FALSE;
    m_chosen.RemoveAll();
    ShowWindow(SW_HIDE);
}

HBRUSH CFileBrowserDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor) {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_BTN:
    case CTLCOLOR_DLG:
    case CTLCOLOR_SCROLLBAR:
    case CTLCOLOR_STATIC:
        pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)m_brush.m_hObject;
    default:
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
}

void CFileBrowserDialog::OnDestroy()
{
    if (CImageList* pList = m_tree.GetImageList(TVSIL_NORMAL)) {
        ::ImageList_SetBkColor(pList->m_hImageList, RGB(255, 255, 255));
        m_tree.SetImageList(pList, TVSIL_NORMAL);
    }
    m_brush.DeleteObject();
    CDialog::OnDestroy();
}
