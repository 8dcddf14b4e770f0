// The page arithmetic of the colour book: chips in pages of a number of rows, and the
// slider's track cut into one band per page, the first ones a pixel taller so that the bands
// fill the track.
#pragma once

class CBookPages {
public:
    // Rows below 1 become the default 7 (everything here divides by them).
    void Set(int nChips, int nRows, int nTrackHeight, bool bNewLayout);

    int Rows() const { return m_nRows; }
    int Pages() const { return m_nPages; } // chips / rows, rounded up; 0 for no chips
    int PageOfChip(int nChip) const { return nChip / m_nRows; }
    int CellOfChip(int nChip) const { return nChip % m_nRows; }
    int MiddleChip(int nPage) const { return nPage * m_nRows + m_nRows / 2; }

    // Bands, from the track's top; empty while there are no pages.
    int BandTop(int nPage) const;
    int BandHeight(int nPage) const;
    int BandMiddle(int nPage) const { return BandTop(nPage) + BandHeight(nPage) / 2; }
    // The band holding y (from the track's top); on a boundary the upper one. -1 without pages.
    int PageAt(int y) const;

private:
    int m_nRows = 7;
    int m_nPages = 0;
    int m_nBase = 0;
    int m_nTaller = 0;
};
