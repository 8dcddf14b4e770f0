// The application object's start-up on generated data trees: the reduced login steps, the
// folders it prepares, its snapshot files and its idle passes.
#include "CorvaneApp.h"

#include "ModelNames.h"
#include "TestTree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {


// A copied demo tree; the working directory, which the start-up moves, is put back first so
// that the tree can be removed.
class CorvaneStart : public ::testing::Test {
protected:
    CorvaneStart() : m_strWorking(AfxGetCurrentDirectory()), m_tree("plain") {}
    ~CorvaneStart() override { AfxSetCurrentDirectory(m_strWorking); }

    CString Des(LPCTSTR lpszRelative) const { return m_tree / (CString("Des\\") + lpszRelative); }

    CString m_strWorking;
    CTestTree m_tree;
};

TEST_F(CorvaneStart, FirstStartMakesTheModelLibraryAndTheBrushFolder)
{
    ASSERT_FALSE(AfxFileExists(Des("model")));
    CCorvaneApp app;
    for (int i = 0; i <= 6; i++) {
        CString category;
        category.Format("model\\%d", i);
        EXPECT_TRUE(AfxFolderExists(Des(category))) << i;
    }
    EXPECT_FALSE(AfxFileExists(Des("model\\7")));
    EXPECT_EQ(AfxTestReadFile(Des("model.nam")), std::string(kModelNamBytes));
    EXPECT_TRUE(AfxFolderExists(Des("brush")));
    // The working directory is the design folder: neither folder was there before.
    EXPECT_EQ(AfxGetCurrentDirectory().CompareNoCase(m_tree / "Des"), 0);
    EXPECT_EQ(app.m_profile.m_strDesignFolder, m_tree / "Des");
}

TEST_F(CorvaneStart, LaterStartsLeaveTheModelLibraryAlone)
{
    { CCorvaneApp first; }
    ASSERT_TRUE(AfxTestWriteFile(Des("model.nam"), "my own names\r\n"));
    ASSERT_TRUE(AfxRemoveFolder(Des("model\\3")));
    ASSERT_TRUE(AfxRemoveFolder(Des("brush")));
    CCorvaneApp second;
    EXPECT_EQ(AfxTestReadFile(Des("model.nam")), "my own names\r\n");
    EXPECT_FALSE(AfxFileExists(Des("model\\3")));
    EXPECT_TRUE(AfxFolderExists(Des("brush")));
    EXPECT_EQ(AfxGetCurrentDirectory().CompareNoCase(Des("model")), 0);
}

TEST_F(CorvaneStart, StartsWithItsRecordAndFlags)
{
    CCorvaneApp app;
    EXPECT_EQ(app.m_profile.m_strDataRoot, m_tree / "Tavo");
    EXPECT_EQ(app.m_profile.m_strPatternFolder, m_tree / "Tavo\\pat0");
    EXPECT_STREQ(app.m_szTempPath, AfxGetTempPath());
    EXPECT_EQ(app.m_szTempPath[strlen(app.m_szTempPath) - 1], '\\');
    EXPECT_TRUE(app.m_bThumbnailBrowser);
    EXPECT_TRUE(app.m_bKindFromPath);
    EXPECT_FALSE(app.m_bNewFromClipboard);
    EXPECT_FALSE(app.m_bNewFromScan);
    EXPECT_EQ(app.m_nLibraryKind, libraryStyle);
    EXPECT_EQ(app.m_nSnapshotSerial, 0);
    for (const CCorvaneApp::BrowserMemory& memory : app.m_aBrowserMemory) {
        EXPECT_EQ(memory.m_nSelected, -1);
        EXPECT_EQ(memory.m_nCategory, -1);
    }
}

// The user's entry in passwd.ini without a value; the user key is the last four bytes of
// the login file.
void EmptyUserEntry(const CTestTree& tree)
{
    std::string login = AfxTestReadFile(tree / "Tavo\\passwd.dat");
    std::string key = login.substr(login.size() - 4);
    key = key.substr(0, key.find('\0'));
    AfxTestWriteFile(tree / "Tavo\\passwd.ini", "[passwd]\r\n" + key + "=\r\n");
}

struct FailureCase {
    const char* name;
    std::function<void(const CTestTree&)> spoil;
    const char* message; // null: no box
};

const FailureCase kFailures[] = {
    {"RUVOVEZ unset", [](const CTestTree&) { AfxSetEnvironmentVariable("RUVOVEZ", nullptr); },
     "The system catalogue is nonexistent"},
    {"data root missing", [](const CTestTree& t) { AfxSetEnvironmentVariable("RUVOVEZ", t / "NoSuchFolder"); },
     "The system catalogue is nonexistent"},
    {"design folder missing", [](const CTestTree& t) { AfxSetEnvironmentVariable("design", t / "NoSuchFolder"); },
     "The system catalogue is nonexistent"},
    {"design unset", [](const CTestTree&) { AfxSetEnvironmentVariable("design", nullptr); }, nullptr},
    {"login file missing", [](const CTestTree& t) { AfxDeleteFile(t / "Tavo\\passwd.dat"); },
     "The password document is nonexistent"},
    {"user file missing", [](const CTestTree& t) { AfxDeleteFile(t / "Tavo\\passwd.ini"); },
     "The customer document is nonexistent!"},
    {"user entry empty", [](const CTestTree& t) { EmptyUserEntry(t); }, "The customer document is nonexistent!"},
};

TEST_F(CorvaneStart, FailedStepsEndTheProgramWithExitCode1)
{
    for (const FailureCase& c : kFailures) {
        CTestTree tree("plain");
        c.spoil(tree);
        CMessageBoxScript boxes;
        CExitTrap trap;
        UINT nCode = 0;
        try {
            CCorvaneApp app;
            ADD_FAILURE() << c.name << ": the program went on";
        } catch (const CExitTrap::Exit& e) {
            nCode = e.code;
        }
        AfxSetCurrentDirectory(m_strWorking);
        EXPECT_EQ(nCode, 1u) << c.name;
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.Boxes().empty()) << c.name;
        } else {
            ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
            EXPECT_EQ(boxes.Boxes()[0].text, c.message) << c.name;
            EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONWARNING)) << c.name;
        }
        EXPECT_FALSE(AfxFileExists(tree / "Des\\model")) << c.name;
    }
}

TEST_F(CorvaneStart, SnapshotNamesCarryTheProcess)
{
    CCorvaneApp app;
    CString expected;
    expected.Format("%sCorvane%lu-12.art", app.m_szTempPath, GetCurrentProcessId());
    EXPECT_EQ(app.SnapshotPath(12), expected);
    EXPECT_NE(app.SnapshotPath(1), app.SnapshotPath(11));
}

TEST_F(CorvaneStart, ExitDeletesOnlyThisProcessSnapshots)
{
    CCorvaneApp app;
    CString temp = app.m_szTempPath;
    CString own;
    own.Format("Corvane%lu-", GetCurrentProcessId());
    // Another running program's history, and files that only look like snapshots.
    const CString kept[] = {temp + "Corvane1-3.art", temp + own + "x.art",
                            temp + own + "3.artwork", temp + own + "3.art.bak", temp + "picture.art"};
    const CString gone[] = {app.SnapshotPath(0), app.SnapshotPath(7), app.SnapshotPath(12345)};
    for (const CString& path : kept)
        ASSERT_TRUE(AfxTestWriteFile(path, "BM")) << (LPCTSTR)path;
    for (const CString& path : gone)
        ASSERT_TRUE(AfxTestWriteFile(path, "BM")) << (LPCTSTR)path;
    app.ExitInstance();
    for (const CString& path : gone)
        EXPECT_FALSE(AfxFileExists(path)) << (LPCTSTR)path;
    for (const CString& path : kept) {
        EXPECT_TRUE(AfxFileExists(path)) << (LPCTSTR)path;
        AfxDeleteFile(path);
    }
}

TEST_F(CorvaneStart, IdleEndsAfterThreePassesWithNothingToWrite)
{
    CCorvaneApp app;
    for (LONG lCount = 0; lCount <= 2; lCount++)
        EXPECT_TRUE(app.OnIdle(lCount)) << lCount;
    EXPECT_FALSE(app.OnIdle(3));
    EXPECT_FALSE(app.OnIdle(40));
}

} // namespace
