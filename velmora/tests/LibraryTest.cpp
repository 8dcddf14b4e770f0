// The library as a program that imports it sees it: started with Windows Sockets, its lists
// alive, its names undecorated, its COM entry points answering.
#include <winsock2.h>

#include "ShxEntity.h"
#include "Velmora.h"

#include <gtest/gtest.h>

namespace {

TEST(Library, StartedWindowsSocketsWhenItLoaded)
{
    // This program never starts them itself.
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_NE(s, INVALID_SOCKET) << WSAGetLastError();
    if (s != INVALID_SOCKET)
        closesocket(s);
}

TEST(Library, HandsOutOneVertexListUntilItUnloads)
{
    _FontDispPurpoAdjParam block(0, 0);
    _FontDispPurpoAdjParam::AssignField(block.text, "A");
    _FontDispPurpoAdjParam::AssignField(block.fontsFolder, "fonts");
    CSArray<Vertex>* pFirst = ShapePointsArr(block);
    ASSERT_NE(pFirst, nullptr);
    // Hershey's A: three strokes, one segment each.
    EXPECT_EQ(pFirst->GetSize(), 6u);
    _FontDispPurpoAdjParam::AssignField(block.text, "AB");
    EXPECT_EQ(ShapePointsArr(block), pFirst);
    EXPECT_GT(pFirst->GetSize(), 6u);
    for (uint32_t i = 0; i < pFirst->GetSize(); ++i)
        EXPECT_LT(pFirst->GetAt(i).x, kShxArcMark / 2);
    block.text[0] = '\0';
    EXPECT_EQ(ShapePointsArr(block), nullptr);
}

TEST(Library, ExportsCarryUndecoratedNames)
{
    HMODULE h = GetModuleHandleW(L"Velmora.dll");
    ASSERT_NE(h, nullptr);
    for (const char* name : {"kzr_TextPloterFormat", "ShapePointsArr", "ShapeDrawInfo", "ShapeDrawInfoEx",
                             "ShapeDrawInfoEx_Ex", "ShapeDrawInfoEx_Ex_", "GetExecFilePath", "GetExecPath", "GetExePthNm",
                             "GetExePath", "IsDirExist", "IsFileExist", "CreateDirEx", "RemoveDirEx", "RemoveMyFile",
                             "SetFileStatus", "IsWin98", "IsWinNT", "EixtWin", "DelSpeFile_AfReboot",
                             "_quy_Check_InstaceName", "SingleProcess", "ShapeGetSampleTextFormatDefine",
                             "_kzr_PostMSG", "_kzr_PostMSG_Ex", "_kzr_ReceiveMSG", "_kzr_ReceiveMSG_Ex",
                             "_kzr_PostMSG_String", "_kzr_ReceiveMSG_String", "DllGetClassObject", "DllCanUnloadNow",
                             "DllRegisterServer"})
        EXPECT_NE(GetProcAddress(h, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(h, "kzr_TextPloterFormat@52"), nullptr);
    EXPECT_EQ(GetProcAddress(h, "_kzr_TextPloterFormat@52"), nullptr);
}

TEST(Library, ComEntryPointsOfALibraryWithoutClasses)
{
    HMODULE h = GetModuleHandleW(L"Velmora.dll");
    auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*)>(
        reinterpret_cast<void*>(GetProcAddress(h, "DllGetClassObject")));
    auto canUnloadNow =
        reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(reinterpret_cast<void*>(GetProcAddress(h, "DllCanUnloadNow")));
    auto registerServer =
        reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(reinterpret_cast<void*>(GetProcAddress(h, "DllRegisterServer")));
    ASSERT_TRUE(getClassObject && canUnloadNow && registerServer);
    const GUID kAnyClass = {0x5e1c0a11, 0x1b2c, 0x4d3e, {1, 2, 3, 4, 5, 6, 7, 8}};
    const GUID kAnyInterface = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    void* p = &p;
    EXPECT_EQ(getClassObject(kAnyClass, kAnyInterface, &p), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(canUnloadNow(), S_OK);
    EXPECT_EQ(registerServer(), S_OK);
}

} // namespace
