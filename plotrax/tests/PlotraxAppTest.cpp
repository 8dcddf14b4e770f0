#include "AboutDlg.h"
#include "Language.h"
#include "MainFrm.h"
#include "PlotraxApp.h"
#include "PlotraxView.h"
#include "TestTree.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The application object with the start of a new copy recorded instead of made.
class CTestPlotraxApp : public CPlotraxApp {
public:
    struct Start {
        CString strPath;
        int nLanguageThen; // the setting at the moment the new copy would start
    };
    std::vector<Start> m_starts;

    void StartNewCopy(const CString& strPath) override { m_starts.push_back(Start{strPath, ReadLanguageSetting()}); }
};

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

const char kEnglish[] = "[Language]\r\nType=1\r\n";

class PlotraxStart : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_app && m_app->m_pMainWnd != nullptr)
            m_app->m_pMainWnd->DestroyWindow();
        PumpMessages();
        m_app.reset();
    }

    CString SettingsFile() const { return m_tree / "Tavo\\plotrax.ini"; }
    void WriteSettings(const std::string& bytes) { ASSERT_TRUE(AfxTestWriteFile(SettingsFile(), bytes)); }
    // The application object as the program constructs it; an exit it asks for ends up in
    // nExitCode (else -1).
    void Construct(int& nExitCode)
    {
        nExitCode = -1;
        try {
            m_app.reset(new CTestPlotraxApp);
        } catch (const CExitTrap::Exit& e) {
            nExitCode = (int)e.code;
        }
    }
    CMainFrame* Start()
    {
        int code;
        Construct(code);
        if (code != -1 || !m_app->InitInstance())
            return nullptr;
        PumpMessages();
        return static_cast<CMainFrame*>(m_app->m_pMainWnd);
    }

    CTestTree m_tree{"plain"};
    CMessageBoxScript m_boxes;
    CExitTrap m_exit;
    std::unique_ptr<CTestPlotraxApp> m_app;
};

// ---------------------------------------------------------------- start-up record

TEST_F(PlotraxStart, ConstructionFillsTheStartupRecord)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    const CUserProfile& p = m_app->m_profile;
    EXPECT_EQ(p.m_strDataRoot, m_tree / "Tavo");
    EXPECT_EQ(p.m_strUserName, CString("demo"));
    EXPECT_EQ(p.m_strPatternFolder, m_tree / "Tavo\\pat0");
    EXPECT_EQ(p.m_strStyleType, CString("女装"));
    EXPECT_EQ(p.m_strStyleName, CString("连衣裙"));
    EXPECT_EQ(p.m_strStyleFolder, m_tree / "Tavo\\pat0\\1");
    EXPECT_EQ(PlotraxSettingsFile(), SettingsFile());
    EXPECT_STREQ(m_app->m_pszAppName, "Plotrax");
}

struct StartupFailure {
    const char* label;
    const char* settings; // plotrax.ini, null: none
    const char* missing;
    std::string text; // {T}: the tree
    const char* caption;
    UINT type;
};

const StartupFailure kFailures[] = {
    {"no login, English", kEnglish, "Tavo\\passwd.dat", "You haven't login the main system,So you can't login",
     "Warning( Ver5.10)", MB_OK | MB_ICONWARNING},
    {"no login, no settings file: Chinese", nullptr, "Tavo\\passwd.dat", "没有登录，不能进入该系统！",
     "警告信息(服装规格表 Ver5.10)", MB_OK | MB_ICONWARNING},
    {"no user file, English", kEnglish, "Tavo\\passwd.ini", "{T}\\Tavo\\passwd.ini Can't find", "Warning Information",
     MB_RETRYCANCEL | MB_ICONWARNING},
    {"no style index, language 2: Chinese", "[Language]\r\nType=2\r\n", "Tavo\\pat0\\style.set",
     "{T}\\Tavo\\pat0\\style.set 找不到", "警告信息", MB_RETRYCANCEL | MB_ICONWARNING},
};

TEST_F(PlotraxStart, FailuresShowPlotraxTextsInTheLanguageOfTheSettingsAndEndWithCode1)
{
    for (const StartupFailure& f : kFailures) {
        SCOPED_TRACE(f.label);
        m_boxes.Clear();
        AfxDeleteFile(SettingsFile());
        if (f.settings != nullptr)
            WriteSettings(f.settings);
        ASSERT_TRUE(AfxDeleteFile(m_tree / f.missing));
        int code;
        Construct(code);
        EXPECT_EQ(code, 1);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        std::string text = f.text;
        if (text.compare(0, 3, "{T}") == 0)
            text = std::string((LPCTSTR)m_tree.Root()) + text.substr(3);
        EXPECT_EQ(m_boxes.Boxes()[0].text, CString(text.c_str()));
        EXPECT_EQ(m_boxes.Boxes()[0].caption, CString(f.caption));
        EXPECT_EQ(m_boxes.Boxes()[0].type, f.type);
        AfxCopyFile(m_tree.Original(f.missing), m_tree / f.missing, FALSE);
    }
}

// ---------------------------------------------------------------- settings file

struct LanguageCase {
    const char* label;
    const char* settings; // null: no file
    int value;
};

const LanguageCase kLanguages[] = {
    {"no file", nullptr, 0},
    {"no section", "[PRINT]\r\nCOMMAND=a,b,\r\n", 0},
    {"English", "[Language]\r\nType=1\r\n", 1},
    {"Chinese", "[Language]\r\nType=0\r\n", 0},
    {"other value", "[Language]\r\nType=2\r\n", 2},
    {"empty value", "[Language]\r\nType=\r\n", 0},
    {"not a number", "[Language]\r\nType=English\r\n", 0},
    {"leading digits", "[Language]\r\nType=1 (English)\r\n", 1},
    {"negative", "[Language]\r\nType=-1\r\n", -1},
};

TEST_F(PlotraxStart, LanguageSettingIsReadEachTimeAndOnlyOneIsEnglish)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.label);
        AfxDeleteFile(SettingsFile());
        if (c.settings != nullptr)
            WriteSettings(c.settings);
        EXPECT_EQ(ReadLanguageSetting(), c.value);
        EXPECT_STREQ(LanguageText("English", "中文"), c.value == 1 ? "English" : "中文");
    }
}

TEST_F(PlotraxStart, LanguageSettingIsWrittenAsADecimalNumber)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    AfxDeleteFile(SettingsFile());
    ASSERT_TRUE(WriteLanguageSetting(1));
    EXPECT_EQ(AfxTestReadFile(SettingsFile()), "[Language]\r\nType=1\r\n");
    ASSERT_TRUE(WriteLanguageSetting(0));
    EXPECT_EQ(ReadLanguageSetting(), 0);
}

struct CommandCase {
    const char* label;
    std::string settings; // "": no file
    const char* type;
    const char* name;
};

const CommandCase kCommands[] = {
    {"type and name", "[PRINT]\r\nCOMMAND=男装,西服01,\r\n", "男装", "西服01"},
    {"no settings file", "", "", ""},
    {"no key", "[PRINT]\r\nMODE=print\r\n", "", ""},
    {"leading comma kept in the name", "[PRINT]\r\nCOMMAND=,西服01,\r\n", "", ",西服01"},
    // 99 characters are read: the second comma falls beyond them.
    {"value longer than the buffer", "[PRINT]\r\nCOMMAND=" + std::string(60, 'T') + "," + std::string(50, 'N') + ",\r\n",
     "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT", ""},
};

TEST_F(PlotraxStart, StyleComesFromTheCommandKeyOfTheSettings)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.label);
        AfxDeleteFile(SettingsFile());
        if (!c.settings.empty())
            WriteSettings(c.settings);
        g_strStyleType = "old";
        g_strStyleName = "old";
        m_app->ReadStyleCommand();
        EXPECT_EQ(g_strStyleType, CString(c.type));
        EXPECT_EQ(g_strStyleName, CString(c.name));
    }
}

} // namespace
