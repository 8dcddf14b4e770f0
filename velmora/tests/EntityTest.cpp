#include "ShxEntity.h"
#include "ShxFixtures.h"
#include "ShxTextState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using shxtest::Describe;
using shxtest::Num;

namespace {

// Records the drawing calls as text.
class CRecordingPainter : public CShxPainter {
public:
    void MoveTo(int x, int y) override { Log("M " + std::to_string(x) + "," + std::to_string(y)); }
    void LineTo(int x, int y) override { Log("L " + std::to_string(x) + "," + std::to_string(y)); }
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override
    {
        Log("A " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b) + " " +
            std::to_string(xs) + "," + std::to_string(ys) + " " + std::to_string(xe) + "," + std::to_string(ye));
    }
    std::string calls;

private:
    void Log(const std::string& s) { calls += (calls.empty() ? "" : "; ") + s; }
};

// The engine's process-wide formats and output list, restored after each test.
class EntityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_current = g_fmtCurrent;
        m_reference = g_fmtReference;
        m_pList = g_pVertexList;
        g_pVertexList = &m_list;
    }
    void TearDown() override
    {
        g_fmtCurrent = m_current;
        g_fmtReference = m_reference;
        g_pVertexList = m_pList;
    }
    std::string ListText()
    {
        std::string s;
        for (uint32_t i = 0; i < m_list.GetSize(); ++i) {
            Vertex v = m_list.GetAt(i);
            s += (s.empty() ? "" : " ") + Num(v.x) + "," + Num(v.y);
        }
        return s;
    }

    CSArray<Vertex> m_list{5};

private:
    _FontDispPurpoAdjParam m_current{0, 0};
    _FontDispPurpoAdjParam m_reference{0, 0};
    CSArray<Vertex>* m_pList = nullptr;
};

CShxPolyline* Poly(std::initializer_list<Vertex> points)
{
    CShxPolyline* p = new CShxPolyline;
    for (const Vertex& v : points)
        p->AddVertex(v);
    return p;
}

struct ArcExtentCase {
    const char* name;
    Vertex centre, start, end;
    double minX, maxX, minY, maxY;
};

void PrintTo(const ArcExtentCase& c, std::ostream* os) { *os << c.name; }

class ArcExtents : public ::testing::TestWithParam<ArcExtentCase> {};

TEST_P(ArcExtents, CountTheAxisExtremesTheArcPasses)
{
    const ArcExtentCase& c = GetParam();
    CShxArc a(c.centre, c.start, c.end);
    EXPECT_NEAR(a.MinX(), c.minX, 1e-12) << c.name;
    EXPECT_NEAR(a.MaxX(), c.maxX, 1e-12) << c.name;
    EXPECT_NEAR(a.MinY(), c.minY, 1e-12) << c.name;
    EXPECT_NEAR(a.MaxY(), c.maxY, 1e-12) << c.name;
}

const double kS2 = sqrt(2.0);
const double kC350 = cos(350 * 3.14159265358979323846 / 180), kS350 = sin(350 * 3.14159265358979323846 / 180);

const ArcExtentCase kArcExtentCases[] = {
    {"quarter from 90 to 180 degrees", {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, -1, 0, 0, 1},
    {"from 135 to 225 degrees passes 180", {0, 0, 0}, {-1, 1, 0}, {-1, -1, 0}, -kS2, -1, -1, 1},
    {"from 350 to 10 degrees passes 0", {0, 0, 0}, {kC350, kS350, 0}, {kC350, -kS350, 0}, kC350, 1, kS350, -kS350},
    {"lower half about (2, 3)", {2, 3, 0}, {1, 3, 0}, {3, 3, 0}, 1, 3, 2, 3},
    {"three quarters from 0 to 270", {0, 0, 0}, {2, 0, 0}, {0, -2, 0}, -2, 2, -2, 2},
    // A full circle's end is its start again; rounding must not make it a point.
    {"full circle", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, -1, 1, -1, 1},
    {"full circle with a rounded end", {5, 5, 0}, {6, 5, 0}, {6, 5 - 1e-15, 0}, 4, 6, 4, 6},
};

INSTANTIATE_TEST_SUITE_P(Cases, ArcExtents, ::testing::ValuesIn(kArcExtentCases));

TEST_F(EntityTest, PolylineExtentsAndTheEmptySentinel)
{
    std::unique_ptr<CShxPolyline> p(Poly({{1, -2, 0}, {-3, 4, 0}, {2, 0, 0}}));
    EXPECT_EQ(p->MinX(), -3);
    EXPECT_EQ(p->MaxX(), 2);
    EXPECT_EQ(p->MinY(), -2);
    EXPECT_EQ(p->MaxY(), 4);
    CShxPolyline empty;
    EXPECT_GE(empty.MinX(), 1e12);
    EXPECT_LE(empty.MaxY(), -1e12);
}

TEST_F(EntityTest, TransformsMoveEveryVertexOfArcsAndPolylines)
{
    g_fmtReference.rect.first = Vertex(1, 1, 0);
    g_fmtCurrent.rect.first = Vertex(10, 20, 0);
    struct Step {
        const char* name;
        void (*apply)(CShxEntity&);
        const char* expected;
    };
    const Step steps[] = {
        {"MoveX", [](CShxEntity& e) { e.MoveX(1.5); }, "P 2.5,1 3.5,2; A 1.5,0 2.5,0 1.5,1"},
        {"MoveY", [](CShxEntity& e) { e.MoveY(-1); }, "P 1,0 2,1; A 0,-1 1,-1 0,0"},
        {"ScaleBy about the origin", [](CShxEntity& e) { e.ScaleBy(2); }, "P 2,2 4,4; A 0,0 2,0 0,2"},
        {"MirrorY keeps start and end", [](CShxEntity& e) { e.MirrorY(); }, "P 1,-1 2,-2; A 0,0 1,0 0,-1"},
        {"ScaleAbout the reference onto the target", [](CShxEntity& e) { e.ScaleAbout(3); },
         "P 10,20 13,23; A 7,17 10,17 7,20"},
        {"ScaleXYAbout", [](CShxEntity& e) { e.ScaleXYAbout(2, -1); }, "P 10,20 12,19; A 8,21 10,21 8,20"},
    };
    for (const Step& s : steps) {
        CShxGroup g;
        g.Add(Poly({{1, 1, 0}, {2, 2, 0}}));
        g.Add(new CShxArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
        for (int i = 0; i < g.GetCount(); ++i)
            s.apply(*g.GetAt(i));
        EXPECT_EQ(Describe(g), s.expected) << s.name;
    }
}

TEST_F(EntityTest, RotateTurnsClockwiseForAPositiveAngle)
{
    g_fmtCurrent.rotation.angle = 90;
    g_fmtCurrent.rotation.centre = Vertex(1, 1, 0);
    CShxGroup g;
    g.Add(Poly({{1, 1, 0}, {3, 1, 0}, {3, 2, 0}}));
    g.Add(new CShxArc({1, 1, 0}, {2, 1, 0}, {1, 2, 0}));
    for (int i = 0; i < g.GetCount(); ++i)
        g.GetAt(i)->Rotate();
    EXPECT_EQ(Describe(g), "P 1,1 1,-1 2,-1; A 1,1 1,0 2,1");
}

TEST_F(EntityTest, GroupKeepsTheBaseBehaviourForTransforms)
{
    CShxGroup g;
    g.Add(Poly({{1, 1, 0}, {2, 2, 0}}));
    g.MoveX(5);
    g.ScaleBy(3);
    g.MirrorY();
    g.Rotate();
    EXPECT_EQ(Describe(g), "P 1,1 2,2");
    EXPECT_EQ(g.MaxX(), 0.0);
    EXPECT_EQ(g.GetType(), 3);
    g.Add(nullptr);
    EXPECT_EQ(g.GetCount(), 1);
}

TEST_F(EntityTest, EmitPointsGivesSegmentPairsAndMarkedArcs)
{
    m_list.Add(Vertex(99, 99, 0)); // a previous call's output is replaced
    CShxGroup g;
    g.Add(Poly({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}));
    g.Add(new CShxArc({1, 2, 0}, {2, 2, 0}, {1, 3, 0}));
    g.Add(Poly({{5, 5, 0}}));
    EXPECT_TRUE(g.EmitPoints());
    EXPECT_EQ(ListText(), "0,0 1,0 1,0 1,2 10000000001,10000000002 10000000002,10000000002 10000000001,10000000003");

    g_pVertexList = nullptr;
    EXPECT_FALSE(g.EmitPoints());
    EXPECT_FALSE(g.GetAt(0)->EmitPoints());
}

TEST_F(EntityTest, DrawTruncatesTowardZero)
{
    CShxGroup g;
    g.Add(Poly({{1.9, -1.9, 0}, {10.5, 3.99, 0}}));
    // Radius from the centre to the start in three dimensions: 5.
    g.Add(new CShxArc({10.5, 10.5, 0}, {13.5, 10.5, 4}, {10.5, 15.7, 0}));
    CRecordingPainter dc;
    g.Draw(dc);
    EXPECT_EQ(dc.calls, "M 1,-1; L 1,-1; L 10,3; A 5,5,15,15 13,10 10,15");
}

TEST_F(EntityTest, DrawClampsCoordinatesOutsideTheIntRange)
{
    CShxGroup g;
    g.Add(Poly({{1e300, -1e300, 0}, {NAN, 2, 0}}));
    CRecordingPainter dc;
    g.Draw(dc);
    EXPECT_EQ(dc.calls, "M 2147483647,-2147483648; L 2147483647,-2147483648; L 0,2");
}

} // namespace
