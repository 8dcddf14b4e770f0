#include "fwgdi.h"
#include "fwexcept.h"
#include "fwmodule.h"
#include "fwstate.h"
#include "fwtext.h"
#include "fwwin.h"

#include <cstdint>
#include <vector>

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {
// A temporary wrapper of the class that matches the object's kind.
CGdiObject* NewGdiObject(void* h)
{
    switch (::GetObjectType((HGDIOBJ)h)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return new CPen;
    case OBJ_BRUSH:
        return new CBrush;
    case OBJ_FONT:
        return new CFont;
    case OBJ_BITMAP:
        return new CBitmap;
    case OBJ_PAL:
        return new CPalette;
    case OBJ_REGION:
        return new CRgn;
    default:
        return new CGdiObject;
    }
}

CDC* NewDC(void*) { return new CDC; }

template <class T> T* Previous(HGDIOBJ h) { return static_cast<T*>(CGdiObject::FromHandle(h)); }
} // namespace

// ---------------------------------------------------------------- CGdiObject

CGdiObject::~CGdiObject() { DeleteObject(); }

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return reinterpret_cast<uintptr_t>(this) == 0 ? nullptr : m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    CGdiObject* p = AfxGetThreadState()->gdiObjects.FromHandle(hObject, &NewGdiObject);
    if (p != nullptr && p->m_hObject == nullptr)
        p->m_hObject = hObject;
    return p;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == nullptr)
        return FALSE;
    m_hObject = hObject;
    AfxGetThreadState()->gdiObjects.SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    AfxGetThreadState()->gdiObjects.RemovePermanent(h, this);
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectW(m_hObject, nCount, lpObject); }

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

// ---------------------------------------------------------------- pens, brushes

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (!CreatePen(nPenStyle, nWidth, crColor))
        AfxThrowResourceException();
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) { return Attach(::CreatePen(nPenStyle, nWidth, crColor)); }
BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

CBrush::CBrush(COLORREF crColor)
{
    if (!CreateSolidBrush(crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor)
{
    if (!CreateHatchBrush(nIndex, crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap)
{
    if (!CreatePatternBrush(pBitmap))
        AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) { return Attach(::CreateHatchBrush(nIndex, crColor)); }
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) { return Attach(::CreatePatternBrush((HBITMAP)pBitmap->m_hObject)); }
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

// ---------------------------------------------------------------- fonts

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    LOGFONTW lf;
    memcpy(&lf, lpLogFont, offsetof(LOGFONTW, lfFaceName));
    std::wstring face = AfxGbkToWide(lpLogFont->lfFaceName, (int)strnlen(lpLogFont->lfFaceName, LF_FACESIZE));
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    return Attach(::CreateFontIndirectW(&lf));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    std::wstring face = AfxGbkToWide(lpszFacename);
    return Attach(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                                nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily,
                                lpszFacename ? face.c_str() : nullptr));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, lpszFaceName ? lpszFaceName : "", LF_FACESIZE);
    HDC hDC = pDC ? pDC->m_hAttribDC : ::GetDC(nullptr);
    // Tenths of a point to logical units of the device.
    POINT pt = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), nPointSize, 720)};
    ::DPtoLP(hDC, &pt, 1);
    POINT ptOrg = {0, 0};
    ::DPtoLP(hDC, &ptOrg, 1);
    lf.lfHeight = -abs(pt.y - ptOrg.y);
    if (pDC == nullptr)
        ::ReleaseDC(nullptr, hDC);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont)
{
    LOGFONTW lf;
    int n = ::GetObjectW(m_hObject, sizeof(lf), &lf);
    if (n == 0)
        return 0;
    memcpy(pLogFont, &lf, offsetof(LOGFONTA, lfFaceName));
    std::string face = AfxWideToGbk(lf.lfFaceName);
    lstrcpynA(pLogFont->lfFaceName, face.c_str(), LF_FACESIZE);
    return (int)sizeof(LOGFONT);
}

// ---------------------------------------------------------------- bitmaps, palettes, regions

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return Attach(::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource)));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    if (IS_INTRESOURCE(lpszResourceName))
        return LoadBitmap((UINT)(ULONG_PTR)lpszResourceName);
    std::wstring name = AfxGbkToWide(lpszResourceName);
    return Attach(::LoadBitmapW(AfxGetResourceHandle(), name.c_str()));
}

BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap) { return Attach(::LoadBitmapW(nullptr, MAKEINTRESOURCEW(nIDBitmap))); }

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }
BOOL CPalette::CreateHalftonePalette(CDC* pDC) { return Attach(::CreateHalftonePalette(pDC->m_hDC)); }

int CPalette::GetEntryCount()
{
    WORD n = 0;
    ::GetObjectW(m_hObject, sizeof(n), &n);
    return n;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
{
    return ::GetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors)
{
    return ::SetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const { return ::GetNearestPaletteIndex((HPALETTE)m_hObject, crColor); }
BOOL CPalette::ResizePalette(UINT nNumEntries) { return ::ResizePalette((HPALETTE)m_hObject, nNumEntries); }

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateEllipticRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }
BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) { return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode)); }

BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount, int nPolyFillMode)
{
    return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}

BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData)
{
    return Attach(::ExtCreateRegion(lpXForm, (DWORD)nCount, pRgnData));
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgn1->m_hObject, pRgn2 ? (HRGN)pRgn2->m_hObject : nullptr, nCombineMode);
}

int CRgn::CopyRgn(const CRgn* pRgnSrc) { return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgnSrc->m_hObject, nullptr, RGN_COPY); }

// ---------------------------------------------------------------- CDC

CDC::~CDC()
{
    if (m_hDC != nullptr)
        DeleteDC();
}

HDC CDC::GetSafeHdc() const { return reinterpret_cast<uintptr_t>(this) == 0 ? nullptr : m_hDC; }

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    CDC* p = AfxGetThreadState()->dcs.FromHandle(hDC, &NewDC);
    if (p != nullptr && p->m_hDC == nullptr)
        p->m_hDC = p->m_hAttribDC = hDC;
    return p;
}

BOOL CDC::Attach(HDC hDC)
{
    if (hDC == nullptr)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    AfxGetThreadState()->dcs.SetPermanent(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC h = m_hDC;
    AfxGetThreadState()->dcs.RemovePermanent(h, this);
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr)); }

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    std::wstring drv = AfxGbkToWide(lpszDriverName), dev = AfxGbkToWide(lpszDeviceName), out = AfxGbkToWide(lpszOutput);
    return Attach(::CreateDCW(lpszDriverName ? drv.c_str() : nullptr, lpszDeviceName ? dev.c_str() : nullptr,
                              lpszOutput ? out.c_str() : nullptr, (const DEVMODEW*)lpInitData));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    std::wstring drv = AfxGbkToWide(lpszDriverName), dev = AfxGbkToWide(lpszDeviceName), out = AfxGbkToWide(lpszOutput);
    return Attach(::CreateICW(lpszDriverName ? drv.c_str() : nullptr, lpszDeviceName ? dev.c_str() : nullptr,
                              lpszOutput ? out.c_str() : nullptr, (const DEVMODEW*)lpInitData));
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

CPen* CDC::SelectObject(CPen* pPen) { return Previous<CPen>(::SelectObject(m_hDC, pPen->m_hObject)); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return Previous<CBrush>(::SelectObject(m_hDC, pBrush->m_hObject)); }
CFont* CDC::SelectObject(CFont* pFont) { return Previous<CFont>(::SelectObject(m_hDC, pFont->m_hObject)); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap) { return Previous<CBitmap>(::SelectObject(m_hDC, pBitmap->m_hObject)); }
int CDC::SelectObject(CRgn* pRgn) { return (int)(INT_PTR)::SelectObject(m_hDC, pRgn->m_hObject); }

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return Previous<CGdiObject>(::SelectObject(m_hDC, pObject ? pObject->m_hObject : nullptr));
}

CGdiObject* CDC::SelectStockObject(int nIndex) { return Previous<CGdiObject>(::SelectObject(m_hDC, ::GetStockObject(nIndex))); }

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    return Previous<CPalette>(::SelectPalette(m_hDC, (HPALETTE)pPalette->m_hObject, bForceBackground));
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT pt;
    ::SetBrushOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT pt;
    ::SetViewportOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::GetViewportOrg() const
{
    POINT pt;
    ::GetViewportOrgEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT pt;
    ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &pt);
    return pt;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE s;
    ::SetViewportExtEx(m_hDC, cx, cy, &s);
    return s;
}

CSize CDC::GetViewportExt() const
{
    SIZE s;
    ::GetViewportExtEx(m_hAttribDC, &s);
    return s;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT pt;
    ::SetWindowOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::GetWindowOrg() const
{
    POINT pt;
    ::GetWindowOrgEx(m_hAttribDC, &pt);
    return pt;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE s;
    ::SetWindowExtEx(m_hDC, cx, cy, &s);
    return s;
}

CSize CDC::GetWindowExt() const
{
    SIZE s;
    ::GetWindowExtEx(m_hAttribDC, &s);
    return s;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT pt;
    ::MoveToEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::GetCurrentPosition() const
{
    POINT pt;
    ::GetCurrentPositionEx(m_hAttribDC, &pt);
    return pt;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT r = {x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    std::wstring w = AfxGbkToWide(lpszString, nCount);
    return ::TextOutW(m_hDC, x, y, w.c_str(), (int)w.size());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths)
{
    std::wstring w = AfxGbkToWide(lpszString, (int)nCount);
    // Widths are given per byte; a double-byte character takes the sum of its two.
    std::vector<INT> dx;
    if (lpDxWidths != nullptr) {
        for (UINT i = 0; i < nCount;) {
            bool dbcs = ::IsDBCSLeadByteEx(AFX_GBK_CODEPAGE, (BYTE)lpszString[i]) && i + 1 < nCount;
            dx.push_back(dbcs ? lpDxWidths[i] + lpDxWidths[i + 1] : lpDxWidths[i]);
            i += dbcs ? 2 : 1;
        }
    }
    return ::ExtTextOutW(m_hDC, x, y, nOptions, lpRect, w.c_str(), (UINT)w.size(),
                         lpDxWidths && dx.size() == w.size() ? dx.data() : nullptr);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    std::wstring w = AfxGbkToWide(lpszString, nCount);
    return ::DrawTextW(m_hDC, w.c_str(), (int)w.size(), lpRect, nFormat & ~DT_MODIFYSTRING);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    std::wstring w = AfxGbkToWide(lpszString, nCount);
    SIZE s = {0, 0};
    ::GetTextExtentPoint32W(m_hAttribDC, w.c_str(), (int)w.size(), &s);
    return s;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsA(m_hAttribDC, lpMetrics); }

int CDC::GetTextFace(CString& rString) const
{
    wchar_t face[LF_FACESIZE];
    int n = ::GetTextFaceW(m_hAttribDC, LF_FACESIZE, face);
    rString = n > 0 ? CString(face) : CString();
    return rString.GetLength();
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO di = {};
    di.cbSize = sizeof(di);
    di.lpszDocName = lpszDocName;
    return StartDoc(&di);
}

int CDC::StartDoc(LPDOCINFO lpDocInfo)
{
    std::wstring name = AfxGbkToWide(lpDocInfo->lpszDocName), out = AfxGbkToWide(lpDocInfo->lpszOutput);
    DOCINFOW di = {};
    di.cbSize = sizeof(di);
    di.lpszDocName = lpDocInfo->lpszDocName ? name.c_str() : nullptr;
    di.lpszOutput = lpDocInfo->lpszOutput ? out.c_str() : nullptr;
    di.fwType = lpDocInfo->fwType;
    return ::StartDocW(m_hDC, &di);
}

// ---------------------------------------------------------------- window DCs

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd)
{
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
}

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    if (!Attach(::GetWindowDC(m_hWnd)))
        AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }

// ---------------------------------------------------------------- drag frames

CBrush* PASCAL CDC::GetHalftoneBrush()
{
    static CBrush* s_pBrush;
    if (s_pBrush == nullptr) {
        WORD rows[8];
        for (int i = 0; i < 8; ++i)
            rows[i] = (WORD)(0x5555 << (i & 1));
        HBITMAP hPattern = ::CreateBitmap(8, 8, 1, 1, rows);
        if (hPattern == nullptr)
            return nullptr;
        HBRUSH hBrush = ::CreatePatternBrush(hPattern);
        ::DeleteObject(hPattern);
        if (hBrush == nullptr)
            return nullptr;
        s_pBrush = new CBrush;
        s_pBrush->Attach(hBrush);
    }
    return s_pBrush;
}

namespace {
// The band between a rectangle and the same one shrunk by the border; empty for null.
void FrameRegion(CRgn& rgn, LPCRECT lpRect, SIZE size)
{
    rgn.CreateRectRgn(0, 0, 0, 0);
    if (lpRect == nullptr)
        return;
    CRect outer(lpRect), inner(lpRect);
    outer.NormalizeRect();
    inner = outer;
    inner.InflateRect(-size.cx, -size.cy);
    inner.IntersectRect(&inner, &outer);
    CRgn rgnOuter, rgnInner;
    rgnOuter.CreateRectRgnIndirect(&outer);
    rgnInner.CreateRectRgnIndirect(&inner);
    rgn.CombineRgn(&rgnOuter, &rgnInner, RGN_XOR);
}

void InvertRegion(CDC* pDC, CRgn& rgn, CBrush* pBrush)
{
    pDC->SelectClipRgn(&rgn);
    CRect rc;
    pDC->GetClipBox(&rc);
    CBrush* pOld = pDC->SelectObject(pBrush);
    pDC->PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), PATINVERT);
    pDC->SelectObject(pOld);
    pDC->SelectClipRgn(nullptr);
}
} // namespace

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    if (pBrush == nullptr)
        pBrush = GetHalftoneBrush();
    if (pBrushLast == nullptr)
        pBrushLast = pBrush;
    if (pBrush == nullptr)
        return;
    CRgn rgnNew, rgnLast;
    FrameRegion(rgnNew, lpRect, size);
    FrameRegion(rgnLast, lpRectLast, sizeLast);
    if (pBrush == pBrushLast) {
        // Where the two frames overlap nothing changes; one pass inverts the rest.
        CRgn rgnUpdate;
        rgnUpdate.CreateRectRgn(0, 0, 0, 0);
        rgnUpdate.CombineRgn(&rgnNew, &rgnLast, RGN_XOR);
        InvertRegion(this, rgnUpdate, pBrush);
        return;
    }
    if (lpRectLast != nullptr)
        InvertRegion(this, rgnLast, pBrushLast);
    if (lpRect != nullptr)
        InvertRegion(this, rgnNew, pBrush);
}
