// The right pane: a list control in report view beside the database tree.
#pragma once
#include "fw.h"

class CMorvaneView : public CListView {
    DECLARE_DYNCREATE(CMorvaneView)
public:
    CMorvaneView();
    ~CMorvaneView() override;
};
