// A device-independent bitmap made from a bitmap resource, drawn as the background of the
// skinned panels; its palette (for 8 bits or fewer) is realised where it is drawn.
#pragma once
#include "fw.h"

class CSkinDib {
public:
    CSkinDib();
    virtual ~CSkinDib();
    virtual void DrawSection(CDC* pDC, const CRect& rcDest, const CRect& rcSrc);
    virtual void StretchDraw(CDC* pDC, int x, int y, int cx, int cy);
    virtual void Draw(CDC* pDC, int x, int y);

    BOOL LoadResource(UINT nID);
    BOOL LoadResource(LPCTSTR lpszName);
    BOOL CreateFromBitmap(CDC* pDC, CBitmap* pBitmap);
    void Free();

    int Width() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biWidth : 0; }
    int Height() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biHeight : 0; }
    int BitsPerPixel() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biBitCount : 0; }
    RGBQUAD* ColourTable() const { return m_pInfo != nullptr ? m_pInfo->bmiColors : nullptr; }
    BYTE* Bits() const { return m_pInfo != nullptr ? m_pBits : nullptr; }
    int ColourCount() const;
    CPalette* Palette() const { return m_pPalette; }

    BITMAPINFO* m_pInfo;
    BYTE* m_pBits;
    CPalette* m_pPalette;
    BOOL m_bFromFile;

private:
    BOOL MakePalette();
    BOOL LoadImageResource(LPCWSTR name);
    // Selects and realises the palette (when there is one); returns the old one.
    CPalette* Realise(CDC* pDC) const;

    CSkinDib(const CSkinDib&) = delete;
    CSkinDib& operator=(const CSkinDib&) = delete;
};
