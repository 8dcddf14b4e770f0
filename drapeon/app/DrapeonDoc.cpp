#include "DrapeonDoc.h"

#include "DrapeonApp.h"

CDrapeonDoc* g_pDoc;

IMPLEMENT_DYNCREATE(CDrapeonDoc, CDocument)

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
