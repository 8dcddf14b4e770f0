// Drapeon.exe with a design on its command line: it opens it, saves it again on command 57603
// with the preview of its view, leaves a damaged one for an untitled design, and leaves another
// running copy's snapshot files behind when it ends.
#include "DrapeonTesting.h"

#include "ProgramRun.h"
#include "WindowTexts.h"
#include "core/DesignFile.h"
#include "testing/fwtesting.h"

namespace {

bool IsStartedFrame(HWND hWnd) { return ::IsZoomed(hWnd) && ::GetWindow(hWnd, GW_OWNER) == nullptr; }

// A new design's file without a preview: what the program must open.
std::string NewDesignFile(COLORREF background)
{
    scene::CMemoryTarget target;
    target.WriteBytes(scene::kDesignMagic, scene::kDesignMagicSize);
    scene::WriteDesignPreview(target, nullptr, nullptr, 0);
    scene::WriteDesignBody(target, scene::DesignBody{"", "", 0, 1, 1.0f, CControlPoint(), CControlPoint(), 0});
    scene::TextureSettings s = {1, 1, 1, 0, 0, 10, 0, 0, 0xFFFFFF, 0xF0D6BB, 0, 0, 0};
    uint8_t head[scene::kTextureHeadSize];
    scene::EncodeTextureHead(false, s, head);
    target.WriteBytes(head, sizeof head);
    target.WriteBytes(head, sizeof head);
    scene::SceneFields f = {{1, 1, 1, 1}, {-1, 1, 1, 1, -1, -1, 1, -1}, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, {0, 0, 0, 0},
                            background, 0, 0};
    uint8_t fields[scene::kSceneFieldsSize];
    scene::EncodeSceneFields(f, fields);
    target.WriteBytes(fields, sizeof fields);
    return std::string(target.m_bytes.begin(), target.m_bytes.end());
}

class DesignProgram : public ::testing::Test {
protected:
    void SetUp() override { NoStartPauseForPrograms(); }
    CProgramRun m_run{"Drapeon.exe"};
};

TEST_F(DesignProgram, OpensTheDesignAndSavesItWithItsPreview)
{
    CTestTree tree("plain");
    const CString path = tree / "Des\\样式 1.s3d";
    const std::string written = NewDesignFile(RGB(197, 212, 233));
    ASSERT_TRUE(AfxTestWriteFile(path, written));
    ASSERT_TRUE(m_run.Start("\"" + path + "\""));
    HWND hMain = m_run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    m_run.WaitForIdle();
    EXPECT_NE(WindowText(hMain).Find("样式 1"), -1) << (LPCTSTR)WindowText(hMain);
    HWND hView = ChildWithId(hMain, AFX_IDW_PANE_FIRST);
    ASSERT_NE(hView, nullptr);
    CRect client;
    ::GetClientRect(hView, &client);

    auto saveAndRead = [&]() {
        ::SendMessageW(hMain, WM_COMMAND, ID_FILE_SAVE, 0);
        return AfxTestReadFile(path);
    };
    const std::string saved = saveAndRead();
    ASSERT_GT(saved.size(), 60u);
    EXPECT_EQ(saved.substr(0, 16), std::string(scene::kDesignMagic, 16));
    EXPECT_EQ(saved.substr(16, 4), std::string("\x01\0\0\0", 4));
    BITMAPINFOHEADER header;
    memcpy(&header, saved.data() + 20, sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biWidth, client.Width());
    EXPECT_EQ(header.biHeight, client.Height());
    const size_t body = 20 + 40 + (size_t)((client.Width() * 3 + 3) & ~3) * client.Height();
    ASSERT_GT(saved.size(), body + 10);
    EXPECT_EQ(saved.substr(body, 10), std::string("\x01\0\0\0\0\x01\0\0\0\0", 10));
    // The scene block is the one opened.
    EXPECT_EQ(saved.substr(saved.size() - scene::kSceneFieldsSize), written.substr(written.size() - scene::kSceneFieldsSize));
    const std::string again = saveAndRead();
    EXPECT_EQ(again.substr(body), saved.substr(body));
    EXPECT_EQ(m_run.CloseAndWait(hMain), 0u);
}

TEST_F(DesignProgram, ADamagedDesignLeavesAnUntitledDesign)
{
    CTestTree tree("plain");
    const CString path = tree / "Des\\damaged.s3d";
    std::string bytes = NewDesignFile(RGB(255, 255, 255));
    bytes.resize(bytes.size() - 10);
    ASSERT_TRUE(AfxTestWriteFile(path, bytes));
    ASSERT_TRUE(m_run.Start("\"" + path + "\""));
    HWND hBox = m_run.WaitForBox("打开文件出错");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), CString("erro"));
    ASSERT_TRUE(AnswerBox(hBox, IDOK));
    HWND hMain = m_run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    m_run.WaitForIdle();
    EXPECT_EQ(WindowText(hMain).Find("damaged"), -1) << (LPCTSTR)WindowText(hMain);
    EXPECT_EQ(m_run.CloseAndWait(hMain), 0u);
    EXPECT_EQ(AfxTestReadFile(path), bytes);
}

TEST_F(DesignProgram, AnotherRunningCopysSnapshotsOutliveItsEnd)
{
    CTestTree tree("plain");
    // This test program runs: a snapshot under its process id belongs to a running copy.
    CString other;
    other.Format("%sCorvane%lu-0.s3d", (LPCTSTR)AfxGetTempPath(), ::GetCurrentProcessId());
    ASSERT_TRUE(AfxTestWriteFile(other, "another copy's snapshot"));
    ASSERT_TRUE(m_run.Start());
    HWND hMain = m_run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    m_run.WaitForIdle();
    EXPECT_EQ(m_run.CloseAndWait(hMain), 0u);
    EXPECT_TRUE(AfxFileExists(other));
    AfxDeleteFile(other);
}

} // namespace
