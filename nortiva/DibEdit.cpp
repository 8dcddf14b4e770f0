// Copying, cropping, greying and halving bitmaps.
#include "DibGlobal.h"

#include "core/Ops.h"

HDIB DIBAPI dibCopy(HDIB hDib)
{
    CDibLock in(hDib);
    if (in.Bytes() == nullptr) {
        DibMessage("dibCopy: No DIB passed!");
        return nullptr;
    }
    CDibOut out;
    if (out.Allocate(in.Size()) == nullptr) {
        DibMessage("dibCopy: Not enough memory for DIB!");
        return nullptr;
    }
    memcpy(out.Bytes(), in.Bytes(), in.Size());
    return out.Detach();
}

HDIB DIBAPI dibCrop(HDIB hDib, int x, int y, int nWidth, int nHeight)
{
    CDibIn in("dibCrop", hDib);
    if (!in.Open())
        return nullptr;
    if (in.Rle()) {
        in.Refuse(": No support for RLE-Bitmaps!");
        return nullptr;
    }
    // The rectangle is cut to the bitmap: nothing outside its rows is ever read.
    dib::Rect r = dib::ClipRect(in.L(), x, y, nWidth, nHeight);
    return DibMake("dibCrop", dib::HeaderCrop(in.L(), r),
                   [&](const dib::Layout& d, uint8_t* p) { dib::Crop(in.L(), in.Bytes(), r, d, p); });
}

HDIB DIBAPI dibGray(HDIB hDib)
{
    CDibIn in("dibGray", hDib);
    if (!in.Open())
        return nullptr;
    if (in.Rle()) {
        in.Refuse(": No support for RLE-Bitmaps!");
        return nullptr;
    }
    if (in.BitCount() < 16) {
        HDIB copy = dibCopy(hDib);
        if (copy != nullptr) {
            CDibLock lock(copy);
            dib::GreyTable(in.L(), lock.Bytes());
        }
        return copy;
    }
    return DibMake(
        "dibGray", dib::HeaderGrey8(in.L()),
        [&](const dib::Layout& d, uint8_t* p) { dib::GreyPixels(in.L(), in.Bytes(), d, p); },
        "dib24to8: Not enough memory for DIB!");
}

HDIB DIBAPI dibSmallSize(HDIB hDib)
{
    CDibIn in("dibSmallSize", hDib);
    if (!in.Open())
        return nullptr;
    if (in.Rle()) {
        in.Refuse(": It's a RLE-DIB!");
        return nullptr;
    }
    return DibMake("dibSmallSize", dib::HeaderSmall(in.L()),
                   [&](const dib::Layout& d, uint8_t* p) { dib::SmallSize(in.L(), in.Bytes(), d, p); });
}
