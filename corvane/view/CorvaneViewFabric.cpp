// Fabric filling: the fabric chosen in the fabric chooser laid through the current grid's
// lattice and shaded by the drawing, a plain colour laid the same way, and the fabric tiled
// unscaled into the selection.
#include "AdjustParamBar.h"
#include "CorvaneDoc.h"
#include "CorvaneMessages.h"
#include "CorvaneView.h"
#include "DabPixels.h"
#include "Dib.h"
#include "DibImage.h"
#include "FabricMap.h"
#include "MainFrm.h"
#include "SelectFabricDlg.h"

#include <algorithm>
#include <vector>

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

const char kNoGridText[] = "Please first delineation!";
const char kNoFabricText[] = "Please choose a fabric!";
const char kNoSelectionText[] = "Have no a structure district";

// The rows of a bitmap as 32-bit pixels, top down.
BOOL ReadPixels(HBITMAP hBitmap, int w, int h, std::vector<uint32_t>& px)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    px.assign((size_t)w * h, 0);
    HDC hDC = GetDC(nullptr);
    const int n = GetDIBits(hDC, hBitmap, 0, (UINT)h, px.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hDC);
    return n == h;
}

BOOL WritePixels(HBITMAP hBitmap, int w, int h, const std::vector<uint32_t>& px)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    HDC hDC = GetDC(nullptr);
    const int n = SetDIBits(hDC, hBitmap, 0, (UINT)h, px.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hDC);
    return n == h;
}

// A region's pixels over the picture, one byte each, row by row.
void RegionMask(HRGN hRgn, int w, int h, std::vector<uint8_t>& mask)
{
    mask.assign((size_t)w * h, 0);
    std::vector<RECT> rects;
    RegionRects(hRgn, rects);
    for (const RECT& rc : rects) {
        const int l = std::max<int>(rc.left, 0), r = std::min<int>(rc.right, w);
        for (int y = std::max<int>(rc.top, 0); y < std::min<int>(rc.bottom, h); ++y)
            if (r > l)
                std::fill_n(mask.begin() + (ptrdiff_t)y * w + l, r - l, (uint8_t)1);
    }
}

// A COLORREF as a 32-bit bitmap pixel.
uint32_t PixelOf(COLORREF cr) { return (uint32_t)GetBValue(cr) | ((uint32_t)GetGValue(cr) << 8) | ((uint32_t)GetRValue(cr) << 16); }
} // namespace

LRESULT CCorvaneView::OnFabricChosen(WPARAM wParam, LPARAM lParam)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr || pFrame->m_pActiveView != this)
        return lParam;
    if (pFrame->m_pFabricBar != nullptr)
        m_strFabric = pFrame->m_pFabricBar->m_strFabric;
    if (lParam == 0)
        return 0;
    if (wParam == 0) {
        FillGrid();
        return lParam;
    }
    TileIntoSelection();
    return lParam;
}

void CCorvaneView::TileIntoSelection()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_rgnSelect.GetSafeHandle() == nullptr) {
        AfxMessageBox(kNoSelectionText, MB_OK);
        return;
    }
    if (pDoc == nullptr || m_hImage == nullptr)
        return;
    CRect box;
    m_rgnSelect.GetRgnBox(&box);
    CFile file;
    if (!file.Open(m_strFabric, CFile::modeRead | CFile::shareDenyWrite))
        return;
    HDIB hDib = DibReadFile(file);
    file.Close();
    if (hDib == nullptr)
        return;
    LPSTR lpbi = (LPSTR)GlobalLock(hDib);
    const int w = (int)DibGetWidth(lpbi), h = (int)DibGetHeight(lpbi);
    GlobalUnlock(hDib);
    if (w > 0 && h > 0) {
        SaveSnapshot(m_hImage);
        CPalette pal;
        DibCreatePalette(hDib, &pal);
        CDC dc;
        CClientDC dcScreen(this);
        dc.CreateCompatibleDC(&dcScreen);
        HGDIOBJ hOld = SelectObject(dc.GetSafeHdc(), m_hImage);
        dc.SelectClipRgn(&m_rgnSelect);
        RECT rcSrc = {0, 0, w, h};
        for (int i = 0; i <= box.Width() / w; ++i)
            for (int j = 0; j <= box.Height() / h; ++j) {
                RECT rcDst = {box.left + i * w, box.top + j * h, box.left + (i + 1) * w, box.top + (j + 1) * h};
                DibDraw(dc.GetSafeHdc(), &rcDst, hDib, &rcSrc, pal.GetSafeHandle() != nullptr ? &pal : nullptr);
            }
        SelectObject(dc.GetSafeHdc(), hOld);
        InvalidateImageRect(box);
        pDoc->SetModifiedFlag();
    }
    GlobalFree(hDib);
}

BOOL CCorvaneView::TileFabric(std::vector<uint32_t>& tile, int nSide, int nWidth, int nHeight)
{
    CCorvaneDoc* pDoc = GetDocument();
    int p = GetReferenceValue();
    if (p == 0) {
        p = 30;
        SetReferenceValue(30);
    }
    m_nFabricScale = p;
    CDibImage image;
    if (!image.LoadFile(m_strFabric))
        return FALSE; // the image object has said why
    if (!image.Scale(p * 0.01f, p * 0.01f))
        return FALSE;
    const int w = image.Width(), h = image.Height();
    if (w <= 0 || h <= 0)
        return FALSE;
    const int F = std::max(pDoc->m_nImageWidth, pDoc->m_nImageHeight);
    CClientDC dcScreen(this);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = nWidth;
    bmi.bmiHeader.biHeight = -nHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hTile = CreateDIBSection(dcScreen.GetSafeHdc(), &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hTile == nullptr)
        return FALSE;
    HGDIOBJ hOld = SelectObject(dc.GetSafeHdc(), hTile);
    // Only the part of the square the lattice reads is made; the tiles lie where the whole
    // square would have them.
    for (int i = 0; i <= 2 * F / w && i * w < nWidth; ++i)
        for (int j = 0; j <= 2 * F / h && j * h < nHeight; ++j) {
            RECT rcDst = {i * w, j * h, i * w + w, j * h + h};
            RECT rcSrc = {0, 0, w, h};
            image.Draw(&dc, &rcDst, &rcSrc, nullptr);
        }
    GdiFlush();
    tile.assign((const uint32_t*)pBits, (const uint32_t*)pBits + (size_t)nWidth * nHeight);
    SelectObject(dc.GetSafeHdc(), hOld);
    DeleteObject(hTile);
    (void)nSide;
    return TRUE;
}

void CCorvaneView::FillGrid()
{
    if (m_pGrid == nullptr) {
        AfxMessageBox(kNoGridText, MB_OK);
        return;
    }
    if (m_strFabric.IsEmpty()) {
        AfxMessageBox(kNoFabricText, MB_OK);
        return;
    }
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_hImage == nullptr || !m_pGrid->HasLattice())
        return;
    CWaitCursor wait;
    const int nWidth = pDoc->m_nImageWidth, nHeight = pDoc->m_nImageHeight;
    const int S = 2 * std::max(nWidth, nHeight);
    m_pGrid->m_bShowOutline = FALSE;
    m_pGrid->m_bShowGrid = FALSE;

    // The tile square as far as the lattice reads it.
    const GridBox& rb = m_pGrid->m_rcBound;
    const int tw = std::max(0, std::min<int>(S, rb.left + m_pGrid->m_nCols * m_pGrid->m_nCellWidth));
    const int th = std::max(0, std::min<int>(S, rb.top + m_pGrid->m_nRows * m_pGrid->m_nCellHeight));
    std::vector<uint32_t> tile;
    if (m_strFabric == kPlainColorFabric) {
        COLORREF crBack;
        GetDrawColors(m_crDraw, crBack);
        tile.assign((size_t)tw * th, PixelOf(m_crDraw));
    } else if (!TileFabric(tile, S, tw, th)) {
        Invalidate();
        return;
    }
    std::vector<uint32_t> dest, src;
    if (!ReadPixels(m_hImage, nWidth, nHeight, dest))
        return;
    src = dest;
    SaveSnapshot(m_hImage);
    m_nLastDiaphaneity = GetOpacity();
    m_pGrid->m_nDiaphaneity = m_nLastDiaphaneity;

    if (m_pGrid->m_rgnNested.GetSafeHandle() != nullptr)
        m_pGrid->m_rgnOutline.CombineRgn(&m_pGrid->m_rgnOutline, &m_pGrid->m_rgnNested, RGN_DIFF);
    std::vector<uint8_t> outline, sel;
    RegionMask((HRGN)m_pGrid->m_rgnOutline.GetSafeHandle(), nWidth, nHeight, outline);
    fabric::Mask selMask;
    if (m_rgnSelect.GetSafeHandle() != nullptr) {
        RegionMask((HRGN)m_rgnSelect.GetSafeHandle(), nWidth, nHeight, sel);
        selMask = {sel.data(), nWidth, nHeight};
    }
    fabric::Job job;
    job.grid = m_pGrid;
    job.tile = {tile.data(), tw, th};
    job.dest = {dest.data(), nWidth, nHeight};
    job.src = {src.data(), nWidth, nHeight};
    job.outline = {outline.data(), nWidth, nHeight};
    job.clip = m_rgnSelect.GetSafeHandle() != nullptr ? &selMask : nullptr;
    job.nDiaphaneity = m_nLastDiaphaneity;
    CMainFrame* pFrame = MainFrame();
    CProgressCtrl* pProgress = pFrame != nullptr && pFrame->m_wndProgress.m_hWnd != nullptr ? &pFrame->m_wndProgress : nullptr;
    if (pProgress != nullptr) {
        job.onRange = [pProgress](int64_t n) {
            pProgress->SendMessage(PBM_SETRANGE32, 0, (LPARAM)std::min<int64_t>(n, 0x7FFFFFFF));
            pProgress->SendMessage(PBM_SETSTEP, 1, 0);
            pProgress->SendMessage(PBM_SETPOS, 0, 0);
        };
        job.onStep = [pProgress] { pProgress->SendMessage(PBM_STEPIT, 0, 0); };
    }
    fabric::MapFabric(job);
    if (pProgress != nullptr)
        pProgress->SendMessage(PBM_SETPOS, 0, 0);
    WritePixels(m_hImage, nWidth, nHeight, dest);
    pDoc->SetModifiedFlag();
    Invalidate();
}
