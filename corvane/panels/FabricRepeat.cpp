#include "FabricRepeat.h"

#include "DibLayout.h"

namespace {
int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// The pixels of one cell and the strips its shifts leave at the borders of the repeat.
class CCellWriter {
public:
    CCellWriter(const CDibImage& cell, CDibImage& target)
        : m_cell(cell), m_target(target), m_from(cell), m_to(target), m_nW(cell.Width()), m_nH(cell.Height())
    {
    }
    BOOL Ready() const { return m_from.Bits() != nullptr && m_to.Bits() != nullptr; }
    void Copy(int k, int l, int x, int y)
    {
        COLORREF cr;
        if (m_cell.GetPixel(k, l, cr, m_from.Bits()))
            m_target.SetPixel(x, y, &cr, m_to.Bits());
    }

private:
    const CDibImage& m_cell;
    CDibImage& m_target;
    CDibImage::CLockedBits m_from, m_to;

public:
    const int m_nW, m_nH;
};
} // namespace

FabricResult ComposeFabricRepeat(const CDibImage& unit, int nHCount, int nVCount, const void* pCells,
                                 FabricCellAt pfnCell, int nLoop, int nZoomX, int nZoomY, CDibImage& effect)
{
    const int W = unit.Width(), H = unit.Height();
    if (unit.m_hDib == nullptr || W <= 0 || H <= 0 || nHCount < 1 || nVCount < 1 || nHCount > kFabricMaxCells ||
        nVCount > kFabricMaxCells)
        return fabricNoRepeat;
    // The picture limits of every image refuse a repeat too large to hold.
    CDibImage repeat;
    if ((long long)nHCount * W > kDibMaxSide || (long long)nVCount * H > kDibMaxSide ||
        !repeat.Create(nHCount * W, nVCount * H, 24, 0xFFFFFF))
        return fabricNoRepeat;
    const double dHalfW = W / 2.0, dHalfH = H / 2.0;
    for (int i = 0; i < nVCount; i++) {
        const FabricCell& first = pfnCell(pCells, 0, i);
        const double sU0 = first.m_bSkipTop ? dHalfH : 0, sL0 = first.m_bSkipLeft ? dHalfW : 0;
        const double sL00 = pfnCell(pCells, 0, 0).m_bSkipLeft ? dHalfW : 0;
        for (int j = 0; j < nHCount; j++) {
            const FabricCell& cell = pfnCell(pCells, j, i);
            CDibImage t(unit);
            if (t.m_hDib == nullptr)
                return fabricNoRepeat;
            if (!cell.m_bFillBackground) {
                if (cell.m_fAngle != 0.0f)
                    t.RotateMasked(cell.m_fAngle);
                if (cell.m_bFlipH)
                    t.FlipHorizontal();
                if (cell.m_bFlipV)
                    t.FlipVertical();
            }
            const double sL = cell.m_bSkipLeft ? dHalfW : 0, sR = cell.m_bSkipRight ? dHalfW : 0;
            const double sU = cell.m_bSkipTop ? dHalfH : 0, sD = cell.m_bSkipBottom ? dHalfH : 0;
            CCellWriter out(t, repeat);
            if (!out.Ready())
                return fabricNoRepeat;
            if (!cell.m_bFillBackground)
                for (int l = 0; l < H; l++)
                    for (int k = 0; k < W; k++)
                        out.Copy(k, l, Round(j * W + k - sL + sR), Round(i * H + l - sU + sD));
            BOOL bLeftFill = FALSE;
            if (cell.m_bSkipLeft && j == nHCount - 1) {
                bLeftFill = TRUE;
                for (int k = 0; k <= Round(sL); k++)
                    for (int l = 0; l < H; l++)
                        out.Copy(k, l, Round((j + 1) * W + k - sL), Round(i * H + l - sU0 + sD));
            }
            if (cell.m_bSkipRight && j == 0)
                for (int k = W - 1; k >= Round(sR) - 1; k--)
                    for (int l = 0; l < H; l++)
                        out.Copy(k, l, W - 1 - k, Round(i * H + l - sU + sD));
            if (cell.m_bSkipTop && i == nVCount - 1) {
                const double g = bLeftFill ? sU0 : sU;
                for (int l = 0; l <= Round(g); l++)
                    for (int k = 0; k < W; k++)
                        out.Copy(k, l, Round(j * W + k - sL0 + sR), Round((i + 1) * H + l - g));
            }
            if (cell.m_bSkipBottom && i == 0)
                for (int l = H - 1; l >= Round(sD) - 1; l--)
                    for (int k = 0; k < W; k++)
                        out.Copy(k, l, Round(j * W + k - sL00 + sR), H - 1 - l);
        }
    }
    if (nLoop > 1) {
        const int RW = repeat.Width(), RH = repeat.Height();
        CDibImage looped;
        if ((long long)nLoop * RW > kDibMaxSide || (long long)nLoop * RH > kDibMaxSide ||
            !looped.Create(nLoop * RW, nLoop * RH, 24, 0xFFFFFF))
            return fabricNoLoop;
        CCellWriter out(repeat, looped);
        if (!out.Ready())
            return fabricNoLoop;
        for (int a = 0; a < nLoop; a++)
            for (int b = 0; b < nLoop; b++)
                for (int l = 0; l < RH; l++)
                    for (int k = 0; k < RW; k++)
                        out.Copy(k, l, a * RW + k, b * RH + l);
        if (!repeat.Assign(looped))
            return fabricNoLoop;
    }
    if (nZoomX >= 1 && nZoomX <= 500 && nZoomY >= 1 && nZoomY <= 500 && !(nZoomX == 100 && nZoomY == 100) &&
        !repeat.Scale(nZoomX * 0.01f, nZoomY * 0.01f))
        return fabricNoZoom;
    return effect.Assign(repeat) ? fabricOk : fabricNoRepeat;
}
