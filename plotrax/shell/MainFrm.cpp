#include "MainFrm.h"

#include "Language.h"
#include "PlotraxApp.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_LANGUAGE_CHINESE, OnLanguageChinese)
    ON_COMMAND(ID_LANGUAGE_ENGLISH, OnLanguageEnglish)
    ON_UPDATE_COMMAND_UI(ID_LANGUAGE_CHINESE, OnUpdateLanguageChinese)
    ON_UPDATE_COMMAND_UI(ID_LANGUAGE_ENGLISH, OnUpdateLanguageEnglish)
    ON_COMMAND_EX(ID_VIEW_OUTPUT_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OUTPUT_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

UINT MenuOfLanguage(int nLanguage) { return nLanguage == languageEnglish ? IDR_ENGLISH_MENU : IDR_MAINFRAME; }
} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, sizeof kIndicators / sizeof kIndicators[0]))
        return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // Lists the style's patterns and sizes and searches its piece files.
    if (!m_wndOutputBar.CreateBar(this))
        return -1;
    if (ReadLanguageSetting() == languageEnglish)
        UseMenu(IDR_ENGLISH_MENU);
    return 0;
}

void CMainFrame::OnDestroy()
{
    // The window would destroy the menu it holds, and m_menu again after it.
    if (m_menu.m_hMenu != nullptr && ::GetMenu(m_hWnd) == m_menu.m_hMenu)
        ::SetMenu(m_hWnd, nullptr);
    CFrameWnd::OnDestroy();
}

void CMainFrame::UseMenu(UINT nIDMenu)
{
    CMenu menu;
    if (!menu.LoadMenu(nIDMenu))
        return;
    SetMenu(&menu);
    m_menu.DestroyMenu();
    m_menu.Attach(menu.Detach());
    DrawMenuBar();
}

void CMainFrame::SwitchLanguage(int nLanguage)
{
    if (ReadLanguageSetting() == nLanguage)
        return;
    CString strPath = AfxGetModuleFileName(nullptr);
    // Stored before the new copy starts, which reads it when it makes its window.
    if (!WriteLanguageSetting(nLanguage)) {
        AfxShowMessageBox(m_hWnd,
                          CString(LanguageText("Can't save the language setting in ", "不能保存语言设置：")) +
                              PlotraxSettingsFile(),
                          LanguageText("Warning", "警告"), MB_OK | MB_ICONERROR);
        return;
    }
    PlotraxApp()->StartNewCopy(strPath);
    UseMenu(MenuOfLanguage(nLanguage));
    ::Sleep(1000);
    // Posted: this frame is gone once the close is handled.
    PostMessage(WM_CLOSE);
}

void CMainFrame::OnLanguageChinese() { SwitchLanguage(languageChinese); }

void CMainFrame::OnLanguageEnglish() { SwitchLanguage(languageEnglish); }

void CMainFrame::OnUpdateLanguageChinese(CCmdUI* pCmdUI) { pCmdUI->SetCheck(ReadLanguageSetting() == languageChinese); }

void CMainFrame::OnUpdateLanguageEnglish(CCmdUI* pCmdUI) { pCmdUI->SetCheck(ReadLanguageSetting() == languageEnglish); }
