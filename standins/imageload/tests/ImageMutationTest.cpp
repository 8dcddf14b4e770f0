// Damaged files, made by cutting and flipping bits of sound ones: every reader must answer
// with a picture or an error, never read or write outside its buffers (the native run
// checks that under AddressSanitizer).
#include "ImageReader.h"
#include "ImageSamples.h"

#include <gtest/gtest.h>

namespace {
struct Seed {
    const char* name;
    ImageFormat format;
    Bytes file;
};

std::vector<Seed> Seeds()
{
    Picture pic = TestPicture(7, 5);
    Indexed ix = TestIndexed(7, 5, 16);
    GifOptions interlaced;
    interlaced.bInterlaced = true;
    interlaced.nTransparent = 2;
    TgaOptions rle;
    rle.bRle = true;
    TgaOptions mapped = rle;
    mapped.nMapFirst = 3;
    TiffOptions packed;
    packed.bPackBits = true;
    packed.nRowsPerStrip = 2;
    TiffOptions big;
    big.bBigEndian = true;
    big.nBits = 4;
    return {
        {"bmp 24-bit", imageFormatBmp, MakeBmp24(pic)},
        {"bmp 4-bit", imageFormatBmp, MakeBmpIndexed(ix, 4)},
        {"bmp 16-bit masks", imageFormatBmp, MakeBmp16(pic, true)},
        {"bmp 8-bit run-length", imageFormatBmp,
         MakeBmpRle(6, 4, 8, ix.palette, {3, 1, 0, 3, 4, 5, 6, 0, 0, 2, 2, 1, 2, 7, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1})},
        {"gif", imageFormatGif, MakeGif(ix)},
        {"gif interlaced", imageFormatGif, MakeGif(ix, interlaced)},
        {"jpeg", imageFormatJpeg, MakeJpeg(TestPicture(16, 16), jpegColour, 75)},
        {"jpeg progressive", imageFormatJpeg, MakeJpeg(TestPicture(16, 16), jpegColour, 75, true)},
        {"pcx 8-bit", imageFormatPcx, MakePcxIndexed(ix, 8, 1)},
        {"pcx planes", imageFormatPcx, MakePcxIndexed(ix, 1, 4)},
        {"tga run-length", imageFormatTga, MakeTga(pic, 24, rle)},
        {"tga mapped", imageFormatTga, MakeTgaMapped(ix, mapped)},
        {"tiff packbits", imageFormatTiff, MakeTiff(pic, tiffRgb, packed)},
        {"tiff grey big-endian", imageFormatTiff, MakeTiff(Grey(pic), tiffGrey, big)},
        {"tiff palette", imageFormatTiff, MakeTiffPalette(ix)},
    };
}

// Decodes into a buffer of exactly the size the probe asked for, with guard bytes after it.
ImageResult DecodeGuarded(ImageFormat format, const Bytes& file)
{
    CImageSize size{};
    ImageResult result = ImageProbe(format, file.data(), file.size(), &size);
    if (result != imageOk)
        return result;
    size_t nFile = ImageBmpFileSize(size);
    EXPECT_GT(nFile, 54u);
    std::vector<uint8_t> out(nFile + 16, 0xA5);
    // A copy of the input of its exact length, so a read past its end is caught.
    std::vector<uint8_t> in(file);
    result = ImageDecodeToBmp(format, in.data(), in.size(), out.data(), nFile);
    for (size_t i = nFile; i < out.size(); i++)
        EXPECT_EQ(out[i], 0xA5) << "written past the picture";
    if (result == imageOk) {
        EXPECT_EQ(out[0], 'B');
        EXPECT_EQ((uint32_t)(out[2] | out[3] << 8 | out[4] << 16 | (uint32_t)out[5] << 24), nFile);
    }
    return result;
}
} // namespace

TEST(ImageMutation, EveryTruncationGivesAPictureOrAnError)
{
    for (const Seed& s : Seeds()) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(DecodeGuarded(s.format, s.file), imageOk);
        for (size_t n = 0; n < s.file.size(); n++)
            DecodeGuarded(s.format, Bytes(s.file.begin(), s.file.begin() + n));
    }
}

TEST(ImageMutation, EverySingleBitFlipGivesAPictureOrAnError)
{
    for (const Seed& s : Seeds()) {
        SCOPED_TRACE(s.name);
        Bytes file = s.file;
        for (size_t i = 0; i < file.size(); i++) {
            for (int bit = 0; bit < 8; bit++) {
                file[i] ^= (uint8_t)(1 << bit);
                DecodeGuarded(s.format, file);
                file[i] ^= (uint8_t)(1 << bit);
            }
        }
    }
}

TEST(ImageMutation, BytesSetToExtremesGiveAPictureOrAnError)
{
    // Sizes, counts and offsets pushed to their largest and smallest values, one byte at a time.
    for (const Seed& s : Seeds()) {
        SCOPED_TRACE(s.name);
        Bytes file = s.file;
        size_t nHead = file.size() < 160 ? file.size() : 160;
        for (size_t i = 0; i < nHead; i++) {
            uint8_t old = file[i];
            for (uint8_t v : {0x00, 0x7F, 0x80, 0xFF}) {
                file[i] = v;
                DecodeGuarded(s.format, file);
            }
            file[i] = old;
        }
    }
}
