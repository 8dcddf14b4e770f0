// The text engine's point: three reals; z is carried along but the engine keeps it 0.
// Portable: no Windows headers.
#pragma once

struct Vertex {
    double x;
    double y;
    double z;

    constexpr Vertex() : x(0.0), y(0.0), z(0.0) {}
    constexpr Vertex(double dx, double dy, double dz) : x(dx), y(dy), z(dz) {}

    Vertex& operator+=(const Vertex& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    Vertex& operator-=(const Vertex& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    Vertex operator+(const Vertex& v) const { return Vertex(x + v.x, y + v.y, z + v.z); }
    Vertex operator-(const Vertex& v) const { return Vertex(x - v.x, y - v.y, z - v.z); }
};

// Default anchor and corner of a text format block. Constant-initialised, so global format
// blocks built in other files may copy it during static construction.
constexpr Vertex g_vxDefaultPosition(50.0, 100.0, 0.0);
