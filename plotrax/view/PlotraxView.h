// Plotrax's one view: the current page of the sheet, fitted to the window through the unit
// scaler. It keeps the output mode the output bar switches and the printer's page.
#pragma once
#include "fw.h"
#include "UnitScaler.h"

class CPlotraxDoc;

enum PlotraxOutputMode {
    outputPrint = 0,
    outputPlot = 1,
};

class CPlotraxView : public CScrollView, public CUnitScalerView {
    DECLARE_DYNCREATE(CPlotraxView)
public:
    CPlotraxView();
    ~CPlotraxView() override;

    CPlotraxDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    // A new printer page from a printer device context: HORZSIZE and VERTSIZE become the
    // sheet's length and width and the page in millimetres, HORZRES and VERTRES the page in
    // pixels; the sheet is fitted again at the next painting.
    void SetPrinterPage(CDC& dcPrinter);
    // "Pattern Output Center ..." with the style of the settings, in the current language.
    static CString SheetTitle();

    void GetScalerClientSize(int32_t& cx, int32_t& cy) const override;
    SheetPoint GetScalerScrollPosition() const override;
    void SetScalerScrollSizes(int32_t cx, int32_t cy) override;

    CUnitScaler m_scaler;
    int32_t m_nPageWidth; // printable area in device pixels
    int32_t m_nPageHeight;
    int32_t m_nPageWidthMm;
    int32_t m_nPageHeightMm;
    int32_t m_nOutputMode; // PlotraxOutputMode

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
