// OLE data exchange: text on the clipboard between this program and another one that uses
// only the system's plain calls (framework_clipboard_peer.exe), a drop on a registered target
// in this program through the system's drag loop, and the target's own rules.
#include "PointerScript.h"
#include "ProgramRun.h"
#include "WindowTestUtil.h"
#include "testing/fwtesting.h"

#include "fwole.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char kText[] = "中文 text 拖放"; // GBK in the program

HGLOBAL Block(const std::string& bytes)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, bytes.size() + 1);
    char* p = static_cast<char*>(::GlobalLock(h));
    memcpy(p, bytes.c_str(), bytes.size() + 1);
    ::GlobalUnlock(h);
    return h;
}

std::string TextOf(HGLOBAL h)
{
    if (h == nullptr)
        return "(none)";
    const char* p = static_cast<const char*>(::GlobalLock(h));
    std::string s(p, strnlen(p, ::GlobalSize(h)));
    ::GlobalUnlock(h);
    return s;
}

// Runs the peer and keeps handling messages meanwhile: the peer's read makes the clipboard
// ask this program to render what it offers.
DWORD RunPeer(LPCTSTR lpszVerb, const CString& file)
{
    CProgramRun peer("framework_clipboard_peer.exe");
    if (!peer.Start(CString(lpszVerb) + " \"" + file + "\""))
        return (DWORD)-1;
    return peer.WaitForExitServing();
}

// What the peer read: CF_TEXT bytes and CF_UNICODETEXT text.
struct PeerRead {
    std::string text;
    std::wstring unicode;
};

PeerRead ReadBack(const CString& file)
{
    std::string bytes = AfxTestReadFile(file);
    PeerRead r;
    size_t at = 0;
    auto take = [&](std::string& out) {
        DWORD len = 0;
        if (at + 4 > bytes.size())
            return;
        memcpy(&len, &bytes[at], 4);
        at += 4;
        if (len == 0xFFFFFFFF || at + len > bytes.size())
            return;
        out.assign(bytes, at, len);
        at += len;
    };
    std::string unicode;
    take(r.text);
    take(unicode);
    r.unicode.assign(reinterpret_cast<const wchar_t*>(unicode.data()), unicode.size() / 2);
    return r;
}

class OleExchange : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AfxOleInit()); }
    CTempFolder m_folder;
};

TEST_F(OleExchange, TextCopiedThroughADataSourceIsReadByAnotherProgramsPlainCalls)
{
    EXPECT_TRUE(AfxOleIsInitialized());
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(CF_TEXT, Block(kText));
    pSource->SetClipboard(); // the clipboard owns it now
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), pSource);
    CString out = m_folder / "read.bin";
    ASSERT_EQ(RunPeer("read", out), 0u);
    PeerRead r = ReadBack(out);
    EXPECT_EQ(r.text, std::string(kText)); // the GBK bytes as they were
    EXPECT_EQ(r.unicode, AfxGbkToWide(kText));
    // Also once this program has let go of the data.
    COleDataSource::FlushClipboard();
    ASSERT_EQ(RunPeer("read", out), 0u);
    EXPECT_EQ(ReadBack(out).text, std::string(kText));
}

TEST_F(OleExchange, TextAnotherProgramPutsOnTheClipboardComesInAsGbk)
{
    // Only UTF-16, as a program of another code page would give it.
    std::wstring wide = AfxGbkToWide(kText);
    CString in = m_folder / "in.bin";
    ASSERT_TRUE(AfxTestWriteFile(in, std::string(reinterpret_cast<const char*>(wide.c_str()), wide.size() * 2)));
    ASSERT_EQ(RunPeer("write-unicode", in), 0u);
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    HGLOBAL h = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ(TextOf(h), std::string(kText));
    ::GlobalFree(h);
    data.Release();
    // Wine's own 8-bit form of it, under code page 936, is the same GBK.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    EXPECT_EQ(TextOf(::GetClipboardData(CF_TEXT)), std::string(kText));
    ::CloseClipboard();

    // 8-bit text only: its bytes come as they are.
    ASSERT_TRUE(AfxTestWriteFile(in, kText));
    ASSERT_EQ(RunPeer("write-text", in), 0u);
    ASSERT_TRUE(data.AttachClipboard());
    h = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ(TextOf(h), std::string(kText));
    ::GlobalFree(h);
}

// ---------------------------------------------------------------- drag and drop

class CRecordingTarget : public COleDropTarget {
public:
    int m_nEnter = 0, m_nOver = 0, m_nLeave = 0;
    std::string m_strDropped;
    DROPEFFECT m_dropEffect = DROPEFFECT_NONE;
    CPoint m_ptDrop;
    DROPEFFECT m_answer = DROPEFFECT_MOVE;

    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pData, DWORD, CPoint) override
    {
        ++m_nEnter;
        return pData->IsDataAvailable(CF_TEXT) ? m_answer : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pData, DWORD, CPoint) override
    {
        ++m_nOver;
        return pData->IsDataAvailable(CF_TEXT) ? m_answer : DROPEFFECT_NONE;
    }
    void OnDragLeave(CWnd*) override { ++m_nLeave; }
    BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT dropEffect, CPoint point) override
    {
        HGLOBAL h = pData->GetGlobalData(CF_TEXT);
        m_strDropped = TextOf(h);
        ::GlobalFree(h);
        m_dropEffect = dropEffect;
        m_ptDrop = point;
        return TRUE;
    }
};

class DragAndDrop : public OleExchange {
protected:
    void SetUp() override
    {
        // Two windows over everything else on the shared screen: where the drag starts, and
        // the target.
        ASSERT_TRUE(m_source.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), "源", WS_POPUP | WS_VISIBLE, 20, 20, 120,
                                      120, nullptr, nullptr));
        ASSERT_TRUE(m_target.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), "目标", WS_POPUP | WS_VISIBLE, 300, 200,
                                      200, 150, nullptr, nullptr));
        DrainMessages();
    }
    // Presses the button over the source, and drags to pt (screen) where it lets go.
    DROPEFFECT Drag(COleDataSource& source, DWORD dwEffects, POINT pt)
    {
        INPUT start[2] = {CPointerScript::Move({70, 70}), CPointerScript::Button(MOUSEEVENTF_LEFTDOWN)};
        ::SendInput(2, start, sizeof(INPUT));
        DrainMessages(); // the press is the thread's key state before the loop starts
        CPointerScript::Play({CPointerScript::Move({pt.x - 10, pt.y - 10}), CPointerScript::Move(pt),
                              CPointerScript::Move({pt.x + 1, pt.y}), CPointerScript::Button(MOUSEEVENTF_LEFTUP)});
        return source.DoDragDrop(dwEffects);
    }
    CWnd m_source, m_target;
};

TEST_F(DragAndDrop, ADropOnARegisteredTargetDeliversItsData)
{
    CRecordingTarget target;
    ASSERT_TRUE(target.Register(&m_target));
    EXPECT_FALSE(target.Register(&m_target)); // once
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, Block(kText));
    DROPEFFECT effect = Drag(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, {400, 275});
    EXPECT_EQ(effect, DROPEFFECT_MOVE);
    EXPECT_GE(target.m_nEnter, 1);
    EXPECT_EQ(target.m_strDropped, std::string(kText));
    EXPECT_EQ(target.m_dropEffect, DROPEFFECT_MOVE);
    EXPECT_EQ(target.m_ptDrop, CPoint(101, 75)); // in the target's client coordinates

    // A move the source does not allow becomes a copy.
    target.m_strDropped.clear();
    effect = Drag(source, DROPEFFECT_COPY, {400, 275});
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    EXPECT_EQ(target.m_dropEffect, DROPEFFECT_COPY);
    EXPECT_EQ(target.m_strDropped, std::string(kText));
}

TEST_F(DragAndDrop, ATargetIsRevokedWhenItsWindowGoes)
{
    CRecordingTarget target;
    ASSERT_TRUE(target.Register(&m_target));
    m_target.DestroyWindow();
    EXPECT_EQ(target.GetRegisteredWindow(), nullptr);
    // The same object serves another window afterwards.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "另一个", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_TRUE(target.Register(&other));
    EXPECT_EQ(target.GetRegisteredWindow(), other.m_hWnd);
}

// Counts the scroll messages a drag over its edge sends.
class CScrolledWnd : public CWnd {
public:
    std::vector<UINT> m_vert, m_horz;
    afx_msg void OnVScroll(UINT nCode, UINT, CScrollBar*) { m_vert.push_back(nCode); }
    afx_msg void OnHScroll(UINT nCode, UINT, CScrollBar*) { m_horz.push_back(nCode); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CScrolledWnd, CWnd)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

TEST(DropTarget, DraggingAlongTheEdgeOfAWindowWithScrollBarsScrollsIt)
{
    CScrolledWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "滚动", WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, 200, 200,
                             nullptr, nullptr));
    CRect rc;
    wnd.GetClientRect(&rc);
    COleDropTarget target;
    UINT delay = COleDropTarget::nScrollDelay;
    COleDropTarget::nScrollDelay = 0;
    COleDropTarget::nScrollInterval = 0;
    EXPECT_EQ(target.OnDragScroll(&wnd, 0, CPoint(rc.Width() / 2, rc.Height() / 2)), DROPEFFECT_NONE);
    EXPECT_TRUE(wnd.m_vert.empty());
    EXPECT_EQ(target.OnDragScroll(&wnd, 0, CPoint(rc.Width() / 2, 2)), DROPEFFECT_SCROLL | DROPEFFECT_MOVE);
    EXPECT_EQ(target.OnDragScroll(&wnd, MK_CONTROL, CPoint(rc.Width() - 2, rc.Height() - 2)),
              DROPEFFECT_SCROLL | DROPEFFECT_COPY);
    EXPECT_EQ(wnd.m_vert, (std::vector<UINT>{SB_LINEUP, SB_LINEDOWN}));
    EXPECT_EQ(wnd.m_horz, (std::vector<UINT>{SB_LINERIGHT}));
    // A window without scroll bars is never scrolled.
    CScrolledWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), "不滚动", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    EXPECT_EQ(target.OnDragScroll(&plain, 0, CPoint(100, 2)), DROPEFFECT_NONE);
    EXPECT_TRUE(plain.m_vert.empty());
    COleDropTarget::nScrollDelay = delay;
    COleDropTarget::nScrollInterval = 50;
}

} // namespace
