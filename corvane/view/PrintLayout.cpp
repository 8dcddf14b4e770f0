#include "PrintLayout.h"

namespace {
const double kInchesPerCm = 0.39370078740157477;

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }
} // namespace

PrintPlacement PlacePrintedImage(const PrintSettings& s, const PrintDevice& d, int nWidth, int nHeight,
                                 double dScreenWidthIn, double dScreenHeightIn)
{
    PrintPlacement p = {0, 0, 0, 0};
    if (s.m_nPrintMode == printPaperSize) {
        p.m_nWidth = d.m_nPageWidth;
        if (d.m_nDpiX > 0 && nWidth > 0)
            p.m_nHeight = Round((double)nHeight * d.m_nDpiY * d.m_nPageWidth / ((double)d.m_nDpiX * nWidth));
        return p;
    }
    const double dScale = s.m_nPrintMode == printOnScale ? s.m_dPrintScale : 1.0;
    p.m_nWidth = Round(d.m_nDpiX * dScale * dScreenWidthIn);
    p.m_nHeight = Round(d.m_nDpiY * dScale * dScreenHeightIn);
    if (s.m_nEdgeMode == printEdgeCustom) {
        p.m_nLeft = Round(d.m_nDpiX * (double)s.m_fLeftEdge * kInchesPerCm);
        p.m_nTop = Round(d.m_nDpiY * (double)s.m_fTopEdge * kInchesPerCm);
    } else {
        p.m_nLeft = Round((d.m_nPageWidth - p.m_nWidth) / 2.0);
        p.m_nTop = Round((d.m_nPageHeight - p.m_nHeight) / 2.0);
    }
    return p;
}
