#include "FabricMap.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fabric {

namespace {

int Ch(uint32_t c, int k) { return (int)((c >> (8 * k)) & 0xFF); }
uint32_t Pack(int a, int b, int c) { return (uint32_t)a | ((uint32_t)b << 8) | ((uint32_t)c << 16); }
int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// The coverage bytes of the fill area; every access is checked against the area.
class Coverage {
public:
    explicit Coverage(const Area& a) : m_a(a), m_bytes((size_t)std::max(0, a.Width()) * std::max(0, a.Height()), 0) {}
    bool InArea(int x, int y) const { return x >= m_a.x0 && y >= m_a.y0 && x < m_a.x1 && y < m_a.y1; }
    bool IsSet(int x, int y) const { return InArea(x, y) && m_bytes[Index(x, y)] != 0; }
    void Set(int x, int y) {
        if (InArea(x, y))
            m_bytes[Index(x, y)] = 1;
    }

private:
    size_t Index(int x, int y) const { return (size_t)(x - m_a.x0) * m_a.Height() + (y - m_a.y0); }
    Area m_a;
    std::vector<uint8_t> m_bytes;
};

struct Mapper {
    Job& job;
    const Area a;
    Coverage cov;
    Light light;

    bool Writable(int x, int y) const { return job.clip == nullptr || job.clip->In(x, y); }
    void Put(int x, int y, uint32_t c) {
        if (Writable(x, y))
            job.dest.Set(x, y, c);
    }

    void FillGap(bool bHavePrev, int px, int py, int x, int y) {
        if (!bHavePrev)
            return;
        const uint32_t c0 = job.dest.Get(px, py), c1 = job.dest.Get(x, y);
        const double d = std::sqrt((double)(x - px) * (x - px) + (double)(y - py) * (y - py));
        if (!(d > 1))
            return;
        StepLine(px, py, x, y, [&](int gx, int gy) {
            if (!job.outline.In(gx, gy))
                return;
            const double t = std::sqrt((double)(gx - px) * (gx - px) + (double)(gy - py) * (gy - py));
            if (t == 0)
                return;
            const double f = t / d;
            int ch[3];
            for (int k = 0; k < 3; ++k)
                ch[k] = (int)((1 - f) * Ch(c0, k) + f * Ch(c1, k));
            Put(gx, gy, Pack(ch[0], ch[1], ch[2]));
            cov.Set(gx, gy);
        });
    }

    void MapCell(int i, int j) {
        const CGridLattice& g = *job.grid;
        const int cw = g.m_nCellWidth, ch = g.m_nCellHeight, R = g.m_nRows;
        const GridPoint TL = g.Node(R - j, i), TR = g.Node(R - j, i + 1);
        const GridPoint BL = g.Node(R - j - 1, i), BR = g.Node(R - j - 1, i + 1);
        const double cwch = (double)cw * ch;
        for (int u = i * cw; u < (i + 1) * cw; ++u) {
            bool bPrev = false;
            int px = 0, py = 0;
            const int du = u - i * cw;
            for (int v = j * ch; v < (j + 1) * ch; ++v) {
                const int dv = v - j * ch;
                const double X = TL.x + (double)(BR.x - TR.x - BL.x + TL.x) * du * dv / cwch +
                                 (double)(TR.x - TL.x) * du / cw + (double)(BL.x - TL.x) * dv / ch;
                const double Y = TL.y + (double)(BR.y - TR.y - BL.y + TL.y) * du * dv / cwch +
                                 (double)(TR.y - TL.y) * du / cw + (double)(BL.y - TL.y) * dv / ch;
                const int x = (int)std::lround(X), y = (int)std::lround(Y);
                if (!job.outline.In(x, y))
                    continue;
                const int tx = g.m_rcBound.left + u, ty = g.m_rcBound.top + v;
                if (!job.tile.Inside(tx, ty))
                    continue; // no fabric there: no colour to lay
                uint32_t c = job.tile.Get(tx, ty);
                if (!cov.InArea(x, y))
                    continue;
                if (light.nMax != 0)
                    c = Shade(c, ShadeOffset(light, Lightness(job.src.Get(x, y)), job.nDiaphaneity));
                Put(x, y, c);
                FillGap(bPrev, px, py, x, y);
                cov.Set(x, y);
                bPrev = true;
                px = x;
                py = y;
            }
        }
    }

    bool InFill(int x, int y) const { return cov.InArea(x, y) && job.outline.In(x, y); }

    // The first set pixel from (x, y) stepping by (dx, dy), or the pixel just beyond the
    // area's edge.
    uint32_t Nearest(int x, int y, int dx, int dy) const {
        if (!cov.InArea(x, y)) // a row or column beyond the area: nothing set there
            return job.dest.Get(x, y);
        while (cov.InArea(x, y) && !cov.IsSet(x, y)) {
            x += dx;
            y += dy;
        }
        return job.dest.Get(x, y);
    }

    static uint32_t Average(const uint32_t* c, int n) {
        int s[3] = {0, 0, 0};
        for (int m = 0; m < n; ++m)
            for (int k = 0; k < 3; ++k)
                s[k] += Ch(c[m], k);
        return Pack(s[0] / n, s[1] / n, s[2] / n);
    }

    void FillHoles() {
        for (int b = 0; b < a.Width(); ++b) {
            for (int e = 0; e < a.Height(); ++e) {
                const int x = a.x0 + b, y = a.y0 + e;
                if (cov.IsSet(x, y) || !job.outline.In(x, y))
                    continue;
                const bool L = InFill(x - 1, y), Rt = InFill(x + 1, y), T = InFill(x, y - 1), B = InFill(x, y + 1);
                uint32_t c[4];
                uint32_t cr;
                if (L && Rt && T && B) {
                    c[0] = Nearest(x, y - 1, 0, -1);
                    c[1] = Nearest(x, y + 1, 0, 1);
                    c[2] = Nearest(x - 1, y, -1, 0);
                    c[3] = Nearest(x + 1, y, 1, 0);
                    cr = Average(c, 4);
                } else if (L && Rt && T) {
                    c[0] = Nearest(x - 1, y, 0, -1);
                    c[1] = Nearest(x + 1, y, 0, -1);
                    cr = Average(c, 2);
                } else if (L && Rt) {
                    c[0] = Nearest(x - 1, y, 0, 1);
                    c[1] = Nearest(x + 1, y, 0, 1);
                    cr = Average(c, 2);
                } else if (L) {
                    c[0] = Nearest(x, y - 1, -1, 0);
                    c[1] = Nearest(x, y + 1, -1, 0);
                    cr = Average(c, 2);
                } else {
                    if (e == 0)
                        break;
                    c[0] = Nearest(x, y - 1, 1, 0);
                    c[1] = Nearest(x, y + 1, 1, 0);
                    cr = Average(c, 2);
                }
                Put(x, y, cr);
                cov.Set(x, y);
            }
        }
    }
};

} // namespace

int Lightness(uint32_t c) {
    const int r = Ch(c, 0), g = Ch(c, 1), b = Ch(c, 2);
    return (std::max({r, g, b}) + std::min({r, g, b})) / 2;
}

Light MeasureLight(const Pixels& img, const Mask& outline, int x0, int y0, int x1, int y1) {
    Light l;
    bool bAny = false;
    for (int y = std::max(0, y0); y < std::min(y1, img.h); ++y)
        for (int x = std::max(0, x0); x < std::min(x1, img.w); ++x) {
            if (!outline.In(x, y))
                continue;
            const uint32_t c = img.Get(x, y);
            if (c == 0xFFFFFF)
                continue;
            const int L = Lightness(c);
            l.nMax = bAny ? std::max(l.nMax, L) : L;
            l.nMin = bAny ? std::min(l.nMin, L) : L;
            bAny = true;
        }
    if (!bAny) {
        l.nMax = 0;
        l.nMin = 255;
    }
    l.nRef = (int)(0.7 * l.nMax + 0.3 * l.nMin);
    return l;
}

int ShadeOffset(const Light& light, int nLightness, int nDiaphaneity) {
    if (light.nMax == 0)
        return 0;
    const double K = (light.nMin == 255 || light.nRef == 0) ? 1.0 : (double)nLightness / light.nRef;
    return (int)((2.0 * nDiaphaneity + 55) * (K - 1));
}

uint32_t Shade(uint32_t c, int m) {
    return Pack(Clamp255(Ch(c, 0) + m), Clamp255(Ch(c, 1) + m), Clamp255(Ch(c, 2) + m));
}

Area FillArea(const CGridLattice& g) {
    const int nAngle = g.m_nAngle;
    const bool bAlong = nAngle <= 45 || nAngle > 135;
    const int E = bAlong ? g.m_nCellWidth * g.m_nCols : g.m_nCellWidth * g.m_nRows;
    const int D = bAlong ? g.m_nCellHeight * g.m_nRows : g.m_nCellHeight * g.m_nCols;
    Area a;
    a.x0 = g.m_rcBound.left + (g.m_rcBound.right - g.m_rcBound.left) / 2 - E;
    a.y0 = g.m_rcBound.bottom - (g.m_rcBound.bottom - g.m_rcBound.top) / 2 - D;
    a.x1 = a.x0 + 2 * E;
    a.y1 = a.y0 + 2 * D;
    a.x0 = std::max(0, a.x0);
    a.y0 = std::max(0, a.y0);
    if (a.x1 < a.x0)
        a.x1 = a.x0;
    if (a.y1 < a.y0)
        a.y1 = a.y0;
    return a;
}

void StepLine(int x0, int y0, int x1, int y1, const std::function<void(int, int)>& f) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    int x = x0, y = y0;
    if (dx >= dy) {
        int err = dx / 2;
        for (int n = 0; n < dx; ++n) {
            f(x, y);
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        int err = dy / 2;
        for (int n = 0; n < dy; ++n) {
            f(x, y);
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}

Light MapFabric(Job& job) {
    const CGridLattice& g = *job.grid;
    Mapper m{job, FillArea(g), Coverage(FillArea(g)), Light()};
    auto step = [&] {
        if (job.onStep)
            job.onStep();
    };
    if (job.onRange)
        job.onRange((int64_t)g.m_nCols * g.m_nRows + 5);
    step();
    step();
    m.light = MeasureLight(job.dest, job.outline, m.a.x0, m.a.y0, m.a.x1, m.a.y1);
    step();
    if (g.HasLattice() && g.m_nCellWidth > 0 && g.m_nCellHeight > 0)
        for (int i = 0; i < g.m_nCols; ++i)
            for (int j = 0; j < g.m_nRows; ++j) {
                step();
                m.MapCell(i, j);
            }
    m.FillHoles();
    step();
    step();
    return m.light;
}

} // namespace fabric
