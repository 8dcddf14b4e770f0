// The Open dialog of the 3D style program: the explorer open dialog with a child template that
// previews the selected file: the picture a design file keeps, or a BMP file itself, with its
// width, height, colours and size. The preview and the "Show Preview" switch are shared by all
// instances (one dialog runs at a time); the switch is remembered from one dialog to the next.
#pragma once
#include "fw.h"

#include "BmpDialogIds.h"


class CBmpDialog : public CFileDialog {
    DECLARE_DYNAMIC(CBmpDialog)
public:
    CBmpDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
               DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
               CWnd* pParentWnd = nullptr);
    ~CBmpDialog() override;

    // The shared preview: a bitmap (BMP files) or a packed DIB (design files).
    static HBITMAP s_hBitmap;
    static HGLOBAL s_hDib;
    static int s_nDibWidth;
    static int s_nDibHeight;
    static BOOL s_bShowPreview;
    static void FreePreview();
    // A design file's stored preview as a packed 24-bit DIB, or null: none stored, or a
    // file that cannot be read or holds a damaged preview. *pbForeign: not a design file.
    static HGLOBAL ReadDesignPreview(LPCTSTR lpszPath, bool* pbForeign, int* pnWidth, int* pnHeight);

protected:
    void OnInitDone() override;
    void OnFileNameChange() override;
    BOOL OnFileNameOK() override;
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnShowPreview();
    DECLARE_MESSAGE_MAP()

private:
    void LoadPreview();
    void ShowTexts(const CString& path);
    void ClearTexts();
    void RepaintArea();
};
