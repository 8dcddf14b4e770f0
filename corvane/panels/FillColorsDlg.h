// The Fill Colors dialog: colour stops dragged from the current-colour swatch onto a strip
// beside the colour bar, a mode (smooth or stripes) and a direction clicked in a small box,
// with a preview of the fill. The settings live in FillMoreColor.dat in the pattern folder;
// after OK the caller reads m_arrStops, m_bSmooth and m_dAngle.
#pragma once
#include "ColorSwatch.h"
#include "MultiFill.h"
#include "fw.h"

// Paints the band fill into the rectangle with one-pixel solid pens, each line's end pixel
// included, so the slanted lines that run upwards cover the top row too; clipping is the
// caller's. Fewer than two stops paint nothing.
void PaintMultiColourFill(CDC* pDC, const RECT& rc, const FillStop* pStops, int nStops, BOOL bSmooth, double dAngle);

// The fill settings file of the user: the pattern folder's FillMoreColor.dat.
CString FillSettingsPath();

class CFillColorsDlg : public CDialog {
public:
    explicit CFillColorsDlg(CWnd* pParent = nullptr);
    ~CFillColorsDlg() override;

    CArray<FillStop, const FillStop&> m_arrStops;
    int m_bSmooth;
    double m_dAngle;
    CColorSwatch m_wndCurColor;
    CArray<CColorSwatch*, CColorSwatch*> m_arrStopSwatches;
    int m_nCurStop;
    HCURSOR m_hCursor;
    int m_nSwatchSize[2];
    int m_bDragNew, m_bDragStop;

    // Keeps both lists ordered and the spans current; see the source for the cases.
    int InsertStop(CColorSwatch* pSwatch, BOOL bMoved);
    void PaintBar(CDC* pDC);
    // Without a DC: through a window DC of the dialog.
    void PaintPreview(CDC* pDC = nullptr);
    void DrawDirectionArrow(double dAngle, CDC* pDC = nullptr);
    // Rectangles of the controls in client pixels.
    CRect ControlRect(int nID) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg LRESULT OnSwatchClicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPickColor(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    afx_msg void OnSmooth();
    afx_msg void OnMulticolour();
    DECLARE_MESSAGE_MAP()

private:
    int CentreOf(int i) const;
    int IndexOfSwatch(HWND hWnd) const;
    void SetMode(int bSmooth);
    void InvalidateBar();
    void ReadSettings();
    HWND m_hPickSwatch; // the swatch a picker was opened for, kept across its switch buttons
};
