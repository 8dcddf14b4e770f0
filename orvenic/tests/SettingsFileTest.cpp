#include "scene/SceneSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

cSceneSettings Read(const std::string& text)
{
    cSceneSettings s;
    readSceneSettings(text.data(), text.size(), s);
    return s;
}

// What a read gives back of what was written: every value to its six decimals, and the three
// doubles as floats, the precision they are read with.
void ExpectSame(const cSceneSettings& read, const cSceneSettings& written)
{
    EXPECT_EQ(writeSceneSettings(read), writeSceneSettings(written));
    EXPECT_EQ(read.clipnear, double(float(written.clipnear)));
    EXPECT_EQ(read.clipfar, double(float(written.clipfar)));
    EXPECT_EQ(read.angle, double(float(written.angle)));
    EXPECT_EQ(read.fly_dspeed, written.fly_dspeed);
    EXPECT_EQ(read.lightModelAmbient[3], 1.0f);
}

const char kHead[] = "Initialization Parameters for Orvenic (v2.402, 25-AUG-00)\n\n";

} // namespace

TEST(SettingsFile, DefaultsAreWrittenInNineGroupsWithPaddedKeys)
{
    const std::vector<std::string> lines = Lines(writeSceneSettings(cSceneSettings()));
    ASSERT_EQ(lines.size(), 2u + 48u + 8u);
    EXPECT_EQ(lines[0], "Initialization Parameters for Orvenic (v2.402, 25-AUG-00)");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "initDraw2D        1 (Boolean flag if 2D objects should be drawn after inserting)");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "clipnear          0.100000 (Distance from the eye point to near cliping plane)");
    EXPECT_EQ(lines[6], "clipfar           100.000000 (Distance from the eye point to far cliping plane)");
    EXPECT_EQ(lines[12], "fly_dspeed        0.005000 (Incremental speed increase (keyboard) in GV_FLY mode)");
    EXPECT_EQ(lines[42], "");
    // The empty name leaves two blanks between the padded key and the comment.
    EXPECT_EQ(lines[43], "iniVPName" + std::string(8 + 2, ' ') + "(Initial viewpoint name)");
    EXPECT_EQ(lines[52], "print_res" + std::string(11 + 1, ' ') + "4 (4 => image resolution = 1/4 of printer res.)");
    EXPECT_EQ(lines[54], "print_margin.top     20 (Print margin top in mm)");
    EXPECT_EQ(lines[57], "print_margin.bottom  20 (Print margin bottom in mm)");
    int empty = 0;
    for (std::size_t i = 2; i < lines.size(); ++i)
        empty += lines[i].empty();
    EXPECT_EQ(empty, 8);
}

TEST(SettingsFile, WhatIsWrittenReadsBackToTheSameValues)
{
    ExpectSame(Read(writeSceneSettings(cSceneSettings())), cSceneSettings());

    cSceneSettings changed;
    changed.initDraw2D = 0;
    changed.clipnear = 0.5f;
    changed.clipfar = 250.0;
    changed.angle = 60.0;
    changed.walk_sensib_y = 2.5f;
    changed.yaw_around_y = 0;
    changed.selectBufSize = 512;
    changed.backColor[1] = 0.25f;
    changed.lightModelAmbient[2] = 0.75f;
    changed.iniPos[2] = -12.5f;
    changed.print_margin.right = 7;
    ExpectSame(Read(writeSceneSettings(changed)), changed);
}

TEST(SettingsFile, CRLFLinesAsTextModeReadsThem)
{
    std::string text;
    for (char c : writeSceneSettings(cSceneSettings()))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectSame(Read(text), cSceneSettings());
    // Ctrl-Z ends a file read in text mode.
    const cSceneSettings s = Read(std::string(kHead) + "angle 30\n\x1a\nclipfar 50\n");
    EXPECT_EQ(s.angle, 30.0);
    EXPECT_EQ(s.clipfar, 100.0);
}

struct ReadCase {
    const char* name;
    const char* body; // after the two heading lines
    bool (*check)(const cSceneSettings&);
};

const ReadCase kReadCases[] = {
    {"only some keys, the others keep their defaults", "angle 30 (View angle)\ndepthbits 16\n",
     [](const cSceneSettings& s) {
         return s.angle == 30.0 && s.depthbits == 16 && s.clipfar == 100.0 && s.selectBufSize == 64;
     }},
    {"a key in another case is ignored", "Clipnear 0.5 (x)\n",
     [](const cSceneSettings& s) { return s.clipnear == 0.1; }},
    {"iniVPName is not read", "iniVPName top (Initial viewpoint name)\niniPos_z 9\n",
     [](const cSceneSettings& s) { return s.iniVPName[0] == '\0' && s.iniPos[2] == 9.0f; }},
    {"doubles are read as floats", "clipnear 0.1234567891\n",
     [](const cSceneSettings& s) { return s.clipnear == double(0.1234567891f) && s.clipnear != 0.1234567891; }},
    {"an int value stops at its first non-digit", "auto_delay 12abc\nbuffer_mode +0\n",
     [](const cSceneSettings& s) { return s.auto_delay == 12 && s.buffer_mode == 0; }},
    {"values that do not convert leave the field", "auto_delay abc\nrot_drot -\nangle .\nclipfar nan\n",
     [](const cSceneSettings& s) {
         return s.auto_delay == 50 && s.rot_drot == 15.0f && s.angle == 45.0 && s.clipfar == 100.0;
     }},
    {"int and float overflow do not convert", "auto_delay 99999999999999999999\nrot_dpos 1e999\niniRot -4e38\n",
     [](const cSceneSettings& s) { return s.auto_delay == 50 && s.rot_dpos == 0.1f && s.iniRot == 0.0f; }},
    {"the rest of the line is dropped", "angle 30 clipfar 5\n", [](const cSceneSettings& s) {
         return s.angle == 30.0 && s.clipfar == 100.0;
     }},
    {"a value may stand on the next line", "angle\n30\n", [](const cSceneSettings& s) { return s.angle == 30.0; }},
    {"a key without value at the end", "angle 30\ndepthbits", [](const cSceneSettings& s) {
         return s.angle == 30.0 && s.depthbits == 32;
     }},
    {"an exponent and a sign", "rot_sensib -2.5e1\nfly_sensib_x 3e\n",
     [](const cSceneSettings& s) { return s.rot_sensib == -25.0f && s.fly_sensib_x == 3.0f; }},
};

TEST(SettingsFile, TableOfFiles)
{
    for (const ReadCase& c : kReadCases)
        EXPECT_TRUE(c.check(Read(std::string(kHead) + c.body))) << c.name;
}

TEST(SettingsFile, OnlyTwoHeadingLinesAreSkipped)
{
    EXPECT_EQ(Read("angle 30\nangle 40\nangle 50\n").angle, 50.0);
    EXPECT_EQ(Read("angle 30\nangle 40\n").angle, 45.0);
}

TEST(SettingsFile, LongLinesAreReadInPiecesOf199Characters)
{
    // The rest of a line is taken 199 characters at a time, so a key can start a later piece.
    const std::string piece = " " + std::string(198, 'x');
    cSceneSettings s = Read(std::string(kHead) + "clipfar 50" + piece + "angle 30\n");
    EXPECT_EQ(s.clipfar, 50.0);
    EXPECT_EQ(s.angle, 30.0);
    s = Read(std::string(kHead) + "clipfar 50" + piece + "xangle 30\n");
    EXPECT_EQ(s.angle, 45.0);

    // A token longer than 199 characters is two tokens.
    s = Read(std::string(kHead) + std::string(199, 'k') + "angle 30\n");
    EXPECT_EQ(s.angle, 45.0);
    s = Read(std::string(kHead) + std::string(5000, 'k') + " 1\nangle 30\n");
    EXPECT_EQ(s.angle, 30.0);
}

struct UnsafeCase {
    const char* line;
    bool (*check)(const cSceneSettings&);
};

// Values that would divide by zero, allocate without bound or refuse a pixel format later.
const UnsafeCase kUnsafeCases[] = {
    {"selectBufSize 0", [](const cSceneSettings& s) { return s.selectBufSize == 64; }},
    {"selectBufSize 3", [](const cSceneSettings& s) { return s.selectBufSize == 64; }},
    {"selectBufSize -8", [](const cSceneSettings& s) { return s.selectBufSize == 64; }},
    {"selectBufSize 1048577", [](const cSceneSettings& s) { return s.selectBufSize == 64; }},
    {"selectBufSize 4", [](const cSceneSettings& s) { return s.selectBufSize == 4; }},
    {"selectBufSize 1048576", [](const cSceneSettings& s) { return s.selectBufSize == 1048576; }},
    {"print_res 0", [](const cSceneSettings& s) { return s.print_res == 4; }},
    {"print_res 1", [](const cSceneSettings& s) { return s.print_res == 1; }},
    {"print_frame -1", [](const cSceneSettings& s) { return s.print_frame == 2; }},
    {"print_frame 0", [](const cSceneSettings& s) { return s.print_frame == 0; }},
    {"print_margin.left -1", [](const cSceneSettings& s) { return s.print_margin.left == 20; }},
    {"print_margin.bottom -30", [](const cSceneSettings& s) { return s.print_margin.bottom == 20; }},
    {"print_margin.top 0", [](const cSceneSettings& s) { return s.print_margin.top == 0; }},
    {"depthbits 33", [](const cSceneSettings& s) { return s.depthbits == 32; }},
    {"depthbits -1", [](const cSceneSettings& s) { return s.depthbits == 32; }},
    {"depthbits 0", [](const cSceneSettings& s) { return s.depthbits == 0; }},
    {"clipnear 0", [](const cSceneSettings& s) { return s.clipnear == 0.1 && s.clipfar == 100.0; }},
    {"clipnear -2", [](const cSceneSettings& s) { return s.clipnear == 0.1; }},
    {"clipnear 100", [](const cSceneSettings& s) { return s.clipnear == 0.1 && s.clipfar == 100.0; }},
    {"clipfar 0.05", [](const cSceneSettings& s) { return s.clipnear == 0.1 && s.clipfar == 100.0; }},
    {"clipnear 2\nclipfar 3", [](const cSceneSettings& s) { return s.clipnear == 2.0 && s.clipfar == 3.0; }},
    {"angle 0", [](const cSceneSettings& s) { return s.angle == 45.0; }},
    {"angle 180", [](const cSceneSettings& s) { return s.angle == 45.0; }},
    {"angle -10", [](const cSceneSettings& s) { return s.angle == 45.0; }},
    {"angle 179.5", [](const cSceneSettings& s) { return s.angle == 179.5; }},
};

TEST(SettingsFile, UnsafeValuesKeepTheirDefaults)
{
    for (const UnsafeCase& c : kUnsafeCases)
        EXPECT_TRUE(c.check(Read(std::string(kHead) + c.line + "\n"))) << c.line;
}

TEST(SettingsFile, DamagedFilesNeverBreakTheReader)
{
    cSceneSettings odd;
    odd.clipnear = 3.0f;
    odd.selectBufSize = 4096;
    odd.print_margin.left = 1;
    const std::string text = writeSceneSettings(odd);
    auto checkSafe = [](const cSceneSettings& s) {
        EXPECT_TRUE(s.clipnear > 0.0 && s.clipnear < s.clipfar);
        EXPECT_TRUE(s.angle > 0.0 && s.angle < 180.0);
        EXPECT_TRUE(s.selectBufSize >= kMinSelectBufSize && s.selectBufSize <= kMaxSelectBufSize);
        EXPECT_TRUE(s.depthbits >= 0 && s.depthbits <= kMaxDepthBits && s.print_res >= 1);
    };
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        // The cut text in a buffer of its own, so that reading past it is seen.
        std::vector<char> bytes(text.begin(), text.begin() + cut);
        cSceneSettings s;
        readSceneSettings(bytes.data(), bytes.size(), s);
        checkSafe(s);
    }
    for (std::size_t at = 0; at < text.size(); at += 3)
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<char> bytes(text.begin(), text.end());
            bytes[at] = char(bytes[at] ^ (1 << bit));
            cSceneSettings s;
            readSceneSettings(bytes.data(), bytes.size(), s);
            checkSafe(s);
        }
}
