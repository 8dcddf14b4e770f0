#include "FabricDesignDlg.h"

#include "CorvaneMessages.h"
#include "CorvaneView.h"
#include "LibraryKind.h"
#include "LibraryTree.h"
#include "MainFrm.h"
#include "PrintFabricTextIds.h"
#include "SelectStyleDlg.h"
#include "resource.h"

namespace {
const char kFabricErrorText[] = "Found fabric error!";
const char kLoopErrorText[] = "Printview error";
const char kZoomErrorText[] = "Zoom the mistake";
const char kSaveFailedText[] = "The fabric could not be saved.";

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

const FabricCell& CellOf(const void* pCells, int c, int r)
{
    return static_cast<const CFabricCellButton*>(pCells)[kFabricMaxCells * c + r];
}
} // namespace

BEGIN_MESSAGE_MAP(CFabricDesignDlg, CDialog)
    ON_BN_CLICKED(IDC_FABRIC_DISPLAY, OnDisplayEffect)
    ON_BN_CLICKED(IDC_FABRIC_REFRESH, OnRefresh)
    ON_BN_CLICKED(IDC_FABRIC_SAVE, OnSaveFabric)
    ON_MESSAGE(WM_FABRICCELLCHANGED, OnCellChanged)
    ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_FABRIC_HCOUNT_SPIN, IDC_FABRIC_ZOOMY_SPIN, OnSpin)
    ON_EN_CHANGE(IDC_FABRIC_HCOUNT, OnChangeCount)
    ON_EN_CHANGE(IDC_FABRIC_VCOUNT, OnChangeCount)
    ON_EN_CHANGE(IDC_FABRIC_LOOP, OnChangeLoopOrZoom)
    ON_EN_CHANGE(IDC_FABRIC_ZOOMX, OnChangeLoopOrZoom)
    ON_EN_CHANGE(IDC_FABRIC_ZOOMY, OnChangeLoopOrZoom)
END_MESSAGE_MAP()

CFabricDesignDlg::CFabricDesignDlg()
    : m_nHCount(1), m_nVCount(1), m_nLoop(1), m_nZoomX(100), m_nZoomY(100), m_pEffectView(nullptr), m_bDirty(FALSE),
      m_pPreview(nullptr), m_fCellWidth(0.0f), m_fCellHeight(0.0f), m_bShowingFields(FALSE)
{
}

CFabricDesignDlg::~CFabricDesignDlg()
{
    if (m_pPreview != nullptr && m_pPreview->m_hWnd != nullptr)
        m_pPreview->DestroyWindow();
    delete m_pPreview;
}

BOOL CFabricDesignDlg::Create(CWnd* pFrame) { return CDialog::Create(IDD_FABRIC_DESIGN, pFrame); }

void CFabricDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FABRIC_CELL_AREA, m_wndCellArea);
    DDX_Text(pDX, IDC_FABRIC_HCOUNT, m_nHCount);
    DDV_MinMaxUInt(pDX, m_nHCount, 1, 10);
    DDX_Text(pDX, IDC_FABRIC_VCOUNT, m_nVCount);
    DDV_MinMaxUInt(pDX, m_nVCount, 1, 10);
    DDX_Text(pDX, IDC_FABRIC_LOOP, m_nLoop);
    DDV_MinMaxUInt(pDX, m_nLoop, 1, 10);
    DDX_Text(pDX, IDC_FABRIC_ZOOMX, m_nZoomX);
    DDV_MinMaxUInt(pDX, m_nZoomX, 1, 500);
    DDX_Text(pDX, IDC_FABRIC_ZOOMY, m_nZoomY);
    DDV_MinMaxUInt(pDX, m_nZoomY, 1, 500);
}

BOOL CFabricDesignDlg::OnInitDialog()
{
    m_bShowingFields = TRUE;
    CDialog::OnInitDialog();
    m_bShowingFields = FALSE;
    m_pPreview = new CEffectPreviewDlg;
    if (m_pPreview->Create(this))
        m_pPreview->ShowWindow(SW_HIDE);
    CRect rc;
    m_wndCellArea.GetClientRect(&rc);
    m_fCellWidth = rc.Width() * 0.1f;
    m_fCellHeight = rc.Height() * 0.1f;
    LayoutCells(m_nHCount, m_nVCount);
    ShowFields();
    return TRUE;
}

void CFabricDesignDlg::ShowFields()
{
    m_bShowingFields = TRUE;
    UpdateData(FALSE);
    m_bShowingFields = FALSE;
}

CRect CFabricDesignDlg::CellRect(int c, int r) const
{
    CRect area;
    m_wndCellArea.GetWindowRect(&area);
    ScreenToClient(&area);
    const FabricCell& cell = m_cells[kFabricMaxCells * c + r];
    const double w = m_fCellWidth, hh = m_fCellHeight;
    const double sl = cell.m_bSkipLeft ? w / 2 : 0, sr = cell.m_bSkipRight ? w / 2 : 0;
    const double st = cell.m_bSkipTop ? hh / 2 : 0, sb = cell.m_bSkipBottom ? hh / 2 : 0;
    return CRect(Round(area.left + c * w - sl + sr), Round(area.top + r * hh - st + sb),
                 Round(area.left + (c + 1) * w - sl + sr), Round(area.top + (r + 1) * hh - st + sb));
}

void CFabricDesignDlg::LayoutCells(UINT nColumns, UINT nRows)
{
    for (int r = 0; r < kFabricMaxCells; r++)
        for (int c = 0; c < kFabricMaxCells; c++) {
            CFabricCellButton& cell = Cell(c, r);
            if ((UINT)c < nColumns && (UINT)r < nRows) {
                if (cell.m_hWnd == nullptr)
                    cell.Create(CellRect(c, r), this, 0, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
            } else {
                cell.DestroyIfExists();
                cell.Reset();
            }
        }
    m_bDirty = TRUE;
}

LRESULT CFabricDesignDlg::OnCellChanged(WPARAM wParam, LPARAM)
{
    for (int c = 0; c < (int)m_nHCount && c < kFabricMaxCells; c++)
        for (int r = 0; r < (int)m_nVCount && r < kFabricMaxCells; r++) {
            CFabricCellButton& cell = Cell(c, r);
            if (reinterpret_cast<WPARAM>(&cell) != wParam)
                continue;
            cell.DestroyIfExists();
            cell.Create(CellRect(c, r), this, 0, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
        }
    m_bDirty = TRUE;
    return 0;
}

void CFabricDesignDlg::OnSpin(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    UINT* pValue = nID == IDC_FABRIC_HCOUNT_SPIN   ? &m_nHCount
                   : nID == IDC_FABRIC_VCOUNT_SPIN ? &m_nVCount
                   : nID == IDC_FABRIC_LOOP_SPIN   ? &m_nLoop
                   : nID == IDC_FABRIC_ZOOMX_SPIN  ? &m_nZoomX
                                                   : &m_nZoomY;
    const UINT nMax = nID == IDC_FABRIC_ZOOMX_SPIN || nID == IDC_FABRIC_ZOOMY_SPIN ? 500 : 10;
    const UINT nBefore = *pValue;
    if (pUpDown->iDelta == -1 && *pValue < nMax)
        ++*pValue;
    else if (pUpDown->iDelta == 1 && *pValue > 1)
        --*pValue;
    ShowFields();
    if (nID == IDC_FABRIC_HCOUNT_SPIN || nID == IDC_FABRIC_VCOUNT_SPIN)
        LayoutCells(m_nHCount, m_nVCount);
    else if (*pValue != nBefore)
        m_bDirty = TRUE;
}

void CFabricDesignDlg::OnChangeCount()
{
    if (m_bShowingFields || m_cells[0].m_hWnd == nullptr || !UpdateData(TRUE))
        return;
    if (m_nHCount >= 1 && m_nHCount <= 10 && m_nVCount >= 1 && m_nVCount <= 10)
        LayoutCells(m_nHCount, m_nVCount);
}

void CFabricDesignDlg::OnChangeLoopOrZoom()
{
    if (m_bShowingFields || m_cells[0].m_hWnd == nullptr || !UpdateData(TRUE))
        return;
    m_bDirty = TRUE;
}

void CFabricDesignDlg::OnDisplayEffect()
{
    CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd());
    CCorvaneView* pView = pFrame != nullptr ? pFrame->m_pActiveView : nullptr;
    if (pView == nullptr) {
        m_pPreview->ShowWindow(SW_HIDE);
        return;
    }
    if (pView != m_pEffectView) {
        m_pEffectView = pView;
        m_bDirty = TRUE;
    }
    if (!m_bDirty) {
        if (m_pPreview->IsWindowVisible()) {
            m_pPreview->ShowWindow(SW_HIDE);
            return;
        }
        if (m_imgEffect.m_hDib != nullptr) {
            m_pPreview->SetImage(m_imgEffect.m_hDib);
            m_pPreview->ShowWindow(SW_SHOWNA);
            return;
        }
    }
    if (m_nLoop == 0 || m_nLoop > 10) {
        m_nLoop = 1;
        ShowFields();
    }
    FabricResult nResult;
    {
        CWaitCursor wait;
        CDibImage unit;
        if (pView->m_hImage == nullptr || !unit.Attach(DdbToDib(pView->m_hImage, nullptr)))
            nResult = fabricNoRepeat;
        else
            nResult = ComposeFabricRepeat(unit, (int)m_nHCount, (int)m_nVCount, m_cells, CellOf, (int)m_nLoop,
                                          (int)m_nZoomX, (int)m_nZoomY, m_imgEffect);
    }
    if (nResult != fabricOk) {
        AfxMessageBox(nResult == fabricNoLoop   ? kLoopErrorText
                      : nResult == fabricNoZoom ? kZoomErrorText
                                                : kFabricErrorText,
                      MB_OK);
        return;
    }
    m_pPreview->SetImage(m_imgEffect.m_hDib);
    m_pPreview->ShowWindow(SW_SHOWNA);
    m_bDirty = FALSE;
}

void CFabricDesignDlg::OnRefresh()
{
    m_pEffectView = nullptr;
    m_bDirty = TRUE;
    OnDisplayEffect();
    m_pPreview->Invalidate(TRUE);
}

void CFabricDesignDlg::OnSaveFabric()
{
    if (m_imgEffect.m_hDib == nullptr)
        return;
    CSelectStyleDlg dlg(this);
    dlg.m_nKind = libraryFabric;
    dlg.m_bSaveMode = TRUE;
    if (dlg.DoModal() != IDOK)
        return;
    BOOL bSaved;
    {
        CWaitCursor wait;
        const CString folder = ItemFolderOfPicture(dlg.m_strPath);
        bSaved = (AfxFolderExists(folder) || AfxCreateFolderPath(folder)) && m_imgEffect.SaveFile(dlg.m_strPath);
    }
    if (!bSaved)
        AfxMessageBox(kSaveFailedText, MB_OK);
}

void CFabricDesignDlg::HidePreviewAndBar()
{
    if (m_pPreview != nullptr && m_pPreview->m_hWnd != nullptr)
        m_pPreview->ShowWindow(SW_HIDE);
    ShowWindow(SW_HIDE);
}

void CFabricDesignDlg::OnOK() { HidePreviewAndBar(); }

void CFabricDesignDlg::OnCancel() { HidePreviewAndBar(); }
