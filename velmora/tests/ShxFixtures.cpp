#include "ShxFixtures.h"

#include <cmath>
#include <cstdio>

namespace shxtest {

namespace {

void AddU16(std::string& s, int v)
{
    s += (char)(v & 0xFF);
    s += (char)((v >> 8) & 0xFF);
}

void AddU32(std::string& s, long long v)
{
    for (int i = 0; i < 4; ++i)
        s += (char)((v >> (8 * i)) & 0xFF);
}

// Header text is never compared by the reader; any bytes of the right length do.
std::string Header(const char* text, size_t length)
{
    std::string h(text);
    h.resize(length, '\x1a');
    return h;
}

std::string Info(int above, int below, int modes)
{
    std::string s("fixture");
    s += '\0';
    s += (char)above;
    s += (char)below;
    s += (char)modes;
    return s;
}

} // namespace

std::string Def(std::initializer_list<int> shapeBytes, const std::string& name)
{
    std::string s(name);
    s += '\0';
    for (int b : shapeBytes)
        s += (char)(b & 0xFF);
    return s;
}

std::string ShapesFile(int above, int below, const std::vector<Glyph>& glyphs, int modes)
{
    std::string info = Info(above, below, modes);
    std::string s = Header("test shapes 1.0\r\n", 28);
    AddU16(s, (int)glyphs.size() + 1);
    AddU16(s, 0);
    AddU16(s, (int)info.size());
    for (const Glyph& g : glyphs) {
        AddU16(s, g.code);
        AddU16(s, (int)g.definition.size());
    }
    s += info;
    for (const Glyph& g : glyphs)
        s += g.definition;
    return s;
}

std::string Unifont(int above, int below, const std::vector<Glyph>& glyphs, int modes)
{
    std::string info = Info(above, below, modes) + std::string(3, '\0');
    std::string s = Header("test unifont 1.0\r\n", 25);
    AddU32(s, (long long)glyphs.size() + 1);
    AddU16(s, (int)info.size());
    s += info;
    for (const Glyph& g : glyphs) {
        AddU16(s, g.code);
        AddU16(s, (int)g.definition.size());
        s += g.definition;
    }
    return s;
}

std::string BigFont(int above, int below, const std::vector<Glyph>& glyphs, int ranges, int modes)
{
    std::string info = Info(above, below, modes);
    std::string s = Header("test bigfont 1.0\r\n", 27);
    AddU16(s, (int)glyphs.size() + 1);
    AddU16(s, ranges);
    for (int i = 0; i < ranges; ++i) {
        AddU16(s, 0x81);
        AddU16(s, 0xFE);
    }
    long long offset = (long long)s.size() + 8 * ((long long)glyphs.size() + 1);
    AddU16(s, 0);
    AddU16(s, (int)info.size());
    AddU32(s, offset);
    offset += (long long)info.size();
    for (const Glyph& g : glyphs) {
        AddU16(s, g.code);
        AddU16(s, (int)g.definition.size());
        AddU32(s, offset);
        offset += (long long)g.definition.size();
    }
    s += info;
    for (const Glyph& g : glyphs)
        s += g.definition;
    return s;
}

std::string LayoutBaseFont()
{
    return ShapesFile(4, 0,
                      {{'O', Def({2, 1, 0x20, 0x44, 0x28, 0x4C, 0})},
                       {'I', Def({2, 1, 0x44, 0})},
                       {'-', Def({2, 8, 0, 2, 1, 0x20, 0})},
                       {'W', Def({2, 0x10, 1, 0x40, 0x44, 0})},
                       {'C', Def({2, 1, 10, 4, 0x02, 0})},
                       {' ', Def({2, 0x20, 0})},
                       {0xB0, Def({2, 1, 0x10, 0x14, 0})},
                       {'?', Def({2, 1, 0x22, 0})}});
}

std::string LayoutBigFont()
{
    return BigFont(4, 0, {{0xB0A1, Def({2, 1, 0x40, 0x44, 0x48, 0x4C, 0})}, {0xB040, Def({2, 1, 0x40, 0x44, 0})}});
}

std::vector<unsigned char> Bytes(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }

std::string Raw(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s += (char)(b & 0xFF);
    return s;
}

std::vector<Glyph> LegacyTextGlyphs()
{
    return {{0xA3C1, Raw({0x14, 0x10})},
            {0xA3A1, Raw({0x24})},
            {0xA3C2, Raw({2, 0x20, 1, 0x14})},
            {0xB0A1, Raw({0x30})},
            {0xB000, Raw({0x40})}};
}

void PutU16(std::string& s, size_t at, int v)
{
    s[at] = (char)(v & 0xFF);
    s[at + 1] = (char)((v >> 8) & 0xFF);
}

void PutU32(std::string& s, size_t at, long long v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = (char)((v >> (8 * i)) & 0xFF);
}

std::string Num(double v)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%.9f", v);
    std::string s(buf);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (s == "-0")
        s = "0";
    return s;
}

std::string DescribePairs(const int* xs, const int* ys, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            out += i % 2 ? " " : "; ";
        out += std::to_string(xs[i]) + "," + std::to_string(ys[i]);
    }
    return out;
}

static std::string Point(const Vertex& v) { return Num(v.x) + "," + Num(v.y); }

std::string Describe(const CShxGroup& group)
{
    std::string out;
    for (int i = 0; i < group.GetCount(); ++i) {
        if (!out.empty())
            out += "; ";
        const CShxEntity* e = group.GetAt(i);
        if (e->GetType() == CShxEntity::typeArc) {
            const CShxArc* a = static_cast<const CShxArc*>(e);
            out += "A " + Point(a->Centre()) + " " + Point(a->Start()) + " " + Point(a->End());
        } else if (e->GetType() == CShxEntity::typePolyline) {
            out += "P";
            for (const Vertex& v : static_cast<const CShxPolyline*>(e)->GetVertices())
                out += " " + Point(v);
        } else {
            out += "?";
        }
    }
    return out;
}

} // namespace shxtest
