// The right pane: the item list beside the database tree. It shows the contents of the node
// selected in the tree, with columns by the node's kind, or the hits of a style search; a
// click on a hit selects its style in the tree, a double click goes down the tree.
#pragma once
#include "fw.h"

class CDatabaseTreeCtrl;
class CLeftView;

class CMorvaneView : public CListView {
    DECLARE_DYNCREATE(CMorvaneView)
public:
    CMorvaneView();
    ~CMorvaneView() override;

    // The contents of the tree's selected node; with none the rows go and the columns stay.
    void FillList();
    // No rows and no columns.
    void ClearList();
    // The first nCount hits of a search: style names and their types, one row each.
    void ShowSearchResults(const CString* pNames, const CString* pTypes, int nCount);
    // The last plain file that the path (wildcards allowed) names: its title (name without
    // extension), its size as "<n>Byte" and its local last write time. 0, with the outputs
    // unchanged, when it names none.
    static int GetFileInfo(LPCTSTR lpszPath, CString& rTitle, CString& rSize, CString& rDate);

    // The node kind of the node last shown.
    int ShownKind() const { return m_nKind; }

    void OnInitialUpdate() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Column {
        LPCTSTR lpszHeading;
        int nWidth;
    };
    void SetColumns(std::initializer_list<Column> columns);
    void DeleteColumns();
    void AddRow(std::initializer_list<CString> cells);
    // The row under the point, in any column; -1 for none.
    int RowAt(CPoint point) const;
    void FillChildren(HTREEITEM hItem, LPCTSTR lpszHeading);
    void FillPieces(HTREEITEM hSize);
    void FillConfigFiles(HTREEITEM hConfig);
    void FillMarker(HTREEITEM hMarker);
    CDatabaseTreeCtrl* Tree() const;
    CLeftView* LeftView() const;

    CImageList m_images;
    int m_nKind;
};
