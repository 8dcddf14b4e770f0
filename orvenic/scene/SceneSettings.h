// The settings file Orvenic24.ini: the starting values of a scene, read at every scene creation
// and written with the defaults where no file exists. Portable: text in, text out.
#pragma once
#include <cstddef>
#include <string>

// The file's name in the current folder or the Windows folder.
#define ORVENIC_SETTINGS_FILE "Orvenic24.ini"

struct cPrintMargins {
    int left, top, right, bottom;
};

// Every value has its default; the names are the file's keys.
struct cSceneSettings {
    int initDraw2D = 1;
    int relToPos2D = 1;
    double clipnear = 0.1;
    double clipfar = 100.0;
    double angle = 45.0;
    float rot_drot = 15.0f;
    float rot_dpos = 0.1f;
    float rot_sensib = 1.0f;
    float fly_dspeed = 0.005f;
    float fly_sensib_x = 1.0f;
    float fly_sensib_y = 1.0f;
    float walk_drot = 5.0f;
    float walk_dpos = 0.1f;
    float walk_sensib_x = 1.0f;
    float walk_sensib_y = 1.0f;
    int auto_delay = 50;
    float yaw_roll_ratio = 0.0f;
    int yaw_around_y = 1;
    float steardelay = 1.2f;
    int depthbits = 32;
    int pickvolume = 2;
    int selectBufSize = 64;
    int action_mode = 0;
    int shade_mode = 7425;
    int draw_mode = 6914;
    int project_mode = 0;
    int face_mode = 1028;
    int buffer_mode = 1;
    float backColor[3] = {0.0f, 0.0f, 0.0f};
    // Red, green and blue come from the file; alpha is never set and stays 1.
    float lightModelAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    // Written to the file, never read.
    char iniVPName[100] = "";
    float iniPos[3] = {0.0f, 0.0f, 5.0f};
    float iniRot = 0.0f;
    float iniAxis[3] = {0.0f, 0.0f, 0.0f};
    int print_res = 4;
    int print_frame = 2;
    cPrintMargins print_margin = {20, 20, 20, 20};
};

// Ranges of the values that readSceneSettings keeps.
const int kMinSelectBufSize = 4;
const int kMaxSelectBufSize = 1048576;
const int kMaxDepthBits = 32;

// Reads the bytes of a settings file over the values in settings, as the C library's text-mode
// reading sees them: two heading lines are skipped, then each line gives a key and a value and the
// rest of the line is dropped; lines are taken 199 characters at a time and tokens are at most 199
// characters. Keys match case-sensitively; unknown keys, iniVPName and values that do not convert
// are skipped, and values out of their safe range keep what settings held.
void readSceneSettings(const char* bytes, std::size_t length, cSceneSettings& settings);

// The text of a settings file for these values, with '\n' line ends.
std::string writeSceneSettings(const cSceneSettings& settings);
