#include "BookPages.h"

void CBookPages::Set(int nChips, int nRows, int nTrackHeight, bool bNewLayout)
{
    m_nRows = nRows >= 1 ? nRows : 7;
    m_nPages = nChips > 0 ? (nChips + m_nRows - 1) / m_nRows : 0;
    if (m_nPages == 0) {
        m_nBase = m_nTaller = 0;
        return;
    }
    m_nBase = nTrackHeight / m_nPages;
    if (bNewLayout)
        m_nTaller = nTrackHeight - m_nPages * m_nBase;
    // More pages than pixels: each band keeps one pixel and the bands run past the track.
    if (m_nBase < 1 || m_nTaller >= m_nPages) {
        m_nBase = 1;
        m_nTaller = 0;
    }
}

int CBookPages::BandTop(int nPage) const
{
    if (nPage <= m_nTaller)
        return nPage * (m_nBase + 1);
    return m_nTaller * (m_nBase + 1) + (nPage - m_nTaller) * m_nBase;
}

int CBookPages::BandHeight(int nPage) const
{
    if (m_nPages == 0)
        return 0;
    return nPage < m_nTaller ? m_nBase + 1 : m_nBase;
}

int CBookPages::PageAt(int y) const
{
    if (m_nPages == 0)
        return -1;
    for (int p = 0; p < m_nPages; p++) {
        if (y <= BandTop(p) + BandHeight(p))
            return p;
    }
    return m_nPages - 1;
}
