#include "SceneSettings.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum cKeyKind { keyInt, keyFloat, keyDouble, keyText };

struct cSettingKey {
    const char* name;
    int group;
    cKeyKind kind;
    void* (*field)(cSceneSettings&);
    const char* comment;
};

#define SETTING(name, group, kind, member, comment) \
    {name, group, kind, [](cSceneSettings& s) -> void* { return &s.member; }, comment}

// In file order; an empty line separates the groups.
const cSettingKey kKeys[] = {
    SETTING("initDraw2D", 1, keyInt, initDraw2D, "(Boolean flag if 2D objects should be drawn after inserting)"),
    SETTING("relToPos2D", 1, keyInt, relToPos2D,
            "(Boolean flag if 2D objects should be drawn relative to the current position)"),
    SETTING("clipnear", 2, keyDouble, clipnear, "(Distance from the eye point to near cliping plane)"),
    SETTING("clipfar", 2, keyDouble, clipfar, "(Distance from the eye point to far cliping plane)"),
    SETTING("angle", 2, keyDouble, angle, "(View angle)"),
    SETTING("rot_drot", 3, keyFloat, rot_drot, "(Incremental rotation angle in GV_ROTATE mode)"),
    SETTING("rot_dpos", 3, keyFloat, rot_dpos, "(Incremental position translation in GV_ROTATE mode)"),
    SETTING("rot_sensib", 3, keyFloat, rot_sensib, "(Mouse sensebility in GV_ROTATE mode)"),
    SETTING("fly_dspeed", 3, keyFloat, fly_dspeed, "(Incremental speed increase (keyboard) in GV_FLY mode)"),
    SETTING("fly_sensib_x", 3, keyFloat, fly_sensib_x, "(Horizontal mouse sensebility in GV_FLY mode)"),
    SETTING("fly_sensib_y", 3, keyFloat, fly_sensib_y, "(Vertical mouse sensebility in GV_FLY mode)"),
    SETTING("walk_drot", 3, keyFloat, walk_drot, "(Incremental rotation angle (keyboard) in GV_WALK mode)"),
    SETTING("walk_dpos", 3, keyFloat, walk_dpos, "(Incremental position translation (keyboard) in GV_WALK mode)"),
    SETTING("walk_sensib_x", 3, keyFloat, walk_sensib_x, "(Horizontal mouse sensebility in GV_WALK mode)"),
    SETTING("walk_sensib_y", 3, keyFloat, walk_sensib_y, "(Vertical mouse sensebility in GV_WALK mode)"),
    SETTING("auto_delay", 4, keyInt, auto_delay, "(Delay for continuous motion in GV_ROTATE mode)"),
    SETTING("yaw_roll_ratio", 4, keyFloat, yaw_roll_ratio,
            "(Ratio between yaw and roll. 0.0 -> horiz. mouse movement is 100% yaw)"),
    SETTING("yaw_around_y", 4, keyInt, yaw_around_y,
            "(Boolean flag if yaw is around the world y axis. If FALSE yaw is around airplanes look up axis)"),
    SETTING("steardelay", 4, keyFloat, steardelay, "(For future use)"),
    SETTING("depthbits", 5, keyInt, depthbits, "(NO. of bits of OpenGL depth buffer)"),
    SETTING("pickvolume", 5, keyInt, pickvolume, "(Rectangle size of the pick volume for selection mode)"),
    SETTING("selectBufSize", 5, keyInt, selectBufSize, "(Size of selection buffer)"),
    SETTING("action_mode", 6, keyInt, action_mode, "(0=GV_ROTATE, 1=GV_FLY, 2=GV_WALK)"),
    SETTING("shade_mode", 6, keyInt, shade_mode, "(7425=GV_SMOOTH, 7424=GV_FLAT)"),
    SETTING("draw_mode", 6, keyInt, draw_mode, "(6912=GV_POINT, 6913=GV_LINE, 6914=GV_FILL)"),
    SETTING("project_mode", 6, keyInt, project_mode, "(0=GV_PERSPECTIVE, 1=GV_ORTHOGONAL)"),
    SETTING("face_mode", 6, keyInt, face_mode, "(1028=GV_FRONT, 1032=GV_FRONT_AND_BACK)"),
    SETTING("buffer_mode", 6, keyInt, buffer_mode, "(1=GV_DOUBLE, 0=GV_SINGLE)"),
    SETTING("BackColor_r", 7, keyFloat, backColor[0], "(Background color: red)"),
    SETTING("BackColor_g", 7, keyFloat, backColor[1], "(Background color: green)"),
    SETTING("BackColor_b", 7, keyFloat, backColor[2], "(Background color: blue)"),
    SETTING("lightmodelamb_r", 7, keyFloat, lightModelAmbient[0], "(Ambient light component: red)"),
    SETTING("lightmodelamb_g", 7, keyFloat, lightModelAmbient[1], "(Ambient light component: green)"),
    SETTING("lightmodelamb_b", 7, keyFloat, lightModelAmbient[2], "(Ambient light component: blue)"),
    SETTING("iniVPName", 8, keyText, iniVPName, "(Initial viewpoint name)"),
    SETTING("iniPos_x", 8, keyFloat, iniPos[0], "(Initial eye pos.x)"),
    SETTING("iniPos_y", 8, keyFloat, iniPos[1], "(Initial eye pos.y)"),
    SETTING("iniPos_z", 8, keyFloat, iniPos[2], "(Initial eye pos.z)"),
    SETTING("iniRot", 8, keyFloat, iniRot, "(Initial rotation angle used in GV_ROTATE mode)"),
    SETTING("iniAxis_x", 8, keyFloat, iniAxis[0], "(Initial rotation axis.x used in GV_ROTATE mode)"),
    SETTING("iniAxis_y", 8, keyFloat, iniAxis[1], "(Initial rotation axis.y used in GV_ROTATE mode)"),
    SETTING("iniAxis_z", 8, keyFloat, iniAxis[2], "(Initial rotation axis.z used in GV_ROTATE mode)"),
    SETTING("print_res", 9, keyInt, print_res, "(4 => image resolution = 1/4 of printer res.)"),
    SETTING("print_frame", 9, keyInt, print_frame, "(pixels of frame around printed image)"),
    SETTING("print_margin.top", 9, keyInt, print_margin.top, "(Print margin top in mm)"),
    SETTING("print_margin.left", 9, keyInt, print_margin.left, "(Print margin left in mm)"),
    SETTING("print_margin.right", 9, keyInt, print_margin.right, "(Print margin right in mm)"),
    SETTING("print_margin.bottom", 9, keyInt, print_margin.bottom, "(Print margin bottom in mm)"),
};

#undef SETTING

const char kHeading[] = "Initialization Parameters for Orvenic (v2.402, 25-AUG-00)";

// A line read as fgets reads it into a buffer of 200, and a token as "%199s" reads it.
const std::size_t kLineChars = 199;
const std::size_t kTokenChars = 199;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The file as text-mode reading delivers it: CR LF becomes LF, and Ctrl-Z ends the file.
std::string textModeView(const char* bytes, std::size_t length)
{
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (bytes[i] == '\x1a')
            break;
        if (bytes[i] == '\r' && i + 1 < length && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

class cSettingsReader {
public:
    explicit cSettingsReader(const std::string& text) : m_text(text) {}

    void skipLine()
    {
        for (std::size_t n = 0; n < kLineChars && m_at < m_text.size(); ++n)
            if (m_text[m_at++] == '\n')
                return;
    }

    bool token(std::string& out)
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
        const std::size_t start = m_at;
        while (m_at < m_text.size() && !isBlank(m_text[m_at]) && m_at - start < kTokenChars)
            ++m_at;
        out.assign(m_text, start, m_at - start);
        return m_at > start;
    }

private:
    const std::string& m_text;
    std::size_t m_at = 0;
};

// "%d": an optional sign and at least one digit; what follows is ignored.
bool convertInt(const std::string& text, int& value)
{
    const char* p = text.c_str();
    const char* digits = (*p == '+' || *p == '-') ? p + 1 : p;
    if (*digits < '0' || *digits > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    value = int(v);
    return true;
}

// "%f": an optional sign, digits with an optional decimal point, an optional exponent; no
// infinities, no NaN, no hexadecimal. A value beyond the range of float does not convert.
bool convertFloat(const std::string& text, float& value)
{
    const char* p = text.c_str();
    std::size_t n = 0;
    if (p[n] == '+' || p[n] == '-')
        ++n;
    std::size_t mantissa = 0;
    while (p[n] >= '0' && p[n] <= '9')
        ++n, ++mantissa;
    if (p[n] == '.') {
        ++n;
        while (p[n] >= '0' && p[n] <= '9')
            ++n, ++mantissa;
    }
    if (mantissa == 0)
        return false;
    if (p[n] == 'e' || p[n] == 'E') {
        std::size_t e = n + 1;
        if (p[e] == '+' || p[e] == '-')
            ++e;
        if (p[e] >= '0' && p[e] <= '9') {
            while (p[e] >= '0' && p[e] <= '9')
                ++e;
            n = e;
        }
    }
    const double v = std::strtod(std::string(p, n).c_str(), nullptr);
    if (!(v >= -FLT_MAX && v <= FLT_MAX))
        return false;
    value = float(v);
    return true;
}

void store(const cSettingKey& key, const std::string& text, cSceneSettings& settings)
{
    void* field = key.field(settings);
    switch (key.kind) {
    case keyInt:
        convertInt(text, *static_cast<int*>(field));
        break;
    case keyFloat:
        convertFloat(text, *static_cast<float*>(field));
        break;
    case keyDouble: {
        // The file's doubles are read as floats and widened.
        float v;
        if (convertFloat(text, v))
            *static_cast<double*>(field) = v;
        break;
    }
    case keyText:
        break;
    }
}

void keepSafeValues(cSceneSettings& s)
{
    const cSceneSettings defaults;
    if (s.selectBufSize < kMinSelectBufSize || s.selectBufSize > kMaxSelectBufSize)
        s.selectBufSize = defaults.selectBufSize;
    if (s.print_res < 1)
        s.print_res = defaults.print_res;
    if (s.print_frame < 0)
        s.print_frame = defaults.print_frame;
    if (s.print_margin.left < 0)
        s.print_margin.left = defaults.print_margin.left;
    if (s.print_margin.top < 0)
        s.print_margin.top = defaults.print_margin.top;
    if (s.print_margin.right < 0)
        s.print_margin.right = defaults.print_margin.right;
    if (s.print_margin.bottom < 0)
        s.print_margin.bottom = defaults.print_margin.bottom;
    if (s.depthbits < 0 || s.depthbits > kMaxDepthBits)
        s.depthbits = defaults.depthbits;
    if (!(s.clipnear > 0.0) || !(s.clipnear < s.clipfar)) {
        s.clipnear = defaults.clipnear;
        s.clipfar = defaults.clipfar;
    }
    if (!(s.angle > 0.0 && s.angle < 180.0))
        s.angle = defaults.angle;
}

} // namespace

void readSceneSettings(const char* bytes, std::size_t length, cSceneSettings& settings)
{
    const std::string text = textModeView(bytes, length);
    cSettingsReader reader(text);
    reader.skipLine();
    reader.skipLine();
    std::string key, value;
    while (reader.token(key) && reader.token(value)) {
        reader.skipLine();
        for (const cSettingKey& k : kKeys)
            if (key == k.name) {
                store(k, value, settings);
                break;
            }
    }
    keepSafeValues(settings);
}

std::string writeSceneSettings(const cSceneSettings& settings)
{
    cSceneSettings values = settings;
    std::string text = std::string(kHeading) + "\n\n";
    int group = kKeys[0].group;
    for (const cSettingKey& k : kKeys) {
        if (k.group != group) {
            text += '\n';
            group = k.group;
        }
        const int width = std::strncmp(k.name, "print_", 6) == 0 ? 20 : 17;
        const void* field = k.field(values);
        char line[400];
        switch (k.kind) {
        case keyInt:
            std::snprintf(line, sizeof line, "%-*s %d %s\n", width, k.name, *static_cast<const int*>(field), k.comment);
            break;
        case keyFloat:
            std::snprintf(line, sizeof line, "%-*s %f %s\n", width, k.name, double(*static_cast<const float*>(field)),
                          k.comment);
            break;
        case keyDouble:
            std::snprintf(line, sizeof line, "%-*s %f %s\n", width, k.name, *static_cast<const double*>(field),
                          k.comment);
            break;
        case keyText:
            std::snprintf(line, sizeof line, "%-*s %.99s %s\n", width, k.name, static_cast<const char*>(field),
                          k.comment);
            break;
        }
        text += line;
    }
    return text;
}
