#include "Resample.h"

#include "DibLayout.h"

#include <algorithm>
#include <vector>

namespace {

// One axis of the resampling: source pixel i spans [i tw, (i + 1) tw) and target pixel j
// spans [j sw, (j + 1) sw) on a common scale, so every share is a whole number and the shares
// of one target pixel add up to sw.
struct CShare {
    uint32_t nSource;
    uint32_t nTarget;
    uint32_t nWeight;
};

std::vector<CShare> Shares(uint32_t sw, uint32_t tw)
{
    std::vector<CShare> shares;
    shares.reserve(sw + tw);
    uint32_t i = 0, j = 0;
    uint64_t pos = 0;
    const uint64_t end = (uint64_t)sw * tw;
    while (pos < end) {
        uint64_t sourceEnd = (uint64_t)(i + 1) * tw, targetEnd = (uint64_t)(j + 1) * sw;
        uint64_t next = sourceEnd < targetEnd ? sourceEnd : targetEnd;
        shares.push_back({i, j, (uint32_t)(next - pos)});
        pos = next;
        if (next == sourceEnd)
            i++;
        if (next == targetEnd)
            j++;
    }
    return shares;
}

} // namespace

bool RgbBufferLayout(int nWidth, int nHeight, uint32_t* pStride, uint64_t* pBytes)
{
    if (nWidth < 1 || nHeight < 1 || nWidth > kRgbMaxSide || nHeight > kRgbMaxSide)
        return false;
    uint64_t stride = ((uint64_t)nWidth * 3 + 3) & ~(uint64_t)3;
    uint64_t bytes = stride * (uint64_t)nHeight;
    if (bytes > kDibMaxImageBytes)
        return false;
    *pStride = (uint32_t)stride;
    *pBytes = bytes;
    return true;
}

bool ResampleRgb24(const CRgbBuffer& source, CRgbBuffer& target, int nWidth, int nHeight)
{
    uint32_t sourceStride, targetStride;
    uint64_t sourceBytes, targetBytes;
    if (source.m_pBytes == nullptr || target.m_pBytes == nullptr ||
        !RgbBufferLayout(source.m_nWidth, source.m_nHeight, &sourceStride, &sourceBytes) ||
        source.m_nStride < sourceStride || !RgbBufferLayout(nWidth, nHeight, &targetStride, &targetBytes))
        return false;
    target.m_nWidth = nWidth;
    target.m_nHeight = nHeight;
    target.m_nStride = targetStride;
    const uint32_t sw = (uint32_t)source.m_nWidth, sh = (uint32_t)source.m_nHeight;
    const uint32_t tw = (uint32_t)nWidth, th = (uint32_t)nHeight;
    std::vector<CShare> columns = Shares(sw, tw), rows = Shares(sh, th);

    // One source row spread over the target columns (at most 255 x sw per channel), and the
    // target row being gathered from the source rows it covers.
    std::vector<uint32_t> spread(tw * 3);
    std::vector<uint64_t> gathered(tw * 3, 0);
    uint32_t nSpreadRow = UINT32_MAX;
    const uint64_t divisor = (uint64_t)sw * sh;
    for (size_t k = 0; k < rows.size(); k++) {
        const CShare& r = rows[k];
        if (r.nSource != nSpreadRow) {
            std::fill(spread.begin(), spread.end(), 0);
            const uint8_t* in = source.m_pBytes + (size_t)r.nSource * source.m_nStride;
            for (const CShare& c : columns)
                for (int ch = 0; ch < 3; ch++)
                    spread[c.nTarget * 3 + ch] += in[c.nSource * 3 + ch] * c.nWeight;
            nSpreadRow = r.nSource;
        }
        for (size_t x = 0; x < gathered.size(); x++)
            gathered[x] += (uint64_t)spread[x] * r.nWeight;
        if (k + 1 == rows.size() || rows[k + 1].nTarget != r.nTarget) {
            uint8_t* out = target.m_pBytes + (size_t)r.nTarget * targetStride;
            for (size_t x = 0; x < gathered.size(); x++)
                out[x] = (uint8_t)((2 * gathered[x] + divisor) / (2 * divisor));
            std::fill(gathered.begin(), gathered.end(), 0);
        }
    }
    return true;
}
