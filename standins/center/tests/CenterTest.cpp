// Plotrax's road to the cutter driver: a load-time bound call with a string by value.
#include "center.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {

struct CutterDriver : ::testing::Test {
    CString m_strLog;
    CTempFolder m_temp;

    CutterDriver()
    {
        CString strDll = AfxGetModuleFileName(GetModuleHandleW(L"center.dll"));
        m_strLog = strDll.Left(strDll.ReverseFind('\\') + 1) + CENTER_LOG_NAME;
        AfxDeleteFile(m_strLog);
    }
    ~CutterDriver() override { AfxDeleteFile(m_strLog); }
};

TEST_F(CutterDriver, LogsTheArgumentsAndThePlotFilesSizeAndChecksum)
{
    CString strPlot = m_temp / "pd.plt";
    ASSERT_TRUE(AfxTestWriteFile(strPlot, "IN;PU0,0;PD100,100;"));
    EXPECT_EQ(vexadatacenter(strPlot, 2, 1), 1);
    EXPECT_EQ(AfxTestReadFile(m_strLog),
              std::string("vexadatacenter file=\"") + (LPCTSTR)strPlot + "\" port=2 model=1 size=19 crc32=5738F90C\r\n");
}

TEST_F(CutterDriver, AppendsOneLinePerCallAndNotesAMissingFile)
{
    CString strEmpty = m_temp / "空.plt";
    ASSERT_TRUE(AfxTestWriteFile(strEmpty, ""));
    CString strMissing = m_temp / "none.plt";
    EXPECT_EQ(vexadatacenter(strEmpty, 0, 2), 1);
    EXPECT_EQ(vexadatacenter(strMissing, 1, 0), 0);
    EXPECT_EQ(AfxTestReadFile(m_strLog),
              std::string("vexadatacenter file=\"") + (LPCTSTR)strEmpty + "\" port=0 model=2 size=0 crc32=00000000\r\n" +
                  "vexadatacenter file=\"" + (LPCTSTR)strMissing + "\" port=1 model=0 size=missing\r\n");
}

TEST_F(CutterDriver, StringMemoryCrossesIntoTheDll)
{
    // A long name made here and freed in the DLL: both sides must use the one heap.
    CString strLong = m_temp / CString('x', 200);
    for (int i = 0; i < 50; ++i)
        vexadatacenter(strLong, 1, 0);
    EXPECT_EQ(AfxTestReadFile(m_strLog).size(), 50 * (strLong.GetLength() + std::string("vexadatacenter file=\"\" port=1 model=0 size=missing\r\n").size()));
}

} // namespace
