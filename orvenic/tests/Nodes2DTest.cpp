// The 2D nodes through their exports on bitmap scenes of real windows: what they store, what
// their immediate draws and the paint pass leave in the scene's bitmap, the GDI objects and the
// two modes, and the calls that end the process.
#include "ChildProcess.h"
#include "SceneWindow.h"
#include "TestNodes.h"
#include "nodes2d/Attribute2D.h"
#include "nodes2d/Geometry2D.h"
#include "scene/MatrixStack2D.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

const DWORD kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// A packed 32-bit DIB of one colour (0x00RRGGBB) in a movable block.
HGLOBAL SolidDib(int width, int height, DWORD rgb)
{
    const SIZE_T size = sizeof(BITMAPINFOHEADER) + SIZE_T(width) * height * 4;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<BITMAPINFOHEADER*>(::GlobalLock(block));
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    auto* pixels = reinterpret_cast<DWORD*>(header + 1);
    for (int i = 0; i < width * height; ++i)
        pixels[i] = rgb;
    ::GlobalUnlock(block);
    return block;
}

class Nodes2D : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToBitmap, 200, 100);
        ASSERT_NE(m_pScene, nullptr);
        ASSERT_EQ(g_pCurrentScene, m_pScene);
    }
    void TearDown() override
    {
        SceneWindowTest::TearDown();
        for (HGDIOBJ object : m_objects)
            ::DeleteObject(object);
    }
    HPEN Pen(float r, float g, float b)
    {
        HPEN pen = smCreatePen2D(r, g, b, 1, PS_SOLID);
        m_objects.push_back(pen);
        return pen;
    }
    void Paint() { m_pScene->wm_paint(nullptr, nullptr, nullptr); }
    DWORD At(int x, int y) const { return BitmapPixel(m_pScene, x, y); }
    // Pixels of rgb in the rectangle.
    int CountOf(DWORD rgb, int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += At(x, y) == rgb ? 1 : 0;
        return n;
    }
    // The bounding box of the pixels that are not black in the rectangle; empty when there are none.
    RECT Drawn(int left, int top, int right, int bottom) const
    {
        RECT box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y) != kBlack) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
    // Near the point within two pixels: the rasteriser ends arcs a little short of their points.
    bool NearPixel(int x, int y, DWORD rgb) const
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (At(x + dx, y + dy) == rgb)
                    return true;
        return false;
    }
    void DrawOnlyInPasses() { m_pScene->m_settings.initDraw2D = 0; }

    cScene* m_pScene = nullptr;
    std::vector<HGDIOBJ> m_objects;
};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

TEST_F(Nodes2D, RelativeCoordinatesAreMovedOnceAtTheSet)
{
    m_pScene->m_ptCurrent = POINT{100, 50};
    auto* line = static_cast<cLine2D*>(snLine2D(nullptr, 0, 0, 10, 10));
    EXPECT_TRUE(SameRect(line->ends(), RECT{100, 50, 110, 60}));
    EXPECT_EQ(m_pScene->m_ptCurrent.x, 100) << "a line leaves the current position";
    const int xy[] = {1, 2, 3, 4};
    auto* polyline = static_cast<cPolyLine2D*>(snPolyLine2D(nullptr, xy, 2, 0));
    ASSERT_EQ(polyline->count(), 2);
    EXPECT_EQ(polyline->points()[1].x, 103);
    EXPECT_EQ(polyline->points()[1].y, 54);

    smRelToPos2D(0);
    EXPECT_EQ(m_pScene->m_settings.relToPos2D, 0);
    EXPECT_TRUE(SameRect(line->ends(), RECT{100, 50, 110, 60})) << "switching the mode moves nothing";
    snLine2D(line, 0, 0, 10, 10);
    EXPECT_TRUE(SameRect(line->ends(), RECT{0, 0, 10, 10}));

    // A move is absolute whatever the mode.
    smRelToPos2D(1);
    m_pScene->m_ptCurrent = POINT{10, 10};
    snMoveTo2D(nullptr, 5, 5);
    EXPECT_EQ(m_pScene->m_ptCurrent.x, 5);
    EXPECT_EQ(m_pScene->m_ptCurrent.y, 5);
}

TEST_F(Nodes2D, ARectangleCoversBothCornersAndACircleArcRunsCounterClockwise)
{
    snPen2D(nullptr, Pen(1, 0, 0));
    snRectangle2D(nullptr, 10, 10, 20, 20);
    for (POINT p : {POINT{10, 10}, POINT{20, 10}, POINT{10, 20}, POINT{20, 20}})
        EXPECT_EQ(At(p.x, p.y), kRed) << p.x << "," << p.y;
    EXPECT_EQ(At(21, 21), kBlack);
    EXPECT_EQ(At(9, 9), kBlack);
    EXPECT_EQ(At(15, 15), kWhite) << "the DC's own white brush fills it";

    snCircle2D(nullptr, 100, 50, 30, 0, 90);
    EXPECT_TRUE(NearPixel(130, 50, kRed));
    EXPECT_TRUE(NearPixel(100, 20, kRed));
    EXPECT_TRUE(NearPixel(121, 29, kRed)) << "the quarter above and right of the centre";
    EXPECT_EQ(CountOf(kRed, 60, 50, 140, 90), CountOf(kRed, 60, 50, 140, 52)) << "nothing below the centre";
    EXPECT_EQ(CountOf(kRed, 60, 10, 98, 50), 0) << "nothing left of it";

    // The pass draws the same again over the cleared background.
    Paint();
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_TRUE(NearPixel(121, 29, kRed));
}

TEST_F(Nodes2D, ATextBlockWithoutRightAndBottomTakesTheClientSizeBeforeTheOffset)
{
    m_pScene->m_ptCurrent = POINT{5, 7};
    auto* block = static_cast<cTextBlock2D*>(snTextBlock2D(nullptr, "block", 0, 0, 0, -1, DT_LEFT));
    EXPECT_TRUE(SameRect(block->rect(), RECT{5, 7, 205, 107}));
    snTextBlock2D(block, "block", 1, 2, 30, 40, DT_LEFT);
    EXPECT_TRUE(SameRect(block->rect(), RECT{6, 9, 35, 47}));

    // Asked to write its ellipsis into the text, DrawText would write past the node's copy.
    const std::string longText = "a text far too long for its block";
    snTextBlock2D(block, longText.c_str(), 0, 0, 40, 20, DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_SINGLELINE);
    Paint();
    EXPECT_EQ(block->text(), longText);
}

TEST_F(Nodes2D, ABitmapDrawsAtItsOwnSizeOrKeepsItsDistanceFromTheEdges)
{
    HGLOBAL dib = SolidDib(8, 4, kGreen);
    auto* own = static_cast<cBitmap2D*>(snBitmap2D(nullptr, dib, 0, 0, 0, 0, 0));
    ::GlobalFree(dib);
    EXPECT_EQ(At(7, 3), kGreen);
    EXPECT_EQ(At(8, 3), kBlack);
    EXPECT_EQ(At(7, 4), kBlack);

    // Setting it again replaces its device bitmap, which goes; so does the last one with the node.
    HBITMAP first = own->bitmap();
    dib = SolidDib(8, 4, kBlue);
    snBitmap2D(own, dib, 0, 0, 0, 0, 0);
    ::GlobalFree(dib);
    EXPECT_EQ(::GetObjectType(first), 0u);
    HBITMAP second = own->bitmap();
    ASSERT_NE(second, nullptr);
    smDelNode2D(own);
    EXPECT_EQ(::GetObjectType(second), 0u);

    cScene* wide = Create(kDrawToBitmap, 500, 60);
    ASSERT_NE(wide, nullptr);
    dib = SolidDib(4, 4, kRed);
    snBitmap2D(nullptr, dib, 10, 0, 100, 20, 1);
    ::GlobalFree(dib);
    EXPECT_EQ(BitmapPixel(wide, 109, 5), kRed);
    EXPECT_EQ(BitmapPixel(wide, 110, 5), kBlack);
    EXPECT_EQ(BitmapPixel(wide, 50, 19), kRed);
    EXPECT_EQ(BitmapPixel(wide, 50, 20), kBlack);
    ResizeClient(wide, 600, 60);
    wide->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_EQ(BitmapPixel(wide, 209, 5), kRed);
    EXPECT_EQ(BitmapPixel(wide, 210, 5), kBlack);
}

TEST_F(Nodes2D, ANullDibIsReportedAndDrawsNothing)
{
    auto* bitmap = static_cast<cBitmap2D*>(snBitmap2D(nullptr, nullptr, 0, 0, 10, 10, 0));
    EXPECT_EQ(bitmap->bitmap(), nullptr);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "dibDIBToDDB: No DIB passed!");
    Paint();
    EXPECT_EQ(At(5, 5), kBlack);
}

TEST_F(Nodes2D, TextTakesThePenOfItsDrawAndBlocksAndPixelsThePenOfTheirSet)
{
    DrawOnlyInPasses();
    // The DC holds its own black pen: the scene's current pen is still the stock white one.
    snText2D(nullptr, "WWW", 0, 0);
    Paint();
    EXPECT_GT(CountOf(kWhite, 0, 0, 60, 20), 10);

    smClearScene2D();
    snPen2D(nullptr, Pen(1, 0, 0));
    snTextBlock2D(nullptr, "WWW", 0, 30, 100, 50, DT_LEFT);
    snPixel2D(nullptr, 150, 10);
    snPen2D(nullptr, Pen(0, 1, 0));
    snText2D(nullptr, "WWW", 0, 60);
    Paint();
    EXPECT_GT(CountOf(kRed, 0, 30, 100, 50), 10);
    EXPECT_EQ(CountOf(kGreen, 0, 30, 100, 50), 0);
    EXPECT_EQ(At(150, 10), kRed);
    EXPECT_GT(CountOf(kGreen, 0, 60, 100, 80), 10);
    EXPECT_EQ(CountOf(kRed, 0, 60, 100, 80), 0);
}

TEST_F(Nodes2D, APolylineFromTheCurrentPositionHandsItsLastPointOn)
{
    DrawOnlyInPasses();
    smRelToPos2D(0);
    snPen2D(nullptr, Pen(1, 0, 0));
    snMoveTo2D(nullptr, 10, 10);
    const int xy[] = {30, 10, 30, 30};
    cNode* polyline = snPolyLine2D(nullptr, xy, 2, 1);
    snLineTo2D(nullptr, 10, 30);
    Paint();
    EXPECT_EQ(At(20, 10), kRed) << "from the current position";
    EXPECT_EQ(At(30, 20), kRed);
    EXPECT_EQ(At(20, 30), kRed) << "the line to continues from the last point";
    EXPECT_EQ(m_pScene->m_ptCurrent.x, 10);
    EXPECT_EQ(m_pScene->m_ptCurrent.y, 30);

    snPolyLine2D(polyline, xy, 2, 0);
    Paint();
    EXPECT_EQ(At(20, 10), kBlack) << "without the flag only its own points";
    EXPECT_EQ(At(30, 20), kRed);
}

TEST_F(Nodes2D, PointCountsBelowOneOrTooLargeLeaveAnEmptyNode)
{
    const int xy[] = {1, 1, 5, 5};
    for (int count : {0, -3}) {
        auto* line = static_cast<cPolyLine2D*>(snPolyLine2D(nullptr, xy, count, 1));
        EXPECT_EQ(line->count(), 0) << count;
        EXPECT_EQ(line->points(), nullptr);
    }
    EXPECT_TRUE(m_trap.boxes().empty());
    // A count whose array would pass the address space is refused before anything is read.
    auto* polygon = static_cast<cPolygon2D*>(snPolygon2D(nullptr, xy, INT_MAX, WINDING));
    EXPECT_EQ(polygon->count(), 0);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "Error in cPolygon2D: Allocation failed");
    Paint();
}

TEST_F(Nodes2D, AUseNodeDrawsItsTargetButNotAGoneOneNorItsOwnAncestor)
{
    std::vector<cNode*> drawn;
    cTestNode* target = new cTestNode(typeRectangle2D, &drawn);
    smAddNode2D(target);
    cNode* use = snUse2D(target);
    EXPECT_EQ(use->type(), typeUse2D);
    Paint();
    EXPECT_EQ(drawn.size(), 2u);

    smDelNode2D(target);
    drawn.clear();
    Paint();
    EXPECT_TRUE(drawn.empty());

    cGroup* group = snGroup2D();
    snUse2D(group);
    smGroupEnd2D();
    Paint();
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(Nodes2D, TheGdiObjectsTakeTheirColoursLowBytes)
{
    HPEN pen = smCreatePen2D(1, 0.5f, 0, 2, PS_SOLID);
    LOGPEN lp = {};
    ASSERT_NE(::GetObjectA(pen, sizeof lp, &lp), 0);
    EXPECT_EQ(lp.lopnStyle, UINT(PS_SOLID));
    EXPECT_EQ(lp.lopnWidth.x, 2);
    EXPECT_EQ(lp.lopnColor, RGB(255, 127, 0));
    EXPECT_NE(smDelGDIObj2D(pen), 0);

    HBRUSH brush = smCreateBrush2D(2.0f, 0, 1, BS_HATCHED, HS_CROSS);
    LOGBRUSH lb = {};
    ASSERT_NE(::GetObjectA(brush, sizeof lb, &lb), 0);
    EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
    EXPECT_EQ(lb.lbColor, RGB(254, 0, 255));
    EXPECT_EQ(lb.lbHatch, ULONG_PTR(HS_CROSS));
    EXPECT_NE(smDelGDIObj2D(brush), 0);

    HFONT font = smCreateFont2D("Arial", 20, FW_BOLD, 1, 0);
    LOGFONTA lf = {};
    ASSERT_NE(::GetObjectA(font, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, 20);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_NE(smDelGDIObj2D(font), 0);
}

TEST_F(Nodes2D, APushedRotationTurnsOnlyTheTextBeforeItsPop)
{
    DrawOnlyInPasses();
    smRelToPos2D(0);
    HFONT font = smCreateFont2D("Arial", 16, FW_NORMAL, 0, 0);
    m_objects.push_back(font);
    snFont2D(nullptr, font);
    snPushMatrix2D();
    snTranslate2D(nullptr, 40, 0);
    snRotate2D(nullptr, 90);
    snText2D(nullptr, "WWWW", 10, 0);
    snPopMatrix2D();
    snText2D(nullptr, "WWWW", 100, 10);
    Paint();
    const RECT turned = Drawn(0, 0, 100, 100), straight = Drawn(100, 0, 200, 100);
    ASSERT_LT(turned.left, turned.right);
    ASSERT_LT(straight.left, straight.right);
    EXPECT_GT(turned.bottom - turned.top, 2 * (turned.right - turned.left)) << "runs downwards";
    EXPECT_GT(straight.right - straight.left, 2 * (straight.bottom - straight.top));
    EXPECT_EQ(m_pScene->m_pMatrixStack2D->count(), 0);
}

TEST_F(Nodes2D, UnbalancedPushesDoNotPileUpPassAfterPass)
{
    DrawOnlyInPasses();
    snPushMatrix2D();
    for (int pass = 0; pass < 3; ++pass)
        Paint();
    EXPECT_EQ(m_pScene->m_pMatrixStack2D->count(), 1);
}

TEST_F(Nodes2D, TheMapModeRepaintsAtOnceAndTheRelativeModeDoesNot)
{
    DrawOnlyInPasses();
    smRelToPos2D(0);
    // Metric units run upwards: in MM_TEXT the rectangle lies above the client area.
    snRectangle2D(nullptr, 100, -100, 300, -300);
    Paint();
    EXPECT_EQ(At(60, 60), kBlack);
    smSetMapMode2D(MM_LOMETRIC);
    EXPECT_EQ(m_pScene->m_nMapMode2D, MM_LOMETRIC);
    EXPECT_EQ(At(60, 60), kWhite);

    HDC dc = m_pScene->m_hDrawDC;
    ::SetMapMode(dc, MM_TEXT);
    const RECT all = {0, 0, 200, 100};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::SetMapMode(dc, MM_LOMETRIC);
    smRelToPos2D(1);
    EXPECT_EQ(At(60, 60), kBlack);
}

TEST_F(Nodes2D, FrameFailuresNameTheExport)
{
    cNode* rectangle = snRectangle2D(nullptr, 1, 1, 2, 2);
    EXPECT_EQ(m_trap.exitOf([&] { snLine2D(rectangle, 0, 0, 1, 1); }), 1);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text.rfind("Wrong node type in snLine2D\n", 0), 0u) << m_trap.boxes()[0].text;
    m_trap.clear();
    EXPECT_EQ(m_trap.exitOf([&] { snText2D(nullptr, reinterpret_cast<const char*>(8), 0, 0); }), 1);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "Pointer to inaccessible memory: snText2D(str)");
    m_trap.clear();
    g_pCurrentScene = nullptr;
    EXPECT_EQ(m_trap.exitOf([&] { snRectangle2D(nullptr, 1, 1, 2, 2); }), 1);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "Unhandled exception in: snRectangele2D");
}

// ---- in children: what ends the process

namespace {

cScene* ChildScene()
{
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "Orvenic2DChild";
    ::RegisterClassA(&wc);
    HWND window = ::CreateWindowA("Orvenic2DChild", "", WS_POPUP, 0, 0, 120, 80, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
    return seOnCreate(window, "child", kDrawToBitmap);
}

void Check(bool ok, const std::string& what)
{
    if (!ok)
        ::MessageBoxA(nullptr, what.c_str(), "check", MB_OK);
}

} // namespace

ORVENIC_CHILD_CASE(PopBeforeAnyPush)
{
    cSettingsFolder settings;
    cScene* scene = ChildScene();
    snPopMatrix2D();
    snPushMatrix2D();
    smRefreshScene(scene);
}

ORVENIC_CHILD_CASE(Use2DBeforeAnyScene) { snUse2D(nullptr); }
ORVENIC_CHILD_CASE(Rotate2DBeforeAnyScene) { snRotate2D(nullptr, 1); }
ORVENIC_CHILD_CASE(PushMatrix2DBeforeAnyScene) { snPushMatrix2D(); }
ORVENIC_CHILD_CASE(MapModeBeforeAnyScene) { smSetMapMode2D(MM_TEXT); }

ORVENIC_CHILD_CASE(ModesInConsoleMode)
{
    cSettingsFolder settings;
    cWindow* window = swCreateWind("modes", 200, 120, 0, 0, WS_OVERLAPPEDWINDOW);
    cScene* scene = swCreateScene(window, ORVENIC_DRAW_TO_BITMAP);
    smCurrentScene(scene);
    scene->m_settings.initDraw2D = 0;
    smRelToPos2D(0);
    Check(scene->m_settings.relToPos2D == 0, "smRelToPos2D sets the flag");
    snRectangle2D(nullptr, 100, -100, 300, -300);
    smSetMapMode2D(MM_LOMETRIC);
    Check(scene->m_nMapMode2D == MM_LOMETRIC, "smSetMapMode2D stores the mode");
    DIBSECTION section = {};
    ::GetObjectA(scene->m_hSceneBitmap, sizeof section, &section);
    const BITMAP& bm = section.dsBm;
    const BYTE* row = static_cast<const BYTE*>(bm.bmBits) + std::size_t(bm.bmHeight - 1 - 60) * bm.bmWidthBytes;
    Check((*reinterpret_cast<const DWORD*>(row + 4 * 60) & 0xFFFFFF) == 0xFFFFFF, "the pass drew in the new mode");
}

TEST(Nodes2DChild, APopOfTheEmptyStackEndsTheProcess)
{
    ExpectChildEndsAfterBox("PopBeforeAnyPush", "The 2D matrix stack is empty!", "Orvenic Error Message");
}

TEST(Nodes2DChild, BeforeAnySceneTheWindowsNTExportsRefuse)
{
    const struct {
        const char* childCase;
        const char* text;
    } cases[] = {
        {"Use2DBeforeAnyScene", "snUse2D can only be used under WinNT/2000"},
        {"Rotate2DBeforeAnyScene", "snRotate2D can only be used under WinNT/2000"},
        {"PushMatrix2DBeforeAnyScene", "snPushMatrix2D can only be used under WinNT/2000"},
        {"MapModeBeforeAnyScene", "You can use smSetMapMode2D only under Windows NT."},
    };
    for (const auto& c : cases)
        ExpectChildEndsAfterBox(c.childCase, c.text, "Orvenic Error Message");
}

TEST(Nodes2DChild, TheModesGoToTheLibrarysThreadInConsoleMode)
{
    const cChildRun run = RunChildCase("ModesInConsoleMode");
    for (const cChildBox& box : run.boxes)
        EXPECT_NE(box.title, "check") << box.text;
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
}
