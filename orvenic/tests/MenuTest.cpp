// The popup menu of a scene in its five languages: the texts as the resources hold them, the
// viewpoint items, the check marks, the states the right button shows, and the commands.
#include "SceneWindow.h"
#include "scene/Commands.h"

#include <GL/glu.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::wstring MenuText(HMENU menu, UINT item, UINT flag)
{
    wchar_t text[128] = L"";
    return ::GetMenuStringW(menu, item, text, 128, flag) > 0 ? text : L"-";
}

bool Checked(HMENU menu, int id) { return (::GetMenuState(menu, UINT(id), MF_BYCOMMAND) & MF_CHECKED) != 0; }
bool Greyed(HMENU menu, UINT item, UINT flag) { return (::GetMenuState(menu, item, flag) & MF_GRAYED) != 0; }

// The names of the viewpoint submenu's items before its separator.
std::vector<std::string> ViewpointItems(const cScene* scene)
{
    HMENU items = ::GetSubMenu(scene->m_hPopupMenu, 0);
    std::vector<std::string> names;
    for (int p = 0; p < ::GetMenuItemCount(items); ++p) {
        if (::GetMenuState(items, UINT(p), MF_BYPOSITION) & MF_SEPARATOR)
            break;
        char text[128] = "";
        ::GetMenuStringA(items, UINT(p), text, sizeof text, MF_BYPOSITION);
        names.push_back(text);
    }
    return names;
}

cViewpointRecord Record(const char* name, float z)
{
    cViewpointRecord r = {};
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.position[2] = z;
    r.rotationAxis[1] = 1.0f;
    r.viewAngle = 45.0;
    return r;
}

// The states of the popup's positions while TrackPopupMenu shows it, read from a timer of the
// menu's modal loop, which then closes the menu.
std::vector<bool> g_shownGreyed;
HMENU g_shownMenu = nullptr;
void CALLBACK ReadShownMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(nullptr, timer);
    g_shownGreyed.clear();
    for (int p = 0; p < ::GetMenuItemCount(g_shownMenu); ++p)
        g_shownGreyed.push_back(Greyed(g_shownMenu, UINT(p), MF_BYPOSITION));
    ::EndMenu();
}

class PopupMenu : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToWindow);
        ASSERT_NE(m_pScene, nullptr);
        ASSERT_NE(m_pScene->m_hPopupMenu, nullptr);
    }
    // A right click on the scene; the positions' greyed states as the menu showed them.
    std::vector<bool> RightClick()
    {
        g_shownMenu = m_pScene->m_hPopupMenu;
        g_shownGreyed.clear();
        ::SetTimer(nullptr, 0, 50, ReadShownMenu);
        seOnRButtonDown(WindowOf(m_pScene), MK_RBUTTON, MAKELPARAM(10, 10));
        return g_shownGreyed;
    }
    void Command(int id) { seOnCommand(WindowOf(m_pScene), WPARAM(id), 0); }
    cScene* m_pScene = nullptr;
};

} // namespace

TEST_F(PopupMenu, AChineseSystemGetsTheEnglishMenuWithItsCheckMarks)
{
    HMENU menu = m_pScene->m_hPopupMenu;
    EXPECT_EQ(::GetMenuItemCount(menu), 16);
    EXPECT_EQ(MenuText(menu, 0, MF_BYPOSITION), L"Viewpoints");
    EXPECT_EQ(MenuText(menu, 15, MF_BYPOSITION), L" 帮助 ");
    EXPECT_TRUE(Checked(menu, cmdEnglish));
    EXPECT_FALSE(Checked(menu, cmdGerman));
    EXPECT_TRUE(Checked(menu, cmdPerspective));
    EXPECT_TRUE(Checked(menu, cmdSmooth));
    EXPECT_TRUE(Checked(menu, cmdFilled));
    EXPECT_TRUE(Checked(menu, cmdFront));
    EXPECT_TRUE(Checked(menu, cmdDoubleBuffer));
    EXPECT_TRUE(Checked(menu, cmdRotate));
    EXPECT_FALSE(Greyed(menu, cmdSingleBuffer, MF_BYCOMMAND));
    EXPECT_EQ(ViewpointItems(m_pScene), std::vector<std::string>{"标准视点"});
}

TEST_F(PopupMenu, EachLanguageHasItsOwnTextsAndOnlySpanishHasASpanishItem)
{
    struct Case {
        WORD id;
        const wchar_t* viewpoints;
        const wchar_t* remove;
        const wchar_t* french;
        const wchar_t* settings;
        bool spanish;
        int checked;
    };
    const Case cases[] = {
        {9, L"Viewpoints", L"Delete", L"French", L"Settings", false, cmdEnglish},
        {7, L"Blickpunkte", L"Löschen", L"Französisch", L"Einstellungen", false, cmdGerman},
        {12, L"Points de vue", L"Effacer", L"Français", L"Paramètres", false, cmdFrench},
        {16, L"Visuale", L"Cancella", L"Francese", L"Imposta", false, cmdItalian},
        {10, L"Viewpoints", L"Delete", L"French", L"Settings", true, cmdSpanish},
        {4, L"Viewpoints", L"Delete", L"French", L"Settings", false, cmdEnglish},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(smSetLanguage(c.id), 1);
        HMENU menu = m_pScene->m_hPopupMenu;
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(MenuText(menu, 0, MF_BYPOSITION), c.viewpoints) << c.id;
        EXPECT_EQ(MenuText(menu, cmdDeleteViewpoint, MF_BYCOMMAND), c.remove) << c.id;
        EXPECT_EQ(MenuText(menu, cmdFrench, MF_BYCOMMAND), c.french) << c.id;
        EXPECT_EQ(MenuText(menu, 10, MF_BYPOSITION), c.settings) << c.id;
        EXPECT_EQ(::GetMenuState(menu, cmdSpanish, MF_BYCOMMAND) != UINT(-1), c.spanish) << c.id;
        EXPECT_TRUE(Checked(menu, c.checked)) << c.id;
        for (int other : {cmdEnglish, cmdGerman, cmdFrench, cmdItalian}) {
            if (other != c.checked) {
                EXPECT_FALSE(Checked(menu, other)) << c.id << " " << other;
            }
        }
    }
    EXPECT_EQ(m_pScene->m_wLanguageId, 9) << "an id not listed counts as English";
    Command(cmdGerman);
    EXPECT_EQ(m_pScene->m_wLanguageId, 7);
    EXPECT_STREQ(m_pScene->m_szFooterTemplate, "&s, Datum: &d, &t");
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(PopupMenu, ALanguageSwitchRebuildsTheViewpointItemsInListOrder)
{
    for (const char* name : {"a", "b", "c"}) {
        const cViewpointRecord r = Record(name, 5);
        smViewpointAdd(nullptr, &r);
    }
    smViewpointDel("a");
    const cViewpointRecord d = Record("d", 5);
    smViewpointAdd(nullptr, &d);
    // After the deletion the identifiers leave a gap; the items stay in list order.
    EXPECT_EQ(ViewpointItems(m_pScene), (std::vector<std::string>{"标准视点", "b", "c", "d"}));
    smViewpointSet("b");
    const cViewpoint* current = m_pScene->m_viewpoints.current();
    Command(cmdGerman);
    EXPECT_EQ(ViewpointItems(m_pScene), (std::vector<std::string>{"标准视点", "b", "c", "d"}));
    Command(cmdEnglish);
    EXPECT_EQ(ViewpointItems(m_pScene), (std::vector<std::string>{"标准视点", "b", "c", "d"}));
    EXPECT_EQ(m_pScene->m_viewpoints.current(), current);
    HMENU items = ::GetSubMenu(m_pScene->m_hPopupMenu, 0);
    EXPECT_EQ(::GetMenuItemID(items, 1), UINT(m_pScene->m_viewpoints.first()->m_pNext->m_nMenuId));
    EXPECT_EQ(MenuText(items, 5, MF_BYPOSITION), L"New");
}

TEST_F(PopupMenu, ABitmapSceneHasNoBufferSubmenuAndGreysTheBufferItemsOfAnotherLanguage)
{
    cScene* bitmap = Create(kDrawToBitmap);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(::GetMenuItemCount(bitmap->m_hPopupMenu), 15);
    EXPECT_EQ(::GetMenuState(bitmap->m_hPopupMenu, cmdDoubleBuffer, MF_BYCOMMAND), UINT(-1));
    EXPECT_NE(::GetMenuState(bitmap->m_hPopupMenu, 8, MF_BYPOSITION) & MF_SEPARATOR, 0u) << "the separator moved up";
    bitmap->setLanguage(7);
    EXPECT_EQ(::GetMenuItemCount(bitmap->m_hPopupMenu), 16);
    EXPECT_TRUE(Greyed(bitmap->m_hPopupMenu, cmdDoubleBuffer, MF_BYCOMMAND));
    EXPECT_TRUE(Greyed(bitmap->m_hPopupMenu, cmdSingleBuffer, MF_BYCOMMAND));
    EXPECT_FALSE(Checked(bitmap->m_hPopupMenu, cmdDoubleBuffer));
}

TEST_F(PopupMenu, TheRightButtonGreysWhatTheSceneCannotDo)
{
    std::vector<bool> shown = RightClick();
    ASSERT_EQ(shown.size(), 16u) << "the popup opened";
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(shown[p], p <= 11) << "without 3D content, position " << p;

    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    smDisable(9, 3);
    shown = RightClick();
    ASSERT_EQ(shown.size(), 16u);
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(shown[p], p == 3) << "position " << p;
    EXPECT_FALSE(Greyed(m_pScene->m_hPopupMenu, cmdPrint, MF_BYCOMMAND));

    // With 2D content as well, printing and the page settings are greyed.
    m_pScene->m_bHas2D = 1;
    RightClick();
    EXPECT_TRUE(Greyed(m_pScene->m_hPopupMenu, cmdPrint, MF_BYCOMMAND));
    EXPECT_TRUE(Greyed(m_pScene->m_hPopupMenu, cmdPageSettings, MF_BYCOMMAND));

    smDisable(8, 0);
    g_shownGreyed.assign(1, false);
    shown = RightClick();
    EXPECT_EQ(shown.size(), 0u) << "with the popup feature off nothing opens";
    ::KillTimer(nullptr, 0);
}

TEST_F(PopupMenu, CommandsSetTheModesWithTheirChecks)
{
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    const cSceneSettings& s = m_pScene->m_settings;
    struct Case {
        int command;
        const int cSceneSettings::*field;
        int value;
    };
    const Case cases[] = {
        {cmdLines, &cSceneSettings::draw_mode, GL_LINE},
        {cmdPoints, &cSceneSettings::draw_mode, GL_POINT},
        {cmdFilled, &cSceneSettings::draw_mode, GL_FILL},
        {cmdFlat, &cSceneSettings::shade_mode, GL_FLAT},
        {cmdSmooth, &cSceneSettings::shade_mode, GL_SMOOTH},
        {cmdFrontAndBack, &cSceneSettings::face_mode, GL_FRONT_AND_BACK},
        {cmdFront, &cSceneSettings::face_mode, GL_FRONT},
        {cmdOrthogonal, &cSceneSettings::project_mode, 1},
        {cmdPerspective, &cSceneSettings::project_mode, 0},
        {cmdFly, &cSceneSettings::action_mode, 1},
        {cmdWalk, &cSceneSettings::action_mode, 2},
        {cmdRotate, &cSceneSettings::action_mode, 0},
        {cmdSingleBuffer, &cSceneSettings::buffer_mode, 0},
        {cmdDoubleBuffer, &cSceneSettings::buffer_mode, 1},
    };
    for (const Case& c : cases) {
        Command(c.command);
        EXPECT_EQ(s.*c.field, c.value) << c.command;
        EXPECT_TRUE(Checked(m_pScene->m_hPopupMenu, c.command)) << c.command;
    }
    EXPECT_FALSE(Checked(m_pScene->m_hPopupMenu, cmdOrthogonal));
    EXPECT_FALSE(Checked(m_pScene->m_hPopupMenu, cmdSingleBuffer));
    EXPECT_FALSE(Checked(m_pScene->m_hPopupMenu, cmdFly));

    m_pScene->m_bContinuousRotationActive = 1;
    Command(cmdStopMotion);
    EXPECT_EQ(m_pScene->m_bContinuousRotationActive, 0);
    // An unknown command does nothing.
    Command(20099);
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(PopupMenu, AViewpointItemMovesThereAndAnUnknownOneDoesNothing)
{
    smViewpointInt(1, 0.0f);
    const cViewpointRecord distant = Record("far", 9);
    smViewpointAdd(nullptr, &distant);
    smViewpointSet(m_pScene->m_viewpoints.first()->name());
    EXPECT_FLOAT_EQ(m_pScene->m_eye[2], 5.0f);
    Command(m_pScene->m_viewpoints.last()->m_nMenuId);
    EXPECT_FLOAT_EQ(m_pScene->m_eye[2], 9.0f);
    EXPECT_EQ(m_pScene->setViewpointByCommand(20250), 0);
    EXPECT_EQ(m_pScene->setViewpointByCommand(20200), 1);
    EXPECT_FLOAT_EQ(m_pScene->m_eye[2], 5.0f);
}

TEST_F(PopupMenu, ModifyTakesTheCurrentViewAfterAsking)
{
    smTranslation(1, 2, 7);
    m_trap.answer(IDNO);
    EXPECT_EQ(m_pScene->modifyViewpoint(), 1);
    EXPECT_FLOAT_EQ(m_pScene->m_viewpoints.current()->m_position[2], 5.0f);
    m_trap.answer(IDYES);
    m_pScene->m_settings.angle = 30.0;
    m_pScene->modifyViewpoint();
    ASSERT_EQ(m_trap.boxes().size(), 2u);
    EXPECT_EQ(m_trap.boxes()[1].text, std::string("Do you want to modify viewpoint: ") + "标准视点");
    EXPECT_EQ(m_trap.boxes()[1].title, "Modify Viewpoint");
    EXPECT_FLOAT_EQ(m_pScene->m_viewpoints.current()->m_position[0], 1.0f);
    EXPECT_FLOAT_EQ(m_pScene->m_viewpoints.current()->m_position[2], 7.0f);
    EXPECT_DOUBLE_EQ(m_pScene->m_viewpoints.current()->m_dViewAngle, 30.0);
}

TEST_F(PopupMenu, TheSettingDialogsNeedA3DNode)
{
    EXPECT_EQ(smLightDialog(), 1);
    EXPECT_EQ(smFogDialog(), 1);
    EXPECT_EQ(smViewDialog(), 1);
    Command(cmdLights);
    Command(cmdFog);
    Command(cmdView);
    EXPECT_EQ(m_pScene->m_hLightDlg, nullptr);
    EXPECT_EQ(m_pScene->m_hFogDlg, nullptr);
    EXPECT_EQ(m_pScene->m_hViewDlg, nullptr);
}
