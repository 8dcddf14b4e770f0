#include "PlotraxFixture.h"

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

PlotraxStart::PlotraxStart(LPCTSTR lpszTree, BOOL bPatterns) : m_tree(lpszTree)
{
    ForgetPlotraxOptions();
    if (bPatterns && CString(lpszTree) == "plain")
        AfxTestWriteFile(m_tree / "Tavo\\pat0\\1\\ban.nam", "前片\r\n后片\r\n");
}

PlotraxStart::~PlotraxStart() { ForgetPlotraxOptions(); }

void PlotraxStart::TearDown()
{
    if (m_app && m_app->m_pMainWnd != nullptr)
        m_app->m_pMainWnd->DestroyWindow();
    PumpMessages();
    m_app.reset();
}

void PlotraxStart::Construct(int& nExitCode)
{
    nExitCode = -1;
    try {
        m_app.reset(new CTestPlotraxApp);
    } catch (const CExitTrap::Exit& e) {
        nExitCode = (int)e.code;
    }
}

CMainFrame* PlotraxStart::Start()
{
    int code;
    Construct(code);
    if (code != -1 || !m_app->InitInstance())
        return nullptr;
    PumpMessages();
    return static_cast<CMainFrame*>(m_app->m_pMainWnd);
}

CPlotraxView* PlotraxStart::View() const
{
    return static_cast<CPlotraxView*>(static_cast<CFrameWnd*>(m_app->m_pMainWnd)->GetActiveView());
}
