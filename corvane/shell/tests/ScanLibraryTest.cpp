#include "ScanLibrary.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {

// Sets EZTW32_SCAN for the life of the object.
class CScanSetting {
public:
    explicit CScanSetting(LPCTSTR lpszPath) { AfxSetEnvironmentVariable("EZTW32_SCAN", lpszPath); }
    ~CScanSetting() { AfxSetEnvironmentVariable("EZTW32_SCAN", nullptr); }
};

TEST(CScanLibrary, IsAvailableOnlyWhileAPictureToScanIsSet)
{
    CScanLibrary& scanner = CScanLibrary::Get();
    scanner.RegisterApp(2000, 0, 0, 0, nullptr, nullptr, nullptr, "TAVO CAD------Corvane");
    EXPECT_FALSE(scanner.IsAvailable());
    EXPECT_FALSE(scanner.SelectImageSource(nullptr));

    CTempFolder temp;
    std::string bmp = "BM";
    bmp.resize(58, '\0');
    ASSERT_TRUE(AfxTestWriteFile(temp / "scan.bmp", bmp));
    {
        CScanSetting setting(temp / "scan.bmp");
        EXPECT_TRUE(scanner.IsAvailable());
        EXPECT_TRUE(scanner.SelectImageSource(nullptr));
    }
    CScanSetting missing(temp / "missing.bmp");
    EXPECT_FALSE(scanner.IsAvailable());
}

} // namespace
