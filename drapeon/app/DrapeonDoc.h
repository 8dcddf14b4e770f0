// The one document of the 3D style program. The design itself lives in the view and in the
// main frame's scene; the document owns the design file, chooses by a name's extension what a
// save writes, runs the two save dialogs, and keeps the folder of its file dialogs, whether a
// design named on the command line waits for the view, and its own modified flag. Reached
// everywhere through g_pDoc.
#pragma once
#include "fw.h"

class CDrapeonDoc : public CDocument {
    DECLARE_DYNCREATE(CDrapeonDoc)
public:
    CDrapeonDoc();
    ~CDrapeonDoc() override;

    void Serialize(CArchive& ar) override;
    BOOL IsModified() override { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) override { m_bModified = bModified; }
    BOOL OnNewDocument() override;
    // The whole file is checked before the design is touched: a file that is no design
    // ("VERSION ERROR") or a damaged one ("read file error") fails with one message, and the
    // design, the path, the title and the modified flag stay as they were. Before the main
    // window exists (a name on the command line) only the magic is checked and the view reads
    // the file in its first update.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // By the name's last three characters; a design file for anything but the single-object
    // and picture kinds, which are refused with a message until they can be written.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;

    // The first 16 bytes of the file are the magic.
    static BOOL CheckMagic(CFile* pFile);
    // Whether a name's last three characters are one of the two spellings (upper, lower case).
    static BOOL HasKind(const CString& name, LPCTSTR lpszUpper);

    // The toolbar's save button.
    void FileSave() { OnFileSave(); }
    // The export dialog: any kind under any name, the document keeping its own.
    void SaveAsExport();

    CString m_strLastPath;
    int m_bOpenPending;
    int m_bModified;

    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The save dialog; IDOK with the chosen name.
    INT_PTR RunSaveDialog(LPCTSTR lpszTitle, LPCTSTR lpszFilter, LPCTSTR lpszDefExt, CString& name);
};

extern CDrapeonDoc* g_pDoc;
