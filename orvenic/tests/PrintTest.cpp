// Printing a scene on the test printer, its page settings, and its image as a DIB and a BMP file.
#include "SceneWindow.h"
#include "dialogs/PageSetupDialog.h"
#include "scene/Commands.h"

#include <GL/glu.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The test printer writes each job as a PostScript file here.
const char kJobs[] = "C:\\tavo-print";

std::set<std::string> JobFiles()
{
    std::set<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE find = ::FindFirstFileA((std::string(kJobs) + "\\*.ps").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return files;
    do
        files.insert(std::string(kJobs) + "\\" + found.cFileName);
    while (::FindNextFileA(find, &found));
    ::FindClose(find);
    return files;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The first job that was not there before and carries the title, once written to its end.
std::string WaitForJob(const std::set<std::string>& before, const std::string& title, int tries = 200)
{
    for (int i = 0; i < tries; ++i) {
        for (const std::string& file : JobFiles()) {
            if (before.count(file) != 0)
                continue;
            const std::string ps = ReadFile(file);
            if (ps.find("%%Title: " + title) != std::string::npos && ps.find("%%EOF") != std::string::npos) {
                ::DeleteFileA(file.c_str());
                return ps;
            }
        }
        ::Sleep(50);
    }
    return std::string();
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The letters (and ">") the job draws, from its glyph names.
std::string GlyphText(const std::string& ps)
{
    std::string text;
    std::istringstream lines(ps);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t end = line.find(" glyphshow");
        if (line.empty() || line[0] != '/' || end == std::string::npos)
            continue;
        const std::string name = line.substr(1, end - 1);
        if (name.size() == 1)
            text += name;
        else if (name == "greater")
            text += '>';
    }
    return text;
}

// Presses a button of the next system dialog the test's thread shows, from a thread of its own.
class cDialogPresser {
public:
    cDialogPresser(DWORD thread, int button) : m_thread(thread), m_button(button), m_worker([this] { run(); }) {}
    ~cDialogPresser()
    {
        m_stop = true;
        m_worker.join();
    }
    bool pressed() const { return m_pressed; }

private:
    void run()
    {
        for (int i = 0; i < 400 && !m_stop && !m_pressed; ++i) {
            ::EnumThreadWindows(m_thread, Find, LPARAM(this));
            if (!m_pressed)
                ::Sleep(25);
        }
    }
    static BOOL CALLBACK Find(HWND window, LPARAM self)
    {
        auto* me = reinterpret_cast<cDialogPresser*>(self);
        char cls[32] = "";
        ::GetClassNameA(window, cls, sizeof cls);
        if (std::string(cls) != "#32770" || !::IsWindowVisible(window))
            return TRUE;
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(me->m_button, BN_CLICKED), LPARAM(::GetDlgItem(window, me->m_button)));
        me->m_pressed = true;
        return FALSE;
    }
    DWORD m_thread;
    int m_button;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_pressed{false};
    std::thread m_worker;
};

// Where the footer's first letter starts across the page: the last moveto before it; -1 for none.
int FooterX(const std::string& ps)
{
    const std::size_t glyph = ps.find(" glyphshow");
    if (glyph == std::string::npos)
        return -1;
    const std::size_t move = ps.rfind(" moveto", glyph);
    if (move == std::string::npos)
        return -1;
    const std::size_t line = ps.rfind('\n', move);
    int x = -1, y = -1;
    return std::sscanf(ps.c_str() + (line == std::string::npos ? 0 : line + 1), "%d %d", &x, &y) == 2 ? x : -1;
}

// Prints the scene from the export, pressing OK in the print dialog; the job, or empty.
std::string PrintJob(const char* title)
{
    const std::set<std::string> before = JobFiles();
    {
        cDialogPresser ok(::GetCurrentThreadId(), IDOK);
        if (smPrintDialog(0) != 1 || !ok.pressed())
            return std::string();
    }
    return WaitForJob(before, title);
}

class Printing : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToWindow, 400, 300, "printed");
        ASSERT_NE(m_pScene, nullptr);
        snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
        m_pScene->setBackground(1.0f, 0.0f, 0.0f);
    }
    cScene* m_pScene = nullptr;
};

const BITMAPINFOHEADER& Header(HGLOBAL dib) { return *static_cast<const BITMAPINFOHEADER*>(::GlobalLock(dib)); }

// The colour of the packed 24-bit DIB at (x, y) from the top, as 0x00RRGGBB.
DWORD DibPixel(HGLOBAL dib, int x, int y)
{
    const BITMAPINFOHEADER& h = Header(dib);
    const int stride = (h.biWidth * 3 + 3) & ~3;
    const BYTE* bits = reinterpret_cast<const BYTE*>(&h) + h.biSize;
    const BYTE* p = bits + std::size_t(h.biHeight - 1 - y) * std::size_t(stride) + std::size_t(x) * 3;
    const DWORD colour = DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0];
    ::GlobalUnlock(dib);
    return colour;
}

std::string g_answer;
BOOL AnswerSave(OPENFILENAMEA* dialog)
{
    if (g_answer.empty())
        return FALSE;
    lstrcpynA(dialog->lpstrFile, g_answer.c_str(), int(dialog->nMaxFile));
    return TRUE;
}

} // namespace

TEST_F(Printing, TheDibIsTheScenesImageAt24BitsAlsoUnderACoveringWindow)
{
    HWND window = WindowOf(m_pScene);
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    HWND cover = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "cover", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                                   nullptr, nullptr, nullptr);
    HGLOBAL dib = smDIBfromScene();
    ::DestroyWindow(cover);
    ASSERT_NE(dib, nullptr);
    const BITMAPINFOHEADER h = Header(dib);
    ::GlobalUnlock(dib);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biWidth, 400);
    EXPECT_EQ(h.biHeight, 300);
    EXPECT_EQ(DibPixel(dib, 2, 2), 0xFF0000u) << "the background";
    EXPECT_NE(DibPixel(dib, 200, 150), 0xFF0000u) << "the box";
    ::GlobalFree(dib);
    EXPECT_EQ(m_pScene->m_hPrintDC, nullptr);
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(Printing, SavingAppendsBmpUnlessTheNameEndsInItAndRefusesANameWithoutRoom)
{
    char folder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, folder);
    const std::string base = std::string(folder) + "orvenic-save-";
    const orvFileHandler before = orvSetFileHandler(AnswerSave);
    const struct {
        const char* answer;
        const char* written;
    } cases[] = {{"shot", "shot.bmp"}, {"x.BMP", "x.BMP.bmp"}, {"y.bmp", "y.bmp"}};
    for (const auto& c : cases) {
        const std::string written = base + c.written;
        ::DeleteFileA(written.c_str());
        g_answer = base + c.answer;
        EXPECT_EQ(smSaveAsDialog(), 1);
        const std::string bytes = ReadFile(written);
        ASSERT_GT(bytes.size(), 54u) << c.answer;
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(bytes.size(), 54u + 1200u * 300u) << "400 x 300 at 24 bits";
        ::DeleteFileA(written.c_str());
    }
    g_answer = std::string(folder) + std::string(259 - std::strlen(folder), 'a');
    m_pScene->onCommand(cmdSaveBitmap, 0);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    g_answer.clear();
    EXPECT_EQ(smSaveAsDialog(), 1) << "cancelled";
    orvSetFileHandler(before);
}

TEST_F(Printing, APageCarriesTheImageTheFrameAndTheFooter)
{
    std::strcpy(m_pScene->m_szFooterTemplate, "<&s");
    m_pScene->m_settings.print_frame = 3;
    // 2D content greys Print in the popup, but the export prints.
    snLine2D(nullptr, 0, 0, 10, 10);
    const std::string ps = PrintJob("printed");
    ASSERT_FALSE(ps.empty()) << "no job titled with the scene's name";
    EXPECT_EQ(Count(ps, "%%Page:"), 1);
    // The test printer's HORZRES 4658 at print_res 4.
    EXPECT_NE(ps.find("/Width 1164\n"), std::string::npos) << "the scene's image at a quarter of the resolution";
    EXPECT_NE(ps.find("3 setlinewidth"), std::string::npos) << "the frame";
    EXPECT_EQ(GlyphText(ps), "printed") << "the footer";
    EXPECT_EQ(m_pScene->m_hPrintDC, nullptr);
    EXPECT_EQ(m_pScene->m_hPrintBitmap, nullptr);
    EXPECT_NE(m_pScene->m_hDevMode, nullptr) << "the printer is kept";
    EXPECT_STREQ(m_pScene->m_szFooter, "printed");
    EXPECT_TRUE(m_trap.boxes().empty());

    // The test printer: HORZRES 4658, 20 mm margins start 322 dots in.
    const struct {
        const char* footer;
        const char* text;
        int lowX, highX;
    } aligned[] = {{"<&s", "printed", 322, 322}, {"Page>", "Page", 3800, 4336}, {"<A>", "A>", 322, 322},
                   {"&s", "printed", 2000, 2329}};
    for (const auto& a : aligned) {
        std::strcpy(m_pScene->m_szFooterTemplate, a.footer);
        const std::string page = PrintJob("printed");
        EXPECT_EQ(GlyphText(page), a.text) << a.footer;
        const int x = FooterX(page);
        EXPECT_GE(x, a.lowX) << a.footer;
        EXPECT_LE(x, a.highX) << a.footer;
    }

    // No frame, no footer.
    m_pScene->m_settings.print_frame = 0;
    m_pScene->m_szFooterTemplate[0] = '\0';
    const std::string bare = PrintJob("printed");
    ASSERT_FALSE(bare.empty());
    EXPECT_EQ(bare.find("setlinewidth"), std::string::npos);
    EXPECT_EQ(GlyphText(bare), "");
    EXPECT_NE(bare.find("/Width 1164\n"), std::string::npos);
}

TEST_F(Printing, CancellingThePrintDialogPrintsNothing)
{
    const std::set<std::string> before = JobFiles();
    int printed = -1;
    {
        cDialogPresser cancel(::GetCurrentThreadId(), IDCANCEL);
        printed = smPrintDialog(0);
    }
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(WaitForJob(before, "printed", 20).empty());
}

namespace {

// The default printer's device mode saying 600 dots per inch, as the scene's.
void Use600Dpi(cScene& scene)
{
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(::PrintDlgA(&pd)) << "the test printer is installed";
    auto* mode = static_cast<DEVMODEA*>(::GlobalLock(pd.hDevMode));
    mode->dmPrintQuality = 600;
    mode->dmFields |= DM_PRINTQUALITY;
    mode->dmPaperSize = DMPAPER_A4;
    mode->dmFields |= DM_PAPERSIZE;
    ::GlobalUnlock(pd.hDevMode);
    scene.m_hDevMode = pd.hDevMode;
    scene.m_hDevNames = pd.hDevNames;
}

std::string ItemText(HWND dialog, int id)
{
    wchar_t wide[128] = L"";
    ::GetDlgItemTextW(dialog, id, wide, 128);
    char text[256] = "";
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

} // namespace

TEST_F(Printing, PageSettingsShowThePrintableSizeAndImageAndTakeTheDivisor)
{
    Use600Dpi(*m_pScene);
    m_pScene->m_settings.print_res = 4;
    m_pScene->m_settings.print_margin = {20, 20, 20, 20};
    std::string title, printable, imageWidth, imageHeight, memory, divisor;
    // The dialog runs modally in the test's thread; the user works in it from this one.
    std::thread user([&] {
        HWND dialog = nullptr;
        for (int i = 0; i < 400 && dialog == nullptr; ++i) {
            ::Sleep(25);
            dialog = m_pScene->m_hPageSettingsWnd;
            if (dialog != nullptr && !::IsWindowVisible(dialog))
                dialog = nullptr;
        }
        if (dialog == nullptr)
            return;
        wchar_t caption[128] = L"";
        ::GetWindowTextW(dialog, caption, 128);
        char utf8[256] = "";
        ::WideCharToMultiByte(CP_UTF8, 0, caption, -1, utf8, sizeof utf8, nullptr, nullptr);
        title = utf8;
        // Leaving the margin edit recomputes as the user's typing does.
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1155, EN_CHANGE), LPARAM(::GetDlgItem(dialog, 1155)));
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(300, EN_CHANGE), LPARAM(::GetDlgItem(dialog, 300)));
        printable = ItemText(dialog, 301);
        imageWidth = ItemText(dialog, 303);
        imageHeight = ItemText(dialog, 304);
        memory = ItemText(dialog, 305);
        ::SetDlgItemTextA(dialog, 300, "0");
        divisor = ItemText(dialog, 300);
        ::SetDlgItemTextA(dialog, 309, "Page>");
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(dialog, IDOK)));
    });
    const int result = smPageDialog();
    user.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(title, "\xE9\xA1\xB5\xE9\x9D\xA2\xE8\xAE\xBE\xE7\xBD\xAE           printed") << "页面设置 and the name";
    EXPECT_EQ(printable, "170.0 mm / 4015 dots");
    EXPECT_EQ(imageWidth, "1003 pixel");
    EXPECT_EQ(imageHeight, "752 pixel");
    EXPECT_EQ(memory, " 2.210 MB");
    EXPECT_EQ(divisor, "1") << "0 shows 1 again";
    EXPECT_EQ(m_pScene->m_settings.print_res, 1);
    EXPECT_STREQ(m_pScene->m_szFooterTemplate, "Page>");
    EXPECT_EQ(m_pScene->m_hPrintDC, nullptr) << "the preview's image is gone";
    EXPECT_TRUE(m_trap.boxes().empty());
}

namespace {

// The preview the paint hook draws into a white 200 x 300 sample page, margin rectangle
// (20, 20, 180, 280), with or without the scene's image.
struct cPreview {
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    DWORD* bits = nullptr;
    cPreview()
    {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof info.bmiHeader, 200, -300, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* p = nullptr;
        bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<DWORD*>(p);
        ::SelectObject(dc, bitmap);
        ::PatBlt(dc, 0, 0, 200, 300, WHITENESS);
    }
    ~cPreview()
    {
        ::DeleteDC(dc);
        ::DeleteObject(bitmap);
    }
    DWORD at(int x, int y) const { return bits[y * 200 + x] & 0xFFFFFF; }
    bool inkIn(int left, int top, int right, int bottom) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (at(x, y) != 0xFFFFFF)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(Printing, ThePreviewShowsImageFrameAndFooterAsTheSettingsSay)
{
    // The setup hook binds the scene the paint hook draws.
    HWND dialog = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    PageSetupHook(dialog, WM_USER, 0, 0);
    m_pScene->m_fAspectRatio = 2.0f;
    RECT margin = {20, 20, 180, 280};
    const struct {
        bool image;
        int frame;
        const char* footer;
        bool frameLine;
        bool footerInk;
    } cases[] = {
        {true, 2, "<&s", true, true}, {true, 0, "<&s", false, true}, {false, 0, "", true, false},
        {true, 2, "", true, false},
    };
    for (const auto& c : cases) {
        if (c.image)
            m_pScene->renderPrintImage(400, 300);
        m_pScene->m_settings.print_frame = c.frame;
        std::strcpy(m_pScene->m_szFooterTemplate, c.footer);
        cPreview page;
        EXPECT_EQ(PagePaintHook(dialog, WM_PSD_MARGINRECT, WPARAM(page.dc), LPARAM(&margin)), 1u);
        // The image fills (20, 20) to (180, 100); the frame's bottom edge is the line y = 99.
        EXPECT_EQ(page.at(100, 99) == 0, c.frameLine) << c.image << c.frame << c.footer;
        if (c.image)
            EXPECT_EQ(page.at(25, 30), 0xFF0000u) << "the scene's red background";
        EXPECT_EQ(page.inkIn(22, 102, 178, 278), c.footerInk) << c.footer;
        m_pScene->releasePrintImage();
    }
    EXPECT_EQ(PagePaintHook(dialog, WM_PSD_GREEKTEXTRECT, 0, 0), 1u) << "no sample text";
    EXPECT_EQ(PagePaintHook(dialog, WM_PSD_FULLPAGERECT, 0, 0), 0u);
    ::DestroyWindow(dialog);
}
