// The Brush Option dialog (177): size, rigidity and clearance with their sliders, the tip
// widget that sets the angle and the roundness with the mouse, the brush preview, and the
// switch to a bitmap brush chosen in the Bitmap Brush dialog. It works on a copy of one
// brush; the caller takes the seven values after OK.
#pragma once
#include "BrushEntry.h"
#include "NotifySlider.h"

#include <functional>

// A static of the template whose face the dialog draws.
class CDrawnStatic : public CStatic {
public:
    std::function<void(CDC*, const CRect&)> m_fnDraw;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CBrushOptionDlg : public CDialog {
public:
    explicit CBrushOptionDlg(CWnd* pParent = nullptr);

    void SetBrush(const BrushEntry& brush);
    BrushEntry Brush() const;

    // The direction of a point seen from the tip widget's centre: degrees counterclockwise
    // from straight right, 0 <= angle < 360, truncated.
    static int DirectionOf(int dx, int dy);
    // The tip widget's rectangle and its two roundness handles, in the dialog's client area.
    CRect TipRect() const;
    void RoundnessHandles(CPoint* pFirst, CPoint* pSecond) const;

    int m_nKind;
    CString m_strBitmap;
    int m_nSize;
    int m_nRigidity;
    int m_nClearance;
    int m_nAngle;
    int m_nRoundness;
    BOOL m_bBitmapPen;
    int m_nSavedDiameter;
    int m_nSavedClearance;
    BOOL m_bDragRoundness;
    BOOL m_bDragAngle;
    CArray<POINT, POINT> m_aTipOutline;
    CNotifySlider m_sldSize;
    CNotifySlider m_sldRigidity;
    CNotifySlider m_sldClearance;
    int m_nEditSize, m_nEditRigidity, m_nEditClearance, m_nEditAngle, m_nEditRoundness;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg LRESULT OnBarValueChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSizeChange();
    afx_msg void OnRigidityChange();
    afx_msg void OnClearanceChange();
    afx_msg void OnRoundnessChange();
    afx_msg void OnAngleChange();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnBitmapBrushes();
    afx_msg void OnBitmapPen();
    DECLARE_MESSAGE_MAP()

private:
    int MaxSize() const { return m_nKind != 0 ? kBitmapBrushMaxSize : kRoundBrushMaxSize; }
    void ShowKind();
    void Refresh();
    BOOL ReadField(int nID, int& value, int nMin, int nMax);
    void RedrawPreview();
    void RedrawTip();
    void DrawPreview(CDC* pDC, const CRect& rc);
    void DrawTip(CDC* pDC, const CRect& rc);
    CDrawnStatic m_wndTip;
    CDrawnStatic m_wndPreview;
    BOOL m_bRefreshing;
    BOOL m_bPreviewFailureTold;
};
