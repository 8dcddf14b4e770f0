// Documents and document templates. A template ties a document class to the frame and
// view classes that show it and to one resource id (menu, accelerators, icon and the
// document strings "title\ndocName\nfileNewName\nfilterName\nfilterExt\nregId\nregName").
// Documents, frames and views are made by the template from their run-time classes and
// belong to the class library: a view deletes itself when its window goes, a frame too,
// and a document with m_bAutoDelete when its last view goes.
#pragma once
#include "fwarchive.h"
#include "fwcoll.h"
#include "fwcmd.h"

class CView;
class CFrameWnd;
class CDocTemplate;

// What a frame needs to make its view: passed through the creation of frames and views.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Also updates the captions of the document's frames.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Stores the full path, makes the file name the title and (bAddToMRU) adds the path to
    // the recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    void ClearPathName() { m_strPathName.Empty(); }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // ---- views
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    virtual CView* GetNextView(POSITION& rPosition) const;
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    // A document without views and with m_bAutoDelete closes itself.
    virtual void OnChangedViewList();
    virtual void UpdateFrameCounts();

    // ---- life
    virtual void DeleteContents() {}
    // DeleteContents, not modified.
    virtual BOOL OnNewDocument();
    // Opens the file (a failure there changes nothing and is reported), DeleteContents,
    // Serialize from the file. The caller keeps the path name and modified flag.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Serialize into a new file beside the target, which replaces the target only when all
    // went well: a failed save leaves the old file and the modified flag as they were.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the document's frames, DeleteContents, and deletes the document (m_bAutoDelete).
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    // ---- closing and saving
    // TRUE when pFrame may close: the last frame of a document asks SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Asks to save a modified document (Yes, No, Cancel); FALSE for Cancel or a failed save.
    virtual BOOL SaveModified();
    virtual void PreCloseFrame(CFrameWnd* pFrame) {}
    // Saves to lpszPathName, or asks for a name when it is null or empty; bReplace makes
    // the new name the document's.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    BOOL m_bAutoDelete;
    BOOL m_bEmbedded;

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;
    BOOL m_bModified;
    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;
    friend class CSingleDocTemplate;
    BOOL m_bContentsReplaced; // OnOpenDocument got as far as emptying the document
    BOOL SerializeFile(LPCTSTR lpszPathName, BOOL bSaving);
};

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

public:
    ~CDocTemplate() override;

    // Reads the document strings (the application does it when the template is added).
    virtual void LoadTemplate();
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    // yesAlreadyOpen (rpDocMatch set) for an open document of that path, yesAttemptNative
    // when the extension is the template's, else yesAttemptForeign.
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);

    virtual CDocument* CreateNewDocument();
    // A frame of the template's class with a view on pDoc; null when it cannot be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // A null path makes a new document. Returns null when it fails; the failure was told.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    HMENU m_hMenuShared;  // MDI: the menu of the template's frames
    HACCEL m_hAccelTable; // MDI: their accelerators

protected:
    // The docName string, else "Untitled": what new documents are called.
    CString DefaultDocName() const;
    // Frames of MDI templates are children of the main frame.
    DWORD m_dwFrameStyle;
    BOOL m_bLoaded;
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                       const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    // The one document and frame are made once and reused. A failed open leaves the
    // previous document, its path and its modified flag as they were.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

protected:
    void RestoreAfterFailedOpen(CDocument* pDocument, const CString& oldPath, const CString& oldTitle,
                                BOOL bWasModified);
    CDocument* m_pOnlyDoc;
};

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    // Loads the template's menu and accelerators from nIDResource.
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    // Each call makes a new document in a new frame.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // docName (or "Untitled") followed by the count of documents made so far.
    void SetDefaultTitle(CDocument* pDocument) override;

    CPtrList m_docList;
    UINT m_nUntitledCount;
};
