// Fabric textures: the kept picture and its forms, the texture record on files with its
// damaged forms, and the tiled, plain-colour and picture textures read back from OpenGL.
#include "SceneTesting.h"

#include "Dib.h"
#include "FabricTexture.h"

#include "testing/fwtesting.h"

#include <cstring>
#include <limits>

namespace {

using dibtest::Bytes;

// Which quadrant of an 8 x 8 picture a stored pixel lies in, seen upright: top-left red,
// top-right green, bottom-left blue, bottom-right grey.
uint32_t Quadrant(int x, int y)
{
    bool top = y >= 4, left = x < 4;
    return top ? (left ? 0xFF0000 : 0x00FF00) : (left ? 0x0000FF : 0x808080);
}

bool SameSettings(const CFabricTexture& a, const CFabricTexture& b)
{
    scene::TextureSettings sa = a.GetSettings(), sb = b.GetSettings();
    return memcmp(&sa, &sb, sizeof sa) == 0;
}

class FabricTexture : public ::testing::Test {
protected:
    CString WriteFile(LPCTSTR name, const Bytes& bytes)
    {
        CString path = m_dir / name;
        EXPECT_TRUE(AfxTestWriteFile(path, std::string(bytes.begin(), bytes.end())));
        return path;
    }
    std::string Record(CFabricTexture& t)
    {
        CString path = m_dir / "record.bin";
        {
            CFile file(path, CFile::modeCreate | CFile::modeWrite);
            t.Write(&file);
        }
        return AfxTestReadFile(path);
    }
    // Reads a record; false when the reader raised a file exception.
    bool ReadRecord(CFabricTexture& t, const std::string& bytes)
    {
        CString path = m_dir / "in.bin";
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        try {
            t.Read(&file);
        } catch (CFileException* e) {
            e->Delete();
            return false;
        }
        return true;
    }
    // The texels of the bound texture's level 0, bottom row first.
    static std::vector<uint8_t> Texels(CFabricTexture& t)
    {
        EXPECT_TRUE(t.Bind());
        std::vector<uint8_t> texels((size_t)t.GetWidth() * t.GetHeight() * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    CTestGLContext m_gl;
    CTempFolder m_dir;
    CMessageBoxScript m_boxes;
};

TEST_F(FabricTexture, ARecordWithoutPictureIs56BytesAndKeepsThePicture)
{
    CFabricTexture t;
    std::string record = Record(t);
    ASSERT_EQ(record.size(), 56u);
    uint8_t head[56];
    scene::EncodeTextureHead(false, t.GetSettings(), head);
    EXPECT_EQ(record, std::string((const char*)head, 56));

    CFabricTexture reader;
    reader.SetPicture(ToBlock(Dib24(3, 2, Quadrant)));
    HDIB kept = reader.GetPicture();
    reader.m_nLight = 50;
    reader.m_fScale = 3;
    ASSERT_TRUE(ReadRecord(reader, record));
    EXPECT_EQ(reader.GetPicture(), kept);
    EXPECT_EQ(reader.m_nLight, 0);
    EXPECT_EQ(reader.m_fScale, 1.0f);
}

TEST_F(FabricTexture, ATextureWithOnlyAPathWritesItsPicture)
{
    Bytes dib = Dib24(5, 3, [](int x, int y) { return (uint32_t)(x * 40 << 16 | y * 70 << 8 | 9); });
    CFabricTexture t;
    t.m_strPath = WriteFile("fabric.bmp", dibtest::BmpFile(dib));
    std::string record = Record(t);
    ASSERT_EQ(record.size(), 56u + 40 + 3 * 16);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record.substr(56 + 40), std::string(dib.begin() + 40, dib.end())); // the rows as they were
    EXPECT_NE(t.GetPicture(), nullptr);
}

// Whatever the file held, the record carries 24-bit rows without a table, and reading it
// back gives the same picture.
TEST_F(FabricTexture, FabricFilesRoundTripAs24BitRecords)
{
    std::vector<dib::Rgb> table = dibtest::Colors(256);
    auto tableColour = [&table](int i) { return (uint32_t)table[i].red << 16 | table[i].green << 8 | table[i].blue; };
    dibtest::GifFile gif;
    gif.width = 4;
    gif.height = 3;
    gif.globalTable = dibtest::Colors(4);
    dibtest::GifImage image;
    image.width = 4;
    image.height = 3;
    for (int i = 0; i < 12; i++)
        image.indices.push_back((uint8_t)(i % 4));
    gif.images.push_back(image);

    struct Case {
        const char* name;
        const char* file;
        Bytes bytes;
        int width, height;
        std::function<uint32_t(int, int)> pixel; // null: compare with the library's own reading
    } cases[] = {
        {"24-bit BMP", "a.bmp", dibtest::BmpFile(Dib24(3, 2, Quadrant)), 3, 2, Quadrant},
        {"8-bit BMP", "b.bmp",
         dibtest::BmpFile(dibtest::MakeDib(
             5, 2, 8, [](int x, int y) { return (uint32_t)(x + 5 * y); }, table)),
         5, 2, [&](int x, int y) { return tableColour(x + 5 * y); }},
        {"8-bit GIF", "c.gif", dibtest::Gif(gif), 4, 3,
         [&](int x, int y) { return tableColour((x + 4 * (2 - y)) % 4); }},
        {"JPEG", "d.jpg", dibtest::Jpeg(9, 7, 3), 9, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString path = WriteFile(c.file, c.bytes);
        CFabricTexture written;
        written.m_strPath = path;
        written.m_nCommercial = 77;
        std::string record = Record(written);
        size_t rows = (size_t)((c.width * 3 + 3) & ~3) * c.height;
        ASSERT_EQ(record.size(), 56 + 40 + rows);
        EXPECT_EQ(record[56 + 14], 24); // biBitCount
        EXPECT_EQ(record[56 + 32], 0);  // no colour table

        CFabricTexture read;
        ASSERT_TRUE(ReadRecord(read, record));
        EXPECT_EQ(read.m_nCommercial, 77);
        HDIB h = read.GetPicture();
        ASSERT_NE(h, nullptr);
        LPSTR lpbi = (LPSTR)GlobalLock(h);
        EXPECT_EQ(DibGetWidth(lpbi), (DWORD)c.width);
        EXPECT_EQ(DibGetHeight(lpbi), (DWORD)c.height);
        GlobalUnlock(h);
        if (c.pixel) {
            for (int y = 0; y < c.height; y++)
                for (int x = 0; x < c.width; x++)
                    EXPECT_EQ(Pixel24(h, x, y), c.pixel(x, y)) << x << "," << y;
        } else {
            HDIB reference = dibRead(path);
            ASSERT_NE(reference, nullptr);
            for (int y = 0; y < c.height; y++)
                for (int x = 0; x < c.width; x++)
                    EXPECT_EQ(Pixel24(h, x, y), Pixel24(reference, x, y)) << x << "," << y;
            GlobalFree(reference);
        }
        EXPECT_EQ(Record(read), record); // and it writes the same record again
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(FabricTexture, DamagedRecordsRaiseAFileExceptionAndChangeNothing)
{
    CFabricTexture source;
    source.SetPicture(ToBlock(Dib24(3, 2, Quadrant)));
    source.m_nLight = 12;
    const std::string record = Record(source);

    auto unchangedAfter = [this](const std::string& bytes) {
        CFabricTexture t;
        t.SetPicture(ToBlock(Dib24(2, 2, Quadrant)));
        t.m_nCommercial = 99;
        HDIB kept = t.GetPicture();
        CFabricTexture before;
        before.CopyFrom(t);
        bool bRead = ReadRecord(t, bytes);
        return !bRead && t.GetPicture() == kept && SameSettings(t, before);
    };
    for (size_t n = 0; n < record.size(); n++)
        EXPECT_TRUE(unchangedAfter(record.substr(0, n))) << n;

    auto with32 = [&record](size_t offset, uint32_t v) {
        std::string b = record;
        memcpy(&b[offset], &v, 4);
        return b;
    };
    float nan = std::numeric_limits<float>::quiet_NaN();
    uint32_t nanBits;
    memcpy(&nanBits, &nan, 4);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"scale not a number", with32(4, nanBits)},
        {"picture header of 12 bytes", with32(56, 12)},
        {"8-bit picture without its table", with32(56 + 12, 0x00080001)},
        {"top-down rows", with32(56 + 8, (uint32_t)-2)},
        {"rows claimed beyond the file", with32(56 + 8, 3)},
        {"side beyond the largest picture", with32(56 + 4, 40000)},
        {"compressed rows", with32(56 + 16, 1)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(unchangedAfter(c.bytes)) << c.name;
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(FabricTexture, FlippedBitsNeverCrashTheReader)
{
    CFabricTexture source;
    source.SetPicture(ToBlock(Dib24(3, 2, Quadrant)));
    const std::string record = Record(source);
    int nRead = 0, nRefused = 0;
    for (size_t bit = 0; bit < (56 + 40) * 8; bit++) {
        std::string bytes = record;
        bytes[bit / 8] ^= (char)(1 << (bit % 8));
        CFabricTexture t;
        if (!ReadRecord(t, bytes)) {
            nRefused++;
            continue;
        }
        nRead++;
        if (t.GetPicture() != nullptr) {
            CDibLayout layout;
            EXPECT_TRUE(DibCheckBlock(t.GetPicture(), &layout)) << bit;
            EXPECT_EQ(layout.m_nBitCount, 24u) << bit;
        }
    }
    EXPECT_GT(nRead, 0);
    EXPECT_GT(nRefused, 0);
}

TEST_F(FabricTexture, APictureTheRecordCannotHoldIsDroppedWithAMessage)
{
    // An old core header, put in place behind the texture's back.
    Bytes core(12 + 4 * 2, 0);
    core[0] = 12;
    core[4] = 1; // width 1
    core[6] = 2; // height 2
    core[8] = 1;
    core[10] = 24;
    CFabricTexture t;
    t.m_hPicture = ToBlock(core);
    std::string record = Record(t);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("写位图数据错误"));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_OK);
    ASSERT_EQ(record.size(), 56u);
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(t.GetPicture(), nullptr);
}

TEST_F(FabricTexture, TheKeptPictureIsAlways24Bits)
{
    std::vector<dib::Rgb> table = dibtest::Colors(16);
    CFabricTexture t;
    t.SetPicture(ToBlock(dibtest::MakeDib(
        3, 2, 4, [](int x, int y) { return (uint32_t)(x + 3 * y); }, table)));
    HDIB h = t.GetPicture();
    ASSERT_NE(h, nullptr);
    CDibLayout layout;
    ASSERT_TRUE(DibCheckBlock(h, &layout));
    EXPECT_EQ(layout.m_nBitCount, 24u);
    EXPECT_EQ(layout.m_nColors, 0u);
    EXPECT_EQ(Pixel24(h, 2, 1), (uint32_t)table[5].red << 16 | table[5].green << 8 | table[5].blue);
    t.SetPicture(nullptr);
    EXPECT_EQ(t.GetPicture(), h);

    // A 24-bit picture with a colour table keeps its rows, not the table.
    Bytes withTable = Dib24(2, 2, Quadrant);
    withTable[32] = 2; // biClrUsed
    withTable.insert(withTable.begin() + 40, 8, 0x11);
    t.SetPicture(ToBlock(withTable));
    ASSERT_TRUE(DibCheckBlock(t.GetPicture(), &layout));
    EXPECT_EQ(layout.m_nColors, 0u);
    EXPECT_EQ(Pixel24(t.GetPicture(), 0, 1), 0x0000FFu);
}

TEST_F(FabricTexture, MirrorWalksTheRowsOfTheKeptPicture)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        CFabricTexture t;
        t.Mirror(0); // nothing kept: nothing to do
        // An 8-bit picture of a GIF fabric: its rows are 24 bits once kept.
        std::vector<dib::Rgb> table(256);
        for (int i = 0; i < 256; i++)
            table[i] = dib::Rgb{(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i / 2), 0};
        t.SetPicture(ToBlock(dibtest::MakeDib(
            5, 3, 8, [](int x, int y) { return (uint32_t)(x * 3 + y * 50); }, table)));
        Bytes before = FromBlock(t.GetPicture());
        t.Mirror(mode);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 5; x++) {
                int fx = mode == 1 ? 4 - x : x, fy = mode == 0 ? 2 - y : y;
                int i = fx * 3 + fy * 50;
                EXPECT_EQ(Pixel24(t.GetPicture(), x, y),
                          (uint32_t)table[i].red << 16 | table[i].green << 8 | table[i].blue)
                    << x << "," << y;
            }
        Bytes after = FromBlock(t.GetPicture());
        for (int y = 0; y < 3; y++) // the row padding stays
            EXPECT_EQ(after[40 + 16 * y + 15], before[40 + 16 * y + 15]);
    }
}

TEST_F(FabricTexture, DullGreysTheKeptPictureAndFreePictureClearsIt)
{
    CFabricTexture t;
    t.SetDull(true);
    EXPECT_EQ(t.m_bDull, 1);
    t.SetPicture(ToBlock(Dib24(8, 8, Quadrant)));
    t.SetDull(true);
    CDibLayout layout;
    ASSERT_TRUE(DibCheckBlock(t.GetPicture(), &layout));
    EXPECT_EQ(layout.m_nBitCount, 24u);
    for (int y : {0, 7})
        for (int x : {0, 7}) {
            uint32_t p = Pixel24(t.GetPicture(), x, y);
            EXPECT_EQ(p >> 16, p & 0xFF);
            EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
        }
    t.FreePicture();
    EXPECT_EQ(t.GetPicture(), nullptr);
    EXPECT_EQ(t.m_bDull, 0);
}

TEST_F(FabricTexture, CopyFromTakesPictureAndSettingsOnly)
{
    CFabricTexture from;
    from.SetPicture(ToBlock(Dib24(8, 8, Quadrant)));
    from.m_fRoll = 30;
    from.m_crHollow = RGB(1, 2, 3);
    from.m_bDull = 1;
    from.m_strPath = "x.bmp";
    from.SetPosition(4, 5);
    CFabricTexture to;
    int w = 16, h = 16;
    ASSERT_TRUE(to.BuildPlainColour(&w, &h));
    ASSERT_TRUE(to.HasTexture());
    to.CopyFrom(from);
    EXPECT_TRUE(SameSettings(to, from));
    EXPECT_TRUE(to.m_strPath.IsEmpty());
    float x, y;
    to.GetPosition(&x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(to.HasTexture());
    ASSERT_NE(to.GetPicture(), nullptr);
    EXPECT_NE(to.GetPicture(), from.GetPicture());
    EXPECT_EQ(FromBlock(to.GetPicture()), FromBlock(from.GetPicture()));
    to.CopyFrom(to);
    EXPECT_NE(to.GetPicture(), nullptr);
}

TEST_F(FabricTexture, TiledTextureSizes)
{
    ASSERT_TRUE(m_gl.IsReady());
    struct Case {
        const char* name;
        int level, vertical;
        float scale;
        int pictureWidth, pictureHeight;
        int askWidth, askHeight;
        int width, height;
        float scaleAfter;
    } cases[] = {
        {"both ways: powers of two, at most 512", 1, 1, 1, 64, 64, 600, 100, 512, 128, 1},
        {"level only: one row of tiles", 1, 0, 0.5f, 100, 80, 256, 256, 256, 40, 0.5f},
        {"vertical only: one column of tiles", 0, 1, 0.5f, 100, 80, 256, 256, 50, 256, 0.5f},
        {"no tiling: the picture's own size", 0, 0, 0.5f, 100, 80, 256, 256, 100, 80, 0.5f},
        {"scale 0 becomes 0.05", 1, 1, 0, 100, 80, 64, 64, 64, 64, 0.05f},
        {"a negative scale too", 1, 0, -3, 100, 80, 64, 64, 64, 4, 0.05f},
        {"never a tile below 2 x 2", 1, 0, 0.05f, 20, 20, 64, 64, 64, 2, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFabricTexture t;
        t.SetPicture(ToBlock(Dib24(c.pictureWidth, c.pictureHeight, Quadrant)));
        t.m_bLevelAssort = c.level;
        t.m_bVerticalAssort = c.vertical;
        t.m_fScale = c.scale;
        int w = c.askWidth, h = c.askHeight;
        ASSERT_TRUE(t.LoadTiled("", &w, &h, 9729)); // the kept picture, whatever the path
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(t.GetWidth(), c.width);
        EXPECT_EQ(t.GetHeight(), c.height);
        EXPECT_EQ(t.m_fScale, c.scaleAfter);
        EXPECT_TRUE(t.HasTexture());
        EXPECT_EQ(t.m_hWorkDib, nullptr);
        EXPECT_TRUE(t.m_rgba.empty());
    }
}

TEST_F(FabricTexture, TilesStartAtTheTopLeftAndRepeat)
{
    ASSERT_TRUE(m_gl.IsReady());
    CFabricTexture t;
    t.SetPicture(ToBlock(Dib24(8, 8, Quadrant)));
    t.m_fClear = 0.5f;
    int w = 20, h = 12;
    ASSERT_TRUE(t.LoadTiled("", &w, &h, 9728));
    ASSERT_EQ(w, 32);
    ASSERT_EQ(h, 16);
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP);
    std::vector<uint8_t> texels = Texels(t);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++) {
            int fromTop = 15 - y; // the tile's top row is the texture's top row
            bool top = fromTop % 8 < 4, left = x % 8 < 4;
            uint32_t colour = top ? (left ? 0xFF0000 : 0x00FF00) : (left ? 0x0000FF : 0x808080);
            const uint8_t* p = &texels[((size_t)y * 32 + x) * 4];
            EXPECT_EQ((uint32_t)p[0] << 16 | p[1] << 8 | p[2], colour) << x << "," << y;
            EXPECT_EQ(p[3], 127);
        }
}

TEST_F(FabricTexture, AMissingPictureLeavesThePreviousTexture)
{
    ASSERT_TRUE(m_gl.IsReady());
    CFabricTexture t;
    int w = 8, h = 8;
    ASSERT_TRUE(t.BuildPlainColour(&w, &h));
    GLuint name = t.m_nTexture;
    EXPECT_FALSE(t.LoadTiled(m_dir / "missing.bmp", &w, &h, 9729));
    CString shortName = "ab";
    EXPECT_FALSE(t.LoadTiled(shortName, &w, &h, 9729));
    EXPECT_FALSE(t.LoadPicture(m_dir / "missing.bmp", false, 0));
    EXPECT_EQ(t.m_nTexture, name);
    EXPECT_TRUE(t.HasTexture());
}

TEST_F(FabricTexture, PlainColourTexture)
{
    ASSERT_TRUE(m_gl.IsReady());
    CFabricTexture t;
    t.m_crPlain = RGB(10, 20, 30);
    t.m_nLight = 5;
    t.m_fClear = 0.25f;
    int w = 3, h = 5;
    ASSERT_TRUE(t.BuildPlainColour(&w, &h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 8);
    std::vector<uint8_t> texels = Texels(t);
    for (size_t i = 0; i < texels.size(); i += 4) {
        EXPECT_EQ(texels[i], 15);
        EXPECT_EQ(texels[i + 1], 25);
        EXPECT_EQ(texels[i + 2], 35);
        EXPECT_EQ(texels[i + 3], 191);
    }
}

TEST_F(FabricTexture, PictureTextureMakesNearWhiteSeeThrough)
{
    ASSERT_TRUE(m_gl.IsReady());
    auto pixel = [](int x, int y) -> uint32_t {
        static const uint32_t colours[4] = {0xFFFFFF, 0xFBFCFD, 0xF9FFFF, 0x204060};
        return colours[(x + y) % 4];
    };
    CString path = WriteFile("photo.bmp", dibtest::BmpFile(Dib24(4, 4, pixel)));
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha);
        CFabricTexture t;
        ASSERT_TRUE(t.LoadPicture(path, alpha, 5));
        EXPECT_EQ(t.m_strPath, path);
        EXPECT_EQ(t.GetWidth(), 4);
        std::vector<uint8_t> texels = Texels(t);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) {
                const uint8_t* p = &texels[((size_t)y * 4 + x) * 4];
                EXPECT_EQ((uint32_t)p[0] << 16 | p[1] << 8 | p[2], pixel(x, y));
                bool clear = alpha && (x + y) % 4 < 2;
                EXPECT_EQ(p[3], clear ? 0 : 255) << x << "," << y;
            }
    }
    CFabricTexture t;
    EXPECT_FALSE(t.LoadPicture("a.bm", false, 0)); // too short to be a picture's path
}

TEST_F(FabricTexture, DrawQuadShowsTheTilesWhereTheSettingsPutThem)
{
    ASSERT_TRUE(m_gl.IsReady());
    CFabricTexture t;
    m_gl.Clear(RGB(255, 255, 255));
    t.DrawQuad(0, 0, 0, 64, 64, 64, 64, 0, false); // no texture: nothing drawn
    EXPECT_EQ(m_gl.ReadPixel(32, 32), RGB(255, 255, 255));

    t.SetPicture(ToBlock(Dib24(8, 8, Quadrant)));
    int w = 16, h = 16;
    ASSERT_TRUE(t.LoadTiled("", &w, &h, 9729));
    m_gl.Clear(RGB(255, 255, 255));
    t.DrawQuad(0, 0, 0, 64, 64, 64, 64, 0, true);
    // Two tiles each way, 32 pixels each; the picture upright in every tile.
    struct Case {
        int x, y;
        COLORREF colour;
    } cases[] = {{8, 8, RGB(255, 0, 0)},       {24, 8, RGB(0, 255, 0)}, {8, 24, RGB(0, 0, 255)},
                 {24, 24, RGB(128, 128, 128)}, {40, 8, RGB(255, 0, 0)}, {56, 56, RGB(128, 128, 128)},
                 {40, 40, RGB(255, 0, 0)}};
    for (const Case& c : cases)
        EXPECT_EQ(m_gl.ReadPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

} // namespace
