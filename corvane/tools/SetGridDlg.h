// The Set Grid dialog (161): the cell width and height of a grid's lattice and its angle.
#pragma once
#include "fw.h"

class CSetGridDlg : public CDialog {
public:
    explicit CSetGridDlg(CWnd* pParent = nullptr);

    void SetValues(int nWidth, int nHeight, int nAngle);

    int m_nWidth;
    int m_nHeight;
    int m_nAngle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
