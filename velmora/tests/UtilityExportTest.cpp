// The utility exports with right and wrong keys, on temporary folders. The session's end is only
// ever asked for with a wrong key or a mode it refuses.
#include "Velmora.h"
#include "Privilege.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char kKey[] = "_rOmbixa_";
const char kExitKey[] = "_Vorta_";
const char kNameKey[] = "_Kel-oop_";
const char kRebootKey[] = "_Wo_Tuli-Fig_";

// A GBK character whose trail byte is a backslash.
const char kTrailBackslash[] = "\x81\x5C";

std::string Writable(const CString& s) { return std::string((LPCTSTR)s); }


// ---- wrong keys: the failure value, and nothing done

struct WrongKeyCase {
    const char* name;
    std::function<bool(const char* key, const CTempFolder& temp)> failsWithoutEffect;
};

void PrintTo(const WrongKeyCase& c, std::ostream* os) { *os << c.name; }

class WrongKey : public ::testing::TestWithParam<WrongKeyCase> {};

TEST_P(WrongKey, FailureValueAndNoEffect)
{
    for (const char* key : {"_rombixa_", "_rOmbixa", "_rOmbixa__", "", (const char*)nullptr, "_Vorta_x"}) {
        CTempFolder temp;
        AfxTestWriteFile(temp / "f.txt", "x");
        AfxCreateFolder(temp / "d");
        EXPECT_TRUE(GetParam().failsWithoutEffect(key, temp)) << (key ? key : "(null)");
    }
}

const WrongKeyCase kWrongKeyCases[] = {
    {"GetExecFilePath", [](const char* k, const CTempFolder&) { return GetExecFilePath(k) == nullptr; }},
    {"GetExecPath", [](const char* k, const CTempFolder&) { return GetExecPath(k) == nullptr; }},
    {"GetExePthNm", [](const char* k, const CTempFolder&) { return GetExePthNm(k) == nullptr; }},
    {"GetExePath", [](const char* k, const CTempFolder&) { return GetExePath(k) == nullptr; }},
    {"IsDirExist leaves the string",
     [](const char* k, const CTempFolder& t) {
         std::string s = Writable(t / "d\\");
         return !IsDirExist(&s[0], k) && s == Writable(t / "d\\");
     }},
    {"IsFileExist", [](const char* k, const CTempFolder& t) { return !IsFileExist(t / "f.txt", k); }},
    {"CreateDirEx", [](const char* k, const CTempFolder& t) { return !CreateDirEx(t / "n", k) && !AfxFileExists(t / "n"); }},
    {"RemoveDirEx", [](const char* k, const CTempFolder& t) { return !RemoveDirEx(t / "d", k) && AfxFolderExists(t / "d"); }},
    {"RemoveMyFile", [](const char* k, const CTempFolder& t) { return !RemoveMyFile(t / "f.txt", k) && AfxFileExists(t / "f.txt"); }},
    {"SetFileStatus",
     [](const char* k, const CTempFolder& t) {
         return !SetFileStatus(t / "f.txt", k, CFile::readOnly) &&
                !(AfxGetFileAttributes(t / "f.txt") & FILE_ATTRIBUTE_READONLY);
     }},
    {"IsWin98", [](const char* k, const CTempFolder&) { return !IsWin98(k); }},
    {"IsWinNT", [](const char* k, const CTempFolder&) { return !IsWinNT(k); }},
    // With a mode it refuses, so that a broken check could not end the session either.
    {"EixtWin", [](const char* k, const CTempFolder&) { return EixtWin(7, k) == kVelmoraWrongKey; }},
    {"_quy_Check_InstaceName",
     [](const char* k, const CTempFolder&) { return !_quy_Check_InstaceName("velmora_dll_tests.exe", nullptr, k); }},
    {"SingleProcess", [](const char* k, const CTempFolder&) { return !SingleProcess(k); }},
};

INSTANTIATE_TEST_SUITE_P(Utilities, WrongKey, ::testing::ValuesIn(kWrongKeyCases));

TEST(UtilityKeys, EachGuardsItsOwnExports)
{
    EXPECT_EQ(EixtWin(7, kKey), kVelmoraWrongKey);
    EXPECT_EQ(EixtWin(7, kExitKey), -1);
    EXPECT_FALSE(_quy_Check_InstaceName("velmora_dll_tests.exe", nullptr, kKey));
    EXPECT_TRUE(_quy_Check_InstaceName("velmora_dll_tests.exe", nullptr, kNameKey));
    EXPECT_FALSE(IsWinNT(kNameKey));
    EXPECT_FALSE(IsWinNT(kRebootKey));
}

// ---- paths

TEST(UtilityPaths, ProgramAndLibrary)
{
    const CString strExe = AfxGetModuleFileName(nullptr);
    const CString strDll = AfxGetModuleFileName(GetModuleHandleW(L"Velmora.dll"));
    ASSERT_FALSE(strExe.IsEmpty());
    EXPECT_STREQ(GetExecFilePath(kKey), strExe);
    EXPECT_STREQ(GetExePthNm(kKey), strExe);
    EXPECT_STREQ(GetExecPath(kKey), strExe.Left(strExe.ReverseFind('\\')));
    EXPECT_STREQ(GetExePath(kKey), strDll.Left(strDll.ReverseFind('\\') + 1));
    // Each its own buffer, kept until its next call.
    EXPECT_NE(GetExecFilePath(kKey), GetExePthNm(kKey));
}

TEST(UtilityPaths, FoldersAndFiles)
{
    CTempFolder temp;
    const CString strGbk = temp / (CString("字体") + kTrailBackslash);
    ASSERT_TRUE(AfxCreateFolder(strGbk));
    ASSERT_TRUE(AfxTestWriteFile(temp / "f.txt", "x"));

    std::string s = Writable(temp / "f.txt");
    EXPECT_FALSE(IsDirExist(&s[0], kKey));
    s = Writable(temp / "none");
    EXPECT_FALSE(IsDirExist(&s[0], kKey));
    s = Writable(temp.Path() + "\\");
    EXPECT_TRUE(IsDirExist(&s[0], kKey));
    EXPECT_EQ(std::string(s.c_str()), Writable(temp.Path())); // the trailing backslash was cut in place
    // The last byte is a trail byte, not a separator.
    s = Writable(strGbk);
    EXPECT_TRUE(IsDirExist(&s[0], kKey));
    EXPECT_EQ(s, Writable(strGbk));

    EXPECT_TRUE(IsFileExist(temp / "f.txt", kKey));
    EXPECT_FALSE(IsFileExist(strGbk, kKey));
    EXPECT_FALSE(IsFileExist(temp / "none", kKey));
    EXPECT_FALSE(IsFileExist(nullptr, kKey));
}

TEST(UtilityFolders, CreateWithMissingParents)
{
    CTempFolder temp;
    const CString strDeep = temp / (CString("X") + kTrailBackslash + "\\Y\\字\\");
    EXPECT_TRUE(CreateDirEx(strDeep, kKey));
    EXPECT_TRUE(AfxFolderExists(temp / (CString("X") + kTrailBackslash + "\\Y\\字")));
    EXPECT_FALSE(AfxFolderExists(temp / "X")); // the trail byte was no separator
    EXPECT_FALSE(CreateDirEx(strDeep, kKey)); // it exists now
    EXPECT_FALSE(CreateDirEx("", kKey));
    EXPECT_FALSE(CreateDirEx(nullptr, kKey));

    const CString strBefore = AfxGetCurrentDirectory();
    ASSERT_TRUE(AfxSetCurrentDirectory(temp.Path()));
    EXPECT_FALSE(CreateDirEx("bare", kKey));
    EXPECT_FALSE(AfxFileExists(temp / "bare"));
    AfxSetCurrentDirectory(strBefore);
}

TEST(UtilityFolders, RemoveWithEverythingInIt)
{
    CTempFolder temp;
    const CString strTree = temp / "tree";
    ASSERT_TRUE(AfxCreateFolderPath(strTree + "\\sub\\deeper"));
    ASSERT_TRUE(AfxTestWriteFile(strTree + "\\ro.txt", "x"));
    ASSERT_TRUE(AfxSetFileAttributes(strTree + "\\ro.txt", FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(AfxTestWriteFile(strTree + "\\sub\\deeper\\a.txt", "x"));
    EXPECT_TRUE(RemoveDirEx(strTree + "\\", kKey));
    EXPECT_FALSE(AfxFileExists(strTree));

    // A folder named through "..", resolved inside the test's own folder.
    ASSERT_TRUE(AfxCreateFolderPath(temp / "a\\b"));
    ASSERT_TRUE(AfxTestWriteFile(temp / "a\\b\\f.txt", "x"));
    EXPECT_TRUE(RemoveDirEx(temp / "a\\b\\..", kKey));
    EXPECT_FALSE(AfxFileExists(temp / "a"));

    EXPECT_FALSE(RemoveDirEx("C:\\", kKey));
    EXPECT_FALSE(RemoveDirEx("C:", kKey));
    EXPECT_FALSE(RemoveDirEx(nullptr, kKey));
    EXPECT_TRUE(AfxFolderExists("C:\\windows"));

    // A name starting with a dot is passed over, so its folder stays.
    ASSERT_TRUE(AfxCreateFolder(strTree));
    ASSERT_TRUE(AfxTestWriteFile(strTree + "\\.keep", "x"));
    EXPECT_FALSE(RemoveDirEx(strTree, kKey));
    EXPECT_TRUE(AfxFileExists(strTree + "\\.keep"));
}

// The links were made by the test fixture: tree\link and toplink point at outside.
TEST(UtilityFolders, RemovalNeverEmptiesWhatALinkPointsAt)
{
    const CString strLinks = VELMORA_LINK_DIR;
    ASSERT_TRUE(AfxFileExists(strLinks + "\\outside\\keep.txt"));
    ASSERT_TRUE(AfxGetFileAttributes(strLinks + "\\toplink") & FILE_ATTRIBUTE_REPARSE_POINT);
    const bool bTree = RemoveDirEx(strLinks + "\\tree", kKey);
    const bool bTop = RemoveDirEx(strLinks + "\\toplink", kKey);
    EXPECT_TRUE(AfxFileExists(strLinks + "\\outside\\keep.txt"));
    // Where the system can remove a link, the links and the tree are gone; where it cannot
    // (Wine), the removal reports failure.
    EXPECT_EQ(bTree, !AfxFileExists(strLinks + "\\tree"));
    EXPECT_EQ(bTop, !AfxFileExists(strLinks + "\\toplink"));
}

TEST(UtilityFiles, StatusAndRemoval)
{
    CTempFolder temp;
    for (const char* name : {"a.dat", "b.dat", "c.dat", "d.txt"})
        ASSERT_TRUE(AfxTestWriteFile(temp / name, "x"));
    ASSERT_TRUE(AfxCreateFolder(temp / "e.dat"));
    EXPECT_TRUE(SetFileStatus(temp / "*.dat", kKey, CFile::readOnly | CFile::hidden));
    // Wine shows every file as archived.
    const DWORD dwSet = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        EXPECT_EQ(AfxGetFileAttributes(temp / name) & dwSet, (DWORD)(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN))
            << name;
    EXPECT_FALSE(AfxGetFileAttributes(temp / "d.txt") & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(SetFileStatus(temp / "*.none", kKey, 0));
    EXPECT_FALSE(SetFileStatus(temp / "e.dat", kKey, 0)); // a folder only

    EXPECT_TRUE(RemoveMyFile(temp / "a.dat", kKey)); // read-only and hidden
    EXPECT_FALSE(AfxFileExists(temp / "a.dat"));
    EXPECT_FALSE(RemoveMyFile(temp / "a.dat", kKey));
    EXPECT_FALSE(RemoveMyFile(nullptr, kKey));
}

TEST(UtilityPlatform, WineIsNT)
{
    EXPECT_TRUE(IsWinNT(kKey));
    EXPECT_FALSE(IsWin98(kKey));
}

TEST(UtilityExit, RefusedModeLeavesThePrivilegeAlone)
{
    ASSERT_FALSE(ShutdownPrivilegeEnabled());
    for (unsigned long mode : {4ul, 7ul, 0xFFFFFFFFul})
        EXPECT_EQ(EixtWin(mode, kExitKey), -1) << mode;
    EXPECT_FALSE(ShutdownPrivilegeEnabled());
}

// ---- deletion at restart: the NT platform keeps the names in the registry

const wchar_t kSessionManager[] = L"System\\CurrentControlSet\\Control\\Session Manager";
const wchar_t kPending[] = L"PendingFileRenameOperations";

// Pairs of the old and the new name; the new name is empty for a deletion.
std::vector<std::wstring> PendingOperations()
{
    std::vector<std::wstring> names;
    HKEY hKey;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return names;
    DWORD nBytes = 0, type = 0;
    if (RegQueryValueExW(hKey, kPending, nullptr, &type, nullptr, &nBytes) == ERROR_SUCCESS) {
        std::vector<wchar_t> buf(nBytes / 2 + 2, 0);
        RegQueryValueExW(hKey, kPending, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &nBytes);
        for (const wchar_t* p = buf.data(); *p != 0;) {
            names.push_back(p);
            p += wcslen(p) + 1;
            names.push_back(p);
            p += wcslen(p) + 1;
        }
    }
    RegCloseKey(hKey);
    return names;
}

std::wstring NtName(const CString& strFile) { return L"\\??\\" + AfxGbkToWide(strFile); }

bool Pending(const CString& strFile)
{
    const std::vector<std::wstring> names = PendingOperations();
    for (size_t i = 0; i < names.size(); i += 2)
        if (_wcsicmp(names[i].c_str(), NtName(strFile).c_str()) == 0)
            return true;
    return false;
}

// Takes the file's operations out of the list again.
void Unschedule(const CString& strFile)
{
    const std::vector<std::wstring> names = PendingOperations();
    std::wstring kept;
    for (size_t i = 0; i + 1 < names.size(); i += 2)
        if (_wcsicmp(names[i].c_str(), NtName(strFile).c_str()) != 0)
            kept += names[i] + L'\0' + names[i + 1] + L'\0';
    HKEY hKey;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_SET_VALUE, &hKey) != ERROR_SUCCESS)
        return;
    if (kept.empty())
        RegDeleteValueW(hKey, kPending);
    else
        RegSetValueExW(hKey, kPending, 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(kept.c_str()),
                       (DWORD)((kept.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(hKey);
}

TEST(UtilityRestart, SchedulesTheDeletionOfWholeNamesOnly)
{
    CTempFolder temp;
    const CString strFile = temp / "删除.txt";
    ASSERT_TRUE(AfxTestWriteFile(strFile, "x"));
    ASSERT_TRUE(AfxSetFileAttributes(strFile, FILE_ATTRIBUTE_READONLY));

    DelSpeFile_AfReboot(strFile, kKey); // another export's key
    EXPECT_FALSE(Pending(strFile));
    const CString strLong = temp / CString('x', 300);
    DelSpeFile_AfReboot(strLong, kRebootKey);
    EXPECT_FALSE(Pending(strLong));
    EXPECT_FALSE(Pending(strLong.Left(MAX_PATH - 1)));

    DelSpeFile_AfReboot(strFile, kRebootKey);
    EXPECT_TRUE(Pending(strFile));
    // Its attributes were reset, so that nothing stops the deletion.
    EXPECT_FALSE(AfxGetFileAttributes(strFile) & FILE_ATTRIBUTE_READONLY);
    Unschedule(strFile);
    EXPECT_FALSE(Pending(strFile));
}

// ---- instance

TEST(UtilityInstance, ModuleNames)
{
    EXPECT_TRUE(_quy_Check_InstaceName("velmora_dll_tests.exe", nullptr, kNameKey));
    EXPECT_FALSE(_quy_Check_InstaceName("VELMORA_DLL_TESTS.EXE", nullptr, kNameKey));
    EXPECT_FALSE(_quy_Check_InstaceName("velmora_dll_tests", nullptr, kNameKey));
    EXPECT_FALSE(_quy_Check_InstaceName("", nullptr, kNameKey));
    EXPECT_FALSE(_quy_Check_InstaceName(nullptr, nullptr, kNameKey));
    EXPECT_TRUE(_quy_Check_InstaceName("Velmora.dll", GetModuleHandleW(L"Velmora.dll"), kNameKey));
}

// The first call is the first instance; a second one finds the semaphore and raises the
// window that carries the program's path as a property.
TEST(UtilityInstance, SecondInstanceRaisesTheFirstOnesWindow)
{
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"first", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    SetPropW(hWnd, AfxGbkToWide(AfxGetModuleFileName(nullptr)).c_str(), reinterpret_cast<HANDLE>(1));
    ShowWindow(hWnd, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(hWnd));

    EXPECT_TRUE(SingleProcess(kKey));
    EXPECT_TRUE(IsIconic(hWnd)); // the first instance raises nothing
    EXPECT_FALSE(SingleProcess(kKey));
    EXPECT_FALSE(IsIconic(hWnd));
    RemovePropW(hWnd, AfxGbkToWide(AfxGetModuleFileName(nullptr)).c_str());
    DestroyWindow(hWnd);
}

} // namespace
