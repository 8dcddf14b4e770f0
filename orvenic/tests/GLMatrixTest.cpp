// The rotation helpers against the matrices that OpenGL and GLU themselves build.
#include "OffscreenGL.h"
#include "scene/Rotation.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

namespace {

struct Turn {
    float angle;
    float axis[3];
};

const Turn kTurns[] = {{0.0f, {0, 1, 0}},   {37.5f, {0, 0, 1}},     {90.0f, {1, 2, 3}},  {-120.0f, {0.3f, -1, 0.2f}},
                       {180.0f, {0, 1, 0}}, {270.0f, {1, 1, 1}},   {45.0f, {0, 0, 0}}};

} // namespace

TEST(GLMatrix, RotationMatrixIsTheMatrixOfGlRotate)
{
    cOffscreenGL gl;
    ASSERT_TRUE(gl.ok());
    glMatrixMode(GL_MODELVIEW);
    for (const Turn& t : kTurns) {
        glPushMatrix();
        glLoadIdentity();
        glRotatef(t.angle, t.axis[0], t.axis[1], t.axis[2]);
        float expected[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, expected);
        glPopMatrix();
        float actual[16];
        rotationMatrix(t.angle, t.axis, actual);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-5f) << t.angle << " element " << i;
    }
}

TEST(GLMatrix, FrameToAxisAngleIsTheRotationOfGluLookAt)
{
    cOffscreenGL gl;
    ASSERT_TRUE(gl.ok());
    struct Frame {
        float eye[3], direction[3], up[3];
    };
    const Frame frames[] = {{{0, 0, 5}, {0, 0, -1}, {0, 1, 0}},
                            {{1, 2, 3}, {1, 0, 0}, {0, 1, 0}},
                            {{-4, 1, 2}, {0.3f, -0.5f, -1}, {0, 1, 0.2f}},
                            {{0, 3, 0}, {0, 0, 1}, {0, 1, 0}}};
    glMatrixMode(GL_MODELVIEW);
    for (const Frame& f : frames) {
        glPushMatrix();
        glLoadIdentity();
        gluLookAt(f.eye[0], f.eye[1], f.eye[2], f.eye[0] + f.direction[0], f.eye[1] + f.direction[1],
                  f.eye[2] + f.direction[2], f.up[0], f.up[1], f.up[2]);
        glTranslated(f.eye[0], f.eye[1], f.eye[2]);
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        glPopMatrix();
        float expectedAxis[3], expectedAngle;
        matrixToAxisAngle(m, expectedAxis, expectedAngle);
        const float expectedEye[3] = {m[0] * f.eye[0] + m[4] * f.eye[1] + m[8] * f.eye[2],
                                      m[1] * f.eye[0] + m[5] * f.eye[1] + m[9] * f.eye[2],
                                      m[2] * f.eye[0] + m[6] * f.eye[1] + m[10] * f.eye[2]};

        float eye[3] = {f.eye[0], f.eye[1], f.eye[2]}, axis[3], angle;
        frameToAxisAngle(f.direction, f.up, eye, angle, axis);
        EXPECT_NEAR(angle, expectedAngle, 1e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(axis[i], expectedAxis[i], 1e-4f) << i;
            EXPECT_NEAR(eye[i], expectedEye[i], 1e-4f) << i;
        }
    }
}
