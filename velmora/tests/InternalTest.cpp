// Inside the exports: the session's end with a stand-in for the system call, the start of
// Windows Sockets failing, the 9x restart file, and the access keys read from the settings
// beside a copy of the library.
#include "VelmoraApp.h"
#include "AccessKeys.h"
#include "Velmora.h"
#include "public.h"
#include "LibraryCopy.h"
#include "Privilege.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {


// Stands in for ExitWindowsEx: nothing ends here.
struct CExitRecord {
    static int s_nCalls;
    static UINT s_uFlags;
    static bool s_bPrivilegeDuringCall;
    static BOOL WINAPI Exit(UINT uFlags, DWORD)
    {
        ++s_nCalls;
        s_uFlags = uFlags;
        s_bPrivilegeDuringCall = ShutdownPrivilegeEnabled();
        return TRUE;
    }
};
int CExitRecord::s_nCalls;
UINT CExitRecord::s_uFlags;
bool CExitRecord::s_bPrivilegeDuringCall;

TEST(InternalExit, ModesBecomeForcedExitsWithThePrivilegeOnlyDuringTheCall)
{
    const struct {
        unsigned long mode;
        UINT flags;
    } cases[] = {{0, 4}, {1, 5}, {2, 6}, {3, 12}};
    ASSERT_FALSE(ShutdownPrivilegeEnabled());
    for (const auto& c : cases) {
        CExitRecord::s_nCalls = 0;
        CExitRecord::s_bPrivilegeDuringCall = false;
        EXPECT_EQ(VelmoraExitWindows(c.mode, CExitRecord::Exit), (int)c.flags) << c.mode;
        EXPECT_EQ(CExitRecord::s_nCalls, 1) << c.mode;
        EXPECT_EQ(CExitRecord::s_uFlags, c.flags) << c.mode;
        EXPECT_TRUE(CExitRecord::s_bPrivilegeDuringCall) << c.mode;
        EXPECT_FALSE(ShutdownPrivilegeEnabled()) << c.mode;
    }
    CExitRecord::s_nCalls = 0;
    EXPECT_EQ(VelmoraExitWindows(4, CExitRecord::Exit), -1);
    EXPECT_EQ(CExitRecord::s_nCalls, 0);
    EXPECT_FALSE(ShutdownPrivilegeEnabled());
}

int WINAPI UnavailableSockets(WORD, LPWSADATA) { return WSASYSNOTREADY; }

TEST(InternalStart, UnavailableSocketsFailTheStartWithOneMessage)
{
    CMessageBoxScript boxes;
    EXPECT_FALSE(CVelmoraApp::StartSockets(UnavailableSockets));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Windows 通信端口初始化失败。"));
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_OK);
    EXPECT_TRUE(CVelmoraApp::StartSockets(::WSAStartup));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Removal refuses roots by their full path; RemoveDirEx never runs on one in a test.
TEST(InternalRemoval, RootsHoweverSpelled)
{
    const struct {
        const char* path;
        bool root;
    } cases[] = {
        {"", true},
        {"C:", true},
        {"C:\\", true},
        {"C:\\\\", true},
        {"\\\\host\\share", true},
        {"\\\\host\\share\\", true},
        {"\\\\host", true},
        {"C:\\a", false},
        {"C:\\\x81\\", false}, // a double-byte character whose trail byte is a backslash
        {"\\\\host\\share\\a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelmoraIsRoot(c.path), c.root) << c.path;
    // Windows resolves the longer spellings of a root to the root itself.
    EXPECT_TRUE(VelmoraIsRoot(AfxGetFullPathName("C:\\.")));
    EXPECT_TRUE(VelmoraIsRoot(AfxGetFullPathName("C:\\windows\\..")));
    EXPECT_TRUE(VelmoraIsRoot(AfxGetFullPathName("C:\\windows\\..\\.\\")));
}

// ---- the 9x platform's restart file

// A literal's bytes with its inner NULs.
template <size_t N>
std::string Nuls(const char (&s)[N])
{
    return std::string(s, N - 1);
}

std::string Section(const CString& strIni)
{
    char buf[40000];
    DWORD n = GetPrivateProfileSection("Rename", buf, sizeof buf, strIni);
    return std::string(buf, n);
}

TEST(InternalRestart, NinetyFiveFamilyAddsADeletionToTheRenameSection)
{
    CTempFolder temp;
    const CString strIni = temp / "WININIT.INI";
    ASSERT_TRUE(AfxTestWriteFile(strIni, "[Rename]\r\nNUL=C:\\old.tmp\r\nC:\\a.new=C:\\a.tmp\r\n"));
    VelmoraDeleteAtRestart("C:\\临时\\new file.tmp", VER_PLATFORM_WIN32_WINDOWS, strIni);
    EXPECT_EQ(Section(strIni), Nuls("NUL=C:\\old.tmp\0C:\\a.new=C:\\a.tmp\0NUL=C:\\临时\\new file.tmp\0"));

    // A file without the section gets one.
    const CString strFresh = temp / "fresh.ini";
    VelmoraDeleteAtRestart("C:\\x.tmp", VER_PLATFORM_WIN32_WINDOWS, strFresh);
    EXPECT_EQ(Section(strFresh), Nuls("NUL=C:\\x.tmp\0"));
}

TEST(InternalRestart, WhatWouldNotFitIsRefusedAndTheFileKept)
{
    CTempFolder temp;
    const CString strIni = temp / "WININIT.INI";
    struct Case {
        const char* name;
        int entries; // of 32 bytes each with their terminator
        size_t fileLength;
    } cases[] = {
        {"section longer than the buffer", 1100, 20},
        {"section that fits, but not with the entry", 1020, 200},
        {"name of 260 bytes", 1, 260},
    };
    for (const Case& c : cases) {
        std::string text = "[Rename]\r\n";
        for (int i = 0; i < c.entries; ++i) {
            char entry[64];
            snprintf(entry, sizeof entry, "NUL=C:\\folder\\file%09d.tmp\r\n", i);
            text += entry;
        }
        ASSERT_TRUE(AfxTestWriteFile(strIni, text));
        const std::string file = "C:\\" + std::string(c.fileLength - 3, 'f');
        VelmoraDeleteAtRestart(file.c_str(), VER_PLATFORM_WIN32_WINDOWS, strIni);
        EXPECT_EQ(AfxTestReadFile(strIni), text) << c.name;
    }
}

TEST(InternalRestart, OtherPlatformsDoNothing)
{
    CTempFolder temp;
    const CString strIni = temp / "WININIT.INI";
    ASSERT_TRUE(AfxTestWriteFile(strIni, "[Rename]\r\n"));
    VelmoraDeleteAtRestart("C:\\x.tmp", VER_PLATFORM_WIN32s, strIni);
    VelmoraDeleteAtRestart("", VER_PLATFORM_WIN32_WINDOWS, strIni);
    VelmoraDeleteAtRestart(nullptr, VER_PLATFORM_WIN32_WINDOWS, strIni);
    EXPECT_EQ(AfxTestReadFile(strIni), "[Rename]\r\n");
}

// ---- the single-instance guard, alone in this process

// Another kind of object under the guard's name: no semaphore can be made, and the guard
// must not take this for a first instance.
TEST(InternalInstance, NameTakenByAnotherKindOfObjectIsNoFirstInstance)
{
    std::wstring name = AfxGbkToWide(AfxGetModuleFileName(nullptr));
    CharUpperBuffW(&name[0], (DWORD)name.size());
    for (wchar_t& c : name)
        if (c == L'\\')
            c = L'/';
    HANDLE hOther = CreateMutexW(nullptr, FALSE, name.c_str());
    ASSERT_NE(hOther, nullptr);
    const char* key = VelmoraAccessKey(keyUtilities);
    EXPECT_FALSE(SingleProcess(key));
    CloseHandle(hOther);
    EXPECT_TRUE(SingleProcess(key));
    EXPECT_FALSE(SingleProcess(key));
}

// ---- the keys as settings of a library copied with its own settings file

TEST(InternalSettings, KeysComeFromTheSettingsBesideTheLibrary)
{
    CTempFolder temp;
    ASSERT_TRUE(CopyLibraryTo(temp.Path()));
    ASSERT_TRUE(AfxTestWriteFile(temp / "Velmora.ini", "[AccessKeys]\r\nUtilities=site key 7\r\nInstanceName=\r\nMailboxes=site box\r\n"));
    HMODULE h = LoadLibraryW(AfxGbkToWide(temp / "Velmora.dll").c_str());
    ASSERT_NE(h, nullptr);
    auto isWinNT = LibraryExport<bool(__stdcall*)(const char*)>(h, "IsWinNT");
    auto exitWindows = LibraryExport<int(__stdcall*)(unsigned long, const char*)>(h, "EixtWin");
    auto checkName = LibraryExport<bool(__stdcall*)(const char*, HINSTANCE, const char*)>(h, "_quy_Check_InstaceName");
    auto receive = LibraryExport<int(__stdcall*)(const char*, const char*)>(h, "_kzr_ReceiveMSG_Ex");
    ASSERT_TRUE(isWinNT && exitWindows && checkName && receive);
    EXPECT_FALSE(isWinNT("_rOmbixa_"));
    EXPECT_TRUE(isWinNT("site key 7"));
    // An entry that is not there, or an empty one, keeps the built-in key: the empty text
    // is never a key.
    EXPECT_EQ(exitWindows(7, "_Vorta_"), -1);
    EXPECT_TRUE(checkName("Velmora.dll", h, "_Kel-oop_"));
    EXPECT_FALSE(checkName("Velmora.dll", h, ""));
    EXPECT_EQ(receive("_Plomb_", "VelmoraTest.NoSuchBox"), -110110110);
    EXPECT_EQ(receive("site box", "VelmoraTest.NoSuchBox"), -1);
    FreeLibrary(h);
}

} // namespace
