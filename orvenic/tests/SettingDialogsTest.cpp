// The fog, light and view dialogs of a scene, driven by messages as a user's clicks and typing
// send them: their templates in five languages, their placement, and what each control does.
#include "SceneWindow.h"
#include "res/resource.h"
#include "scene/Commands.h"

#include <GL/glu.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string ItemText(HWND dialog, int id)
{
    char text[64] = "";
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

std::wstring Caption(HWND window)
{
    wchar_t text[256] = L"";
    ::GetWindowTextW(window, text, 256);
    return text;
}

// The user types text into the edit and leaves it.
void Type(HWND dialog, int id, const char* text)
{
    ::SetDlgItemTextA(dialog, id, text);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(::GetDlgItem(dialog, id)));
}

void Click(HWND dialog, int id)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(::GetDlgItem(dialog, id)));
}

void Press(HWND dialog, int id) { ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// The user drags the trackbar's thumb to position.
void Slide(HWND dialog, int id, int position)
{
    HWND bar = ::GetDlgItem(dialog, id);
    ::SendMessageA(bar, TBM_SETPOS, TRUE, position);
    ::SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), LPARAM(bar));
}

void Check(HWND dialog, int id, bool on) { ::CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

void SelectRow(HWND dialog, int id, int row)
{
    ::SendDlgItemMessageA(dialog, id, LB_SETCURSEL, WPARAM(row), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), LPARAM(::GetDlgItem(dialog, id)));
}

class SettingDialogs : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToWindow, 64, 48, "demo");
        ASSERT_NE(m_pScene, nullptr);
        snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    }
    cScene* m_pScene = nullptr;
};

} // namespace

TEST_F(SettingDialogs, EveryLanguageOpensItsTemplatesWithTheSceneNameInTheCaption)
{
    struct Case {
        WORD id;
        const wchar_t* fog;
        const wchar_t* light;
        const wchar_t* view;
        const wchar_t* refresh;
        const wchar_t* lightItem;
    };
    const Case cases[] = {
        {9, L"雾化设置demo", L"灯光设置demo", L"视图设置demo", L" 刷新数据 ", L" Light 3"},
        {7, L"Nebel Einstellungendemo", L"Licht Einstellungendemo", L"Sicht Einstellungendemo", L"Anpassen", L" Licht 3"},
        {12, L"Paramètre Brouillard demo", L"Paramètres Lumière demo", L"Paramètres de Vuedemo", L"Actualiser",
         L" Lumière 3"},
        {16, L"Impostazione Nebbiademo", L"Impostazione Lucidemo", L"Impostazioni della Visualedemo", L"Aggiorna",
         L" Luce 3"},
        {10, L"雾化设置demo", L"灯光设置demo", L"视图设置demo", L" 刷新数据 ", L" Light 3"},
    };
    for (const Case& c : cases) {
        smSetLanguage(c.id);
        smFogDialog();
        smLightDialog();
        smViewDialog();
        HWND fog = m_pScene->m_hFogDlg, light = m_pScene->m_hLightDlg, view = m_pScene->m_hViewDlg;
        ASSERT_NE(fog, nullptr);
        ASSERT_NE(light, nullptr);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Caption(fog), c.fog);
        EXPECT_EQ(Caption(light), c.light);
        EXPECT_EQ(Caption(view), c.view);
        EXPECT_EQ(Caption(::GetDlgItem(fog, 139)), c.refresh);
        EXPECT_EQ(Caption(::GetDlgItem(view, 111)), c.refresh);
        wchar_t item[64] = L"";
        ::SendDlgItemMessageW(light, 101, LB_GETTEXT, 3, LPARAM(item));
        EXPECT_EQ(std::wstring(item), c.lightItem);
        EXPECT_TRUE(::IsWindowVisible(fog));
        for (HWND dialog : {fog, light, view})
            Press(dialog, IDCANCEL);
        EXPECT_EQ(m_pScene->m_hFogDlg, nullptr) << "a destroyed dialog clears its field";
        EXPECT_EQ(m_pScene->m_hLightDlg, nullptr);
        EXPECT_EQ(m_pScene->m_hViewDlg, nullptr);
    }
}

TEST_F(SettingDialogs, DialogsStandRightOfTheSceneWindow21PixelsApart)
{
    HWND window = WindowOf(m_pScene);
    ::SetWindowPos(window, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT scene = {};
    ::GetWindowRect(window, &scene);
    smViewDialog();
    smFogDialog();
    smLightDialog();
    const HWND dialogs[] = {m_pScene->m_hViewDlg, m_pScene->m_hFogDlg, m_pScene->m_hLightDlg};
    for (int i = 0; i < 3; ++i) {
        RECT rc = {};
        ::GetWindowRect(dialogs[i], &rc);
        EXPECT_EQ(rc.left, scene.right + 21 * i + 5) << i;
        EXPECT_EQ(rc.top, scene.top + 21 * i) << i;
    }
    // A scene that goes takes its dialogs with it.
    Destroy(m_pScene);
    for (HWND dialog : dialogs)
        EXPECT_FALSE(::IsWindow(dialog));
}

TEST_F(SettingDialogs, FogStartAndEndKeepTheirOrderAndTheLinkedTrackbarSetsAllThree)
{
    m_pScene->m_fFogEnd = 10.0f;
    smFogDialog();
    HWND fog = m_pScene->m_hFogDlg;
    ASSERT_NE(fog, nullptr);
    ::SetDlgItemTextA(fog, 1058, "5");
    Type(fog, 1057, "2");
    EXPECT_FLOAT_EQ(m_pScene->m_fFogStart, 5.0f);
    EXPECT_FLOAT_EQ(m_pScene->m_fFogEnd, 5.0f);
    EXPECT_EQ(ItemText(fog, 1057), "5.00");
    Type(fog, 1057, "10");
    Type(fog, 1058, "12");
    EXPECT_FLOAT_EQ(m_pScene->m_fFogStart, 10.0f);
    Type(fog, 1058, "-3");
    EXPECT_FLOAT_EQ(m_pScene->m_fFogStart, 0.0f);
    Type(fog, 104, "1.5");
    EXPECT_FLOAT_EQ(m_pScene->m_fFogDensity, 1.0f);

    ASSERT_EQ(m_pScene->m_bFogColorLink, 1);
    Slide(fog, 1043, 40);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(m_pScene->m_settings.backColor[i], 0.40f) << i;
    EXPECT_EQ(ItemText(fog, 1053), "0.40");
    EXPECT_EQ(::SendDlgItemMessageA(fog, 1045, TBM_GETPOS, 0, 0), 40);
    Click(fog, 1056);
    EXPECT_EQ(m_pScene->m_bFogColorLink, 0);
    Slide(fog, 1044, 70);
    EXPECT_FLOAT_EQ(m_pScene->m_settings.backColor[0], 0.40f);
    EXPECT_FLOAT_EQ(m_pScene->m_settings.backColor[1], 0.70f);

    // The linear mode hides the density; fog on toggles.
    Click(fog, 1048);
    EXPECT_EQ(m_pScene->m_nFogMode, GL_LINEAR);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(fog, 104)));
    Click(fog, 1047);
    EXPECT_EQ(m_pScene->m_bFog, 1);
    Click(fog, 124);
    EXPECT_EQ(m_pScene->m_nFogHint, GL_NICEST);
    Press(fog, IDOK);
    EXPECT_FALSE(::IsWindow(fog));
    EXPECT_EQ(m_pScene->m_bFog, 1);
}

TEST_F(SettingDialogs, FogCancelPutsBackWhatItsOwnSceneHeld)
{
    cScene* other = Create(kDrawToWindow, 64, 48, "other");
    ASSERT_NE(other, nullptr);
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    other->m_fFogDensity = 0.9f;
    smFogDialog(); // for other, the current scene
    HWND otherFog = other->m_hFogDlg;
    smCurrentScene(m_pScene);
    m_pScene->m_fFogDensity = 0.3f;
    smFogDialog();
    HWND fog = m_pScene->m_hFogDlg;
    ASSERT_NE(fog, nullptr);
    ASSERT_NE(otherFog, nullptr);
    Type(otherFog, 104, "0.5");
    Type(fog, 104, "0.6");
    Press(otherFog, IDCANCEL);
    EXPECT_FLOAT_EQ(other->m_fFogDensity, 0.9f);
    EXPECT_FLOAT_EQ(m_pScene->m_fFogDensity, 0.6f);
    Press(fog, IDCANCEL);
    EXPECT_FLOAT_EQ(m_pScene->m_fFogDensity, 0.3f);
}

TEST_F(SettingDialogs, LightColoursAreClampedAndCancelRestoresAllEight)
{
    smLightDialog();
    HWND light = m_pScene->m_hLightDlg;
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(::SendDlgItemMessageA(light, 101, LB_GETCOUNT, 0, 0), 8);
    Type(light, 102, "1.7");
    EXPECT_FLOAT_EQ(m_pScene->m_lights[0].m_ambient[0], 1.0f);
    EXPECT_EQ(ItemText(light, 102), "1.00");

    Click(light, 119);
    EXPECT_EQ(m_pScene->m_lights[0].m_bPointLight, 1);
    EXPECT_FLOAT_EQ(m_pScene->m_lights[0].m_position[3], 1.0f);
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(light, 126)));
    Click(light, 122);
    EXPECT_EQ(m_pScene->m_lights[0].m_bPointLight, 0);
    EXPECT_FLOAT_EQ(m_pScene->m_lights[0].m_position[3], 0.0f);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(light, 126)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(light, 1041)));

    // Light 5: on, a diffuse colour moved with its group linked, the cutoff unscaled.
    SelectRow(light, 101, 5);
    Click(light, 112);
    EXPECT_EQ(m_pScene->m_lights[5].m_bOn, 1);
    Slide(light, 135, 25);
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(m_pScene->m_lights[5].m_diffuse[k], 0.25f) << k;
    Click(light, 119);
    Slide(light, 125, 90);
    EXPECT_FLOAT_EQ(m_pScene->m_lights[5].m_fSpotCutoff, 90.0f);
    EXPECT_EQ(ItemText(light, 126), "90.0");
    Type(light, 127, "0.5");
    EXPECT_FLOAT_EQ(m_pScene->m_lights[5].m_fQuadraticAttenuation, 0.5f);

    Press(light, IDCANCEL);
    EXPECT_FALSE(::IsWindow(light));
    EXPECT_FLOAT_EQ(m_pScene->m_lights[0].m_ambient[0], 0.1f);
    EXPECT_EQ(m_pScene->m_lights[5].m_bOn, 0);
    EXPECT_FLOAT_EQ(m_pScene->m_lights[5].m_diffuse[0], 0.8f);
    EXPECT_FLOAT_EQ(m_pScene->m_lights[5].m_fSpotCutoff, 180.0f);
    EXPECT_EQ(m_pScene->m_lights[5].m_bPointLight, 0);
}

TEST_F(SettingDialogs, ViewValuesNeedRefreshAndValidClipping)
{
    smViewDialog();
    HWND view = m_pScene->m_hViewDlg;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ItemText(view, 123), "  100.0");
    EXPECT_EQ(ItemText(view, 120), "0.1000");
    // The paint pass fills the dialog.
    m_pScene->m_eye[0] = 2.0f;
    smRefreshScene(m_pScene);
    EXPECT_EQ(ItemText(view, 101), "  2.00");

    Type(view, 120, "0");
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "The near value must by greater than zero\nand smaller than the far value.");
    EXPECT_EQ(m_trap.boxes()[0].title, "Orvenic Error Message");
    // The repaint after the read shows the near value again.
    EXPECT_DOUBLE_EQ(std::atof(ItemText(view, 120).c_str()), 0.1);
    ::SetDlgItemTextA(view, 120, "200");
    Type(view, 123, "150");
    EXPECT_EQ(m_trap.boxes().size(), 2u);
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.clipnear, 0.1);
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.clipfar, 100.0);
    Type(view, 123, "50");
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.clipfar, 50.0);
    Type(view, 110, "200");
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.angle, 180.0);

    Check(view, 111, false);
    ::SetDlgItemTextA(view, 101, "7");
    ::SetDlgItemTextA(view, 110, "20");
    Press(view, IDOK);
    EXPECT_FALSE(::IsWindow(view));
    EXPECT_FLOAT_EQ(m_pScene->m_eye[0], 2.0f);
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.angle, 180.0);
}

TEST_F(SettingDialogs, ViewButtonsActOnTheSelectedViewpoint)
{
    smViewpointInt(1, 0.0f);
    cViewpointRecord r = {};
    std::strcpy(r.name, "near");
    r.position[2] = 3.0f;
    r.rotationAxis[1] = 1.0f;
    r.viewAngle = 45.0;
    smViewpointAdd(nullptr, &r);
    smViewDialog();
    HWND view = m_pScene->m_hViewDlg;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(::SendDlgItemMessageA(view, 104, LB_GETCOUNT, 0, 0), 2);
    Press(view, 5);
    Press(view, 6);
    ASSERT_EQ(m_trap.boxes().size(), 2u);
    EXPECT_EQ(m_trap.boxes()[0].text, "No viewpoint selected.");
    EXPECT_EQ(m_trap.boxes()[1].text, "No viewpoint selected.");

    SelectRow(view, 104, 1);
    EXPECT_FLOAT_EQ(m_pScene->m_eye[2], 3.0f);
    SelectRow(view, 104, 0);
    EXPECT_FLOAT_EQ(m_pScene->m_eye[2], 5.0f);

    m_trap.answer(IDYES);
    ::SendDlgItemMessageA(view, 104, LB_SETCURSEL, 1, 0);
    Press(view, 5);
    EXPECT_EQ(m_pScene->m_viewpoints.count(), 1);
    EXPECT_EQ(::SendDlgItemMessageA(view, 104, LB_GETCOUNT, 0, 0), 1);

    // Fly mode shows the up vector and hides the angle.
    Click(view, 1018);
    EXPECT_EQ(m_pScene->m_settings.action_mode, 1);
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(view, 119)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(view, 112)));
    Click(view, 1021);
    EXPECT_EQ(m_pScene->m_settings.project_mode, 1);
    EXPECT_TRUE((::GetMenuState(m_pScene->m_hPopupMenu, cmdOrthogonal, MF_BYCOMMAND) & MF_CHECKED) != 0);
    Press(view, IDCANCEL);
    EXPECT_EQ(m_pScene->m_settings.action_mode, 0);
    EXPECT_EQ(m_pScene->m_settings.project_mode, 0);
}
