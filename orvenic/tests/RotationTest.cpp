#include "scene/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float kTolerance = 1e-4f;

void ExpectVector(const float* actual, float x, float y, float z, const char* what)
{
    EXPECT_NEAR(actual[0], x, kTolerance) << what;
    EXPECT_NEAR(actual[1], y, kTolerance) << what;
    EXPECT_NEAR(actual[2], z, kTolerance) << what;
}

bool Finite(const float* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

struct Turn {
    float angle;
    float axis[3];
};

// Angles 0 to 180 about unit axes, half turns among them (the trace is then 0 or below).
const Turn kTurns[] = {
    {30.0f, {0, 0, 1}},    {90.0f, {1, 0, 0}},     {135.0f, {0, 1, 0}},     {180.0f, {1, 0, 0}},
    {180.0f, {0, 1, 0}},   {180.0f, {0, 0, 1}},    {180.0f, {0.6f, 0.8f, 0}}, {179.99f, {0, 0.6f, 0.8f}},
    {0.01f, {0, 0, 1}},    {120.0f, {0.57735f, 0.57735f, 0.57735f}},        {170.0f, {0.48f, -0.6f, 0.64f}},
};

} // namespace

TEST(Rotation, RotationMatrixTurnsCounterClockwiseAboutTheAxis)
{
    float m[16];
    const float z[3] = {0, 0, 5}; // normalised first
    rotationMatrix(90.0f, z, m);
    // The x axis goes to the y axis; column-major, so column 0 is the image of x.
    ExpectVector(m, 0, 1, 0, "x turned");
    ExpectVector(m + 4, -1, 0, 0, "y turned");
    ExpectVector(m + 8, 0, 0, 1, "z kept");
    EXPECT_FLOAT_EQ(m[15], 1.0f);
    EXPECT_FLOAT_EQ(m[3] + m[7] + m[11] + m[12] + m[13] + m[14], 0.0f);

    const float none[3] = {0, 0, 0};
    rotationMatrix(45.0f, none, m);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << "a zero axis gives the identity";
}

TEST(Rotation, MatrixToAxisAngleOfTheIdentityIsNoTurn)
{
    float m[16];
    const float axis[3] = {0, 1, 0};
    rotationMatrix(0.0f, axis, m);
    float found[3] = {9, 9, 9}, angle = 9;
    matrixToAxisAngle(m, found, angle);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    ExpectVector(found, 0, 0, 0, "axis");
}

TEST(Rotation, MatrixToAxisAngleGivesBackTheTurnAlsoForHalfTurns)
{
    for (const Turn& t : kTurns) {
        float m[16];
        rotationMatrix(t.angle, t.axis, m);
        float axis[3], angle;
        matrixToAxisAngle(m, axis, angle);
        ASSERT_TRUE(std::isfinite(angle)) << t.angle;
        EXPECT_NEAR(angle, t.angle, 0.02f) << t.angle;
        if (t.angle < 1.0f)
            continue; // the axis of a tiny turn is below the cut-off
        // A half turn about -axis is the same turn: compare up to the sign.
        const float dot = axis[0] * t.axis[0] + axis[1] * t.axis[1] + axis[2] * t.axis[2];
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-3f) << t.angle;
        if (t.angle < 179.0f) {
            EXPECT_GT(dot, 0.0f) << t.angle;
        }
    }
}

TEST(Rotation, MatrixToAxisAngleNeverGivesNaN)
{
    float zero[16] = {};
    float bad[16] = {};
    bad[0] = bad[5] = 2.0f;
    bad[10] = -7.0f; // no rotation at all
    float stretched[16];
    const float axis[3] = {0, 0, 1};
    rotationMatrix(60.0f, axis, stretched);
    for (float& v : stretched)
        v *= 1.5f; // w above 1 before the clamp
    const float* matrices[] = {zero, bad, stretched};
    for (const float* m : matrices) {
        float found[3], angle;
        matrixToAxisAngle(m, found, angle);
        EXPECT_TRUE(std::isfinite(angle));
        EXPECT_TRUE(Finite(found, 3));
    }
}

TEST(Rotation, AxisAngleToFrameTurnsTheViewBackwards)
{
    // Turning the scene by +90 degrees about y is looking along -x from a turned eye.
    const float y[3] = {0, 1, 0};
    float eye[3] = {0, 0, 5}, direction[3], up[3], right[3];
    axisAngleToFrame(90.0f, y, eye, direction, up, right);
    ExpectVector(direction, 1, 0, 0, "direction");
    ExpectVector(up, 0, 1, 0, "up");
    ExpectVector(right, 0, 0, 1, "right");
    ExpectVector(eye, -5, 0, 0, "eye");
}

TEST(Rotation, FrameToAxisAngleUndoesAxisAngleToFrame)
{
    for (const Turn& t : kTurns) {
        if (t.angle < 1.0f)
            continue;
        float eye[3] = {1, 2, 3}, direction[3], up[3], right[3];
        axisAngleToFrame(t.angle, t.axis, eye, direction, up, right);
        float axis[3], angle;
        frameToAxisAngle(direction, up, eye, angle, axis);
        EXPECT_NEAR(angle, t.angle, 0.05f) << t.angle;
        ExpectVector(eye, 1, 2, 3, "the eye turns back");
    }
}

TEST(Rotation, FaceNormalIsAUnitVectorOrZero)
{
    const float a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {1, 1, 0};
    float n[3];
    // (a - b) x (b - c) = (-1, 0, 0) x (0, -1, 0) = (0, 0, 1)
    faceNormal(a, b, c, n);
    ExpectVector(n, 0, 0, 1, "counter-clockwise triangle");
    faceNormal(c, b, a, n);
    ExpectVector(n, 0, 0, -1, "reversed");

    const float far1[3] = {1e30f, 0, 0}, far2[3] = {0, 1e30f, 0}, far3[3] = {0, 0, 1e30f};
    faceNormal(far1, far2, far3, n);
    EXPECT_TRUE(Finite(n, 3));
    EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-5f);

    const float line[3] = {2, 0, 0};
    const float* degenerate[][3] = {{a, a, a}, {a, b, line}, {b, b, c}};
    for (const auto& tri : degenerate) {
        faceNormal(tri[0], tri[1], tri[2], n);
        ExpectVector(n, 0, 0, 0, "no plane");
    }
}
