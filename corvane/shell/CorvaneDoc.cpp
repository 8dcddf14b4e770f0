#include "CorvaneDoc.h"

#include "CorvaneApp.h"
#include "CorvaneView.h"
#include "DibImage.h"
#include "LibraryTree.h"
#include "MainFrm.h"
#include "NewStyleDlg.h"
#include "ScanLibrary.h"
#include "SelectStyleDlg.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CCorvaneDoc, CDocument)

namespace {
const char kScanFailedText[] = "Scan the failure";
const char kNewFailedText[] = "Create to set up the new and new style failure";
const char kSaveFailedText[] = "Save the text file the failure";
const char kFolderFailedText[] = "Create to set up the style failure";
const char kKeepChangesText[] = "Keep to modification style diagram?";
const char kDamagedText[] = "The document has already damaged!";
const char kImageFilter[] = "BMP File(*.bmp)|*.bmp|GIF File(*.gif)|*.gif|JPG File(*.jpg)|*.jpg|PCX File(*.pcx)|*.pcx|"
                            "TGA File(*.tga)|*.tga|TIF File(*.tif)|*.tif|All File(*.*)|*.*||";

CCorvaneApp* App() { return static_cast<CCorvaneApp*>(AfxGetApp()); }

CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

// The library of a save, save-as and close command.
struct KindCommands {
    UINT m_nSave, m_nSaveAs, m_nClose;
};
const KindCommands kKindCommands[kLibraryKinds] = {
    {ID_SAVE_STYLE, ID_SAVE_AS_STYLE, ID_CLOSE_STYLE},
    {ID_SAVE_FABRIC, ID_SAVE_AS_FABRIC, ID_CLOSE_FABRIC},
    {ID_SAVE_PARTS, ID_SAVE_AS_PARTS, ID_CLOSE_PARTS},
    {ID_SAVE_DECORATIONS, ID_SAVE_AS_DECORATIONS, ID_CLOSE_DECORATIONS},
    {ID_SAVE_TEMPLATE, ID_SAVE_AS_TEMPLATE, ID_CLOSE_TEMPLATE},
};

int KindOfCommand(UINT nID)
{
    for (int i = 0; i < kLibraryKinds; i++) {
        if (nID == kKindCommands[i].m_nSave || nID == kKindCommands[i].m_nSaveAs || nID == kKindCommands[i].m_nClose)
            return i;
    }
    return -1;
}
} // namespace

BEGIN_MESSAGE_MAP(CCorvaneDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_SAVE_STYLE, OnFileSave)
    ON_COMMAND(ID_SAVE_FABRIC, OnFileSave)
    ON_COMMAND(ID_SAVE_PARTS, OnFileSave)
    ON_COMMAND(ID_SAVE_DECORATIONS, OnFileSave)
    ON_COMMAND(ID_SAVE_TEMPLATE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_SAVE_STYLE, OnUpdateSaveKind)
    ON_UPDATE_COMMAND_UI(ID_SAVE_FABRIC, OnUpdateSaveKind)
    ON_UPDATE_COMMAND_UI(ID_SAVE_PARTS, OnUpdateSaveKind)
    ON_UPDATE_COMMAND_UI(ID_SAVE_DECORATIONS, OnUpdateSaveKind)
    ON_UPDATE_COMMAND_UI(ID_SAVE_TEMPLATE, OnUpdateSaveKind)
    ON_COMMAND_RANGE(ID_SAVE_AS_STYLE, ID_SAVE_AS_STYLE, OnSaveAsKind)
    ON_COMMAND_RANGE(ID_SAVE_AS_FABRIC, ID_SAVE_AS_FABRIC, OnSaveAsKind)
    ON_COMMAND_RANGE(ID_SAVE_AS_PARTS, ID_SAVE_AS_PARTS, OnSaveAsKind)
    ON_COMMAND_RANGE(ID_SAVE_AS_DECORATIONS, ID_SAVE_AS_DECORATIONS, OnSaveAsKind)
    ON_COMMAND_RANGE(ID_SAVE_AS_TEMPLATE, ID_SAVE_AS_TEMPLATE, OnSaveAsKind)
    ON_COMMAND(ID_CLOSE_STYLE, OnCloseKind)
    ON_COMMAND(ID_CLOSE_FABRIC, OnCloseKind)
    ON_COMMAND(ID_CLOSE_PARTS, OnCloseKind)
    ON_COMMAND(ID_CLOSE_DECORATIONS, OnCloseKind)
    ON_COMMAND(ID_CLOSE_TEMPLATE, OnCloseKind)
    ON_UPDATE_COMMAND_UI(ID_CLOSE_STYLE, OnUpdateCloseKind)
    ON_UPDATE_COMMAND_UI(ID_CLOSE_FABRIC, OnUpdateCloseKind)
    ON_UPDATE_COMMAND_UI(ID_CLOSE_PARTS, OnUpdateCloseKind)
    ON_UPDATE_COMMAND_UI(ID_CLOSE_DECORATIONS, OnUpdateCloseKind)
    ON_UPDATE_COMMAND_UI(ID_CLOSE_TEMPLATE, OnUpdateCloseKind)
    ON_COMMAND(ID_SAVE_IMAGE_FILE, OnSaveImageFile)
END_MESSAGE_MAP()

CCorvaneDoc::CCorvaneDoc()
    : m_crBackground(0xFFFFFF), m_nImageWidth(0), m_nImageHeight(0), m_hBitmap(nullptr), m_nScrollWidth(1),
      m_nScrollHeight(1), m_bSaved(FALSE), m_nLibraryKind(libraryStyle), m_nImageFilter(1), m_bNew(TRUE)
{
    if (CMainFrame* pFrame = MainFrame())
        m_crBackground = pFrame->m_crBackground;
}

CCorvaneDoc::~CCorvaneDoc()
{
    // The view never deletes the picture: this is its one owner.
    if (m_hBitmap != nullptr)
        DeleteObject(m_hBitmap);
}

CCorvaneView* CCorvaneDoc::GetStyleView() const
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr) {
        if (CCorvaneView* pView = DYNAMIC_DOWNCAST(CCorvaneView, GetNextView(pos)))
            return pView;
    }
    return nullptr;
}

void CCorvaneDoc::TakePicture(HBITMAP hBitmap, int nWidth, int nHeight)
{
    if (m_hBitmap != nullptr && m_hBitmap != hBitmap)
        DeleteObject(m_hBitmap);
    m_hBitmap = hBitmap;
    m_nImageWidth = m_nScrollWidth = nWidth;
    m_nImageHeight = m_nScrollHeight = nHeight;
}

BOOL CCorvaneDoc::TakeWaitingPicture(HGLOBAL& hWaiting)
{
    CWaitCursor wait;
    CDibImage image;
    image.SetBackgroundColor(m_crBackground);
    // The picture passes to the image here, once: the handle is cleared before anything
    // can fail, so no later command frees or attaches it again.
    HGLOBAL hDib = hWaiting;
    hWaiting = nullptr;
    HBITMAP hBitmap = nullptr;
    if (image.Attach(hDib))
        hBitmap = DibToDdb(image.m_hDib, image.m_hPalette);
    if (hBitmap == nullptr)
        return FALSE;
    TakePicture(hBitmap, image.m_nWidth, image.m_nHeight);
    m_strFilePath.Empty();
    m_bNew = TRUE;
    SetModifiedFlag(TRUE);
    return TRUE;
}

BOOL CCorvaneDoc::OnNewDocument()
{
    CCorvaneApp* pApp = App();
    pApp->m_bKindFromPath = FALSE;
    pApp->m_nLibraryKind = libraryStyle;
    m_nLibraryKind = libraryStyle;
    if (!CDocument::OnNewDocument())
        return FALSE;

    if (pApp->m_hNewPicture != nullptr) {
        if (!TakeWaitingPicture(pApp->m_hNewPicture))
            return FALSE;
        if (!pApp->m_strNewTitle.IsEmpty())
            CDocument::SetTitle(pApp->m_strNewTitle);
        return TRUE;
    }

    if (pApp->m_bNewFromScan) {
        if (!TakeWaitingPicture(g_hScannedPicture)) {
            AfxMessageBox(kScanFailedText, MB_OK);
            return FALSE;
        }
        return TRUE;
    }

    if (pApp->m_bNewFromClipboard) {
        CWaitCursor wait;
        if (!IsClipboardDibAvailable())
            return FALSE;
        CDibImage image;
        image.SetBackgroundColor(m_crBackground);
        if (!image.PasteFromClipboard())
            return FALSE;
        HBITMAP hBitmap = DibToDdb(image.m_hDib, image.m_hPalette);
        if (hBitmap == nullptr)
            return FALSE;
        TakePicture(hBitmap, image.m_nWidth, image.m_nHeight);
        if (!pApp->m_strNewTitle.IsEmpty())
            CDocument::SetTitle(pApp->m_strNewTitle);
        m_strFilePath.Empty();
        m_bNew = TRUE;
        SetModifiedFlag(TRUE);
        return TRUE;
    }

    CMainFrame* pFrame = MainFrame();
    CNewStyleDlg dlg;
    if (pFrame != nullptr) {
        dlg.m_nUnit = pFrame->m_nNewUnit;
        dlg.m_nWidth = pFrame->m_nNewWidth;
        dlg.m_nHeight = pFrame->m_nNewHeight;
    }
    if (dlg.DoModal() != IDOK)
        return FALSE;
    if (pFrame != nullptr) {
        pFrame->m_nNewUnit = dlg.m_nUnit;
        pFrame->m_nNewWidth = dlg.m_nWidth;
        pFrame->m_nNewHeight = dlg.m_nHeight;
    }
    HDC hScreen = GetDC(nullptr);
    CSize size = CNewStyleDlg::PixelSize(dlg.m_nUnit, dlg.m_nWidth, dlg.m_nHeight, GetDeviceCaps(hScreen, LOGPIXELSX),
                                         GetDeviceCaps(hScreen, LOGPIXELSY));
    ReleaseDC(nullptr, hScreen);
    CDibImage image;
    HBITMAP hBitmap = nullptr;
    if (size.cx > 0 && size.cy > 0 && image.Create(size.cx, size.cy, 24, m_crBackground))
        hBitmap = DibToDdb(image.m_hDib, nullptr);
    if (hBitmap == nullptr) {
        AfxMessageBox(kNewFailedText, MB_OK);
        return FALSE;
    }
    TakePicture(hBitmap, size.cx, size.cy);
    m_strFilePath.Empty();
    m_bNew = TRUE;
    return TRUE;
}

BOOL CCorvaneDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    CCorvaneApp* pApp = App();
    m_nLibraryKind = pApp->m_nLibraryKind;
    if (pApp->m_bKindFromPath)
        pApp->m_nLibraryKind = libraryStyle;
    CWaitCursor wait;
    CDibImage image;
    image.SetBackgroundColor(m_crBackground);
    // A file the loader cannot read says so; the picture object tells only of missing files.
    if (!image.LoadFile(lpszPathName)) {
        if (AfxFileExists(lpszPathName))
            AfxMessageBox(kDamagedText, MB_OK);
        return FALSE;
    }
    HBITMAP hBitmap = DibToDdb(image.m_hDib, image.m_hPalette);
    if (hBitmap == nullptr)
        return FALSE;
    TakePicture(hBitmap, image.m_nWidth, image.m_nHeight);
    m_strFilePath = lpszPathName;
    SetPathName(lpszPathName);
    SetModifiedFlag(FALSE);
    m_bNew = FALSE;
    return TRUE;
}

HGLOBAL CCorvaneDoc::CopyPictureDib() const { return m_hBitmap ? DdbToDib(m_hBitmap, nullptr) : nullptr; }

BOOL CCorvaneDoc::WritePicture(LPCTSTR lpszPath, BOOL bAnyName)
{
    // The grids of this document's own view, whichever view is active, go with the style's
    // item; a copy under another name takes none.
    CCorvaneView* pView = GetStyleView();
    if (pView != nullptr && !bAnyName)
        pView->SaveGrid(lpszPath);
    CDibImage image;
    if (!image.Attach(CopyPictureDib()))
        return FALSE;
    return bAnyName ? image.SaveBmpFile(lpszPath) : image.SaveFile(lpszPath);
}

BOOL CCorvaneDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    if (!WritePicture(lpszPathName, FALSE)) {
        AfxMessageBox(kSaveFailedText, MB_OK);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CCorvaneDoc::DoSaveAs()
{
    CString oldGrid;
    if (!m_strFilePath.IsEmpty())
        oldGrid = ItemFolderOfPicture(m_strFilePath) + "\\style.net";
    CSelectStyleDlg dlg;
    dlg.m_nKind = m_nLibraryKind;
    dlg.m_bSaveMode = TRUE;
    m_bSaved = FALSE;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_bSaved = TRUE;
    CString folder = ItemFolderOfPicture(dlg.m_strPath);
    if (!AfxCreateFolderPath(folder) && !AfxFolderExists(folder)) {
        AfxMessageBox(kFolderFailedText, MB_OK);
        return FALSE;
    }
    CCorvaneView* pView = GetStyleView();
    // The new item gets the grids the view holds; the old item's grid file only when the
    // view has none of its own to write, so a file it could not read still goes along.
    BOOL bCopyOldGrid = !oldGrid.IsEmpty() && AfxFileExists(oldGrid) && (pView == nullptr || !pView->HasGrids());
    if (!OnSaveDocument(dlg.m_strPath))
        return FALSE;
    if (bCopyOldGrid && oldGrid.CompareNoCase(folder + "\\style.net") != 0)
        AfxCopyFile(oldGrid, folder + "\\style.net", FALSE);
    m_strFilePath = dlg.m_strPath;
    m_bNew = FALSE;
    SetPathName(dlg.m_strPath);
    return TRUE;
}

void CCorvaneDoc::SetTitle(LPCTSTR lpszTitle)
{
    CString title;
    if (!m_strPathName.IsEmpty() &&
        LibraryTitleFromPath(m_strPathName, App()->m_profile.m_strDesignFolder, m_nLibraryKind, title))
        CDocument::SetTitle(title);
    else
        CDocument::SetTitle(lpszTitle);
}

BOOL CCorvaneDoc::SaveModified()
{
    if (!IsModified())
        return TRUE;
    int nAnswer = AfxMessageBox(kKeepChangesText, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nAnswer == IDNO)
        return TRUE;
    if (nAnswer != IDYES)
        return FALSE;
    // A cancelled or failed save keeps the window and its changes.
    if (!m_bNew)
        return OnSaveDocument(GetPathName());
    m_nLibraryKind = libraryStyle;
    return DoSaveAs();
}

void CCorvaneDoc::OnFileSave()
{
    if (m_bNew || GetPathName().IsEmpty())
        DoSaveAs();
    else
        OnSaveDocument(GetPathName());
}

void CCorvaneDoc::OnFileSaveAs() { DoSaveAs(); }

void CCorvaneDoc::OnSaveAsKind(UINT nID)
{
    int nOld = m_nLibraryKind;
    m_nLibraryKind = KindOfCommand(nID);
    DoSaveAs();
    if (!m_bSaved)
        m_nLibraryKind = nOld;
}

void CCorvaneDoc::OnUpdateSaveKind(CCmdUI* pCmdUI) { pCmdUI->Enable(KindOfCommand(pCmdUI->m_nID) == m_nLibraryKind); }

void CCorvaneDoc::OnCloseKind() { OnFileClose(); }

void CCorvaneDoc::OnUpdateCloseKind(CCmdUI* pCmdUI) { pCmdUI->Enable(KindOfCommand(pCmdUI->m_nID) == m_nLibraryKind); }

void CCorvaneDoc::OnSaveImageFile()
{
    CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kImageFilter);
    dlg.m_ofn.nFilterIndex = (DWORD)m_nImageFilter;
    if (dlg.DoModal() != IDOK)
        return;
    m_nImageFilter = (int)dlg.m_ofn.nFilterIndex;
    if (m_hBitmap == nullptr)
        return;
    static const char* const kExts[] = {"", ".bmp", ".gif", ".jpg", ".pcx", ".tga", ".tif"};
    CString path = dlg.GetPathName();
    if (CDibImage::ImageTypeFromExt(path) == imageTypeNone) {
        if (m_nImageFilter < 1 || m_nImageFilter > 6)
            return; // all files: no extension to give, nothing is saved
        path += kExts[m_nImageFilter];
    }
    // A copy: the document keeps its own file, and its changes stay marked for it.
    if (!WritePicture(path, TRUE))
        AfxMessageBox(kSaveFailedText, MB_OK);
}
