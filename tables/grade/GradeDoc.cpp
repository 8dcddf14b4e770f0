#include "GradeDoc.h"

#include "GradeView.h"

IMPLEMENT_DYNCREATE(CGradeDoc, CDocument)

BEGIN_MESSAGE_MAP(CGradeDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

void CGradeDoc::Serialize(CArchive&) {}

BOOL CGradeDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    POSITION pos = GetFirstViewPosition();
    CGradeView* pView = pos != nullptr ? DYNAMIC_DOWNCAST(CGradeView, GetNextView(pos)) : nullptr;
    if (pView == nullptr || pView->m_pGrid == nullptr)
        return FALSE;
    return pView->m_pGrid->WriteGradeTable(lpszPathName);
}

void CGradeDoc::OnFileSaveAs() { DoSave(nullptr, FALSE); }
