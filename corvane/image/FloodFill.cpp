#include "FloodFill.h"

#include <algorithm>
#include <cstdlib>

namespace {
// The spans already taken, row by row, sorted by left edge.
class SpanRows {
public:
    explicit SpanRows(int nHeight) : m_rows((size_t)nHeight) {}
    bool Contains(int x, int y) const
    {
        const auto& row = m_rows[(size_t)y];
        auto it = std::upper_bound(row.begin(), row.end(), x, [](int v, const std::pair<int, int>& s) { return v < s.first; });
        return it != row.begin() && x < (it - 1)->second;
    }
    // The first column at or after x that is not taken, up to nEnd.
    int SkipTaken(int x, int y, int nEnd) const
    {
        const auto& row = m_rows[(size_t)y];
        auto it = std::upper_bound(row.begin(), row.end(), x, [](int v, const std::pair<int, int>& s) { return v < s.first; });
        if (it != row.begin() && x < (it - 1)->second)
            return std::min((it - 1)->second, nEnd);
        return x;
    }
    void Add(int l, int r, int y)
    {
        auto& row = m_rows[(size_t)y];
        row.insert(std::upper_bound(row.begin(), row.end(), std::make_pair(l, r)), std::make_pair(l, r));
    }

private:
    std::vector<std::vector<std::pair<int, int>>> m_rows;
};

struct Seed {
    uint8_t b, g, r;
};

bool Inside(const uint8_t* p, const Seed& s, int nTolerance)
{
    return std::abs(p[2] - s.r) + std::abs(p[1] - s.g) + std::abs(p[0] - s.b) <= nTolerance;
}

uint8_t BlendChannel(int p, int f, double a)
{
    int c = GeoRound(p * a + f * (1.0 - a));
    c = std::min(c, std::max(p, f));
    return (uint8_t)std::max(c, 0);
}
} // namespace

FillResult FloodFillSpans(const GeoPixels& px, int x, int y, int nTolerance, const FillBlend* pBlend,
                          std::vector<FillSpan>& spans, GeoRect& changed)
{
    spans.clear();
    changed = GeoRect{0, 0, 0, 0};
    if (!px.Inside(x, y) || px.m_nBytesPerPixel != 3)
        return fillNoSeed;
    const uint8_t* pSeed = px.At(x, y);
    Seed seed = {pSeed[0], pSeed[1], pSeed[2]};
    SpanRows taken(px.m_nHeight);
    std::vector<std::pair<int, int>> stack;
    stack.reserve(kFillStackPoints);
    stack.emplace_back(x, y);
    int nMinX = 10000, nMinY = 10000, nMaxX = -10000, nMaxY = -10000;
    FillResult result = fillDone;
    while (!stack.empty() && result == fillDone) {
        int X = stack.back().first, Y = stack.back().second;
        stack.pop_back();
        // A point pushed twice finds its span taken: visiting it again would blend twice.
        if (taken.Contains(X, Y) || !Inside(px.At(X, Y), seed, nTolerance))
            continue;
        int nLeft = X, nRight = X + 1;
        while (nLeft > 0 && Inside(px.At(nLeft - 1, Y), seed, nTolerance))
            nLeft--;
        while (nRight < px.m_nWidth && Inside(px.At(nRight, Y), seed, nTolerance))
            nRight++;
        taken.Add(nLeft, nRight, Y);
        spans.push_back(FillSpan{nLeft, nRight, Y});
        if (pBlend != nullptr) {
            double a = pBlend->m_nDiaphaneity / 100.0;
            int fr = pBlend->m_crDraw & 0xFF, fg = (pBlend->m_crDraw >> 8) & 0xFF, fb = (pBlend->m_crDraw >> 16) & 0xFF;
            uint8_t* p = px.At(nLeft, Y);
            for (int i = nLeft; i < nRight; i++, p += 3) {
                p[0] = BlendChannel(p[0], fb, a);
                p[1] = BlendChannel(p[1], fg, a);
                p[2] = BlendChannel(p[2], fr, a);
            }
        }
        nMinX = std::min(nMinX, nLeft);
        nMaxX = std::max(nMaxX, nRight);
        nMinY = std::min(nMinY, Y);
        nMaxY = std::max(nMaxY, Y);
        for (int nRow : {Y + 1, Y - 1}) {
            if (nRow < 0 || nRow >= px.m_nHeight)
                continue;
            for (int i = nLeft; i < nRight && result == fillDone;) {
                i = taken.SkipTaken(i, nRow, nRight);
                if (i >= nRight)
                    break;
                if (!Inside(px.At(i, nRow), seed, nTolerance)) {
                    i++;
                    continue;
                }
                int nEnd = i + 1;
                while (nEnd < nRight && !taken.Contains(nEnd, nRow) && Inside(px.At(nEnd, nRow), seed, nTolerance))
                    nEnd++;
                if (stack.size() >= kFillStackPoints)
                    result = fillOverflow;
                else
                    stack.emplace_back(nEnd - 1, nRow);
                i = nEnd;
            }
        }
    }
    if (!spans.empty())
        changed = GeoRect{nMinX, nMinY > 0 ? nMinY - 1 : nMinY, nMaxX, nMaxY < px.m_nHeight - 1 ? nMaxY + 1 : nMaxY};
    return result;
}
