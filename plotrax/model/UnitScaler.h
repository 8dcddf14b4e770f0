// The sheet view's mapping between sheet micrometres (y upwards) and the pixels of its
// scroll area (y downwards). Fitting makes the sheet's width, its y extent, fill the
// client height.
#pragma once
#include "SheetPoint.h"

#include <cstdint>

// What the scaler asks of the scroll view it serves; the sheet view implements it.
class CUnitScalerView {
public:
    virtual void GetScalerClientSize(int32_t& cx, int32_t& cy) const = 0;
    virtual SheetPoint GetScalerScrollPosition() const = 0;
    // Scroll sizes in the text mapping mode with the default page and line steps.
    virtual void SetScalerScrollSizes(int32_t cx, int32_t cy) = 0;

protected:
    ~CUnitScalerView() = default;
};

// HORZRES, HORZSIZE, VERTRES and VERTSIZE of the screen: pixels and millimetres.
struct ScreenMetrics {
    int32_t nHorzRes;
    int32_t nHorzSize;
    int32_t nVertRes;
    int32_t nVertSize;
};

// The sheet a view shows before it has a printer page or a plot sheet: A4 upright.
constexpr int32_t kFallbackSheetLength = 210;
constexpr int32_t kFallbackSheetWidth = 297;

class CUnitScaler {
public:
    CUnitScaler();
    virtual ~CUnitScaler();

    bool AttachView(CUnitScalerView* pView);
    // Fits the sheet to the view's client area when m_bRefit is raised.
    void Prepare(CUnitScalerView* pView, const ScreenMetrics& screen);

    SheetPoint ToDevice(int32_t x, int32_t y) const;
    SheetPoint FromDevice(int32_t px, int32_t py) const;
    SheetPoint ToClient(int32_t x, int32_t y) const;
    SheetPoint FromClient(int32_t x, int32_t y) const;
    int32_t PixelsToMicrometres(int32_t n) const;

    double m_dPixelsPerCmX;
    double m_dPixelsPerCmY;
    double m_dZoom;
    int32_t m_nClientHeight;
    int32_t m_nClientWidth;
    CUnitScalerView* m_pView;
    int32_t m_nSheetLength; // millimetres along x
    int32_t m_nSheetWidth;  // millimetres along y
    int32_t m_nScrollWidth;
    int32_t m_nScrollHeight;
    int32_t m_bRefit; // raised by every change of the sheet size; cleared by a fit

private:
    void Fit(CUnitScalerView* pView, const ScreenMetrics& screen, int32_t cx, int32_t cy);
    SheetPoint SheetCornerToDevice() const;
    SheetPoint ScrollPosition() const;
};
