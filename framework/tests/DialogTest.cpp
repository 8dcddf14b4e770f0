#include "WindowTestUtil.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

void Type(CDialog* pDlg, int nID, LPCTSTR text) { pDlg->SetDlgItemText(nID, text); }
void Press(CDialog* pDlg, int nID) { pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(pDlg->m_hWnd, nID)); }

class CSizeDlg : public CDialog {
public:
    CSizeDlg(CWnd* pParent = nullptr) : CDialog(IDD_SIZE, pParent) {}

    int m_nCount = 10;
    CString m_strName = "外套";
    double m_dScale = 1.5;
    float m_fEdge = 1.0f;
    UINT m_nPieces = 4;
    long m_lLength = -20;
    int m_bResize = 1;
    int m_nUnit = 1;
    int m_nKind = 2;
    CString m_strFabric = "棉布";
    int m_nSize = 1;
    CEdit m_editName;
    BOOL m_bInitRan = FALSE;

    BOOL OnInitDialog() override
    {
        CComboBox* pKind = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
        CComboBox* pFabric = static_cast<CComboBox*>(GetDlgItem(IDC_FABRIC));
        CListBox* pSizes = static_cast<CListBox*>(GetDlgItem(IDC_SIZES));
        for (const char* s : {"上衣", "裤子", "裙子"})
            pKind->AddString(s);
        for (const char* s : {"丝绸", "棉布"})
            pFabric->AddString(s);
        for (const char* s : {"S", "M", "L"})
            pSizes->AddString(s);
        m_bInitRan = TRUE;
        return CDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_NAME, m_editName);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 1, 100);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 10);
        DDX_Text(pDX, IDC_SCALE, m_dScale);
        DDV_MinMaxDouble(pDX, m_dScale, 0.5, 20);
        DDX_Text(pDX, IDC_EDGE, m_fEdge);
        DDV_MinMaxFloat(pDX, m_fEdge, 0.0f, 2.5f);
        DDX_Text(pDX, IDC_PIECES, m_nPieces);
        DDV_MinMaxUInt(pDX, m_nPieces, 1, 40);
        DDX_Text(pDX, IDC_LENGTH, m_lLength);
        DDX_Check(pDX, IDC_RESIZE, m_bResize);
        DDX_Radio(pDX, IDC_UNIT_PIXEL, m_nUnit);
        DDX_CBIndex(pDX, IDC_KIND, m_nKind);
        DDX_CBString(pDX, IDC_FABRIC, m_strFabric);
        DDX_LBIndex(pDX, IDC_SIZES, m_nSize);
    }
};

TEST(ModalDialog, ShowsMembersAndRefusesBadValuesUntilTheyAreMended)
{
    CWnd owner;
    ASSERT_TRUE(CreateTopLevel(owner));
    owner.ShowWindow(SW_SHOWNA);
    CSizeDlg dlg(&owner);
    CMessageBoxScript boxes;
    std::vector<CString> shown;
    bool stillOpen = false;
    HWND focusAfterFailure = nullptr, countEdit = nullptr;
    bool ownerDisabled = false;
    std::wstring caption;
    AfxSetDialogTestHook([&](CDialog* p) {
        caption = WideText(p->m_hWnd);
        ownerDisabled = !owner.IsWindowEnabled();
        for (int id : {IDC_COUNT, IDC_NAME, IDC_SCALE, IDC_EDGE, IDC_PIECES, IDC_LENGTH}) {
            CString s;
            p->GetDlgItemText(id, s);
            shown.push_back(s);
        }
        Type(p, IDC_COUNT, "500");
        Press(p, IDOK);
        stillOpen = ::IsWindow(p->m_hWnd) != FALSE;
        focusAfterFailure = ::GetFocus();
        countEdit = ::GetDlgItem(p->m_hWnd, IDC_COUNT);
        Type(p, IDC_COUNT, "42");
        Type(p, IDC_SCALE, "0.1");
        Press(p, IDOK);
        Type(p, IDC_SCALE, "2.5");
        ::CheckRadioButton(p->m_hWnd, IDC_UNIT_PIXEL, IDC_UNIT_INCH, IDC_UNIT_INCH);
        ::CheckDlgButton(p->m_hWnd, IDC_RESIZE, BST_UNCHECKED);
        p->SendDlgItemMessage(IDC_KIND, CB_SETCURSEL, 0);
        Type(p, IDC_FABRIC, "麻布");
        p->SendDlgItemMessage(IDC_SIZES, LB_SETCURSEL, 2);
        Press(p, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    EXPECT_EQ(caption, L"\x5C3A\x5BF8\x8BBE\x7F6E"); // 尺寸设置
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_bInitRan);
    std::vector<CString> expectedShown = {"10", "外套", "1.5", "1", "4", "-20"};
    EXPECT_EQ(shown, expectedShown);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focusAfterFailure, countEdit);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Please enter an integer between 1 and 100."));
    EXPECT_EQ(boxes.Boxes()[0].caption, CString("Tavo测试"));
    EXPECT_EQ(boxes.Boxes()[1].text, CString("Please enter a number between 0.5 and 20."));

    EXPECT_EQ(dlg.m_nCount, 42);
    EXPECT_DOUBLE_EQ(dlg.m_dScale, 2.5);
    EXPECT_EQ(dlg.m_nUnit, 2);
    EXPECT_EQ(dlg.m_bResize, 0);
    EXPECT_EQ(dlg.m_nKind, 0);
    EXPECT_EQ(dlg.m_strFabric, CString("麻布"));
    EXPECT_EQ(dlg.m_nSize, 2);
    EXPECT_EQ(dlg.m_hWnd, nullptr); // destroyed after the loop
    EXPECT_EQ(dlg.m_editName.m_hWnd, nullptr);
}

TEST(ModalDialog, FocusGoesToTheRefusedControl)
{
    CSizeDlg dlg;
    CMessageBoxScript boxes;
    HWND focus = nullptr, expected = nullptr;
    AfxSetDialogTestHook([&](CDialog* p) {
        Type(p, IDC_SCALE, "abc");
        Press(p, IDOK);
        focus = ::GetFocus();
        expected = ::GetDlgItem(p->m_hWnd, IDC_SCALE);
        Press(p, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(focus, expected);
    EXPECT_DOUBLE_EQ(dlg.m_dScale, 1.5); // cancel leaves the members alone
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Please enter a number."));
}

TEST(ModalDialog, MissingTemplateGivesMinusOne)
{
    CDialog dlg(IDD_MISSING);
    EXPECT_EQ(dlg.DoModal(), -1);
}

// Runs its own loop: the idle message reaches the dialog, which ends itself there.
class CIdleDlg : public CDialog {
public:
    CIdleDlg() : CDialog(IDD_PANEL) {}
    std::vector<LPARAM> m_counts;

protected:
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM lCount)
    {
        m_counts.push_back(lCount);
        if (lCount == 2)
            EndDialog(77);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdleDlg, CDialog)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST(ModalDialog, ItsLoopKicksIdleAndEndsOnEndDialog)
{
    CIdleDlg dlg;
    EXPECT_EQ(dlg.DoModal(), 77);
    EXPECT_EQ(dlg.m_counts, (std::vector<LPARAM>{0, 1, 2}));
}

// ---------------------------------------------------------------- data exchange one control at a time

struct ExchangeCase {
    const char* name;
    int nID;
    const char* text;
    const char* box; // null: accepted
};

class CExchangeDlg : public CDialog {
public:
    int m_nCount = 0;
    UINT m_nPieces = 0;
    long m_lLength = 0;
    float m_fEdge = 0;
    double m_dScale = 1;
    CString m_strName;
    int m_nOnly = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        switch (m_nOnly) {
        case IDC_COUNT:
            DDX_Text(pDX, IDC_COUNT, m_nCount);
            DDV_MinMaxInt(pDX, m_nCount, -5, 100);
            break;
        case IDC_PIECES:
            DDX_Text(pDX, IDC_PIECES, m_nPieces);
            break;
        case IDC_LENGTH:
            DDX_Text(pDX, IDC_LENGTH, m_lLength);
            break;
        case IDC_EDGE:
            DDX_Text(pDX, IDC_EDGE, m_fEdge);
            DDV_MinMaxFloat(pDX, m_fEdge, 0.25f, 2.5f);
            break;
        case IDC_SCALE:
            DDX_Text(pDX, IDC_SCALE, m_dScale);
            break;
        case IDC_NAME:
            DDX_Text(pDX, IDC_NAME, m_strName);
            DDV_MaxChars(pDX, m_strName, 4);
            break;
        }
    }
};

TEST(DataExchange, ParsesAndChecksEachKindOfValue)
{
    const ExchangeCase cases[] = {
        {"int with blanks", IDC_COUNT, "  17 ", nullptr},
        {"negative int in range", IDC_COUNT, "-5", nullptr},
        {"int below range", IDC_COUNT, "-6", "Please enter an integer between -5 and 100."},
        {"empty int", IDC_COUNT, "", "Please enter an integer."},
        {"int with trailing letters", IDC_COUNT, "12ab", "Please enter an integer."},
        {"int past 32 bits", IDC_COUNT, "99999999999", "Please enter an integer."},
        {"fraction for an int", IDC_COUNT, "1.5", "Please enter an integer."},
        {"unsigned", IDC_PIECES, "4000000000", nullptr},
        {"negative unsigned", IDC_PIECES, "-1", "Please enter a positive integer."},
        {"long", IDC_LENGTH, "-2147483648", nullptr},
        {"long overflow", IDC_LENGTH, "2147483648", "Please enter an integer."},
        {"float in range", IDC_EDGE, "2.5", nullptr},
        {"float below range", IDC_EDGE, "0.1", "Please enter a number between 0.25 and 2.5."},
        {"float overflow", IDC_EDGE, "1e39", "Please enter a number."},
        {"double exponent", IDC_SCALE, "1e3", nullptr},
        {"double garbage", IDC_SCALE, "1,5", "Please enter a number."},
        {"double overflow", IDC_SCALE, "1e400", "Please enter a number."},
        {"text at the limit", IDC_NAME, "外套", nullptr},
        {"text past the limit", IDC_NAME, "外套a", "Please enter no more than 4 characters."},
    };
    CExchangeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SIZE));
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxScript boxes;
        dlg.m_nOnly = c.nID;
        dlg.SetDlgItemText(c.nID, c.text);
        EXPECT_EQ(dlg.UpdateData(TRUE), c.box == nullptr);
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, CString(c.box));
            EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
        }
    }
    EXPECT_EQ(dlg.m_nPieces, 4000000000u);
    EXPECT_EQ(dlg.m_lLength, -2147483647L - 1);
    EXPECT_DOUBLE_EQ(dlg.m_dScale, 1000.0);
    // A check runs after its exchange: the refused text is in the member while the dialog stays open.
    EXPECT_EQ(dlg.m_strName, CString("外套a"));
    dlg.DestroyWindow();
}

TEST(DataExchange, LoadingFormatsNumbersAndLimitsText)
{
    CExchangeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SIZE));
    struct Shown {
        int nID;
        const char* text;
    };
    dlg.m_fEdge = 0.1f;      // shown with float precision, not as 0.10000000149
    dlg.m_dScale = 1.0 / 3;  // shown with double precision
    dlg.m_nCount = -7;
    const Shown shown[] = {{IDC_EDGE, "0.1"}, {IDC_SCALE, "0.333333333333333"}, {IDC_COUNT, "-7"}};
    for (const Shown& s : shown) {
        dlg.m_nOnly = s.nID;
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        CString text;
        dlg.GetDlgItemText(s.nID, text);
        EXPECT_EQ(text, CString(s.text));
    }
    dlg.m_nOnly = IDC_NAME;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_NAME, EM_GETLIMITTEXT), 4);
    dlg.DestroyWindow();
}

// Limits count GBK bytes, as the checks do: a limit of 4 takes two Chinese characters, and
// what is typed up to it is accepted.
TEST(DataExchange, TextLimitsCountGbkBytesInEditsCombosAndLabelEdits)
{
    CExchangeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SIZE));
    auto type = [](HWND h, const wchar_t* text) {
        for (const wchar_t* p = text; *p != L'\0'; ++p)
            ::SendMessageW(h, WM_CHAR, *p, 1);
    };
    dlg.m_nOnly = IDC_NAME;
    dlg.m_strName.Empty();
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    HWND hName = ::GetDlgItem(dlg.m_hWnd, IDC_NAME);
    type(hName, L"\x5916\x5957\x8863"); // 外套衣
    EXPECT_EQ(WideText(hName), L"\x5916\x5957");
    {
        CMessageBoxScript boxes;
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    EXPECT_EQ(dlg.m_strName, CString("外套"));
    // ASCII fills the bytes a Chinese character would not fit in.
    ::SetWindowTextW(hName, L"\x5916" L"a");
    ::SendMessageW(hName, EM_SETSEL, 3, 3);
    type(hName, L"\x5957" L"bc");
    EXPECT_EQ(WideText(hName), L"\x5916" L"ab");
    // Text put in by the program is cut at a character, not inside one.
    ::SetWindowTextW(hName, L"");
    ::SendMessageW(hName, EM_REPLACESEL, TRUE, (LPARAM)L"a\x5916\x5957");
    EXPECT_EQ(WideText(hName), L"a\x5916");

    // A combo box's edit.
    CComboBox fabric;
    fabric.Attach(::GetDlgItem(dlg.m_hWnd, IDC_FABRIC));
    fabric.LimitText(5);
    COMBOBOXINFO info = {sizeof(info)};
    ASSERT_TRUE(::GetComboBoxInfo(fabric.m_hWnd, &info));
    type(info.hwndItem, L"\x68C9\x5E03\x7EB1" L"z"); // 棉布纱z
    EXPECT_EQ(WideText(info.hwndItem), L"\x68C9\x5E03" L"z");
    fabric.Detach();
    dlg.DestroyWindow();

    // A tree's label edit, limited as the tree editing limits its names.
    CWnd host;
    ASSERT_TRUE(CreateTopLevel(host));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, CRect(0, 0, 200, 150), &host, 7));
    HTREEITEM hItem = tree.InsertItem("款式");
    CEdit* pEdit = tree.EditLabel(hItem);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetSel(0, -1);
    pEdit->LimitText(16);
    type(pEdit->m_hWnd, L"\x4E00\x4E8C\x4E09\x56DB\x4E94\x516D\x4E03\x516B\x4E5D"); // nine characters
    EXPECT_EQ(WideText(pEdit->m_hWnd), L"\x4E00\x4E8C\x4E09\x56DB\x4E94\x516D\x4E03\x516B");
    tree.SendMessage(TVM_ENDEDITLABELNOW, TRUE);
}

// ---------------------------------------------------------------- modeless

class CPanelDlg : public CDialog {
public:
    int m_nApplied = 0;
    BOOL m_bUndoAllowed = FALSE;
    BOOL m_bShowChecked = TRUE;

    // Panels are hidden, never destroyed, when the user closes them.
    void OnCancel() override { ShowWindow(SW_HIDE); }

protected:
    afx_msg void OnApply() { ++m_nApplied; }
    afx_msg void OnUndo() {}
    afx_msg void OnUpdateUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bUndoAllowed); }
    afx_msg void OnUpdateShow(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShowChecked); }
    afx_msg void OnUpdateState(CCmdUI* pCmdUI) { pCmdUI->SetText(m_bShowChecked ? "显示中" : "隐藏"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPanelDlg, CDialog)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
    ON_BN_CLICKED(IDC_UNDO, OnUndo)
    ON_UPDATE_COMMAND_UI(IDC_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(IDC_SHOW, OnUpdateShow)
    ON_UPDATE_COMMAND_UI(IDC_STATE, OnUpdateState)
END_MESSAGE_MAP()

TEST(ModelessDialog, RunsInTheProgramsLoopAndHidesOnClose)
{
    CWnd main;
    ASSERT_TRUE(CreateTopLevel(main));
    CPanelDlg panel;
    bool hookRan = false;
    AfxSetDialogTestHook([&](CDialog* p) { hookRan = p == &panel; });
    ASSERT_TRUE(panel.Create(IDD_PANEL, &main));
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(::GetWindow(panel.m_hWnd, GW_OWNER), main.m_hWnd);
    EXPECT_EQ(WideText(panel.m_hWnd), L"\x8C03\x8272\x677F"); // 调色板
    EXPECT_TRUE(panel.IsWindowVisible());

    ::PostMessageW(::GetDlgItem(panel.m_hWnd, IDC_APPLY), BM_CLICK, 0, 0);
    DrainMessages();
    EXPECT_EQ(panel.m_nApplied, 1);

    // Escape goes through the dialog keys to OnCancel.
    AfxGetApp()->m_pMainWnd = &main;
    ::PostMessageW(::GetDlgItem(panel.m_hWnd, IDC_NOTE), WM_KEYDOWN, VK_ESCAPE, 1);
    while (::GetQueueStatus(QS_ALLINPUT) != 0 && AfxGetApp()->PumpMessage() && panel.IsWindowVisible()) {
    }
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_TRUE(::IsWindow(panel.m_hWnd));
    EXPECT_FALSE(panel.IsWindowVisible());
    panel.ShowWindow(SW_SHOWNA);
    panel.EndDialog(IDOK); // a modeless dialog is hidden by it
    EXPECT_TRUE(::IsWindow(panel.m_hWnd));
    EXPECT_FALSE(panel.IsWindowVisible());
}

TEST(ModelessDialog, UpdateDialogControlsEnablesChecksAndNamesControls)
{
    CPanelDlg panel;
    ASSERT_TRUE(panel.Create(IDD_PANEL));
    panel.UpdateDialogControls(&panel, TRUE);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(panel.m_hWnd, IDC_APPLY)));   // command handler
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(panel.m_hWnd, IDC_UNDO)));   // update handler says no
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(panel.m_hWnd, IDC_DECOR)));  // no handler at all
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(panel.m_hWnd, IDC_GRID)));    // toggles itself
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(panel.m_hWnd, IDC_NOTE)));    // not a button
    EXPECT_EQ(::IsDlgButtonChecked(panel.m_hWnd, IDC_SHOW), (UINT)BST_CHECKED);
    EXPECT_EQ(WideText(::GetDlgItem(panel.m_hWnd, IDC_STATE)), L"\x663E\x793A\x4E2D");

    panel.m_bUndoAllowed = TRUE;
    panel.m_bShowChecked = FALSE;
    panel.UpdateDialogControls(&panel, FALSE);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(panel.m_hWnd, IDC_UNDO)));
    EXPECT_EQ(::IsDlgButtonChecked(panel.m_hWnd, IDC_SHOW), (UINT)BST_UNCHECKED);
    panel.DestroyWindow();
}

TEST(ModelessDialog, CenterWindowKeepsItOverItsOwner)
{
    CWnd owner;
    ASSERT_TRUE(CreateTopLevel(owner, "owner", 400, 300));
    owner.ShowWindow(SW_SHOWNA);
    CPanelDlg panel;
    ASSERT_TRUE(panel.Create(IDD_PANEL, &owner));
    panel.CenterWindow();
    CRect ro, rp;
    owner.GetWindowRect(&ro);
    panel.GetWindowRect(&rp);
    EXPECT_NEAR(rp.CenterPoint().x, ro.CenterPoint().x, 1);
    EXPECT_NEAR(rp.CenterPoint().y, ro.CenterPoint().y, 1);
    panel.DestroyWindow();
}

} // namespace

namespace {

// ---------------------------------------------------------------- colours and owner drawing

class CColorDlg : public CDialog {
public:
    CColorDlg() : CDialog(IDD_PANEL) {}
    CBrush m_brush{RGB(197, 212, 233)};
    UINT m_nLastCtlColor = 99;
    CWnd* m_pLastCtl = nullptr;

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        m_nLastCtlColor = nCtlColor;
        m_pLastCtl = pWnd;
        if (nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_DLG) {
            pDC->SetBkMode(TRANSPARENT);
            return m_brush;
        }
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColorDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(DialogColors, OnCtlColorGetsTheKindAndTheControl)
{
    CColorDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_PANEL));
    HWND hState = ::GetDlgItem(dlg.m_hWnd, IDC_STATE);
    HDC hDC = ::GetDC(hState);
    LRESULT r = ::SendMessageW(dlg.m_hWnd, WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)hState);
    EXPECT_EQ((HBRUSH)r, (HBRUSH)dlg.m_brush);
    EXPECT_EQ(dlg.m_nLastCtlColor, (UINT)CTLCOLOR_STATIC);
    EXPECT_EQ(dlg.m_pLastCtl->m_hWnd, hState);
    EXPECT_EQ(::GetBkMode(hDC), TRANSPARENT);
    r = ::SendMessageW(dlg.m_hWnd, WM_CTLCOLOREDIT, (WPARAM)hDC, (LPARAM)::GetDlgItem(dlg.m_hWnd, IDC_NOTE));
    EXPECT_EQ(dlg.m_nLastCtlColor, (UINT)CTLCOLOR_EDIT);
    EXPECT_NE((HBRUSH)r, (HBRUSH)dlg.m_brush); // the dialog manager's default
    ::ReleaseDC(hState, hDC);
    dlg.DestroyWindow();
}

// Owner-drawn buttons paint themselves when the parent is asked to draw them.
class CSwatchButton : public CBitmapButton {
public:
    int m_nDrawn = 0;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        ++m_nDrawn;
        CBitmapButton::DrawItem(lpDIS);
    }
};

TEST(OwnerDraw, ButtonsDrawTheirBitmapForEachState)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CSwatchButton button;
    ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 30, 30), &parent, IDC_APPLY));
    ASSERT_TRUE(button.LoadBitmaps(IDB_SWATCH));
    EXPECT_FALSE(button.LoadBitmaps(IDB_SWATCH, 9999)); // a missing optional bitmap is reported
    ASSERT_TRUE(button.LoadBitmaps(IDB_SWATCH));
    button.SizeToContent();
    CRect rc;
    button.GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(8, 8));

    CClientDC screen(nullptr);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
    CBitmap canvas;
    ASSERT_TRUE(canvas.CreateCompatibleBitmap(&screen, 8, 8));
    CBitmap* pOld = mem.SelectObject(&canvas);
    mem.FillSolidRect(0, 0, 8, 8, RGB(255, 255, 255));
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = IDC_APPLY;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = mem.m_hDC;
    dis.rcItem = CRect(0, 0, 8, 8);
    EXPECT_EQ(parent.SendMessage(WM_DRAWITEM, IDC_APPLY, (LPARAM)&dis), TRUE);
    EXPECT_EQ(button.m_nDrawn, 1);
    EXPECT_EQ(mem.GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(mem.GetPixel(6, 6), RGB(0, 0, 255));
    mem.SelectObject(pOld);
}

} // namespace
