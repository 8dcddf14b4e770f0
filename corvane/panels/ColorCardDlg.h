// The International Color Card (dialog 173): the entries of a colour book, one column of
// entries per page, with a strip of the columns (each cell in the colour of its middle
// entry) that a marker, its arrows or a drag move along. An entry is picked by a click or by
// its key number. "Pick" closes it and asks its owner to open Pick up Color instead.
#pragma once
#include "ColorBookFolder.h"
#include "ColorPicker.h"
#include "ColorSwatch.h"

class CColorCardDlg : public CPickerDialog {
public:
    explicit CColorCardDlg(CWnd* pParent = nullptr);

    COLORREF m_crInitial;
    COLORREF m_crCurrent; // the result
    CComboBox m_wndBooks;
    CColorSwatch m_wndNewColor;
    CColorSwatch m_wndOldColor;
    CString m_strCyan;
    CString m_strBlack;
    CString m_strKey;
    CString m_strMagenta;
    CString m_strYellow;
    UINT m_nKeyNumber;
    int m_nRowsPerColumn;
    BOOL m_bRecalcCells;
    int m_nColumns;
    int m_nTallCells;
    int m_nCellHeight;
    int m_nFramedEntry;
    int m_nSelEntry;
    BOOL m_bUpPressed;
    BOOL m_bDownPressed;
    BOOL m_bDragging;
    int m_nMarkedColumn;
    int m_nColumn;
    RECT m_rcStrip;
    RECT m_rcPage;
    CString m_strFolder; // where books.ini and the books lie

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The selected book's file, empty while no book is listed; its entries.
    CString BookPath() const;
    int EntryCount() const;
    // An entry's colour and name; entries past the book's end are white without a name.
    COLORREF GetEntryColor(int nEntry, CString* pName = nullptr) const;
    // The strip's cells (m_nColumns of them, from the top) and the page's slots.
    CRect CellRect(int nColumn) const;
    int CellCentre(int nColumn) const;
    int ColumnAt(int y) const;
    CRect SlotRect(int nRow) const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnChangeIndex();
    afx_msg void OnSelChangeBooks();
    afx_msg void OnPick();
    DECLARE_MESSAGE_MAP()

private:
    void LayOutStrip();
    void DrawStrip(CDC* pDC);
    void DrawArrow(CDC* pDC, BOOL bUp, BOOL bFilled);
    void DrawColumnMarker(CDC* pDC, int nColumn);
    void DrawPage(CDC* pDC, int nColumn);
    void DrawSelectionFrame(CDC* pDC);
    void SelectEntryAt(CPoint point);
    void ShowEntry(int nEntry);
    void FindByKey(UINT nKey);
    CRect ArrowBand(BOOL bUp) const;
};
