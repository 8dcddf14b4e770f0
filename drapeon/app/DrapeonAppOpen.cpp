// Files chosen in the file browser, opened by their extension; layer files go into the
// layer list where the insert dialog says.
#include "DrapeonApp.h"

#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "FolderTree.h"
#include "Layer.h"
#include "LayerView.h"
#include "MainFrm.h"
#include "OpenLayerDialog.h"

namespace {
const char kOpenLayerError[] = "error when open layer file";

// The layer of a layer file, or null after its message; a damaged file leaves the scene as
// it was.
CLayer* ReadLayerFileAt(CMainFrame* pFrame, const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox(kOpenLayerError, MB_OK);
        return nullptr;
    }
    CLayer* pLayer = pFrame->ReadLayerFile(&file);
    file.Close();
    return pLayer;
}
} // namespace

void CDrapeonApp::OpenFileByName(LPCTSTR lpszPath)
{
    const CString path = lpszPath != nullptr ? lpszPath : "";
    if (path.IsEmpty())
        return;
    if (g_pDoc != nullptr)
        g_pDoc->m_strLastPath = path;
    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    const CString ext = CFolderTree::Extension(path);
    if (ext == "grd") {
        if (pFrame != nullptr)
            pFrame->OpenGridFile(path);
    } else if (ext == "pat") {
        if (pFrame != nullptr)
            pFrame->OpenOutlineFile(path);
    } else if (ext == "lay") {
        CStringArray one;
        one.Add(path);
        InsertLayerFiles(one, FALSE);
    } else {
        OpenDocumentFile(path);
    }
}

void CDrapeonApp::OpenLayerFiles(const CStringArray& paths)
{
    if (paths.GetSize() == 0)
        return;
    InsertLayerFiles(paths, TRUE);
}

int CDrapeonApp::AskLayerPlace()
{
    CDrapeonView* pView = g_pView;
    if (pView == nullptr || pView->m_hWnd == nullptr || pView->m_pSelLayer == nullptr)
        return COpenLayerDialog::choiceNone;
    CRect rc;
    pView->GetWindowRect(&rc);
    COpenLayerDialog dialog(m_pMainWnd);
    dialog.SetPosition(rc.right - rc.Width() / 2, rc.bottom - 120);
    dialog.DoModal();
    return dialog.m_nChoice;
}

void CDrapeonApp::InsertLayerFiles(const CStringArray& paths, BOOL bSelectLast)
{
    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    CDrapeonView* pView = g_pView;
    if (pFrame == nullptr || pView == nullptr)
        return;
    const int nChoice = AskLayerPlace();
    if (nChoice == COpenLayerDialog::choiceCancel)
        return;
    CLayer* pSelected = pView->m_pSelLayer;
    CLayer* pLastInserted = nullptr;
    BOOL bSnapshot = FALSE;
    for (INT_PTR i = 0; i < paths.GetSize(); i++) {
        CFileStatus status;
        if (!bSnapshot && CFile::GetStatus(paths[i], status)) {
            pView->TakeUndoSnapshot();
            bSnapshot = TRUE;
        }
        CLayer* pLayer = ReadLayerFileAt(pFrame, paths[i]);
        if (pLayer == nullptr)
            continue;
        if (pLastInserted != nullptr)
            pFrame->InsertLayer(pFrame->FindLayerIndex(pLastInserted), pLayer, 1);
        else
            pFrame->InsertLayer(pSelected != nullptr ? pFrame->FindLayerIndex(pSelected) : -1, pLayer,
                                nChoice == COpenLayerDialog::choiceAbove ? 1 : -1);
        pLastInserted = pLayer;
    }
    if (pLastInserted == nullptr)
        return;
    pView->SetFocus();
    pView->Invalidate(FALSE);
    if (CLayerView* pLayers = pFrame->LayerView()) {
        pLayers->FillTree();
        CLayer* pMark = bSelectLast ? pLastInserted : pSelected;
        if (pMark != nullptr)
            pLayers->SelectLayerItem(pFrame->FindLayerIndex(pMark));
    }
    if (g_pDoc != nullptr)
        g_pDoc->SetModifiedFlag();
}
