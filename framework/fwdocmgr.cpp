// The application's side of documents: templates, opening, the recent-file list, the
// file dialogs of New/Open/Save As, and the printer the print setup chose.
#include "fwapp.h"
#include "fwcommdlg.h"
#include "fwdoc.h"
#include "fwframe.h"
#include "fwres.h"
#include "fwservices.h"
#include "fwtext.h"

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(rPosition));
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr || *lpszFileName == '\0')
        return nullptr;
    CString path = AfxGetFullPathName(lpszFileName);
    CDocTemplate* pBest = nullptr;
    CDocTemplate::Confidence best = CDocTemplate::noAttempt;
    CDocument* pOpen = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pMatch = nullptr;
        CDocTemplate::Confidence c = pTemplate->MatchDocType(path, pMatch);
        if (c > best) {
            best = c;
            pBest = pTemplate;
            pOpen = pMatch;
        }
        if (c == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (pOpen != nullptr) {
        // Already open: its window comes to the front.
        POSITION pos = pOpen->GetFirstViewPosition();
        CFrameWnd* pFrame = pos != nullptr ? pOpen->GetNextView(pos)->GetParentFrame() : nullptr;
        if (pFrame != nullptr) {
            pFrame->ActivateFrame();
            if (CFrameWnd* pTop = pFrame->GetParentFrame())
                pTop->ActivateFrame();
        }
        return pOpen;
    }
    if (pBest == nullptr) {
        AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_TO_OPEN_DOC));
        return nullptr;
    }
    return pBest->OpenDocumentFile(path);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified()
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;)
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount()
{
    int n = 0;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        for (POSITION d = pTemplate->GetFirstDocPosition(); d != nullptr; pTemplate->GetNextDoc(d))
            ++n;
    }
    return n;
}

namespace {
// Adds "name\0*.ext;*.ext2\0" of a template; the first one named gives the default extension.
void AppendFilter(CString& filter, int& nFilters, CDocTemplate* pTemplate, CString* pDefaultExt, DWORD* pIndex)
{
    CString exts, name;
    if (!pTemplate->GetDocString(exts, CDocTemplate::filterExt) || exts.IsEmpty() ||
        !pTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty())
        return;
    CString patterns;
    for (int i = 0;; ++i) {
        CString one;
        if (!AfxExtractSubString(one, exts, i, ';'))
            break;
        one.Trim();
        one.TrimLeft('*');
        if (one.IsEmpty())
            continue;
        if (pDefaultExt != nullptr && pDefaultExt->IsEmpty()) {
            *pDefaultExt = one.Mid(1);
            *pIndex = (DWORD)nFilters + 1;
        }
        if (!patterns.IsEmpty())
            patterns += ';';
        patterns += "*" + one;
    }
    filter += name;
    filter += '\0';
    filter += patterns;
    filter += '\0';
    ++nFilters;
}
} // namespace

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    CFileDialog dlg(bOpenFileDialog);
    CString title = AfxLoadStandardString(nIDSTitle);
    CString filter, defaultExt;
    int nFilters = 0;
    DWORD nIndex = 0;
    if (pTemplate != nullptr) {
        AppendFilter(filter, nFilters, pTemplate, &defaultExt, &nIndex);
    } else {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;)
            AppendFilter(filter, nFilters, GetNextDocTemplate(pos), &defaultExt, &nIndex);
    }
    filter += AfxLoadStandardString(AFX_IDS_ALLFILTER);
    filter += '\0';
    filter += "*.*";
    filter += '\0';
    dlg.m_ofn.Flags |= lFlags;
    dlg.m_ofn.lpstrFilter = filter;
    dlg.m_ofn.nFilterIndex = nIndex;
    dlg.m_ofn.lpstrDefExt = defaultExt.IsEmpty() ? nullptr : (LPCTSTR)defaultExt;
    dlg.m_ofn.lpstrTitle = title;
    AfxCopyGbk(dlg.m_ofn.lpstrFile, fileName, (int)dlg.m_ofn.nMaxFile);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU == 0)
        return;
    m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", (int)nMaxMRU);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList();
}

void CWinApp::ReleaseDocuments()
{
    while (!m_templateList.IsEmpty())
        delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    SelectPrinter(nullptr, nullptr, TRUE);
}

// ---------------------------------------------------------------- commands

void CWinApp::OnFileNew()
{
    // With several templates the first one makes the document.
    POSITION pos = GetFirstDocTemplatePosition();
    if (pos != nullptr)
        GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString name;
    if (DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        OpenDocumentFile(name);
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog pd(TRUE);
    DoPrintDialog(&pd);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == nullptr)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    int n = (int)nID - ID_FILE_MRU_FILE1;
    if (m_pRecentFileList == nullptr || n < 0 || n >= m_pRecentFileList->GetSize())
        return FALSE;
    CString path = (*m_pRecentFileList)[n];
    if (path.IsEmpty())
        return FALSE;
    if (OpenDocumentFile(path) == nullptr) {
        // A file that no longer opens leaves the list (wherever it stands by now).
        for (int i = 0; i < m_pRecentFileList->GetSize(); ++i)
            if ((*m_pRecentFileList)[i].CompareNoCase(path) == 0) {
                m_pRecentFileList->Remove(i);
                break;
            }
    }
    return TRUE;
}

// ---------------------------------------------------------------- the printer

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld)
{
    if (m_hDevNames != hDevNames) {
        if (bFreeOld && m_hDevNames != nullptr)
            ::GlobalFree(m_hDevNames);
        m_hDevNames = static_cast<HGLOBAL>(hDevNames);
    }
    if (m_hDevMode != hDevMode) {
        if (bFreeOld && m_hDevMode != nullptr)
            ::GlobalFree(m_hDevMode);
        m_hDevMode = static_cast<HGLOBAL>(hDevMode);
    }
}

INT_PTR CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    INT_PTR nResponse = pPD->DoModal();
    if (nResponse == IDOK) {
        // The choice is the application's printer from now on.
        SelectPrinter(pPD->m_pd.hDevNames, pPD->m_pd.hDevMode, TRUE);
    } else {
        // Blocks the dialog made for a choice that was not taken are not kept.
        if (pPD->m_pd.hDevNames != nullptr && pPD->m_pd.hDevNames != m_hDevNames)
            ::GlobalFree(pPD->m_pd.hDevNames);
        if (pPD->m_pd.hDevMode != nullptr && pPD->m_pd.hDevMode != m_hDevMode)
            ::GlobalFree(pPD->m_pd.hDevMode);
    }
    // The dialog object goes on naming the application's printer (its blocks stay ours).
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    return nResponse;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg)
{
    if (m_hDevNames == nullptr) {
        CPrintDialog dlg(FALSE);
        if (dlg.GetDefaults()) {
            SelectPrinter(dlg.m_pd.hDevNames, dlg.m_pd.hDevMode, TRUE);
            dlg.m_pd.hDevNames = dlg.m_pd.hDevMode = nullptr;
        }
    }
    if (m_hDevNames == nullptr)
        return FALSE;
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    PRINTDLGW pd = {};
    if (!GetPrinterDeviceDefaults(&pd))
        return FALSE;
    HDC hDC = AfxCreateDC(m_hDevNames, m_hDevMode);
    if (hDC == nullptr)
        return FALSE;
    dc.DeleteDC();
    return dc.Attach(hDC);
}
