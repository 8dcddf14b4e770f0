#include "UnitScaler.h"

#include "Geometry.h"

namespace {
// A screen that reports no size in millimetres is taken as 96 pixels per inch.
const double kDefaultPixelsPerCm = 96 / 2.54;

double PixelsPerCm(int32_t nPixels, int32_t nMillimetres)
{
    if (nPixels <= 0 || nMillimetres <= 0)
        return kDefaultPixelsPerCm;
    return (double)nPixels / nMillimetres * 10;
}

int32_t MillimetresToMicrometres(int32_t n) { return ClampToInt((int64_t)n * 1000); }
} // namespace

CUnitScaler::CUnitScaler()
    : m_dPixelsPerCmX(kDefaultPixelsPerCm), m_dPixelsPerCmY(kDefaultPixelsPerCm), m_dZoom(1.0), m_nClientHeight(0),
      m_nClientWidth(0), m_pView(nullptr), m_nSheetLength(0), m_nSheetWidth(0), m_nScrollWidth(0),
      m_nScrollHeight(0), m_bRefit(1)
{
}

CUnitScaler::~CUnitScaler() = default;

bool CUnitScaler::AttachView(CUnitScalerView* pView)
{
    m_pView = pView;
    return true;
}

void CUnitScaler::Prepare(CUnitScalerView* pView, const ScreenMetrics& screen)
{
    if (!m_bRefit || pView == nullptr)
        return;
    // The new scroll sizes can take away the view's scroll bars (the initial update's wide
    // scroll area shows one) or bring them, and so change the client area just fitted: the
    // sheet is fitted again to the area the bars leave, a bounded number of times.
    for (int nPass = 0; nPass < 3; ++nPass) {
        int32_t cx = 0, cy = 0;
        pView->GetScalerClientSize(cx, cy);
        // A view without height yet (being made, minimised) is fitted at a later painting.
        if (cy <= 0 || (nPass > 0 && cx == m_nClientWidth && cy == m_nClientHeight))
            return;
        Fit(pView, screen, cx, cy);
    }
}

void CUnitScaler::Fit(CUnitScalerView* pView, const ScreenMetrics& screen, int32_t cx, int32_t cy)
{
    m_bRefit = 0;
    m_pView = pView;
    m_nClientWidth = cx;
    m_nClientHeight = cy;
    // No printer and no plot sheet yet: fit a printer-independent page rather than divide by 0.
    if (m_nSheetWidth <= 0) {
        m_nSheetWidth = kFallbackSheetWidth;
        if (m_nSheetLength <= 0)
            m_nSheetLength = kFallbackSheetLength;
    }
    m_dPixelsPerCmX = PixelsPerCm(screen.nHorzRes, screen.nHorzSize);
    m_dPixelsPerCmY = PixelsPerCm(screen.nVertRes, screen.nVertSize);
    const double f = ((double)m_nClientHeight / m_dPixelsPerCmY) / ((double)m_nSheetWidth / 10);
    m_dPixelsPerCmX *= f;
    m_dPixelsPerCmY *= f;
    m_dZoom = 1.0;
    m_dZoom = (double)SheetCornerToDevice().y / m_nClientHeight;
    if (!(m_dZoom > 0)) // a sheet too wide to show a pixel of
        m_dZoom = 1.0;
    const SheetPoint corner = SheetCornerToDevice();
    m_nScrollWidth = corner.x > m_nClientWidth ? corner.x : m_nClientWidth;
    m_nScrollHeight = corner.y > m_nClientHeight ? corner.y : m_nClientHeight;
    pView->SetScalerScrollSizes(m_nScrollWidth, m_nScrollHeight);
}

SheetPoint CUnitScaler::SheetCornerToDevice() const
{
    return ToDevice(MillimetresToMicrometres(m_nSheetLength), MillimetresToMicrometres(m_nSheetWidth));
}

SheetPoint CUnitScaler::ScrollPosition() const
{
    return m_pView != nullptr ? m_pView->GetScalerScrollPosition() : SheetPoint{0, 0};
}

SheetPoint CUnitScaler::ToDevice(int32_t x, int32_t y) const
{
    return SheetPoint{RoundToInt(x / 10000.0 * m_dPixelsPerCmX / m_dZoom),
                      RoundToInt(y / 10000.0 * m_dPixelsPerCmY / m_dZoom)};
}

SheetPoint CUnitScaler::FromDevice(int32_t px, int32_t py) const
{
    return SheetPoint{TruncToInt(px * m_dZoom / m_dPixelsPerCmX * 10000),
                      TruncToInt(py * m_dZoom / m_dPixelsPerCmY * 10000)};
}

SheetPoint CUnitScaler::ToClient(int32_t x, int32_t y) const
{
    const SheetPoint d = ToDevice(x, y), scroll = ScrollPosition();
    return SheetPoint{ClampToInt((int64_t)d.x - scroll.x), ClampToInt((int64_t)m_nScrollHeight - d.y - scroll.y)};
}

SheetPoint CUnitScaler::FromClient(int32_t x, int32_t y) const
{
    const SheetPoint scroll = ScrollPosition();
    return FromDevice(ClampToInt((int64_t)x + scroll.x), ClampToInt((int64_t)m_nScrollHeight - y - scroll.y));
}

int32_t CUnitScaler::PixelsToMicrometres(int32_t n) const { return TruncToInt(n * m_dZoom / m_dPixelsPerCmX * 10000); }
