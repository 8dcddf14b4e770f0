#include "SheetLayoutCore.h"

#include "PageReserve.h"

#include <new>

namespace {
const size_t kRecordBlockBytes = sizeof(PieceRecord) * kSheetPieces;

bool IsSlot(int nSlot) { return nSlot >= 0 && nSlot < kSheetPieces; }

template <class T> void AllocArray(T*& p)
{
    if (p == nullptr)
        p = new (std::nothrow) T[kPiecePoints];
}
} // namespace

CSheetLayoutCore::OutOfMemoryHandler CSheetLayoutCore::s_pfnOutOfMemory;

// The tables stay as they are (the one sheet is a static object whose pages stay untouched
// until used); only the state a fresh sheet must show is set.
CSheetLayoutCore::CSheetLayoutCore()
    : m_nPieceCount(0), m_nNewPiece(0), m_bTextMode(0), m_nSelPiece(-1), m_nSelText(-1), m_nTextDragPhase(0),
      m_nCurPiece(-1), m_dTextScale(1.0), m_nGlyphCount(0), m_nRangeCount(0), m_currentGlyph(), m_pPieces(nullptr)
{
    for (int i = 0; i < kSheetPieces; ++i) {
        m_pPieceX[i] = nullptr;
        m_pPieceY[i] = nullptr;
        m_pPieceFlags[i] = nullptr;
    }
}

// Frees nothing: FreeAllPieces does, when the view goes.
CSheetLayoutCore::~CSheetLayoutCore() = default;

void CSheetLayoutCore::OutOfMemory()
{
    if (s_pfnOutOfMemory != nullptr)
        s_pfnOutOfMemory();
    throw std::bad_alloc();
}

void CSheetLayoutCore::InitPieces()
{
    // Arrays exist only beside a block, so freeing a block left from before nulls them all.
    if (m_pPieces != nullptr)
        FreeAllPieces();
    m_nPieceCount = 0;
    m_pPieces = static_cast<PieceRecord*>(ReservePages(kRecordBlockBytes));
    if (m_pPieces == nullptr)
        OutOfMemory();
}

void CSheetLayoutCore::FreeAllPieces()
{
    ReleasePages(m_pPieces, kRecordBlockBytes);
    m_pPieces = nullptr;
    m_committed.reset();
    for (int i = 0; i < kSheetPieces; ++i)
        FreePieceArrays(i);
}

PieceRecord& CSheetLayoutCore::Piece(int nSlot)
{
    if (!IsSlot(nSlot) || m_pPieces == nullptr)
        OutOfMemory();
    if (!m_committed[nSlot]) {
        if (!CommitPages(m_pPieces, sizeof(PieceRecord) * nSlot, sizeof(PieceRecord)))
            OutOfMemory();
        m_committed[nSlot] = true;
    }
    return m_pPieces[nSlot];
}

bool CSheetLayoutCore::IsPieceCommitted(int nSlot) const { return IsSlot(nSlot) && m_committed[nSlot]; }

void CSheetLayoutCore::AllocPieceArrays(int nSlot)
{
    Piece(nSlot);
    AllocArray(m_pPieceX[nSlot]);
    AllocArray(m_pPieceY[nSlot]);
    AllocArray(m_pPieceFlags[nSlot]);
    if (m_pPieceX[nSlot] == nullptr || m_pPieceY[nSlot] == nullptr || m_pPieceFlags[nSlot] == nullptr)
        OutOfMemory();
}

void CSheetLayoutCore::FreePieceArrays(int nSlot)
{
    if (!IsSlot(nSlot))
        return;
    delete[] m_pPieceX[nSlot];
    delete[] m_pPieceY[nSlot];
    delete[] m_pPieceFlags[nSlot];
    m_pPieceX[nSlot] = nullptr;
    m_pPieceY[nSlot] = nullptr;
    m_pPieceFlags[nSlot] = nullptr;
}
