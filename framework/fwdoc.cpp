#include "fwdoc.h"
#include "fwapp.h"
#include "fwframe.h"
#include "fwmodule.h"
#include "fwres.h"
#include "fwservices.h"
#include "fwtext.h"
#include "fwview.h"

#include <algorithm>
#include <new>
#include <vector>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {
// The name part of a path (after the last backslash, slash or drive colon).
CString FileNameOf(const CString& path)
{
    int cut = path.ReverseFind('\\');
    int slash = path.ReverseFind('/');
    if (slash > cut)
        cut = slash;
    if (cut < 0)
        cut = path.Find(':');
    return path.Mid(cut + 1);
}

// Writing goes to a new file beside the target, which takes the target's place only once
// everything is written: a save that fails half-way leaves the old file whole.
class CSafeSaveFile : public CFile {
public:
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) override
    {
        m_strTarget = AfxGetFullPathName(lpszFileName);
        int cut = m_strTarget.ReverseFind('\\');
        std::wstring folder = AfxGbkToWide(cut >= 0 ? (LPCTSTR)m_strTarget.Left(cut + 1) : ".");
        wchar_t temp[MAX_PATH + 16];
        if (::GetTempFileNameW(folder.c_str(), L"~sv", 0, temp) != 0) {
            CString tempName(temp);
            if (CFile::Open(tempName, nOpenFlags, pError)) {
                m_strTemp = tempName;
                SetFilePath(m_strTarget);
                return TRUE;
            }
            ::DeleteFileW(temp);
        }
        // No room for a file beside it (a folder one may write into but not create in).
        return CFile::Open(lpszFileName, nOpenFlags, pError);
    }
    void Close() override
    {
        CFile::Close();
        if (m_strTemp.IsEmpty())
            return;
        std::wstring from = AfxGbkToWide(m_strTemp), to = AfxGbkToWide(m_strTarget);
        m_strTemp.Empty();
        if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH)) {
            LONG err = (LONG)::GetLastError();
            ::DeleteFileW(from.c_str());
            CFileException::ThrowOsError(err, m_strTarget);
        }
    }
    void Abort() override
    {
        CFile::Abort();
        if (!m_strTemp.IsEmpty()) {
            std::wstring from = AfxGbkToWide(m_strTemp);
            ::DeleteFileW(from.c_str());
            m_strTemp.Empty();
        }
    }
    ~CSafeSaveFile() override
    {
        if (!m_strTemp.IsEmpty())
            Abort();
    }

private:
    CString m_strTarget;
    CString m_strTemp;
};

// The frames showing a document's views, each once, in view order.
std::vector<CFrameWnd*> FramesOf(const CDocument* pDoc)
{
    std::vector<CFrameWnd*> frames;
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
        CFrameWnd* pFrame = pDoc->GetNextView(pos)->GetParentFrame();
        if (pFrame != nullptr && std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    return frames;
}
} // namespace

// ---------------------------------------------------------------- CDocument

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument()
    : m_bAutoDelete(TRUE), m_bEmbedded(FALSE), m_pDocTemplate(nullptr), m_bModified(FALSE), m_bContentsReplaced(FALSE)
{
}

CDocument::~CDocument()
{
    // Views that outlive the document (deleted by hand) must not call back into it.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != nullptr;)
        static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    m_viewList.RemoveAll();
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = AfxGetFullPathName(lpszPathName);
    SetTitle(FileNameOf(m_strPathName));
    if (bAddToMRU && AfxGetApp() != nullptr)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView)
{
    if (pView == nullptr || m_viewList.Find(pView) != nullptr)
        return;
    if (pView->m_pDocument != nullptr && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = m_viewList.Find(pView);
    if (pos == nullptr)
        return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    OnChangedViewList(); // may delete this
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return static_cast<CView*>(m_viewList.GetNext(rPosition));
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
        CView* pView = GetNextView(pos);
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    std::vector<CFrameWnd*> frames = FramesOf(this);
    int n = (int)frames.size();
    for (int i = 0; i < n; ++i) {
        frames[(size_t)i]->m_nWindow = n == 1 ? 0 : i + 1;
        if (frames[(size_t)i]->m_hWnd != nullptr)
            frames[(size_t)i]->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CFile* pFile = (nOpenFlags & CFile::modeCreate) && !(nOpenFlags & CFile::modeNoTruncate) ? new CSafeSaveFile
                                                                                             : new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (bAbort) {
        pFile->Abort();
        delete pFile;
        return;
    }
    try {
        pFile->Close();
    } catch (...) {
        pFile->Abort();
        delete pFile;
        throw;
    }
    delete pFile;
}

BOOL CDocument::SerializeFile(LPCTSTR lpszPathName, BOOL bSaving)
{
    UINT nIDP = bSaving ? AFX_IDP_FAILED_TO_SAVE_DOC : AFX_IDP_FAILED_TO_OPEN_DOC;
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName,
                           bSaving ? CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive
                                   : CFile::modeRead | CFile::shareDenyWrite,
                           &fe);
    if (pFile == nullptr) {
        // Nothing changed yet: the document is as it was.
        ReportSaveLoadException(lpszPathName, &fe, bSaving, nIDP);
        return FALSE;
    }
    if (!bSaving) {
        m_bContentsReplaced = TRUE;
        DeleteContents();
        SetModifiedFlag(); // while half read
    }
    CException* pError = nullptr;
    CMemoryException outOfMemory;
    outOfMemory.m_bAutoDelete = FALSE; // lives here; Delete leaves it
    try {
        CArchive ar(pFile, (bSaving ? CArchive::store : CArchive::load) | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        CFile* p = pFile;
        pFile = nullptr;
        ReleaseFile(p, FALSE); // a save's new file replaces the old one here
    } catch (CException* e) {
        pError = e;
    } catch (const std::bad_alloc&) {
        pError = &outOfMemory;
    } catch (...) {
        // Not the library's to report: the file is let go and the caller hears of it.
        if (pFile != nullptr)
            ReleaseFile(pFile, TRUE);
        throw;
    }
    if (pError != nullptr) {
        if (pFile != nullptr)
            ReleaseFile(pFile, TRUE);
        if (!bSaving)
            DeleteContents();
        ReportSaveLoadException(lpszPathName, pError, bSaving, nIDP);
        pError->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) { return SerializeFile(lpszPathName, FALSE); }

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) { return SerializeFile(lpszPathName, TRUE); }

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault)
{
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return; // told already
    char text[512] = "";
    if (e == nullptr || !e->GetErrorMessage(text, sizeof(text)) || text[0] == '\0') {
        CString prompt;
        AfxFormatString1(prompt, nIDPDefault, lpszPathName);
        AfxCopyGbk(text, prompt, (int)sizeof(text));
    }
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE; // the last view going must not delete the document now
    while (!m_viewList.IsEmpty()) {
        CView* pView = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();
        } else {
            pView->DestroyWindow();
        }
        // A window that would not go still loses the document.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
            RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    for (CFrameWnd* pOther : FramesOf(this))
        if (pOther != pFrame)
            return TRUE; // another frame still shows the document
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : FileNameOf(m_strPathName);
    if (name.IsEmpty())
        name = AfxLoadStandardString(AFX_IDS_UNTITLED);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDocument::DoFileSave()
{
    DWORD attr = AfxGetFileAttributes(m_strPathName);
    // A read-only file asks for another name.
    if (m_strPathName.IsEmpty() || (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_READONLY)))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName;
    BOOL bAsked = newName.IsEmpty();
    if (bAsked) {
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            newName = m_strTitle;
            int bad = newName.FindOneOf(":/\\");
            if (bad >= 0)
                newName = newName.Left(bad);
            CString ext;
            if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) &&
                !ext.IsEmpty()) {
                int semi = ext.Find(';');
                newName += semi >= 0 ? ext.Left(semi) : ext;
            }
        }
        CWinApp* pApp = AfxGetApp();
        if (pApp == nullptr ||
            !pApp->DoPromptFileName(newName, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE,
                                    m_pDocTemplate))
            return FALSE;
    }
    BOOL bExisted = AfxFileExists(newName);
    if (!OnSaveDocument(newName)) {
        // A file the failed save made under a name just chosen is not left behind.
        if (bAsked && !bExisted && AfxFileExists(newName))
            AfxDeleteFile(newName);
        return FALSE;
    }
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

// ---------------------------------------------------------------- CDocTemplate

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_hMenuShared(nullptr), m_hAccelTable(nullptr), m_dwFrameStyle(WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE),
      m_bLoaded(FALSE)
{
}

CDocTemplate::~CDocTemplate()
{
    if (m_hMenuShared != nullptr)
        ::DestroyMenu(m_hMenuShared);
}

void CDocTemplate::LoadTemplate()
{
    if (m_bLoaded)
        return;
    m_strDocStrings = AfxLoadString(m_nIDResource);
    m_bLoaded = TRUE;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    return AfxExtractSubString(rString, m_strDocStrings, (int)index);
}

CString CDocTemplate::DefaultDocName() const
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
        name = AfxLoadStandardString(AFX_IDS_UNTITLED);
    return name;
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }
void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->GetPathName().IsEmpty() && pDoc->GetPathName().CompareNoCase(lpszPathName) == 0) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString exts;
    if (GetDocString(exts, filterExt) && !exts.IsEmpty()) {
        CString name = FileNameOf(lpszPathName);
        int dot = name.ReverseFind('.');
        CString ext = dot >= 0 ? name.Mid(dot) : CString();
        // ".a;.b" or "*.a;*.b"
        for (int i = 0; !ext.IsEmpty(); ++i) {
            CString one;
            if (!AfxExtractSubString(one, exts, i, ';'))
                break;
            one.Trim();
            if (one.Left(1) == "*")
                one = one.Mid(1);
            if (one.CompareNoCase(ext) == 0)
                return yesAttemptNative;
        }
    }
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr)
        return nullptr;
    CObject* pObject = m_pDocClass->CreateObject();
    CDocument* pDoc = DYNAMIC_DOWNCAST(CDocument, pObject);
    if (pDoc == nullptr) {
        delete pObject;
        return nullptr;
    }
    AddDocument(pDoc);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (m_pFrameClass == nullptr)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* pObject = m_pFrameClass->CreateObject();
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pObject);
    if (pFrame == nullptr) {
        delete pObject;
        return nullptr;
    }
    // A frame that fails after its view joined the document must not take the document
    // with it: the caller decides about the document.
    BOOL bAutoDelete = pDoc != nullptr ? pDoc->m_bAutoDelete : FALSE;
    if (pDoc != nullptr)
        pDoc->m_bAutoDelete = FALSE;
    BOOL bLoaded = pFrame->LoadFrame(m_nIDResource, m_dwFrameStyle, nullptr, &context);
    if (pDoc != nullptr)
        pDoc->m_bAutoDelete = bAutoDelete;
    return bLoaded ? pFrame : nullptr; // a frame that failed deleted itself
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;)
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing a document takes it out of the list.
    for (;;) {
        POSITION pos = GetFirstDocPosition();
        if (pos == nullptr)
            break;
        CDocument* pDoc = GetNextDoc(pos);
        pDoc->OnCloseDocument();
        // A document that survives its closing (no auto-delete) lives on outside the template.
        pos = GetFirstDocPosition();
        if (pos != nullptr && GetNextDoc(pos) == pDoc)
            RemoveDocument(pDoc);
    }
}

BOOL CDocTemplate::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---------------------------------------------------------------- CSingleDocTemplate

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr)
{
}

CSingleDocTemplate::~CSingleDocTemplate() = default;

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    return m_pOnlyDoc != nullptr ? BEFORE_START_POSITION : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* pDoc = rPos == BEFORE_START_POSITION ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return pDoc;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) { pDocument->SetTitle(DefaultDocName()); }

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    BOOL bCreated = FALSE;
    if (pDocument != nullptr) {
        if (!pDocument->SaveModified())
            return nullptr; // the user kept the document
        std::vector<CFrameWnd*> frames = FramesOf(pDocument);
        pFrame = !frames.empty() ? frames.front() : DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    } else {
        pDocument = CreateNewDocument();
        if (pDocument == nullptr) {
            AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_TO_CREATE_DOC));
            return nullptr;
        }
        bCreated = TRUE;
    }
    BOOL bFrameCreated = FALSE;
    if (pFrame == nullptr) {
        pFrame = CreateNewFrame(pDocument, nullptr);
        if (pFrame == nullptr) {
            AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_TO_CREATE_DOC));
            if (bCreated)
                delete pDocument;
            return nullptr;
        }
        bFrameCreated = TRUE;
    }

    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            if (bFrameCreated)
                pFrame->DestroyWindow(); // takes the new document along
            return nullptr;
        }
    } else {
        CWaitCursor wait;
        CString oldPath = pDocument->GetPathName();
        CString oldTitle = pDocument->GetTitle();
        BOOL bWasModified = pDocument->IsModified();
        pDocument->m_bContentsReplaced = FALSE;
        pDocument->SetModifiedFlag(FALSE);
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            if (bFrameCreated) {
                pFrame->DestroyWindow();
                return nullptr;
            }
            RestoreAfterFailedOpen(pDocument, oldPath, oldTitle, bWasModified);
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName);
    }

    CWinThread* pThread = AfxGetThread();
    if (bFrameCreated && pThread != nullptr && pThread->m_pMainWnd == nullptr)
        pThread->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

void CSingleDocTemplate::RestoreAfterFailedOpen(CDocument* pDocument, const CString& oldPath,
                                                const CString& oldTitle, BOOL bWasModified)
{
    // The one document is reused: a file that failed while being read has emptied it,
    // and an emptied document under the old name would overwrite that file at the next
    // save. Read the old file back; without one the document starts anew.
    if (pDocument->m_bContentsReplaced) {
        BOOL bBack = !oldPath.IsEmpty() && AfxFileExists(oldPath) && pDocument->OnOpenDocument(oldPath);
        if (!bBack) {
            pDocument->OnNewDocument();
            SetDefaultTitle(pDocument);
            pDocument->UpdateAllViews(nullptr);
            return;
        }
        pDocument->UpdateAllViews(nullptr);
    }
    pDocument->m_strPathName = oldPath;
    if (pDocument->GetTitle() != oldTitle)
        pDocument->SetTitle(oldTitle);
    pDocument->SetModifiedFlag(bWasModified);
}

// ---------------------------------------------------------------- CMultiDocTemplate

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_nUntitledCount(0)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    m_hMenuShared = ::LoadMenuW(hInst, MAKEINTRESOURCEW(nIDResource));
    m_hAccelTable = ::LoadAcceleratorsW(hInst, MAKEINTRESOURCEW(nIDResource));
}

CMultiDocTemplate::~CMultiDocTemplate() = default;

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    POSITION pos = m_docList.Find(pDoc);
    if (pos != nullptr)
        m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    title.Format("%s%u", (LPCTSTR)DefaultDocName(), m_nUntitledCount + 1);
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == nullptr) {
        AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_TO_CREATE_DOC));
        return nullptr;
    }
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    if (pFrame == nullptr) {
        AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_TO_CREATE_DOC));
        delete pDocument;
        return nullptr;
    }
    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            pFrame->DestroyWindow(); // takes the document along
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        CWaitCursor wait;
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            pFrame->DestroyWindow();
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
