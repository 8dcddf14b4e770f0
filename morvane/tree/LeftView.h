// The left pane: the style database as a tree. The children of a style type or a style are
// read from disk each time the node expands and thrown away when it collapses.
#pragma once
#include "fw.h"

class CDatabaseTreeCtrl;

class CLeftView : public CView {
    DECLARE_DYNCREATE(CLeftView)
public:
    CLeftView();
    ~CLeftView() override;

    CDatabaseTreeCtrl& GetTree() const { return *m_pTree; }

    // The root and the style types.
    void BuildTree();
    // The markers and styles of a type, built anew.
    void RefreshTypeNode(HTREEITEM hType, BOOL bExpand);
    // The configuration files and programs of a style, with their sizes and pieces.
    void BuildStyleChildren(HTREEITEM hStyle);
    // After hInsertAfter, or among the siblings sorted by text with TVI_SORT.
    HTREEITEM InsertNode(HTREEITEM hParent, int nKind, LPCTSTR lpszText, int nImage, int nSelectedImage,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Command 137: after a question, removes the selected marker from marker.set, with its
    // folder of sheets when no other marker names that folder, and rebuilds its type.
    void DeleteMarker();

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void BuildMarkers(HTREEITEM hType);
    void BuildStyles(HTREEITEM hType);
    void BuildConfigFiles(HTREEITEM hStyle, const CString& strFolder);
    void BuildPrograms(HTREEITEM hStyle, const CString& strFolder);
    void BuildSizes(HTREEITEM hProgram, const CString& strFolder, const CString& strPieceFolder);

    CDatabaseTreeCtrl* m_pTree;
    CImageList m_images;
};
