// "COSTUME" (dialog 405): the chips of a colour book page by page, with a page slider
// coloured by each page's middle chip. A chip is picked by a click or by its number;
// PICKCOLOR switches to the colour picker.
#pragma once
#include "BookPages.h"
#include "ColorBook.h"
#include "ColorSwatch.h"
#include "ColourPicking.h"

#include <vector>

class CColorCardDlg : public CColourDialog {
public:
    // A book declaring more chips is read as this many: every chip is read when the
    // dialog opens.
    static constexpr int kMaxChips = 5000;

    explicit CColorCardDlg(CWnd* pParent = nullptr);

    COLORREF m_crInitial; // set by the opener
    COLORREF m_crNew;     // the result
    int m_nNumber;        // the chip number edit
    CString m_strCyan, m_strMagenta, m_strYellow, m_strBlack, m_strKey;
    CComboBox m_wndBooks;
    CColorSwatch m_wndOld;
    CColorSwatch m_wndNew;
    int m_nRows;
    int m_nPage;
    int m_nSelected;  // -1: none
    int m_nMarked;    // the page the slider's marker stands at, -1: none
    BOOL m_bNewLayout;
    BOOL m_bDragging, m_bUpPressed, m_bDownPressed;
    CRect m_rcTrack;
    CRect m_rcChips;
    CBookPages m_pages;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The current book's file; empty when its name cannot be a file of the book folder.
    CString BookPath() const;
    int ChipCount() const { return (int)m_chips.size(); }
    // Chip n of the current book; false when the book has none.
    bool GetChip(int n, colorbook::Entry* pChip) const;
    COLORREF ChipColour(int n) const;
    // The chip area's cell k of the current page, in dialog coordinates.
    CRect CellRect(int k) const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnNumberEdited();
    afx_msg void OnBookChosen();
    afx_msg void OnBookTyped();
    afx_msg void OnPickColor();
    DECLARE_MESSAGE_MAP()

private:
    void ReadChips();
    void LayOutPages();
    void PaintSlider(CDC* pDC);
    void MoveMarker(CDC* pDC, int nPage);
    void DrawMarker(CDC* pDC, int nPage);
    void PaintPage(CDC* pDC);
    void ShowChip(int n);
    void RedrawPage();

    std::vector<std::string> m_chips; // the [PANTONE] texts; empty: no such chip
};
