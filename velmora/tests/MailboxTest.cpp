// The mailboxes through the exports, with a second process (velmora_mailbox_peer) that reads
// and posts beside this one. No other process of the run holds the library's mailboxes while
// this one runs (ctest's lock "velmora_mailboxes"), so they exist only through its own posts.
#include "ProgramRun.h"
#include "Velmora.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const char kKey[] = "_Plomb_";

std::wstring Wide(const CString& s) { return AfxGbkToWide(s); }

// The peer beside this program, run with the arguments; ended if it still runs at the end.
class CPeer : public CProgramRun {
public:
    explicit CPeer(const CString& strArguments) : CProgramRun("velmora_mailbox_peer.exe") { Start(strArguments); }
    // The exit code; -1000 when the peer did not end in time.
    int Wait() const
    {
        DWORD code = WaitForExit(30000);
        return code == STILL_ACTIVE ? -1000 : (int)code;
    }
};

int PeerResult(const CString& strArguments)
{
    CPeer peer(strArguments);
    EXPECT_TRUE(peer.Started());
    return peer.Wait();
}

std::string PeerText()
{
    CTempFolder temp;
    const CString strFile = temp / "text.bin";
    EXPECT_EQ(PeerResult("receive-text \"" + strFile + "\""), 1);
    return AfxTestReadFile(strFile);
}

std::string Received()
{
    char text[kVelmoraMailboxText + 100];
    memset(text, '#', sizeof text);
    char* p = text;
    EXPECT_EQ(_kzr_ReceiveMSG_String(p, kKey), 1);
    return text;
}

// The first bytes of a mailbox as any program of the logon sees them.
std::string RawMailbox(const char* name, size_t n)
{
    HANDLE h = ::OpenFileMappingW(FILE_MAP_READ, FALSE, AfxGbkToWide(name).c_str());
    if (h == nullptr)
        return std::string();
    const char* pView = static_cast<const char*>(::MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0));
    std::string bytes = pView != nullptr ? std::string(pView, n) : std::string();
    if (pView != nullptr)
        ::UnmapViewOfFile(pView);
    ::CloseHandle(h);
    return bytes;
}

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// This must stay the first test of the program: nothing has been posted yet.
TEST(MailboxBeforeAnyPost, EveryReceiveGivesMinusOne)
{
    EXPECT_EQ(_kzr_ReceiveMSG(kKey), -1);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, kVelmoraFontEntryMailbox), -1);
    char text[8] = "keep";
    char* p = text;
    EXPECT_EQ(_kzr_ReceiveMSG_String(p, kKey), -1);
    EXPECT_STREQ(text, "keep");
    EXPECT_EQ(PeerResult("receive"), -1);
}

TEST(Mailbox, ValueReachesThisProcessAndAnother)
{
    for (int value : {5, 0, -7, 2147483647}) {
        EXPECT_EQ(_kzr_PostMSG(value, kKey), value);
        EXPECT_EQ(_kzr_ReceiveMSG(kKey), value);
        EXPECT_EQ(PeerResult("receive"), value);
    }
    int stored = 0;
    _kzr_PostMSG(5, kKey);
    memcpy(&stored, RawMailbox(kVelmoraResultMailbox, 4).data(), 4);
    EXPECT_EQ(stored, 5);
}

TEST(Mailbox, ShortTextAfterALongOneLeavesNothingBehind)
{
    ASSERT_EQ(_kzr_PostMSG_String(std::string(300, 'L').c_str(), kKey), 1);
    ASSERT_EQ(_kzr_PostMSG_String("short", kKey), 1);
    EXPECT_EQ(Received(), "short");
    EXPECT_EQ(PeerText(), "short");
    EXPECT_EQ(RawMailbox(kVelmoraTextMailbox, kVelmoraMailboxText), "short" + std::string(kVelmoraMailboxText - 5, '\0'));

    ASSERT_EQ(_kzr_PostMSG_String("", kKey), 1);
    EXPECT_EQ(Received(), "");
}

TEST(Mailbox, LongTextIsCutAtACharacterBoundary)
{
    // 400 bytes of double-byte characters: byte 305 would split one.
    ASSERT_EQ(_kzr_PostMSG_String(Repeat("字", 200).c_str(), kKey), 1);
    EXPECT_EQ(Received(), Repeat("字", 152));
    EXPECT_EQ(PeerText(), Repeat("字", 152));
    ASSERT_EQ(_kzr_PostMSG_String(("a" + Repeat("字", 200)).c_str(), kKey), 1);
    EXPECT_EQ(Received(), "a" + Repeat("字", 152));
}

TEST(Mailbox, ReceiveEndsATextAnotherProgramLeftOpen)
{
    ASSERT_EQ(_kzr_PostMSG_String("x", kKey), 1);
    HANDLE h = ::OpenFileMappingW(FILE_MAP_WRITE, FALSE, AfxGbkToWide(kVelmoraTextMailbox).c_str());
    ASSERT_NE(h, nullptr);
    void* pView = ::MapViewOfFile(h, FILE_MAP_WRITE, 0, 0, 0);
    ASSERT_NE(pView, nullptr);
    memset(pView, 'x', kVelmoraMailboxBytes);
    char text[kVelmoraMailboxText + 100];
    memset(text, '#', sizeof text);
    char* p = text;
    EXPECT_EQ(_kzr_ReceiveMSG_String(p, kKey), 1);
    EXPECT_EQ(std::string(text), std::string(kVelmoraMailboxText - 1, 'x'));
    EXPECT_EQ(text[kVelmoraMailboxText], '#');
    ::UnmapViewOfFile(pView);
    ::CloseHandle(h);

    p = nullptr;
    EXPECT_EQ(_kzr_ReceiveMSG_String(p, kKey), -1);
    EXPECT_EQ(_kzr_PostMSG_String(nullptr, kKey), -1);
    EXPECT_EQ(_kzr_PostMSG_String("", kKey), 1);
}

TEST(Mailbox, WrongKeysGiveTheFailureValuesAndChangeNothing)
{
    ASSERT_EQ(_kzr_PostMSG(11, kKey), 11);
    ASSERT_EQ(_kzr_PostMSG_Ex(12, kKey, "VelmoraTest.WrongKey"), 12);
    ASSERT_EQ(_kzr_PostMSG_String("kept", kKey), 1);
    for (const char* key : {"_plomb_", "_Plomb", "_Plomb__", "", (const char*)nullptr, "_rOmbixa_"}) {
        const char* name = key != nullptr ? key : "(null)";
        EXPECT_EQ(_kzr_PostMSG(99, key), kVelmoraWrongKey) << name;
        EXPECT_EQ(_kzr_PostMSG_Ex(99, key, "VelmoraTest.WrongKey"), kVelmoraWrongKey) << name;
        EXPECT_EQ(_kzr_PostMSG_String("changed", key), kVelmoraWrongKeyText) << name;
        EXPECT_EQ(_kzr_ReceiveMSG(key), kVelmoraWrongKey) << name;
        EXPECT_EQ(_kzr_ReceiveMSG_Ex(key, "VelmoraTest.WrongKey"), kVelmoraWrongKey) << name;
        char text[8] = "same";
        char* p = text;
        EXPECT_EQ(_kzr_ReceiveMSG_String(p, key), kVelmoraWrongKey) << name;
        EXPECT_STREQ(text, "same") << name;
    }
    // In the named pair the key comes second when posting and first when receiving.
    EXPECT_EQ(_kzr_PostMSG_Ex(99, "VelmoraTest.WrongKey", kKey), kVelmoraWrongKey);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex("VelmoraTest.WrongKey", kKey), kVelmoraWrongKey);
    EXPECT_EQ(_kzr_ReceiveMSG(kKey), 11);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, "VelmoraTest.WrongKey"), 12);
    EXPECT_EQ(Received(), "kept");
}

TEST(Mailbox, NamedPairLeavesTheResultMailboxAlone)
{
    ASSERT_EQ(_kzr_PostMSG(5, kKey), 5);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, "VelmoraTest.Named"), -1);
    EXPECT_EQ(_kzr_PostMSG_Ex(9, kKey, "VelmoraTest.Named"), 9);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, "VelmoraTest.Named"), 9);
    EXPECT_EQ(PeerResult("receive-ex VelmoraTest.Named"), 9);
    EXPECT_EQ(_kzr_ReceiveMSG(kKey), 5);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, "VelmoraTest.Other"), -1);
    // Names are the caller's: none, or an empty one, names no mailbox.
    EXPECT_EQ(_kzr_PostMSG_Ex(3, kKey, nullptr), -1);
    EXPECT_EQ(_kzr_PostMSG_Ex(3, kKey, ""), -1);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, nullptr), -1);
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, ""), -1);
}

TEST(Mailbox, LivesAsLongAsTheProcessThatPostedIt)
{
    const CString strName = "VelmoraTest.Peer";
    HANDLE hPosted = ::CreateEventW(nullptr, TRUE, FALSE, Wide(strName + ".posted").c_str());
    HANDLE hDone = ::CreateEventW(nullptr, TRUE, FALSE, Wide(strName + ".done").c_str());
    ASSERT_TRUE(hPosted && hDone);
    {
        CPeer peer("post-and-wait " + strName + " 42");
        ASSERT_TRUE(peer.Started());
        ASSERT_EQ(::WaitForSingleObject(hPosted, 30000), WAIT_OBJECT_0);
        EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, strName), 42);
        EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, strName), 42); // receiving takes nothing away
        ::SetEvent(hDone);
        EXPECT_EQ(peer.Wait(), 42);
    }
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, strName), -1);
    ::CloseHandle(hPosted);
    ::CloseHandle(hDone);
}

// Mapped views of the process, counted by walking its address space.
int MappedViews()
{
    int n = 0;
    MEMORY_BASIC_INFORMATION mbi;
    uintptr_t address = 0;
    while (::VirtualQuery(reinterpret_cast<const void*>(address), &mbi, sizeof mbi) == sizeof mbi) {
        if (mbi.Type == MEM_MAPPED && mbi.AllocationBase == mbi.BaseAddress)
            ++n;
        const uintptr_t next = reinterpret_cast<uintptr_t>(mbi.BaseAddress) + mbi.RegionSize;
        if (next <= address)
            break;
        address = next;
    }
    return n;
}

TEST(Mailbox, PostsReuseOneMappingPerName)
{
    _kzr_PostMSG(1, kKey);
    _kzr_PostMSG_String("1", kKey);
    _kzr_PostMSG_Ex(1, kKey, "VelmoraTest.Reuse");
    const int nViews = MappedViews();
    DWORD nHandles = 0, nHandlesAfter = 0;
    const bool bCounts = ::GetProcessHandleCount(::GetCurrentProcess(), &nHandles) != FALSE;
    for (int i = 0; i < 200; ++i) {
        _kzr_PostMSG(i, kKey);
        _kzr_PostMSG_String("text", kKey);
        _kzr_PostMSG_Ex(i, kKey, "VelmoraTest.Reuse");
    }
    EXPECT_EQ(MappedViews(), nViews);
    if (bCounts && ::GetProcessHandleCount(::GetCurrentProcess(), &nHandlesAfter)) {
        EXPECT_EQ(nHandlesAfter, nHandles);
    }
    EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, "VelmoraTest.Reuse"), 199);
}

} // namespace
