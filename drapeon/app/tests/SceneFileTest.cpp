// The scene block as the main frame writes and reads it on a design file.
#include "DrapeonTesting.h"

#include "Layer.h"
#include "core/SceneBlock.h"

#include "testing/fwtesting.h"

namespace {

std::string Encoded(const scene::SceneFields& f)
{
    uint8_t bytes[scene::kSceneFieldsSize];
    scene::EncodeSceneFields(f, bytes);
    return std::string(reinterpret_cast<char*>(bytes), sizeof bytes);
}

// A frame whose every scene field differs from the defaults, and the fields it must write.
void SetDistinctScene(CMainFrame& frame)
{
    float intensity[4] = {0.5f, 0.25f, 0.75f, 1};
    memcpy(frame.m_fLightIntensity, intensity, sizeof intensity);
    frame.SetLightPosition1(-90, 80);
    frame.SetLightPosition2(70, 60);
    frame.SetLightPosition3(-50, -40);
    frame.SetLightPosition4(30, -20);
    frame.m_crAmbient = 0x010203;
    frame.m_crSpecular = 0x040506;
    frame.m_crDiffuse = 0x070809;
    frame.SwitchLeftUpLight(1);
    frame.SwitchRightDownLight(1); // kept third in the file
    frame.m_crBackground = 0xC5D4E9;
    frame.m_crFore = 0x123456;
}

const scene::SceneFields kDistinctFields = {{0.5f, 0.25f, 0.75f, 1}, {-90, 80, 70, 60, -50, -40, 30, -20}, 0x010203,
                                            0x040506, 0x070809, {1, 0, 1, 0}, 0xC5D4E9, 0x123456, 0};

class SceneFile : public ::testing::Test {
protected:
    CString Write(const std::string& bytes)
    {
        CString path = m_dir / "scene.s3d";
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        return path;
    }
    CTempFolder m_dir;
    CMessageBoxScript m_boxes;
};

TEST_F(SceneFile, WritesEveryFieldInItsPlace)
{
    CMainFrame frame;
    SetDistinctScene(frame);
    CString path = m_dir / "out.s3d";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        frame.WriteScene(&file);
    }
    EXPECT_EQ(AfxTestReadFile(path), Encoded(kDistinctFields));
}

TEST_F(SceneFile, ReadsBackWhatWasWritten)
{
    CMainFrame written, read;
    SetDistinctScene(written);
    CString path = m_dir / "round.s3d";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        written.WriteScene(&file);
    }
    CFile file(path, CFile::modeRead);
    read.ReadScene(&file);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(file.GetPosition(), (ULONGLONG)scene::kSceneFieldsSize);
    EXPECT_EQ(memcmp(read.m_fLightIntensity, written.m_fLightIntensity, sizeof read.m_fLightIntensity), 0);
    EXPECT_EQ(memcmp(read.m_ptLight, written.m_ptLight, sizeof read.m_ptLight), 0);
    EXPECT_EQ(memcmp(read.m_bLightOn, written.m_bLightOn, sizeof read.m_bLightOn), 0);
    EXPECT_EQ(read.m_crAmbient, written.m_crAmbient);
    EXPECT_EQ(read.m_crSpecular, written.m_crSpecular);
    EXPECT_EQ(read.m_crDiffuse, written.m_crDiffuse);
    EXPECT_EQ(read.m_crBackground, written.m_crBackground);
    EXPECT_EQ(read.m_crFore, written.m_crFore);
    EXPECT_EQ(read.GetLayerCount(), 0);
    EXPECT_EQ(read.m_bLoading, 0);
    EXPECT_EQ(read.m_nLayersRead, 0);
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

std::string WithLayerCount(int32_t n)
{
    scene::SceneFields f = kDistinctFields;
    f.layerCount = n;
    return Encoded(f);
}

// The scene, its fields and the file are as they were: the caller decides what goes.
TEST_F(SceneFile, DamagedBlocksLeaveTheSceneWithOneMessage)
{
    const DamagedCase cases[] = {
        {"empty file", std::string()},
        {"block cut short", WithLayerCount(0).substr(0, 87)},
        {"negative layer count", WithLayerCount(-1)},
        {"a layer count without its layers", WithLayerCount(1)},
        {"more layers than the file can hold", WithLayerCount(0x7FFFFFFF)},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        CMainFrame frame;
        frame.AppendLayer(new CLayer);
        frame.AddPoint(new CControlPoint);
        CString path = Write(c.bytes);
        CFile file(path, CFile::modeRead);
        EXPECT_FALSE(frame.ReadScene(&file));
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].text, CString("read file error"));
        EXPECT_EQ(frame.GetLayerCount() + frame.GetPointCount(), 2);
        EXPECT_NE(file.m_hFile, CFile::hFileNull); // still the caller's
        EXPECT_EQ(frame.m_crBackground, 0xFFFFFFu);
        EXPECT_EQ(frame.m_bLoading, 0);
    }
}

TEST_F(SceneFile, EveryTruncationIsOneMessageAndNoCrash)
{
    std::string valid = WithLayerCount(0);
    for (size_t n = 0; n < valid.size(); n++) {
        m_boxes.Clear();
        CMainFrame frame;
        CFile file(Write(valid.substr(0, n)), CFile::modeRead);
        frame.ReadScene(&file);
        EXPECT_EQ(m_boxes.Boxes().size(), 1u) << n;
        EXPECT_EQ(frame.m_crBackground, 0xFFFFFFu) << n;
    }
}

// With the program running, a damaged block leaves the view's state too.
using SceneFileInTheProgram = CDrapeonProgramTest;

TEST_F(SceneFileInTheProgram, DamagedBlockKeepsTheView)
{
    CTempFolder dir;
    CString path = dir / "bad.s3d";
    ASSERT_TRUE(AfxTestWriteFile(path, WithLayerCount(-5)));
    View()->m_nTool = 32778;
    View()->m_nSelPoint = 3;
    CFile file(path, CFile::modeRead);
    Frame()->ReadScene(&file);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(View()->m_nTool, 32778);
    EXPECT_EQ(View()->m_nSelPoint, 3);
}

TEST_F(SceneFileInTheProgram, GoodBlockRelightsTheScene)
{
    CTempFolder dir;
    CString path = dir / "good.s3d";
    scene::SceneFields f = kDistinctFields;
    f.switches[0] = 1; // left-up on
    ASSERT_TRUE(AfxTestWriteFile(path, Encoded(f)));
    CFile file(path, CFile::modeRead);
    Frame()->ReadScene(&file);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    Frame()->CallLightingList();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT1, GL_POSITION, position);
    // A directional light at the left-up position read, seen through the identity model view.
    EXPECT_FLOAT_EQ(position[0], -90);
    EXPECT_FLOAT_EQ(position[1], 80);
    EXPECT_FLOAT_EQ(position[2], 1);
    EXPECT_FLOAT_EQ(position[3], 0);
    // The light handles sit where the lights are.
    const float expected[4][2] = {{-90, 80}, {70, 60}, {-50, -40}, {30, -20}};
    for (int i = 0; i < 4; i++) {
        float x, y;
        View()->m_lightIcons[i].GetPosition(&x, &y);
        EXPECT_EQ(x, expected[i][0]) << i;
        EXPECT_EQ(y, expected[i][1]) << i;
    }
}

} // namespace
