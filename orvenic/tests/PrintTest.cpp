// Printing a scene on the test printer, its page settings, and its image as a DIB and a BMP file.
#include "SceneWindow.h"
#include "dialogs/PageSetupDialog.h"
#include "scene/Commands.h"

#include <GL/glu.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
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

// The letters, digits and signs the job draws, from its glyph names.
std::string GlyphText(const std::string& ps)
{
    std::string text;
    std::istringstream lines(ps);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t end = line.find(" glyphshow");
        if (line.empty() || line[0] != '/' || end == std::string::npos)
            continue;
        static const char* const digits[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
        static const struct {
            const char* name;
            char sign;
        } signs[] = {{"greater", '>'}, {"space", ' '}, {"comma", ','}, {"colon", ':'}, {"slash", '/'}, {"period", '.'}, {"hyphen", '-'}};
        const std::string name = line.substr(1, end - 1);
        if (name.size() == 1)
            text += name;
        for (int d = 0; d < 10; ++d)
            if (name == digits[d])
                text += char('0' + d);
        for (const auto& sign : signs)
            if (name == sign.name)
                text += sign.sign;
    }
    return text;
}

struct cDialogSearch {
    HWND except;
    HWND found;
};

BOOL CALLBACK FindOtherDialog(HWND window, LPARAM p)
{
    auto* search = reinterpret_cast<cDialogSearch*>(p);
    char cls[32] = "";
    ::GetClassNameA(window, cls, sizeof cls);
    if (window == search->except || std::string(cls) != "#32770" || !::IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

// The visible system dialog of this thread other than except; null when none shows in time.
HWND WaitForDialog(DWORD thread, HWND except, int tries = 400)
{
    cDialogSearch search = {except, nullptr};
    for (int i = 0; i < tries && search.found == nullptr; ++i) {
        ::EnumThreadWindows(thread, FindOtherDialog, LPARAM(&search));
        if (search.found == nullptr)
            ::Sleep(25);
    }
    return search.found;
}

// The first image of the job as RGB bytes, from its ASCII85 and run-length encoded data; empty
// when the job has none.
std::string JobImage(const std::string& ps)
{
    const std::size_t start = ps.find("\nimage\n");
    if (start == std::string::npos)
        return std::string();
    std::string packed;
    unsigned long group = 0;
    int digits = 0;
    for (std::size_t i = start + 7; i < ps.size(); ++i) {
        const char c = ps[i];
        if (c == '~')
            break;
        if (c == 'z' && digits == 0) {
            packed.append(4, '\0');
            continue;
        }
        if (c < '!' || c > 'u')
            continue;
        group = group * 85 + unsigned(c - '!');
        if (++digits == 5) {
            for (int shift = 24; shift >= 0; shift -= 8)
                packed.push_back(char((group >> shift) & 0xFF));
            group = 0;
            digits = 0;
        }
    }
    if (digits > 1) {
        for (int d = digits; d < 5; ++d)
            group = group * 85 + 84;
        for (int b = 0, shift = 24; b < digits - 1; ++b, shift -= 8)
            packed.push_back(char((group >> shift) & 0xFF));
    }
    std::string bytes;
    for (std::size_t i = 0; i < packed.size();) {
        const unsigned n = static_cast<unsigned char>(packed[i++]);
        if (n == 128)
            break;
        if (n < 128) {
            bytes.append(packed, i, n + 1);
            i += n + 1;
        } else if (i < packed.size()) {
            bytes.append(257 - n, packed[i++]);
        }
    }
    return bytes;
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
        HWND seen = nullptr;
        for (int i = 0; i < 400 && !m_stop && !m_pressed; ++i) {
            HWND dialog = WaitForDialog(m_thread, nullptr, 1);
            HWND button = dialog != nullptr ? ::GetDlgItem(dialog, m_button) : nullptr;
            // Pressed once it has shown for a while with its button ready, as a person would:
            // a loaded machine may show a dialog before it has filled it.
            if (dialog != nullptr && dialog == seen && button != nullptr && ::IsWindowEnabled(button)) {
                // Known as pressed before the press: the dialog's thread may return at once.
                m_pressed = true;
                ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(m_button, BN_CLICKED), LPARAM(button));
            } else {
                seen = dialog;
                if (dialog != nullptr)
                    ::Sleep(50);
            }
        }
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
        const int printed = smPrintDialog(0);
        if (printed != 1 || !ok.pressed()) {
            ADD_FAILURE() << "smPrintDialog gave " << printed << (ok.pressed() ? "" : ", OK never pressed")
                          << ", last error " << ::CommDlgExtendedError();
            return std::string();
        }
    }
    const std::string job = WaitForJob(before, title);
    if (job.empty())
        ADD_FAILURE() << "no finished job titled " << title;
    return job;
}

// The print and page dialogs show on the screen, over the windows of tests beside these: they run
// on their own.
class PrintingScreen : public SceneWindowTest {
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

TEST_F(PrintingScreen, TheDibIsTheScenesImageAt24BitsAlsoUnderACoveringWindow)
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

TEST_F(PrintingScreen, SavingAppendsBmpUnlessTheNameEndsInItAndRefusesANameWithoutRoom)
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

TEST_F(PrintingScreen, APageCarriesTheImageTheFrameAndTheFooter)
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
    // Stretched across the printable width: 4658 less two margins of 322.
    EXPECT_NE(ps.find("\n322 322 translate\n4014 3010 scale\n"), std::string::npos) << "the image's place on the page";
    EXPECT_NE(ps.find("3 setlinewidth"), std::string::npos) << "the frame";
    // The colours arrive as drawn: the red background at the corner, the grey box in the middle.
    const std::string image = JobImage(ps);
    // 1164 / (400 / 300.0f) lies a hair below 873.
    ASSERT_NE(ps.find("/Height 872\n"), std::string::npos);
    ASSERT_EQ(image.size(), 1164u * 872u * 3u);
    const auto rgb = [&](int x, int y) {
        const std::size_t at = (std::size_t(y) * 1164 + std::size_t(x)) * 3;
        return unsigned(static_cast<unsigned char>(image[at])) << 16 |
               unsigned(static_cast<unsigned char>(image[at + 1])) << 8 | static_cast<unsigned char>(image[at + 2]);
    };
    EXPECT_EQ(rgb(3, 3), 0xFF0000u);
    EXPECT_EQ(rgb(1160, 868), 0xFF0000u);
    const unsigned box = rgb(582, 436);
    EXPECT_NE(box, 0xFF0000u);
    EXPECT_EQ(box >> 16, box & 0xFF) << "grey, not a colour of garbled channels: " << std::hex << box;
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

    // The markers, in the local date and time of the scene's language.
    std::strcpy(m_pScene->m_szFooterTemplate, "&s, Date: &d, &t");
    const LCID locale = MAKELCID(MAKELANGID(m_pScene->m_wLanguageId, SUBLANG_DEFAULT), SORT_DEFAULT);
    SYSTEMTIME started = {};
    ::GetLocalTime(&started);
    const std::string dated = PrintJob("printed");
    std::set<std::string> footers;
    for (int second = 0; second < 30; ++second) {
        FILETIME at;
        ::SystemTimeToFileTime(&started, &at);
        ULARGE_INTEGER t = {{at.dwLowDateTime, at.dwHighDateTime}};
        t.QuadPart += ULONGLONG(second) * 10000000;
        at = {t.LowPart, t.HighPart};
        SYSTEMTIME then;
        ::FileTimeToSystemTime(&at, &then);
        char date[20] = "", time[20] = "";
        ::GetDateFormatA(locale, LOCALE_NOUSEROVERRIDE, &then, nullptr, date, sizeof date);
        ::GetTimeFormatA(locale, LOCALE_NOUSEROVERRIDE, &then, nullptr, time, sizeof time);
        footers.insert(std::string("printed, Date: ") + date + ", " + time);
    }
    const std::string footer = GlyphText(dated);
    EXPECT_EQ(footers.count(footer), 1u) << footer << " vs " << *footers.begin();
    EXPECT_GE(FooterX(dated), 1000) << "centred";

    // Margins inside the unprintable offset (150 dots, 6.35 mm) become 0.
    m_pScene->m_settings.print_margin = {5, 5, 5, 5};
    const std::string wide = PrintJob("printed");
    EXPECT_NE(wide.find("\n0 0 translate\n4658 3493 scale\n"), std::string::npos) << "the whole printable width";
    m_pScene->m_settings.print_margin = {20, 20, 20, 20};

    // No frame, no footer.
    m_pScene->m_settings.print_frame = 0;
    m_pScene->m_szFooterTemplate[0] = '\0';
    const std::string bare = PrintJob("printed");
    ASSERT_FALSE(bare.empty());
    EXPECT_EQ(bare.find("setlinewidth"), std::string::npos);
    EXPECT_EQ(GlyphText(bare), "");
    EXPECT_NE(bare.find("/Width 1164\n"), std::string::npos);
}

TEST_F(PrintingScreen, CancellingThePrintDialogPrintsNothing)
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

// While the scene's print image is drawn, presses the button of the abort dialog shown beside it.
const cScene* g_pPrinting = nullptr;
HWND g_hAbortSeen = nullptr;
std::string g_abortCaption;
bool g_bSceneTookInput = true;

std::string Caption(HWND window);

void __cdecl PressAbort(cSceneViewRecord)
{
    if (g_pPrinting == nullptr || g_pPrinting->m_hPrintDC == nullptr || g_hAbortSeen != nullptr)
        return;
    g_hAbortSeen = WaitForDialog(::GetCurrentThreadId(), nullptr, 1);
    if (g_hAbortSeen == nullptr)
        return;
    g_abortCaption = Caption(g_hAbortSeen);
    g_bSceneTookInput = ::IsWindowEnabled(::GetAncestor(g_pPrinting->m_hWnd, GA_ROOT)) != FALSE;
    ::PostMessageA(g_hAbortSeen, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(::GetDlgItem(g_hAbortSeen, IDCANCEL)));
}

} // namespace

TEST_F(PrintingScreen, TheAbortButtonAbandonsTheJobInTheScenesLanguage)
{
    m_pScene->setLanguage(7);
    g_pPrinting = m_pScene;
    g_hAbortSeen = nullptr;
    m_pScene->m_pfnSceneCallback = PressAbort;
    const std::set<std::string> before = JobFiles();
    int printed = -1;
    {
        cDialogPresser ok(::GetCurrentThreadId(), IDOK);
        printed = smPrintDialog(0);
    }
    m_pScene->m_pfnSceneCallback = nullptr;
    g_pPrinting = nullptr;
    EXPECT_EQ(printed, 0) << "an abandoned job is not printed";
    ASSERT_NE(g_hAbortSeen, nullptr) << "the abort dialog showed while the image was drawn";
    EXPECT_EQ(g_abortCaption, "Drucken");
    EXPECT_FALSE(g_bSceneTookInput) << "the scene's window takes no input while the job is made";
    EXPECT_TRUE(::IsWindowEnabled(WindowOf(m_pScene))) << "but does again afterwards";
    EXPECT_FALSE(::IsWindow(g_hAbortSeen)) << "and is gone";
    EXPECT_TRUE(WaitForJob(before, "printed", 20).empty()) << "no finished job";
    EXPECT_EQ(m_pScene->m_hPrintDC, nullptr);
    EXPECT_TRUE(m_trap.boxes().empty());
    // The next job prints, from the popup's Print this time.
    const std::set<std::string> earlier = JobFiles();
    {
        cDialogPresser ok(::GetCurrentThreadId(), IDOK);
        m_pScene->onCommand(cmdPrint, 0);
    }
    EXPECT_FALSE(WaitForJob(earlier, "printed").empty());
}

TEST_F(PrintingScreen, APrintDialogThatCannotRunIsReported)
{
    int printed = -1;
    {
        // Should the dialog show after all, it is cancelled rather than left waiting.
        cDialogPresser cancel(::GetCurrentThreadId(), IDCANCEL);
        // A template asked for without its name.
        printed = smPrintDialog(0x20010C | PD_ENABLEPRINTTEMPLATE);
    }
    EXPECT_EQ(printed, 0);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "wm_printdialog: Error in PrintDlg");
    EXPECT_EQ(m_trap.boxes()[0].title, "Orvenic Error Message");
    EXPECT_NE(m_trap.boxes()[0].style & MB_SETFOREGROUND, 0u);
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

std::string Utf8(const wchar_t* wide)
{
    char text[512] = "";
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

std::string Caption(HWND window)
{
    wchar_t caption[256] = L"";
    ::GetWindowTextW(window, caption, 256);
    return Utf8(caption);
}

std::string ItemText(HWND dialog, int id)
{
    wchar_t wide[128] = L"";
    ::GetDlgItemTextW(dialog, id, wide, 128);
    return Utf8(wide);
}

} // namespace

namespace {

// Whether a child of the dialog shows exactly this text.
bool ShowsText(HWND dialog, const std::string& text)
{
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        if (Caption(child) == text)
            return true;
    return false;
}

// Runs smPageDialog in the test's thread while user works in the page-settings dialog from a
// thread of its own, as a person would; user ends by pressing OK. The dialog's result, or -1
// when it never showed. fromPopup opens it with the popup's command instead.
int RunPageDialog(cScene& scene, const std::function<void(HWND)>& user, bool fromPopup = false)
{
    bool shown = false;
    std::thread person([&] {
        HWND dialog = nullptr;
        for (int i = 0; i < 400 && dialog == nullptr; ++i) {
            ::Sleep(25);
            dialog = scene.m_hPageSettingsWnd;
            if (dialog != nullptr && !::IsWindowVisible(dialog))
                dialog = nullptr;
        }
        if (dialog == nullptr)
            return;
        shown = true;
        user(dialog);
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(dialog, IDOK)));
    });
    const int result = fromPopup ? (scene.onCommand(cmdPageSettings, 0), 1) : smPageDialog();
    person.join();
    return shown ? result : -1;
}

} // namespace

TEST_F(PrintingScreen, PageSettingsShowThePrintableSizeAndImageAndTakeTheDivisor)
{
    Use600Dpi(*m_pScene);
    m_pScene->m_settings.print_res = 4;
    m_pScene->m_settings.print_margin = {20, 20, 20, 20};
    std::string title, printable, imageWidth, imageHeight, memory, divisor;
    const int result = RunPageDialog(*m_pScene, [&](HWND dialog) {
        title = Caption(dialog);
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
    });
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

TEST_F(PrintingScreen, EveryLanguageHasItsOwnPageSettingsTemplateAndWords)
{
    Use600Dpi(*m_pScene);
    m_pScene->m_settings.print_res = 4;
    m_pScene->m_settings.print_margin = {20, 20, 20, 20};
    const struct {
        WORD language;
        const char* caption;
        const char* printer;
        const char* frame;
        const char* dots;
        const char* pixel;
    } languages[] = {
        {9, "\xE9\xA1\xB5\xE9\x9D\xA2\xE8\xAE\xBE\xE7\xBD\xAE           printed", "Printer ...", "Frame:", "dots", "pixel"},
        {7, "Druck Einstellungen: printed", "Drucker ...", "Rahmen:", "Punkte", "Pixel"},
        {12, "Mis en page: printed", "Imprimante ...", "Cadre:", "points", "pixel"},
        {16, "Impostazione Pagina:printed", "Stampante ...", "Cornice:", "punti", "pixel"},
        {10, "\xE9\xA1\xB5\xE9\x9D\xA2\xE8\xAE\xBE\xE7\xBD\xAE           printed", "Printer ...", "Frame:", "dots", "pixel"},
    };
    for (const auto& l : languages) {
        m_pScene->setLanguage(l.language);
        std::string caption, printable, image;
        bool printer = false, frame = false;
        EXPECT_EQ(RunPageDialog(*m_pScene,
                                [&](HWND dialog) {
                                    caption = Caption(dialog);
                                    printer = ShowsText(dialog, l.printer);
                                    frame = ShowsText(dialog, l.frame);
                                    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(300, EN_CHANGE), 0);
                                    printable = ItemText(dialog, 301);
                                    image = ItemText(dialog, 303);
                                }),
                  1)
            << l.language;
        EXPECT_EQ(caption, l.caption) << l.language;
        EXPECT_TRUE(printer) << l.language << " " << l.printer;
        EXPECT_TRUE(frame) << l.language << " " << l.frame;
        EXPECT_EQ(printable, std::string("170.0 mm / 4015 ") + l.dots) << l.language;
        EXPECT_EQ(image, std::string("1003 ") + l.pixel) << l.language;
    }
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(PrintingScreen, TheFontButtonTakesTheFontAndColourChosen)
{
    Use600Dpi(*m_pScene);
    const LONG before = m_pScene->m_lfFooter.lfHeight;
    COLORREF chosenColour = 0;
    std::string chosenSize;
    bool fontDialog = false, sceneEnabledAfter = true;
    const int result = RunPageDialog(*m_pScene, [&](HWND dialog) {
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(311, BN_CLICKED), LPARAM(::GetDlgItem(dialog, 311)));
        HWND font = WaitForDialog(::GetWindowThreadProcessId(dialog, nullptr), dialog);
        if (font == nullptr)
            return;
        fontDialog = true;
        // The colour list (cmb4) and the size list (cmb3) of the system font dialog.
        HWND colours = ::GetDlgItem(font, 0x473), sizes = ::GetDlgItem(font, 0x472);
        const LRESULT red = ::SendMessageA(colours, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("Red"));
        const LRESULT colour = red != CB_ERR ? red : 9;
        ::SendMessageA(colours, CB_SETCURSEL, WPARAM(colour), 0);
        ::SendMessageA(font, WM_COMMAND, MAKEWPARAM(0x473, CBN_SELCHANGE), LPARAM(colours));
        chosenColour = COLORREF(::SendMessageA(colours, CB_GETITEMDATA, WPARAM(colour), 0));
        const LRESULT count = ::SendMessageA(sizes, CB_GETCOUNT, 0, 0);
        ::SendMessageA(sizes, CB_SETCURSEL, WPARAM(count - 1), 0);
        ::SendMessageA(font, WM_COMMAND, MAKEWPARAM(0x472, CBN_SELCHANGE), LPARAM(sizes));
        char size[16] = "";
        ::SendMessageA(sizes, CB_GETLBTEXT, WPARAM(count - 1), LPARAM(size));
        chosenSize = size;
        ::PostMessageA(font, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(font, IDOK)));
        for (int i = 0; i < 200 && ::IsWindow(font); ++i)
            ::Sleep(25);
        ::Sleep(100);
        sceneEnabledAfter = ::IsWindowEnabled(WindowOf(m_pScene)) != FALSE;
    }, true);
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(fontDialog) << "the font dialog showed";
    EXPECT_NE(chosenColour, 0u);
    EXPECT_EQ(m_pScene->m_crFooter, chosenColour);
    EXPECT_NE(m_pScene->m_lfFooter.lfHeight, before) << "size " << chosenSize;
    EXPECT_FALSE(sceneEnabledAfter) << "the page settings stay modal once the font is chosen";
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

TEST_F(PrintingScreen, ThePreviewShowsImageFrameAndFooterAsTheSettingsSay)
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
        if (c.image) {
            EXPECT_EQ(page.at(25, 30), 0xFF0000u) << "the scene's red background";
        }
        EXPECT_EQ(page.inkIn(22, 102, 178, 278), c.footerInk) << c.footer;
        m_pScene->releasePrintImage();
    }
    EXPECT_EQ(PagePaintHook(dialog, WM_PSD_GREEKTEXTRECT, 0, 0), 1u) << "no sample text";
    EXPECT_EQ(PagePaintHook(dialog, WM_PSD_FULLPAGERECT, 0, 0), 0u);
    ::DestroyWindow(dialog);
}

namespace {

// A printer the system does not know, as the scene's.
void UseMissingPrinter(cScene& scene)
{
    const char driver[] = "winspool", device[] = "No Such Printer", port[] = "LPT9:";
    const std::size_t size = sizeof(DEVNAMES) + sizeof driver + sizeof device + sizeof port;
    HGLOBAL names = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* n = static_cast<DEVNAMES*>(::GlobalLock(names));
    char* base = reinterpret_cast<char*>(n);
    n->wDriverOffset = sizeof(DEVNAMES);
    n->wDeviceOffset = WORD(n->wDriverOffset + sizeof driver);
    n->wOutputOffset = WORD(n->wDeviceOffset + sizeof device);
    std::memcpy(base + n->wDriverOffset, driver, sizeof driver);
    std::memcpy(base + n->wDeviceOffset, device, sizeof device);
    std::memcpy(base + n->wOutputOffset, port, sizeof port);
    ::GlobalUnlock(names);
    HGLOBAL mode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    auto* m = static_cast<DEVMODEA*>(::GlobalLock(mode));
    std::memcpy(m->dmDeviceName, device, sizeof device);
    m->dmSize = sizeof(DEVMODEA);
    ::GlobalUnlock(mode);
    scene.m_hDevMode = mode;
    scene.m_hDevNames = names;
}

} // namespace

TEST_F(PrintingScreen, APageSetupDialogThatCannotRunIsReported)
{
    UseMissingPrinter(*m_pScene);
    int result = -1;
    {
        cDialogPresser ok(::GetCurrentThreadId(), IDOK);
        result = smPageDialog();
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "Error in PageSetupDlg");
    EXPECT_EQ(m_pScene->m_hPrintDC, nullptr);
    EXPECT_TRUE(::IsWindowEnabled(WindowOf(m_pScene))) << "the scene window takes input again";
    EXPECT_EQ(WaitForDialog(::GetCurrentThreadId(), nullptr, 1), nullptr) << "no dialog left behind";
    // With a printer the system knows, the page settings work again.
    Use600Dpi(*m_pScene);
    EXPECT_EQ(RunPageDialog(*m_pScene, [](HWND) {}), 1);
    EXPECT_EQ(m_trap.boxes().size(), 1u);
}
