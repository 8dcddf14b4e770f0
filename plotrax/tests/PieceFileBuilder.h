// Piece files made byte by byte for the tests, in any of the four forms.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace piecefile {

struct Point {
    int32_t x, y;
    uint32_t flags;
};
struct Text {
    int32_t x, y;
    std::string text; // up to 80 bytes; 80 leaves it without an end
    double angle;
};

struct PieceDraft {
    std::string magic = "TV04";
    int32_t refX = 0, refY = 0, width = 100000, height = 100000;
    uint16_t rotation = 0;
    std::vector<Point> outline, other;
    std::vector<Text> texts;
    int16_t notchKind = 0;
    std::vector<Point> notchPoints; // two a notch
    // Counts written instead of the true ones, for damaged files.
    int16_t forceOutline = -32768, forceOther = -32768, forceTexts = -32768, forceNotches = -32768;
};

inline void Put32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + (size_t)i] = (char)(v >> (8 * i));
}
inline void Put16(std::string& s, size_t at, uint16_t v)
{
    s[at] = (char)v;
    s[at + 1] = (char)(v >> 8);
}
inline void Append32(std::string& s, uint32_t v)
{
    s.append(4, '\0');
    Put32(s, s.size() - 4, v);
}

inline std::string MakePieceFile(const PieceDraft& p)
{
    const bool tavo = p.magic == "TAVO", v5 = p.magic == "TV05", angles = p.magic == "TV04" || v5;
    std::string s = p.magic;
    s.append(176, '\0');
    Put32(s, 4 + 60, (uint32_t)p.refX);
    Put32(s, 4 + 64, (uint32_t)p.refY);
    const int16_t nOutline = p.forceOutline != -32768 ? p.forceOutline : (int16_t)p.outline.size();
    const int16_t nOther = p.forceOther != -32768 ? p.forceOther : (int16_t)p.other.size();
    Put16(s, 4 + 78, (uint16_t)nOutline);
    Put16(s, 4 + 82, (uint16_t)nOther);
    Put32(s, 4 + 88, (uint32_t)p.width);
    Put32(s, 4 + 92, (uint32_t)p.height);
    Put16(s, 4 + 166, p.rotation);
    Put16(s, 4 + 168, (uint16_t)(p.forceTexts != -32768 ? p.forceTexts : (int16_t)p.texts.size()));
    Put16(s, 4 + 170, (uint16_t)p.notchKind);
    Put16(s, 4 + 172, (uint16_t)(p.forceNotches != -32768 ? p.forceNotches : (int16_t)(p.notchPoints.size() / 2)));
    if (!tavo)
        s += "\x55\xAA";
    std::vector<Point> all = p.outline;
    all.insert(all.end(), p.other.begin(), p.other.end());
    for (const Point& q : all)
        Append32(s, (uint32_t)q.x);
    for (const Point& q : all)
        Append32(s, (uint32_t)q.y);
    for (const Point& q : all)
        Append32(s, q.flags);
    if (v5)
        s.append(4 * all.size(), '\x7F');
    s.append((tavo ? 240 : 540) * all.size(), '\x33');
    for (const Text& t : p.texts) {
        Append32(s, (uint32_t)t.x);
        Append32(s, (uint32_t)t.y);
        Append32(s, 0x11111111u);
        Append32(s, 0x22222222u);
        std::string text = t.text.substr(0, 80);
        text.resize(80, '\0');
        s += text;
        if (angles) {
            uint64_t bits;
            memcpy(&bits, &t.angle, sizeof bits);
            Append32(s, (uint32_t)bits);
            Append32(s, (uint32_t)(bits >> 32));
        }
    }
    for (const Point& q : p.notchPoints) {
        Append32(s, (uint32_t)q.x);
        Append32(s, (uint32_t)q.y);
    }
    return s;
}

// A square outline from the reference corner, 100 mm a side, with a notch at the middle of
// its lower edge, a curve of three points inside and an inner line of class 7.
inline PieceDraft SquarePiece(const std::string& magic, int32_t refX = 0, int32_t refY = 0, int32_t side = 100000)
{
    PieceDraft p;
    p.magic = magic;
    p.refX = refX;
    p.refY = refY;
    p.width = p.height = side;
    const int32_t x0 = refX, y0 = refY;
    p.outline = {{x0, y0, 0},           {x0 + side / 2, y0, 1 | 0x10000}, {x0 + side, y0, 1},
                 {x0 + side, y0 + side, 1}, {x0, y0 + side, 1},             {x0, y0, 1}};
    p.other = {{x0 + side / 5, y0 + side / 5, 0}, {x0 + side / 2, y0 + side / 3, 2}, {x0 + 4 * side / 5, y0 + side / 5, 1},
               {x0 + side / 4, y0 + side * 3 / 4, 0x7000}, {x0 + side * 3 / 4, y0 + side * 3 / 4, 0x7001}};
    p.texts = {{x0 + side / 4, y0 + side / 2, "FRONT", 0.0}};
    return p;
}

} // namespace piecefile
