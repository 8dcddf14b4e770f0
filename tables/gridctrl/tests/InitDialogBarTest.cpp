#include "GridHost.h"
#include "GridTestIds.h"
#include "InitDialogBar.h"

#include <gtest/gtest.h>

namespace {

// Counts the commands that reach the frame.
class CBarFrame : public CFrameWnd {
public:
    int m_nOwnClicks = 0;
    int m_nFrameClicks = 0;

protected:
    afx_msg void OnOwn() { ++m_nOwnClicks; }
    afx_msg void OnFrame() { ++m_nFrameClicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarFrame, CFrameWnd)
    ON_COMMAND(IDC_BAR_OWN, OnOwn)
    ON_COMMAND(IDC_BAR_FRAME, OnFrame)
END_MESSAGE_MAP()

// A bar whose set-up records itself, reads its member through data exchange and handles one
// of its two buttons.
class CTestBar : public CInitDialogBar {
public:
    CString m_strName = "连衣裙";
    BOOL m_bInitResult = TRUE;
    int m_nInits = 0;
    int m_nOwnClicks = 0;
    CString m_strNameAtInit; // the edit control's text when the set-up ran

protected:
    BOOL InitBarControls() override
    {
        ++m_nInits;
        GetDlgItemText(IDC_BAR_NAME, m_strNameAtInit);
        CInitDialogBar::InitBarControls();
        return m_bInitResult;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_BAR_NAME, m_strName); }
    afx_msg void OnOwn() { ++m_nOwnClicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestBar, CInitDialogBar)
    ON_BN_CLICKED(IDC_BAR_OWN, OnOwn)
END_MESSAGE_MAP()

class InitDialogBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new CBarFrame; // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(nullptr, "对话栏", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300)));
    }
    void TearDown() override
    {
        if (m_bar.m_hWnd != nullptr)
            m_bar.DestroyWindow();
        m_pFrame->DestroyWindow();
        DrainMessages();
    }
    void Click(UINT nID)
    {
        HWND hButton = ::GetDlgItem(m_bar.m_hWnd, (int)nID);
        m_bar.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)hButton);
    }

    CBarFrame* m_pFrame = nullptr;
    CTestBar m_bar;
};

const UINT kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;
const UINT kBarId = 103;

struct CreateCase {
    const char* label;
    LPCTSTR lpszTemplate; // null: by number
    UINT nIDTemplate;
    BOOL bInitResult;
    BOOL bCreated;
    int nInits;
    bool bWindow;
};

const CreateCase kCreates[] = {
    {"by name", "SIZEBAR", 0, TRUE, TRUE, 1, true},
    {"by number", nullptr, IDD_INIT_BAR, TRUE, TRUE, 1, true},
    {"by a number given as a name", MAKEINTRESOURCE(IDD_INIT_BAR), 0, TRUE, TRUE, 1, true},
    {"set-up refused: FALSE, the window stays", "SIZEBAR", 0, FALSE, FALSE, 1, true},
    {"set-up refused, by number", nullptr, IDD_INIT_BAR, FALSE, FALSE, 1, true},
    {"missing template name: no set-up", "NOSUCHBAR", 0, TRUE, FALSE, 0, false},
    {"missing template number: no set-up", nullptr, 999, TRUE, FALSE, 0, false},
};

TEST_F(InitDialogBar, CreateSetsTheControlsUpOnlyOnceTheBarExists)
{
    for (const CreateCase& c : kCreates) {
        SCOPED_TRACE(c.label);
        if (m_bar.m_hWnd != nullptr)
            m_bar.DestroyWindow();
        m_bar.m_nInits = 0;
        m_bar.m_strNameAtInit.Empty();
        m_bar.m_bInitResult = c.bInitResult;
        BOOL bCreated = c.lpszTemplate != nullptr ? m_bar.Create(m_pFrame, c.lpszTemplate, kBarStyle, kBarId)
                                                  : m_bar.CreateById(m_pFrame, c.nIDTemplate, kBarStyle, kBarId);
        EXPECT_EQ(bCreated, c.bCreated);
        EXPECT_EQ(m_bar.m_nInits, c.nInits);
        EXPECT_EQ(m_bar.m_hWnd != nullptr, c.bWindow);
        if (!c.bWindow)
            continue;
        // The controls existed, still empty, when the set-up ran; the base put the member in.
        EXPECT_EQ(m_bar.m_strNameAtInit, CString(""));
        CString text;
        m_bar.GetDlgItemText(IDC_BAR_NAME, text);
        EXPECT_EQ(text, CString("连衣裙"));
        EXPECT_EQ(m_bar.GetDlgCtrlID(), (int)kBarId);
        EXPECT_EQ(m_bar.GetParent(), m_pFrame);
    }
}

TEST_F(InitDialogBar, BarHandlesItsOwnControlsBeforeTheFrame)
{
    ASSERT_TRUE(m_bar.CreateById(m_pFrame, IDD_INIT_BAR, kBarStyle, kBarId));
    Click(IDC_BAR_OWN);
    Click(IDC_BAR_FRAME);
    EXPECT_EQ(m_bar.m_nOwnClicks, 1);
    EXPECT_EQ(m_pFrame->m_nOwnClicks, 0);
    EXPECT_EQ(m_pFrame->m_nFrameClicks, 1);
}

TEST(InitDialogBarClass, IsADialogBarKnownByItsName)
{
    CTestBar bar;
    EXPECT_STREQ(RUNTIME_CLASS(CInitDialogBar)->m_lpszClassName, "CInitDialogBar");
    EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CDialogBar)));
    EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CInitDialogBar)));
}

} // namespace
