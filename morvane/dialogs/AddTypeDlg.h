// Dialog 136 "Add Types Dialog Box": adds one style type under the tree's root, from the
// root's context menu.
#pragma once
#include "fw.h"

class CAddTypeDlg : public CDialog {
public:
    explicit CAddTypeDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    // Refuses an empty, forbidden or existing name and stays open; otherwise writes the type
    // into Styles.set, puts its node among the root's children and says so.
    void OnOK() override;
};
