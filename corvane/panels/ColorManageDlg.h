// The "Color Management" panel: counts the distinct colours of the active style (inside its
// current grid when there is one), merging colours within a tolerance, shows them eight at a
// time and replaces one of them by a chosen colour.
#pragma once
#include "ColorSwatch.h"
#include "fw.h"

#include <cstdint>
#include <vector>

// What the panel works on: the active style's picture and the part of it that counts.
class CColorManageTarget {
public:
    virtual ~CColorManageTarget() = default;
    // The picture and its size; null when there is none.
    virtual HBITMAP ColorImage(int& nWidth, int& nHeight) = 0;
    // The working area clipped to the picture (right and bottom exclusive) and, when only
    // part of it counts, one byte per pixel of the area, row by row; empty: all of it.
    virtual void ColorArea(RECT& rcArea, std::vector<uint8_t>& mask) = 0;
    virtual void BeforeColorChange() = 0;              // the undo snapshot
    virtual void AfterColorChange(const RECT& rcArea) = 0; // repaint, mark modified
};

class CColorManageDlg : public CDialog {
public:
    CColorManageDlg();
    BOOL Create(CWnd* pFrame);
    // Selects and shows the first table entry the colour matches; nothing without one.
    void ShowColor(COLORREF cr);
    // The active style's target, or null; set by the style view.
    static CColorManageTarget* (*s_pfnTarget)();

    CColorSwatch m_wndReplaceSwatch;
    CColorSwatch m_wndSlots[8];
    CScrollBar m_wndTableScroll;
    UINT m_nStatTolerance;
    std::vector<COLORREF> m_aColors;
    int m_nSelEntry;
    int m_nFramedEntry;
    COLORREF m_crReplace;
    int m_nTopRow;
    int m_nScrollMax;
    int m_nScrollMin;

    afx_msg void OnStartPicking();
    afx_msg void OnReplaceColor();
    afx_msg void OnSelectColor();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL ReadTolerance();
    void ShowRow();
    void DrawSlotFrame();
    void DrawFrameOf(int nEntry);
    // The area's pixels as 32-bit values (0x00RRGGBB) and whether each counts.
    BOOL ReadArea(CColorManageTarget* pTarget, HBITMAP& hImage, int& w, int& h, RECT& rc, std::vector<uint8_t>& mask,
                  std::vector<uint32_t>& px);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSpinDelta(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnPickColor(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
