// The pieces grid's copy counts kept in step with the layout editor: a piece put on the
// sheet adds a copy to its column, one taken off gives it back. A pattern, size or title
// that is no longer in the bar's lists changes no count.
#include "OutputBar.h"
#include "SheetLayout.h"

namespace {
const int kGridColumns = 200;
} // namespace

// The column (1 ..) whose title is the piece's in the pair; -1 for none.
static int TitleColumn(const CString* pTitles, int nPair, const char* pszName)
{
    for (int c = 1; c < kGridColumns; ++c) {
        const int nIndex = PieceTitleIndex(nPair, c - 1);
        if (nIndex >= 0 && pTitles[nIndex] == pszName)
            return c;
    }
    return -1;
}

void COutputBar::CountPlacedCopy(int nSlot)
{
    if (m_listPatterns.m_hWnd == nullptr || m_listSizes.m_hWnd == nullptr)
        return;
    const PieceRecord& piece = g_sheetLayout.Piece(nSlot);
    const int nPattern = m_listPatterns.GetCurSel(), nSizes = m_listSizes.GetCount();
    if (nPattern < 0)
        return;
    auto Count = [&](int nSize, int* pCounts) {
        const int nPair = nSize < 0 ? -1 : PiecePairIndex(nPattern, nSizes, nSize);
        const int c = nPair < 0 ? -1 : TitleColumn(m_strPieceTitle, nPair, piece.m_szPieceName);
        if (c < 0)
            return;
        int& n = pCounts[PieceTitleIndex(nPair, c - 1)];
        n = (n > 0 ? n : 0) + 1;
    };
    if (!piece.m_bNest) {
        Count(m_listSizes.GetCurSel(), m_nCopies);
    } else {
        const int nNames = piece.m_nNestSizes < 0 ? 0 : (piece.m_nNestSizes > kNestSizeNames ? kNestSizeNames : piece.m_nNestSizes);
        for (int k = 0; k < nNames; ++k) {
            char szName[kNameBytes];
            lstrcpynA(szName, piece.m_szNestSizes[k], kNameBytes);
            Count(m_listSizes.FindString(-1, szName), m_nCopiesMulti);
        }
    }
    FillPiecesGrid();
}

void COutputBar::CountRemovedCopy(int nSlot)
{
    if (m_listPatterns.m_hWnd == nullptr || m_listSizes.m_hWnd == nullptr)
        return;
    const PieceRecord& piece = g_sheetLayout.Piece(nSlot);
    char szPattern[kNameBytes];
    lstrcpynA(szPattern, piece.m_szPatternName, kNameBytes);
    const int nPattern = m_listPatterns.FindStringExact(-1, szPattern), nSizes = m_listSizes.GetCount();
    auto Uncount = [&](const char* pszSize, int* pCounts) {
        char szSize[kNameBytes];
        lstrcpynA(szSize, pszSize, kNameBytes);
        const int nSize = m_listSizes.FindStringExact(-1, szSize);
        const int nPair = nPattern < 0 || nSize < 0 ? -1 : PiecePairIndex(nPattern, nSizes, nSize);
        for (int k = 0; nPair >= 0 && k < kPieceFilesPerPair; ++k) {
            const int nIndex = PieceTitleIndex(nPair, k);
            if (nIndex >= 0 && m_strPieceTitle[nIndex] == piece.m_szPieceName) {
                // A piece put down by an arrow push was never counted: no count below 0.
                if (pCounts[nIndex] > 0)
                    --pCounts[nIndex];
                return;
            }
        }
    };
    if (!piece.m_bNest) {
        Uncount(piece.m_szSizeName, m_nCopies);
    } else {
        const int nNames = piece.m_nNestSizes < 0 ? 0 : (piece.m_nNestSizes > kNestSizeNames ? kNestSizeNames : piece.m_nNestSizes);
        for (int k = 0; k < nNames; ++k)
            Uncount(piece.m_szNestSizes[k], m_nCopiesMulti);
    }
    FillPiecesGrid();
}
