// The main frame's six scene lists: look-ups, insertion order, removal and ownership.
#include "MainFrm.h"

#include "ButtonAdornment.h"
#include "ControlPoint.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_deleted;

// A scene object that notes its deletion.
template <class Base> class CNoted : public Base {
public:
    explicit CNoted(const char* name) : m_name(name) {}
    ~CNoted() override { g_deleted.push_back(m_name); }
    std::string m_name;
};

std::vector<std::string> LayerNames(const CMainFrame& frame)
{
    std::vector<std::string> names;
    for (int i = 0; i < frame.GetLayerCount(); i++)
        names.push_back(static_cast<CNoted<CLayer>*>(frame.GetLayer(i))->m_name);
    return names;
}

std::vector<int> Slots(const CMainFrame& frame)
{
    std::vector<int> slots;
    for (int i = 0; i < frame.m_layerSlots.GetSize(); i++)
        slots.push_back(frame.m_layerSlots[i]);
    return slots;
}

// One object of each kind, added through the frame's own adders.
void FillScene(CMainFrame& frame)
{
    frame.AppendLayer(new CNoted<CLayer>("layer"));
    frame.AddOutline(new CNoted<COutlinePart>("outline"));
    frame.AddGrid(new CNoted<CFabricGrid>("grid"));
    frame.AddPoint(new CNoted<CControlPoint>("point"));
    frame.AddTopstitchLine(new CNoted<CTopstitchLine>("topstitch"));
    frame.AddAdornment(new CNoted<CButtonAdornment>("button"));
}

class SceneLists : public ::testing::Test {
protected:
    void SetUp() override { g_deleted.clear(); }
    CMainFrame m_frame;
};

TEST_F(SceneLists, IndicesOutsideAListGiveNull)
{
    FillScene(m_frame);
    for (int i : {-1, 1, 1000}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_frame.GetLayer(i), nullptr);
        EXPECT_EQ(m_frame.GetOutline(i), nullptr);
        EXPECT_EQ(m_frame.GetGrid(i), nullptr);
        EXPECT_EQ(m_frame.GetPoint(i), nullptr);
        EXPECT_EQ(m_frame.GetTopstitchLine(i), nullptr);
        EXPECT_EQ(m_frame.GetAdornment(i), nullptr);
    }
    EXPECT_NE(m_frame.GetLayer(0), nullptr);
    EXPECT_NE(m_frame.GetAdornment(0), nullptr);
}

TEST_F(SceneLists, AddersIgnoreNullExceptTheButtonList)
{
    m_frame.AddOutline(nullptr);
    m_frame.AddGrid(nullptr);
    m_frame.AddPoint(nullptr);
    m_frame.AddTopstitchLine(nullptr);
    m_frame.AddAdornment(nullptr);
    EXPECT_EQ(m_frame.GetOutlineCount() + m_frame.GetGridCount() + m_frame.GetPointCount() +
                  m_frame.GetTopstitchCount(),
              0);
    EXPECT_EQ(m_frame.GetAdornmentCount(), 1);
}

TEST_F(SceneLists, PointAndLayerLookUpsGoByPointer)
{
    CControlPoint* a = new CNoted<CControlPoint>("a");
    CControlPoint* b = new CNoted<CControlPoint>("b");
    CNoted<CControlPoint> outside("outside");
    m_frame.AddPoint(a);
    m_frame.AddPoint(b);
    EXPECT_EQ(m_frame.FindPointIndex(b), 1);
    EXPECT_EQ(m_frame.FindPointIndex(&outside), -1);
    EXPECT_EQ(m_frame.FindPointIndex(nullptr), -1);
    EXPECT_TRUE(m_frame.HasPoint(a));
    EXPECT_FALSE(m_frame.HasPoint(&outside));
    EXPECT_FALSE(m_frame.HasPoint(nullptr));

    CLayer* l = new CNoted<CLayer>("l");
    m_frame.AppendLayer(l);
    EXPECT_EQ(m_frame.FindLayerIndex(l), 0);
    EXPECT_EQ(m_frame.FindLayerIndex(nullptr), -1);
}

// Readers share points: an equal point found is the one already in the list, the oldest first.
TEST_F(SceneLists, FindEqualPointGivesTheOlderEqualObject)
{
    auto at = [](const char* name, float x, float y) {
        CControlPoint* p = new CNoted<CControlPoint>(name);
        p->m_fX = x;
        p->m_fY = y;
        return p;
    };
    CControlPoint* older = at("older", 1, 2);
    CControlPoint* newer = at("newer", 1, 2);
    CControlPoint* other = at("other", 3, 4);
    m_frame.AddPoint(other);
    m_frame.AddPoint(older);
    m_frame.AddPoint(newer);

    CNoted<CControlPoint> read("read"); // what a reader just made: not in the list
    read.m_fX = 1;
    read.m_fY = 2;
    read.m_nType = 0; // the type is not compared
    read.m_bSelected = 1;
    CControlPoint* found = nullptr;
    EXPECT_TRUE(m_frame.FindEqualPoint(&read, found));
    EXPECT_EQ(found, older);
    EXPECT_TRUE(m_frame.FindEqualPoint(newer, found));
    EXPECT_EQ(found, older);
    EXPECT_TRUE(m_frame.FindEqualPoint(other, found));
    EXPECT_EQ(found, other);

    read.m_fY = 2.5f;
    found = other;
    EXPECT_FALSE(m_frame.FindEqualPoint(&read, found));
    EXPECT_EQ(found, other);
    EXPECT_FALSE(m_frame.FindEqualPoint(nullptr, found));
}

struct InsertCase {
    const char* name;
    int index;
    int direction;
    std::vector<std::string> order;
};

TEST_F(SceneLists, InsertLayerPutsTheLayerBeforeOrAfterTheIndex)
{
    const InsertCase cases[] = {
        {"index -1 appends", -1, 1, {"A", "B", "C", "new"}},
        {"index 0, direction -1 puts it first", 0, -1, {"new", "A", "B", "C"}},
        {"index 0, direction 1 puts it second", 0, 1, {"A", "new", "B", "C"}},
        {"any direction but -1 goes after", 1, 0, {"A", "B", "new", "C"}},
        {"after the last", 2, 1, {"A", "B", "C", "new"}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMainFrame frame;
        for (const char* name : {"A", "B", "C"})
            frame.AppendLayer(new CNoted<CLayer>(name));
        frame.InsertLayer(c.index, new CNoted<CLayer>("new"), c.direction);
        EXPECT_EQ(LayerNames(frame), c.order);
        EXPECT_EQ(Slots(frame), (std::vector<int>{0, 1, 2, 3}));
    }
    m_frame.InsertLayer(0, nullptr, 1);
    m_frame.InsertLayer(-1, nullptr, 1);
    EXPECT_EQ(m_frame.GetLayerCount(), 0);
    EXPECT_TRUE(Slots(m_frame).empty());
}

TEST_F(SceneLists, SwapLayersOnlyInsideTheList)
{
    for (const char* name : {"A", "B", "C"})
        m_frame.AppendLayer(new CNoted<CLayer>(name));
    m_frame.SwapLayers(0, 2);
    EXPECT_EQ(LayerNames(m_frame), (std::vector<std::string>{"C", "B", "A"}));
    for (auto ab : {std::make_pair(-1, 0), std::make_pair(0, 3), std::make_pair(3, 3)}) {
        m_frame.SwapLayers(ab.first, ab.second);
        EXPECT_EQ(LayerNames(m_frame), (std::vector<std::string>{"C", "B", "A"}));
    }
}

TEST_F(SceneLists, RemoveSceneItemDeletesTheObjectOfItsKind)
{
    struct Case {
        int kind;
        const char* deleted;
    } cases[] = {
        {CMainFrame::itemLayer, "layer"},   {CMainFrame::itemOutline, "outline"},
        {CMainFrame::itemGrid, "grid"},     {CMainFrame::itemPoint, "point"},
        {CMainFrame::itemTopstitch, "topstitch"}, {CMainFrame::itemButton, "button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        CMainFrame frame;
        FillScene(frame);
        g_deleted.clear();
        for (int bad : {-1, 1})
            frame.RemoveSceneItem(bad, c.kind);
        frame.RemoveSceneItem(0, 0);
        frame.RemoveSceneItem(0, 7);
        EXPECT_TRUE(g_deleted.empty());
        frame.RemoveSceneItem(0, c.kind);
        EXPECT_EQ(g_deleted, std::vector<std::string>{c.deleted});
        EXPECT_EQ(frame.GetLayerCount() + frame.GetOutlineCount() + frame.GetGridCount() + frame.GetPointCount() +
                      frame.GetTopstitchCount() + frame.GetAdornmentCount(),
                  5);
        g_deleted.clear();
    }
}

TEST_F(SceneLists, ClearSceneDeletesEverythingInItsOrder)
{
    FillScene(m_frame);
    m_frame.AppendLayer(new CNoted<CLayer>("second layer"));
    m_frame.ClearScene();
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"outline", "grid", "layer", "second layer", "topstitch", "button",
                                                   "point"}));
    EXPECT_EQ(m_frame.GetLayerCount() + m_frame.GetOutlineCount() + m_frame.GetGridCount() + m_frame.GetPointCount() +
                  m_frame.GetTopstitchCount() + m_frame.GetAdornmentCount(),
              0);
    EXPECT_TRUE(Slots(m_frame).empty());
}

TEST_F(SceneLists, TheFrameOwnsWhatIsLeft)
{
    {
        CMainFrame frame;
        FillScene(frame);
    }
    EXPECT_EQ(g_deleted.size(), 6u);
}

} // namespace
