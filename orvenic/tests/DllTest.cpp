// Orvenic.dll through its header and import library, as a calling program uses it.
#include "ChildProcess.h"
#include "Orvenic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kExports[] = {
    "randstd",       "srandstd",     "smCurrentScene", "smGetScene",     "smCurrentWindow", "smAddNode",
    "smAddNode2D",   "smInsertAfter", "smInsertAfter2D", "smDelNode",    "smDelNode2D",     "smClearScene",
    "smClearScene2D", "snGroup",     "snGroup2D",      "smGroupEnd",     "smGroupEnd2D",    "smCallbackNode",
    "smCallbackScene", "smSelectableNode", "smRefreshScene", "seOnCreate",  "seOnDestroy",   "seOnPaint",
    "seOnEraseBkgnd", "seOnMove",      "seOnSize",       "seOnActivate",   "seOnChar",        "seOnCommand",
    "seOnKeyDown",   "seOnKeyUp",     "seOnLButtonDown", "seOnLButtonUp",  "seOnMButtonDown", "seOnMouseMove",
    "seOnRButtonDown", "snAxis",      "snBitmap",       "snBox",          "snLine",          "snPoint",
    "snPrimitive",   "snTetragon",    "snTriangle",     "snUse",
    "swCreateWind",  "swCreateScene", "swShowWind",     "swHideWind",     "swSizeWind",      "swDeleteWind",
    "swGetEvent",    "swEventExists", "swWaitForEvent", "swResetConsole", "smLightColor",    "smLightDirection",
    "smLightSpot",   "smFog",         "smProjectionMode", "smDrawMode",   "smShadeMode",     "smFaceMode",
    "smBufferMode",  "smBackground",  "smActionSettings", "smEnable",     "smDisable",       "smRotation",
    "smGetHDC",      "smGetHGLRC",    "smGetHWND",      "smGetHMENU",
};

std::string Numbers(int count, unsigned n)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(randstd(n)) + " ";
    return text;
}

} // namespace

TEST(OrvenicDll, EveryExportResolvesByItsUndecoratedName)
{
    HMODULE hDll = ::GetModuleHandleA("Orvenic.dll");
    ASSERT_NE(hDll, nullptr);
    for (const char* name : kExports) {
        EXPECT_NE(::GetProcAddress(hDll, name), nullptr) << name;
        EXPECT_EQ(::GetProcAddress(hDll, (std::string(name) + "@4").c_str()), nullptr) << name;
    }
    EXPECT_EQ(::GetProcAddress(hDll, "_randstd@4"), nullptr);
}

// The numbers come back to the test in a box of the child.
ORVENIC_CHILD_CASE(RandomNumbersAfterLoading)
{
    std::string numbers = Numbers(10, 100) + "/ ";
    srandstd(1);
    numbers += Numbers(10, 100) + "/ ";
    srandstd(161803398);
    numbers += Numbers(3, 100);
    ::MessageBoxA(nullptr, numbers.c_str(), "randstd", MB_OK);
}

TEST(OrvenicDll, RandomSequencesOfAFreshProcess)
{
    const cChildRun run = RunChildCase("RandomNumbersAfterLoading");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "68 32 88 72 24 18 71 31 92 57 / 82 35 96 43 98 59 29 64 86 20 / 68 32 88 ");
}

TEST(OrvenicDll, NoSceneBeforeAnyWindowHasOne)
{
    EXPECT_EQ(smGetScene(), nullptr);
    HWND hWnd = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(smCurrentWindow(hWnd), nullptr);
    EXPECT_EQ(smGetScene(), nullptr);
    ::DestroyWindow(hWnd);
    EXPECT_EQ(smSelectableNode(nullptr), 0);
}

ORVENIC_CHILD_CASE(CurrentSceneOfNull)
{
    ChildWatchExitFunctions();
    smCurrentScene(nullptr);
}

ORVENIC_CHILD_CASE(GroupWithoutScene)
{
    snGroup();
}

TEST(OrvenicDll, FailedCallsShowTheirBoxAndEndWithCodeOne)
{
    ExpectChildEndsAfterBox("CurrentSceneOfNull", "Pointer to inaccessible memory: smCurrentScene(scene)",
                            "Orvenic Error Message");
    ExpectChildEndsAfterBox("GroupWithoutScene", "Unhandled exception in: snGroup", "Orvenic Error Message");
}

TEST(OrvenicDll, TheTextureExportsLinkThroughTheImportLibrary)
{
    // Taking the addresses makes the link resolve every decorated import.
    const void* const linked[] = {reinterpret_cast<const void*>(&smCreateTexture),
                                  reinterpret_cast<const void*>(&smDelTexture),
                                  reinterpret_cast<const void*>(&snCylinder),
                                  reinterpret_cast<const void*>(&snSphere),
                                  reinterpret_cast<const void*>(&snElevationGrid),
                                  reinterpret_cast<const void*>(&snIndexedFaceSet)};
    const char* const names[] = {"smCreateTexture", "smDelTexture",    "snCylinder",
                                 "snSphere",        "snElevationGrid", "snIndexedFaceSet"};
    HMODULE hDll = ::GetModuleHandleA("Orvenic.dll");
    ASSERT_NE(hDll, nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(linked[i], nullptr);
        EXPECT_NE(::GetProcAddress(hDll, names[i]), nullptr) << names[i];
    }
    smDelTexture(nullptr);
}
