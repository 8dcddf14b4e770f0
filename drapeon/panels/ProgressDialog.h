// The thin caption-less popup over the toolbar that shows how far texture building or the
// reading of a design's layers has come.
#pragma once
#include "LayerProgressCtrl.h"
#include "fw.h"

class CProgressDialog : public CDialog {
public:
    CProgressDialog();

    BOOL Create(CWnd* pParent);
    void Begin(int n);
    void Step();
    void Finish();
    // Always 26 pixels high; nHeight is taken for its callers' sake only.
    void Place(int x, int y, int nWidth, int nHeight);

    CLayerProgressCtrl m_progress;
    int m_nTotal;
    int m_nDone;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
