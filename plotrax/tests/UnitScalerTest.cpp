#include "model/UnitScaler.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class FakeView : public CUnitScalerView {
public:
    FakeView(int32_t cx, int32_t cy) : m_cx(cx), m_cy(cy) {}
    void GetScalerClientSize(int32_t& cx, int32_t& cy) const override
    {
        cx = m_cx;
        cy = m_cy;
    }
    SheetPoint GetScalerScrollPosition() const override { return m_scroll; }
    void SetScalerScrollSizes(int32_t cx, int32_t cy) override
    {
        m_scrollCx = cx;
        m_scrollCy = cy;
        ++m_nScrollCalls;
    }

    int32_t m_cx, m_cy;
    SheetPoint m_scroll{0, 0};
    int32_t m_scrollCx = 0, m_scrollCy = 0;
    int m_nScrollCalls = 0;
};

// 96 pixels per inch: 960 pixels over 254 millimetres.
const ScreenMetrics k96Dpi = {960, 254, 960, 254};

CUnitScaler Fitted(FakeView& view, int32_t nLength, int32_t nWidth, const ScreenMetrics& screen = k96Dpi)
{
    CUnitScaler s;
    s.AttachView(&view);
    s.m_nSheetLength = nLength;
    s.m_nSheetWidth = nWidth;
    s.Prepare(&view, screen);
    return s;
}

TEST(UnitScaler, MadeWaitingForItsFirstFit)
{
    CUnitScaler s;
    EXPECT_EQ(s.m_bRefit, 1);
    EXPECT_EQ(s.m_pView, nullptr);
    FakeView view(100, 100);
    EXPECT_TRUE(s.AttachView(&view));
    EXPECT_EQ(s.m_pView, &view);
}

TEST(UnitScaler, SheetWidthFillsTheClientHeight)
{
    // 150 cm across 800 pixels: 5.33 pixels per cm; 200 cm of length are about 1067 pixels.
    FakeView view(1000, 800);
    CUnitScaler s = Fitted(view, 2000, 1500);
    EXPECT_EQ(s.m_bRefit, 0);
    EXPECT_NEAR(s.m_dPixelsPerCmY, 800.0 / 150, 1e-9);
    EXPECT_NEAR(s.m_dPixelsPerCmX, 800.0 / 150, 1e-9);
    EXPECT_EQ(s.m_dZoom, 1.0);
    EXPECT_EQ(s.ToDevice(0, 1500000), (SheetPoint{0, 800}));
    EXPECT_EQ(s.ToDevice(2000000, 0), (SheetPoint{1067, 0}));
    EXPECT_EQ(s.m_nScrollWidth, 1067);
    EXPECT_EQ(s.m_nScrollHeight, 800);
    EXPECT_EQ(view.m_nScrollCalls, 1);
    EXPECT_EQ(view.m_scrollCx, 1067);
    EXPECT_EQ(view.m_scrollCy, 800);
    EXPECT_EQ(s.m_nClientWidth, 1000);
    EXPECT_EQ(s.m_nClientHeight, 800);
}

TEST(UnitScaler, FitsSheetsAndScreensOfEveryShape)
{
    const struct {
        const char* name;
        int32_t cx, cy, length, width;
        ScreenMetrics screen;
        SheetPoint corner; // the sheet's far corner in pixels
        int32_t scrollCx, scrollCy;
    } cases[] = {
        {"short sheet: the scroll area keeps the client width", 1500, 800, 500, 1500, k96Dpi, {267, 800}, 1500, 800},
        {"pixels twice as dense across", 1000, 800, 2000, 1500, {1920, 254, 960, 254}, {2133, 800}, 2133, 800},
        {"screen without millimetres", 1000, 800, 2000, 1500, {1024, 0, 768, 0}, {1067, 800}, 1067, 800},
        {"narrow sheet", 300, 600, 1000, 100, k96Dpi, {6000, 600}, 6000, 600},
    };
    for (const auto& c : cases) {
        FakeView view(c.cx, c.cy);
        CUnitScaler s = Fitted(view, c.length, c.width, c.screen);
        EXPECT_EQ(s.ToDevice(c.length * 1000, c.width * 1000), c.corner) << c.name;
        EXPECT_EQ(s.m_nScrollWidth, c.scrollCx) << c.name;
        EXPECT_EQ(s.m_nScrollHeight, c.scrollCy) << c.name;
        EXPECT_EQ(view.m_scrollCx, c.scrollCx) << c.name;
    }
}

TEST(UnitScaler, FitsOnlyWhenAskedToAndOnceTheViewHasAHeight)
{
    FakeView view(1000, 0);
    CUnitScaler s = Fitted(view, 2000, 1500);
    EXPECT_EQ(s.m_bRefit, 1);
    EXPECT_EQ(view.m_nScrollCalls, 0);
    view.m_cy = 800;
    s.Prepare(&view, k96Dpi);
    EXPECT_EQ(s.m_bRefit, 0);
    EXPECT_EQ(view.m_nScrollCalls, 1);
    // A resize alone does not fit again; a new sheet size does.
    view.m_cy = 400;
    s.Prepare(&view, k96Dpi);
    EXPECT_EQ(view.m_nScrollCalls, 1);
    EXPECT_EQ(s.ToDevice(0, 1500000).y, 800);
    s.m_nSheetWidth = 3000;
    s.m_bRefit = 1;
    s.Prepare(&view, k96Dpi);
    EXPECT_EQ(view.m_nScrollCalls, 2);
    EXPECT_EQ(s.ToDevice(0, 3000000).y, 400);
}

// A scroll view whose horizontal scroll bar, 17 pixels high, shows while the scroll area is
// wider than the window.
class ScrollBarView : public FakeView {
public:
    ScrollBarView(int32_t cx, int32_t cy, int32_t scrollCx) : FakeView(cx, cy) { m_scrollCx = scrollCx; }
    void GetScalerClientSize(int32_t& cx, int32_t& cy) const override
    {
        cx = m_cx;
        cy = m_scrollCx > m_cx ? m_cy - 17 : m_cy;
    }
};

TEST(UnitScaler, FitsTheHeightTheScrollBarsLeaveOnceTheScrollSizesAreSet)
{
    const struct {
        const char* name;
        int32_t length, width;
        int32_t fittedHeight; // the client height the sheet's width fills
    } cases[] = {
        {"a page narrower than the window loses the initial wide scroll area's bar", 210, 297, 800},
        {"a sheet longer than the window keeps its bar", 5000, 1500, 783},
    };
    for (const auto& c : cases) {
        ScrollBarView view(1000, 800, 10000);
        CUnitScaler s = Fitted(view, c.length, c.width);
        EXPECT_EQ(s.m_nClientHeight, c.fittedHeight) << c.name;
        EXPECT_EQ(s.ToDevice(0, c.width * 1000).y, c.fittedHeight) << c.name;
        EXPECT_EQ(view.m_scrollCy, c.fittedHeight) << c.name;
        EXPECT_LE(view.m_nScrollCalls, 3) << c.name;
    }
}

TEST(UnitScaler, NoSheetYetFitsAnA4Page)
{
    const struct {
        int32_t length, width;
        int32_t expectLength, expectWidth;
    } cases[] = {{0, 0, 210, 297}, {5000, 0, 5000, 297}, {0, -3, 210, 297}, {0, 1000, 0, 1000}};
    for (const auto& c : cases) {
        FakeView view(1000, 800);
        CUnitScaler s = Fitted(view, c.length, c.width);
        EXPECT_EQ(s.m_nSheetLength, c.expectLength) << c.length << "x" << c.width;
        EXPECT_EQ(s.m_nSheetWidth, c.expectWidth) << c.length << "x" << c.width;
        EXPECT_EQ(s.ToDevice(0, c.expectWidth * 1000).y, 800) << c.length << "x" << c.width;
        EXPECT_EQ(s.m_dZoom, 1.0);
    }
}

TEST(UnitScaler, RoundsHalvesAwayFromZeroAndTruncatesBack)
{
    CUnitScaler s;
    s.m_dPixelsPerCmX = 1.0;
    s.m_dPixelsPerCmY = 3.0;
    EXPECT_EQ(s.ToDevice(15000, -5000), (SheetPoint{2, -2}));   // 1.5 and -1.5
    EXPECT_EQ(s.ToDevice(-15000, 4999), (SheetPoint{-2, 1}));
    EXPECT_EQ(s.FromDevice(1, 1), (SheetPoint{10000, 3333}));
    EXPECT_EQ(s.FromDevice(-1, -1), (SheetPoint{-10000, -3333}));
    EXPECT_EQ(s.PixelsToMicrometres(-3), -30000);
}

TEST(UnitScaler, ClientOriginIsTheLowerLeftOfTheScrollArea)
{
    FakeView view(1000, 800);
    CUnitScaler s = Fitted(view, 2000, 1500);
    EXPECT_EQ(s.ToClient(0, 0), (SheetPoint{0, 800}));
    view.m_scroll = SheetPoint{30, 40};
    EXPECT_EQ(s.ToClient(0, 0), (SheetPoint{-30, 760}));
    EXPECT_EQ(s.ToClient(2000000, 1500000), (SheetPoint{1037, -40}));
}

TEST(UnitScaler, ClientPointsComeBackWithinOnePixel)
{
    FakeView view(640, 480);
    CUnitScaler s = Fitted(view, 3000, 1600);
    const double onePixel = 10000 / s.m_dPixelsPerCmX;
    const SheetPoint points[] = {{0, 0}, {1, 1}, {123456, 789012}, {3000000, 1600000}, {-50000, -70000}};
    for (SheetPoint scroll : {SheetPoint{0, 0}, SheetPoint{17, 3}}) {
        view.m_scroll = scroll;
        for (SheetPoint p : points) {
            SheetPoint c = s.ToClient(p.x, p.y);
            SheetPoint back = s.FromClient(c.x, c.y);
            EXPECT_LE(std::abs(back.x - p.x), onePixel) << p.x << "," << p.y;
            EXPECT_LE(std::abs(back.y - p.y), onePixel) << p.x << "," << p.y;
        }
    }
    EXPECT_NEAR(s.PixelsToMicrometres(s.m_nScrollWidth), 3000000, onePixel);
}

TEST(UnitScaler, AbsurdSheetSizesStayDefined)
{
    FakeView view(1000, 300);
    CUnitScaler s = Fitted(view, INT32_MAX, INT32_MAX);
    EXPECT_GT(s.m_dZoom, 0);
    s.ToClient(INT32_MIN, INT32_MAX);
    s.FromClient(INT32_MIN, INT32_MIN);
}

} // namespace
