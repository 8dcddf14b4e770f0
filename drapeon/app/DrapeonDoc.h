// The one document of the 3D style program. The design itself lives in the view and in the
// main frame's scene; the document keeps the folder of its file dialogs, whether a design
// named on the command line waits for the view, and its own modified flag. Reached
// everywhere through g_pDoc.
#pragma once
#include "fw.h"

class CDrapeonDoc : public CDocument {
    DECLARE_DYNCREATE(CDrapeonDoc)
public:
    CDrapeonDoc();
    ~CDrapeonDoc() override;

    BOOL IsModified() override { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) override { m_bModified = bModified; }

    CString m_strLastPath;
    int m_bOpenPending;
    int m_bModified;
};

extern CDrapeonDoc* g_pDoc;
