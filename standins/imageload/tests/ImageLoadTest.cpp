// The loader DLL as the programs meet it: loaded by name, functions found by name.
#include "ImageReader.h"
#include "ImageSamples.h"

#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {
typedef HGLOBAL(WINAPI* LOADPROC)(LPCSTR);

class ImageLoadDll : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hDll = LoadLibraryW(L"ImageLoad.dll");
        ASSERT_NE(m_hDll, nullptr);
    }
    void TearDown() override { FreeLibrary(m_hDll); }
    LOADPROC Loader(const char* name) const
    {
        return reinterpret_cast<LOADPROC>(reinterpret_cast<void*>(GetProcAddress(m_hDll, name)));
    }
    HMODULE m_hDll = nullptr;
};

Bytes BlockBytes(HGLOBAL h)
{
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(h));
    Bytes b(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return b;
}

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }
} // namespace

TEST_F(ImageLoadDll, EachLoaderReturnsTheBmpFileImageOfItsFormat)
{
    Picture pic = TestPicture(6, 4);
    Indexed ix = TestIndexed(6, 4, 16);
    struct Case {
        const char* loader;
        const char* file;
        Bytes bytes;
        Picture expected;
    } cases[] = {
        {"LoadBMP", "a.bmp", MakeBmp24(pic, true), pic},
        {"LoadGIF", "a.gif", MakeGif(ix), ix.ToRgb()},
        {"LoadPCX", "a.pcx", MakePcx24(pic), pic},
        {"LoadTGA", "a.tga", MakeTga(pic, 24), pic},
        {"LoadTIF", "a.tif", MakeTiff(pic, tiffRgb), pic},
        {"LoadJPG", "a.jpg", MakeJpeg(Picture{6, 4, std::vector<Rgb>(24, Rgb{90, 90, 90})}, jpegGrey, 100),
         Picture{6, 4, std::vector<Rgb>(24, Rgb{90, 90, 90})}},
    };
    CTempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loader);
        LOADPROC pfn = Loader(c.loader);
        ASSERT_NE(pfn, nullptr);
        ASSERT_TRUE(AfxTestWriteFile(dir / c.file, Str(c.bytes)));
        HGLOBAL h = pfn(dir / c.file);
        ASSERT_NE(h, nullptr);
        Bytes got = BlockBytes(h);
        GlobalFree(h);
        Bytes want = ExpectedBmp(c.expected);
        ASSERT_GE(got.size(), want.size());
        got.resize(want.size());
        EXPECT_EQ(got, want);
    }
}

TEST_F(ImageLoadDll, EveryLoaderReadsBmpContentWhateverTheName)
{
    CTempFolder dir;
    Picture pic = TestPicture(4, 3);
    AfxTestWriteFile(dir / "copy.gif", Str(MakeBmp24(pic, true)));
    for (const char* loader : {"LoadBMP", "LoadGIF", "LoadJPG", "LoadPCX", "LoadTGA", "LoadTIF"}) {
        SCOPED_TRACE(loader);
        HGLOBAL h = Loader(loader)(dir / "copy.gif");
        ASSERT_NE(h, nullptr);
        EXPECT_GE(GlobalSize(h), 54u + 4u * 3u * 3u);
        GlobalFree(h);
    }
}

TEST_F(ImageLoadDll, MissingDamagedAndMismatchedFilesGiveZero)
{
    CTempFolder dir;
    Bytes bmp = MakeBmp24(TestPicture(4, 4));
    AfxTestWriteFile(dir / "good.bmp", Str(bmp));
    AfxTestWriteFile(dir / "cut.bmp", Str(Bytes(bmp.begin(), bmp.begin() + 60)));
    AfxTestWriteFile(dir / "cut.gif", Str(Bytes(bmp.begin(), bmp.begin() + 60)));
    AfxTestWriteFile(dir / "empty.gif", "");
    AfxTestWriteFile(dir / "a.gif", Str(MakeGif(TestIndexed(4, 4, 16))));
    struct Case {
        const char* loader;
        const char* file;
    } cases[] = {
        {"LoadBMP", "missing.bmp"}, {"LoadBMP", "cut.bmp"}, {"LoadGIF", "cut.gif"},
        {"LoadGIF", "empty.gif"},   {"LoadBMP", "a.gif"},   {"LoadTIF", "a.gif"}, {"LoadJPG", "a.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Loader(c.loader)(dir / c.file), nullptr);
    }
    EXPECT_EQ(Loader("LoadBMP")(nullptr), nullptr);
    EXPECT_EQ(Loader("LoadBMP")(dir.Path()), nullptr); // a folder
}

TEST_F(ImageLoadDll, ReadsFilesUnderChineseNames)
{
    CTempFolder dir;
    CString folder = dir / "款式";
    ASSERT_TRUE(AfxCreateFolder(folder));
    CString path = folder + "\\面料.bmp";
    Bytes bmp = MakeBmp24(TestPicture(3, 3));
    ASSERT_TRUE(AfxTestWriteFile(path, Str(bmp)));
    HGLOBAL h = Loader("LoadBMP")(path);
    ASSERT_NE(h, nullptr);
    Bytes got = BlockBytes(h);
    GlobalFree(h);
    got.resize(bmp.size());
    EXPECT_EQ(got, bmp);
}
