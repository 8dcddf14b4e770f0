#include "LibraryKind.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const char* path;
    const char* design;
    int expected; // -1: unchanged
};

const KindCase kKindCases[] = {
    {"D:\\Des\\PATTEN\\2\\red\\style.bmp", "D:\\Des", libraryFabric},
    {"D:\\Des\\Patten\\2\\red\\style.bmp", "D:\\Des", libraryFabric}, // any case
    {"D:\\Des\\style\\3\\coat\\style.bmp", "D:\\Des", libraryStyle},
    {"D:\\Des\\part\\0\\sleeve\\style.bmp", "D:\\Des", libraryPart},
    {"D:\\Des\\decorder\\1\\bow\\style.bmp", "D:\\Des", libraryDecoration},
    {"D:\\Des\\MODEL\\6\\child\\style.bmp", "D:\\Des", libraryTemplate},
    {"D:\\Des\\photos\\red.jpg", "D:\\Des", -1},            // no library word
    {"D:\\Des\\PATTENS\\2\\red\\style.bmp", "D:\\Des", -1}, // the whole word counts
    {"D:\\Des\\PATTEN", "D:\\Des", -1},                     // no backslash after the word
    {"D:\\Des", "D:\\Des", -1},
    {"", "D:\\Des", -1},
    // A design folder of another length than six characters.
    {"Z:\\home\\tavo\\Des\\patten\\2\\red\\style.bmp", "Z:\\home\\tavo\\Des", libraryFabric},
    {"C:\\设计\\part\\1\\领子\\style.bmp", "C:\\设计", libraryPart},
};

TEST(LibraryKindFromPath, TakesTheWordAfterTheDesignFolder)
{
    for (const KindCase& c : kKindCases) {
        int kind = 99;
        EXPECT_EQ(LibraryKindFromPath(c.path, c.design, kind), c.expected >= 0) << c.path;
        EXPECT_EQ(kind, c.expected >= 0 ? c.expected : 99) << c.path;
    }
}

} // namespace
