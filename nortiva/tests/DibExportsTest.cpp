#include "DibTesting.h"

using namespace dibtest;

namespace {

struct Export {
    const char* name;
    WORD ordinal;
};

const Export kExports[] = {
    {"dibConvertDepth", 1},   {"dibCopy", 2},           {"dibCreatePalette", 3},     {"dibCrop", 4},
    {"dibDDBToDIB", 5},       {"dibDIBToDDB", 6},       {"dibDraw", 7},              {"dibDrawDDB", 8},
    {"dibGetBitPerPixel", 9}, {"dibGetBits", 10},       {"dibGetColorsInPalette", 11}, {"dibGetHeight", 12},
    {"dibGetWidth", 13},      {"dibGetXPelsPerMeter", 14}, {"dibGetYPelsPerMeter", 15}, {"dibGray", 16},
    {"dibRLEtoDIB", 17},      {"dibRead", 18},          {"dibReduceColors", 19},     {"dibSetXPelsPerMeter", 20},
    {"dibSetYPelsPerMeter", 21}, {"dibSmallSize", 22},  {"dibStretch", 23},          {"dibStretchDDB", 24},
    {"dibWriteBMP", 25},      {"dibWriteJPG", 27},
};

TEST(NortivaExports, EveryNameAndItsOrdinalNameTheSameFunction)
{
    HMODULE h = GetModuleHandleW(L"Nortiva.dll");
    ASSERT_NE(h, nullptr) << "linked at load time";
    for (const Export& e : kExports) {
        FARPROC byName = GetProcAddress(h, e.name);
        FARPROC byOrdinal = GetProcAddress(h, MAKEINTRESOURCEA(e.ordinal));
        ASSERT_NE(byName, nullptr) << e.name;
        EXPECT_EQ(byName, byOrdinal) << e.name << " @" << e.ordinal;
    }
    EXPECT_EQ(GetProcAddress(h, MAKEINTRESOURCEA(26)), nullptr) << "ordinal 26 is not assigned";
    EXPECT_EQ(GetProcAddress(h, MAKEINTRESOURCEA(28)), nullptr);
    EXPECT_EQ(GetProcAddress(h, "dibRead@4"), nullptr) << "names are undecorated";
    EXPECT_EQ(GetProcAddress(h, "_dibRead@4"), nullptr);
    // The import library of this test binds by ordinal: the call below went through ordinal 13.
    EXPECT_EQ(reinterpret_cast<void*>(&dibGetWidth), reinterpret_cast<void*>(GetProcAddress(h, MAKEINTRESOURCEA(13))));
}

class Accessors : public NortivaTest {};

TEST_F(Accessors, ReadTheHeaderFields)
{
    Bytes b = MakeDib(7, 5, 8, [](int, int) { return 0; });
    dib::InfoHeader hd = dib::ReadHeader(b.data());
    hd.biHeight = -5;
    hd.biXPelsPerMeter = 1111;
    hd.biYPelsPerMeter = 2222;
    dib::WriteHeader(b.data(), hd);
    CDibHandle h(b);
    EXPECT_EQ(dibGetWidth(h), 7);
    EXPECT_EQ(dibGetHeight(h), 5) << "a top-down bitmap's height is positive";
    EXPECT_EQ(dibGetBitPerPixel(h), 8);
    EXPECT_EQ(dibGetXPelsPerMeter(h), 1111);
    EXPECT_EQ(dibGetYPelsPerMeter(h), 2222);
    EXPECT_EQ(dibSetXPelsPerMeter(h, 3000), TRUE);
    EXPECT_EQ(dibSetYPelsPerMeter(h, 4000), TRUE);
    EXPECT_EQ(dibGetXPelsPerMeter(h), 3000);
    EXPECT_EQ(dibGetYPelsPerMeter(h), 4000);
    Bytes after = h.Bytes();
    EXPECT_EQ(0, memcmp(after.data() + 32, b.data() + 32, after.size() - 32)) << "only the field changed";
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Accessors, NullHandleShowsTheFunctionsBoxAndGivesZero)
{
    EXPECT_EQ(dibGetWidth(nullptr), 0);
    EXPECT_EQ(dibGetHeight(nullptr), 0);
    EXPECT_EQ(dibGetBitPerPixel(nullptr), 0);
    EXPECT_EQ(dibGetXPelsPerMeter(nullptr), 0);
    EXPECT_EQ(dibGetYPelsPerMeter(nullptr), 0);
    EXPECT_EQ(dibSetXPelsPerMeter(nullptr, 1), FALSE);
    EXPECT_EQ(dibSetYPelsPerMeter(nullptr, 1), FALSE);
    const std::vector<std::string> expected = {
        "dibGetWidth: No DIB passed!",         "dibGetHeight: No DIB passed!",
        "dibGetBitPerPixel: No DIB passed!",   "dibGetXPelsPerMeter: No DIB passed!",
        "dibGetYPelsPerMeter: No DIB passed!", "dibSetXPelsPerMeter: No DIB passed!",
        "dibSetYPelsPerMeter: No DIB passed!",
    };
    EXPECT_EQ(Texts(), expected);
}

TEST_F(Accessors, BlocksTooShortForTheirHeaderAreRefused)
{
    Bytes b = MakeDib(4, 4, 24, [](int, int) { return 0; });
    b.resize(b.size() - 1);
    CDibHandle h(b);
    EXPECT_EQ(dibGetWidth(h), 0);
    CDibHandle os2(Bytes{12, 0, 0, 0, 4, 0, 4, 0, 1, 0, 24, 0});
    EXPECT_EQ(dibGetHeight(os2), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibGetWidth: Not a valid DIB!",
                                                 "dibGetHeight: No support for OS/2-Bitmaps!"}));
}

TEST_F(Accessors, ColoursAndBitsOfALockedHeader)
{
    struct Case {
        const char* name;
        Bytes block;
        int colors;
        size_t bitsOffset;
    };
    const uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
    const Case cases[] = {
        {"24 bits", MakeDib(1, 1, 24, [](int, int) { return 0; }), 0, 40},
        {"8 bits, biClrUsed 0", MakeDib(1, 1, 8, [](int, int) { return 0; }), 256, 40 + 1024},
        {"8 bits, biClrUsed 20", MakeDib(1, 1, 8, [](int, int) { return 0; }, Colors(20)), 20, 40 + 80},
        {"16 bits with bit fields", MakeDib(1, 1, 16, [](int, int) { return 0; }, {}, dib::kBitFields, masks), 0, 52},
    };
    for (const Case& c : cases) {
        CDibHandle h(c.block);
        uint8_t* p = static_cast<uint8_t*>(GlobalLock(h));
        EXPECT_EQ(dibGetColorsInPalette(p), c.colors) << c.name;
        EXPECT_EQ(static_cast<uint8_t*>(dibGetBits(p)), p + c.bitsOffset) << c.name;
        GlobalUnlock(h);
    }
    EXPECT_EQ(dibGetColorsInPalette(nullptr), 0);
    EXPECT_EQ(dibGetBits(nullptr), nullptr);
    EXPECT_TRUE(Texts().empty()) << "no box for an unreadable header";
}

} // namespace
