// Dialog 153 "Search Style": finds every style whose name begins with the typed text and has
// the item list show the hits. The main frame keeps it for its whole life, so the hits of the
// last search stay for the list to read.
#pragma once
#include "fw.h"

#include <vector>

class CSearchStyleDlg : public CDialog {
public:
    explicit CSearchStyleDlg(CWnd* pParent = nullptr);

    const CString* HitNames() const { return m_hitNames.data(); }
    const CString* HitTypes() const { return m_hitTypes.data(); }
    int HitCount() const { return m_nHits; }

    CString m_strSearchText;

protected:
    BOOL OnInitDialog() override;
    // Searches and shows the hits in the list pane; Cancel leaves list and hits alone.
    void OnOK() override;

    // Allocated once, for every search.
    std::vector<CString> m_hitNames;
    std::vector<CString> m_hitTypes;
    int m_nHits;
};
