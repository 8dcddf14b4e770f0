// The layer manager on page 0: the tree's entries, visibility by clicks, the context menu,
// exchanging layers by dragging, renaming, new and delete, opening layer files with the
// insert dialog, and the tree after an undo.
#include "DrapeonTesting.h"

#include "DrapeonDoc.h"
#include "Layer.h"
#include "LayerIds.h"
#include "LayerView.h"
#include "OpenLayerDialog.h"

#include "testing/fwtesting.h"

#include <string>
#include <vector>

namespace {

class LayerManager : public CDrapeonProgramTest {
protected:
    void SetUp() override
    {
        CDrapeonProgramTest::SetUp();
        m_pView = Frame()->LayerView();
        ASSERT_NE(m_pView, nullptr);
        ASSERT_NE(m_pView->m_pTree, nullptr);
        // The tree at a size that shows every entry.
        Frame()->m_tabCtrl.MoveWindow(0, 0, 241, 500);
        Frame()->m_tabCtrl.Layout();
        Frame()->m_tabCtrl.SelectPage(0);
    }
    CLayerTree& Tree() const { return *m_pView->m_pTree; }
    // Layers with these names in list order, the tree filled again.
    std::vector<CLayer*> AddLayers(std::initializer_list<const char*> names)
    {
        std::vector<CLayer*> layers;
        for (const char* name : names) {
            CLayer* p = new CLayer;
            p->SetName(name);
            Frame()->AppendLayer(p);
            layers.push_back(p);
        }
        m_pView->FillTree();
        return layers;
    }
    struct Entry {
        std::string text;
        int data;
        bool operator==(const Entry& o) const { return text == o.text && data == o.data; }
    };
    std::vector<Entry> Entries() const
    {
        std::vector<Entry> out;
        for (HTREEITEM h = Tree().GetRootItem(); h != nullptr; h = Tree().GetNextSiblingItem(h))
            out.push_back({(LPCTSTR)Tree().GetItemText(h), Tree().ItemData(h)});
        return out;
    }
    HTREEITEM ItemWithData(int d) const
    {
        for (HTREEITEM h = Tree().GetRootItem(); h != nullptr; h = Tree().GetNextSiblingItem(h))
            if (Tree().ItemData(h) == d)
                return h;
        return nullptr;
    }
    CPoint PointOf(HTREEITEM h) const
    {
        CRect rc;
        Tree().GetItemRect(h, &rc, TRUE);
        return rc.CenterPoint();
    }
    // A click as the tree gets it: the press runs the control's own tracking, which ends at
    // the release already queued.
    void Click(HTREEITEM h)
    {
        const CPoint pt = PointOf(h);
        Tree().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        Tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        Pump();
    }
    // The icon the tree shows for the entry: its selected image when selected.
    int ShownImage(HTREEITEM h) const
    {
        int nImage = 0, nSel = 0;
        Tree().GetItemImage(h, nImage, nSel);
        return Tree().GetSelectedItem() == h ? nSel : nImage;
    }
    CLayerView* m_pView = nullptr;
    CTempFolder m_dir;
};

TEST_F(LayerManager, TheTreeListsTheLayersFromTheLastBetweenTheFixedEntries)
{
    EXPECT_EQ(Tree().GetDlgCtrlID(), IDC_LAYER_TREE);
    EXPECT_NE(Tree().GetStyle() & TVS_EDITLABELS, 0u);
    EXPECT_EQ((COLORREF)Tree().SendMessage(TVM_GETBKCOLOR), (COLORREF)0xE9D4C5);
    EXPECT_EQ(m_pView->m_imageList.GetImageCount(), 4);
    AddLayers({"L1", "L2", "L3"});
    const std::vector<Entry> want = {{"first layer", -2}, {"L3", 3}, {"L2", 2}, {"L1", 1},
                                     {"modal layer", 0},  {"background layer", -1}};
    EXPECT_EQ(Entries(), want);
    EXPECT_EQ(m_pView->GetItemCount(), 6);
}

TEST_F(LayerManager, TheButtonsStandInARowBelowTheTree)
{
    // A client area of 230 x 400 inside the page's border.
    CRect outer(0, 0, 230, 400);
    ::AdjustWindowRectEx(&outer, m_pView->GetStyle(), FALSE, m_pView->GetExStyle());
    m_pView->MoveWindow(0, 0, outer.Width(), outer.Height());
    CRect tree, rc[4];
    Tree().GetWindowRect(&tree);
    m_pView->ScreenToClient(&tree);
    EXPECT_EQ(tree, CRect(0, 0, 230, 340));
    for (int i = 0; i < 4; i++) {
        m_pView->m_buttons[i].GetWindowRect(&rc[i]);
        m_pView->ScreenToClient(&rc[i]);
    }
    // q = (230 - 70) / 4 = 40: new, open, save, delete.
    EXPECT_EQ(rc[0], CRect(20, 341, 60, 375));
    EXPECT_EQ(rc[1], CRect(70, 341, 110, 375));
    EXPECT_EQ(rc[2], CRect(120, 341, 160, 375));
    EXPECT_EQ(rc[3], CRect(170, 341, 210, 375));
    EXPECT_EQ(m_pView->m_buttons[CLayerView::buttonOpen].GetDlgCtrlID(), ID_OPEN_LAYER);
    EXPECT_EQ(m_pView->m_buttons[CLayerView::buttonDelete].GetDlgCtrlID(), ID_DEL_LAYER);
}

TEST_F(LayerManager, AClickSelectsKeepingTheVisibilityAndASecondClickSwitchesIt)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2", "L3"});
    l[1]->SetVisible(0);
    m_pView->FillTree();
    HTREEITEM h = ItemWithData(2);
    EXPECT_EQ(ShownImage(h), CLayerTree::imageHidden);
    Click(h);
    h = ItemWithData(2);
    EXPECT_EQ(Tree().GetSelectedItem(), h);
    EXPECT_EQ(View()->m_pSelLayer, l[1]);
    // The selected entry's text in blue inside a dotted blue frame.
    {
        CRect rc;
        Tree().GetItemRect(h, &rc, TRUE);
        Tree().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        CClientDC dc(&Tree());
        int nBlue = 0;
        for (int x = rc.left; x < rc.right + 10; x++)
            nBlue += dc.GetPixel(x, rc.top) == RGB(0, 0, 255) ? 1 : 0;
        EXPECT_GT(nBlue, 3);
        EXPECT_LT(nBlue, rc.Width() + 10);
        EXPECT_EQ(dc.GetPixel(rc.right + 5, rc.top + 3), RGB(0xC5, 0xD4, 0xE9));
    }
    EXPECT_FALSE(l[1]->IsVisible());
    EXPECT_EQ(ShownImage(h), CLayerTree::imageHidden);
    Click(h);
    EXPECT_TRUE(l[1]->IsVisible());
    EXPECT_EQ(ShownImage(h), CLayerTree::imageVisible);
    // Selecting another entry leaves the icon of the one before as its visibility says.
    Click(ItemWithData(3));
    EXPECT_EQ(ShownImage(h), CLayerTree::imageVisible);
    EXPECT_EQ(ShownImage(ItemWithData(3)), CLayerTree::imageVisible);
    EXPECT_TRUE(l[2]->IsVisible());
    // Also for an entry selected without a click, after a click that hid another layer.
    Click(ItemWithData(3));
    ASSERT_FALSE(l[2]->IsVisible());
    m_pView->SelectLayerItem(0);
    Click(ItemWithData(2));
    EXPECT_TRUE(l[0]->IsVisible());
    EXPECT_EQ(ShownImage(ItemWithData(1)), CLayerTree::imageVisible);
    EXPECT_EQ(ShownImage(ItemWithData(3)), CLayerTree::imageHidden);
}

TEST_F(LayerManager, TwoClicksOnTheModelEntryHideThePhotographAndTheHeadingIgnoresClicks)
{
    AddLayers({"L1"});
    ASSERT_EQ(View()->m_bShowModel, 1);
    Click(ItemWithData(0));
    EXPECT_EQ(View()->m_bShowModel, 1);
    Click(ItemWithData(0));
    EXPECT_EQ(View()->m_bShowModel, 0);
    Click(ItemWithData(0));
    EXPECT_EQ(View()->m_bShowModel, 1);

    View()->m_bShowBackground = 1;
    Click(ItemWithData(-1));
    Click(ItemWithData(-1));
    EXPECT_EQ(View()->m_bShowBackground, 0);

    CLayer* pBefore = View()->m_pSelLayer;
    const std::vector<Entry> before = Entries();
    Click(ItemWithData(-2));
    Click(ItemWithData(-2));
    EXPECT_EQ(View()->m_pSelLayer, pBefore);
    EXPECT_EQ(View()->m_bShowBackground, 0);
    EXPECT_EQ(Entries(), before);
}

TEST_F(LayerManager, HideAllThenTwoClicksOnTheSelectedLayerHideShowHide)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2"});
    Click(ItemWithData(2));
    ASSERT_EQ(View()->m_pSelLayer, l[1]);
    UINT nShowState = 0;
    AfxSetPopupMenuTestHook([&](CMenu* pMenu) -> UINT {
        nShowState = pMenu->GetMenuState(ID_SHOW_ALL_LAYERS, MF_BYCOMMAND);
        return ID_HIDE_ALL_LAYERS;
    });
    const CPoint pt = PointOf(ItemWithData(1));
    Tree().PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    Tree().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
    Pump();
    EXPECT_NE(nShowState & MF_CHECKED, 0u);
    EXPECT_EQ(Frame()->m_bShowAllLayers, 0);
    EXPECT_FALSE(l[0]->IsVisible());
    EXPECT_FALSE(l[1]->IsVisible());
    HTREEITEM h = ItemWithData(2);
    EXPECT_EQ(ShownImage(h), CLayerTree::imageHidden);
    EXPECT_EQ(ShownImage(ItemWithData(1)), CLayerTree::imageHidden);
    Click(h);
    EXPECT_TRUE(l[1]->IsVisible());
    EXPECT_EQ(ShownImage(h), CLayerTree::imageVisible);
    Click(h);
    EXPECT_FALSE(l[1]->IsVisible());
    EXPECT_EQ(ShownImage(h), CLayerTree::imageHidden);

    // Show all: every layer, and the menu's mark moves back.
    Tree().SendMessage(WM_COMMAND, ID_SHOW_ALL_LAYERS);
    EXPECT_TRUE(l[0]->IsVisible() && l[1]->IsVisible());
    EXPECT_EQ(Frame()->m_bShowAllLayers, 1);
    EXPECT_EQ(ShownImage(h), CLayerTree::imageVisible);
    EXPECT_EQ(ShownImage(ItemWithData(1)), CLayerTree::imageVisible);
}

TEST_F(LayerManager, VisibilityAndExchangeMessagesIgnoreIndicesOutsideTheList)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2", "L3"});
    for (int n : {3, 4, 1000})
        EXPECT_EQ(m_pView->SendMessage(WM_LAYERVISIBLE, (WPARAM)n, 0), 0);
    for (CLayer* p : l)
        EXPECT_TRUE(p->IsVisible());
    m_pView->SendMessage(WM_LAYERVISIBLE, 1, 0);
    EXPECT_FALSE(l[1]->IsVisible());
    // One layer hidden: the menu no longer marks "show all".
    EXPECT_EQ(Frame()->m_bShowAllLayers, 0);
    const struct {
        int a, b;
    } bad[] = {{0, 1}, {1, 0}, {1, 4}, {4, 1}, {-1, 2}};
    for (const auto& s : bad) {
        m_pView->SendMessage(WM_LAYERSWAP, (WPARAM)s.a, s.b);
        EXPECT_EQ(Frame()->GetLayer(0), l[0]);
        EXPECT_EQ(Frame()->GetLayer(2), l[2]);
    }
    m_pView->SendMessage(WM_LAYERSWAP, 1, 3);
    EXPECT_EQ(Frame()->GetLayer(0), l[2]);
    EXPECT_EQ(Frame()->GetLayer(2), l[0]);
}

class LayerDrag : public LayerManager {
protected:
    void BeginDrag(HTREEITEM h)
    {
        NMTREEVIEWW n = {};
        n.hdr.hwndFrom = Tree().m_hWnd;
        n.hdr.idFrom = IDC_LAYER_TREE;
        n.hdr.code = TVN_BEGINDRAGW;
        n.itemNew.hItem = h;
        n.itemNew.lParam = (LPARAM)Tree().GetItemData(h);
        n.ptDrag = PointOf(h);
        m_pView->SendMessage(WM_NOTIFY, IDC_LAYER_TREE, (LPARAM)&n);
    }
    void MoveTo(CPoint pt) { Tree().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); }
    void Drop(CPoint pt)
    {
        Tree().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        Pump();
    }
};

TEST_F(LayerDrag, DraggingTheFirstLayerOntoTheThirdExchangesThem)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2", "L3"});
    BeginDrag(ItemWithData(1));
    ASSERT_TRUE(Tree().m_bDragging);
    // The control may give no drag image (Wine's does not): one is drawn from the item.
    ASSERT_NE(Tree().m_pDragImage, nullptr);
    EXPECT_EQ(Tree().m_pDragImage->GetImageCount(), 1);
    MoveTo(PointOf(ItemWithData(2)));
    MoveTo(PointOf(ItemWithData(3)));
    EXPECT_EQ(Tree().GetDropHilightItem(), ItemWithData(3));
    Drop(PointOf(ItemWithData(3)));
    EXPECT_FALSE(Tree().m_bDragging);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Tree().GetDropHilightItem(), nullptr);
    EXPECT_EQ(Frame()->GetLayer(0), l[2]);
    EXPECT_EQ(Frame()->GetLayer(1), l[1]);
    EXPECT_EQ(Frame()->GetLayer(2), l[0]);
    const std::vector<Entry> want = {{"first layer", -2}, {"L1", 3}, {"L2", 2}, {"L3", 1},
                                     {"modal layer", 0},  {"background layer", -1}};
    EXPECT_EQ(Entries(), want);
    HTREEITEM hSel = Tree().GetSelectedItem();
    ASSERT_NE(hSel, nullptr);
    EXPECT_EQ(Tree().GetItemText(hSel), CString("L3"));
}

TEST_F(LayerDrag, DropsOnAFixedEntryOrOutsideAndDragsOfAFixedEntryAreCancelled)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2", "L3"});
    const std::vector<Entry> before = Entries();
    const auto unchanged = [&]() {
        EXPECT_FALSE(Tree().m_bDragging);
        EXPECT_EQ(Tree().m_pDragImage, nullptr);
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(Entries(), before);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(Frame()->GetLayer(i), l[(size_t)i]);
    };
    BeginDrag(ItemWithData(1));
    MoveTo(PointOf(ItemWithData(-1)));
    Drop(PointOf(ItemWithData(-1)));
    unchanged();

    ::Sleep(CLayerTree::kDragPause + 10);
    BeginDrag(ItemWithData(2));
    CRect client;
    Tree().GetClientRect(&client);
    const CPoint below(client.Width() / 2, client.bottom - 2);
    ASSERT_EQ(Tree().HitTest(below), nullptr);
    MoveTo(below);
    Drop(below);
    unchanged();

    ::Sleep(CLayerTree::kDragPause + 10);
    BeginDrag(ItemWithData(0));
    MoveTo(PointOf(ItemWithData(1)));
    unchanged();
}

TEST_F(LayerManager, ALabelEditRenamesTheLayerButNotToOneCharacter)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2"});
    Click(ItemWithData(1));
    const auto edit = [&](int d, const char* text) {
        HTREEITEM h = ItemWithData(d);
        CEdit* pEdit = Tree().EditLabel(h);
        ASSERT_NE(pEdit, nullptr);
        EXPECT_EQ(Tree().m_bEditing, d >= 1);
        pEdit->SetWindowText(text);
        Tree().SendMessage(TVM_ENDEDITLABELNOW, FALSE);
        Pump();
        EXPECT_FALSE(Tree().m_bEditing);
    };
    edit(1, "X");
    EXPECT_EQ(l[0]->GetName(), CString("L1"));
    EXPECT_EQ(Tree().GetItemText(ItemWithData(1)), CString("L1"));
    // Enter ends the edit through the tree's own look at the key, before any accelerator;
    // while the edit box has the focus the frame wants no hot keys.
    {
        CEdit* pEdit = Tree().EditLabel(ItemWithData(1));
        ASSERT_NE(pEdit, nullptr);
        EXPECT_FALSE(Frame()->HotKeysWanted(Frame()->m_hWnd, pEdit->m_hWnd));
        pEdit->SetWindowText("Sleeve");
        MSG msg = {pEdit->m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
        EXPECT_TRUE(Tree().PreTranslateMessage(&msg));
        Pump();
        EXPECT_FALSE(Tree().m_bEditing);
        EXPECT_EQ(Tree().GetEditControl(), nullptr);
    }
    EXPECT_EQ(l[0]->GetName(), CString("Sleeve"));
    EXPECT_EQ(Tree().GetItemText(ItemWithData(1)), CString("Sleeve"));
    EXPECT_TRUE(g_pDoc->IsModified());
    edit(0, "photo");
    EXPECT_EQ(Tree().GetItemText(ItemWithData(0)), CString("modal layer"));
    EXPECT_EQ(l[1]->GetName(), CString("L2"));
}

TEST_F(LayerManager, DeletingAsksByNameRefusesFixedEntriesAndRenumbersTheSlots)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2", "L3"});
    Tree().SelectItem(ItemWithData(0));
    m_pView->SendMessage(WM_COMMAND, ID_DEL_LAYER);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("can not del layer"));
    EXPECT_EQ(Frame()->GetLayerCount(), 3);

    m_boxes->Clear();
    Tree().SelectItem(ItemWithData(2));
    m_pView->SendMessage(WM_COMMAND, ID_DEL_LAYER); // answered No
    EXPECT_EQ(Frame()->GetLayerCount(), 3);
    m_boxes->Clear();
    m_boxes->Answer(IDYES);
    Tree().SelectItem(ItemWithData(2));
    m_pView->SendMessage(WM_COMMAND, ID_DEL_LAYER);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("are you sure delL2"));
    ASSERT_EQ(Frame()->GetLayerCount(), 2);
    EXPECT_EQ(Frame()->GetLayer(0), l[0]);
    EXPECT_EQ(Frame()->GetLayer(1), l[2]);
    ASSERT_EQ(Frame()->m_layerSlots.GetSize(), 2);
    EXPECT_EQ(Frame()->m_layerSlots[0], 0);
    EXPECT_EQ(Frame()->m_layerSlots[1], 1);
    const std::vector<Entry> want = {{"first layer", -2}, {"L3", 2}, {"L1", 1}, {"modal layer", 0},
                                     {"background layer", -1}};
    EXPECT_EQ(Entries(), want);
}

TEST_F(LayerManager, ANewLayerJoinsTheTreeAndTheSelectionStays)
{
    std::vector<CLayer*> l = AddLayers({"L1"});
    Click(ItemWithData(1));
    m_pView->SendMessage(WM_COMMAND, ID_NEW_LAYER);
    ASSERT_EQ(Frame()->GetLayerCount(), 2);
    EXPECT_EQ(Entries()[1].data, 2);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemWithData(1));
    EXPECT_EQ(Frame()->GetActiveView(), View());
    // Undo takes the new layer back and the tree follows.
    View()->Undo();
    EXPECT_EQ(Frame()->GetLayerCount(), 1);
    EXPECT_EQ(m_pView->GetItemCount(), 4);
}

TEST_F(LayerManager, AMissingTreeIconEndsTheProgramWithAFailure)
{
    HICON (*pfnOld)(UINT) = CLayerView::s_pfnLoadIcon;
    CLayerView::s_pfnLoadIcon = [](UINT nID) -> HICON {
        return nID == IDI_LAYER_HIDDEN ? nullptr : AfxGetApp()->LoadIcon(nID);
    };
    UINT nCode = 0;
    {
        CExitTrap trap;
        try {
            m_pView->AddTreeIcons();
        } catch (const CExitTrap::Exit& e) {
            nCode = e.code;
        }
    }
    CLayerView::s_pfnLoadIcon = pfnOld;
    EXPECT_EQ(nCode, 1u);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("memeory not enough"));
    EXPECT_EQ(m_boxes->Boxes()[0].caption, CString("error"));
    m_pView->AddTreeIcons();
    Tree().SetImageList(&m_pView->m_imageList, TVSIL_NORMAL);
}

// ---- opening layer files

class LayerFiles : public LayerManager {
protected:
    // A layer file of a layer named so.
    CString LayerFile(const char* name)
    {
        CLayer* pSel = View()->m_pSelLayer;
        CLayer layer;
        layer.SetName(name);
        View()->m_pSelLayer = &layer;
        CString path = m_dir / (CString(name) + ".lay");
        EXPECT_TRUE(View()->WriteSelectedLayer(path));
        View()->m_pSelLayer = pSel;
        return path;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < Frame()->GetLayerCount(); i++)
            out.push_back((LPCTSTR)Frame()->GetLayer(i)->GetName());
        return out;
    }
    // The insert dialog answered with the command (0: its close box); its place is kept.
    void AnswerInsert(UINT nCommand)
    {
        AfxSetDialogTestHook([this, nCommand](CDialog* pDlg) {
            m_bAsked = true;
            pDlg->GetWindowRect(&m_rcDialog);
            if (nCommand != 0)
                pDlg->SendMessage(WM_COMMAND, nCommand);
            else
                pDlg->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        });
    }
    bool m_bAsked = false;
    CRect m_rcDialog;
};

TEST_F(LayerFiles, WithoutASelectedLayerTheFileIsAppendedWithoutAQuestion)
{
    AddLayers({"L1"});
    const CString path = LayerFile("Cuff");
    View()->ClearSelection();
    m_app->OpenFileByName(path);
    EXPECT_FALSE(AfxIsDialogTestHookPending());
    EXPECT_EQ(Names(), (std::vector<std::string>{"L1", "Cuff"}));
    EXPECT_EQ(g_pDoc->m_strLastPath, path);
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(m_pView->GetItemCount(), 5);
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

TEST_F(LayerFiles, TheInsertDialogPutsTheFileAboveBelowOrNowhere)
{
    const struct {
        const char* name;
        UINT command;
        std::vector<std::string> want;
    } cases[] = {
        {"YES above", IDOK, {"L1", "L2", "New", "L3"}},
        {"Esc below", IDCANCEL, {"L1", "New", "L2", "L3"}},
        {"CANCLE none", IDC_OPENLAY_CANCEL, {"L1", "L2", "L3"}},
        {"close box below", 0, {"L1", "New", "L2", "L3"}},
    };
    const CString path = LayerFile("New");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frame()->ClearScene();
        View()->ClearSelection();
        std::vector<CLayer*> l = AddLayers({"L1", "L2", "L3"});
        View()->SelectLayerObject(l[1]);
        m_bAsked = false;
        AnswerInsert(c.command);
        m_app->OpenFileByName(path);
        EXPECT_TRUE(m_bAsked);
        EXPECT_EQ(Names(), c.want);
        EXPECT_EQ(View()->m_pSelLayer, l[1]);
        if (c.command == IDC_OPENLAY_CANCEL)
            continue;
        // The tree, filled again, marks the layer selected before.
        EXPECT_EQ(m_pView->GetItemCount(), 7);
        HTREEITEM hSel = Tree().GetSelectedItem();
        ASSERT_NE(hSel, nullptr);
        EXPECT_EQ(Tree().GetItemText(hSel), CString("L2"));
    }
    // At the view's right edge less half its width, 120 above its bottom.
    CRect view;
    View()->GetWindowRect(&view);
    EXPECT_EQ(m_rcDialog.TopLeft(), CPoint(view.right - view.Width() / 2, view.bottom - 120));
}

TEST_F(LayerFiles, ADamagedOrMissingFileGivesOneMessageAndTheNextStillOpens)
{
    AddLayers({"L1"});
    View()->ClearSelection();
    const CString good = LayerFile("Good");
    std::string bytes = AfxTestReadFile(good);
    ASSERT_GT(bytes.size(), 20u);
    const CString damaged = m_dir / "damaged.lay";
    AfxTestWriteFile(damaged, bytes.substr(0, bytes.size() / 2));
    CStringArray paths;
    paths.Add(damaged);
    paths.Add(m_dir / "missing.lay");
    paths.Add(good);
    m_app->OpenLayerFiles(paths);
    ASSERT_EQ(m_boxes->Boxes().size(), 2u);
    EXPECT_EQ(m_boxes->Boxes()[1].text, CString("error when open layer file"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L1", "Good"}));
    EXPECT_EQ(m_pView->GetItemCount(), 5);
    HTREEITEM hSel = Tree().GetSelectedItem();
    ASSERT_NE(hSel, nullptr);
    EXPECT_EQ(Tree().GetItemText(hSel), CString("Good"));
}

TEST_F(LayerFiles, SeveralFilesGoInTurnAfterTheFirst)
{
    std::vector<CLayer*> l = AddLayers({"L1", "L2"});
    View()->SelectLayerObject(l[0]);
    CStringArray paths;
    paths.Add(LayerFile("A"));
    paths.Add(LayerFile("B"));
    paths.Add(LayerFile("C"));
    AnswerInsert(IDOK);
    m_app->OpenLayerFiles(paths);
    EXPECT_EQ(Names(), (std::vector<std::string>{"L1", "A", "B", "C", "L2"}));
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), CString("C"));
    CStringArray none;
    m_app->OpenLayerFiles(none);
    EXPECT_EQ(Frame()->GetLayerCount(), 5);
}

} // namespace
