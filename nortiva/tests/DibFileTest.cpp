#include "DibTesting.h"

using namespace dibtest;

namespace {

class DibFiles : public NortivaTest {};

// The reader fills in biClrUsed: the fixtures carry it already.
Bytes Sample(int bc)
{
    std::vector<dib::Rgb> table = bc < 16 ? Colors(1 << bc) : std::vector<dib::Rgb>();
    return MakeDib(9, 5, bc, [=](int i, int j) { return uint32_t(i * 3 + j) % (bc == 1 ? 2 : bc == 4 ? 16 : 256); },
                   table);
}

TEST_F(DibFiles, WrittenBitmapsReadBackAsTheSameBlock)
{
    const uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
    const Bytes blocks[] = {
        Sample(1), Sample(4), Sample(8), Sample(24),
        MakeDib(3, 3, 16, [](int i, int) { return uint32_t(0x1234 * i); }, {}, dib::kBitFields, masks),
        MakeDib(3, 3, 32, [](int i, int j) { return uint32_t(0x10203 * (i + j)); }),
    };
    for (const Bytes& b : blocks) {
        CDibHandle h(b);
        ASSERT_TRUE(dibWriteBMP(File("a.bmp"), h));
        Bytes file = ReadFile("a.bmp");
        EXPECT_EQ(file, BmpFile(b)) << "the writer's bytes";
        CDibHandle back(dibRead(File("a.bmp")));
        ASSERT_NE(HDIB(back), nullptr);
        EXPECT_EQ(back.Bytes(), b);
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DibFiles, OtherKindsOfBmpReadBottomUp)
{
    struct Case {
        const char* name;
        Bytes file;
        Bytes expected;
    };
    Bytes rle = RleDib(Sample(8));
    const Case cases[] = {
        {"OS/2 8 bits", Os2BmpFile(Sample(8)), Sample(8)},
        {"top-down 24 bits", TopDownBmpFile(Sample(24)), Sample(24)},
        {"RLE8 keeps its compression", BmpFile(rle), rle},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFile("k.bmp", c.file));
        CDibHandle h(dibRead(File("k.bmp")));
        ASSERT_NE(HDIB(h), nullptr) << c.name;
        Bytes got = h.Bytes();
        dib::InfoHeader gh = dib::ReadHeader(got.data()), eh = dib::ReadHeader(c.expected.data());
        EXPECT_EQ(gh.biHeight, eh.biHeight) << c.name;
        EXPECT_EQ(gh.biCompression, eh.biCompression) << c.name;
        EXPECT_EQ(0, memcmp(got.data() + 40, c.expected.data() + 40, c.expected.size() - 40)) << c.name;
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DibFiles, ContentDecidesTheReaderWhateverTheExtension)
{
    GifFile g;
    g.width = 3;
    g.height = 2;
    g.globalTable = Colors(2);
    GifImage im;
    im.width = 3;
    im.height = 2;
    im.indices = {1, 0, 1, 0, 1, 0};
    g.images.push_back(im);
    ASSERT_TRUE(WriteFile("gif.bmp", Gif(g)));
    CDibHandle gif(dibRead(File("gif.bmp")));
    ASSERT_NE(HDIB(gif), nullptr);
    EXPECT_EQ(dibGetBitPerPixel(gif), 1);
    ASSERT_TRUE(WriteFile("jpeg.gif", Jpeg(8, 8, 3)));
    CDibHandle jpeg(dibRead(File("jpeg.gif")));
    ASSERT_NE(HDIB(jpeg), nullptr);
    EXPECT_EQ(dibGetBitPerPixel(jpeg), 24);
    ASSERT_TRUE(WriteFile("bmp.jpg", BmpFile(Sample(4))));
    CDibHandle bmp(dibRead(File("bmp.jpg")));
    EXPECT_EQ(dibGetBitPerPixel(bmp), 4);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DibFiles, ReadFailuresShowTheirBoxes)
{
    Bytes exif = {0xFF, 0xD8, 0xFF, 0xE1, 0, 16, 'E', 'x', 'i', 'f', 0, 0, 1, 2, 3, 4, 5, 6};
    Bytes v5 = With32(BmpFile(Sample(24)), 14, 124);
    Bytes shortInfo = BmpFile(Sample(24));
    shortInfo.resize(30);
    Bytes noWidth = With32(With32(BmpFile(Sample(8)), 18, 0), 22, 0x7FFFFFFF);
    noWidth.resize(14 + 40 + 1024);
    struct Case {
        const char* name;
        Bytes file;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"JPEG with an EXIF marker", exif, {"dibReadInfo: Not a valid BMP file!", "dibRead: Error while reading file!"}},
        {"version 5 header", v5, {"dibReadInfo: Unkown DIB format!", "dibRead: Error while reading file!"}},
        {"10 bytes", Bytes(10, 'B'), {"dibReadInfo: Error while reading BMP header!", "dibRead: Error while reading file!"}},
        {"info header cut", shortInfo,
         {"dibReadInfo: Error while reading DIB info block!", "dibRead: Error while reading file!"}},
        {"rows past the largest block", With32(With32(BmpFile(Sample(24)), 18, 0x8000), 22, 0x8000),
         {"dibRead: Not enough memory for DIB!"}},
        {"rows past what a file may demand", With32(With32(BmpFile(Sample(24)), 18, 12000), 22, 12000),
         {"dibRead: Not enough memory for DIB!"}},
        {"1078 bytes of width 0 and height 0x7FFFFFFF", noWidth,
         {"dibReadInfo: Unkown DIB format!", "dibRead: Error while reading file!"}},
    };
    for (const Case& c : cases) {
        Clear();
        ASSERT_TRUE(WriteFile("bad.bmp", c.file));
        EXPECT_EQ(dibRead(File("bad.bmp")), nullptr) << c.name;
        EXPECT_EQ(Texts(), c.texts) << c.name;
    }
    Clear();
    EXPECT_EQ(dibRead(nullptr), nullptr);
    EXPECT_EQ(dibRead(File("missing.bmp")), nullptr);
    EXPECT_EQ(dibRead(""), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibRead: No file name passed!", "dibRead: Could not open file!",
                                                 "dibRead: Could not open file!"}));
}

TEST_F(DibFiles, OnlyBareNamesAreLookedUpAlongTheSearchPath)
{
    // A folder on PATH holds both a bare picture and one in a sub-folder; the current folder
    // holds neither. The bare name is found, the name with a folder part is not searched.
    CTempFolder other;
    AfxCreateFolder(m_folder / "sub");
    ASSERT_TRUE(WriteFile("onpath.bmp", BmpFile(Sample(8))));
    ASSERT_TRUE(WriteFile("sub\\inner.bmp", BmpFile(Sample(8))));
    CString oldPath;
    AfxGetEnvironmentVariable("PATH", oldPath);
    AfxSetEnvironmentVariable("PATH", m_folder.Path() + ";" + oldPath);
    CString oldDir = AfxGetCurrentDirectory();
    AfxSetCurrentDirectory(other.Path());
    CDibHandle found(dibRead("onpath.bmp"));
    HDIB notSearched = dibRead("sub\\inner.bmp");
    AfxSetCurrentDirectory(oldDir);
    AfxSetEnvironmentVariable("PATH", oldPath);
    EXPECT_NE(HDIB(found), nullptr);
    EXPECT_EQ(notSearched, nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"dibRead: Could not open file!"});
}

TEST_F(DibFiles, ChineseFileNamesWork)
{
    CString name = File("款式图.bmp");
    CDibHandle h(Sample(8));
    ASSERT_TRUE(dibWriteBMP(name, h));
    CDibHandle back(dibRead(name));
    EXPECT_EQ(back.Bytes(), Sample(8));
}

TEST_F(DibFiles, WriteFailuresShowTheirBoxes)
{
    CDibHandle h(Sample(8));
    EXPECT_FALSE(dibWriteBMP(File("x.bmp"), nullptr));
    EXPECT_FALSE(dibWriteBMP(nullptr, h));
    EXPECT_FALSE(dibWriteBMP(File("no\\such\\folder\\x.bmp"), h));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibWrite: No DIB passed!", "dibWrite: No file name found!",
                                                 "dibWrite: Error while creating file!"}));
}

TEST_F(DibFiles, WriterPutsTheBitsAfterA256EntryTable)
{
    CDibHandle h(Sample(8));
    ASSERT_TRUE(dibWriteBMP(File("o.bmp"), h));
    Bytes f = ReadFile("o.bmp");
    EXPECT_EQ(dib::Get32(&f[10]), 1078u);
    EXPECT_EQ(dib::Get32(&f[2]), f.size());
}

TEST_F(DibFiles, RunLengthExpansion)
{
    Bytes src = Sample(4);
    CDibHandle rle(RleDib(src));
    CDibHandle plain(dibRLEtoDIB(rle));
    ASSERT_NE(HDIB(plain), nullptr);
    Bytes got = plain.Bytes();
    dib::Layout l = LayoutOf(got);
    EXPECT_EQ(l.header.biCompression, dib::kRgb);
    EXPECT_EQ(l.header.biXPelsPerMeter, 2953);
    EXPECT_EQ(l.header.biSizeImage, l.stride * 5);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(GetPixel(got, i, j), GetPixel(src, i, j));
    CDibHandle notRle(src);
    EXPECT_EQ(dibRLEtoDIB(notRle), nullptr);
    EXPECT_EQ(dibRLEtoDIB(nullptr), nullptr);
    CDibHandle os2(Bytes{12, 0, 0, 0, 4, 0, 4, 0, 1, 0, 8, 0});
    EXPECT_EQ(dibRLEtoDIB(os2), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibRLEtoDIB: Not a RLE-Bitmap!", "dibRLEtoDIB: No DIB passed!",
                                                 "dibRLEtoDIB: No support for OS/2-Bitmaps!"}));
}

} // namespace
