#include "DrapeonTesting.h"

#include "Dib.h"

#include <malloc.h>

#include <cstring>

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
    m_app->m_nStartPause = 0;
    ASSERT_TRUE(m_app->InitInstance()) << (m_boxes->Boxes().empty() ? "" : (LPCTSTR)m_boxes->Boxes()[0].text);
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

CControlPoint* CDrapeonProgramTest::AddFramePoint(float x, float y)
{
    CControlPoint* p = new CControlPoint(FlatPoint(x, y));
    Frame()->AddPoint(p);
    return p;
}

COLORREF CDrapeonProgramTest::ReadPixel(int x, int y) const
{
    GLubyte rgba[4] = {};
    glReadBuffer(View()->FrameBuffer());
    glReadPixels(x, View()->m_cyClient - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return RGB(rgba[0], rgba[1], rgba[2]);
}

void CDrapeonProgramTest::ExpectFlippedBitsReadOrTakenBack(const std::string& bytes, size_t nStep,
                                                           const std::function<bool(const std::string&)>& read)
{
    const SceneSnapshot before(*Frame());
    int nRead = 0, nRefused = 0;
    for (size_t bit = 0; bit < bytes.size() * 8; bit += nStep) {
        std::string flipped = bytes;
        flipped[bit / 8] ^= char(1 << (bit % 8));
        m_boxes->Clear();
        CMainFrame::CSceneMark mark = Frame()->MarkScene();
        if (read(flipped)) {
            nRead++;
            EXPECT_TRUE(m_boxes->Boxes().empty()) << bit;
            Frame()->RollBackScene(mark);
        } else {
            nRefused++;
            EXPECT_EQ(m_boxes->Boxes().size(), 1u) << bit;
        }
        ASSERT_TRUE(SceneSnapshot(*Frame()) == before) << bit;
    }
    EXPECT_GT(nRead, 0);
    EXPECT_GT(nRefused, 0);
}

CDrapeonProgramTest::DamagedFiles CDrapeonProgramTest::PatchesAndCuts(const std::string& bytes,
                                                                     const std::vector<Patch>& patches)
{
    DamagedFiles damaged;
    for (const Patch& p : patches) {
        std::string b = bytes;
        memcpy(&b[p.offset], &p.value, 4);
        damaged.push_back({p.name, b});
    }
    for (size_t n = 0; n < bytes.size(); n++)
        damaged.push_back({"cut at " + std::to_string(n), bytes.substr(0, n)});
    return damaged;
}

void CDrapeonProgramTest::ExpectDamagedFilesTakenBack(const DamagedFiles& damaged,
                                                      const std::function<bool(const std::string&)>& read,
                                                      const std::function<void(const CString&)>& check)
{
    const SceneSnapshot before(*Frame());
    size_t nHeap[2] = {};
    for (int round = 0; round < 2; round++) {
        for (const auto& d : damaged) {
            SCOPED_TRACE(d.first);
            m_boxes->Clear();
            EXPECT_FALSE(read(d.second));
            ASSERT_EQ(m_boxes->Boxes().size(), 1u);
            check(m_boxes->Boxes()[0].text);
            ASSERT_TRUE(SceneSnapshot(*Frame()) == before);
        }
        m_boxes->Clear();
        nHeap[round] = HeapInUse();
    }
    EXPECT_EQ(nHeap[1], nHeap[0]);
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

size_t HeapInUse()
{
    _HEAPINFO info = {};
    size_t nUsed = 0;
    while (_heapwalk(&info) == _HEAPOK)
        if (info._useflag == _USEDENTRY)
            nUsed += info._size;
    return nUsed;
}

CControlPoint FlatPoint(float x, float y)
{
    CControlPoint p(x, y, 0);
    p.m_fLength1 = p.m_fLength2 = 0;
    p.UpdateHandles();
    return p;
}

namespace {
template <class T> void Collect(std::vector<void*>& to, int n, const CMainFrame& f, T* (CMainFrame::*at)(int) const)
{
    for (int i = 0; i < n; i++)
        to.push_back((f.*at)(i));
}
} // namespace

SceneSnapshot::SceneSnapshot(const CMainFrame& f)
{
    Collect(items[0], f.GetOutlineCount(), f, &CMainFrame::GetOutline);
    Collect(items[1], f.GetGridCount(), f, &CMainFrame::GetGrid);
    Collect(items[2], f.GetLayerCount(), f, &CMainFrame::GetLayer);
    Collect(items[3], f.GetPointCount(), f, &CMainFrame::GetPoint);
    Collect(items[4], f.GetTopstitchCount(), f, &CMainFrame::GetTopstitchLine);
    Collect(items[5], f.GetAdornmentCount(), f, &CMainFrame::GetAdornment);
}

bool SceneSnapshot::operator==(const SceneSnapshot& o) const
{
    for (int i = 0; i < 6; i++)
        if (items[i] != o.items[i])
            return false;
    return true;
}

void NoStartPauseForPrograms()
{
    const std::wstring key =
        L"Software\\" + AfxGbkToWide("塔沃CAD一体化系统-三维款式设计") + L"\\Drapeon\\Settings";
    HKEY h = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr) !=
        ERROR_SUCCESS)
        return;
    const DWORD zero = 0;
    ::RegSetValueExW(h, L"StartPause", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), sizeof zero);
    ::RegCloseKey(h);
}
