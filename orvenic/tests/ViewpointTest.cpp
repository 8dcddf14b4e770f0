// Viewpoints of a scene through their exports: identifiers, the move to a viewpoint at once and
// animated, the name prompt and the delete question.
#include "SceneWindow.h"
#include "res/resource.h"

#include <GL/glu.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<cSceneViewRecord> g_views;
void __cdecl KeepView(cSceneViewRecord view) { g_views.push_back(view); }

cViewpointRecord Record(const char* name, float x, float y, float z, float angle = 0.0f)
{
    cViewpointRecord r = {};
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.position[0] = x;
    r.position[1] = y;
    r.position[2] = z;
    r.rotationAxis[1] = 1.0f;
    r.rotationAngle = angle;
    r.viewAngle = 30.0;
    r.projectionMode = 0;
    return r;
}

std::vector<int> MenuIds(const cScene* scene)
{
    std::vector<int> ids;
    for (const cViewpoint* vp = scene->m_viewpoints.first(); vp != nullptr; vp = vp->m_pNext)
        ids.push_back(vp->m_nMenuId);
    return ids;
}

// The prompt's answer, given from a timer of the thread that runs its modal loop.
struct cPromptAnswer {
    std::string typed;
    int button = IDOK;
    std::string label;
    std::string caption;
    bool seen = false;
};
cPromptAnswer g_answer;

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    char cls[32] = "";
    ::GetClassNameA(window, cls, sizeof cls);
    if (std::strcmp(cls, "#32770") == 0 && ::IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK AnswerPrompt(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, LPARAM(&dialog));
    if (dialog == nullptr)
        return;
    ::KillTimer(nullptr, timer);
    char text[200] = "";
    ::GetDlgItemTextA(dialog, IDC_ORV_PROMPT_TEXT, text, sizeof text);
    g_answer.label = text;
    ::GetWindowTextA(dialog, text, sizeof text);
    g_answer.caption = text;
    g_answer.seen = true;
    ::SetDlgItemTextA(dialog, IDC_ORV_PROMPT_NAME, g_answer.typed.c_str());
    ::PostMessageA(dialog, WM_COMMAND, WPARAM(g_answer.button), 0);
}

class Viewpoints : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToBitmap, 64, 48);
        ASSERT_NE(m_pScene, nullptr);
        snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
        smCallbackScene(KeepView);
        g_views.clear();
    }
    int Prompted(const std::string& typed, int button, const char* name = nullptr, const cViewpointRecord* record = nullptr)
    {
        g_answer = cPromptAnswer();
        g_answer.typed = typed;
        g_answer.button = button;
        ::SetTimer(nullptr, 0, 30, AnswerPrompt);
        return smViewpointAdd(name, record);
    }
    cScene* m_pScene = nullptr;
};

} // namespace

TEST_F(Viewpoints, IdentifiersStartAt20200AndNeverRepeatAfterADeletion)
{
    EXPECT_EQ(MenuIds(m_pScene), std::vector<int>{20200});
    for (const char* name : {"a", "b", "c"}) {
        const cViewpointRecord r = Record(name, 0, 0, 5);
        EXPECT_EQ(smViewpointAdd(nullptr, &r), 1);
    }
    EXPECT_EQ(MenuIds(m_pScene), (std::vector<int>{20200, 20201, 20202, 20203}));
    EXPECT_EQ(smViewpointDel("b"), 1);
    EXPECT_EQ(smViewpointDel("b"), 0) << "a name no viewpoint has";
    const cViewpointRecord d = Record("d", 0, 0, 5);
    smViewpointAdd(nullptr, &d);
    EXPECT_EQ(MenuIds(m_pScene), (std::vector<int>{20200, 20201, 20203, 20204}));
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(Viewpoints, ARecordGivesTheNameAndLongNamesAreCut)
{
    const cViewpointRecord r = Record("from record", 1, 2, 3);
    EXPECT_EQ(smViewpointAdd("top", &r), 1);
    EXPECT_STREQ(m_pScene->m_viewpoints.last()->name(), "from record");
    // A record filled to its end holds no NUL.
    cViewpointRecord full = Record("", 0, 0, 5);
    std::memset(full.name, 'x', sizeof full.name);
    smViewpointAdd(nullptr, &full);
    EXPECT_EQ(std::strlen(m_pScene->m_viewpoints.last()->name()), 99u);
    // A given name takes the view of the scene.
    const std::string longName(150, 'n');
    smTranslation(0.5f, 0, 4);
    EXPECT_EQ(smViewpointAdd(longName.c_str(), nullptr), 1);
    const cViewpoint* vp = m_pScene->m_viewpoints.last();
    EXPECT_EQ(std::string(vp->name()), longName.substr(0, 99));
    EXPECT_FLOAT_EQ(vp->m_position[0], 0.5f);
    EXPECT_FLOAT_EQ(vp->m_position[2], 4.0f);
    EXPECT_DOUBLE_EQ(vp->m_dViewAngle, 45.0);
}

TEST_F(Viewpoints, SettingDrawsOneFrameAtOnceOrAmountPlusOneFramesToTheTarget)
{
    const cViewpointRecord distant = Record("far", 0, 0, 9);
    smViewpointAdd(nullptr, &distant);
    const struct {
        int unit;
        float amount;
        float framesPerSecond;
        std::size_t passes;
    } cases[] = {
        {1, 0.0f, 10.0f, 1}, {1, 5.0f, 10.0f, 6}, {0, 2.0f, 10.0f, 21}, {0, 0.05f, 10.0f, 1},
        {0, 1.0f, 25.0f, 26},
        // A rate that is no number counts as the ten of a new scene.
        {0, 0.5f, NAN, 6},
    };
    for (const auto& c : cases) {
        smViewpointInt(c.unit, c.amount);
        smResetPos();
        m_pScene->m_fFramesPerSecond = c.framesPerSecond;
        g_views.clear();
        EXPECT_EQ(smViewpointSet("far"), 1);
        ASSERT_EQ(g_views.size(), c.passes) << c.unit << " " << c.amount;
        const cSceneViewRecord& last = g_views.back();
        // The rotate mode's view: no turn, the eye at the target.
        EXPECT_NEAR(last.eyePosition[2], 9.0f, 1e-4) << c.amount;
        EXPECT_DOUBLE_EQ(m_pScene->m_settings.angle, 30.0);
        if (c.passes > 2) {
            // A straight line at constant speed from 5 to 9.
            const float step = 4.0f / float(c.passes - 1);
            EXPECT_NEAR(g_views[1].eyePosition[2], 5.0f + step, 1e-3);
        }
    }
    smViewpointInt(7, -1.0f);
    EXPECT_EQ(m_pScene->m_nViewpointInterpolationMode, 0) << "an unknown unit is ignored";
    EXPECT_FLOAT_EQ(m_pScene->m_fViewpointInterpolation, 0.5f) << "a negative amount is ignored";
    EXPECT_EQ(smViewpointSet("nowhere"), 0);
}

TEST_F(Viewpoints, AnAnimatedMoveEndsInTheViewpointsRotation)
{
    const cViewpointRecord side = Record("side", 0, 0, 5, 90.0f);
    smViewpointAdd(nullptr, &side);
    smViewpointInt(1, 0.0f);
    smViewpointSet("side");
    float atOnce[16];
    std::memcpy(atOnce, m_pScene->m_rotation, sizeof atOnce);
    EXPECT_NEAR(atOnce[8], 1.0f, 1e-4) << "z turned onto x by 90 degrees about y";

    smResetPos();
    smViewpointInt(1, 4.0f);
    smViewpointSet("side");
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m_pScene->m_rotation[i], atOnce[i], 1e-3) << i;
    EXPECT_NEAR(m_pScene->m_eye[2], 5.0f, 1e-3);
}

TEST_F(Viewpoints, ThePromptNamesANewViewpointAndCancelOrAnEmptyNameAddsNone)
{
    const int before = m_pScene->m_viewpoints.count();
    EXPECT_EQ(Prompted("front", IDCANCEL), 0);
    ASSERT_TRUE(g_answer.seen);
    EXPECT_EQ(g_answer.label, "输入视点名称:                ");
    EXPECT_EQ(g_answer.caption, "输入");
    EXPECT_EQ(m_pScene->m_viewpoints.count(), before);

    EXPECT_EQ(Prompted("", IDOK), 0) << "an empty name counts as cancelled";
    EXPECT_EQ(m_pScene->m_viewpoints.count(), before);

    EXPECT_EQ(Prompted("front", IDOK), 1);
    EXPECT_STREQ(m_pScene->m_viewpoints.last()->name(), "front");
    // The prompt keeps 49 characters.
    EXPECT_EQ(Prompted(std::string(60, 'q'), IDOK), 1);
    EXPECT_EQ(std::string(m_pScene->m_viewpoints.last()->name()), std::string(49, 'q'));

    // The German template.
    m_pScene->setLanguage(LANG_GERMAN);
    EXPECT_EQ(Prompted("oben", IDOK), 1);
    EXPECT_EQ(g_answer.caption, "Eingabe");
    EXPECT_EQ(g_answer.label, "Geben Sie einen Blickpunktnamen ein:");
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(Viewpoints, DeletingTheCurrentOneAsksAndAnEmptyListSaysSo)
{
    const cViewpointRecord r = Record("front", 0, 0, 5);
    smViewpointAdd(nullptr, &r);
    m_trap.answer(IDNO);
    EXPECT_EQ(smViewpointDel(nullptr), 0);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "真的要删除当前视点:front");
    EXPECT_EQ(m_trap.boxes()[0].title, "Orvenic");
    EXPECT_EQ(m_trap.boxes()[0].style & MB_TYPEMASK, UINT(MB_YESNO));
    EXPECT_EQ(m_trap.boxes()[0].owner, WindowOf(m_pScene));
    EXPECT_EQ(m_pScene->m_viewpoints.count(), 2);

    m_trap.answer(IDYES);
    EXPECT_EQ(smViewpointDel(nullptr), 1);
    EXPECT_EQ(smViewpointDel(nullptr), 1) << "the standard one was current after it";
    EXPECT_EQ(m_pScene->m_viewpoints.count(), 0);
    m_trap.clear();
    m_trap.answer(IDOK);
    EXPECT_EQ(smViewpointDel(nullptr), 0);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "No viewpoint to delete. ");
    EXPECT_EQ(m_trap.boxes()[0].title, "Orvenic");
    EXPECT_EQ(smViewpointDel("front"), 0);
}

TEST_F(Viewpoints, EachViewpointHasTheMenuItemOfItsIdentifier)
{
    // The popup menu comes with the scene's commands; here a stand-in with the viewpoint submenu.
    HMENU popup = ::CreatePopupMenu();
    HMENU items = ::CreatePopupMenu();
    ::AppendMenuA(popup, MF_POPUP | MF_STRING, UINT_PTR(items), "Viewpoints");
    m_pScene->m_hPopupMenu = popup;
    for (const char* name : {"a", "b", "c"}) {
        const cViewpointRecord r = Record(name, 0, 0, 5);
        smViewpointAdd(nullptr, &r);
    }
    smViewpointDel("a");
    const cViewpointRecord d = Record("d", 0, 0, 5);
    smViewpointAdd(nullptr, &d);
    std::vector<std::string> names;
    for (int id : {20201, 20202, 20203, 20204}) {
        char text[32] = "";
        names.push_back(::GetMenuStringA(items, UINT(id), text, sizeof text, MF_BYCOMMAND) > 0 ? text : "-");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"-", "b", "c", "d"}));
    m_pScene->m_hPopupMenu = nullptr;
    ::DestroyMenu(popup);
}
