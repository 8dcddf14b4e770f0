// CDibImage: the picture object of every image operation. One packed bitmap with its
// palette, a selection mask that limits every pixel operation, a short undo list, the
// path and type of the file it came from and a background colour.
//
// The mask's region is a class-library region; the picture's own palette is a handle that
// the image owns.
#pragma once
#include "Dib.h"

#include <vector>

// The mask of an image: the box that operations walk (right and bottom exclusive) and the
// region, in image coordinates with row 0 at the top, that decides pixel by pixel.
class CImageMask {
public:
    CImageMask();                             // empty box, no region
    CImageMask(int nWidth, int nHeight);      // the whole picture
    explicit CImageMask(const CRgn* pRgn);    // box of the region, copy of the region
    CImageMask(const CImageMask& other);
    CImageMask& operator=(const CImageMask&) = delete;
    ~CImageMask();

    RECT m_rcBox;
    CRgn m_rgn; // holds no region for the empty mask
};

class CDibImage;

struct ImageUndoEntry {
    ImageUndoEntry(CDibImage* pImage, LPCTSTR lpszAction) : m_pImage(pImage), m_strAction(lpszAction) {}
    ImageUndoEntry(const ImageUndoEntry&) = delete;
    ImageUndoEntry& operator=(const ImageUndoEntry&) = delete;
    ~ImageUndoEntry();

    CDibImage* m_pImage; // owned
    CString m_strAction;
};

// File types by extension (ImageTypeFromExt).
enum {
    imageTypeNone = 0,
    imageTypeBmp = 1,
    imageTypeGif = 2,
    imageTypePcx = 3,
    imageTypeTga = 4,
    imageTypeJpg = 5,
    imageTypeTif = 6
};

class CDibImage {
public:
    CDibImage();
    CDibImage(const CDibImage& other);
    CDibImage& operator=(const CDibImage&) = delete; // Assign says what is copied
    ~CDibImage();

    // Takes file type, path, a copy of the picture and of the mask; undo lists and the
    // background colour stay.
    BOOL Assign(const CDibImage& other);
    void Free();
    // Takes ownership of the block; a block that is not a sound bitmap is freed and refused,
    // and the picture stays as it was. A null block empties the image.
    BOOL Attach(HDIB hDib);
    BOOL Create(int nWidth, int nHeight, int nBitCount, COLORREF crFill);
    static int NumColorsForBitCount(int nBitCount);

    BOOL LoadFile(LPCTSTR lpszPath);
    HDIB LoadDibFile(LPCTSTR lpszPath);
    static int ImageTypeFromExt(LPCTSTR lpszPath);
    BOOL SaveFile(LPCTSTR lpszPath);
    // BMP content under whatever name is given (a copy saved under a gif or jpg name).
    BOOL SaveBmpFile(LPCTSTR lpszPath);

    BOOL CopyMasked(CDibImage* pTarget, BOOL bKeepOutside) const;
    BOOL CopyToClipboard() const;
    BOOL PasteFromClipboard();

    CImageMask* GetMask() const { return m_pMask; }
    void SetMask(CImageMask* pMask);
    void SetMaskRegion(CRgn* pRgn);
    BOOL PtInMask(int x, int y) const;

    // pBits: the first pixel byte of the locked block, or null to lock for the call.
    BOOL GetPixel(int x, int y, COLORREF& cr, BYTE* pBits = nullptr) const;
    BOOL SetPixel(int x, int y, const COLORREF* pcr, BYTE* pBits = nullptr);
    BOOL FillColor(COLORREF cr);
    void SetBackgroundColor(COLORREF cr) { m_crBackground = cr; }
    BOOL Draw(CDC* pDC, LPRECT lpDestRect, LPRECT lpSrcRect, CPalette* pPal) const;

    // Geometry. Those that make a new picture attach it with the default mask and keep the
    // old picture when they fail; the others work through the mask.
    BOOL FlipVertical();
    BOOL FlipHorizontal();
    BOOL Rotate(float fAngle, BOOL bGrow);
    BOOL RotateMasked(float fAngle); // masked pixels with no source take the background colour
    BOOL CutEdges(int nSides, int nBand); // sides: 2 left, 4 right, 8 top, 16 bottom
    BOOL ResizeTo(int nWidth, int nHeight);
    BOOL Scale(float fx, float fy);
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    BOOL BlendFrom(const CDibImage& source, float fOpacity, int x, int y, COLORREF crTransparent);
    BOOL PasteWithMask(const CDibImage& pattern, const CDibImage& key, int x, int y);
    BOOL SplitChannels(CDibImage* pRed, CDibImage* pGreen, CDibImage* pBlue) const;

    // Neighbourhood filters over the mask; FALSE without a picture or for one that is not 24-bit.
    BOOL ApplyFilter(class CImageFilter& filter);
    BOOL Blur();
    BOOL SharpenMore();
    BOOL Sharpen();
    BOOL DetectHorizontalEdges();
    BOOL DetectVerticalEdges();
    BOOL DetectEdges();
    BOOL AddNoise(int nPercent); // 1..100, from the program's one generator

    // Colour adjustments over the mask; percentages of 100 change nothing.
    BOOL AdjustBrightness(int nPercent);
    BOOL AdjustContrast(int nPercent);
    BOOL AdjustHue(int nPercent);
    BOOL AdjustGamma(float fExponent);
    BOOL AdjustSaturation(int nPercent);
    BOOL AdjustHighlights(int nPercent);
    BOOL AdjustMidtones(int nPercent);
    BOOL AdjustShadows(int nPercent);
    BOOL AdjustRed(int nPercent);
    BOOL AdjustGreen(int nPercent);
    BOOL AdjustBlue(int nPercent);
    BOOL Invert();
    BOOL MakeGray();

    BOOL PushUndo(LPCTSTR lpszAction);
    BOOL Undo();

    // Keeps the block locked while alive; Bits() is the first pixel byte (null when empty).
    class CLockedBits {
    public:
        explicit CLockedBits(const CDibImage& image);
        CLockedBits(const CLockedBits&) = delete;
        CLockedBits& operator=(const CLockedBits&) = delete;
        ~CLockedBits();
        BYTE* Bits() const { return m_pBits; }

    private:
        HDIB m_hDib;
        BYTE* m_pBits;
    };

    // Masked traversal: calls fn(pPixel, x, y, nCount) for each run of pixels that lie in
    // the mask box, the picture and the mask region, rows top to bottom and runs left to
    // right within a row; pPixel addresses pixel (x, y). FALSE without a picture, and for a
    // picture that is not 24-bit when any pixel is masked in.
    template <class Fn> BOOL TraverseMask(Fn fn) const;
    // The region's rectangles clipped to the box and the picture, in the region's order.
    void GetMaskRects(std::vector<RECT>& rects) const;
    BYTE* PixelAddress(BYTE* pBits, int x, int y) const { return pBits + (size_t)(m_nHeight - y - 1) * m_nStride + 3 * x; }

    // Takes the picture of a canvas made by Create or copied; the canvas is left empty.
    BOOL AttachCanvas(CDibImage& canvas);
    BOOL RotateInto(float fAngle, BOOL bGrow, BOOL bFillBackground);

    HDIB m_hDib;
    HPALETTE m_hPalette;
    int m_nWidth;
    int m_nHeight;
    int m_nStride;
    int m_nBitCount;
    CImageMask* m_pMask;
    int m_nUndoDepth;
    CTypedPtrArray<CPtrArray, ImageUndoEntry*> m_arrUndo; // oldest first
    CTypedPtrArray<CPtrArray, ImageUndoEntry*> m_arrRedo;
    CString m_strActionName;
    CString m_strPath;
    int m_nFileType;
    COLORREF m_crBackground;
};

// A packed bitmap another program wrote, in the form Attach takes: masked or top-down rows
// become a new bottom-up 24-bit block and the old one is freed. Other blocks come back as they are.
HDIB NormalizeForeignDib(HDIB hDib);

// TRUE when the clipboard holds a CF_DIB picture.
BOOL IsClipboardDibAvailable();

template <class Fn> BOOL CDibImage::TraverseMask(Fn fn) const
{
    if (m_hDib == nullptr)
        return FALSE;
    std::vector<RECT> rects;
    GetMaskRects(rects);
    if (rects.empty())
        return TRUE;
    if (m_nBitCount != 24)
        return FALSE;
    CLockedBits lock(*this);
    if (lock.Bits() == nullptr)
        return FALSE;
    // Region rectangles come in bands of one top edge, sorted by left edge: walking a band
    // row by row gives the pixels in row order.
    for (size_t nBand = 0; nBand < rects.size();) {
        size_t nEnd = nBand;
        LONG nBottom = rects[nBand].bottom;
        while (nEnd < rects.size() && rects[nEnd].top == rects[nBand].top) {
            if (rects[nEnd].bottom > nBottom)
                nBottom = rects[nEnd].bottom;
            nEnd++;
        }
        for (int y = rects[nBand].top; y < nBottom; y++) {
            for (size_t i = nBand; i < nEnd; i++) {
                const RECT& rc = rects[i];
                if (y < rc.bottom)
                    fn(PixelAddress(lock.Bits(), rc.left, y), (int)rc.left, y, (int)(rc.right - rc.left));
            }
        }
        nBand = nEnd;
    }
    return TRUE;
}
