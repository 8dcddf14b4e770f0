#include "ChildProcess.h"
#include "Orvenic.h"
#include "ServiceTrap.h"
#include "TestNodes.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string WindowsSettingsPath()
{
    char folder[MAX_PATH] = "";
    ::GetWindowsDirectoryA(folder, MAX_PATH);
    return std::string(folder) + "\\Orvenic24.ini";
}

// A fresh current folder, and the Windows folder's settings file put aside, for one test.
class SettingsFolders : public testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = "", name[MAX_PATH] = "";
        ::GetTempPathA(MAX_PATH, temp);
        ::GetTempFileNameA(temp, "ovs", 0, name);
        ::DeleteFileA(name);
        ::CreateDirectoryA(name, nullptr);
        m_folder = name;
        ::GetCurrentDirectoryA(MAX_PATH, m_previous);
        ::SetCurrentDirectoryA(name);
        m_saved = ReadFileBytes(WindowsSettingsPath());
        m_hadWindowsFile = ::GetFileAttributesA(WindowsSettingsPath().c_str()) != INVALID_FILE_ATTRIBUTES;
        ::DeleteFileA(WindowsSettingsPath().c_str());
    }
    void TearDown() override
    {
        ::SetCurrentDirectoryA(m_previous);
        ::DeleteFileA((m_folder + "\\Orvenic24.ini").c_str());
        ::RemoveDirectoryA(m_folder.c_str());
        if (m_hadWindowsFile)
            WriteFileBytes(WindowsSettingsPath(), m_saved);
        else
            ::DeleteFileA(WindowsSettingsPath().c_str());
    }
    std::string CurrentSettingsPath() const { return m_folder + "\\Orvenic24.ini"; }

    std::string m_folder;
    char m_previous[MAX_PATH] = "";
    std::string m_saved;
    bool m_hadWindowsFile = false;
};

std::string WithCRLF(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

const char kHead[] = "Initialization Parameters for Orvenic (v2.402, 25-AUG-00)\n\n";

} // namespace

TEST_F(SettingsFolders, WithoutAFileTheDefaultsAreWrittenToTheWindowsFolder)
{
    cScene scene;
    scene.m_settings.angle = 12.0;
    EXPECT_EQ(scene.LoadSettings(), 1);
    EXPECT_EQ(scene.m_settings.angle, 45.0);
    EXPECT_EQ(writeSceneSettings(scene.m_settings), writeSceneSettings(cSceneSettings()));
    const std::string written = ReadFileBytes(WindowsSettingsPath());
    EXPECT_EQ(written, WithCRLF(writeSceneSettings(cSceneSettings())));
    EXPECT_EQ(written.rfind("Initialization Parameters for Orvenic (v2.402, 25-AUG-00)\r\n\r\ninitDraw2D ", 0), 0u);
    EXPECT_NE(written.find("\r\nclipnear          0.100000 (Distance from the eye point to near cliping plane)\r\n"),
              std::string::npos);
    EXPECT_EQ(::GetFileAttributesA(CurrentSettingsPath().c_str()), INVALID_FILE_ATTRIBUTES);

    // The next scene reads that file back to the same values.
    cScene next;
    next.LoadSettings();
    EXPECT_EQ(writeSceneSettings(next.m_settings), writeSceneSettings(cSceneSettings()));
    EXPECT_EQ(next.m_settings.clipnear, double(0.1f));
}

TEST_F(SettingsFolders, TheCurrentFoldersFileComesFirst)
{
    WriteFileBytes(WindowsSettingsPath(), std::string(kHead) + "angle 20\ndepthbits 16\n");
    cScene fromWindows;
    fromWindows.LoadSettings();
    EXPECT_EQ(fromWindows.m_settings.angle, 20.0);
    EXPECT_EQ(fromWindows.m_settings.depthbits, 16);

    WriteFileBytes(CurrentSettingsPath(), std::string(kHead) + "angle 30\r\nselectBufSize 0\r\n");
    cScene fromCurrent;
    fromCurrent.LoadSettings();
    EXPECT_EQ(fromCurrent.m_settings.angle, 30.0);
    EXPECT_EQ(fromCurrent.m_settings.depthbits, 32) << "nothing is taken from the other file";
    EXPECT_EQ(fromCurrent.m_settings.selectBufSize, 64);
    // Neither file was written.
    EXPECT_EQ(ReadFileBytes(CurrentSettingsPath()), std::string(kHead) + "angle 30\r\nselectBufSize 0\r\n");
}

TEST_F(SettingsFolders, AFileThatCannotBeWrittenIsReported)
{
    cServiceTrap trap;
    cScene scene;
    EXPECT_EQ(scene.SaveSettings((m_folder + "\\missing\\Orvenic24.ini").c_str()), 1);
    ASSERT_EQ(trap.boxes().size(), 1u);
    EXPECT_EQ(trap.boxes()[0].text, "Save Orvenic.ini file failed");
    EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error Message");
    EXPECT_EQ(trap.boxes()[0].style, UINT(MB_SETFOREGROUND));
    EXPECT_EQ(trap.boxes()[0].owner, nullptr);
}

TEST(Scene, DestructionFreesBothTreesAndEverythingTheSceneHolds)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvenicTestWindow";
    ::RegisterClassA(&wc);
    auto window = [&] {
        return ::CreateWindowA("OrvenicTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                               nullptr);
    };

    const int liveBefore = g_nSceneCount;
    cScene* scene = new cScene;
    scene->markLive();
    scene->markLive();
    EXPECT_EQ(g_nSceneCount, liveBefore + 1);
    scene->createRootGroups();
    g_pCurrentScene = g_pActiveScene = scene;
    // Both trees with groups left open: the current groups are not the roots.
    smAddNode(new cTestNode(typeBox3D));
    snGroup();
    smAddNode(new cTestNode(typeBox3D));
    snGroup();
    smAddNode(new cTestNode(typeBox3D));
    smAddNode2D(new cTestNode(typeRectangle2D));
    snGroup2D();
    smAddNode2D(new cTestNode(typeRectangle2D));

    scene->m_hWnd = window();
    scene->m_hViewDlg = window();
    scene->m_hLightDlg = window();
    scene->m_hFogDlg = window();
    scene->m_hPageSettingsWnd = window();
    scene->m_hWindowDC = ::GetDC(scene->m_hWnd);
    scene->m_hDrawDC = ::CreateCompatibleDC(scene->m_hWindowDC);
    scene->m_hPrintDC = ::CreateCompatibleDC(scene->m_hWindowDC);
    scene->m_hSceneBitmap = ::CreateCompatibleBitmap(scene->m_hWindowDC, 4, 4);
    scene->m_hPrintBitmap = ::CreateCompatibleBitmap(scene->m_hWindowDC, 4, 4);
    scene->m_hDevMode = ::GlobalAlloc(GMEM_MOVEABLE, 64);
    scene->m_hDevNames = ::GlobalAlloc(GMEM_MOVEABLE, 64);
    scene->m_hPopupMenu = ::CreatePopupMenu();
    scene->m_pSelectBuffer = new GLuint[64];
    const HWND dialogs[] = {scene->m_hViewDlg, scene->m_hLightDlg, scene->m_hFogDlg, scene->m_hPageSettingsWnd};
    const HGDIOBJ objects[] = {scene->m_hDrawDC, scene->m_hPrintDC, scene->m_hSceneBitmap, scene->m_hPrintBitmap};
    const HMENU menu = scene->m_hPopupMenu;
    const HWND hWnd = scene->m_hWnd;

    const int deletedBefore = cTestNode::s_nDeleted;
    delete scene;
    EXPECT_EQ(cTestNode::s_nDeleted - deletedBefore, 5) << "every node of both trees";
    EXPECT_EQ(g_nSceneCount, liveBefore);
    EXPECT_EQ(g_pCurrentScene, nullptr);
    EXPECT_EQ(g_pActiveScene, nullptr);
    for (HWND dialog : dialogs)
        EXPECT_FALSE(::IsWindow(dialog));
    for (HGDIOBJ object : objects)
        EXPECT_EQ(::GetObjectType(object), 0u);
    EXPECT_FALSE(::IsMenu(menu));
    EXPECT_TRUE(::IsWindow(hWnd)) << "the window is its owner's";
    ::DestroyWindow(hWnd);

    // A scene that was never made live leaves the count alone.
    delete new cScene;
    EXPECT_EQ(g_nSceneCount, liveBefore);
}

TEST(Scene, ConstructionGivesEightLightsAndEmptyLists)
{
    cScene scene;
    EXPECT_TRUE(scene.isType(typeScene));
    EXPECT_EQ(scene.name(), nullptr);
    for (const cLight& light : scene.m_lights) {
        EXPECT_TRUE(light.isType(typeLight));
        EXPECT_EQ(light.m_bOn, 0);
    }
    EXPECT_EQ(scene.m_viewpoints.first(), nullptr);
    EXPECT_EQ(scene.m_viewpoints.current(), nullptr);
    EXPECT_EQ(scene.m_events.count(), 0);
    EXPECT_EQ(scene.m_settings.selectBufSize, 64);
    scene.createRootGroups();
    EXPECT_EQ(scene.m_nNodeCount, 2);
    EXPECT_EQ(scene.m_pCurrent3D, scene.m_pRoot3D);
    EXPECT_EQ(scene.m_pCurrent2D, scene.m_pRoot2D);
    EXPECT_TRUE(scene.m_pRoot3D->isPlaced());
    EXPECT_EQ(scene.m_pRoot3D->scene(), &scene);
}

TEST(SceneExports, CurrentSceneWindowAndGetScene)
{
    cScene a, b;
    smCurrentScene(&a);
    EXPECT_EQ(smGetScene(), &a);
    EXPECT_EQ(g_pActiveScene, nullptr) << "the active scene is not changed";

    HWND hWnd = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND hOther = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_sceneWindows.append(&b, hWnd);
    EXPECT_EQ(smCurrentWindow(hWnd), &b);
    EXPECT_EQ(smGetScene(), &b);
    EXPECT_EQ(g_pActiveScene, &b);
    EXPECT_EQ(smCurrentWindow(hOther), nullptr) << "a window without scene";
    EXPECT_EQ(smGetScene(), nullptr);
    EXPECT_EQ(g_pActiveScene, nullptr);
    smCurrentWindow(hWnd);
    EXPECT_EQ(smCurrentWindow(nullptr), nullptr);
    EXPECT_EQ(smGetScene(), nullptr);
    g_sceneWindows.find(hWnd);
    g_sceneWindows.removeCurrent();
    ::DestroyWindow(hWnd);
    ::DestroyWindow(hOther);
}

TEST(SceneExports, AnObjectThatIsNoSceneIsAFatalError)
{
    cScene scene;
    scene.createRootGroups();
    g_pCurrentScene = &scene;
    cServiceTrap trap;
    ::SetLastError(0);
    EXPECT_EQ(trap.exitOf([&] { smCurrentScene(reinterpret_cast<cScene*>(scene.m_pRoot3D)); }), 1);
    ::SetLastError(ERROR_INVALID_HANDLE);
    EXPECT_EQ(trap.exitOf([&] { smRefreshScene(reinterpret_cast<cScene*>(scene.m_pRoot2D)); }), 1);
    EXPECT_EQ(g_pCurrentScene, &scene);
    ASSERT_EQ(trap.boxes().size(), 2u);
    EXPECT_EQ(trap.boxes()[0].text, "No scene pointer passed in smCurrentScene\nError Code: 0");
    EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error");
    EXPECT_EQ(trap.boxes()[0].style, UINT(MB_OK));
    EXPECT_EQ(trap.boxes()[1].text, "No scene pointer passed in smRefreshScene\nError Code: 6");
    EXPECT_EQ(smRefreshScene(&scene), 0);
    g_pCurrentScene = nullptr;
}

ORVENIC_CHILD_CASE(CurrentSceneGivenAGroup)
{
    cScene* scene = new cScene;
    scene->createRootGroups();
    ChildWatchExitFunctions();
    ::SetLastError(0);
    smCurrentScene(reinterpret_cast<cScene*>(scene->m_pRoot3D));
}

ORVENIC_CHILD_CASE(CurrentSceneGivenNull)
{
    smCurrentScene(nullptr);
}

TEST(SceneExports, BadScenePointersEndTheProcessAfterTheirBox)
{
    ExpectChildEndsAfterBox("CurrentSceneGivenAGroup", "No scene pointer passed in smCurrentScene\nError Code: 0",
                            "Orvenic Error");
    ExpectChildEndsAfterBox("CurrentSceneGivenNull", "Pointer to inaccessible memory: smCurrentScene(scene)",
                            "Orvenic Error Message");
}
