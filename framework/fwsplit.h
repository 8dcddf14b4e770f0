// A static splitter: a grid of panes (views) of fixed rows and columns, separated by bars
// the user drags. Pane (row, col) is the child with id IdFromRowCol(row, col); the
// splitter itself usually is the frame's pane AFX_IDW_PANE_FIRST.
#pragma once
#include "fwframe.h"

#include <vector>

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // At most 16 rows and 16 columns.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    // A view of pViewClass in the pane; sizeInit is the pane's wanted width and height.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                            CCreateContext* pContext);

    int GetRowCount() const { return (int)m_rows.size(); }
    int GetColumnCount() const { return (int)m_cols.size(); }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    // The pane that is its frame's active view, or null.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    // Every column but the last gets its wanted width (at least its minimum, as far as
    // there is room); the last gets the rest. Rows likewise.
    virtual void RecalcLayout();

    int m_cxSplitter; // width of the bars between panes
    int m_cySplitter;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

protected:
    struct CRowColInfo {
        int nIdealSize;
        int nMinSize;
        int nCurSize;
    };
    // The bar under a point: column bar index in *pCol or row bar in *pRow (-1 none).
    void HitTestBars(CPoint pt, int* pRow, int* pCol) const;
    static void Distribute(std::vector<CRowColInfo>& info, int nTotal, int nGap);
    std::vector<CRowColInfo> m_rows;
    std::vector<CRowColInfo> m_cols;
    int m_nTrackRow; // bar being dragged
    int m_nTrackCol;
    CPoint m_ptTrackStart;
    int m_nTrackStartSize;    // column width when the drag began
    int m_nTrackStartRowSize; // row height likewise
    DECLARE_MESSAGE_MAP()
};
