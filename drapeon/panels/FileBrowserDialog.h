// The file browser: a modeless window of the main frame that shows the design, layer, grid or
// outline files of one folder as pages of twelve thumbnails (3 columns, 4 rows) beside a
// folder tree, and hands the chosen file, or several layer files chosen with Shift, to the
// application. Created hidden with the frame; shown and hidden, never ended, until the frame
// closes.
#pragma once
#include "fw.h"

#include "ColorButton.h"
#include "FolderTree.h"

class CFileBrowserDialog : public CDialog {
public:
    enum { typeDesign = CFolderTree::typeDesign, typeLayer, typeGrid, typeOutline };
    enum { kColumns = 3, kRows = 4 };

    CFileBrowserDialog();
    ~CFileBrowserDialog() override;

    void SetFileType(int nType);
    int GetFileType() const { return m_nFileType; }
    void SetOpen(BOOL bOpen) { m_bOpen = bOpen; }
    BOOL IsOpen() const { return m_bOpen; }
    // The cell of a file of the page shown, in client coordinates; FALSE for -1 and for files
    // of other pages.
    BOOL GetCellRect(int nIndex, CRect* pRect) const;
    void Recount();
    void RedrawSelection();
    void ClearSelection();
    void DrawFileCell(const CString& path, CDC* pDC, const CRect& rcCell);
    // The upright 1 : 2 box a grid or outline file's name is written in.
    static CRect NameBox(const CRect& rcCell);
    int FileCount() const { return (int)m_tree.m_fileList.GetSize(); }
    CString FileAt(int i) const { return m_tree.m_fileList[i]; }
    // What the cell of a design or layer file shows, as DrawFileCell finds it.
    enum CellKind { cellPicture, cellNoPicture, cellNotFound, cellFileError, cellVersionError };
    CellKind m_nLastCell;

    CStringArray m_chosen;
    int m_nSel;
    int m_nPrev;
    CString m_strSelPath;
    CBrush m_brush;
    enum { buttonFirst, buttonPrev, buttonNext, buttonLast, buttonDelete, buttonCancel, buttonOK, buttonCount };
    CColor_Button m_buttons[buttonCount];
    CStatic m_frame;
    CComboBox m_combo;
    CFolderTree m_tree;
    BOOL m_bOpen;
    int m_nLastPage;
    int m_nPageSize;
    int m_nPage;
    int m_cxCell;
    int m_cyCell;
    int m_nFileType;
    // The thumbnail area: frame 1205 in client coordinates.
    CRect m_rcArea;

    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnFirst();
    afx_msg void OnPrev();
    afx_msg void OnNext();
    afx_msg void OnLast();
    afx_msg void OnDelete();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTypeChanged();
    afx_msg LRESULT OnFileListChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFilePicked(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The index of the file in the cell under the point, -1 for none.
    int FileAtPoint(CPoint point) const;
    void SetCaptionForType();
    void GoToPage(int nPage);
    // The tree's selected folder (a file item's folder), or null.
    HTREEITEM SelectedFolderItem() const;
    CellKind ReadPreview(const CString& path, HGLOBAL* phDib);
    BOOL m_bPainted;
};
