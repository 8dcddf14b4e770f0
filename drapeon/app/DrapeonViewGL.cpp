// The 3D view's OpenGL side: pixel format, palette and context, projection, rendering and
// painting.
#include "DrapeonView.h"

#include "MainFrm.h"

#include <vector>

namespace {

// The standard colours of the system palette that an 8-bit 3-3-2 cube gives back to the
// system, with the entries they take.
const PALETTEENTRY kSystemColours[12] = {
    {0x80, 0, 0, 0},   {0, 0x80, 0, 0},   {0x80, 0x80, 0, 0}, {0, 0, 0x80, 0},     {0x80, 0, 0x80, 0},     {0, 0x80, 0x80, 0},
    {0xC0, 0xC0, 0xC0, 0}, {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0}, {0x80, 0x80, 0x80, 0},
};
const int kSystemColourEntries[12] = {3, 24, 27, 64, 67, 88, 173, 181, 236, 247, 164, 91};

// One component of a cube entry: the bits at shift, spread over 0 .. 255.
BYTE CubeComponent(int nIndex, int nBits, int nShift)
{
    int max = (1 << nBits) - 1;
    if (max <= 0)
        return 0;
    int v = (nIndex >> nShift) & max;
    return (BYTE)((v * 255 + max / 2) / max);
}

// A logical palette of the colour cube the pixel format describes.
std::vector<BYTE> CubePalette(const PIXELFORMATDESCRIPTOR& pfd)
{
    int n = pfd.cColorBits >= 1 && pfd.cColorBits <= 8 ? 1 << pfd.cColorBits : 0;
    std::vector<BYTE> block(sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY));
    LOGPALETTE* p = reinterpret_cast<LOGPALETTE*>(block.data());
    p->palVersion = 0x300;
    p->palNumEntries = (WORD)n;
    for (int i = 0; i < n; i++) {
        p->palPalEntry[i].peRed = CubeComponent(i, pfd.cRedBits, pfd.cRedShift);
        p->palPalEntry[i].peGreen = CubeComponent(i, pfd.cGreenBits, pfd.cGreenShift);
        p->palPalEntry[i].peBlue = CubeComponent(i, pfd.cBlueBits, pfd.cBlueShift);
        p->palPalEntry[i].peFlags = 0;
    }
    return block;
}

bool IsCube332(const PIXELFORMATDESCRIPTOR& pfd)
{
    return pfd.cColorBits == 8 && pfd.cRedBits == 3 && pfd.cRedShift == 0 && pfd.cGreenBits == 3 &&
           pfd.cGreenShift == 3 && pfd.cBlueBits == 2 && pfd.cBlueShift == 6;
}

CString SystemErrorText(DWORD dwError)
{
    wchar_t* pText = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, dwError, 0, reinterpret_cast<LPWSTR>(&pText), 0, nullptr);
    CString text = pText ? CString(pText) : CString();
    ::LocalFree(pText);
    if (text.IsEmpty())
        text.Format("Error %lu", dwError);
    return text;
}

const char kMemoryNotEnough[] = "memory not enough";

} // namespace

BOOL CDrapeonView::DrawsThroughBitmap()
{
    // Only Wine's ntdll exports it.
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

HDC CDrapeonView::GLDC() const
{
    if (m_bDrawToBitmap)
        return m_hFrameDC;
    return m_pDC != nullptr ? m_pDC->GetSafeHdc() : nullptr;
}

BOOL CDrapeonView::SizeFrameBitmap(int cx, int cy)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = cx > 0 ? cx : 1;
    bi.bmiHeader.biHeight = cy > 0 ? cy : 1; // bottom row first, as GL counts rows
    bi.bmiHeader.biPlanes = 1;
    // A 24-bit bitmap garbles the colours GL writes into it.
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(m_hFrameDC, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBitmap == nullptr)
        return FALSE;
    HGDIOBJ hPrevious = ::SelectObject(m_hFrameDC, hBitmap);
    if (m_hOldFrameBitmap == nullptr)
        m_hOldFrameBitmap = hPrevious;
    if (m_hFrameBitmap != nullptr)
        ::DeleteObject(m_hFrameBitmap);
    m_hFrameBitmap = hBitmap;
    return TRUE;
}

void CDrapeonView::ReleaseFrameBitmap()
{
    if (m_hFrameDC == nullptr)
        return;
    if (m_hOldFrameBitmap != nullptr)
        ::SelectObject(m_hFrameDC, m_hOldFrameBitmap);
    if (m_hFrameBitmap != nullptr)
        ::DeleteObject(m_hFrameBitmap);
    ::DeleteDC(m_hFrameDC);
    m_hFrameDC = nullptr;
    m_hFrameBitmap = nullptr;
    m_hOldFrameBitmap = nullptr;
}

BOOL CDrapeonView::SetupPixelFormat()
{
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    if (m_bDrawToBitmap) {
        pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
        pfd.cColorBits = 32;
    } else {
        pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    }
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cDepthBits = 32;
    // Outlines clip their fabric through the stencil buffer.
    pfd.cStencilBits = 32;
    HDC hDC = GLDC();
    int nFormat = ::ChoosePixelFormat(hDC, &pfd);
    if (nFormat == 0) {
        MessageBox("ChoosePixelFormat failed");
        return FALSE;
    }
    if (!::SetPixelFormat(hDC, nFormat, &pfd)) {
        MessageBox("SetPixelFormat failed");
        return FALSE;
    }
    PIXELFORMATDESCRIPTOR chosen = {};
    if (::DescribePixelFormat(hDC, nFormat, sizeof chosen, &chosen) == 0)
        MessageBox("error", "error");
    m_nColorBits = chosen.cColorBits;
    return TRUE;
}

void CDrapeonView::SelectGLPalette(LOGPALETTE* pPalette)
{
    m_palette.DeleteObject();
    if (!m_palette.CreatePalette(pPalette))
        return;
    CPalette* pOld = m_pDC->SelectPalette(&m_palette, FALSE);
    if (m_pOldPalette == nullptr)
        m_pOldPalette = pOld;
    m_pDC->RealizePalette();
}

void CDrapeonView::CreateGLPalette(const PIXELFORMATDESCRIPTOR& pfd)
{
    std::vector<BYTE> block = CubePalette(pfd);
    LOGPALETTE* p = reinterpret_cast<LOGPALETTE*>(block.data());
    if (IsCube332(pfd)) {
        for (int i = 0; i < 12; i++)
            p->palPalEntry[kSystemColourEntries[i]] = kSystemColours[i];
    }
    SelectGLPalette(p);
}

void CDrapeonView::CreateGLPalette2(const PIXELFORMATDESCRIPTOR& pfd)
{
    std::vector<BYTE> block = CubePalette(pfd);
    SelectGLPalette(reinterpret_cast<LOGPALETTE*>(block.data()));
}

BOOL CDrapeonView::InitGL()
{
    ReleaseGL();
    m_pDC = new CClientDC(this);
    if (m_bDrawToBitmap) {
        CRect rc;
        GetClientRect(&rc);
        m_hFrameDC = ::CreateCompatibleDC(m_pDC->GetSafeHdc());
        if (m_hFrameDC == nullptr || !SizeFrameBitmap(rc.Width(), rc.Height())) {
            MessageBox(kMemoryNotEnough);
            return FALSE;
        }
    }
    if (!SetupPixelFormat()) {
        MessageBox("error");
        return FALSE;
    }
    HDC hDC = GLDC();
    PIXELFORMATDESCRIPTOR pfd = {};
    ::DescribePixelFormat(hDC, ::GetPixelFormat(hDC), sizeof pfd, &pfd);
    if (pfd.dwFlags & PFD_NEED_PALETTE) {
        if (IsCube332(pfd))
            CreateGLPalette(pfd);
        else
            CreateGLPalette2(pfd);
    }
    m_hGLRC = ::wglCreateContext(hDC);
    if (m_hGLRC == nullptr) {
        MessageBox(kMemoryNotEnough);
        return FALSE;
    }
    ::wglMakeCurrent(hDC, m_hGLRC);
    glDepthRange(-20, 20);
    glClearDepth(20);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glLineWidth(1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    InitLightHandles();
    return TRUE;
}

void CDrapeonView::ReleaseGL()
{
    if (m_pDC == nullptr)
        return;
    ::wglMakeCurrent(nullptr, nullptr);
    if (m_hGLRC != nullptr)
        ::wglDeleteContext(m_hGLRC);
    m_hGLRC = nullptr;
    ReleaseFrameBitmap();
    if (m_pOldPalette != nullptr)
        m_pDC->SelectPalette(m_pOldPalette, FALSE);
    m_pOldPalette = nullptr;
    delete m_pDC;
    m_pDC = nullptr;
}

void CDrapeonView::SetupProjection(int cx, int cy)
{
    glViewport(0, 0, cx, cy);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (cy >= cx)
        glOrtho(-100, 100, -100.0 * cy / cx, 100.0 * cy / cx, 100, -100);
    else
        glOrtho(-100.0 * cx / cy, 100.0 * cx / cy, -100, 100, 100, -100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void CDrapeonView::Render()
{
    CMainFrame* pFrame = GetMainFrame();
    glPushMatrix();
    if (m_bColourBackground || !m_bShowBackground) {
        COLORREF cr = pFrame->m_crBackground;
        glClearColor(GetRValue(cr) / 255.0f, GetGValue(cr) / 255.0f, GetBValue(cr) / 255.0f, 1.0f);
    }
    glEnable(GL_STENCIL_TEST);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);

    pFrame->CallLightingList();
    if (!m_bZoomBackground && !m_bColourBackground && m_bShowBackground)
        DrawBackgroundPicture();
    if (m_fScale != 1.0f)
        glScalef(m_fScale, m_fScale, 0);
    if (m_bZoomBackground && !m_bColourBackground)
        DrawBackgroundPicture();
    glTranslatef(-m_ptZoomCentre.m_fX, -m_ptZoomCentre.m_fY, 0);
    glTranslatef(-m_ptPan.m_fX, -m_ptPan.m_fY, 0);
    DrawModelPicture();
    DrawLayers();
    pFrame->DisableLighting();
    DrawToolOverlays();
    DrawLightHandles();

    glPopMatrix();
    glFlush();
    glFinish();
}

void CDrapeonView::DrawLayers() { GetMainFrame()->DrawLayers(); }

void CDrapeonView::OnPaint()
{
    CPaintDC dc(this);
    CMainFrame* pFrame = GetMainFrame();
    pFrame->SetActiveView(this);
    Render();
    m_refPicture.Draw();
    if (m_bDrawToBitmap) {
        CRect rc;
        GetClientRect(&rc);
        ::BitBlt(dc.GetSafeHdc(), 0, 0, rc.Width(), rc.Height(), m_hFrameDC, 0, 0, SRCCOPY);
    } else if (!::SwapBuffers(m_pDC->GetSafeHdc()) && !RecoverFromFailedSwap()) {
        MessageBox(kMemoryNotEnough, "Error");
        pFrame->SendMessage(WM_CLOSE);
        AfxExitProcess(1);
    }
    GetClientRect(&pFrame->m_rcPicture);
}

BOOL CDrapeonView::RecoverFromFailedSwap()
{
    MessageBox(SystemErrorText(::GetLastError()), "Error", MB_OK | MB_ICONINFORMATION);
    MessageBox(kMemoryNotEnough, "Error");
    if (InitGL()) {
        // A new context starts from nothing: its projection, hint and lighting list are made
        // again, and the frame is drawn again, before it is shown.
        if (m_cyClient > 0)
            SetupProjection(m_cxClient, m_cyClient);
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
        GetMainFrame()->BuildLightingList();
        Render();
    }
    return ::SwapBuffers(m_pDC->GetSafeHdc());
}
