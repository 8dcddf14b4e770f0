// The page-settings dialog: the library's controls on the system page-setup dialog (divisor,
// frame, footer, font) and the preview of the scene in its sample page.
#include "dialogs/PageSetupDialog.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "dialogs/SettingDialog.h"
#include "res/resource.h"
#include "scene/PrintLayout.h"
#include "scene/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

enum {
    idPrintRes = 300,
    idPrintableWidth = 301,
    idPrintableHeight = 302,
    idImageWidth = 303,
    idImageHeight = 304,
    idMemory = 305,
    idFrame = 308,
    idFooter = 309,
    idFont = 311,
    idPrinter = 1026,
    idMarginLeft = 1155,
    idMarginBottom = 1158,
};

// The scene the setup hook last served; the paint hook has no dialog property to go by.
cScene* g_pPageScene = nullptr;

std::wstring languageText(int first, int languageIndex)
{
    wchar_t text[256] = L"";
    if (::LoadStringW(g_hOrvenicInstance, UINT(first + languageIndex), text, 256) <= 0)
        text[0] = L'\0';
    return text;
}

void setText(HWND dialog, int id, const std::wstring& text) { ::SetDlgItemTextW(dialog, id, text.c_str()); }

std::wstring widen(const char* text)
{
    wchar_t wide[128] = L"";
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 128);
    return wide;
}

bool readInt(HWND dialog, int id, int& value)
{
    char text[32] = "";
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return std::sscanf(text, "%d", &value) == 1;
}

void setInt(HWND dialog, int id, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    ::SetDlgItemTextA(dialog, id, text);
}

// The paper size in tenths of mm the printer lists for the device mode's paper; 0 x 0 unknown.
POINT listedPaper(const DEVNAMES* names, const DEVMODEA& mode)
{
    POINT size = {0, 0};
    const char* base = reinterpret_cast<const char*>(names);
    const char* device = base + names->wDeviceOffset;
    const char* port = base + names->wOutputOffset;
    const int count = ::DeviceCapabilitiesA(device, port, DC_PAPERS, nullptr, &mode);
    if (count <= 0 || count > 1000)
        return size;
    std::vector<WORD> papers(static_cast<std::size_t>(count));
    std::vector<POINT> sizes(static_cast<std::size_t>(count));
    if (::DeviceCapabilitiesA(device, port, DC_PAPERS, reinterpret_cast<char*>(papers.data()), &mode) != count ||
        ::DeviceCapabilitiesA(device, port, DC_PAPERSIZE, reinterpret_cast<char*>(sizes.data()), &mode) != count)
        return size;
    for (int i = 0; i < count; ++i)
        if (papers[std::size_t(i)] == mode.dmPaperSize)
            size = sizes[std::size_t(i)];
    return size;
}

// A PostScript printer lists the papers in whole points (A4 as 209.9 x 297.0 mm); the sizes in
// the dialog are those of the paper, so a size within a millimetre of a common paper is taken as it.
POINT nominalPaper(POINT size)
{
    static const POINT papers[] = {{29700, 42000}, {21000, 29700}, {14800, 21000}, {18200, 25700},
                                   {21590, 27940}, {21590, 35560}};
    for (const POINT& p : papers) {
        if (std::abs(size.x - p.x) <= 100 && std::abs(size.y - p.y) <= 100)
            return p;
        if (std::abs(size.x - p.y) <= 100 && std::abs(size.y - p.x) <= 100)
            return {p.y, p.x};
    }
    return size;
}

// The paper size of the record, else of the printer's device mode, in hundredths of mm.
POINT paperSize(const cScene& scene)
{
    POINT paper = scene.m_pageSetup.ptPaperSize;
    if (paper.x > 0 && paper.y > 0)
        return nominalPaper(paper);
    paper = {21000, 29700};
    if (scene.m_hDevMode == nullptr || scene.m_hDevNames == nullptr)
        return paper;
    const auto* names = static_cast<const DEVNAMES*>(::GlobalLock(scene.m_hDevNames));
    const auto* mode = static_cast<const DEVMODEA*>(::GlobalLock(scene.m_hDevMode));
    if (names != nullptr && mode != nullptr) {
        POINT tenths = {0, 0};
        if ((mode->dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH)) == (DM_PAPERWIDTH | DM_PAPERLENGTH) &&
            mode->dmPaperWidth > 0 && mode->dmPaperLength > 0)
            tenths = {mode->dmPaperWidth, mode->dmPaperLength};
        else
            tenths = listedPaper(names, *mode);
        if (tenths.x > 0 && tenths.y > 0) {
            paper = nominalPaper({tenths.x * 10, tenths.y * 10});
            if ((mode->dmFields & DM_ORIENTATION) != 0 && mode->dmOrientation == DMORIENT_LANDSCAPE)
                paper = {paper.y, paper.x};
        }
    }
    if (mode != nullptr)
        ::GlobalUnlock(scene.m_hDevMode);
    if (names != nullptr)
        ::GlobalUnlock(scene.m_hDevNames);
    return paper;
}

// The record's printer becomes the scene's, with its resolution, margins and printable size.
void takePrinter(HWND dialog, cScene& scene)
{
    PAGESETUPDLGA& record = scene.m_pageSetup;
    if (record.hDevMode != nullptr && record.hDevMode != scene.m_hDevMode)
        scene.m_hDevMode = record.hDevMode;
    if (record.hDevNames != nullptr && record.hDevNames != scene.m_hDevNames)
        scene.m_hDevNames = record.hDevNames;
    scene.m_nPrinterResolution = orvPrinterDpi(scene.m_hDevMode, scene.m_hDevNames);
    cPrintMargins& m = scene.m_settings.print_margin;
    int* fields[4] = {&m.left, &m.top, &m.right, &m.bottom};
    for (int i = 0; i < 4; ++i)
        readInt(dialog, idMarginLeft + i, *fields[i]);
    const POINT paper = paperSize(scene);
    scene.m_nPrintableWidth = orvPrintableSize(paper.x, m.left, m.right);
    scene.m_nPrintableHeight = orvPrintableSize(paper.y, m.top, m.bottom);
}

void showPrintable(HWND dialog, const cScene& scene)
{
    const std::wstring dots = languageText(IDS_ORV_DOTS, scene.m_nLanguageIndex);
    const int sizes[2] = {scene.m_nPrintableWidth, scene.m_nPrintableHeight};
    for (int i = 0; i < 2; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%3.1f mm / %d ", sizes[i] / 100.0,
                      orvDotsOf(sizes[i], scene.m_nPrinterResolution));
        setText(dialog, idPrintableWidth + i, widen(text) + dots);
    }
}

void fill(HWND dialog, const cScene& scene)
{
    ::SetDlgItemTextA(dialog, idFooter, scene.m_szFooterTemplate);
    setInt(dialog, idPrintRes, scene.m_settings.print_res);
    setInt(dialog, idFrame, scene.m_settings.print_frame);
    showPrintable(dialog, scene);
}

void recompute(HWND dialog, cScene& scene)
{
    cSceneSettings& s = scene.m_settings;
    int value = 0;
    if (readInt(dialog, idPrintRes, value)) {
        s.print_res = value;
        if (value <= 0) {
            s.print_res = 1;
            fill(dialog, scene);
        }
    }
    if (readInt(dialog, idFrame, value))
        s.print_frame = value;
    takePrinter(dialog, scene);
    const int width = orvSettingsImageWidth(scene.m_nPrintableWidth, scene.m_nPrinterResolution, s.print_res);
    const int height = orvHeightAtAspect(width, scene.m_fAspectRatio);
    showPrintable(dialog, scene);
    const std::wstring pixel = languageText(IDS_ORV_PIXEL, scene.m_nLanguageIndex);
    char text[64];
    std::snprintf(text, sizeof text, "%d ", width);
    setText(dialog, idImageWidth, widen(text) + pixel);
    std::snprintf(text, sizeof text, "%d ", height);
    setText(dialog, idImageHeight, widen(text) + pixel);
    std::snprintf(text, sizeof text, "%6.3f MB", orvImageMegabytes(width, height));
    ::SetDlgItemTextA(dialog, idMemory, text);
}

void chooseFont(HWND dialog, cScene& scene)
{
    LOGFONTA font = scene.m_lfFooter;
    CHOOSEFONTA choice = {};
    choice.lStructSize = sizeof choice;
    // Owned by the page settings: a font dialog of the scene window would enable that window
    // again when it closes, while the page settings still run modally over it.
    choice.hwndOwner = dialog;
    choice.lpLogFont = &font;
    choice.rgbColors = scene.m_crFooter;
    choice.Flags = CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS;
    if (::ChooseFontA(&choice)) {
        scene.m_lfFooter = font;
        scene.m_crFooter = choice.rgbColors;
    }
    ::InvalidateRect(dialog, nullptr, TRUE);
}

UINT_PTR onCommand(HWND dialog, cScene& scene, int id)
{
    switch (id) {
    case idPrintRes: recompute(dialog, scene); return 1;
    case idFrame:
        recompute(dialog, scene);
        ::InvalidateRect(dialog, nullptr, TRUE);
        return 1;
    case idFooter: {
        char text[kFooterTemplateChars + 1] = "";
        ::GetDlgItemTextA(dialog, idFooter, text, sizeof text);
        std::memcpy(scene.m_szFooterTemplate, text, sizeof text);
        ::InvalidateRect(dialog, nullptr, TRUE);
        return 1;
    }
    case idFont: chooseFont(dialog, scene); return 1;
    default:
        if (id == idPrinter || (id >= idMarginLeft && id <= idMarginBottom))
            recompute(dialog, scene);
        return 0;
    }
}

void initDialog(HWND dialog, cScene& scene)
{
    const std::wstring caption =
        languageText(IDS_ORV_PAGE_SETTINGS, scene.m_nLanguageIndex) + widen(scene.name() != nullptr ? scene.name() : "");
    ::SetWindowTextW(dialog, caption.c_str());
    ::GetWindowRect(scene.m_hWnd, &scene.m_rcWindow);
    const HWND others[3] = {scene.m_hViewDlg, scene.m_hFogDlg, scene.m_hLightDlg};
    orvPlaceDialog(dialog, scene, others, 3);
    takePrinter(dialog, scene);
    fill(dialog, scene);
}

void drawPreview(HDC dc, const RECT& r, const cScene& scene)
{
    const int w = r.right - r.left;
    const int h = orvHeightAtAspect(w, scene.m_fAspectRatio);
    const bool image = scene.m_hPrintDC != nullptr && scene.m_hPrintBitmap != nullptr;
    if (image) {
        ::SetStretchBltMode(dc, COLORONCOLOR);
        ::StretchBlt(dc, r.left, r.top, w, h, scene.m_hPrintDC, 0, 0, scene.m_rcPrintImage.right,
                     scene.m_rcPrintImage.bottom, SRCCOPY);
    }
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(HOLLOW_BRUSH));
    HPEN dotted = ::CreatePen(PS_DOT, 1, RGB(0xC0, 0xC0, 0xC0));
    HGDIOBJ oldPen = ::SelectObject(dc, dotted);
    ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
    HPEN black = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    if (scene.m_settings.print_frame != 0 || !image) {
        ::SelectObject(dc, black);
        ::Rectangle(dc, r.left, r.top, r.right, r.top + h);
    }
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(dotted);
    ::DeleteObject(black);

    UINT alignment = 0;
    const std::string footer = orvSceneFooter(scene, alignment);
    if (scene.m_szFooterTemplate[0] == '\0')
        return;
    const int gap = int(::GetDeviceCaps(dc, LOGPIXELSY) * scene.m_nFooterGap / 25.4 / 3.9);
    RECT box = {r.left, r.top + h + gap, r.right, r.bottom};
    LOGFONTA font = scene.m_lfFooter;
    font.lfHeight = int(font.lfHeight / 3.9);
    HFONT small = ::CreateFontIndirectA(&font);
    HGDIOBJ oldFont = ::SelectObject(dc, small);
    ::SetTextColor(dc, scene.m_crFooter);
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextA(dc, footer.c_str(), -1, &box, alignment | DT_WORDBREAK);
    ::SelectObject(dc, oldFont);
    ::DeleteObject(small);
}

} // namespace

std::string orvSceneFooter(const cScene& scene, UINT& alignment)
{
    std::string text;
    const cFooterAlign align = orvFooterAlignment(scene.m_szFooterTemplate, text);
    alignment = align == footerLeft ? DT_LEFT : align == footerRight ? DT_RIGHT : DT_CENTER;
    if (scene.m_szFooterTemplate[0] == '\0')
        return std::string();
    // Local time: the suite's machines keep the clock in UTC, eight hours off the user's day.
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    const LCID locale = MAKELCID(MAKELANGID(scene.m_wLanguageId, SUBLANG_DEFAULT), SORT_DEFAULT);
    char date[20] = "", time[20] = "";
    if (::GetDateFormatA(locale, LOCALE_NOUSEROVERRIDE, &now, nullptr, date, sizeof date) <= 0)
        date[0] = '\0';
    if (::GetTimeFormatA(locale, LOCALE_NOUSEROVERRIDE, &now, nullptr, time, sizeof time) <= 0)
        time[0] = '\0';
    return orvExpandFooter(text, scene.name() != nullptr ? scene.name() : "", date, time);
}

int orvPrinterDpi(HGLOBAL devMode, HGLOBAL devNames)
{
    if (devMode == nullptr)
        return 0;
    const auto* mode = static_cast<const DEVMODEA*>(::GlobalLock(devMode));
    if (mode == nullptr)
        return 0;
    const int quality = (mode->dmFields & DM_PRINTQUALITY) != 0 ? short(mode->dmPrintQuality) : 0;
    int logPixels = 0;
    if (quality <= 0 && devNames != nullptr) {
        if (const auto* names = static_cast<const DEVNAMES*>(::GlobalLock(devNames))) {
            const char* base = reinterpret_cast<const char*>(names);
            if (HDC ic = ::CreateICA(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode)) {
                logPixels = ::GetDeviceCaps(ic, LOGPIXELSY);
                ::DeleteDC(ic);
            }
            ::GlobalUnlock(devNames);
        }
    }
    ::GlobalUnlock(devMode);
    return orvPrinterResolution(quality, logPixels);
}

UINT_PTR CALLBACK PageSetupHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return orvCatchAll("PageSetupHook", [&]() -> UINT_PTR {
        cScene* scene = FindOwnerScene(dialog);
        if (scene == nullptr)
            return 0;
        g_pPageScene = scene;
        scene->m_hPageSettingsWnd = dialog;
        switch (message) {
        case WM_INITDIALOG: initDialog(dialog, *scene); return 1;
        case WM_COMMAND: return onCommand(dialog, *scene, LOWORD(wParam));
        case WM_NCDESTROY:
            scene->m_hPageSettingsWnd = nullptr;
            ::RemovePropA(dialog, "OWNER_SCENE");
            return 0;
        default: return 0;
        }
    });
}

UINT_PTR CALLBACK PagePaintHook(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    return orvCatchAll("PagePaintHook", [&]() -> UINT_PTR {
        switch (message) {
        case WM_PSD_MARGINRECT:
            if (g_pPageScene != nullptr && lParam != 0)
                drawPreview(HDC(wParam), *reinterpret_cast<const RECT*>(lParam), *g_pPageScene);
            return 1;
        case WM_PSD_GREEKTEXTRECT: return 1;
        default: return 0;
        }
    });
}
