#include "WindowTestUtil.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// An off-screen 32-bit buffer with a memory DC over it.
class MemoryCanvas {
public:
    MemoryCanvas(int cx, int cy)
    {
        CClientDC screen(nullptr);
        EXPECT_TRUE(m_dc.CreateCompatibleDC(&screen));
        EXPECT_TRUE(m_bitmap.CreateCompatibleBitmap(&screen, cx, cy));
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, cx, cy, kWhite);
    }
    ~MemoryCanvas() { m_dc.SelectObject(m_pOld); }
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld;
};

TEST(Gdi, DrawsIntoAMemoryDCAndReadsPixelsBack)
{
    MemoryCanvas c(40, 30);
    EXPECT_NE(c.m_pOld, nullptr); // the DC's own one-pixel bitmap, as a temporary object
    c.m_dc.FillSolidRect(CRect(0, 0, 10, 10), kRed);
    CPen pen(PS_SOLID, 1, kBlue);
    CPen* pOldPen = c.m_dc.SelectObject(&pen);
    CGdiObject* pOldBrush = c.m_dc.SelectStockObject(NULL_BRUSH);
    c.m_dc.Rectangle(15, 5, 25, 15);
    c.m_dc.MoveTo(0, 20);
    c.m_dc.LineTo(40, 20);
    EXPECT_EQ(c.m_dc.GetCurrentPosition(), CPoint(40, 20));
    EXPECT_EQ(c.m_dc.SelectObject(pOldPen), &pen); // our own pen comes back as itself
    c.m_dc.SelectObject(pOldBrush);

    EXPECT_EQ(c.m_dc.GetPixel(5, 5), kRed);
    EXPECT_EQ(c.m_dc.GetPixel(10, 10), kWhite); // the fill excludes its right and bottom edges
    EXPECT_EQ(c.m_dc.GetPixel(15, 10), kBlue);  // the rectangle's outline
    EXPECT_EQ(c.m_dc.GetPixel(20, 10), kWhite); // hollow
    EXPECT_EQ(c.m_dc.GetPixel(39, 20), kBlue);

    // Inverting operations undo themselves, as rubber bands rely on.
    c.m_dc.SetROP2(R2_NOT);
    c.m_dc.MoveTo(0, 25);
    c.m_dc.LineTo(40, 25);
    EXPECT_EQ(c.m_dc.GetPixel(5, 25), kBlack);
    c.m_dc.MoveTo(0, 25);
    c.m_dc.LineTo(40, 25);
    EXPECT_EQ(c.m_dc.GetPixel(5, 25), kWhite);
}

TEST(Gdi, BrushesOfEachKindFill)
{
    MemoryCanvas c(16, 16);
    CBrush solid(kRed);
    c.m_dc.FillRect(CRect(0, 0, 4, 4), &solid);
    EXPECT_EQ(c.m_dc.GetPixel(1, 1), kRed);

    CBrush hatch(HS_CROSS, kBlue);
    c.m_dc.SetBkColor(kWhite);
    c.m_dc.FillRect(CRect(0, 8, 16, 16), &hatch);
    int blue = 0;
    for (int x = 0; x < 16; ++x)
        blue += c.m_dc.GetPixel(x, 12) == kBlue;
    EXPECT_GT(blue, 0);
    EXPECT_LT(blue, 16);

    CBitmap pattern;
    ASSERT_TRUE(pattern.LoadBitmap(IDB_SWATCH)); // left half red, right half blue
    CBrush patternBrush(&pattern);
    c.m_dc.SetBrushOrg(0, 0);
    c.m_dc.FillRect(CRect(0, 0, 16, 8), &patternBrush);
    EXPECT_EQ(c.m_dc.GetPixel(1, 1), kRed);
    EXPECT_EQ(c.m_dc.GetPixel(6, 1), kBlue);
    EXPECT_EQ(c.m_dc.GetPixel(9, 1), kRed); // the pattern repeats every 8 pixels
}

TEST(Gdi, BitBltCopiesBetweenMemoryDCs)
{
    MemoryCanvas src(8, 8), dst(8, 8);
    CBitmap swatch;
    ASSERT_TRUE(swatch.LoadBitmap(IDB_SWATCH));
    BITMAP bm;
    ASSERT_TRUE(swatch.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 8);
    CBitmap* pOld = src.m_dc.SelectObject(&swatch);
    ASSERT_TRUE(dst.m_dc.BitBlt(0, 0, 8, 8, &src.m_dc, 0, 0, SRCCOPY));
    src.m_dc.SelectObject(pOld);
    EXPECT_EQ(dst.m_dc.GetPixel(0, 7), kRed);
    EXPECT_EQ(dst.m_dc.GetPixel(7, 0), kBlue);
}

TEST(Gdi, TextInGbkIsDrawnAndMeasured)
{
    MemoryCanvas c(80, 30);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "宋体", &c.m_dc));
    LOGFONT lf;
    ASSERT_TRUE(font.GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "宋体");
    CFont* pOld = c.m_dc.SelectObject(&font);
    CSize one = c.m_dc.GetTextExtent("中");
    CSize two = c.m_dc.GetTextExtent(CString("中文"));
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(two.cx, one.cx * 2); // two characters, not four bytes
    c.m_dc.SetTextColor(kBlack);
    c.m_dc.SetBkMode(TRANSPARENT);
    ASSERT_TRUE(c.m_dc.TextOut(2, 2, CString("中文")));
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            dark += c.m_dc.GetPixel(x, y) != kWhite;
    EXPECT_GT(dark, 10);
    c.m_dc.SelectObject(pOld);
}

TEST(Gdi, RegionsAndPalettes)
{
    CRgn outer, inner, ring;
    ASSERT_TRUE(outer.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(inner.CreateEllipticRgn(2, 2, 8, 8));
    ASSERT_TRUE(ring.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(ring.CombineRgn(&outer, &inner, RGN_DIFF), COMPLEXREGION);
    EXPECT_TRUE(ring.PtInRegion(1, 1));
    EXPECT_FALSE(ring.PtInRegion(5, 5));
    CRect box;
    ring.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 10, 10));
    ring.OffsetRgn(100, 0);
    EXPECT_TRUE(ring.PtInRegion(101, 1));

    struct {
        LOGPALETTE head;
        PALETTEENTRY more[1];
    } pal = {{0x300, 2, {{255, 0, 0, 0}}}, {{0, 0, 255, 0}}};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&pal.head));
    EXPECT_EQ(palette.GetEntryCount(), 2);
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(10, 0, 250)), 1u);
}

TEST(Gdi, ForeignHandlesGetTemporaryObjectsOfTheirKind)
{
    HGDIOBJ stock = ::GetStockObject(BLACK_BRUSH);
    CGdiObject* p = CGdiObject::FromHandle(stock);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(CBrush::FromHandle((HBRUSH)stock), p);
    EXPECT_TRUE(CGdiObject::FromHandle(::GetStockObject(BLACK_PEN))->IsKindOf(RUNTIME_CLASS(CPen)));
    AfxGetApp()->OnIdle(1);
    LOGBRUSH lb;
    EXPECT_EQ(::GetObjectW(stock, sizeof(lb), &lb), (int)sizeof(lb)); // still there
    // Callers ask a possibly null object for its handle.
    CBrush* pNull = nullptr;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull"
    EXPECT_EQ(pNull->GetSafeHandle(), nullptr);
#pragma GCC diagnostic pop
}

// A view that paints through an off-screen buffer, as the grid control does.
class CBufferedWnd : public CWnd {
public:
    MemoryCanvas m_buffer{50, 40};
    CRect m_rcPaint;
    int m_nPaints = 0;

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        m_rcPaint = dc.m_ps.rcPaint;
        m_buffer.m_dc.FillSolidRect(0, 0, 50, 40, RGB(0, 128, 0));
        m_buffer.m_dc.SetPixel(3, 4, kRed);
        dc.BitBlt(0, 0, 50, 40, &m_buffer.m_dc, 0, 0, SRCCOPY);
        ++m_nPaints;
    }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBufferedWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// The frame is drawn inverted with the halftone brush: every other pixel of the border
// changes, drawing it again restores it, and a move erases the old frame.
TEST(Gdi, DragRectInvertsItsFrameWithTheHalftoneBrushAndMovesIt)
{
    MemoryCanvas c(60, 60);
    CBrush* pHalftone = CDC::GetHalftoneBrush();
    ASSERT_NE(pHalftone, nullptr);
    EXPECT_EQ(CDC::GetHalftoneBrush(), pHalftone); // one for the program
    CRect first(10, 10, 30, 30), moved(20, 20, 40, 40);
    CSize border(1, 1);
    auto changed = [&](int x, int y) { return c.m_dc.GetPixel(x, y) != kWhite; };
    c.m_dc.DrawDragRect(&first, border, nullptr, border);
    EXPECT_NE(changed(10, 10), changed(11, 10)); // alternate pixels along the top
    EXPECT_NE(changed(10, 10), changed(10, 11)); // and down the side
    EXPECT_FALSE(changed(15, 15));              // the inside stays
    EXPECT_FALSE(changed(31, 10));
    c.m_dc.DrawDragRect(&moved, border, &first, border);
    for (int x = 10; x < 20; ++x)
        EXPECT_FALSE(changed(x, 10)) << x; // the old top line is gone
    EXPECT_TRUE(changed(20, 20) || changed(21, 20));
    c.m_dc.DrawDragRect(nullptr, border, &moved, border);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 60; ++y)
            ASSERT_FALSE(changed(x, y)) << x << "," << y;
}

TEST(Gdi, PaintHandlerDrawsThroughPaintDC)
{
    CBufferedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "画布", WS_POPUP | WS_VISIBLE, 0, 0, 50, 40, nullptr, nullptr));
    wnd.Invalidate();
    wnd.UpdateWindow();
    EXPECT_GE(wnd.m_nPaints, 1);
    EXPECT_EQ(wnd.m_rcPaint, CRect(0, 0, 50, 40));
    EXPECT_EQ(wnd.m_buffer.m_dc.GetPixel(3, 4), kRed);
    EXPECT_EQ(wnd.m_buffer.m_dc.GetPixel(10, 10), RGB(0, 128, 0));
    EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, nullptr, FALSE)); // validated by EndPaint
}

// ---------------------------------------------------------------- menus and resources

TEST(Menu, LoadsChecksEnablesAndAppendsGbkText)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TOOLS));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->GetMenuItemCount(), 7);
    EXPECT_EQ(pPopup->GetMenuItemID(0), (UINT)ID_TOOL_BRUSH);
    EXPECT_EQ(pPopup->GetMenuItemID(2), 0u); // separator
    CString text;
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("工具"));
    pPopup->CheckMenuItem(ID_TOOL_GRID, MF_BYCOMMAND | MF_CHECKED);
    pPopup->EnableMenuItem(ID_TOOL_ERASER, MF_BYCOMMAND | MF_GRAYED);
    EXPECT_TRUE(pPopup->GetMenuState(ID_TOOL_GRID, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(pPopup->GetMenuState(ID_TOOL_ERASER, MF_BYCOMMAND) & MF_GRAYED);
    ASSERT_TRUE(pPopup->CheckMenuRadioItem(ID_COLOR_FIRST, ID_COLOR_FIRST + 2, ID_COLOR_FIRST + 1, MF_BYCOMMAND));

    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    ASSERT_TRUE(popup.AppendMenu(MF_STRING, 32828, "显示所有层"));
    ASSERT_TRUE(popup.AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(popup.InsertMenu(0, MF_BYPOSITION | MF_STRING, 32829, "隐藏所有层"));
    ASSERT_TRUE(popup.ModifyMenu(32829, MF_BYCOMMAND | MF_STRING, 32830, "隐藏"));
    wchar_t wide[32];
    ::GetMenuStringW(popup.m_hMenu, 32828, wide, 32, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(wide), L"\x663E\x793A\x6240\x6709\x5C42");
    EXPECT_EQ(popup.GetMenuItemID(0), 32830u);
    ASSERT_TRUE(menu.AppendMenu(MF_POPUP, (UINT_PTR)popup.Detach(), "图层"));
    EXPECT_EQ(menu.GetMenuItemCount(), 2);
}

TEST(Resources, ChineseTextsComeOutAsUnicode)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    wchar_t buf[64] = {};
    ASSERT_GT(::LoadStringW(hInst, IDS_HELLO, buf, 64), 0);
    EXPECT_EQ(std::wstring(buf), L"\x4F60\x597D\xFF0C\x4E16\x754C"); // 你好，世界
    EXPECT_EQ(AfxLoadString(IDS_HELLO), CString("你好，世界"));

    // The dialog template's caption, before any window exists.
    HRSRC hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW(IDD_SIZE), (LPCWSTR)RT_DIALOG);
    ASSERT_NE(hRes, nullptr);
    const WORD* p = static_cast<const WORD*>(::LockResource(::LoadResource(hInst, hRes)));
    ASSERT_EQ(p[1], 0xFFFF); // an extended template
    CDialog dlg(IDD_SIZE);
    ASSERT_TRUE(dlg.Create(IDD_SIZE));
    EXPECT_EQ(WideText(dlg.m_hWnd), L"\x5C3A\x5BF8\x8BBE\x7F6E");
    EXPECT_EQ(WideText(::GetDlgItem(dlg.m_hWnd, IDC_UNIT_CM)), L"\x5398\x7C73"); // 厘米
    dlg.DestroyWindow();

    EXPECT_NE(AfxGetApp()->LoadIcon(IDI_PROGRAM), nullptr);
    EXPECT_NE(AfxGetApp()->LoadCursor(IDC_PEN), nullptr);
    EXPECT_NE(AfxGetApp()->LoadStandardCursor(IDC_CROSS), nullptr);
    EXPECT_NE(::LoadAcceleratorsW(hInst, MAKEINTRESOURCEW(IDR_TOOLS)), nullptr);
    ICONINFO ii;
    ASSERT_TRUE(::GetIconInfo(AfxGetApp()->LoadCursor(IDC_PEN), &ii));
    EXPECT_EQ(ii.xHotspot, 3u);
    EXPECT_EQ(ii.yHotspot, 5u);
    ::DeleteObject(ii.hbmColor);
    ::DeleteObject(ii.hbmMask);
}

// ---------------------------------------------------------------- a few controls

TEST(Controls, ListsAndCombosKeepGbkItems)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CListBox list;
    CComboBox combo;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 100, 80), &parent, 1));
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 90, 100, 200), &parent, 2));
    for (const char* s : {"上衣", "裤子", "裙子"}) {
        list.AddString(s);
        combo.AddString(s);
    }
    list.InsertString(0, "帽子");
    EXPECT_EQ(list.GetCount(), 4);
    CString text;
    list.GetText(1, text);
    EXPECT_EQ(text, CString("上衣"));
    EXPECT_EQ(list.GetTextLen(1), 4);
    EXPECT_EQ(list.FindStringExact(-1, "裙子"), 3);
    EXPECT_EQ(list.SelectString(-1, "裤"), 2);
    list.SetItemData(2, 99);
    EXPECT_EQ(list.GetItemData(2), 99u);
    EXPECT_EQ(combo.SelectString(-1, "裙子"), 2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    combo.GetLBText(1, text);
    EXPECT_EQ(text, CString("裤子"));
    combo.GetWindowText(text);
    EXPECT_EQ(text, CString("裙子"));
}

TEST(Controls, ListViewColumnsItemsAndSelection)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 250, 150), &parent, 1));
    EXPECT_EQ(list.InsertColumn(0, "款式", LVCFMT_LEFT, 80), 0);
    EXPECT_EQ(list.InsertColumn(1, "尺码", LVCFMT_LEFT, 60), 1);
    for (int i = 0; i < 3; ++i) {
        CString name;
        name.Format("款式%d", i);
        ASSERT_EQ(list.InsertItem(i, name), i);
        list.SetItemText(i, 1, i == 1 ? "特大号" : "M");
        list.SetItemData(i, 100 + i);
    }
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), CString("款式1"));
    EXPECT_EQ(list.GetItemText(1, 1), CString("特大号"));
    EXPECT_EQ(list.GetItemData(2), 102u);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<int> selected;
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    EXPECT_TRUE(list.DeleteColumn(1));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
}

TEST(Controls, TreeDragImageAndImageLists)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CImageList images;
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR24 | ILC_MASK, 2, 2)); // the swatch's size
    CBitmap swatch;
    ASSERT_TRUE(swatch.LoadBitmap(IDB_SWATCH));
    EXPECT_EQ(images.Add(&swatch, RGB(255, 255, 255)), 0);
    EXPECT_EQ(images.Add(AfxGetApp()->LoadIcon(IDI_PROGRAM)), 1);
    EXPECT_EQ(images.GetImageCount(), 2);

    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 200, 150), &parent, 1));
    EXPECT_EQ(tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), &images);
    HTREEITEM root = tree.InsertItem("图层", 0, 1);
    HTREEITEM child = tree.InsertItem("背景", 1, 1, root);
    tree.SetItemData(child, 7);
    EXPECT_EQ(tree.GetItemData(child), 7u);
    EXPECT_TRUE(tree.ItemHasChildren(root));
    int image = -1, selected = -1;
    tree.GetItemImage(root, image, selected);
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);
    tree.Expand(root, TVE_EXPAND);
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);

    // An owned list, the one FromHandle knows.
    CImageList* pDrag = tree.CreateDragImage(child);
    ASSERT_NE(pDrag, nullptr);
    EXPECT_EQ(CImageList::FromHandle(pDrag->m_hImageList), pDrag);
    delete pDrag;

    EXPECT_TRUE(images.BeginDrag(1, CPoint(4, 4)));
    EXPECT_TRUE(CImageList::DragEnter(&tree, CPoint(10, 10)));
    EXPECT_TRUE(CImageList::DragMove(CPoint(20, 30)));
    EXPECT_TRUE(CImageList::DragShowNolock(FALSE));
    EXPECT_TRUE(CImageList::DragLeave(&tree));
    CImageList::EndDrag();
}

// A tree control that makes no drag image (Wine's without an image list, or an empty one)
// gets the library's: the item's icon and text on a transparent ground.
TEST(Controls, TreeItemsGetADragImageOfTheirIconAndText)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CTreeCtrl plain, withIcons;
    ASSERT_TRUE(plain.Create(WS_VISIBLE, CRect(0, 0, 200, 150), &parent, 1));
    ASSERT_TRUE(withIcons.Create(WS_VISIBLE, CRect(0, 0, 200, 150), &parent, 2));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    EXPECT_EQ(images.Add(AfxGetApp()->LoadIcon(IDI_PROGRAM)), 0);
    withIcons.SetImageList(&images, TVSIL_NORMAL);
    for (CTreeCtrl* pTree : {&plain, &withIcons}) {
        SCOPED_TRACE(pTree == &plain ? "without icons" : "with icons");
        HTREEITEM hItem = pTree->InsertItem("款式类型", 0, 0);
        CRect rcText;
        ASSERT_TRUE(pTree->GetItemRect(hItem, &rcText, TRUE));
        std::unique_ptr<CImageList> pDrag(pTree->CreateDragImage(hItem));
        ASSERT_NE(pDrag, nullptr);
        ASSERT_EQ(pDrag->GetImageCount(), 1);
        IMAGEINFO info;
        ASSERT_TRUE(pDrag->GetImageInfo(0, &info));
        CRect rcImage(info.rcImage);
        EXPECT_GE(rcImage.Width(), rcText.Width() + (pTree == &withIcons ? 16 : 0));
        // On a red ground: the label in the window's colour with its letters; around the icon
        // the ground shows through.
        MemoryCanvas c(rcImage.Width(), rcImage.Height());
        c.m_dc.FillSolidRect(0, 0, rcImage.Width(), rcImage.Height(), kRed);
        ASSERT_TRUE(pDrag->Draw(&c.m_dc, 0, CPoint(0, 0), ILD_TRANSPARENT));
        int label = 0, letters = 0;
        int xLabel = pTree == &withIcons ? 19 : 0;
        for (int x = xLabel; x < rcImage.Width(); ++x)
            for (int y = 0; y < rcImage.Height(); ++y)
                ++(c.m_dc.GetPixel(x, y) == ::GetSysColor(COLOR_WINDOW) ? label : letters);
        EXPECT_GT(letters, 10);
        EXPECT_GT(label, letters);
        if (pTree == &withIcons) {
            EXPECT_EQ(c.m_dc.GetPixel(17, 0), kRed); // the gap after the icon
        }
    }
}

TEST(Controls, RangesOfSliderSpinProgressAndTabs)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CSliderCtrl slider;
    CSpinButtonCtrl spin;
    CProgressCtrl progress;
    CTabCtrl tabs;
    CEdit buddy;
    ASSERT_TRUE(slider.Create(WS_VISIBLE | TBS_HORZ, CRect(0, 0, 150, 30), &parent, 1));
    ASSERT_TRUE(buddy.Create(WS_VISIBLE | WS_BORDER, CRect(0, 40, 60, 60), &parent, 2));
    ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_SETBUDDYINT, CRect(60, 40, 75, 60), &parent, 3));
    ASSERT_TRUE(progress.Create(WS_VISIBLE, CRect(0, 70, 150, 85), &parent, 4));
    ASSERT_TRUE(tabs.Create(WS_VISIBLE, CRect(0, 90, 200, 150), &parent, 5));

    slider.SetRange(0, 360);
    slider.SetPos(400); // clamped by the control
    EXPECT_EQ(slider.GetRangeMax(), 360);
    EXPECT_EQ(slider.GetPos(), 360);

    spin.SetBuddy(&buddy);
    spin.SetRange(0, 500);
    spin.SetPos(42);
    EXPECT_EQ(spin.GetBuddy(), &buddy);
    EXPECT_EQ(LOWORD(spin.GetPos()), 42);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, CString("42"));

    progress.SetRange(0, 10);
    progress.SetStep(3);
    progress.StepIt();
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 6);
    int lo, hi;
    progress.GetRange(lo, hi);
    EXPECT_EQ(hi, 10);

    EXPECT_EQ(tabs.InsertItem(0, "图层"), 0);
    EXPECT_EQ(tabs.InsertItem(1, "文件"), 1);
    tabs.SetCurSel(1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(tabs.GetItemText(0), CString("图层"));
    EXPECT_EQ(tabs.GetItemCount(), 2);
}

} // namespace
