#include "GridCtrl.h"

#include <ole2.h>

#include <algorithm>
#include <cwchar>
#include <new>

IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace {
const char kGridClassName[] = "MFCGridCtrl";

// Copies a LOGFONTW into the GBK form the cells keep.
LOGFONT GbkLogFont(const LOGFONTW& lfw)
{
    LOGFONT lf;
    memcpy(&lf, &lfw, offsetof(LOGFONTA, lfFaceName));
    std::string face = AfxWideToGbk(lfw.lfFaceName);
    memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
    memcpy(lf.lfFaceName, face.c_str(), std::min(face.size(), sizeof(lf.lfFaceName) - 1));
    return lf;
}

LOGFONT MessageBoxFont()
{
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        return GbkLogFont(ncm.lfMessageFont);
    LOGFONTW lfw = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lfw), &lfw);
    return GbkLogFont(lfw);
}

// Resizes an array, turning a failed allocation into the class library's memory exception.
template <class ARRAY> void Resize(ARRAY& array, INT_PTR nSize)
{
    try {
        array.SetSize(nSize);
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETFONT, HandleSetFont)
    ON_MESSAGE(WM_GETFONT, HandleGetFont)
    ON_NOTIFY(GN_ENDEDIT, IDC_GRID_EDIT, OnCellEditDone)
    ON_MESSAGE(WM_GRIDFILLLIST, OnFillColumnList)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditSelectAll)
END_MESSAGE_MAP()

// ---------------------------------------------------------------- construction

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols, GridProgram program)
    : m_nBasicSize(0), m_nUnit(0), m_program(program), m_bEditingOn(TRUE), m_bDragDropOn(FALSE), m_nRows(0),
      m_nFixedRows(0), m_nCols(0), m_nFixedCols(0), m_nCellMargin(0), m_nDefaultColWidth(0), m_nDefaultRowHeight(30),
      m_nVScrollLimit(0), m_nHScrollLimit(0), m_lfGridFont(), m_nMouseMode(MODE_IDLE), m_nAutoScrollTimer(0),
      m_nWheelLines(3), m_bOleInitHere(FALSE), m_nPrintCharWidth(0), m_nPrintCharHeight(0), m_nPrintBodyHeight(0),
      m_nPrintPageWidth(0), m_nPrintPageHeight(0), m_nPrintDeviceWidth(0), m_nPrintDeviceHeight(0),
      m_nScrollBarDepth(0), m_bDraggingOut(FALSE)
{
    ReadSystemColors();
    RegisterGridClass();
    // Clipboard and drag and drop speak OLE. A program that called AfxOleInit has it; any
    // other thread's count goes up here and down again with the grid.
    if (!AfxOleIsInitialized()) {
        if (SUCCEEDED(::OleInitialize(nullptr)))
            m_bOleInitHere = TRUE;
        else
            AfxMessageBox("OLE initialization failed. Make sure that the OLE libraries are the correct version",
                          MB_OK);
    }
    m_nWheelLines = ReadWheelScrollLines();
    m_lfGridFont = MessageBoxFont();
    ChangeRowTotal(nRows);
    ChangeColTotal(nCols);
    ChangeFixedRows(nFixedRows);
    ChangeFixedCols(nFixedCols);
    m_selectedCells.RemoveAll();
    m_previousSelection.RemoveAll();
}

CGridCtrl::~CGridCtrl()
{
    DeleteAllCells();
    DestroyWindow();
    m_screenFont.DeleteObject();
    m_semiboldScreenFont.DeleteObject();
    if (m_bOleInitHere)
        ::OleUninitialize();
}

BOOL CGridCtrl::RegisterGridClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = kGridClassName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    return TRUE;
}

int CGridCtrl::ReadWheelScrollLines()
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return 3;
    wchar_t text[65] = {}; // 128 bytes and a terminator the value may lack
    DWORD dwType = 0, cb = 128;
    LONG lResult = ::RegQueryValueExW(hKey, L"WheelScrollLines", nullptr, &dwType, (LPBYTE)text, &cb);
    ::RegCloseKey(hKey);
    if (lResult != ERROR_SUCCESS)
        return 3;
    if (dwType == REG_DWORD && cb == sizeof(DWORD)) {
        DWORD dw;
        memcpy(&dw, text, sizeof(dw));
        return (int)dw;
    }
    return (int)wcstol(text, nullptr, 10);
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    if (!CWnd::Create(kGridClassName, nullptr, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // The class library binds a window it creates without the subclassing hook.
    if (m_screenFont.GetSafeHandle() == nullptr)
        PreSubclassWindow();
    m_dropTarget.Register(this);
    // Plotrax's pieces grid shows no title tips.
    if (!IsReducedForm())
        m_titleTip.Create(this);
    try {
        m_rowHeights.SetSize(m_nRows);
        m_colWidths.SetSize(m_nCols);
    } catch (const std::bad_alloc&) {
        CMemoryException e;
        e.ReportError(MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    for (int r = 0; r < m_nRows; ++r)
        m_rowHeights[r] = (UINT)m_nDefaultRowHeight;
    for (int c = 0; c < m_nCols; ++c)
        m_colWidths[c] = (UINT)m_nDefaultColWidth;
    UpdateScrollBars();
    return TRUE;
}

void CGridCtrl::OnDestroy()
{
    // The tip is a window of its own, without a parent to take it along.
    m_titleTip.DestroyWindow();
    CWnd::OnDestroy();
}

void CGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    CFont font;
    if (font.CreateFontIndirect(&m_lfGridFont)) {
        HandleSetFont((WPARAM)font.m_hObject, FALSE);
        font.DeleteObject();
    }
    UpdateScrollBars();
}

void CGridCtrl::ReadSystemColors()
{
    m_crTextColor = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crCellBackColor = ::GetSysColor(COLOR_WINDOW);
    m_crEmptyAreaColor = ::GetSysColor(COLOR_BTNSHADOW);
    m_crFixedTextColor = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crFixedBackColor = ::GetSysColor(COLOR_BTNFACE);
}

// ---------------------------------------------------------------- fonts

LRESULT CGridCtrl::HandleSetFont(WPARAM hFont, LPARAM bRedraw)
{
    LRESULT lResult = m_hWnd ? DefWindowProc(WM_SETFONT, hFont, bRedraw) : 0;
    LOGFONTW lfw;
    if (hFont == 0 || ::GetObjectW((HFONT)hFont, sizeof(lfw), &lfw) == 0)
        return lResult;
    m_lfGridFont = GbkLogFont(lfw);
    for (INT_PTR r = 0; r < m_rows.GetSize(); ++r)
        for (INT_PTR c = 0; m_rows[r] != nullptr && c < m_rows[r]->GetSize(); ++c)
            if (CGridCellData* pCell = m_rows[r]->GetAt(c))
                pCell->m_lfFont = m_lfGridFont;
    SetUpScreenFont();
    if (m_hWnd)
        Invalidate();
    return lResult;
}

void CGridCtrl::SetUpScreenFont()
{
    if (m_hWnd == nullptr)
        return;
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC == nullptr)
        return;
    m_screenFont.DeleteObject();
    m_semiboldScreenFont.DeleteObject();
    m_screenFont.CreateFontIndirect(&m_lfGridFont);
    HGDIOBJ hOld = ::SelectObject(hDC, m_screenFont.m_hObject);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(hDC, &tm);
    SIZE blank = {};
    ::GetTextExtentPoint32W(hDC, L" ", 1, &blank);
    m_nCellMargin = blank.cx;
    m_nDefaultRowHeight = tm.tmExternalLeading + 2 * m_nCellMargin + tm.tmHeight;
    m_nDefaultColWidth = 2 * (m_nCellMargin + 6 * tm.tmAveCharWidth);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
}

LRESULT CGridCtrl::HandleGetFont(WPARAM, LPARAM) { return (LRESULT)m_screenFont.m_hObject; }

// ---------------------------------------------------------------- cells and rows

CGridCellData* CGridCtrl::CellAt(int nRow, int nCol) const
{
    if (!CellInGrid(nRow, nCol) || nRow >= m_rows.GetSize())
        return nullptr;
    const CGridRow* pRow = m_rows[nRow];
    return pRow != nullptr && nCol < pRow->GetSize() ? pRow->GetAt(nCol) : nullptr;
}

CGridCellData* CGridCtrl::NewCell(int nRow, int nCol)
{
    CGridCellData* pCell = new (std::nothrow) CGridCellData;
    if (pCell == nullptr)
        return nullptr;
    if (nRow > 0 && nCol > 0 && nCol < m_nCols)
        if (const CGridCellData* pAbove = CellAt(nRow - 1, nCol))
            pCell->m_nFormat = pAbove->m_nFormat;
    pCell->m_lfFont = m_lfGridFont;
    return pCell;
}

CGridCellData* CGridCtrl::MakeCell(int nRow, int nCol)
{
    if (IsReducedForm())
        return new (std::nothrow) CGridCellData;
    return NewCell(nRow, nCol);
}

void CGridCtrl::BlankCell(CGridCellData* pCell, int nRow, int nCol)
{
    PutCellState(nRow, nCol, 0);
    pCell->m_strText.Empty();
}

void CGridCtrl::DeleteRowCells(int nRow)
{
    CGridRow* pRow = m_rows[nRow];
    if (pRow == nullptr)
        return;
    for (INT_PTR c = 0; c < pRow->GetSize(); ++c)
        if (CGridCellData* pCell = pRow->GetAt(c)) {
            BlankCell(pCell, nRow, (int)c);
            delete pCell;
        }
    delete pRow;
    m_rows[nRow] = nullptr;
}

void CGridCtrl::RedrawWhole()
{
    if (m_hWnd == nullptr)
        return;
    UpdateScrollBars();
    Invalidate();
}

BOOL CGridCtrl::ChangeRowTotal(int nRows)
{
    if (nRows < 0)
        return FALSE;
    if (nRows == m_nRows)
        return TRUE;
    if (nRows < m_nFixedRows)
        m_nFixedRows = nRows;
    if (m_focusCell.row >= nRows)
        MoveFocusTo(-1, -1);
    const int nOld = m_nRows;
    for (int r = nRows; r < nOld; ++r)
        DeleteRowCells(r);
    m_nRows = nRows;
    Resize(m_rows, nRows);
    Resize(m_rowHeights, nRows);
    const UINT nHeight = IsReducedForm() ? (UINT)m_nDefaultRowHeight : NEW_ROW_HEIGHT;
    for (int r = nOld; r < nRows; ++r) {
        m_rowHeights[r] = nHeight;
        CGridRow* pRow = new (std::nothrow) CGridRow;
        if (pRow == nullptr)
            AfxThrowMemoryException();
        m_rows[r] = pRow;
        Resize(*pRow, m_nCols);
        for (int c = 0; c < m_nCols; ++c)
            pRow->SetAt(c, MakeCell(r, c));
    }
    RedrawWhole();
    return TRUE;
}

BOOL CGridCtrl::ChangeColTotal(int nCols)
{
    if (nCols < 0)
        return FALSE;
    if (nCols == m_nCols)
        return TRUE;
    if (nCols < m_nFixedCols)
        m_nFixedCols = nCols;
    if (m_focusCell.col >= nCols)
        MoveFocusTo(-1, -1);
    const int nOld = m_nCols;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = nCols; c < nOld; ++c)
            if (CGridCellData* pCell = CellAt(r, c)) {
                BlankCell(pCell, r, c);
                delete pCell;
                m_rows[r]->SetAt(c, nullptr);
            }
    m_nCols = nCols;
    for (int r = 0; r < m_nRows; ++r)
        if (m_rows[r] != nullptr)
            Resize(*m_rows[r], nCols);
    Resize(m_colWidths, nCols);
    CutEditKinds(nCols);
    for (int c = nOld; c < nCols; ++c)
        m_colWidths[c] = NEW_COL_WIDTH;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = nOld; c < nCols; ++c)
            if (m_rows[r] != nullptr)
                m_rows[r]->SetAt(c, MakeCell(r, c));
    RedrawWhole();
    return TRUE;
}

BOOL CGridCtrl::ChangeFixedRows(int nFixedRows)
{
    if (nFixedRows < 0)
        return FALSE;
    if (nFixedRows > m_nRows && !ChangeRowTotal(nFixedRows))
        return FALSE;
    if (m_focusCell.row >= 0 && m_focusCell.row < nFixedRows)
        MoveFocusTo(-1, -1);
    m_nFixedRows = nFixedRows;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

BOOL CGridCtrl::ChangeFixedCols(int nFixedCols)
{
    if (nFixedCols < 0)
        return FALSE;
    if (nFixedCols > m_nCols && !ChangeColTotal(nFixedCols))
        return FALSE;
    if (m_focusCell.col >= 0 && m_focusCell.col < nFixedCols)
        MoveFocusTo(-1, -1);
    m_nFixedCols = nFixedCols;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

int CGridCtrl::AddColumnAt(LPCTSTR lpszHeading, UINT nFormat, int nIndex)
{
    if (nIndex < -1 || (nIndex >= 0 && nIndex >= m_nCols))
        return -1;
    DeselectAll();
    if (m_nRows == 0)
        ChangeRowTotal(1);
    const BOOL bAppend = nIndex == -1;
    if (bAppend)
        nIndex = m_nCols;
    for (int r = 0; r < m_nRows; ++r)
        if (m_rows[r] == nullptr)
            return -1;
    try {
        m_colWidths.InsertAt(nIndex, (UINT)0);
        InsertEditKind(nIndex);
        for (int r = 0; r < m_nRows; ++r)
            m_rows[r]->InsertAt(nIndex, (CGridCellData*)nullptr);
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
    for (int r = 0; r < m_nRows; ++r)
        m_rows[r]->SetAt(nIndex, MakeCell(r, nIndex));
    ++m_nCols;
    if (CGridCellData* pHead = CellAt(0, nIndex))
        pHead->m_strText = lpszHeading ? lpszHeading : "";
    for (int r = 0; r < m_nRows; ++r)
        if (CGridCellData* pCell = CellAt(r, nIndex))
            pCell->m_nFormat = nFormat;
    m_colWidths[nIndex] = (UINT)TextExtentIn(lpszHeading ? lpszHeading : "", TRUE).cx;
    // A column put in at the focus column pushes the focus cell right with the rest.
    if (m_focusCell.col >= 0 && nIndex <= m_focusCell.col)
        ++m_focusCell.col;
    RedrawWhole();
    return nIndex;
}

BOOL CGridCtrl::RemoveColumnAt(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols)
        return FALSE;
    DeselectAll();
    for (int r = 0; r < m_nRows; ++r)
        if (m_rows[r] == nullptr)
            return FALSE;
    for (int r = 0; r < m_nRows; ++r) {
        if (CGridCellData* pCell = CellAt(r, nCol)) {
            BlankCell(pCell, r, nCol);
            delete pCell;
        }
        m_rows[r]->RemoveAt(nCol);
    }
    m_colWidths.RemoveAt(nCol);
    RemoveEditKind(nCol);
    --m_nCols;
    if (nCol < m_nFixedCols)
        --m_nFixedCols;
    if (nCol == m_focusCell.col)
        m_focusCell = CGridCellPos();
    else if (nCol < m_focusCell.col)
        --m_focusCell.col;
    RedrawWhole();
    return TRUE;
}

BOOL CGridCtrl::RemoveRowAt(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows || m_rows[nRow] == nullptr)
        return FALSE;
    DeselectAll();
    DeleteRowCells(nRow);
    m_rows.RemoveAt(nRow);
    m_rowHeights.RemoveAt(nRow);
    --m_nRows;
    if (nRow < m_nFixedRows)
        --m_nFixedRows;
    if (nRow == m_focusCell.row)
        m_focusCell = CGridCellPos();
    else if (nRow < m_focusCell.row)
        --m_focusCell.row;
    RedrawWhole();
    return TRUE;
}

void CGridCtrl::DeleteAllCells()
{
    DeselectAll();
    m_colWidths.RemoveAll();
    CutEditKinds(0);
    m_rowHeights.RemoveAll();
    for (INT_PTR r = 0; r < m_rows.GetSize(); ++r)
        DeleteRowCells((int)r);
    m_rows.RemoveAll();
    m_focusCell = CGridCellPos();
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    if (m_hWnd)
        UpdateScrollBars();
}

void CGridCtrl::SetStandardCellSizes()
{
    if (m_hWnd == nullptr)
        return;
    CDC* pDC = GetDC();
    if (pDC == nullptr)
        return;
    const int nFirst = m_program == gridGradeProgram ? 60 : 40;
    const int nSecond = m_program == gridGradeProgram ? 80 : 100;
    for (int c = 0; c < m_nCols; ++c)
        m_colWidths[c] = 0;
    for (int r = 0; r < m_nRows; ++r)
        m_rowHeights[r] = 0;
    auto special = [&]() {
        if (m_nCols > 0)
            m_colWidths[0] = (UINT)nFirst;
        if (m_nCols > 1)
            m_colWidths[1] = (UINT)nSecond;
        if (m_nRows > 0)
            m_rowHeights[0] = 16;
    };
    // A measured cell only sets its column to 67 and its row to 21, and columns 0 and 1 and
    // row 0 are put back after every cell: only cells whose column or row is still 0 count.
    for (int c = 0; c < m_nCols; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            const BOOL bColOpen = m_colWidths[c] == 0 && c > (m_nCols > 1 ? 1 : 0);
            const BOOL bRowOpen = m_rowHeights[r] == 0 && r > 0;
            if (bColOpen || bRowOpen) {
                CSize size = MeasureCell(r, c, pDC);
                if (size.cx > (int)m_colWidths[c])
                    m_colWidths[c] = NEW_COL_WIDTH;
                if (size.cy > (int)m_rowHeights[r])
                    m_rowHeights[r] = NEW_ROW_HEIGHT;
            }
            special();
        }
    }
    UpdateScrollBars();
    ReleaseDC(pDC);
    Invalidate();
}

BOOL CGridCtrl::FitColumnWidth(int nCol)
{
    if (nCol < 0 || nCol >= m_nCols || m_hWnd == nullptr)
        return FALSE;
    CDC* pDC = GetDC();
    if (pDC == nullptr)
        return FALSE;
    int nWidth = 0;
    for (int r = 0; r < m_nRows; ++r)
        nWidth = std::max(nWidth, (int)MeasureCell(r, nCol, pDC).cx);
    m_colWidths[nCol] = (UINT)nWidth;
    ReleaseDC(pDC);
    UpdateScrollBars();
    return TRUE;
}

BOOL CGridCtrl::FitRowHeight(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows || m_hWnd == nullptr)
        return FALSE;
    CDC* pDC = GetDC();
    if (pDC == nullptr)
        return FALSE;
    int nHeight = 0;
    for (int c = 0; c < m_nCols; ++c)
        nHeight = std::max(nHeight, (int)MeasureCell(nRow, c, pDC).cy);
    m_rowHeights[nRow] = (UINT)nHeight;
    ReleaseDC(pDC);
    UpdateScrollBars();
    return TRUE;
}

// ---------------------------------------------------------------- cell fields

BOOL CGridCtrl::PutCellText(int nRow, int nCol, LPCTSTR lpszText)
{
    CGridCellData* pCell = CellAt(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->m_strText = lpszText ? lpszText : "";
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

CString CGridCtrl::CellTextAt(int nRow, int nCol) const
{
    const CGridCellData* pCell = CellAt(nRow, nCol);
    return pCell ? pCell->m_strText : CString();
}

BOOL CGridCtrl::PutCellState(int nRow, int nCol, UINT nState)
{
    CGridCellData* pCell = CellAt(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->m_nState = nState;
    if (nState & GCS_SELECTED)
        m_selectedCells.SetAt(CellKey(nRow, nCol), CGridCellPos(nRow, nCol));
    else
        m_selectedCells.RemoveKey(CellKey(nRow, nCol));
    return TRUE;
}

UINT CGridCtrl::CellStateOf(int nRow, int nCol) const
{
    const CGridCellData* pCell = CellAt(nRow, nCol);
    return pCell ? pCell->m_nState : 0;
}

BOOL CGridCtrl::PutCellFormat(int nRow, int nCol, UINT nFormat)
{
    CGridCellData* pCell = CellAt(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->m_nFormat = nFormat;
    return TRUE;
}

UINT CGridCtrl::CellFormatOf(int nRow, int nCol) const
{
    const CGridCellData* pCell = CellAt(nRow, nCol);
    return pCell ? pCell->m_nFormat : 0;
}

BOOL CGridCtrl::PutCellBackColor(int nRow, int nCol, COLORREF cr)
{
    CGridCellData* pCell = CellAt(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->m_crBkColor = cr;
    return TRUE;
}

BOOL CGridCtrl::PutCellTextColor(int nRow, int nCol, COLORREF cr)
{
    CGridCellData* pCell = CellAt(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->m_crTextColor = cr;
    return TRUE;
}

BOOL CGridCtrl::PutCellFont(int nRow, int nCol, const LOGFONT* plf)
{
    CGridCellData* pCell = CellAt(nRow, nCol);
    if (pCell == nullptr || plf == nullptr || IsReducedForm())
        return FALSE;
    pCell->m_lfFont = *plf;
    return TRUE;
}

const LOGFONT* CGridCtrl::CellFontOf(int nRow, int nCol) const
{
    const CGridCellData* pCell = CellAt(nRow, nCol);
    if (pCell == nullptr)
        return nullptr;
    return IsReducedForm() ? &m_lfGridFont : &pCell->m_lfFont;
}

BOOL CGridCtrl::CellItemOf(CGridCellItem* pItem) const
{
    if (pItem == nullptr)
        return FALSE;
    const CGridCellData* pCell = CellAt(pItem->nRow, pItem->nCol);
    if (pCell == nullptr)
        return FALSE;
    if (pItem->nMask & GCI_TEXT)
        pItem->strText = CellTextAt(pItem->nRow, pItem->nCol);
    if (pItem->nMask & GCI_STATE)
        pItem->nState = pCell->m_nState;
    if (pItem->nMask & GCI_FORMAT)
        pItem->nFormat = pCell->m_nFormat;
    if (pItem->nMask & GCI_BKCOLOR)
        pItem->crBkColor = pCell->m_crBkColor;
    if (pItem->nMask & GCI_TEXTCOLOR)
        pItem->crTextColor = pCell->m_crTextColor;
    if (pItem->nMask & GCI_FONT)
        pItem->lfFont = *CellFontOf(pItem->nRow, pItem->nCol);
    return TRUE;
}

BOOL CGridCtrl::RangeInGrid(const CGridCellRange& range) const
{
    return range.minRow >= 0 && range.minCol >= 0 && range.maxRow >= 0 && range.maxCol >= 0 &&
           range.maxRow < m_nRows && range.maxCol < m_nCols && range.maxRow >= range.minRow &&
           range.maxCol >= range.minCol;
}

// ---------------------------------------------------------------- sizes

int CGridCtrl::RowHeightOf(int nRow) const
{
    return nRow >= 0 && nRow < m_rowHeights.GetSize() ? (int)m_rowHeights[nRow] : -1;
}

int CGridCtrl::ColWidthOf(int nCol) const
{
    return nCol >= 0 && nCol < m_colWidths.GetSize() ? (int)m_colWidths[nCol] : -1;
}

BOOL CGridCtrl::PutRowHeight(int nRow, int nHeight)
{
    if (nRow < 0 || nRow >= m_nRows || nHeight < 0)
        return FALSE;
    m_rowHeights[nRow] = (UINT)nHeight;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

BOOL CGridCtrl::PutColWidth(int nCol, int nWidth)
{
    if (nCol < 0 || nCol >= m_nCols || nWidth < 0)
        return FALSE;
    m_colWidths[nCol] = (UINT)nWidth;
    return TRUE;
}

int CGridCtrl::TotalHeight() const
{
    int n = 0;
    for (INT_PTR r = 0; r < m_rowHeights.GetSize(); ++r)
        n += (int)m_rowHeights[r];
    return n;
}

int CGridCtrl::TotalWidth() const
{
    int n = 0;
    for (INT_PTR c = 0; c < m_colWidths.GetSize(); ++c)
        n += (int)m_colWidths[c];
    return n;
}

int CGridCtrl::FixedRowsHeight() const
{
    int n = 0;
    for (int r = 0; r < m_nFixedRows && r < m_rowHeights.GetSize(); ++r)
        n += (int)m_rowHeights[r];
    return n;
}

int CGridCtrl::FixedColsWidth() const
{
    int n = 0;
    for (int c = 0; c < m_nFixedCols && c < m_colWidths.GetSize(); ++c)
        n += (int)m_colWidths[c];
    return n;
}

CSize CGridCtrl::TextExtentIn(LPCTSTR lpszText, BOOL bBold)
{
    if (m_hWnd == nullptr)
        return CSize(0, 0);
    CDC* pDC = GetDC();
    if (pDC == nullptr)
        return CSize(0, 0);
    CFont temporary;
    CFont* pOld = pDC->SelectObject(FontForCell(m_lfGridFont, bBold, temporary));
    CSize size = lpszText ? pDC->GetTextExtent(lpszText, (int)strlen(lpszText)) : CSize(0, 0);
    pDC->SelectObject(pOld);
    ReleaseDC(pDC);
    return CSize(size.cx + 2 * m_nCellMargin, size.cy + 2 * m_nCellMargin);
}

CSize CGridCtrl::MeasureCell(int nRow, int nCol, CDC* pDC)
{
    const LOGFONT* plf = CellFontOf(nRow, nCol);
    if (plf == nullptr || pDC == nullptr)
        return CSize(0, 0);
    CFont temporary;
    CFont* pOld = pDC->SelectObject(FontForCell(*plf, IsFixedCell(nRow, nCol), temporary));
    CSize size = pDC->GetTextExtent(CellTextAt(nRow, nCol));
    pDC->SelectObject(pOld);
    return CSize(size.cx + 4 * m_nCellMargin, size.cy + 2 * m_nCellMargin);
}

// ---------------------------------------------------------------- notifications

LRESULT CGridCtrl::SendNotify(int nRow, int nCol, int nCode)
{
    if (m_hWnd == nullptr)
        return 0;
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr || pTarget->m_hWnd == nullptr)
        return 0;
    CGridNotify notify = {};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    notify.hdr.code = (UINT)nCode;
    notify.nRow = nRow;
    notify.nCol = nCol;
    return ::SendMessageW(pTarget->m_hWnd, WM_NOTIFY, notify.hdr.idFrom, (LPARAM)&notify);
}

void CGridCtrl::NotifyClick()
{
    CWnd* pTarget = GetOwner();
    if (pTarget != nullptr && pTarget->m_hWnd != nullptr)
        ::PostMessageW(pTarget->m_hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), (LPARAM)m_hWnd);
}

void CGridCtrl::CellsOf(const CCellMap& map, CArray<CGridCellPos, const CGridCellPos&>& cells)
{
    cells.RemoveAll();
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        DWORD key;
        CGridCellPos cell;
        map.GetNextAssoc(pos, key, cell);
        cells.Add(cell);
    }
}
