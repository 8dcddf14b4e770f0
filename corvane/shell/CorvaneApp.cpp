#include "CorvaneApp.h"

#include "AboutDlg.h"
#include "ChildFrm.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DibImage.h"
#include "DisplayCheck.h"
#include "MainFrm.h"
#include "OpenStyleDlg.h"
#include "ScanLibrary.h"
#include "SelectStyleDlg.h"
#include "resource.h"

namespace {
// Category names of the design template library, as the library browsers list them.
const char kModelNames[] =
    "成年女性\r\n成年男性\r\n少女\r\n少男\r\n老年女性\r\n老年男性\r\n儿童\r\n";

// A folder is taken as there when the working directory can move into it; that move is
// kept, so the working directory ends in the last folder that was already there.
void PrepareModelLibrary(const CString& strDesignFolder)
{
    CString model = strDesignFolder + "\\model";
    if (AfxSetCurrentDirectory(model))
        return;
    AfxCreateFolder(model);
    for (int i = 0; i <= 6; i++) {
        CString category;
        category.Format("%s\\%d", (LPCTSTR)model, i);
        AfxCreateFolder(category);
    }
    AfxWriteWholeFile(strDesignFolder + "\\model.nam", kModelNames);
}

void PrepareBrushFolder(const CString& strDesignFolder)
{
    CString brush = strDesignFolder + "\\brush";
    if (!AfxSetCurrentDirectory(brush))
        AfxCreateFolder(brush);
}

// The snapshot names of this process: prefix, serial number in decimal, ".art".
const char kSnapshotExt[] = ".art";

CString SnapshotPrefix()
{
    CString prefix;
    prefix.Format("Corvane%lu-", GetCurrentProcessId());
    return prefix;
}

BOOL IsSnapshotName(const CString& strName, const CString& strPrefix)
{
    int nExt = (int)sizeof kSnapshotExt - 1;
    int nDigits = strName.GetLength() - strPrefix.GetLength() - nExt;
    if (nDigits <= 0 || strName.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) != 0 ||
        strName.Right(nExt).CompareNoCase(kSnapshotExt) != 0)
        return FALSE;
    for (int i = strPrefix.GetLength(); i < strPrefix.GetLength() + nDigits; i++) {
        if (strName[i] < '0' || strName[i] > '9')
            return FALSE;
    }
    return TRUE;
}
} // namespace

BEGIN_MESSAGE_MAP(CCorvaneApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_NEW_FROM_CLIPBOARD, OnNewFromClipboard)
    ON_UPDATE_COMMAND_UI(ID_NEW_FROM_CLIPBOARD, OnUpdateNewFromClipboard)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CCorvaneApp::CCorvaneApp()
    : m_bThumbnailBrowser(TRUE), m_nSnapshotSerial(0), m_szTempPath(), m_bNewFromClipboard(FALSE),
      m_bKindFromPath(TRUE), m_nLibraryKind(libraryStyle), m_bNewFromScan(FALSE)
{
    for (BrowserMemory& memory : m_aBrowserMemory)
        memory = BrowserMemory{-1, -1};
    if (!m_profile.LocateFolders() || !m_profile.ReadLoginUser() || !m_profile.ReadUserRecord())
        AfxExitProcess(1);
    CString temp = AfxGetTempPath();
    if (temp.GetLength() < (int)sizeof m_szTempPath)
        memcpy(m_szTempPath, (LPCTSTR)temp, (size_t)temp.GetLength() + 1);
    PrepareModelLibrary(m_profile.m_strDesignFolder);
    PrepareBrushFolder(m_profile.m_strDesignFolder);
}

BOOL CCorvaneApp::InitInstance()
{
    CheckDisplayMode();
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(10);
    AddStyleTemplate();

    CMainFrame* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE; // the frame deleted itself
    m_pMainWnd = pMainFrame;
    // The command line opens nothing: the program starts without a style.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    pMainFrame->MoveWindow(0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN));
    pMainFrame->ShowWindow(SW_SHOWMAXIMIZED);
    pMainFrame->UpdateWindow();
    CScanLibrary::Get().RegisterApp(2000, 0, 0, 0, nullptr, nullptr, nullptr, "TAVO CAD------Corvane");
    return TRUE;
}

BOOL CCorvaneApp::OnIdle(LONG lCount)
{
    CWinApp::OnIdle(lCount);
    // The first passes update the bars and free temporary objects; later passes write the
    // active style view's queued snapshots, one each, for as long as some are left. With
    // nothing to write, idle time ends until the next message instead of spinning.
    if (lCount <= 2)
        return TRUE;
    CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd());
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr || pFrame->MDIGetActive() == nullptr)
        return FALSE;
    CCorvaneView* pView = pFrame->m_pActiveView;
    if (pView == nullptr || pView->m_bBusy)
        return FALSE;
    pView->FlushSnapshot();
    pView->CheckTempSpace();
    return pView->m_nQueued > 0;
}

int CCorvaneApp::ExitInstance()
{
    DeleteSnapshotFiles();
    return CWinApp::ExitInstance();
}

CDocument* CCorvaneApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr || *lpszFileName == 0)
        m_nLibraryKind = libraryStyle;
    else if (m_bKindFromPath)
        LibraryKindFromPath(lpszFileName, m_profile.m_strDesignFolder, m_nLibraryKind);
    return CWinApp::OpenDocumentFile(lpszFileName);
}

CString CCorvaneApp::SnapshotPath(int nSerial) const
{
    CString path;
    path.Format("%s%s%d%s", m_szTempPath, (LPCTSTR)SnapshotPrefix(), nSerial, kSnapshotExt);
    return path;
}

void CCorvaneApp::DeleteSnapshotFiles() const
{
    // Only this process's own: another running program's snapshots are its undo history.
    // Each name is checked in full, as a pattern also matches names by their short forms.
    if (m_szTempPath[0] == 0)
        return;
    CString prefix = SnapshotPrefix();
    CFileFind find;
    BOOL bMore = find.FindFile(CString(m_szTempPath) + prefix + "*" + kSnapshotExt);
    while (bMore) {
        bMore = find.FindNextFile();
        if (!find.IsDirectory() && IsSnapshotName(find.GetFileName(), prefix))
            AfxDeleteFile(find.GetFilePath());
    }
}

void CCorvaneApp::AddStyleTemplate()
{
    AddDocTemplate(new CMultiDocTemplate(IDR_STYLETYPE, RUNTIME_CLASS(CCorvaneDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CCorvaneView)));
}

CCorvaneApp::BrowserMemory& CCorvaneApp::BrowserMemoryOf(int nKind)
{
    // The pairs lie in the order design template, part, decoration, fabric, style.
    static const int kSlots[kLibraryKinds] = {4, 3, 1, 2, 0};
    return m_aBrowserMemory[kSlots[(nKind >= 0 && nKind < kLibraryKinds) ? nKind : 0]];
}

void CCorvaneApp::OnFileNew() { CWinApp::OnFileNew(); }

void CCorvaneApp::OnFileOpen() { OpenStyle(); }

void CCorvaneApp::OpenStyle()
{
    m_bKindFromPath = TRUE;
    if (m_bNewFromScan) {
        OnFileNew();
        return;
    }
    const int nKind = m_nLibraryKind;
    BrowserMemory memory = BrowserMemoryOf(nKind);
    // Each browser can hand over to the other on the same kind, category and item.
    for (;;) {
        if (m_bThumbnailBrowser) {
            COpenStyleDlg dlg;
            dlg.m_nKind = nKind;
            dlg.m_nSelected = memory.m_nSelected;
            dlg.m_nCategory = memory.m_nCategory;
            dlg.DoModal();
            if (!dlg.m_bSwitchToNames)
                return;
            memory = BrowserMemory{dlg.m_nSelected, dlg.m_nCategory};
            m_bThumbnailBrowser = FALSE;
        } else {
            CSelectStyleDlg dlg;
            dlg.m_nKind = nKind;
            dlg.m_nItem = memory.m_nSelected;
            dlg.m_nCategory = memory.m_nCategory;
            dlg.DoModal();
            if (!dlg.m_bSwitchToThumbnails)
                return;
            memory = BrowserMemory{dlg.m_nItem, dlg.m_nCategory};
            m_bThumbnailBrowser = TRUE;
        }
        // The kind stays that of the command for the other browser too.
        m_nLibraryKind = nKind;
    }
}

void CCorvaneApp::OnNewFromClipboard()
{
    m_bNewFromClipboard = TRUE;
    OnFileNew();
    m_bNewFromClipboard = FALSE;
}

void CCorvaneApp::OnUpdateNewFromClipboard(CCmdUI* pCmdUI) { pCmdUI->Enable(IsClipboardDibAvailable()); }

namespace {
int StyleDocumentCount(CWinApp& app)
{
    POSITION pos = app.GetFirstDocTemplatePosition();
    CDocTemplate* pTemplate = pos != nullptr ? app.GetNextDocTemplate(pos) : nullptr;
    int n = 0;
    for (POSITION p = pTemplate != nullptr ? pTemplate->GetFirstDocPosition() : nullptr; p != nullptr; n++)
        pTemplate->GetNextDoc(p);
    return n;
}
} // namespace

BOOL CCorvaneApp::NewStyleFromPicture(HGLOBAL hDib, LPCTSTR lpszTitle)
{
    if (m_hNewPicture != nullptr)
        GlobalFree(m_hNewPicture);
    m_hNewPicture = hDib;
    m_strNewTitle = lpszTitle;
    int nBefore = StyleDocumentCount(*this);
    OnFileNew();
    // A picture no document took goes now.
    if (m_hNewPicture != nullptr) {
        GlobalFree(m_hNewPicture);
        m_hNewPicture = nullptr;
    }
    m_strNewTitle.Empty();
    return StyleDocumentCount(*this) > nBefore;
}

void CCorvaneApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}
