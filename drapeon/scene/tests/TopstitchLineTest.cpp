// The topstitch line: its record on files (shared points, damaged records), its dashes and
// colours read back from OpenGL, and the outline topstitch tool.
#include "GridTesting.h"

#include "Layer.h"
#include "OutlinePart.h"
#include "SceneFrame.h"
#include "TopstitchLine.h"
#include "core/tests/SceneDoubles.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

class TopstitchLine : public GridTest {
protected:
    TopstitchLine()
    {
        SetSceneView(&m_view);
        SetSceneFrame(&m_store);
    }
    ~TopstitchLine() override
    {
        m_store.Clear();
        SetSceneFrame(nullptr);
        SetSceneView(nullptr);
    }
    CControlPoint* Corner(float x, float y)
    {
        CControlPoint* p = Point(x, y);
        p->m_nType = CControlPoint::pointCorner;
        return p;
    }
    COLORREF At(float x, float y) const { return m_gl.ReadPixel((int)x, m_gl.Height() - 1 - (int)y); }

    CTestView m_view;
    CSceneObjectStore m_store;
};

TEST_F(TopstitchLine, ARecordComesBackOnThePointsOfTheScene)
{
    CTopstitchLine line;
    const StitchPair pattern[2] = {{1, 4}, {0, 2}};
    line.Assign({Corner(0, 0), Corner(20, 0), Corner(20, 20)}, pattern, 2, 3);
    line.SetColour(RGB(10, 20, 30));
    line.SetTransparency(0.5f);
    const std::string bytes = AfxTestReadFile(WriteRecord(line, "line.rec"));
    EXPECT_EQ(bytes.size(), 4 + 3 * 96 + 16 + 2 * 8u);

    const int nPoints = m_points.Count();
    CTopstitchLine read;
    ASSERT_TRUE(ReadRecord(read, bytes, "in.rec"));
    EXPECT_EQ(m_points.Count(), nPoints); // shared, not new
    EXPECT_EQ(read.m_points, line.m_points);
    EXPECT_EQ(read.m_crColour, (uint32_t)RGB(10, 20, 30));
    EXPECT_EQ(read.m_fTransparency, 0.5f);
    EXPECT_EQ(read.m_fLineWidth, 3.0f);
    EXPECT_EQ(read.m_nPatternCount, 2);
    EXPECT_EQ(read.m_pattern[0].nRepeat, 4);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // A damaged record raises for the reader around it and leaves the line as it was.
    std::string negative = bytes;
    negative[3] = (char)0x80;
    CTopstitchLine damaged;
    EXPECT_FALSE(ReadRecord(damaged, negative, "bad.rec"));
    EXPECT_EQ(damaged.GetPointCount(), 0);
    EXPECT_TRUE(m_boxes.Boxes().empty()); // the reader around reports
    for (size_t n : {(size_t)0, (size_t)100, bytes.size() - 1}) {
        CTopstitchLine cut;
        EXPECT_FALSE(ReadRecord(cut, bytes.substr(0, n), "cut.rec")) << n;
        EXPECT_EQ(cut.GetPointCount(), 0) << n;
    }
    EXPECT_EQ(m_points.Count(), nPoints);
}

TEST_F(TopstitchLine, DashesAreDrawnAlongTheLine)
{
    CTopstitchLine line;
    const StitchPair pattern[2] = {{1, 15}, {0, 15}};
    line.Assign({Corner(10.5f, 30.5f), Corner(46.5f, 30.5f)}, pattern, 2, 1);
    line.SetColour(RGB(0, 0, 255));
    m_gl.Clear(kWhite);
    line.Draw();
    glFinish();
    // A dash on 10.5 .. 25.5, a gap to 40.5, a dash to the end.
    EXPECT_EQ(At(12, 30.5f), RGB(0, 0, 255));
    EXPECT_EQ(At(24, 30.5f), RGB(0, 0, 255));
    EXPECT_EQ(At(30, 30.5f), kWhite);
    EXPECT_EQ(At(38, 30.5f), kWhite);
    EXPECT_EQ(At(43, 30.5f), RGB(0, 0, 255));
    EXPECT_EQ(At(50, 30.5f), kWhite);

    // Selected it is red, with its points; half clear it mixes with what is below.
    line.m_bSelected = 1;
    m_gl.Clear(kWhite);
    line.Draw();
    glFinish();
    EXPECT_EQ(At(20, 30.5f), RGB(255, 0, 0));
    line.m_bSelected = 0;
    line.SetTransparency(0.5f);
    m_gl.Clear(kWhite);
    line.Draw();
    glFinish();
    COLORREF mixed = At(20, 30.5f);
    EXPECT_NEAR(GetRValue(mixed), 128, 2);
    EXPECT_EQ(GetBValue(mixed), 255);
}

TEST_F(TopstitchLine, TheOutlineToolMakesALineAlongASectionOnce)
{
    COutlinePart outline;
    CPointRow ring = {Corner(0, 0), Corner(40, 0), Corner(40, 40), Corner(0, 40)};
    outline.SetPoints(ring);
    CLayer layer;
    // Without a current layer the line would belong to nothing.
    EXPECT_FALSE(CreateTopstitchFromOutline(&outline, ClickAt(20, 0.5f)));
    EXPECT_EQ(m_store.TopstitchCount(), 0);
    m_store.m_pCurrentLayer = &layer;
    EXPECT_FALSE(CreateTopstitchFromOutline(&outline, ClickAt(20, 20))); // on no section
    ASSERT_TRUE(CreateTopstitchFromOutline(&outline, ClickAt(20, 0.5f)));
    ASSERT_EQ(m_store.TopstitchCount(), 1);
    CTopstitchLine* pLine = m_store.TopstitchAt(0);
    EXPECT_EQ(layer.GetTopstitchLine(0), pLine);
    EXPECT_EQ(pLine->m_points, CPointRow({ring[0], ring[1]}));
    EXPECT_EQ(pLine->m_nPatternCount, 5);
    EXPECT_EQ(pLine->m_pattern[4].nStyle, 1);
    EXPECT_EQ(pLine->m_pattern[4].nRepeat, 1);
    EXPECT_EQ(pLine->m_fLineWidth, 1.0f);
    EXPECT_FALSE(pLine->m_curve.empty());
    EXPECT_EQ(m_view.m_nSnapshots, 1);
    EXPECT_EQ(m_view.m_nModified, 1);
    // The same section again is refused.
    EXPECT_FALSE(CreateTopstitchFromOutline(&outline, ClickAt(25, -0.5f)));
    EXPECT_EQ(m_store.TopstitchCount(), 1);
    // Another section is a line of its own.
    ASSERT_TRUE(CreateTopstitchFromOutline(&outline, ClickAt(39.5f, 20)));
    EXPECT_EQ(layer.GetTopstitchCount(), 2);
    m_store.m_pCurrentLayer = nullptr;
}

} // namespace
