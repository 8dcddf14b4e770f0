// The document of one style picture. It owns the picture, a device-dependent bitmap that its
// one view draws and edits (the view replaces it through CCorvaneView::ReplaceImage only), and
// knows the library the style belongs to and the file it came from. Styles are saved into a
// library item through the Select Style dialog, or copied under any name as BMP content.
#pragma once
#include "fw.h"

class CCorvaneView;

class CCorvaneDoc : public CDocument {
    DECLARE_DYNCREATE(CCorvaneDoc)
public:
    CCorvaneDoc();
    ~CCorvaneDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // A library item's title is its category name and item name ("Jacket\coat"); any other
    // document keeps the title it is given.
    void SetTitle(LPCTSTR lpszTitle) override;
    // FALSE, and the document kept open and modified, when the save is cancelled or fails.
    BOOL SaveModified() override;

    // Save As into a library: FALSE when the dialog was cancelled or the save failed.
    BOOL DoSaveAs();
    // The picture as a packed 24-bit bitmap, owned by the caller; null without a picture.
    HGLOBAL CopyPictureDib() const;
    // The view that shows this document, or null.
    CCorvaneView* GetStyleView() const;

    COLORREF m_crBackground;
    CString m_strFilePath;
    int m_nImageWidth;
    int m_nImageHeight;
    HBITMAP m_hBitmap;
    int m_nScrollWidth;
    int m_nScrollHeight;
    BOOL m_bSaved;
    int m_nLibraryKind;
    int m_nImageFilter;
    BOOL m_bNew;

protected:
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnSaveAsKind(UINT nID);
    afx_msg void OnUpdateSaveKind(CCmdUI* pCmdUI);
    afx_msg void OnCloseKind();
    afx_msg void OnUpdateCloseKind(CCmdUI* pCmdUI);
    afx_msg void OnSaveImageFile();
    DECLARE_MESSAGE_MAP()

private:
    // Writes the picture as BMP content to the path and the view's grids beside the
    // document's item; bAnyName skips the refusal of other images' extensions.
    BOOL WritePicture(LPCTSTR lpszPath, BOOL bAnyName);
    void TakePicture(HBITMAP hBitmap, int nWidth, int nHeight);
    // A new style's picture from a packed bitmap waiting in memory; the handle is taken (and
    // cleared) whatever happens.
    BOOL TakeWaitingPicture(HGLOBAL& hWaiting);
};
