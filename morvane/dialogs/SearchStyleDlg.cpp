#include "SearchStyleDlg.h"

#include "core/StyleSearch.h"
#include "database/StyleFiles.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"

#include <string>

CSearchStyleDlg::CSearchStyleDlg(CWnd* pParent)
    : CDialog(IDD_SEARCH_STYLE, pParent), m_hitNames(kMaxSearchHits), m_hitTypes(kMaxSearchHits), m_nHits(0)
{
}

BOOL CSearchStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_SEARCH_TEXT));
    return FALSE;
}

void CSearchStyleDlg::OnOK()
{
    CMainFrame* pFrame = MorvaneMainFrame();
    CMorvaneView* pList = pFrame != nullptr ? pFrame->GetListView() : nullptr;
    if (pList != nullptr) {
        pFrame->SetActiveView(pList);
        pList->ClearList();
    }
    GetDlgItemText(IDC_SEARCH_TEXT, m_strSearchText);
    m_nHits = 0;
    std::string types, index;
    if (AfxReadWholeFile(PatternFile("styles.set"), types)) {
        AfxReadWholeFile(PatternFile("style.set"), index);
        SearchStyles(types, index, (LPCTSTR)m_strSearchText, kMaxSearchHits,
                     [&](const std::string& style, const std::string& type) {
                         m_hitNames[m_nHits] = style.c_str();
                         m_hitTypes[m_nHits] = type.c_str();
                         ++m_nHits;
                     });
    }
    if (pList != nullptr)
        pList->ShowSearchResults(HitNames(), HitTypes(), m_nHits);
    EndDialog(IDOK);
}
