// Open (57601): the open dialog with preview.
#include "DrapeonApp.h"

#include "BmpDialog.h"
#include "DrapeonDoc.h"
#include "MainFrm.h"

void CDrapeonApp::OnFileOpen()
{
    CBmpDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    CString folder = g_pDoc != nullptr ? g_pDoc->m_strLastPath : CString();
    dlg.m_ofn.lpstrInitialDir = folder;
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    if (g_pDoc != nullptr)
        g_pDoc->m_strLastPath = path;
    // Exactly these two spellings: a mixed-case extension is read as a design.
    const CString tail = path.Right(3);
    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (tail == "GRD" || tail == "grd") {
        if (pFrame != nullptr)
            pFrame->OpenGridFile(path);
    } else if (tail == "PAT" || tail == "pat") {
        if (pFrame != nullptr)
            pFrame->OpenOutlineFile(path);
    } else {
        OpenDocumentFile(path);
    }
}
