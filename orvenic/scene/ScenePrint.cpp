// Printing a scene on one page with frame and footer, its page setup, and its image as a DIB or
// a BMP file. Every image is drawn off-screen: a copy of the window gives whatever covers it.
#include "scene/Scene.h"

#include "api/DibRoutines.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/OrvenicService.h"
#include "dialogs/PageSetupDialog.h"
#include "dialogs/SettingDialog.h"
#include "scene/Commands.h"
#include "scene/GLContext.h"
#include "scene/SceneWindowList.h"

#include <algorithm>

namespace {

const DWORD kDefaultPrintFlags = 0x20010C;
const DWORD kPageSetupFlags = 0x4A00A;

// Only one scene prints at a time.
HWND g_hAbortDlg = nullptr;
int g_bContinuePrinting = 0;

INT_PTR CALLBACK AbortDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    if (message != WM_COMMAND)
        return FALSE;
    g_bContinuePrinting = 0;
    return TRUE;
}

BOOL CALLBACK AbortProc(HDC, int)
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (g_hAbortDlg == nullptr || !::IsDialogMessageA(g_hAbortDlg, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return g_bContinuePrinting;
}

void stopEveryMotion()
{
    for (const cSPWHNode* node = g_sceneWindows.first(); node != nullptr; node = node->pNext)
        if (node->pScene != nullptr)
            node->pScene->stopMotion();
}

void reportPrint(HWND owner, const char* text)
{
    orvMessageBox(owner, text, ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND);
}

// The handle a dialog returns replaces the scene's; the scene's own is freed unless the dialog
// kept or already freed it.
void adoptHandle(HGLOBAL& field, HGLOBAL returned)
{
    if (returned == nullptr || returned == field)
        return;
    if (field != nullptr && ::GlobalSize(field) != 0)
        ::GlobalFree(field);
    field = returned;
}

// A system dialog that failed inside leaves its window behind and its owner disabled.
BOOL CALLBACK DestroyOwnedDialog(HWND window, LPARAM owner)
{
    char cls[32] = "";
    ::GetClassNameA(window, cls, sizeof cls);
    if (::GetWindow(window, GW_OWNER) == HWND(owner) && lstrcmpA(cls, "#32770") == 0)
        ::DestroyWindow(window);
    return TRUE;
}

void recoverOwner(HWND owner)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), DestroyOwnedDialog, LPARAM(owner));
    if (owner != nullptr)
        ::EnableWindow(owner, TRUE);
}

struct cPrintCall {
    PRINTDLGA* record;
    BOOL result;
};

struct cPageSetupCall {
    PAGESETUPDLGA* record;
    BOOL result;
};

void closeAbortDialog()
{
    if (g_hAbortDlg != nullptr)
        ::DestroyWindow(g_hAbortDlg);
    g_hAbortDlg = nullptr;
}

int clientWidth(const cScene& s) { return std::max<int>(s.m_rcClient.right, 1); }
int clientHeight(const cScene& s) { return std::max<int>(s.m_rcClient.bottom, 1); }

} // namespace

bool cScene::renderPrintImage(int width, int height)
{
    m_hPrintDC = ::CreateCompatibleDC(nullptr);
    if (m_hPrintDC == nullptr)
        return false;
    m_rcPrintImage = {0, 0, std::max(width, 1), std::max(height, 1)};
    // OpenGL garbles the colours of a 24-bit DIB section; the DIBs handed out are made 24-bit apart.
    createSceneBitmap(m_hPrintDC, m_rcPrintImage.right, m_rcPrintImage.bottom, 32);
    setupPixelFormat(m_hPrintDC, m_hPrintRC, 0x28, 32, 32);
    // Display lists and textures belong to the context they were made in.
    m_bRebuildLists = m_bRebuildTextures = m_bRenderStateChanged = 1;
    wm_paint(m_hPrintDC, m_hPrintRC, &m_rcPrintImage);
    ::GdiFlush();
    return true;
}

void cScene::releasePrintImage()
{
    if (m_hPrintRC != nullptr) {
        ::wglMakeCurrent(nullptr, nullptr);
        ::wglDeleteContext(m_hPrintRC);
    }
    if (m_hPrintDC != nullptr)
        ::DeleteDC(m_hPrintDC);
    if (m_hPrintBitmap != nullptr)
        ::DeleteObject(m_hPrintBitmap);
    m_hPrintRC = nullptr;
    m_hPrintDC = nullptr;
    m_hPrintBitmap = nullptr;
    m_rcPrintImage = {};
    m_bRebuildLists = m_bRebuildTextures = m_bRenderStateChanged = 1;
    // Code between passes (textures, display lists) expects the scene's own context.
    if (m_hDrawDC != nullptr && m_hRC != nullptr)
        orvMakeCurrent(m_hDrawDC, m_hRC);
}

int cScene::wm_printdialog(DWORD flags)
{
    return orvCatchAll("wm_printdilog", [&]() -> int {
        stopEveryMotion();
        m_fAspectRatio = orvAspectRatio(clientWidth(*this), clientHeight(*this));
        if (m_hPrintDC != nullptr)
            return 0;

        PRINTDLGA pd = {};
        pd.lStructSize = sizeof pd;
        pd.hwndOwner = m_hWnd;
        pd.hInstance = g_hOrvenicInstance;
        pd.hDevMode = m_hDevMode;
        pd.hDevNames = m_hDevNames;
        pd.Flags = flags != 0 ? flags : kDefaultPrintFlags;
        cPrintCall call = {&pd, FALSE};
        if (!orvRunRecoverable([](void* c) { static_cast<cPrintCall*>(c)->result = ::PrintDlgA(static_cast<cPrintCall*>(c)->record); },
                               &call)) {
            recoverOwner(m_hWnd);
            reportPrint(m_hWnd, "wm_printdialog: Error in PrintDlg");
            return 0;
        }
        const BOOL chosen = call.result;
        adoptHandle(m_hDevMode, pd.hDevMode);
        adoptHandle(m_hDevNames, pd.hDevNames);
        if (!chosen) {
            // Cancel leaves no error code; a dialog that could not run (no printer, bad flags) does.
            if (::CommDlgExtendedError() != 0)
                reportPrint(m_hWnd, "wm_printdialog: Error in PrintDlg");
            return 0;
        }
        if (pd.hDC == nullptr)
            return 0;
        HDC printer = pd.hDC;

        g_hAbortDlg = ::CreateDialogParamW(g_hOrvenicInstance, MAKEINTRESOURCEW(kAbortDialogOf[m_nLanguageIndex]),
                                          m_hWnd, AbortDialogProc, 0);
        if (g_hAbortDlg == nullptr) {
            ::DeleteDC(printer);
            reportPrint(m_hWnd, "wm_printdialog: Abort Dialog creation failed");
            return 0;
        }
        g_bContinuePrinting = 1;
        if (::SetAbortProc(printer, AbortProc) < 0) {
            closeAbortDialog();
            ::DeleteDC(printer);
            reportPrint(m_hWnd, "wm_printdialog: SetAbortProc failed");
            return 0;
        }

        const int horzRes = ::GetDeviceCaps(printer, HORZRES);
        const int vertRes = ::GetDeviceCaps(printer, VERTRES);
        const int dpiX = ::GetDeviceCaps(printer, LOGPIXELSX);
        const int dpiY = ::GetDeviceCaps(printer, LOGPIXELSY);
        const int offsetX = ::GetDeviceCaps(printer, PHYSICALOFFSETX);
        const int offsetY = ::GetDeviceCaps(printer, PHYSICALOFFSETY);
        const cPrintMargins& m = m_settings.print_margin;
        const int left = orvMarginPixels(m.left, dpiX, offsetX);
        const int top = orvMarginPixels(m.top, dpiY, offsetY);
        const int right = orvMarginPixels(m.right, dpiX, offsetX);
        const int bottom = orvMarginPixels(m.bottom, dpiY, offsetY);
        const int width = horzRes - left - right;
        const int height = orvHeightAtAspect(width, m_fAspectRatio);
        const int imageWidth = std::max(horzRes / orvPrintDivisor(m_settings.print_res), 1);
        const int imageHeight = std::max(orvHeightAtAspect(imageWidth, m_fAspectRatio), 1);

        ::SetMapMode(printer, MM_TEXT);
        DOCINFOA doc = {};
        doc.cbSize = sizeof doc;
        doc.lpszDocName = name() != nullptr ? name() : "";
        const bool started = ::StartDocA(printer, &doc) > 0;
        if (!started || ::StartPage(printer) <= 0) {
            if (started)
                ::AbortDoc(printer);
            closeAbortDialog();
            ::DeleteDC(printer);
            reportPrint(m_hWnd, "wm_printdialog: StartDoc/StartPage failed");
            return 0;
        }
        // The abort procedure hands out the messages of the thread: no input may reach the
        // scene's window meanwhile (a click could close it under the job).
        HWND sceneRoot = ::GetAncestor(m_hWnd, GA_ROOT);
        const bool reenable = sceneRoot != nullptr && !::EnableWindow(sceneRoot, FALSE);
        ::ShowWindow(g_hAbortDlg, SW_SHOW);
        // Drawn whole before the image: no message is handled while that is made.
        ::RedrawWindow(g_hAbortDlg, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        AbortProc(printer, 0);

        if (renderPrintImage(imageWidth, imageHeight))
            ::StretchBlt(printer, left, top, width, height, m_hPrintDC, 0, 0, imageWidth, imageHeight, SRCCOPY);

        HPEN pen = nullptr;
        if (m_settings.print_frame > 0) {
            pen = ::CreatePen(PS_SOLID, m_settings.print_frame, RGB(0, 0, 0));
            HGDIOBJ oldPen = ::SelectObject(printer, pen);
            HGDIOBJ oldBrush = ::SelectObject(printer, ::GetStockObject(HOLLOW_BRUSH));
            ::SetBkMode(printer, TRANSPARENT);
            ::Rectangle(printer, left, top, left + width, top + height);
            ::SelectObject(printer, oldBrush);
            ::SelectObject(printer, oldPen);
        }

        UINT alignment = 0;
        const std::string footer = orvSceneFooter(*this, alignment);
        lstrcpynA(m_szFooter, footer.c_str(), int(sizeof m_szFooter));
        if (m_szFooterTemplate[0] != '\0') {
            RECT box = {left, top + height + int(m_nFooterGap * dpiY / 25.4), left + width, vertRes - bottom};
            // The footer font is kept at screen scale; the page gets a copy at the printer's.
            LOGFONTA font = m_lfFooter;
            const int screenDpi = std::max(::GetDeviceCaps(m_hDrawDC != nullptr ? m_hDrawDC : printer, LOGPIXELSY), 1);
            const int points = -::MulDiv(font.lfHeight, 72, screenDpi);
            font.lfHeight = -::MulDiv(points, dpiY, 72);
            HFONT printFont = ::CreateFontIndirectA(&font);
            HGDIOBJ oldFont = ::SelectObject(printer, printFont);
            ::SetTextColor(printer, m_crFooter);
            ::SetBkMode(printer, TRANSPARENT);
            ::DrawTextA(printer, m_szFooter, -1, &box, alignment | DT_WORDBREAK);
            ::SelectObject(printer, oldFont);
            ::DeleteObject(printFont);
        }

        // A press of the abort button while the image was drawn is seen before the page goes out.
        AbortProc(printer, 0);
        bool sent = false;
        if (g_bContinuePrinting && ::EndPage(printer) > 0 && g_bContinuePrinting)
            sent = ::EndDoc(printer) > 0;
        if (!sent)
            ::AbortDoc(printer);
        // Enabled before the abort dialog goes, so that the activation returns to it.
        if (reenable)
            ::EnableWindow(sceneRoot, TRUE);
        closeAbortDialog();
        if (pen != nullptr)
            ::DeleteObject(pen);
        releasePrintImage();
        ::DeleteDC(printer);
        // An abandoned job is not reported as printed.
        return sent ? 1 : 0;
    });
}

int cScene::wm_pagedialog()
{
    return orvCatchAll("wm_pagedialog", [&]() -> int {
        if (m_hPrintDC != nullptr)
            return 0;
        // The hooks need a printer to show sizes in dots: without one of its own the scene starts
        // from the default printer.
        if (m_hDevMode == nullptr) {
            PRINTDLGA pd = {};
            pd.lStructSize = sizeof pd;
            pd.hwndOwner = m_hWnd;
            pd.Flags = PD_RETURNDEFAULT;
            if (::PrintDlgA(&pd)) {
                adoptHandle(m_hDevMode, pd.hDevMode);
                adoptHandle(m_hDevNames, pd.hDevNames);
            }
        }
        PAGESETUPDLGA& ps = m_pageSetup;
        ps = PAGESETUPDLGA{};
        ps.lStructSize = sizeof ps;
        ps.hwndOwner = m_hWnd;
        ps.hDevMode = m_hDevMode;
        ps.hDevNames = m_hDevNames;
        ps.hInstance = g_hOrvenicInstance;
        const cPrintMargins& m = m_settings.print_margin;
        ps.rtMargin = {m.left * 100, m.top * 100, m.right * 100, m.bottom * 100};
        ps.Flags = kPageSetupFlags;
        ps.lpfnPageSetupHook = PageSetupHook;
        ps.lpfnPagePaintHook = PagePaintHook;
        ps.lpPageSetupTemplateName = MAKEINTRESOURCEA(kPageSettingsOf[m_nLanguageIndex]);

        stopEveryMotion();
        m_fAspectRatio = orvAspectRatio(clientWidth(*this), clientHeight(*this));
        // The preview shows this image of the scene.
        if (!renderPrintImage(clientWidth(*this), clientHeight(*this))) {
            reportPrint(m_hWnd, "wm_pagedialog: CreateCompatibleDC failed.");
            return 0;
        }
        cScene* before = orvSetOpeningScene(this);
        cPageSetupCall call = {&ps, FALSE};
        const bool ran = orvRunRecoverable(
            [](void* c) { static_cast<cPageSetupCall*>(c)->result = ::PageSetupDlgA(static_cast<cPageSetupCall*>(c)->record); },
            &call);
        orvSetOpeningScene(before);
        const BOOL ok = ran && call.result;
        if (!ran)
            recoverOwner(m_hWnd);
        if (!ran || (!ok && ::CommDlgExtendedError() != 0))
            reportPrint(m_hWnd, "Error in PageSetupDlg");
        adoptHandle(m_hDevMode, ps.hDevMode);
        adoptHandle(m_hDevNames, ps.hDevNames);
        ps.hDevMode = ps.hDevNames = nullptr;
        releasePrintImage();
        return ok ? 1 : 0;
    });
}

HGLOBAL cScene::wm_DIB_Create()
{
    if (m_hPrintDC != nullptr)
        return nullptr;
    HGLOBAL dib = nullptr;
    if (renderPrintImage(clientWidth(*this), clientHeight(*this)))
        dib = dibDDBToDIB(m_hPrintBitmap, nullptr, 24, 0);
    releasePrintImage();
    return dib;
}

int cScene::saveAsBitmap()
{
    HGLOBAL dib = wm_DIB_Create();
    char file[MAX_PATH] = "", title[MAX_PATH] = "", folder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, folder);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = "Bitmap (*.bmp)\0*.bmp\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrFileTitle = title;
    dialog.nMaxFileTitle = MAX_PATH;
    dialog.lpstrInitialDir = folder;
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (orvGetSaveFileName(&dialog)) {
        const std::string path = orvBitmapFileName(file);
        if (path.empty())
            reportPrint(m_hWnd, "saveAsBitmap: the file name leaves no room for \".bmp\".");
        else if (dib != nullptr)
            dibWriteBMP(path.c_str(), dib);
    }
    if (dib != nullptr)
        ::GlobalFree(dib);
    return 1;
}
