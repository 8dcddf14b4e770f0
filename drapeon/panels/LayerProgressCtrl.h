// The progress bar of the progress dialog: drawn by the program, with a centred text that
// counts the layers while a design is read, or the percentage done.
#pragma once
#include "fw.h"

class CLayerProgressCtrl : public CProgressCtrl {
public:
    CLayerProgressCtrl();

    // Where the layer counts come from while a design is read: returns TRUE while reading and
    // fills the two counts. The main frame installs it; without one the percentage is shown.
    typedef BOOL (*LoadingSource)(int* pnTotal, int* pnRead);
    static void SetLoadingSource(LoadingSource pfn);

    void SetRange(int nMin, int nMax);
    int SetPos(int nPos);
    int StepIt() { return SetPos(m_nPos + m_nStep); }
    int SetStep(int nStep);
    void SetShowText(BOOL bShow);
    int GetPos() const { return m_nPos; }
    // The text a paint would draw now.
    CString ProgressText() const;

    int m_nPos;
    int m_nStep;
    int m_nMax;
    int m_nMin;
    CString m_strText;
    BOOL m_bShowText;
    int m_nBarWidth;
    COLORREF m_crBar;
    COLORREF m_crBack;
    COLORREF m_crTextOverBar;
    COLORREF m_crTextOverBack;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The filled fraction, 0 for an empty or reversed range.
    double Fraction() const;

    static LoadingSource s_pfnLoading;
};
