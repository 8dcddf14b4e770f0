// A scene made live on a window through seOnCreate: its starting values, its two kinds of
// drawing target, the library's texts in five languages, and its end through seOnDestroy.
#include "SceneWindow.h"
#include "res/resource.h"
#include "scene/Language.h"
#include "scene/MatrixStack2D.h"

#include <cstring>
#include <string>

using SceneCreate = SceneWindowTest;

TEST_F(SceneCreate, ANewSceneHasItsNameDefaultViewpointAndStartingValues)
{
    const int scenesBefore = g_nSceneCount;
    cScene* scene = Create(kDrawToWindow, 64, 48, "demo");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(g_pCurrentScene, scene);
    EXPECT_EQ(g_pActiveScene, scene);
    EXPECT_EQ(g_nSceneCount, scenesBefore + 1);
    EXPECT_STREQ(scene->name(), "demo");
    EXPECT_EQ(g_sceneWindows.sceneOf(WindowOf(scene)), scene);

    // A Chinese user gets the English set, whose viewpoint name is Chinese.
    EXPECT_EQ(scene->m_wLanguageId, 9);
    EXPECT_EQ(scene->m_nLanguageIndex, 0);
    ASSERT_NE(scene->m_viewpoints.first(), nullptr);
    EXPECT_STREQ(scene->m_viewpoints.first()->name(), "标准视点");
    EXPECT_EQ(scene->m_viewpoints.first()->m_nMenuId, 20200);
    EXPECT_EQ(scene->m_viewpoints.count(), 1);
    EXPECT_EQ(scene->m_viewpoints.first()->m_position[2], 5.0f);
    EXPECT_EQ(scene->m_viewpoints.first()->m_dViewAngle, 45.0);

    EXPECT_EQ(scene->m_nNodeCount, 2);
    EXPECT_EQ(scene->m_pCurrent3D, scene->m_pRoot3D);
    EXPECT_EQ(scene->m_bHas3D, 0);
    EXPECT_EQ(scene->m_nRenderMode, GL_RENDER);
    EXPECT_NE(scene->m_pSelectBuffer, nullptr);
    EXPECT_EQ(scene->m_eye[2], 5.0f);
    EXPECT_EQ(scene->m_fFramesPerSecond, 10.0f);
    EXPECT_EQ(scene->m_fViewpointInterpolation, 1.0f);
    EXPECT_EQ(scene->m_lights[0].m_bOn, 1);
    EXPECT_EQ(scene->m_lights[1].m_bOn, 0);
    EXPECT_EQ(scene->m_nFogMode, GL_EXP);
    EXPECT_EQ(scene->m_bPicking, 0);
    EXPECT_EQ(scene->m_bMouseNavigation, 1);
    EXPECT_EQ(scene->m_bRenderStateChanged, 1);
    EXPECT_EQ(scene->m_bRebuildLists, 1);
    EXPECT_EQ(scene->m_hCurrentPen, ::GetStockObject(WHITE_PEN));
    EXPECT_EQ(scene->m_hBackBrush, ::GetStockObject(BLACK_BRUSH));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(scene->m_rotation[i], i % 5 == 0 ? 1.0f : 0.0f) << i;

    EXPECT_STREQ(scene->m_szFooterTemplate, "&s, Date: &d, &t");
    EXPECT_EQ(scene->m_nFooterGap, 3);
    EXPECT_STREQ(scene->m_lfFooter.lfFaceName, "Arial");
    EXPECT_EQ(scene->m_lfFooter.lfHeight, -::MulDiv(10, ::GetDeviceCaps(scene->m_hDrawDC, LOGPIXELSY), 72));

    // The cursors come from the library's own resources, the arrow and wait from the system.
    for (int i = cursorRotate; i <= cursorPick; ++i)
        EXPECT_NE(scene->m_hCursors[i], nullptr) << i;
    EXPECT_NE(scene->m_hCursors[cursorRotate], scene->m_hCursors[cursorPick]);
    EXPECT_EQ(scene->m_hCursors[cursorArrow], ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));

    // Under the NT family the 2D part draws with world transforms.
    EXPECT_EQ(g_dwPlatformId, kPlatformNT);
    EXPECT_EQ(::GetGraphicsMode(scene->m_hDrawDC), GM_ADVANCED);
    ASSERT_NE(scene->m_pMatrixStack2D, nullptr);
    EXPECT_EQ(scene->m_pMatrixStack2D->count(), 0);

    // The window draws itself: its own DC, a double-buffered OpenGL format, no bitmap.
    EXPECT_EQ(scene->m_hDrawDC, scene->m_hWindowDC);
    EXPECT_EQ(scene->m_hSceneBitmap, nullptr);
    EXPECT_EQ(scene->m_nScreenBits, ::GetDeviceCaps(scene->m_hWindowDC, BITSPIXEL));
    PIXELFORMATDESCRIPTOR pfd = {};
    ::DescribePixelFormat(scene->m_hDrawDC, ::GetPixelFormat(scene->m_hDrawDC), sizeof pfd, &pfd);
    EXPECT_NE(pfd.dwFlags & PFD_DOUBLEBUFFER, 0u);
    EXPECT_NE(pfd.dwFlags & PFD_DRAW_TO_WINDOW, 0u);
    EXPECT_EQ(::wglGetCurrentContext(), scene->m_hRC);
    EXPECT_TRUE(::glIsEnabled(GL_NORMALIZE));
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(SceneCreate, ABitmapSceneDrawsIntoADibSectionOfTheClientSize)
{
    cScene* scene = Create(kDrawToBitmap, 50, 30);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->m_hDrawDC, scene->m_hWindowDC);
    EXPECT_EQ(::GetObjectType(scene->m_hDrawDC), DWORD(OBJ_MEMDC));
    DIBSECTION section = {};
    ASSERT_NE(::GetObjectA(scene->m_hSceneBitmap, sizeof section, &section), 0);
    EXPECT_EQ(section.dsBm.bmWidth, 50);
    EXPECT_EQ(section.dsBm.bmHeight, 30);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(::GetCurrentObject(scene->m_hDrawDC, OBJ_BITMAP), scene->m_hSceneBitmap);
    PIXELFORMATDESCRIPTOR pfd = {};
    ::DescribePixelFormat(scene->m_hDrawDC, ::GetPixelFormat(scene->m_hDrawDC), sizeof pfd, &pfd);
    EXPECT_NE(pfd.dwFlags & PFD_DRAW_TO_BITMAP, 0u);

    // A larger window, then a size of nothing, as minimising gives: one pixel, and no box.
    ResizeClient(scene, 70, 40);
    ::GetObjectA(scene->m_hSceneBitmap, sizeof section, &section);
    EXPECT_EQ(section.dsBm.bmWidth, 70);
    EXPECT_EQ(section.dsBm.bmHeight, 40);
    const HBITMAP before = scene->m_hSceneBitmap;
    ResizeClient(scene, 0, 0);
    EXPECT_NE(scene->m_hSceneBitmap, before);
    EXPECT_EQ(::GetObjectType(before), 0u) << "the old bitmap is deleted";
    ::GetObjectA(scene->m_hSceneBitmap, sizeof section, &section);
    EXPECT_EQ(section.dsBm.bmWidth, 1);
    EXPECT_EQ(section.dsBm.bmHeight, 1);
    EXPECT_EQ(scene->m_rcClient.right, 1);
    EXPECT_EQ(scene->m_rcClient.bottom, 1);
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(SceneCreate, ASixteenBitBitmapIsFiveSixFive)
{
    cScene* scene = Create(kDrawToBitmap);
    ASSERT_NE(scene, nullptr);
    scene->createSceneBitmap(scene->m_hDrawDC, 8, 4, 16);
    DIBSECTION section = {};
    ASSERT_NE(::GetObjectA(scene->m_hSceneBitmap, sizeof section, &section), 0);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 16);
    EXPECT_EQ(section.dsBmih.biCompression, DWORD(BI_BITFIELDS));
    EXPECT_EQ(section.dsBitfields[0], 0xF800u);
    EXPECT_EQ(section.dsBitfields[1], 0x07E0u);
    EXPECT_EQ(section.dsBitfields[2], 0x001Fu);
}

TEST_F(SceneCreate, TheLanguageFollowsThePrimaryIdAndEveryOtherIsEnglish)
{
    cScene* scene = Create(kDrawToWindow);
    ASSERT_NE(scene, nullptr);
    struct Case {
        WORD asked;
        WORD id;
        int index;
        const char* viewpoint;
        const char* footer;
    };
    const Case cases[] = {
        {9, 9, 0, "标准视点", "&s, Date: &d, &t"},  {7, 7, 1, "Standard", "&s, Datum: &d, &t"},
        {12, 12, 2, "Standard", "&s, Date: &d, &t"}, {16, 16, 3, "Standard", "&s, Data: &d, &t"},
        {10, 10, 4, "Standard", "&s, fecha: &d, &t"}, {0x11, 9, 0, "标准视点", "&s, Date: &d, &t"},
        {4, 9, 0, "标准视点", "&s, Date: &d, &t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scene->setLanguage(c.asked), 1);
        EXPECT_EQ(scene->m_wLanguageId, c.id) << c.asked;
        EXPECT_EQ(scene->m_nLanguageIndex, c.index) << c.asked;
        EXPECT_STREQ(scene->m_szFooterTemplate, c.footer) << c.asked;
        char name[100];
        orvLoadString(IDS_ORV_DEFAULT_VIEWPOINT, scene->m_nLanguageIndex, name, sizeof name);
        EXPECT_STREQ(name, c.viewpoint) << c.asked;
    }
}

TEST(LibraryStrings, EachTextStandsFiveTimesWithItsBlanksAndAccents)
{
    g_hOrvenicInstance = ::GetModuleHandleA(nullptr);
    struct Case {
        int number;
        const wchar_t* text;
    };
    const Case cases[] = {
        {IDS_ORV_VIEWPOINT_PROMPT + 0, L"输入视点名称:                "},
        {IDS_ORV_VIEWPOINT_PROMPT + 4, L"输入视点名称:                "},
        {IDS_ORV_DELETE_VIEWPOINT + 1, L"Wollen Sie den Blickpunkt l\u00f6schen: "},
        {IDS_ORV_NO_VIEWPOINT + 2, L"Aucun point de vue \u00e0 effacer"},
        {IDS_ORV_NO_VIEWPOINT + 0, L"No viewpoint to delete. "},
        {IDS_ORV_LIGHT + 2, L"Lumi\u00e8re"},
        {IDS_ORV_DIRECTION + 0, L"方向       "},
        {IDS_ORV_PAGE_SETTINGS + 3, L"Impostazione Pagina:"},
        {IDS_ORV_LOOK_AT + 4, L"Look at"},
        {IDS_ORV_LIGHT_POSITION + 0, L"灯光位置    "},
        {IDS_ORV_FOOTER + 4, L"&s, fecha: &d, &t"},
    };
    for (const Case& c : cases) {
        wchar_t text[200] = L"";
        ::LoadStringW(g_hOrvenicInstance, UINT(c.number), text, 200);
        EXPECT_EQ(std::wstring(text), std::wstring(c.text)) << c.number;
    }
    // Every group is complete: fifteen groups of five from 16 on.
    for (int number = 16; number <= 90; ++number) {
        wchar_t text[200] = L"";
        EXPECT_GT(::LoadStringW(g_hOrvenicInstance, UINT(number), text, 200), 0) << number;
    }
    char cut[5];
    orvLoadString(IDS_ORV_PAGE_SETTINGS, 1, cut, sizeof cut);
    EXPECT_STREQ(cut, "Druc");
    char missing[20] = "old";
    orvLoadString(200, 0, missing, sizeof missing);
    EXPECT_STREQ(missing, "");
}

TEST_F(SceneCreate, DestroyingASceneClearsTheSceneIndicesThatNamedIt)
{
    cScene* a = Create(kDrawToWindow);
    cScene* b = Create(kDrawToBitmap);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const HWND windowA = WindowOf(a);
    const HGLRC contextA = a->m_hRC;
    const int scenes = g_nSceneCount;
    g_pCurrentScene = a;
    g_pActiveScene = b;
    EXPECT_EQ(seOnDestroy(windowA), 0);
    EXPECT_EQ(g_pCurrentScene, nullptr);
    EXPECT_EQ(g_pActiveScene, b) << "seOnDestroy looks up without changing the active scene";
    EXPECT_EQ(g_sceneWindows.sceneOf(windowA), nullptr);
    EXPECT_EQ(g_nSceneCount, scenes - 1);
    EXPECT_FALSE(::wglDeleteContext(contextA)) << "the rendering context went with the scene";
    // A window without scene: 0, and nothing changes.
    EXPECT_EQ(seOnDestroy(windowA), 0);
    EXPECT_EQ(g_pActiveScene, b);
    Destroy(b);
    EXPECT_EQ(g_pActiveScene, nullptr);
    EXPECT_EQ(g_nSceneCount, scenes - 2);
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(SceneCreate, HandlersLookUpTheActiveSceneAndQuietOnesNeedNone)
{
    cScene* scene = Create(kDrawToBitmap);
    ASSERT_NE(scene, nullptr);
    HWND stranger = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_pActiveScene = nullptr;
    EXPECT_EQ(seOnMove(WindowOf(scene)), 0);
    EXPECT_EQ(g_pActiveScene, scene);
    EXPECT_EQ(seOnEraseBkgnd(WindowOf(scene)), 1);
    EXPECT_EQ(seOnActivate(WindowOf(scene), 0, 0), 0);
    EXPECT_EQ(seOnLButtonDown(WindowOf(scene), 0, 0), &g_eventRecord);
    EXPECT_EQ(seOnSize(stranger), 1);
    EXPECT_EQ(g_pActiveScene, nullptr);
    EXPECT_EQ(seOnMove(stranger), 1);
    EXPECT_EQ(seOnEraseBkgnd(stranger), 1);
    EXPECT_EQ(seOnPaint(stranger), 1);
    EXPECT_TRUE(m_trap.boxes().empty());
    EXPECT_EQ(seOnRButtonDown(stranger, 0, 0), reinterpret_cast<cEventRecord*>(1));
    EXPECT_EQ(seOnKeyUp(stranger, 0, 0), 1);
    ASSERT_EQ(m_trap.boxes().size(), 2u);
    EXPECT_EQ(m_trap.boxes()[0].text, "No active scene found in seOnRButtonDown!");
    EXPECT_EQ(m_trap.boxes()[1].text, "No active scene found in seOnKeyUp!");
    EXPECT_EQ(m_trap.boxes()[1].title, "Orvenic Error Message");
    EXPECT_EQ(m_trap.boxes()[1].style, UINT(MB_SETFOREGROUND | MB_OK));
    ::DestroyWindow(stranger);
}

TEST_F(SceneCreate, InConsoleModeTheHostHandlersMakeNoScene)
{
    HWND window = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_bConsoleMode = TRUE;
    cScene* scene = seOnCreate(window, "console", kDrawToWindow);
    g_bConsoleMode = FALSE;
    EXPECT_EQ(scene, nullptr);
    EXPECT_EQ(g_sceneWindows.sceneOf(window), nullptr);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "Don't use Orvenic event handlers with Orvenic windows!");
    ::DestroyWindow(window);
}
