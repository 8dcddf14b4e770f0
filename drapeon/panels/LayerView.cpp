#include "LayerView.h"

#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "Layer.h"
#include "LayerIds.h"
#include "MainFrm.h"

IMPLEMENT_DYNCREATE(CLayerView, CView)

BEGIN_MESSAGE_MAP(CLayerView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_LAYERVISIBLE, OnLayerVisible)
    ON_MESSAGE(WM_LAYERSWAP, OnLayerSwap)
    ON_COMMAND(ID_NEW_LAYER, OnNewLayer)
    ON_COMMAND(ID_DEL_LAYER, OnDeleteLayer)
    ON_COMMAND(ID_SAVE_LAYER, OnSaveLayer)
    ON_COMMAND(ID_OPEN_LAYER, OnOpenLayer)
END_MESSAGE_MAP()

namespace {
const COLORREF kPanelColour = 0xE9D4C5;

struct ButtonInfo {
    UINT nID;
    LPCTSTR lpszTip;
    UINT nNormal, nSelected, nHover;
};
// In the row's order: new, open, save, delete.
const ButtonInfo kButtons[CLayerView::buttonCount] = {
    {ID_NEW_LAYER, "new layer", IDB_NEW_LAYER, IDB_NEW_LAYER_SEL, IDB_NEW_LAYER},
    {ID_OPEN_LAYER, "open layer", IDB_OPEN_LAYER, IDB_OPEN_LAYER_SEL, IDB_OPEN_LAYER_HOVER},
    {ID_SAVE_LAYER, "save layer", IDB_SAVE_LAYER, IDB_SAVE_LAYER_SEL, IDB_SAVE_LAYER_HOVER},
    {ID_DEL_LAYER, "del layer", IDB_DEL_LAYER, IDB_DEL_LAYER_SEL, IDB_DEL_LAYER_HOVER},
};

HICON LoadProgramIcon(UINT nID) { return AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(nID) : nullptr; }

CMainFrame* Frame() { return g_pView != nullptr ? g_pView->GetMainFrame() : nullptr; }

void RepaintView()
{
    if (g_pView != nullptr && g_pView->m_hWnd != nullptr)
        g_pView->Invalidate(FALSE);
}
} // namespace

HICON (*CLayerView::s_pfnLoadIcon)(UINT nID) = &LoadProgramIcon;

CLayerView::CLayerView() : m_pTree(nullptr) {}

CLayerView::~CLayerView() { delete m_pTree; }

void CLayerView::OnDraw(CDC*) {}

int CLayerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pTree = new CLayerTree;
    if (!m_pTree->Create(WS_CHILD | WS_VISIBLE | TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_TRACKSELECT, CRect(0, 0, 0, 0),
                         this, IDC_LAYER_TREE))
        return -1;
    m_pTree->SetBkColor(kPanelColour);
    for (int i = 0; i < buttonCount; i++) {
        const ButtonInfo& b = kButtons[i];
        m_buttons[i].Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 0, 0), this, b.nID);
        m_buttons[i].LoadBitmaps(b.nNormal, b.nSelected, b.nHover, 0, 1);
        m_buttons[i].SetTooltipText(b.lpszTip, TRUE);
    }
    AddTreeIcons();
    m_pTree->SetImageList(&m_imageList, TVSIL_NORMAL);
    return 0;
}

void CLayerView::AddTreeIcons()
{
    m_imageList.DeleteImageList();
    m_imageList.Create(32, 32, ILC_COLOR24, 1, 4);
    // Without a mask the icons are drawn onto the tree's own colour.
    m_imageList.SetBkColor(kPanelColour);
    for (UINT nID : {IDI_LAYER_VISIBLE, IDI_LAYER_HIDDEN, IDI_LAYER_SPARE, IDI_LAYER_VISIBLE}) {
        HICON hIcon = s_pfnLoadIcon(nID);
        if (hIcon == nullptr) {
            AfxShowMessageBox(m_hWnd, "memeory not enough", "error", MB_OK);
            // The program cannot go on without them: a failure, not a normal end.
            AfxExitProcess(1);
        }
        m_imageList.Add(hIcon);
    }
}

void CLayerView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    FillTree();
}

void CLayerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_pTree == nullptr || m_pTree->m_hWnd == nullptr)
        return;
    CRect rc;
    GetClientRect(&rc);
    m_pTree->MoveWindow(rc.left, rc.top, rc.Width(), rc.Height() - 60);
    const float q = (float)(rc.right - rc.left - 70) * 0.25f;
    const int top = rc.bottom - 59;
    int x = rc.left + 20;
    for (int i = 0; i < buttonCount; i++) {
        int right = i == buttonDelete ? rc.right - 20 : (int)((float)x + q);
        if (m_buttons[i].m_hWnd != nullptr)
            m_buttons[i].MoveWindow(x, top, right - x, 34);
        x = right + 10;
    }
}

BOOL CLayerView::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, kPanelColour);
    return TRUE;
}

void CLayerView::OnDestroy()
{
    if (m_pTree != nullptr) {
        if (m_pTree->m_hWnd != nullptr) {
            m_pTree->DeleteAllItems();
            m_pTree->DestroyWindow();
        }
        delete m_pTree;
        m_pTree = nullptr;
    }
    m_imageList.DeleteImageList();
    CView::OnDestroy();
}

void CLayerView::FillTree()
{
    if (m_pTree == nullptr || m_pTree->m_hWnd == nullptr)
        return;
    CLayerTree& tree = *m_pTree;
    tree.m_bFilling = TRUE;
    tree.DeleteAllItems();
    const auto add = [&tree](LPCTSTR lpszText, int nData) {
        HTREEITEM h = tree.InsertItem(lpszText, CLayerTree::imageVisible, CLayerTree::imageHidden);
        tree.SetItemData(h, (DWORD_PTR)(LPARAM)nData);
    };
    add(g_strFirstLayerName, CLayerTree::dataHeading);
    if (CMainFrame* pFrame = Frame()) {
        for (int i = pFrame->GetLayerCount() - 1; i >= 0; i--)
            if (const CLayer* pLayer = pFrame->GetLayer(i))
                add(pLayer->GetName(), i + 1);
    }
    add(g_strModalLayerName, CLayerTree::dataModel);
    add(g_strBackgroundLayerName, CLayerTree::dataBackground);
    tree.m_bFilling = FALSE;
    tree.UpdateLayerIcons();
    Invalidate(FALSE);
}

int CLayerView::GetItemCount() const
{
    return m_pTree != nullptr && m_pTree->m_hWnd != nullptr ? (int)m_pTree->GetCount() : 0;
}

void CLayerView::SelectLayerItem(int n)
{
    if (n < 0 || m_pTree == nullptr || m_pTree->m_hWnd == nullptr)
        return;
    HTREEITEM h = m_pTree->FindItemByData(m_pTree->GetRootItem(), n + 1);
    if (h == nullptr)
        return;
    m_pTree->Select(h, TVGN_CARET);
    m_pTree->SetItemImage(h, CLayerTree::imageHidden, CLayerTree::imageVisible);
}

void CLayerView::ResetButtons()
{
    SetFocus();
    for (CHoverButton& b : m_buttons) {
        if (b.m_hWnd == nullptr)
            continue;
        b.SetState(CHoverButton::stateNormal);
        b.Invalidate(TRUE);
    }
}

LRESULT CLayerView::OnLayerVisible(WPARAM wParam, LPARAM lParam)
{
    const int target = (int)wParam;
    const BOOL bShow = lParam != 0;
    CMainFrame* pFrame = Frame();
    if (g_pView == nullptr || pFrame == nullptr)
        return lParam;
    if (target == -1) {
        g_pView->ShowModelLayer(bShow);
        RepaintView();
    } else if (target == -2) {
        g_pView->ShowBackgroundLayer(bShow);
    } else if (target >= 0 && target < pFrame->GetLayerCount() && pFrame->GetLayer(target) != nullptr) {
        pFrame->GetLayer(target)->SetVisible(bShow);
        RepaintView();
        int nVisible = 0;
        for (int i = 0; i < pFrame->GetLayerCount(); i++)
            if (pFrame->GetLayer(i) != nullptr && pFrame->GetLayer(i)->IsVisible())
                nVisible++;
        // The check mark follows the layers: off once one is hidden, on once one is shown.
        if (pFrame->m_bShowAllLayers && nVisible < pFrame->GetLayerCount())
            pFrame->m_bShowAllLayers = 0;
        else if (!pFrame->m_bShowAllLayers && nVisible > 0)
            pFrame->m_bShowAllLayers = 1;
    }
    return lParam;
}

LRESULT CLayerView::OnLayerSwap(WPARAM wParam, LPARAM lParam)
{
    const int a = (int)wParam, b = (int)lParam;
    CMainFrame* pFrame = Frame();
    if (pFrame != nullptr && a > 0 && a <= pFrame->GetLayerCount() && b > 0 && b <= pFrame->GetLayerCount()) {
        pFrame->SwapLayers(a - 1, b - 1);
        RepaintView();
    }
    return lParam;
}

void CLayerView::OnNewLayer()
{
    CMainFrame* pFrame = Frame();
    if (g_pView == nullptr || pFrame == nullptr)
        return;
    g_pView->TakeUndoSnapshot();
    const int nSelected = g_pView->m_pSelLayer != nullptr ? pFrame->FindLayerIndex(g_pView->m_pSelLayer) : -1;
    g_pView->AddUserLayer();
    FillTree();
    if (nSelected >= 0)
        SelectLayerItem(nSelected);
    pFrame->SetActiveView(g_pView);
    ResetButtons();
}

void CLayerView::OnDeleteLayer()
{
    ResetButtons();
    CMainFrame* pFrame = Frame();
    if (m_pTree == nullptr || g_pView == nullptr || pFrame == nullptr)
        return;
    HTREEITEM h = m_pTree->GetSelectedItem();
    if (h == nullptr)
        return;
    const int d = m_pTree->ItemData(h);
    if (d <= 0) {
        AfxMessageBox("can not del layer", MB_OK);
        return;
    }
    CLayer* pLayer = pFrame->GetLayer(d - 1);
    if (pLayer == nullptr)
        return;
    CString question = "are you sure del" + pLayer->GetName();
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    g_pView->TakeUndoSnapshot();
    // The view lets go of the layer before it goes.
    g_pView->ClearSelection();
    if (d - 1 < pFrame->m_layerSlots.GetSize())
        pFrame->m_layerSlots.RemoveAt(d - 1);
    pFrame->RemoveSceneItem(d - 1, CMainFrame::itemLayer);
    for (int i = 0; i < pFrame->m_layerSlots.GetSize(); i++)
        pFrame->m_layerSlots[i] = i;
    if (g_pDoc != nullptr)
        g_pDoc->SetModifiedFlag();
    RepaintView();
    FillTree();
    g_pView->UpdateToolPanel();
}

void CLayerView::OnSaveLayer()
{
    if (g_pView != nullptr)
        g_pView->SaveSelectedLayer();
    ResetButtons();
}

void CLayerView::OnOpenLayer()
{
    if (CMainFrame* pFrame = Frame())
        pFrame->ShowFileBrowser(1);
    ResetButtons();
}
