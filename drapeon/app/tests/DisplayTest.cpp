// The display check of InitInstance: when it asks, and what Yes switches to.
#include "DrapeonTesting.h"

namespace {

struct DisplayCase {
    const char* name;
    int bits, width, height;
    int answer;                // to the question, when one is asked
    std::vector<LONG> results; // of the display switch, call by call
    bool asks;
    std::vector<DWORD> switched; // bits asked of the switch, in order
    bool failureShown;
    int storedWidth;
};

const std::vector<DisplayCase> kDisplayCases = {
    {"1024x768 at 24 bits passes", 24, 1024, 768, IDYES, {}, false, {}, false, 1024},
    {"1024x768 at 32 bits passes", 32, 1024, 768, IDYES, {}, false, {}, false, 1024},
    {"1280x1024 at 32 bits asks; No changes nothing", 32, 1280, 1024, IDNO, {}, true, {}, false, 1280},
    {"16 bits asks; Yes switches to 24", 16, 1024, 768, IDYES, {DISP_CHANGE_SUCCESSFUL}, true, {24}, false, 764},
    {"no 24-bit mode falls back to 32", 16, 1024, 768, IDYES, {DISP_CHANGE_BADMODE, DISP_CHANGE_SUCCESSFUL}, true,
     {24, 32}, false, 764},
    {"neither mode: one failure message after both", 24, 800, 600, IDYES,
     {DISP_CHANGE_BADMODE, DISP_CHANGE_BADMODE}, true, {24, 32}, true, 764},
    {"other failures pass silently", 24, 800, 600, IDYES, {DISP_CHANGE_FAILED}, true, {24}, false, 764},
};

class DisplayCheck : public CDrapeonAppTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayCheck, AsksAndSwitchesAsTheScreenNeeds)
{
    const DisplayCase& c = GetParam();
    CDisplaySwitchScript::Reset(c.results);
    m_boxes->Answer(c.answer);
    m_app->CheckDisplay(c.bits, c.width, c.height);

    size_t nBoxes = (c.asks ? 1 : 0) + (c.failureShown ? 1 : 0);
    ASSERT_EQ(m_boxes->Boxes().size(), nBoxes);
    if (c.asks) {
        CString question;
        question.Format("当前的显示器设置为%d位颜色,分辨率%d×%d,\n建议使用24或32位颜色,1024×768以上分辨率.\n否则界面布局不好",
                        c.bits, c.width, c.height);
        EXPECT_EQ(m_boxes->Boxes()[0].text, question);
        EXPECT_EQ(m_boxes->Boxes()[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION));
    }
    if (c.failureShown) {
        EXPECT_EQ(m_boxes->Boxes()[1].text, CString("修改显示器失败"));
    }
    EXPECT_EQ(CDisplaySwitchScript::s_bits, c.switched);
    EXPECT_EQ(m_app->m_nScreenWidth, c.storedWidth);
    EXPECT_EQ(m_app->m_nScreenHeight, c.height);
}

INSTANTIATE_TEST_SUITE_P(Drapeon, DisplayCheck, ::testing::ValuesIn(kDisplayCases),
                         CaseName<DisplayCase>);

} // namespace
