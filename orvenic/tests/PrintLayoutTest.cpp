// The sizes of a printed scene and of its page-settings dialog, and the footer's alignment and markers.
#include "scene/PrintLayout.h"

#include <gtest/gtest.h>

#include <climits>

TEST(PrintLayout, A4With20mmMarginsAt600DpiMatchesTheDialogsFigures)
{
    const int width = orvPrintableSize(21000, 20, 20);
    EXPECT_EQ(width, 17000);
    EXPECT_EQ(orvPrintableSize(29700, 20, 20), 25700);
    EXPECT_EQ(orvDotsOf(width, 600), 4015);
    const int image = orvSettingsImageWidth(width, 600, 4);
    EXPECT_EQ(image, 1003);
    EXPECT_EQ(orvHeightAtAspect(image, orvAspectRatio(400, 300)), 752);
    EXPECT_NEAR(orvImageMegabytes(1003, 752), 2.209, 0.001);
}

TEST(PrintLayout, ADivisorBelowOneCountsAsOneAndTheAspectRatioIsNeverZero)
{
    for (int res : {0, -1, INT_MIN})
        EXPECT_EQ(orvPrintDivisor(res), 1) << res;
    EXPECT_EQ(orvSettingsImageWidth(17000, 600, 0), 4015);
    EXPECT_EQ(orvAspectRatio(0, 300), 1.0f);
    EXPECT_EQ(orvAspectRatio(400, 0), 1.0f);
    EXPECT_EQ(orvHeightAtAspect(100, 0.0f), 0);
    EXPECT_EQ(orvHeightAtAspect(INT_MAX, 1e-30f), INT_MAX) << "no overflow";
}

TEST(PrintLayout, MarginsBelowTheUnprintableOffsetBecomeZero)
{
    // 600 dpi: 20 mm is 472.4 pixels; the offset 150 leaves 322.
    EXPECT_EQ(orvMarginPixels(20, 600, 150), 322);
    EXPECT_EQ(orvMarginPixels(5, 600, 150), 0) << "118 pixels lie inside the offset";
    EXPECT_EQ(orvMarginPixels(0, 600, 150), 0);
    EXPECT_EQ(orvMarginPixels(-10, 600, 0), 0);
}

TEST(PrintLayout, PrinterResolutionTakesOnlyAPositivePrintQuality)
{
    EXPECT_EQ(orvPrinterResolution(600, 300), 600);
    for (int code : {-1, -2, -3, -4, 0})
        EXPECT_EQ(orvPrinterResolution(code, 300), 300) << code;
}

TEST(FooterLayout, AlignmentSignsAreTakenFromTheEdges)
{
    const struct {
        const char* templ;
        cFooterAlign align;
        const char* text;
    } cases[] = {
        {"<&s", footerLeft, "&s"},     {"Page>", footerRight, "Page"}, {"<A>", footerLeft, "A>"},
        {"&s, Date: &d, &t", footerCentre, "&s, Date: &d, &t"},        {"&t>", footerRight, "&t"},
        {"", footerCentre, ""},        {"<", footerLeft, ""},          {">", footerRight, ""},
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_EQ(orvFooterAlignment(c.templ, text), c.align) << c.templ;
        EXPECT_EQ(text, c.text) << c.templ;
    }
}

TEST(FooterLayout, MarkersAreReplacedOnceAndTheExpansionIsCut)
{
    EXPECT_EQ(orvExpandFooter("&s, Date: &d, &t", "shirt", "2026/12/28", "14:05:00"), "shirt, Date: 2026/12/28, 14:05:00");
    EXPECT_EQ(orvExpandFooter("&s|&d", "name &d &t", "D", "T"), "name &d &t|D") << "a value is not expanded again";
    EXPECT_EQ(orvExpandFooter("&x & &&s &", "N", "D", "T"), "&x & &N &");
    const std::string longName(600, 'n');
    EXPECT_EQ(orvExpandFooter("&s&s", longName.c_str(), "", ""), std::string(kFooterExpansion, 'n'));
    EXPECT_EQ(orvExpandFooter(std::string(499, 'a') + "&s", "xyz", "", "").size(), kFooterExpansion);
}

TEST(BitmapFileName, BmpIsAppendedUnlessTheNameEndsInItExactly)
{
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"shot", "shot.bmp"}, {"x.BMP", "x.BMP.bmp"}, {"a.bmp", "a.bmp"}, {"bmp", "bmp.bmp"},
        {".bmp", ".bmp"},     {"C:\\d\\y.bmp", "C:\\d\\y.bmp"},          {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orvBitmapFileName(c.name), c.path) << c.name;
    EXPECT_EQ(orvBitmapFileName(std::string(255, 'a').c_str()).size(), 259u);
    EXPECT_EQ(orvBitmapFileName(std::string(256, 'a').c_str()), "") << "no room for .bmp";
    EXPECT_EQ(orvBitmapFileName((std::string(255, 'a') + ".bmp").c_str()).size(), 259u);
}
