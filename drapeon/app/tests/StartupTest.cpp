// The application object runs the start-up steps while it is constructed and ends the process
// with exit code 1 when one fails.
#include "DrapeonTesting.h"

namespace {

struct StartupCase {
    const char* name;
    const char* variable; // set to value before construction (null: nothing set)
    const char* value;    // null unsets; "{T}" stands for the tree's folder
    const char* removed;  // a file of the tree removed first, or null
    const char* box;      // the one box shown, or null for none
    bool exits;
};

const StartupCase kStartupCases[] = {
    {"demo tree starts", nullptr, nullptr, nullptr, nullptr, false},
    {"install variable unset", "RUVOVEZ", nullptr, nullptr, "SYSTEM NOT FOUND!", true},
    {"design folder missing", "design", "{T}\\NoSuchFolder", nullptr, "SYSTEM NOT FOUND!", true},
    {"design variable unset ends without a box", "design", nullptr, nullptr, nullptr, true},
    {"user file missing", nullptr, nullptr, "Tavo\\passwd.ini", "USER FILE NOT FOUND!", true},
};

class Startup : public ::testing::TestWithParam<StartupCase> {
protected:
    void TearDown() override { AfxSetCurrentDirectory(m_strOldFolder); }
    CString m_strOldFolder = AfxGetCurrentDirectory();
};

TEST_P(Startup, EndsWithItsMessageAndExitCodeOne)
{
    const StartupCase& c = GetParam();
    CTestTree tree("plain");
    if (c.removed != nullptr) {
        ASSERT_TRUE(AfxDeleteFile(tree / c.removed));
    }
    if (c.variable != nullptr) {
        CString value = c.value ? CString(c.value) : CString();
        value.Replace("{T}", tree.Root());
        AfxSetEnvironmentVariable(c.variable, c.value ? (LPCTSTR)value : nullptr);
    }
    CMessageBoxScript boxes;
    CExitTrap trap;
    std::unique_ptr<CDrapeonApp> app;
    UINT code = 0;
    bool exited = false;
    try {
        app.reset(new CDrapeonApp);
    } catch (const CExitTrap::Exit& e) {
        exited = true;
        code = e.code;
    }
    EXPECT_EQ(exited, c.exits);
    if (c.exits) {
        EXPECT_EQ(code, 1u);
        EXPECT_EQ(AfxGetApp(), nullptr);
    }
    if (c.box != nullptr) {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, CString(c.box));
        EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONWARNING));
    } else {
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    if (!c.exits) {
        EXPECT_EQ(app->m_profile.m_strDesignFolder, tree / "Des");
        EXPECT_EQ(CString(app->m_szTempPath), AfxGetTempPath());
        EXPECT_EQ(app->m_nSnapshotCounter, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Drapeon, Startup, ::testing::ValuesIn(kStartupCases),
                         CaseName<StartupCase>);

} // namespace
