#include "DrapeonTesting.h"

#include "Dib.h"

std::vector<DWORD> CDisplaySwitchScript::s_bits;
std::vector<LONG> CDisplaySwitchScript::s_answers;

LONG WINAPI CDisplaySwitchScript::Change(DEVMODEW* pMode, DWORD dwFlags)
{
    EXPECT_EQ(dwFlags, (DWORD)CDS_UPDATEREGISTRY);
    EXPECT_EQ(pMode->dmFields, (DWORD)(DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT));
    EXPECT_EQ(pMode->dmPelsWidth, 1024u);
    EXPECT_EQ(pMode->dmPelsHeight, 768u);
    size_t n = s_bits.size();
    s_bits.push_back(pMode->dmBitsPerPel);
    return n < s_answers.size() ? s_answers[n] : DISP_CHANGE_SUCCESSFUL;
}

void CDisplaySwitchScript::Reset(std::vector<LONG> answers)
{
    s_bits.clear();
    s_answers = std::move(answers);
}

void CDrapeonAppTest::SetUp()
{
    m_strOldFolder = AfxGetCurrentDirectory();
    m_tree.reset(new CTestTree("plain"));
    m_boxes.reset(new CMessageBoxScript);
    m_app.reset(new CDrapeonApp);
    m_app->m_pfnChangeDisplaySettings = &CDisplaySwitchScript::Change;
    CDisplaySwitchScript::Reset();
}

void CDrapeonAppTest::TearDown()
{
    m_app.reset();
    m_boxes.reset();
    // The start-up steps made the design folder current; the tree can only go once it is not.
    AfxSetCurrentDirectory(m_strOldFolder);
    m_tree.reset();
}

void CDrapeonProgramTest::SetUp()
{
    CDrapeonAppTest::SetUp();
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(View(), nullptr);
    Pump();
}

void CDrapeonProgramTest::TearDown()
{
    if (m_app && m_app->m_pMainWnd != nullptr)
        m_app->m_pMainWnd->DestroyWindow();
    Pump();
    // The main window's end posted the loop's quit message; it is not for the next test.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    CDrapeonAppTest::TearDown();
}

void CDrapeonProgramTest::Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

COLORREF CDrapeonProgramTest::ReadPixel(int x, int y) const
{
    GLubyte rgba[4] = {};
    glReadBuffer(View()->FrameBuffer());
    glReadPixels(x, View()->m_cyClient - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return RGB(rgba[0], rgba[1], rgba[2]);
}

HGLOBAL QuadrantPicture()
{
    const int n = 8, stride = 24;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + stride * n);
    BYTE* p = static_cast<BYTE*>(::GlobalLock(h));
    DibInitHeader(reinterpret_cast<BITMAPINFOHEADER*>(p), n, n, 24);
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            bool top = y >= n / 2, left = x < n / 2;
            COLORREF cr = top ? (left ? RGB(255, 0, 0) : RGB(0, 255, 0)) : (left ? RGB(0, 0, 255) : RGB(128, 128, 128));
            BYTE* px = p + 40 + y * stride + 3 * x;
            px[0] = GetBValue(cr);
            px[1] = GetGValue(cr);
            px[2] = GetRValue(cr);
        }
    ::GlobalUnlock(h);
    return h;
}
