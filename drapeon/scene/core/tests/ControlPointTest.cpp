// Control points: defaults, zoom-sized handles, copies and comparison, handle updates and hit
// tests, and the 96-byte record with its damaged forms; the float rectangle.
#include "ControlPoint.h"
#include "FloatRect.h"
#include "ViewZoom.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

typedef std::vector<uint8_t> Bytes;

// A view zoom for the length of a test.
class ZoomedTest : public ::testing::Test {
protected:
    void SetUp() override { SetViewZoomSource(&m_fZoom); }
    void TearDown() override { SetViewZoomSource(nullptr); }
    float m_fZoom = 1;
};

Bytes Record(const CControlPoint& p)
{
    uint8_t out[CControlPoint::kRecordSize];
    p.EncodeRecord(out);
    return Bytes(out, out + sizeof out);
}

void PutFloat(Bytes& b, size_t field, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    for (int i = 0; i < 4; i++)
        b[4 * field + i] = uint8_t(v >> (8 * i));
}

float GetFloat(const Bytes& b, size_t field)
{
    uint32_t v = b[4 * field] | b[4 * field + 1] << 8 | b[4 * field + 2] << 16 | (uint32_t)b[4 * field + 3] << 24;
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// Exact values: angles of 0 keep the offsets exact.
CControlPoint GoldenPoint()
{
    CControlPoint p;
    p.m_fX = 1;
    p.m_fY = 2;
    p.m_fZ = 3;
    p.m_nType = 2;
    p.m_fLength1 = 4;
    p.m_fAngle1 = 0;
    p.m_fLength2 = 2;
    p.m_fAngle2 = 0;
    p.UpdateHandles();
    p.m_fS = 0.25f;
    p.m_fT = 0.75f;
    p.m_fDz1 = 0.5f;
    p.m_fDz2 = -1;
    p.m_dNormal[2] = 1;
    return p;
}

TEST(ControlPoint, DefaultsStartAtTheOrigin)
{
    CControlPoint p;
    EXPECT_EQ(p.m_bSelected, 0);
    EXPECT_EQ(p.m_fX, 0.0f);
    EXPECT_EQ(p.m_fY, 0.0f);
    EXPECT_EQ(p.m_fZ, 0.0f);
    EXPECT_EQ(p.m_fLength1, 3.0f);
    EXPECT_EQ(p.m_fAngle1, -3.05f);
    EXPECT_EQ(p.m_fLength2, 4.0f);
    EXPECT_EQ(p.m_fAngle2, -1.66f);
    EXPECT_EQ(p.m_nType, 1);
    EXPECT_EQ(p.m_nFlag, 1);
    EXPECT_EQ(p.m_fDx1, -2.0f);
    EXPECT_EQ(p.m_fDx2, -0.3f);
    EXPECT_EQ(p.m_fDy1, 0.0f);
    EXPECT_EQ(p.m_fDy2, -4.0f);
    EXPECT_EQ(p.m_dNormal[0], 0.0);
    EXPECT_EQ(p.m_fS, 0.0f);
}

TEST_F(ZoomedTest, SetPositionSizesTheHandlesForTheZoom)
{
    for (float zoom : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(zoom);
        m_fZoom = zoom;
        CControlPoint p;
        p.m_bSelected = 1;
        p.m_nType = 2;
        p.m_fS = 7;
        p.m_dNormal[1] = 3;
        p.SetPosition(4, 5, 6);
        EXPECT_EQ(p.m_fX, 4.0f);
        EXPECT_EQ(p.m_fY, 5.0f);
        EXPECT_EQ(p.m_fZ, 6.0f);
        EXPECT_EQ(p.m_bSelected, 0);
        EXPECT_EQ(p.m_nType, 1);
        EXPECT_FLOAT_EQ(p.m_fLength1, 5 / zoom);
        EXPECT_FLOAT_EQ(p.m_fLength2, 6 / zoom);
        EXPECT_FLOAT_EQ(p.m_fDx1, -4.98f / zoom);
        EXPECT_FLOAT_EQ(p.m_fDx2, -0.53f / zoom);
        EXPECT_FLOAT_EQ(p.m_fDy1, 0.46f / zoom);
        EXPECT_FLOAT_EQ(p.m_fDy2, -5.98f / zoom);
        EXPECT_EQ(p.m_fS, 0.0f);
        EXPECT_EQ(p.m_dNormal[1], 0.0);
        CControlPoint q(4, 5, 6); // the constructor with a position does the same
        EXPECT_TRUE(q.Equals(p));
    }
}

TEST(ControlPoint, CopiesKeepOrLeaveTheSelection)
{
    CControlPoint selected = GoldenPoint();
    selected.m_bSelected = 1;
    CControlPoint copy(selected);
    EXPECT_EQ(copy.m_bSelected, 1);
    CControlPoint target;
    target.Assign(selected);
    EXPECT_EQ(target.m_bSelected, 0);
    EXPECT_TRUE(target.Equals(selected));
    EXPECT_EQ(target.m_nType, 2);
    EXPECT_EQ(target.m_dNormal[2], 1.0);
}

TEST(ControlPoint, EqualsComparesPositionHandlesAndTextureOnly)
{
    struct Case {
        const char* name;
        void (*change)(CControlPoint&);
        bool equal;
    } cases[] = {
        {"point type", [](CControlPoint& p) { p.m_nType = 0; }, true},
        {"flag", [](CControlPoint& p) { p.m_nFlag = 5; }, true},
        {"selection", [](CControlPoint& p) { p.m_bSelected = 1; }, true},
        {"mesh normal", [](CControlPoint& p) { p.m_dNormal[0] = 1; }, true},
        {"x", [](CControlPoint& p) { p.m_fX += 1; }, false},
        {"z", [](CControlPoint& p) { p.m_fZ += 1; }, false},
        {"angle 2", [](CControlPoint& p) { p.m_fAngle2 += 1; }, false},
        {"length 1", [](CControlPoint& p) { p.m_fLength1 += 1; }, false},
        {"dy1", [](CControlPoint& p) { p.m_fDy1 += 1; }, false},
        {"dz2", [](CControlPoint& p) { p.m_fDz2 += 1; }, false},
        {"third texture value", [](CControlPoint& p) { p.m_fTexture3 += 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CControlPoint a = GoldenPoint(), b = GoldenPoint();
        c.change(b);
        EXPECT_EQ(a.Equals(b), c.equal);
        EXPECT_EQ(b.Equals(a), c.equal);
    }
}

TEST(ControlPoint, HandleOperationsKeepTheOffsetsInStep)
{
    CControlPoint p;
    p.UpdateHandles();
    EXPECT_FLOAT_EQ(p.m_fDx1, 3 * std::cos(-3.05f));
    EXPECT_FLOAT_EQ(p.m_fDy1, 3 * std::sin(-3.05f));
    EXPECT_FLOAT_EQ(p.m_fDx2, 4 * std::cos(-1.66f));

    p.ResetHandles();
    EXPECT_EQ(p.m_fLength1, 0.5f);
    EXPECT_EQ(p.m_fLength2, 0.6f);
    EXPECT_FLOAT_EQ(p.m_fDy2, 0.6f * std::sin(-1.66f));

    p.m_fAngle1 = 1;
    p.m_fAngle2 = 2;
    p.ScaleHandles(0.5f);
    EXPECT_EQ(p.m_fLength1, 1.0f);
    EXPECT_EQ(p.m_fLength2, 1.2f);
    EXPECT_EQ(p.m_fAngle1, -3.05f);
    EXPECT_EQ(p.m_fAngle2, -1.66f);

    p.SwapHandles();
    EXPECT_EQ(p.m_fLength1, 1.2f);
    EXPECT_EQ(p.m_fAngle1, -1.66f);
    EXPECT_EQ(p.m_fLength2, 1.0f);
    EXPECT_EQ(p.m_fAngle2, -3.05f);
    EXPECT_FLOAT_EQ(p.m_fDx1, 1.2f * std::cos(-1.66f));

    p.m_fDz1 = 9;
    p.MoveBy(2, -3);
    EXPECT_EQ(p.m_fX, 2.0f);
    EXPECT_EQ(p.m_fY, -3.0f);
    EXPECT_EQ(p.m_fDz1, 9.0f); // z offsets are never computed
}

// Only angle 2 is wrapped, and by pi: the handle is symmetric, so its line does not change.
TEST(ControlPoint, AngleTwoWrapsByPi)
{
    struct Case {
        float angle, wrapped;
    } cases[] = {{4.0f, 4.0f - 3.1415925f}, {-4.0f, -4.0f + 3.1415925f}, {3.0f, 3.0f}, {-3.0f, -3.0f}};
    for (const Case& c : cases) {
        CControlPoint p;
        p.m_fAngle2 = c.angle;
        p.m_fAngle1 = 5;
        p.UpdateHandles();
        EXPECT_EQ(p.m_fAngle2, c.wrapped) << c.angle;
        EXPECT_EQ(p.m_fAngle1, 5.0f);
    }
}

TEST(ControlPoint, SetHandleOnlyOnASelectedPointAndAKnownHandle)
{
    CControlPoint p = GoldenPoint();
    CControlPoint before = p;
    p.SetHandle(7, 1, CControlPoint::handleOne);
    EXPECT_TRUE(p.Equals(before)); // unselected
    p.m_bSelected = 1;
    p.SetHandle(7, 1, 1003);
    EXPECT_TRUE(p.Equals(before));
    p.SetHandle(7, 0, CControlPoint::handleOne);
    EXPECT_EQ(p.m_fLength1, 7.0f);
    EXPECT_EQ(p.m_fDx1, 7.0f);
    p.SetHandle(3, 0, CControlPoint::handleTwo);
    EXPECT_EQ(p.m_fDx2, 3.0f);
}

TEST_F(ZoomedTest, HitHandleReachesOneOverZoom)
{
    // A point at (10, 10) with handle 1 along x (ends at 6 and 14) and handle 2 along y (ends
    // at 7 and 13).
    auto point = []() {
        CControlPoint p;
        p.m_fX = 10;
        p.m_fY = 10;
        p.m_fLength1 = 4;
        p.m_fAngle1 = 0;
        p.m_fLength2 = 3;
        p.m_fAngle2 = 1.5707964f;
        p.UpdateHandles();
        p.m_fDx2 = 0; // exactly vertical
        p.m_bSelected = 1;
        return p;
    };
    struct Case {
        const char* name;
        float zoom, x, y;
        bool selected;
        bool hit;
        int which;
    } cases[] = {
        {"exactly one unit beyond the end of handle 1", 1, 15, 10, true, true, 1001},
        {"the other end of handle 1", 1, 5.5f, 10, true, true, 1001},
        {"just out of reach", 1, 15.01f, 10, true, false, 0},
        {"end of handle 2", 1, 10, 13.5f, true, true, 1002},
        {"zoomed in, the reach shrinks", 2, 15, 10, true, false, 0},
        {"zoomed in, half a unit still reaches", 2, 14.5f, 10, true, true, 1001},
        {"an unselected point has no handles", 1, 14, 10, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_fZoom = c.zoom;
        CControlPoint p = point();
        p.m_bSelected = c.selected;
        CControlPoint mouse;
        mouse.m_fX = c.x;
        mouse.m_fY = c.y;
        int which = -7;
        EXPECT_EQ(p.HitHandle(&which, mouse), c.hit);
        EXPECT_EQ(which, c.hit ? c.which : -7);
    }
}

TEST_F(ZoomedTest, HitHandlePrefersHandleOneAndSkipsShortHandles)
{
    CControlPoint p;
    p.m_fX = 10;
    p.m_bSelected = 1;
    p.m_fLength1 = 2;
    p.m_fAngle1 = 0;
    p.m_fLength2 = 2;
    p.m_fAngle2 = 0.1f; // both handles end near (12, 0)
    p.UpdateHandles();
    CControlPoint mouse;
    mouse.m_fX = 12;
    int which = 0;
    ASSERT_TRUE(p.HitHandle(&which, mouse));
    EXPECT_EQ(which, 1001);
    p.m_fLength1 = 0.5f; // shorter than the reach: cannot be hit, even on its end
    p.UpdateHandles();
    mouse.m_fX = 10.5f;
    EXPECT_FALSE(p.HitHandle(&which, mouse));
}

TEST(PointRecord, GoldenBytes)
{
    EXPECT_EQ(Record(GoldenPoint()), HexBytes("0000803F 00000040 00004040 02000000"
                                              "00008040 00000000 00000040 00000000"
                                              "00008040 00000040 0000803E 0000803E 00000000 0000403F"
                                              "0000003F 000080BF 00000000"
                                              "0000000000000000 0000000000000000 000000000000F03F"
                                              "01000000"));
}

TEST(PointRecord, ReadingRecomputesTheOffsets)
{
    CControlPoint written;
    written.m_fX = 5;
    written.m_fY = -6;
    written.m_nType = 0;
    written.m_nFlag = 3;
    written.m_fS = 0.5f;
    written.m_fT = 0.125f;
    written.m_fTexture3 = 2;
    written.m_dNormal[0] = 0.25;
    written.m_fDz2 = 4;
    Bytes bytes = Record(written);
    CControlPoint read;
    read.m_bSelected = 1;
    ASSERT_TRUE(read.DecodeRecord(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_fX, 5.0f);
    EXPECT_EQ(read.m_fY, -6.0f);
    EXPECT_EQ(read.m_nType, 0);
    EXPECT_EQ(read.m_nFlag, 3);
    EXPECT_EQ(read.m_fLength1, 3.0f);
    EXPECT_EQ(read.m_fAngle2, -1.66f);
    EXPECT_EQ(read.m_fS, 0.5f);
    EXPECT_EQ(read.m_fT, 0.125f);
    EXPECT_EQ(read.m_fTexture3, 2.0f);
    EXPECT_EQ(read.m_dNormal[0], 0.25);
    EXPECT_EQ(read.m_fDz2, 4.0f);
    EXPECT_EQ(read.m_bSelected, 1);                     // not in the record
    EXPECT_FLOAT_EQ(read.m_fDx1, 3 * std::cos(-3.05f)); // not the constructor's -2.0
    EXPECT_FLOAT_EQ(read.m_fDy1, 3 * std::sin(-3.05f));
}

TEST(PointRecord, FieldsTheReaderIgnoresOrWraps)
{
    Bytes bytes = Record(GoldenPoint());
    EXPECT_EQ(GetFloat(bytes, 10), GetFloat(bytes, 11)); // field 12 repeats field 11
    // Fields 9, 10 and 13 (dx1, dx2, dy2) have no effect; the later of 11 and 12 gives s.
    PutFloat(bytes, 8, 100);
    PutFloat(bytes, 9, -100);
    PutFloat(bytes, 12, 55);
    PutFloat(bytes, 10, 1);
    PutFloat(bytes, 11, 0.5f);
    CControlPoint p;
    ASSERT_TRUE(p.DecodeRecord(bytes.data(), bytes.size()));
    EXPECT_EQ(p.m_fDx1, 4.0f);
    EXPECT_EQ(p.m_fDx2, 2.0f);
    EXPECT_EQ(p.m_fDy2, 0.0f);
    EXPECT_EQ(p.m_fS, 0.5f);
    // An angle 2 beyond pi comes back wrapped.
    for (float angle : {4.0f, -4.0f}) {
        PutFloat(bytes, 7, angle);
        ASSERT_TRUE(p.DecodeRecord(bytes.data(), bytes.size()));
        EXPECT_EQ(p.m_fAngle2, angle > 0 ? 4.0f - 3.1415925f : -4.0f + 3.1415925f);
    }
}

TEST(PointRecord, DamagedRecordsAreRefusedAndChangeNothing)
{
    const Bytes valid = Record(GoldenPoint());
    CControlPoint untouched;
    untouched.m_fX = 42;
    for (size_t n = 0; n < valid.size(); n++) {
        CControlPoint p = untouched;
        EXPECT_FALSE(p.DecodeRecord(valid.data(), n)) << n;
        EXPECT_TRUE(p.Equals(untouched)) << n;
    }
    EXPECT_FALSE(untouched.DecodeRecord(nullptr, 96));

    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        size_t field;
        float value;
    } cases[] = {{"x not a number", 0, nan},
                 {"infinite length", 4, inf},
                 {"angle 2 not a number", 7, nan},
                 {"infinite texture t", 13, -inf},
                 {"dz1 not a number", 14, nan}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = valid;
        PutFloat(bytes, c.field, c.value);
        CControlPoint p = untouched;
        EXPECT_FALSE(p.DecodeRecord(bytes.data(), bytes.size()));
        EXPECT_TRUE(p.Equals(untouched));
    }
    Bytes bytes = valid;
    bytes[75] = 0x7F; // the top bytes of the normal's x: an infinite double
    bytes[74] = 0xF0;
    CControlPoint p = untouched;
    EXPECT_FALSE(p.DecodeRecord(bytes.data(), bytes.size()));
}

// Flipped bits either give a point whose numbers are all finite or a refusal.
TEST(PointRecord, FlippedBitsNeverGiveANonNumber)
{
    const Bytes valid = Record(GoldenPoint());
    for (size_t bit = 0; bit < valid.size() * 8; bit++) {
        Bytes bytes = valid;
        bytes[bit / 8] ^= uint8_t(1u << (bit % 8));
        CControlPoint p;
        if (!p.DecodeRecord(bytes.data(), bytes.size()))
            continue;
        for (float f : {p.m_fX, p.m_fY, p.m_fZ, p.m_fDx1, p.m_fDy1, p.m_fDx2, p.m_fDy2, p.m_fS, p.m_fT})
            EXPECT_TRUE(std::isfinite(f)) << bit;
    }
}

TEST(FloatRect, NormalizeHeightWidthClearAndCopy)
{
    CFloatRect r;
    r.m_fTop = 5;
    r.m_fBottom = 2;
    r.m_fLeft = 7;
    r.m_fRight = 1;
    r.m_fExtra1 = 8;
    r.m_fExtra2 = 9;
    EXPECT_EQ(r.Height(), 3.0f);
    EXPECT_EQ(r.Width(), 6.0f);
    CFloatRect copy;
    copy.Copy(r);
    EXPECT_EQ(copy.m_fExtra2, 9.0f);
    r.Normalize();
    EXPECT_EQ(r.m_fTop, 2.0f);
    EXPECT_EQ(r.m_fBottom, 5.0f);
    EXPECT_EQ(r.m_fLeft, 1.0f);
    EXPECT_EQ(r.m_fRight, 7.0f);
    r.Clear();
    for (float f : {r.m_fTop, r.m_fLeft, r.m_fExtra1, r.m_fRight, r.m_fBottom, r.m_fExtra2})
        EXPECT_EQ(f, 0.0f);
}

} // namespace
