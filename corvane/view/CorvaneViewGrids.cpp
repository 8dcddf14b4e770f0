// The style view's grids: reading and writing the grid file of the style's item, and which
// grid lies inside which.
#include "CorvaneDoc.h"
#include "CorvaneView.h"

namespace {
const char kPictureName[] = "style.bmp";
const char kGridName[] = "style.net";
const char kKeepStyleFirstText[] = "Please keep the current style first";
const char kGridDamagedText[] = "The grid file is damaged (%s); the grids stay as they were.";
const char kGridWriteFailedText[] = "The grid file cannot be written.";
} // namespace

CString CCorvaneView::GridFilePath(LPCTSTR lpszPicturePath)
{
    // Only a library item's picture has a grid file beside it; cutting the name off any
    // other path would put one where it does not belong.
    CString path(lpszPicturePath != nullptr ? lpszPicturePath : "");
    const int nName = (int)sizeof kPictureName - 1;
    if (path.GetLength() <= nName || path[path.GetLength() - nName - 1] != '\\' ||
        path.Right(nName).CompareNoCase(kPictureName) != 0)
        return CString();
    return path.Left(path.GetLength() - nName) + kGridName;
}

BOOL CCorvaneView::RegionBoxContains(const CRgn& rgnA, const CRgn& rgnB)
{
    if (rgnA.GetSafeHandle() == nullptr || rgnB.GetSafeHandle() == nullptr)
        return FALSE;
    CRect a, b;
    rgnA.GetRgnBox(&a);
    rgnB.GetRgnBox(&b);
    return b.left >= a.left && b.top >= a.top && b.right <= a.right && b.bottom <= a.bottom;
}

void CCorvaneView::DeleteGrids()
{
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++)
        delete m_aGrids[i];
    m_aGrids.RemoveAll();
    m_aGrids.FreeExtra();
    m_pGrid = nullptr;
    m_nCurGrid = -1;
}

void CCorvaneView::OnReadGrid()
{
    CCorvaneDoc* pDoc = GetDocument();
    const CString path = GridFilePath(pDoc != nullptr ? (LPCTSTR)pDoc->m_strFilePath : nullptr);
    std::string bytes;
    if (path.IsEmpty() || !AfxReadWholeFile(path, bytes))
        return;
    std::vector<GridRecord> records;
    const GridFileError nError = ReadGridFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), records);
    if (nError != gridFileOk) {
        CString text;
        text.Format(kGridDamagedText, GridFileErrorText(nError));
        AfxMessageBox(text, MB_OK);
        return;
    }
    // The grids shown now are drawn out before they go.
    if (m_pGrid != nullptr && m_hWnd != nullptr && (m_pGrid->m_bShowGrid || m_pGrid->m_bShowOutline)) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        const BOOL bGrid = m_pGrid->m_bShowGrid, bOutline = m_pGrid->m_bShowOutline;
        for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
            if (bGrid)
                m_aGrids[i]->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
            if (bOutline)
                m_aGrids[i]->DrawOutline(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
        }
    }
    DeleteGrids();
    for (const GridRecord& record : records)
        m_aGrids.Add(CGridMesh::FromRecord(record));
    if (m_aGrids.GetSize() > 0) {
        m_nCurGrid = (int)m_aGrids.GetSize() - 1;
        m_pGrid = m_aGrids[m_nCurGrid];
    }
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
        for (INT_PTR j = 0; j < i; j++) {
            CGridMesh* pOuter = nullptr;
            CGridMesh* pInner = nullptr;
            if (RegionBoxContains(m_aGrids[j]->m_rgnOutline, m_aGrids[i]->m_rgnOutline)) {
                pOuter = m_aGrids[j];
                pInner = m_aGrids[i];
            } else if (RegionBoxContains(m_aGrids[i]->m_rgnOutline, m_aGrids[j]->m_rgnOutline)) {
                pOuter = m_aGrids[i];
                pInner = m_aGrids[j];
            } else {
                continue;
            }
            if (pOuter->m_rgnNested.GetSafeHandle() == nullptr)
                pOuter->m_rgnNested.CreateRectRgn(0, 0, 0, 0);
            pOuter->m_rgnNested.CombineRgn(&pOuter->m_rgnNested, &pInner->m_rgnOutline, RGN_OR);
        }
    }
    // Grids read are the view's own: deleting them all and saving empties the file.
    m_bGridsOwned = TRUE;
    if (m_hWnd != nullptr)
        Invalidate();
}

BOOL CCorvaneView::SaveGrid(LPCTSTR lpszPicturePath)
{
    if (!HasGrids())
        return TRUE;
    const CString path = GridFilePath(lpszPicturePath);
    if (path.IsEmpty()) {
        AfxMessageBox(kKeepStyleFirstText, MB_OK);
        return FALSE;
    }
    std::vector<GridRecord> records;
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++)
        records.push_back(m_aGrids[i]->ToRecord());
    const std::vector<uint8_t> bytes = WriteGridFile(records);
    if (!AfxWriteWholeFile(path, std::string(bytes.begin(), bytes.end()))) {
        AfxMessageBox(kGridWriteFailedText, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CCorvaneView::OnSaveGrid()
{
    // Asked for, the save tells a style that has no item yet, grids or not.
    CCorvaneDoc* pDoc = GetDocument();
    LPCTSTR lpszPath = pDoc != nullptr ? (LPCTSTR)pDoc->m_strFilePath : nullptr;
    if (GridFilePath(lpszPath).IsEmpty()) {
        AfxMessageBox(kKeepStyleFirstText, MB_OK);
        return;
    }
    SaveGrid(lpszPath);
}
