#include "Rotation.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// m times v, the rotation part only.
void turn(const float m[16], const float v[3], float out[3])
{
    const float x = v[0], y = v[1], z = v[2];
    out[0] = m[0] * x + m[4] * y + m[8] * z;
    out[1] = m[1] * x + m[5] * y + m[9] * z;
    out[2] = m[2] * x + m[6] * y + m[10] * z;
}

void identity(float m[16])
{
    for (int i = 0; i < 16; ++i)
        m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

// GLU's normalisation: a zero vector stays as it is.
void normalise(double v[3])
{
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (r == 0.0)
        return;
    v[0] /= r;
    v[1] /= r;
    v[2] /= r;
}

void cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

void faceNormal(const float p1[3], const float p2[3], const float p3[3], float normal[3])
{
    const double a[3] = {double(p1[0]) - p2[0], double(p1[1]) - p2[1], double(p1[2]) - p2[2]};
    const double b[3] = {double(p2[0]) - p3[0], double(p2[1]) - p3[1], double(p2[2]) - p3[2]};
    double n[3];
    cross(a, b, n);
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > 0.0) || !std::isfinite(length)) {
        normal[0] = normal[1] = normal[2] = 0.0f;
        return;
    }
    for (int i = 0; i < 3; ++i)
        normal[i] = float(n[i] / length);
}

void rotationMatrix(float angle, const float axis[3], float m[16])
{
    identity(m);
    const double length = std::sqrt(double(axis[0]) * axis[0] + double(axis[1]) * axis[1] + double(axis[2]) * axis[2]);
    if (length <= 1.0e-4)
        return;
    const double x = axis[0] / length, y = axis[1] / length, z = axis[2] / length;
    const double radians = angle * kPi / 180.0;
    const double s = std::sin(radians), c = std::cos(radians), t = 1.0 - c;
    m[0] = float(t * x * x + c);
    m[1] = float(t * x * y + z * s);
    m[2] = float(t * x * z - y * s);
    m[4] = float(t * x * y - z * s);
    m[5] = float(t * y * y + c);
    m[6] = float(t * y * z + x * s);
    m[8] = float(t * x * z + y * s);
    m[9] = float(t * y * z - x * s);
    m[10] = float(t * z * z + c);
}

void matrixToAxisAngle(const float m[16], float axis[3], float& angle)
{
    double x, y, z, w;
    const double trace = double(m[0]) + m[5] + m[10] + 1.0;
    if (trace > 0.0) {
        const double s = 0.5 / std::sqrt(trace);
        x = (m[6] - m[9]) * s;
        y = (m[8] - m[2]) * s;
        z = (m[1] - m[4]) * s;
        w = 0.25 / s;
    } else {
        // A half turn or close to it: the quaternion from the largest diagonal element, where
        // the square root cannot come near zero.
        double s;
        if (m[0] >= m[5] && m[0] >= m[10]) {
            s = 2.0 * std::sqrt(std::fmax(0.0, 1.0 + m[0] - m[5] - m[10]));
            x = 0.25 * s;
            y = s != 0.0 ? (m[4] + m[1]) / s : 0.0;
            z = s != 0.0 ? (m[8] + m[2]) / s : 0.0;
            w = s != 0.0 ? (m[6] - m[9]) / s : 0.0;
        } else if (m[5] >= m[10]) {
            s = 2.0 * std::sqrt(std::fmax(0.0, 1.0 + m[5] - m[0] - m[10]));
            x = s != 0.0 ? (m[4] + m[1]) / s : 0.0;
            y = 0.25 * s;
            z = s != 0.0 ? (m[9] + m[6]) / s : 0.0;
            w = s != 0.0 ? (m[8] - m[2]) / s : 0.0;
        } else {
            s = 2.0 * std::sqrt(std::fmax(0.0, 1.0 + m[10] - m[0] - m[5]));
            x = s != 0.0 ? (m[8] + m[2]) / s : 0.0;
            y = s != 0.0 ? (m[9] + m[6]) / s : 0.0;
            z = 0.25 * s;
            w = s != 0.0 ? (m[1] - m[4]) / s : 0.0;
        }
        if (w < 0.0) {
            x = -x;
            y = -y;
            z = -z;
            w = -w;
        }
    }
    if (!std::isfinite(w))
        w = 1.0;
    w = std::fmin(1.0, std::fmax(-1.0, w));
    angle = float(2.0 * std::acos(w) * 180.0 / kPi);
    const double r = std::sqrt(1.0 - w * w);
    if (std::fabs(r) >= 0.00005 && std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) {
        axis[0] = float(x / r);
        axis[1] = float(y / r);
        axis[2] = float(z / r);
    } else {
        axis[0] = axis[1] = axis[2] = 0.0f;
    }
}

void axisAngleToFrame(float angle, const float axis[3], float eye[3], float direction[3], float up[3],
                      float right[3])
{
    float r[16];
    rotationMatrix(-angle, axis, r);
    const float ahead[3] = {0.0f, 0.0f, -1.0f}, top[3] = {0.0f, 1.0f, 0.0f}, side[3] = {1.0f, 0.0f, 0.0f};
    turn(r, ahead, direction);
    turn(r, top, up);
    turn(r, side, right);
    const float from[3] = {eye[0], eye[1], eye[2]};
    turn(r, from, eye);
}

void frameToAxisAngle(const float direction[3], const float up[3], float eye[3], float& angle, float axis[3])
{
    double forward[3] = {direction[0], direction[1], direction[2]};
    normalise(forward);
    const double upward[3] = {up[0], up[1], up[2]};
    double side[3];
    cross(forward, upward, side);
    normalise(side);
    double top[3];
    cross(side, forward, top);
    float m[16];
    identity(m);
    for (int c = 0; c < 3; ++c) {
        m[4 * c + 0] = float(side[c]);
        m[4 * c + 1] = float(top[c]);
        m[4 * c + 2] = float(-forward[c]);
    }
    const float from[3] = {eye[0], eye[1], eye[2]};
    turn(m, from, eye);
    matrixToAxisAngle(m, axis, angle);
}
