#include "DibTesting.h"

#include "resource.h"

#include <commctrl.h>
#include "core/Jpeg.h"

using namespace dibtest;

namespace {

class DibJpeg : public NortivaTest {};

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

Bytes Picture()
{
    return MakeDib(33, 17, 24, [](int i, int j) { return uint32_t((i * 7) << 16 | (j * 15) << 8 | ((i + j) * 3)); });
}

TEST_F(DibJpeg, WrittenFilesReadBackWithTheSameSizeAndOrientation)
{
    CDibHandle h(MakeDib(16, 16, 24, [](int, int j) { return j < 8 ? 0x0000FFu : 0xFF0000u; }));
    ASSERT_TRUE(dibWriteJPG(File("p.jpg"), h, 75, FALSE));
    Bytes f = ReadFile("p.jpg");
    EXPECT_EQ(0, memcmp(&f[24], dib::kJpegComment, 49)) << "the comment marker";
    CDibHandle back(dibRead(File("p.jpg")));
    ASSERT_NE(HDIB(back), nullptr);
    EXPECT_EQ(dibGetWidth(back), 16);
    EXPECT_EQ(dibGetHeight(back), 16);
    EXPECT_EQ(dibGetBitPerPixel(back), 24);
    Bytes b = back.Bytes();
    EXPECT_GT(int(GetPixel(b, 8, 14) >> 16), 200) << "red stays on top";
    EXPECT_GT(int(GetPixel(b, 8, 1) & 0xFF), 200);
    ASSERT_TRUE(dibWriteJPG(File("g.jpg"), h, 75, TRUE));
    CDibHandle g(dibRead(File("g.jpg")));
    EXPECT_EQ(dibGetBitPerPixel(g), 8);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DibJpeg, ReadsDensityAndGreyFiles)
{
    ASSERT_TRUE(WriteFile("d.jpg", Jpeg(8, 8, 1, 90, 1, 300, 300)));
    CDibHandle h(dibRead(File("d.jpg")));
    EXPECT_EQ(dibGetBitPerPixel(h), 8);
    EXPECT_EQ(dibGetXPelsPerMeter(h), 11811);
    EXPECT_EQ(dibGetYPelsPerMeter(h), 11811);
}

TEST_F(DibJpeg, CmykFilesShowTheLibrarysBoxThenTheReaders)
{
    ASSERT_TRUE(WriteFile("c.jpg", Jpeg(8, 8, 4)));
    EXPECT_EQ(dibRead(File("c.jpg")), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Unsupported color conversion request", "JPG: Error in JPEG-Library!"}));
}

TEST_F(DibJpeg, WriteRefusalsLeaveTheFileAlone)
{
    CDibHandle h(Picture());
    ASSERT_TRUE(WriteFile("keep.jpg", Bytes{1, 2, 3}));
    CDibHandle rle(RleDib(MakeDib(8, 8, 8, [](int, int) { return 3; })));
    CDibHandle os2(Bytes{12, 0, 0, 0, 4, 0, 4, 0, 1, 0, 8, 0});
    CDibHandle empty(MakeDib(0, 0, 24, [](int, int) { return 0; }));
    EXPECT_FALSE(dibWriteJPG(nullptr, h, 75, FALSE));
    EXPECT_FALSE(dibWriteJPG(File("keep.jpg"), nullptr, 75, FALSE));
    EXPECT_FALSE(dibWriteJPG(File("keep.jpg"), h, 0, FALSE));
    EXPECT_FALSE(dibWriteJPG(File("keep.jpg"), rle, 75, FALSE));
    EXPECT_FALSE(dibWriteJPG(File("keep.jpg"), os2, 75, FALSE));
    EXPECT_FALSE(dibWriteJPG(File("keep.jpg"), empty, 75, FALSE));
    EXPECT_FALSE(dibWriteJPG(File("new.jpg"), empty, 75, FALSE));
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
              (std::vector<std::string>{"JPG: No JPG file passed!", "JPG: No DIB handle passed!", "JPG: No quality passed!",
                                        "JPG: False DIB-Format!", "JPG: False DIB-Format!"}));
    EXPECT_EQ(texts[6], "JPG: Error in JPEG-Bibliothek!") << texts[5] << " first, from the library";
    EXPECT_EQ(ReadFile("keep.jpg"), (Bytes{1, 2, 3})) << "an existing file survives every failure";
    EXPECT_FALSE(AfxFileExists(File("new.jpg"))) << "no half-written file";
    EXPECT_FALSE(AfxFileExists(File("keep.jpg.~wr")));
    Clear();
    EXPECT_FALSE(dibWriteJPG(File("no\\such\\folder\\x.jpg"), h, 75, FALSE));
    EXPECT_EQ(Texts(), std::vector<std::string>{"JPG: File could not be opened!"});
}

TEST_F(DibJpeg, ProgressDialogComesFromTheLibrarysResources)
{
    HMODULE dll = GetModuleHandleW(L"Nortiva.dll");
    HRSRC res = FindResourceW(dll, MAKEINTRESOURCEW(IDD_JPEG_PROGRESS), reinterpret_cast<LPCWSTR>(RT_DIALOG));
    ASSERT_NE(res, nullptr);
    // Reading shows the dialog and takes it down again: no window of it is left.
    ASSERT_TRUE(WriteFile("p.jpg", Jpeg(64, 64, 3)));
    CDibHandle h(dibRead(File("p.jpg")));
    EXPECT_NE(HDIB(h), nullptr);
    EXPECT_EQ(FindWindowW(nullptr, L"JPEG-Conversion"), nullptr);
    // The dialog itself: caption, the number and the bar it updates.
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    HWND dlg = CreateDialogParamW(dll, MAKEINTRESOURCEW(IDD_JPEG_PROGRESS), nullptr, NoDialogProc, 0);
    ASSERT_NE(dlg, nullptr) << GetLastError();
    wchar_t text[64];
    GetWindowTextW(dlg, text, 64);
    EXPECT_STREQ(text, L"JPEG-Conversion");
    GetDlgItemTextW(dlg, IDC_JPEG_PERCENT, text, 64);
    EXPECT_STREQ(text, L"100");
    EXPECT_NE(GetDlgItem(dlg, IDC_JPEG_PROGRESS), nullptr);
    DestroyWindow(dlg);
}

} // namespace
