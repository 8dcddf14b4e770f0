// The pieces grid of the output bar and the loads its presses start: one piece file, or the
// files of several sizes nested into one piece, onto the next free slot of the sheet.
#include "Language.h"
#include "OutputBar.h"
#include "OutputOptions.h"
#include "PieceTitles.h"
#include "PlotraxApp.h"
#include "PlotraxView.h"
#include "SheetLayout.h"
#include "VelmoraStrokes.h"
#include "model/Geometry.h"
#include "resource.h"

#include <string>
#include <vector>

namespace {
const int kGridColumns = 200;
const UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
const COLORREF kGridBackground = RGB(255, 255, 224);
const int kEnglishHeadingWidth = 140;
const int32_t kNoCorner = 100000000;

std::string Text(const CString& s) { return std::string((LPCTSTR)s, (size_t)s.GetLength()); }
const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

bool Ticked(const CString& strValue) { return OptionValue(Text(strValue)) == 1; }
} // namespace

// ---------------------------------------------------------------- the grid

void COutputBar::SetupPiecesGrid(int nCols)
{
    if (m_grid.m_hWnd == nullptr)
        return;
    static const char* const kEnglish[] = {"Pattern Name", "Qty. to Plot", "Reticulation Pattern"};
    static const char* const kChinese[] = {"衣片名", "绘制片数", "网状样片"};
    const bool bEnglish = ReadLanguageSetting() == 1;
    m_grid.ChangeRowTotal(3);
    m_grid.ChangeColTotal(nCols);
    m_grid.ChangeFixedRows(0);
    m_grid.ChangeFixedCols(1);
    m_grid.SetCellBackgroundColor(kGridBackground);
    for (int r = 0; r < 3; ++r) {
        m_grid.PutCellText(r, 0, bEnglish ? kEnglish[r] : kChinese[r]);
        m_grid.PutCellFormat(r, 0, kCellFormat);
    }
    for (int c = 0; c < nCols; ++c)
        m_grid.SetColumnEditKind(c, CGridCtrl::editNone);
    m_grid.FitColumnWidth(0);
    for (int r = 0; r < 3; ++r)
        m_grid.FitRowHeight(r);
    if (bEnglish)
        m_grid.PutColWidth(0, kEnglishHeadingWidth);
    m_grid.UpdateScrollBars();
}

void COutputBar::FillPiecesGrid()
{
    SetupPiecesGrid(kGridColumns);
    if (m_grid.m_hWnd == nullptr)
        return;
    const int nPattern = m_listPatterns.GetCurSel(), nSize = m_listSizes.GetCurSel();
    const int nPair = nPattern < 0 || nSize < 0 ? -1 : PiecePairIndex(nPattern, m_listSizes.GetCount(), nSize);
    for (int c = 1; c < kGridColumns; ++c) {
        const int nIndex = nPair < 0 ? -1 : PieceTitleIndex(nPair, c - 1);
        CString strName, strCopies, strNests;
        if (nIndex >= 0 && !m_strPieceTitle[nIndex].IsEmpty()) {
            strName = m_strPieceTitle[nIndex];
            if (m_nCopies[nIndex] >= 0)
                strCopies.Format("%d", m_nCopies[nIndex]);
            if (m_nCopiesMulti[nIndex] >= 0)
                strNests.Format("%d", m_nCopiesMulti[nIndex]);
        }
        const CString* texts[] = {&strName, &strCopies, &strNests};
        for (int r = 0; r < 3; ++r) {
            m_grid.PutCellText(r, c, *texts[r]);
            m_grid.PutCellFormat(r, c, kCellFormat);
        }
        // Names wider than a column widen it.
        if (!strName.IsEmpty() && m_grid.TextExtentIn(strName).cx > m_grid.ColWidthOf(c))
            m_grid.FitColumnWidth(c);
    }
    m_grid.Invalidate();
}

void COutputBar::OnPatternChange() { FillPiecesGrid(); }

void COutputBar::OnSizeChange() { FillPiecesGrid(); }

void COutputBar::OnPiecesGridPress(NMHDR* pNMHDR, LRESULT* pResult)
{
    const CGridNotify* pNotify = reinterpret_cast<const CGridNotify*>(pNMHDR);
    *pResult = 0;
    LoadPieceColumn(pNotify->nRow, pNotify->nCol);
}

// ---------------------------------------------------------------- sizes

CString COutputBar::FirstSelectedSize() const
{
    CString strSize;
    const int nCount = m_listSizes.GetCount();
    for (int i = 0; i < nCount; ++i)
        if (m_listSizes.GetSel(i) > 0) {
            m_listSizes.GetText(i, strSize);
            break;
        }
    return strSize;
}

int COutputBar::CountSelectedSizes() const
{
    const int n = m_listSizes.GetSelCount();
    return n > 0 ? n : 0;
}

// ---------------------------------------------------------------- loads

CString COutputBar::PieceFilePath(const CString& strName, const CString& strSize) const
{
    // The grid's names can be pasted over and the size table is outside input: a name with
    // a path character or a ".." part names no piece file.
    if (!IsSearchableSizeName(Text(strName)) || !IsSearchableSizeName(Text(strSize)))
        return CString();
    CString strPath;
    strPath.Format("%s\\p%d\\%s.%s", (LPCTSTR)m_strStyleFolder, m_listPatterns.GetCurSel(), (LPCTSTR)strName,
                   (LPCTSTR)strSize);
    return strPath;
}

CPieceLoader COutputBar::MakeLoader() const
{
    CPieceLoader loader(g_sheetLayout, PieceOptions());
    loader.m_bCapitals = Ticked(StoredOption("STOB"));
    loader.m_textStrokes = VelmoraTextStrokes;
    loader.m_readStrokeFont = StrokeFontFileReader(PlotraxApp()->m_profile.m_strPatternFolder + "\\draw.fnt");
    return loader;
}

void COutputBar::ReportLoad(const CPieceLoader& loader)
{
    if (m_bLoadReported)
        return;
    m_bLoadReported = TRUE;
    AfxShowMessageBox(m_hWnd, loader.m_strMessage.c_str(), LanguageText("Warning", "警告信息"), MB_ICONWARNING | MB_OK);
}

int COutputBar::ProbePieceFile(const CString& strPath, const CString& /*strName*/, int32_t& nMinX, int32_t& nMinY)
{
    std::string head;
    if (strPath.IsEmpty() || !ReadFileHead(strPath, (UINT)kPieceHeadBytes, head))
        return 0;
    CPieceLoader loader = MakeLoader();
    return loader.Probe(Bytes(head), head.size(), nMinX, nMinY) ? 1 : 0;
}

int COutputBar::LoadPieceFile(const CString& strPath, const CString& strName, int32_t nMinX, int32_t nMinY,
                              bool bShift, bool bNestMember)
{
    CPieceLoader loader = MakeLoader();
    if (loader.SheetFull()) {
        loader.m_strMessage = SheetFullMessage(ReadLanguageSetting() == 1);
        ReportLoad(loader);
        return 0;
    }
    std::string bytes;
    if (strPath.IsEmpty() || !ReadFileHead(strPath, (UINT)kPieceFileReadBytes, bytes))
        return 0;
    CString strPattern, strSize;
    if (m_listPatterns.GetCurSel() >= 0)
        m_listPatterns.GetText(m_listPatterns.GetCurSel(), strPattern);
    if (m_listSizes.GetCurSel() >= 0)
        m_listSizes.GetText(m_listSizes.GetCurSel(), strSize);
    const PieceLoadNames names{Text(strName), Text(strPattern), Text(strSize)};
    const PieceLoadStatus eStatus =
        loader.LoadFile(Bytes(bytes), bytes.size(), Text(strPath), names, nMinX, nMinY, bShift, bNestMember);
    if (eStatus == pieceLoadFailed)
        ReportLoad(loader);
    return eStatus == pieceLoadDone ? 1 : 0;
}

void COutputBar::AddNestSize(const CString& strPath, const CString& /*strName*/, int32_t nMinX, int32_t nMinY)
{
    std::string bytes;
    if (strPath.IsEmpty() || !ReadFileHead(strPath, (UINT)kPieceFileReadBytes, bytes))
        return;
    CPieceLoader loader = MakeLoader();
    if (loader.AddNestSize(Bytes(bytes), bytes.size(), Text(strPath), nMinX, nMinY) == pieceLoadFailed)
        ReportLoad(loader);
}

void COutputBar::LoadPieceColumn(int nRow, int nCol)
{
    (void)nRow;
    CSheetLayout& sheet = g_sheetLayout;
    if (nCol < 1 || !sheet.HasRecordBlock())
        return;
    const int nPieces = sheet.m_nPieceCount < kSheetPieces ? sheet.m_nPieceCount : kSheetPieces;
    for (int i = 0; i < nPieces; ++i)
        if (sheet.IsPieceCommitted(i) && (sheet.Piece(i).m_wState & kPieceFollowsMouse))
            return;
    const CString strName = m_grid.CellTextAt(0, nCol);
    if (strName.IsEmpty() || m_listPatterns.GetCount() <= 0 || m_listSizes.GetCount() <= 0 ||
        m_listPatterns.GetCurSel() < 0 || m_listSizes.GetCurSel() < 0)
        return;
    const int nSelected = CountSelectedSizes();
    if (nSelected == 0) {
        AfxShowMessageBox(m_hWnd, LanguageText("Please select one or more spec", "请选中一种或几种规格"),
                          LanguageText("Warning", "警告信息"), MB_ICONWARNING | MB_OK);
        return;
    }
    m_bLoadReported = FALSE;
    if (sheet.m_nPieceCount >= kSheetPieces) {
        CPieceLoader full = MakeLoader();
        full.m_strMessage = SheetFullMessage(ReadLanguageSetting() == 1);
        ReportLoad(full);
        return;
    }
    const int nSlot = sheet.m_nPieceCount;
    sheet.AllocPieceArrays(nSlot);
    if (nSelected == 1) {
        sheet.Piece(nSlot).m_bNest = 0;
        if (LoadPieceFile(PieceFilePath(strName, FirstSelectedSize()), strName, 0, 0, false, false))
            RepaintView();
        return;
    }

    // A nest: every selected size aligned on the smallest reference corner of them all.
    sheet.Piece(nSlot).m_bNest = 1;
    std::vector<int> items((size_t)nSelected);
    items.resize((size_t)m_listSizes.GetSelItems(nSelected, items.data()));
    if (items.size() > (size_t)kNestSizeNames)
        items.resize((size_t)kNestSizeNames);
    std::vector<CString> sizes(items.size());
    int32_t nMinX = kNoCorner, nMinY = kNoCorner;
    int nProbed = 0;
    std::string strLabel;
    for (size_t k = 0; k < items.size(); ++k) {
        m_listSizes.GetText(items[k], sizes[k]);
        if (ProbePieceFile(PieceFilePath(strName, sizes[k]), strName, nMinX, nMinY) == 1) {
            strLabel += (nProbed == 0 ? "" : "+") + Text(sizes[k]);
            ++nProbed;
        }
    }
    if (nProbed == 0)
        return;
    PieceRecord& r = sheet.Piece(nSlot);
    r.m_nNestSizes = (int32_t)sizes.size();
    for (size_t k = 0; k < sizes.size(); ++k)
        CopyGbkText(r.m_szNestSizes[k], sizes[k], kNameBytes - 1);
    sheet.m_strSizesLabel = strLabel;
    bool bLoaded = false;
    for (size_t k = sizes.size(); k-- > 0 && !m_bLoadReported;) {
        const CString strPath = PieceFilePath(strName, sizes[k]);
        if (!bLoaded)
            bLoaded = LoadPieceFile(strPath, strName, nMinX, nMinY, true, true) == 1;
        else
            AddNestSize(strPath, strName, nMinX, nMinY);
    }
    // A damaged size spoils the whole nest: the slot stays free.
    if (!bLoaded || m_bLoadReported)
        return;

    char* pszText0 = sheet.m_szTexts[nSlot][0];
    if (StoredOption("MODE") == "print") {
        std::string strText;
        if (Ticked(StoredOption("KUANSHI")))
            strText += Text(g_strStyleName);
        if (Ticked(StoredOption("BANXING"))) {
            CString strPattern;
            m_listPatterns.GetText(m_listPatterns.GetCurSel(), strPattern);
            strText += Text(strPattern);
        }
        if (Ticked(StoredOption("PIECE")))
            strText += Text(strName);
        if (Ticked(StoredOption("SPEC"))) {
            // Asks the files again without touching the slot the nest now fills.
            int nFound = 0;
            for (const CString& strSize : sizes) {
                std::string head;
                const CString strPath = PieceFilePath(strName, strSize);
                if (strPath.IsEmpty() || !ReadFileHead(strPath, (UINT)kPieceHeadBytes, head) ||
                    PieceFileVersionOf(Bytes(head), head.size()) == pieceFileUnknown)
                    continue;
                strText += (nFound++ == 0 ? "." : "+") + Text(strSize);
            }
        }
        CopyGbkText(pszText0, strText.c_str(), kTextKeep);
    } else {
        pszText0[0] = 0;
    }
    ++sheet.m_nPieceCount;
    RepaintView();
}
