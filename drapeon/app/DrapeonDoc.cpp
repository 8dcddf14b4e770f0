#include "DrapeonDoc.h"

#include "DrapeonApp.h"
#include "DrapeonView.h"
#include "MainFrm.h"

CDrapeonDoc* g_pDoc;

IMPLEMENT_DYNCREATE(CDrapeonDoc, CDocument)

BEGIN_MESSAGE_MAP(CDrapeonDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

const char kVersionError[] = "VERSION ERROR";
const char kReadError[] = "read file error";

CMainFrame* DesignFrame()
{
    return g_pView != nullptr && g_pView->GetSafeHwnd() != nullptr ? g_pView->GetMainFrame() : nullptr;
}

} // namespace

CDrapeonDoc::CDrapeonDoc() : m_bOpenPending(0), m_bModified(0)
{
    if (CDrapeonApp* pApp = static_cast<CDrapeonApp*>(AfxGetApp()))
        m_strLastPath = pApp->m_profile.m_strDesignFolder;
    g_pDoc = this;
}

CDrapeonDoc::~CDrapeonDoc()
{
    if (g_pDoc == this)
        g_pDoc = nullptr;
}

BOOL CDrapeonDoc::HasKind(const CString& name, LPCTSTR lpszUpper)
{
    CString upper = lpszUpper, lower = lpszUpper;
    lower.MakeLower();
    CString last = name.Right(3);
    return name.GetLength() >= 3 && (last == upper || last == lower);
}

BOOL CDrapeonDoc::CheckMagic(CFile* pFile)
{
    uint8_t bytes[scene::kDesignMagicSize];
    return pFile->Read(bytes, sizeof bytes) == sizeof bytes && scene::IsDesignMagic(bytes, sizeof bytes);
}

void CDrapeonDoc::Serialize(CArchive& ar)
{
    CWaitCursor wait;
    CFile* pFile = ar.GetFile();
    if (ar.IsStoring()) {
        g_pView->WriteBody(pFile, TRUE);
        g_pView->GetMainFrame()->WriteScene(pFile);
        SetModifiedFlag(FALSE);
        return;
    }
    // Opening goes through OnOpenDocument, which reads the file whole.
    AfxThrowNotSupportedException();
}

BOOL CDrapeonDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    if (CMainFrame* pFrame = DesignFrame()) {
        g_pView->DropDrawing();
        pFrame->ClearScene();
        pFrame->Invalidate();
        g_pView->ResetDesign(0);
        g_pView->ResetUndo();
    }
    return TRUE;
}

BOOL CDrapeonDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    CWaitCursor wait;
    if (!CheckMagic(&file)) {
        AfxMessageBox(kVersionError, MB_OK);
        return FALSE;
    }
    CMainFrame* pFrame = DesignFrame();
    if (AfxGetMainWnd() == nullptr || pFrame == nullptr) {
        m_bOpenPending = 1;
        return TRUE;
    }
    file.SeekToBegin();
    scene::DesignResult result = scene::designBadBody;
    try {
        result = g_pView->ReadDesign(&file, TRUE);
    } catch (CFileException* e) {
        e->Delete();
    }
    if (result != scene::designOk) {
        AfxMessageBox(result == scene::designBadMagic ? kVersionError : kReadError, MB_OK);
        return FALSE;
    }
    g_pView->ResetUndo();
    pFrame->Invalidate();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDrapeonDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    m_strLastPath = GetPathName();
    CString name = lpszPathName;
    // Single objects and pictures leave the document's own path and modified flag alone.
    if (HasKind(name, "GRD"))
        return g_pView->SaveSelectedGrid(name);
    if (HasKind(name, "PAT"))
        return g_pView->SaveSelectedOutline(name);
    if (HasKind(name, "BMP") || HasKind(name, "JPG"))
        return g_pView->SavePicture(name);
    return CDocument::OnSaveDocument(lpszPathName);
}

void CDrapeonDoc::OnFileSave()
{
    CString path = GetPathName();
    if (path.IsEmpty()) {
        OnFileSaveAs();
        return;
    }
    // A failed save leaves the design marked as changed.
    if (!OnSaveDocument(path))
        return;
    SetPathName(path, TRUE);
    SetModifiedFlag(FALSE);
}

INT_PTR CDrapeonDoc::RunSaveDialog(LPCTSTR lpszTitle, LPCTSTR lpszFilter, LPCTSTR lpszDefExt, CString& name)
{
    CFileDialog dialog(FALSE, lpszDefExt, nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, lpszFilter,
                       AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = lpszTitle;
    dialog.m_ofn.lpstrInitialDir = m_strLastPath;
    INT_PTR result = dialog.DoModal();
    if (result == IDOK)
        name = dialog.GetPathName();
    return result;
}

void CDrapeonDoc::OnFileSaveAs()
{
    CString name;
    if (RunSaveDialog("save file", "TAVO designfile(*.S3D)|*.S3D||", "S3D", name) == IDOK) {
        // The document takes a design file's name once it is written there.
        if (OnSaveDocument(name) && HasKind(name, "S3D"))
            SetPathName(name, TRUE);
        if (CMainFrame* pFrame = DesignFrame())
            pFrame->Invalidate();
    }
    m_strLastPath = GetPathName();
}

void CDrapeonDoc::SaveAsExport()
{
    CString name;
    if (RunSaveDialog("SAVE AS",
                      "TAVO DESGIN FILE(*.S3D)|*.S3D|BMPFILE(*.BMP)|*.BMP|JPGFILE(*.JPG)|*.JPG|GRIDFILE(*.GRD)|*.GRD|"
                      "OUTLINEFILE(*.PAT)|*.PAT||",
                      "GRD", name) == IDOK)
        OnSaveDocument(name);
}

// The panels' hot keys need no release here: the frame lets go of them while the question
// about saving is up, as for every box, and the panels take them along when they close.
BOOL CDrapeonDoc::CanCloseFrame(CFrameWnd* pFrame) { return CDocument::CanCloseFrame(pFrame); }
