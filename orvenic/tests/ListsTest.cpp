#include "Orvenic.h"
#include "api/Library.h"
#include "scene/EventList.h"
#include "scene/Light.h"
#include "scene/Viewpoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(EventList, HoldsTheTwentyNewestEvents)
{
    cEventList events;
    for (int i = 1; i <= 25; ++i)
        events.add(WM_LBUTTONDOWN, WPARAM(i), LPARAM(i * 10));
    EXPECT_EQ(events.count(), 20);
    EXPECT_TRUE(events.exists(WM_LBUTTONDOWN));
    EXPECT_TRUE(events.exists(0));
    EXPECT_FALSE(events.exists(WM_CHAR));
    int oldest = 0;
    for (const cEventNode* node = events.newest(); node != nullptr; node = node->pNext)
        oldest = int(node->wParam);
    EXPECT_EQ(oldest, 6) << "the five oldest are gone";
}

TEST(EventList, TakeGivesTheNewestMatchAndFlushEmpties)
{
    cEventList events;
    events.add(WM_KEYDOWN, 1, 0);
    events.add(WM_CHAR, 'a', 0);
    events.add(WM_KEYDOWN, 2, 0);
    events.add(WM_LBUTTONUP, 3, 33);

    EXPECT_EQ(events.take(WM_RBUTTONDOWN), nullptr);
    EXPECT_EQ(events.count(), 4);
    const cEventMessage* taken = events.take(WM_KEYDOWN);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->message, unsigned(WM_KEYDOWN));
    EXPECT_EQ(taken->wParam, WPARAM(2));
    taken = events.take(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->message, unsigned(WM_LBUTTONUP));
    EXPECT_EQ(taken->lParam, LPARAM(33));
    EXPECT_EQ(events.count(), 2);
    EXPECT_EQ(events.take(cEventList::kFlushCode), nullptr);
    EXPECT_EQ(events.count(), 0);
    EXPECT_FALSE(events.exists(0));
    EXPECT_EQ(events.take(0), nullptr);
}

namespace {

cViewpoint* Viewpoint(const char* name)
{
    const float position[3] = {0, 0, 5}, axis[3] = {0, 1, 0};
    return new cViewpoint(name, position, axis, 30.0f, 45.0, 0);
}

std::vector<int> MenuIds(const cVPList& list)
{
    std::vector<int> ids;
    for (const cViewpoint* vp = list.first(); vp != nullptr; vp = vp->m_pNext)
        ids.push_back(vp->m_nMenuId);
    return ids;
}

} // namespace

TEST(ViewpointList, MenuIdentifiersFollowTheLastOneAndNeverRepeat)
{
    cVPList list;
    EXPECT_EQ(list.add(Viewpoint("Standard")), 20200);
    EXPECT_EQ(list.add(Viewpoint("front")), 20201);
    EXPECT_EQ(list.add(Viewpoint("top")), 20202);
    EXPECT_EQ(list.add(Viewpoint("side")), 20203);
    EXPECT_STREQ(list.current()->name(), "side");
    ASSERT_TRUE(list.find(20201));
    list.removeCurrent();
    EXPECT_STREQ(list.current()->name(), "Standard") << "the one before becomes current";
    // Counting the three left would repeat 20203, and its menu item would pick "side".
    EXPECT_EQ(list.add(Viewpoint("back")), 20204);
    EXPECT_EQ(MenuIds(list), (std::vector<int>{20200, 20202, 20203, 20204}));
    while (list.first() != nullptr)
        list.removeCurrent();
    EXPECT_EQ(list.add(Viewpoint("again")), 20200) << "an empty list starts anew";
}

TEST(ViewpointList, FindAndRemove)
{
    cVPList list;
    list.add(Viewpoint("a"));
    list.add(Viewpoint("b"));
    list.add(Viewpoint("c"));
    EXPECT_FALSE(list.findByName("B"));
    EXPECT_FALSE(list.findByName(nullptr));
    EXPECT_TRUE(list.findByName("b"));
    EXPECT_STREQ(list.current()->name(), "b");
    list.first()->m_nListIndex = 4;
    EXPECT_TRUE(list.findIndex(4));
    EXPECT_STREQ(list.current()->name(), "a");
    EXPECT_FALSE(list.find(20299));

    list.removeCurrent();
    EXPECT_STREQ(list.first()->name(), "b");
    EXPECT_STREQ(list.current()->name(), "b") << "the new first one after the first went";
    ASSERT_TRUE(list.findByName("c"));
    list.removeCurrent();
    EXPECT_STREQ(list.last()->name(), "b");
    EXPECT_EQ(list.last()->m_pNext, nullptr);
    list.removeCurrent();
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
    EXPECT_EQ(list.current(), nullptr);
    list.removeCurrent();
}

TEST(ViewpointList, NamesAreCutTo99Characters)
{
    cViewpointRecord record = {};
    std::memset(record.name, 'n', sizeof record.name); // no terminator at all
    record.position[2] = 7.0f;
    record.viewAngle = 30.0;
    record.projectionMode = 1;
    cViewpoint vp(record);
    EXPECT_EQ(std::strlen(vp.name()), 99u);
    EXPECT_EQ(vp.m_position[2], 7.0f);
    EXPECT_EQ(vp.m_dViewAngle, 30.0);
    EXPECT_EQ(vp.m_nProjectionMode, 1);
    const std::string longName(300, 'x');
    cViewpoint* named = Viewpoint(longName.c_str());
    EXPECT_EQ(std::strlen(named->name()), 99u);
    EXPECT_TRUE(named->isType(typeViewpoint));
    delete named;
}

TEST(SceneWindowList, FindsTheFirstEntryOfAWindowAndRemovesTheCursor)
{
    cSPWHList list;
    cScene* s1 = reinterpret_cast<cScene*>(0x1000);
    cScene* s2 = reinterpret_cast<cScene*>(0x2000);
    cScene* s3 = reinterpret_cast<cScene*>(0x3000);
    HWND w1 = reinterpret_cast<HWND>(0x11), w2 = reinterpret_cast<HWND>(0x22);
    list.append(s1, w1);
    list.append(s2, w2);
    list.append(s3, w2);
    EXPECT_EQ(list.sceneOf(w2), s2) << "the first entry of a window wins";
    EXPECT_EQ(list.sceneOf(nullptr), nullptr);
    EXPECT_EQ(list.sceneOf(reinterpret_cast<HWND>(0x33)), nullptr);
    list.removeCurrent();
    EXPECT_EQ(list.cursor()->pScene, s1) << "the cursor moves to the entry before";
    EXPECT_EQ(list.sceneOf(w2), s3);
    list.removeCurrent();
    EXPECT_EQ(list.first()->pNext, nullptr);
    list.append(s2, w2);
    ASSERT_TRUE(list.find(w1));
    list.removeCurrent();
    EXPECT_EQ(list.cursor()->pScene, s2) << "after the first, the new first one";
    EXPECT_EQ(list.first()->pScene, s2);
}

TEST(Light, ConstructionValuesAndCopy)
{
    cLight light;
    EXPECT_TRUE(light.isType(typeLight));
    EXPECT_EQ(light.m_bOn, 0);
    EXPECT_EQ(light.m_bWorldPosition, 1);
    EXPECT_EQ(light.m_diffuse[0], 0.8f);
    EXPECT_EQ(light.m_position[3], 0.0f);
    EXPECT_EQ(light.m_spotDirection[2], -1.0f);
    EXPECT_EQ(light.m_fSpotCutoff, 180.0f);

    cLight other;
    other.m_bOn = 1;
    other.m_bAmbientEqual = 0;
    other.m_ambient[0] = 1.0f;
    other.m_ambient[3] = 0.5f;
    other.m_specular[3] = 0.0f;
    other.m_position[3] = 1.0f;
    other.m_fQuadraticAttenuation = 0.25f;
    other.setName("other");
    light.copyFrom(other);
    EXPECT_EQ(light.m_bOn, 1);
    EXPECT_EQ(light.m_bAmbientEqual, 0);
    EXPECT_EQ(light.m_ambient[0], 1.0f);
    EXPECT_EQ(light.m_ambient[3], 1.0f) << "alpha is always 1";
    EXPECT_EQ(light.m_specular[3], 1.0f);
    EXPECT_EQ(light.m_position[3], 1.0f);
    EXPECT_EQ(light.m_fQuadraticAttenuation, 0.25f);
    EXPECT_EQ(light.name(), nullptr) << "the name stays";
}

TEST(Object, NamesAreOwnedCopies)
{
    char text[] = "first";
    cLight named;
    named.setName(text);
    text[0] = 'F';
    EXPECT_STREQ(named.name(), "first");
    named.setName(nullptr);
    EXPECT_STREQ(named.name(), "first");
    named.setName("second");
    EXPECT_STREQ(named.name(), "second");
    EXPECT_FALSE(named.isType(typeScene));
    EXPECT_EQ(named.type(), 8002);
}
