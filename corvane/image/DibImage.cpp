#include "DibImage.h"

#include "DibConvert.h"

namespace {
const COLORREF kWhite = 0xFFFFFF;
const char kNoPathText[] = "Please specify a document";
const char kMissingFileText[] = "The appointed document is nonexistent";
const char kNoSaveFormatText[] = "Now return to have no that function";
const char kRefusedFormatText[] = "Diagram that this system nonsupport that format resemble";

// Leaves rTarget without a region when there is none to copy or the copy fails.
void CopyRegion(CRgn& rTarget, const CRgn* pSource)
{
    if (pSource->GetSafeHandle() == nullptr || !rTarget.CreateRectRgn(0, 0, 0, 0))
        return;
    if (rTarget.CopyRgn(pSource) == ERROR)
        rTarget.DeleteObject();
}

// The image loader is an outside DLL beside the program, loaded once on first use;
// without it no file loads. It is loaded by its full path: a bare name would also be
// looked for in the current folder, which every open-file dialog moves.
typedef HGLOBAL(WINAPI* IMAGELOADPROC)(LPCSTR lpszPath);

HMODULE LoadImageLoader()
{
    CString path = AfxGetModuleFileName(nullptr);
    if (path.ReverseFind('\\') < 0)
        return nullptr;
    path = path.Left(path.ReverseFind('\\') + 1) + "ImageLoad.dll";
    return LoadLibraryW(AfxGbkToWide(path).c_str());
}

IMAGELOADPROC ImageLoader(int nFileType)
{
    static const char* const names[] = {nullptr, "LoadBMP", "LoadGIF", "LoadPCX", "LoadTGA", "LoadJPG", "LoadTIF"};
    static HMODULE hLoader = LoadImageLoader();
    if (hLoader == nullptr || nFileType <= imageTypeNone || nFileType > imageTypeTif)
        return nullptr;
    return reinterpret_cast<IMAGELOADPROC>(reinterpret_cast<void*>(GetProcAddress(hLoader, names[nFileType])));
}

void WritePixels(BYTE* p, int nCount, COLORREF cr)
{
    BYTE b = GetBValue(cr), g = GetGValue(cr), r = GetRValue(cr);
    for (BYTE* pEnd = p + 3 * nCount; p < pEnd; p += 3) {
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
}

void DeleteEntries(CTypedPtrArray<CPtrArray, ImageUndoEntry*>& entries)
{
    for (INT_PTR i = 0; i < entries.GetSize(); i++)
        delete entries[i];
    entries.RemoveAll();
}
} // namespace

// --- CImageMask

CImageMask::CImageMask() { SetRectEmpty(&m_rcBox); }

CImageMask::CImageMask(int nWidth, int nHeight)
{
    SetRect(&m_rcBox, 0, 0, nWidth, nHeight);
    m_rgn.CreateRectRgn(0, 0, nWidth, nHeight);
}

CImageMask::CImageMask(const CRgn* pRgn)
{
    SetRectEmpty(&m_rcBox);
    CopyRegion(m_rgn, pRgn);
    if (m_rgn.GetSafeHandle() != nullptr)
        m_rgn.GetRgnBox(&m_rcBox);
}

CImageMask::CImageMask(const CImageMask& other) : m_rcBox(other.m_rcBox) { CopyRegion(m_rgn, &other.m_rgn); }

CImageMask::~CImageMask() = default;

ImageUndoEntry::~ImageUndoEntry() { delete m_pImage; }

// --- construction and ownership

CDibImage::CDibImage()
    : m_hDib(nullptr), m_hPalette(nullptr), m_nWidth(0), m_nHeight(0), m_nStride(0), m_nBitCount(0), m_pMask(nullptr),
      m_nUndoDepth(4), m_nFileType(imageTypeBmp), m_crBackground(kWhite)
{
}

CDibImage::CDibImage(const CDibImage& other) : CDibImage()
{
    m_nFileType = other.m_nFileType;
    m_strPath = other.m_strPath;
    if (Attach(GlobalCopyHandle(other.m_hDib)) && other.m_pMask != nullptr)
        SetMask(new CImageMask(*other.m_pMask));
}

CDibImage::~CDibImage()
{
    Free();
    DeleteEntries(m_arrRedo);
    DeleteEntries(m_arrUndo);
}

BOOL CDibImage::Assign(const CDibImage& other)
{
    if (&other == this)
        return m_hDib != nullptr;
    m_nFileType = other.m_nFileType;
    m_strPath = other.m_strPath;
    if (!Attach(GlobalCopyHandle(other.m_hDib)))
        return FALSE;
    if (other.m_pMask != nullptr)
        SetMask(new CImageMask(*other.m_pMask));
    return TRUE;
}

void CDibImage::Free()
{
    delete m_pMask;
    m_pMask = nullptr;
    if (m_hDib != nullptr)
        GlobalFree(m_hDib);
    m_hDib = nullptr;
    if (m_hPalette != nullptr)
        DeleteObject(m_hPalette);
    m_hPalette = nullptr;
}

BOOL CDibImage::Attach(HDIB hDib)
{
    if (hDib == nullptr) {
        Free();
        return FALSE;
    }
    // Whatever the source (files, clipboard, scanner), rows are only addressed once the
    // header has been checked against the block; a refused block costs the user nothing.
    CDibLayout layout;
    if (!DibCheckBlock(hDib, &layout)) {
        GlobalFree(hDib);
        AfxMessageBox(kRefusedFormatText, MB_OK);
        return FALSE;
    }
    Free();
    m_hDib = hDib;
    m_nWidth = layout.m_nWidth;
    m_nHeight = layout.m_nHeight;
    m_nBitCount = (int)layout.m_nBitCount;
    m_nStride = (int)layout.m_nStride;
    m_pMask = new CImageMask(m_nWidth, m_nHeight);
    CPalette palette;
    if (m_nBitCount <= 8 && DibCreatePalette(m_hDib, &palette))
        m_hPalette = (HPALETTE)palette.Detach();
    return TRUE;
}

int CDibImage::NumColorsForBitCount(int nBitCount) { return (int)DibTableEntries(kDibInfoHeaderSize, (uint32_t)nBitCount, 0); }

BOOL CDibImage::Create(int nWidth, int nHeight, int nBitCount, COLORREF crFill)
{
    Free();
    HDC hScreen = GetDC(nullptr);
    m_hPalette = CreateHalftonePalette(hScreen);
    ReleaseDC(nullptr, hScreen);
    if (m_hPalette == nullptr)
        return FALSE;

    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof(bi);
    bi.biWidth = nWidth;
    bi.biHeight = nHeight;
    bi.biPlanes = 1;
    bi.biBitCount = (WORD)nBitCount;
    bi.biClrUsed = bi.biClrImportant = (DWORD)NumColorsForBitCount(nBitCount);
    // The same limits as for any picture taken in: sides, depth, size.
    CDibLayout layout;
    if (DibMeasureHeader(&bi, sizeof(bi), &layout) != dibLayoutOk) {
        Free();
        return FALSE;
    }
    m_strPath.Empty();
    m_nFileType = imageTypeBmp;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nBitCount = nBitCount;
    m_nStride = (int)layout.m_nStride;
    m_pMask = new CImageMask(nWidth, nHeight);
    m_hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, layout.m_nBitsOffset + layout.m_nImageBytes);
    BYTE* p = m_hDib ? static_cast<BYTE*>(GlobalLock(m_hDib)) : nullptr;
    if (p == nullptr) {
        Free();
        return FALSE;
    }
    memcpy(p, &bi, sizeof(bi));
    // A grey ramp for the rare indexed picture; callers create 24-bit ones.
    RGBQUAD* pTable = reinterpret_cast<RGBQUAD*>(p + sizeof(bi));
    for (UINT i = 0; i < layout.m_nColors; i++)
        pTable[i].rgbBlue = pTable[i].rgbGreen = pTable[i].rgbRed = (BYTE)(i * 255 / (layout.m_nColors - 1));
    if (crFill == kWhite)
        memset(p + layout.m_nBitsOffset, 0xFF, layout.m_nImageBytes);
    GlobalUnlock(m_hDib);
    m_crBackground = crFill;
    if (crFill != kWhite && crFill != 0)
        FillColor(crFill);
    return TRUE;
}

// --- files and clipboard

int CDibImage::ImageTypeFromExt(LPCTSTR lpszPath)
{
    static const struct {
        const char* ext;
        int type;
    } types[] = {{"bmp", imageTypeBmp}, {"art", imageTypeBmp}, {"brs", imageTypeBmp}, {"gif", imageTypeGif},
                 {"pcx", imageTypePcx}, {"tga", imageTypeTga}, {"jpg", imageTypeJpg}, {"tif", imageTypeTif}};
    CString name(lpszPath);
    name.MakeLower();
    name = name.Mid(name.ReverseFind('\\') + 1);
    int nDot = name.Find('.');
    if (nDot < 0)
        return imageTypeNone;
    CString ext = name.Mid(nDot + 1);
    for (const auto& t : types) {
        if (ext == t.ext)
            return t.type;
    }
    return imageTypeNone;
}

HDIB CDibImage::LoadDibFile(LPCTSTR lpszPath)
{
    m_strPath = lpszPath;
    m_nFileType = ImageTypeFromExt(lpszPath);
    IMAGELOADPROC pfnLoad = ImageLoader(m_nFileType);
    if (pfnLoad == nullptr)
        return nullptr;
    HGLOBAL hFile = pfnLoad(lpszPath);
    if (hFile == nullptr)
        return nullptr;
    // The loader's block is a whole BMP file; the packed bitmap starts after its header.
    HDIB hDib = nullptr;
    SIZE_T nSize = GlobalSize(hFile);
    const BYTE* pFile = static_cast<const BYTE*>(GlobalLock(hFile));
    if (pFile != nullptr && nSize > sizeof(BITMAPFILEHEADER)) {
        hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nSize - sizeof(BITMAPFILEHEADER));
        if (void* pTo = hDib ? GlobalLock(hDib) : nullptr) {
            memcpy(pTo, pFile + sizeof(BITMAPFILEHEADER), nSize - sizeof(BITMAPFILEHEADER));
            GlobalUnlock(hDib);
        }
    }
    if (pFile != nullptr)
        GlobalUnlock(hFile);
    GlobalFree(hFile);
    return hDib;
}

BOOL CDibImage::LoadFile(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0') {
        AfxMessageBox(kNoPathText, MB_OK);
        return FALSE;
    }
    CFileFind finder;
    if (!finder.FindFile(lpszPath)) {
        AfxMessageBox(kMissingFileText, MB_OK);
        return FALSE;
    }
    finder.Close();
    return Attach(LoadDibFile(lpszPath));
}

BOOL CDibImage::SaveFile(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0') {
        AfxMessageBox(kNoPathText, MB_OK);
        return FALSE;
    }
    CString strPath(lpszPath);
    m_nFileType = ImageTypeFromExt(strPath);
    if (m_nFileType > imageTypeBmp) {
        AfxMessageBox(kNoSaveFormatText, MB_OK);
        return FALSE;
    }
    if (m_nFileType == imageTypeNone)
        strPath += ".bmp";
    return SaveBmpFile(strPath);
}

BOOL CDibImage::SaveBmpFile(LPCTSTR lpszPath)
{
    CString strPath(lpszPath);
    if (m_hDib == nullptr || strPath.IsEmpty())
        return FALSE;
    // Written beside the target and moved over it when complete, so a full disk or a
    // failed write leaves the picture that was there.
    CString strTemp = strPath + ".~wr";
    BOOL bWritten = FALSE;
    CFile file;
    if (!file.Open(strTemp, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite))
        return FALSE;
    TRY
    {
        bWritten = DibWriteFile(m_hDib, file);
        file.Close();
    }
    CATCH(CFileException, e)
    {
        file.Abort();
        bWritten = FALSE;
    }
    END_CATCH
    if (bWritten) {
        std::wstring from = AfxGbkToWide(strTemp), to = AfxGbkToWide(strPath);
        bWritten = MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    if (!bWritten) {
        AfxDeleteFile(strTemp);
        return FALSE;
    }
    m_strPath = strPath;
    return TRUE;
}

BOOL CDibImage::CopyMasked(CDibImage* pTarget, BOOL bKeepOutside) const
{
    if (m_hDib == nullptr || pTarget == nullptr || pTarget == this || m_pMask == nullptr)
        return FALSE;
    const RECT& rcBox = m_pMask->m_rcBox;
    if (!pTarget->Create(rcBox.right - rcBox.left, rcBox.bottom - rcBox.top, 24, kWhite))
        return FALSE;
    CLockedBits target(*pTarget);
    if (target.Bits() == nullptr)
        return FALSE;
    // Box pixels inside the picture but outside the region take the background colour;
    // the runs copied below overwrite the rest.
    RECT rcInside, rcImage = {0, 0, m_nWidth, m_nHeight};
    if (!bKeepOutside && m_crBackground != kWhite && IntersectRect(&rcInside, &rcBox, &rcImage)) {
        for (int y = rcInside.top; y < rcInside.bottom; y++)
            WritePixels(pTarget->PixelAddress(target.Bits(), rcInside.left - rcBox.left, y - rcBox.top),
                        rcInside.right - rcInside.left, m_crBackground);
    }
    return TraverseMask([&](BYTE* p, int x, int y, int n) {
        memcpy(pTarget->PixelAddress(target.Bits(), x - rcBox.left, y - rcBox.top), p, 3 * (size_t)n);
    });
}

BOOL CDibImage::CopyToClipboard() const
{
    if (m_hDib == nullptr || !OpenClipboard(nullptr))
        return FALSE;
    BOOL bPut = FALSE;
    if (EmptyClipboard()) {
        CDibImage masked;
        if (CopyMasked(&masked, FALSE)) {
            HGLOBAL hCopy = GlobalCopyHandle(masked.m_hDib);
            bPut = hCopy != nullptr && SetClipboardData(CF_DIB, hCopy) != nullptr;
            if (!bPut && hCopy != nullptr)
                GlobalFree(hCopy);
        }
    }
    CloseClipboard();
    return bPut;
}

BOOL CDibImage::PasteFromClipboard()
{
    if (!OpenClipboard(nullptr))
        return FALSE;
    HDIB hCopy = GlobalCopyHandle(GetClipboardData(CF_DIB));
    CloseClipboard();
    return Attach(NormalizeForeignDib(hCopy));
}

HDIB NormalizeForeignDib(HDIB hDib)
{
    if (hDib == nullptr || DibCheckBlock(hDib))
        return hDib;
    // Other programs write masked pixels and top-down rows; those become plain bottom-up
    // rows. What cannot be turned is handed on as it is, to be refused with a message.
    std::vector<uint8_t> converted;
    const void* p = GlobalLock(hDib);
    bool bConverted = p != nullptr && DibToBottomUp24(p, GlobalSize(hDib), converted);
    if (p != nullptr)
        GlobalUnlock(hDib);
    if (!bConverted)
        return hDib;
    HDIB hNew = GlobalAlloc(GMEM_MOVEABLE, converted.size());
    void* pNew = hNew ? GlobalLock(hNew) : nullptr;
    if (pNew == nullptr) {
        if (hNew != nullptr)
            GlobalFree(hNew);
        return hDib;
    }
    memcpy(pNew, converted.data(), converted.size());
    GlobalUnlock(hNew);
    GlobalFree(hDib);
    return hNew;
}

BOOL IsClipboardDibAvailable() { return IsClipboardFormatAvailable(CF_DIB); }

// --- mask, pixels, colour, drawing

void CDibImage::SetMask(CImageMask* pMask)
{
    if (pMask == m_pMask)
        return;
    delete m_pMask;
    m_pMask = pMask;
}

void CDibImage::SetMaskRegion(CRgn* pRgn)
{
    if (pRgn != nullptr && pRgn->GetSafeHandle() != nullptr)
        SetMask(new CImageMask(pRgn));
}

BOOL CDibImage::PtInMask(int x, int y) const
{
    return m_pMask != nullptr && m_pMask->m_rgn.GetSafeHandle() != nullptr && m_pMask->m_rgn.PtInRegion(x, y);
}

void CDibImage::GetMaskRects(std::vector<RECT>& rects) const
{
    rects.clear();
    if (m_pMask == nullptr || m_pMask->m_rgn.GetSafeHandle() == nullptr)
        return;
    RECT rcClip, rcImage = {0, 0, m_nWidth, m_nHeight};
    if (!IntersectRect(&rcClip, &m_pMask->m_rcBox, &rcImage))
        return;
    int nBytes = m_pMask->m_rgn.GetRegionData(nullptr, 0);
    if (nBytes < (int)sizeof(RGNDATAHEADER))
        return;
    std::vector<BYTE> buffer(nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(buffer.data());
    if (m_pMask->m_rgn.GetRegionData(pData, nBytes) == 0)
        return;
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    for (DWORD i = 0; i < pData->rdh.nCount; i++) {
        RECT rc;
        if (IntersectRect(&rc, &pRects[i], &rcClip))
            rects.push_back(rc);
    }
}

CDibImage::CLockedBits::CLockedBits(const CDibImage& image) : m_hDib(image.m_hDib), m_pBits(nullptr)
{
    if (m_hDib != nullptr) {
        if (LPSTR lpbi = static_cast<LPSTR>(GlobalLock(m_hDib)))
            m_pBits = reinterpret_cast<BYTE*>(DibFindBits(lpbi));
    }
}

CDibImage::CLockedBits::~CLockedBits()
{
    if (m_pBits != nullptr)
        GlobalUnlock(m_hDib);
}

BOOL CDibImage::GetPixel(int x, int y, COLORREF& cr, BYTE* pBits) const
{
    if (m_hDib == nullptr || m_nBitCount != 24 || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return FALSE;
    if (pBits == nullptr) {
        CLockedBits lock(*this);
        return lock.Bits() != nullptr && GetPixel(x, y, cr, lock.Bits());
    }
    const BYTE* p = PixelAddress(pBits, x, y);
    cr = RGB(p[2], p[1], p[0]);
    return TRUE;
}

BOOL CDibImage::SetPixel(int x, int y, const COLORREF* pcr, BYTE* pBits)
{
    if (m_hDib == nullptr || pcr == nullptr || m_nBitCount != 24 || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return FALSE;
    if (pBits == nullptr) {
        CLockedBits lock(*this);
        return lock.Bits() != nullptr && SetPixel(x, y, pcr, lock.Bits());
    }
    WritePixels(PixelAddress(pBits, x, y), 1, *pcr);
    return TRUE;
}

BOOL CDibImage::FillColor(COLORREF cr)
{
    if (m_hDib == nullptr)
        return FALSE;
    PushUndo("Establish the color");
    BOOL bDone = TraverseMask([cr](BYTE* p, int, int, int n) { WritePixels(p, n, cr); });
    if (!bDone)
        Undo();
    return bDone;
}

BOOL CDibImage::Draw(CDC* pDC, LPRECT lpDestRect, LPRECT lpSrcRect, CPalette* pPal) const
{
    if (pDC == nullptr)
        return FALSE;
    RECT rcWhole = {0, 0, m_nWidth, m_nHeight};
    return DibDraw(pDC->m_hDC, lpDestRect ? lpDestRect : &rcWhole, m_hDib, lpSrcRect ? lpSrcRect : &rcWhole,
                   pPal ? pPal : CPalette::FromHandle(m_hPalette));
}

// --- undo

BOOL CDibImage::PushUndo(LPCTSTR lpszAction)
{
    if (m_arrUndo.GetSize() >= m_nUndoDepth) {
        delete m_arrUndo[0];
        m_arrUndo.RemoveAt(0);
    }
    m_arrUndo.Add(new ImageUndoEntry(new CDibImage(*this), lpszAction));
    return TRUE;
}

BOOL CDibImage::Undo()
{
    if (m_arrUndo.GetSize() == 0)
        return FALSE;
    ImageUndoEntry* pLast = m_arrUndo[m_arrUndo.GetSize() - 1];
    m_arrRedo.Add(new ImageUndoEntry(new CDibImage(*this), pLast->m_strAction));
    Assign(*pLast->m_pImage);
    m_arrUndo.RemoveAt(m_arrUndo.GetSize() - 1);
    delete pLast;
    return TRUE;
}
