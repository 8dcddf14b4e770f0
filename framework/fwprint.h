// Printing of a view: what the page loop of CView::OnFilePrint and the print preview tell the
// view's printing overridables.
//
// The print command (ID_FILE_PRINT, or ID_FILE_PRINT_DIRECT for the default printer without
// the dialog) runs, on the view:
//   OnPreparePrinting(pInfo)    - calls DoPreparePrinting: the print dialog with the page
//                                 range, or with no printer the library's message and FALSE
//   OnBeginPrinting(pDC, pInfo) - pDC is the printer (pDC->IsPrinting())
//   StartDoc with the document's title, then for each page from GetFromPage to GetToPage:
//     OnPrepareDC(pDC, pInfo)   - may end the job (m_bContinuePrinting FALSE); the default
//                                 does so after page 1 while the page count is unknown
//     StartPage, OnPrint(pDC, pInfo) with m_rectDraw the page, EndPage
//   OnEndPrinting(pDC, pInfo); EndDoc, or AbortDoc when the user cancelled in the printing
//   box or the printer failed.
// The print preview (ID_FILE_PRINT_PREVIEW) prepares the same way with m_bPreview, draws each
// page through OnPrepareDC and OnPrint onto the screen, and calls OnEndPrintPreview (whose
// default calls OnEndPrinting) when it closes.
#pragma once
#include "fwcommdlg.h"

struct CPrintInfo {
    CPrintInfo();
    ~CPrintInfo();

    CPrintDialog* m_pPD; // the print dialog; its m_pd.hDC is the printer once prepared
    BOOL m_bDirect;      // printing without the dialog
    BOOL m_bPreview;     // preparing or drawing the print preview
    BOOL m_bContinuePrinting;
    UINT m_nCurPage;         // the page being printed or previewed, from 1
    UINT m_nNumPreviewPages; // pages the preview shows at a time: 1 or 2
    CString m_strPageDesc;   // the preview's "Page %1\nPages %1-%2"
    LPVOID m_lpUserData;
    CRect m_rectDraw; // the page in logical units of the printer

    // 0xFFFF as the last page: the page count is not known.
    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    // The range to print: the one chosen in the dialog, else every page.
    UINT GetFromPage() const;
    UINT GetToPage() const;

private:
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;
};
