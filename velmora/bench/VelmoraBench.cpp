// The rates of the shape-font library's busy paths, for the record: glyphs of the Hershey set
// drawn through the core, and piece texts turned into plotter strokes through the export (as
// Plotrax loads them), with the fonts beside the library and with a big font of a real one's
// size. Built with the project, never run by ctest:
//     scripts/wine-run build/win32/velmora/velmora_bench.exe
#include "ShxFixtures.h"
#include "ShxFont.h"
#include "Velmora.h"
#include "testing/fwtesting.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const double kSeconds = 1.0; // each measurement runs this long

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool GlyphRate()
{
    const std::string dir = VELMORA_HERSHEY_DIR;
    CShxFont font;
    int slot = 0;
    if (!font.LoadFromMemory((dir + "/English.shx").c_str(), ReadFile(dir + "/English.shx"), &slot)) {
        std::printf("cannot load %s/English.shx\n", dir.c_str());
        return false;
    }
    long long n = 0, entities = 0;
    const Clock::time_point t0 = Clock::now();
    double seconds = 0;
    while (seconds < kSeconds) {
        for (int i = 0; i < 10000; ++i, ++n) {
            CShxGroup group;
            font.DrawChar(33 + (int)(n % 94), CShxFont::codeBase, group);
            entities += group.GetCount();
        }
        seconds = Since(t0);
    }
    std::printf("glyphs drawn through the core: %lld in %.3f s (%.0f per second)\n", n, seconds, n / seconds);
    return entities > n;
}

bool TextRate(const char* what, const char* const* texts, int nTexts, const char* bigFont, const char* folder)
{
    std::vector<int> xs(kVelmoraMaxPlotPoints), ys(kVelmoraMaxPlotPoints);
    long long glyphs = 0, points = 0;
    int n = 0;
    const Clock::time_point t0 = Clock::now();
    double seconds = 0;
    while (seconds < kSeconds) {
        const char* text = texts[n % nTexts];
        int count = 0;
        kzr_TextPloterFormat(count, xs.data(), ys.data(), text, bigFont, folder, 1000 * n, 2000, 0.4, 0.7, 0.3, n % 360,
                             1.0);
        for (const char* p = text; *p != '\0'; p += (unsigned char)*p >= 0x81 && p[1] != '\0' ? 2 : 1)
            ++glyphs;
        points += count;
        ++n;
        seconds = Since(t0);
    }
    std::printf("kzr_TextPloterFormat, %s: %d texts, %lld characters in %.3f s: %.0f texts/s, %.0f characters/s\n", what,
                n, glyphs, seconds, n / seconds, glyphs / seconds);
    return points > n;
}

// A big font of the size of a real one: a glyph of 20 strokes for each of the 6768 codes of
// the ideograph rows, beside the English font of the library's folder.
bool TextRateWithALargeBigFont()
{
    CTempFolder temp;
    std::string def(1, '\0');
    def += "\x02\x01";
    for (int i = 0; i < 10; ++i)
        def += "\x14\x1C";
    def += '\0';
    std::vector<shxtest::Glyph> glyphs;
    for (int lead = 0xB0; lead <= 0xF7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            glyphs.push_back({lead * 256 + trail, def});
    const CString strLibrary = AfxGetModuleFileName(GetModuleHandleW(L"Velmora.dll"));
    if (!AfxTestWriteFile(temp / "Large.shx", shxtest::BigFont(21, 7, glyphs)) ||
        !AfxCopyFile(strLibrary.Left(strLibrary.ReverseFind('\\') + 1) + "fonts\\English.shx", temp / "English.shx",
                     FALSE)) {
        std::printf("cannot write the big font's folder\n");
        return false;
    }
    const char* const texts[] = {"\xB0\xA1\xC9\xCF\xD2\xC2 M", "\xBF\xE3\xD7\xD3 XL", "\xF7\xFE-01"};
    return TextRate("a big font of 6768 glyphs", texts, 3, "Large.shx", temp.Path() + "\\");
}

} // namespace

int main()
{
    const char* const texts[] = {"STYLE1:BODICE:FRONT.M", "BACK.XL", "SLEEVE", "\xA3\xC1\xA3\xC2 123", "NECK BAND 2X"};
    bool ok = GlyphRate();
    ok = TextRate("fonts beside the library", texts, 5, "", "fonts") && ok;
    ok = TextRateWithALargeBigFont() && ok;
    if (!ok)
        std::printf("a measurement drew nothing: its figure means nothing\n");
    return ok ? 0 : 1;
}
