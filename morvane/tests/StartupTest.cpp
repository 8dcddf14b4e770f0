#include "TestState.h"
#include "LoginBytes.h"
#include "app/StartupChecks.h"

#include <gtest/gtest.h>

namespace {

// The test prefix has N: as a network drive and L: as a local one.
const int kNetworkDrive = 'N' - 64;
const int kLocalDrive = 'L' - 64;

TEST(StartupChecks, TheTestPrefixHasANetworkAndALocalDrive)
{
    EXPECT_EQ(GetDriveTypeW(L"N:\\"), (UINT)DRIVE_REMOTE);
    EXPECT_EQ(GetDriveTypeW(L"L:\\"), (UINT)DRIVE_FIXED);
}

struct DriverCase {
    const char* name;
    const char* driver; // Driver.dat's bytes, or null for none
    size_t nDriverBytes;
    BOOL bStarts;
    int nDriverFile;
};

std::string DriverFile(int nFirst, int nSecond) { return Int32((uint32_t)nFirst) + Int32((uint32_t)nSecond); }

class DriverFileTable : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DriverFileTable, ADataDriveMustBeANetworkDrive)
{
    const DriverCase& c = GetParam();
    CDatabaseTree tree;
    if (c.driver != nullptr) {
        ASSERT_TRUE(AfxTestWriteFile(tree / "Tavo\\Driver.dat", std::string(c.driver, c.nDriverBytes)));
    }
    int nDriverFile = -1;
    EXPECT_EQ(CheckInstallFolder(nDriverFile), c.bStarts);
    EXPECT_EQ(nDriverFile, c.nDriverFile);
    if (c.bStarts) {
        EXPECT_EQ(AfxGetCurrentDirectory().CompareNoCase(tree / "Tavo"), 0);
    }
}

const std::string kNetwork = DriverFile(0, kNetworkDrive);
const std::string kLocal = DriverFile(0, kLocalDrive);
const std::string kSystemDrive = DriverFile(0, 3);
const std::string kFirstValueLoses = DriverFile(kNetworkDrive, kLocalDrive);
const std::string kNoLetter = DriverFile(kNetworkDrive, 0);
const std::string kPastZ = DriverFile(0, 27);

INSTANTIATE_TEST_SUITE_P(
    Files, DriverFileTable,
    ::testing::Values(DriverCase{"NoDriverFile", nullptr, 0, TRUE, 0},
                      DriverCase{"NetworkDrive", kNetwork.data(), 8, TRUE, 1},
                      DriverCase{"LocalDrive", kLocal.data(), 8, FALSE, 1},
                      DriverCase{"SystemDrive", kSystemDrive.data(), 8, FALSE, 1},
                      DriverCase{"SecondValueWins", kFirstValueLoses.data(), 8, FALSE, 1},
                      DriverCase{"OneValueOnly", kNetwork.data() + 4, 4, TRUE, 1},
                      // No drive letter: as for the start-up record, there is no Driver.dat.
                      DriverCase{"NoLetter", kNoLetter.data(), 8, TRUE, 0},
                      DriverCase{"PastZ", kPastZ.data(), 8, TRUE, 0}),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return std::string(info.param.name); });

TEST(StartupChecks, AnUnusableInstallFolderEndsSilently)
{
    CDatabaseTree tree;
    CMessageBoxScript boxes;
    int nDriverFile = -1;
    for (const char* value : {"", "A:\\Tavo", "b:\\Tavo", "[:\\Tavo"}) {
        AfxSetEnvironmentVariable("RUVOVEZ", value);
        EXPECT_FALSE(CheckInstallFolder(nDriverFile)) << value;
    }
    AfxSetEnvironmentVariable("RUVOVEZ", tree / "Nowhere");
    EXPECT_FALSE(CheckInstallFolder(nDriverFile));
    AfxSetEnvironmentVariable("RUVOVEZ", nullptr);
    EXPECT_FALSE(CheckInstallFolder(nDriverFile));
    EXPECT_EQ(nDriverFile, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(StartupChecks, ALongInstallFolderIsKeptWhole)
{
    CDatabaseTree tree;
    CString deep = tree / "Tavo\\a folder name of some length\\and another one below it";
    ASSERT_TRUE(AfxCreateFolderPath(deep));
    AfxSetEnvironmentVariable("RUVOVEZ", deep);
    int nDriverFile = -1;
    EXPECT_TRUE(CheckInstallFolder(nDriverFile));
    EXPECT_EQ(AfxGetCurrentDirectory().CompareNoCase(deep), 0);
}

} // namespace
