// Corvane.exe as a user starts it: on a generated data tree, in a process of its own. The
// test finds its windows, checks what the start-up made in the design folder and closes it
// as the user would. Boxes that a failed start shows are read and answered by the test.
#include "GridFile.h"
#include "ModelNames.h"
#include "PixelFilters.h"
#include "ProgramRun.h"
#include "ScreenShot.h"
#include "TestTree.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

std::function<bool(HWND)> Titled(LPCTSTR lpszTitle)
{
    CString title = lpszTitle;
    return [=](HWND h) { return WindowText(h) == title; };
}

// Waits until hUpper lies above hLower among the run's top-level windows.
BOOL WaitForAbove(const CProgramRun& run, HWND hUpper, HWND hLower)
{
    return WaitUntil(
        [&] {
            std::vector<HWND> order = run.TopWindows();
            auto upper = std::find(order.begin(), order.end(), hUpper), lower = std::find(order.begin(), order.end(), hLower);
            return upper != order.end() && lower != order.end() && upper < lower;
        },
        5000);
}

TEST(CorvaneProgram, StartsOnTheDemoTreeMakesItsFoldersAndClosesCleanly)
{
    CTestTree tree("plain");
    ASSERT_FALSE(AfxFileExists(tree / "Des\\model"));
    for (int nRun = 0; nRun < 2; nRun++) {
        CProgramRun run("Corvane.exe");
        ASSERT_TRUE(run.Start());
        HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
        ASSERT_NE(hFrame, nullptr) << "run " << nRun;
        EXPECT_TRUE(IsZoomed(hFrame));
        // The menu's items are another process's to read; its bar is there.
        EXPECT_NE(GetMenu(hFrame), nullptr);
        EXPECT_EQ(Descendants(hFrame, "MDIClient").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "msctls_statusbar32").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "ReBarWindow32").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "msctls_progress32").size(), 1u);
        HWND hToolBox = run.WaitForWindow(Titled("Toolbox"));
        ASSERT_NE(hToolBox, nullptr);
        EXPECT_EQ(Descendants(hToolBox, "ToolbarWindow32").size(), 1u);
        EXPECT_EQ(GetWindow(hToolBox, GW_OWNER), hFrame);
        // Brought to the front, as a start from the desktop does, the frame keeps its toolbox
        // above it.
        SetForegroundWindow(hFrame);
        DWORD_PTR nResult = 0;
        SendMessageTimeoutW(hFrame, WM_NULL, 0, 0, SMTO_BLOCK, CProgramRun::kWaitMs, &nResult);
        EXPECT_TRUE(WaitForAbove(run, hToolBox, hFrame)) << "the toolbox lies under the frame";

        for (int i = 0; i <= 6; i++) {
            CString category;
            category.Format("Des\\model\\%d", i);
            EXPECT_TRUE(AfxFolderExists(tree / category)) << i;
        }
        EXPECT_TRUE(AfxFolderExists(tree / "Des\\brush"));
        EXPECT_EQ(AfxTestReadFile(tree / "Des\\model.nam"), nRun == 0 ? std::string(kModelNamBytes) : "kept\r\n");

        EXPECT_EQ(run.CloseAndWait(hFrame), 0u) << "run " << nRun;
        // What the second run finds must stay as it is.
        AfxTestWriteFile(tree / "Des\\model.nam", "kept\r\n");
    }
}

// No large black region in the area but inside the hole: above, below, left and right of it.
bool NoLargeBlackBut(const CScreenShot& shot, const CRect& rcArea, const CRect& rcHole)
{
    const CRect parts[] = {CRect(rcArea.left, rcArea.top, rcArea.right, rcHole.top),
                           CRect(rcArea.left, rcHole.bottom, rcArea.right, rcArea.bottom),
                           CRect(rcArea.left, rcHole.top, rcHole.left, rcHole.bottom),
                           CRect(rcHole.right, rcHole.top, rcArea.right, rcHole.bottom)};
    for (const CRect& part : parts) {
        if (!part.IsRectEmpty() && CScreenShot::IsLarge(shot.LargestBlackRect(part)))
            return false;
    }
    return true;
}

// Ids of the program's colour boxes, its Pick up Color dialog and its Adjust Parameters bar.
const int kForegroundBox = 1142;
const int kBrightnessSlider = 1004;
const int kPickRed = 1010, kPickGreen = 1025, kPickBlue = 1035;
const int kPickCyan = 1071, kPickMagenta = 1075, kPickYellow = 1078;

HWND WaitForColorBoxes(const CProgramRun& run)
{
    return run.WaitForWindow([](HWND h) { return ChildWithId(h, kForegroundBox) != nullptr; });
}

// What the user sees: the maximised frame with its bars, the toolbox and the colour boxes,
// every part painted.
TEST(CorvaneScreen, EveryPartOfTheWindowIsPainted)
{
    CTestTree tree("plain");
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hBoxes = WaitForColorBoxes(run);
    ASSERT_NE(hBoxes, nullptr);
    run.WaitForIdle();
    // The palette's swatch shows the foreground too: a near black that is not the black of
    // what nothing painted.
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(hFrame, WM_USER + 16, 1, RGB(1, 1, 1), SMTO_BLOCK, CProgramRun::kWaitMs, &nResult);
    run.WaitForIdle();
    CRect rc, rcFore;
    GetWindowRect(hFrame, &rc);
    GetWindowRect(ChildWithId(hBoxes, kForegroundBox), &rcFore);
    rcFore.InflateRect(1, 1);
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hFrame, [&](const CScreenShot& s) { return NoLargeBlackBut(s, rc, rcFore); }))
        << (LPCTSTR)shot.Report(rc, "corvane");
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

TEST(CorvaneProgram, MissingLoginFileEndsTheStartWithItsMessage)
{
    CTestTree tree("plain");
    ASSERT_TRUE(AfxDeleteFile(tree / "Tavo\\passwd.dat"));
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hBox = run.WaitForBox();
    ASSERT_NE(hBox, nullptr);
    std::vector<CString> texts = ChildTexts(hBox);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("The password document is nonexistent")), texts.end());
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(run.WaitForExit(), 1u);
    EXPECT_FALSE(AfxFileExists(tree / "Des\\model"));
}

// Another process's edit is typed into with WM_SETTEXT, which Windows carries over.
void SetItemText(HWND hDlg, int nID, const wchar_t* text)
{
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(ChildWithId(hDlg, nID), WM_SETTEXT, 0, (LPARAM)text, SMTO_BLOCK, CProgramRun::kWaitMs, &nResult);
}

CString ItemText(HWND hDlg, int nID) { return WindowText(ChildWithId(hDlg, nID)); }

// A key the program handles before the call returns (its handler opens nothing).
void SendKey(HWND hWnd, UINT nKey)
{
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(hWnd, WM_KEYDOWN, nKey, 1, SMTO_BLOCK, CProgramRun::kWaitMs, &nResult);
}

// A click the program may answer with a modal dialog: posted.
void PostClick(HWND hWnd)
{
    PostMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

// The colour on the screen at the middle of a window: the one expected once the program has
// painted it (it is asked to paint again), else the last one seen.
COLORREF ScreenColorOf(HWND hWnd, COLORREF crExpected)
{
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    COLORREF cr = CLR_INVALID;
    CScreenShot shot;
    shot.CaptureUntil(
        hWnd,
        [&](const CScreenShot& s) {
            cr = s.At(ClientRectOnScreen(hWnd).CenterPoint());
            return cr == crExpected;
        },
        15000);
    return cr;
}

BOOL WaitForGone(HWND hWnd)
{
    return WaitUntil([=] { return !IsWindow(hWnd) || !IsWindowVisible(hWnd); });
}

// It reads the boxes on the screen: a screen case, run while no other test shows windows.
TEST(CorvaneScreen, TheForegroundBoxPicksTheDrawingColour)
{
    CTestTree tree("plain");
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hBoxes = WaitForColorBoxes(run);
    ASSERT_NE(hBoxes, nullptr);
    EXPECT_EQ(GetWindow(hBoxes, GW_OWNER), hFrame);
    HWND hFore = ChildWithId(hBoxes, kForegroundBox);
    ASSERT_TRUE(run.WaitForIdle());
    EXPECT_EQ(ScreenColorOf(hFore, RGB(0, 0, 0)), RGB(0, 0, 0));

    // A click opens Pick up Color on black; the typed colour shows its CMY; OK takes it.
    PostClick(hFore);
    HWND hPick = run.WaitForWindow(Titled("Pick up Color"));
    ASSERT_NE(hPick, nullptr);
    EXPECT_EQ(ItemText(hPick, kPickRed), "0");
    SetItemText(hPick, kPickRed, L"12");
    SetItemText(hPick, kPickGreen, L"34");
    SetItemText(hPick, kPickBlue, L"56");
    EXPECT_EQ(ItemText(hPick, kPickCyan), "95");
    EXPECT_EQ(ItemText(hPick, kPickMagenta), "86");
    EXPECT_EQ(ItemText(hPick, kPickYellow), "78");
    PostMessageW(hPick, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitForGone(hPick));
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 56)), RGB(12, 34, 56));

    // The frame's own drawing colour, as Brightness shows it scaled: at 100 (the report of the
    // first key, taken before its step) the colour itself, at 99 a shade darker.
    HWND hParams = run.WaitForWindow(Titled("parameters"), 0);
    ASSERT_NE(hParams, nullptr);
    HWND hBrightness = ChildWithId(hParams, kBrightnessSlider);
    SendKey(hBrightness, VK_LEFT);
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 56)), RGB(12, 34, 56));
    SendKey(hBrightness, VK_LEFT);
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 55)), RGB(12, 34, 55));

    // Cancel changes nothing.
    PostClick(hFore);
    hPick = run.WaitForWindow(Titled("Pick up Color"));
    ASSERT_NE(hPick, nullptr);
    EXPECT_EQ(ItemText(hPick, kPickRed), "12"); // opened on the box's colour
    SetItemText(hPick, kPickRed, L"200");
    PostMessageW(hPick, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitForGone(hPick));
    ASSERT_TRUE(run.WaitForIdle());
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 55)), RGB(12, 34, 55));

    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

// The palette: toggled from the frame's command, its swatch page picked with the mouse and
// one cell edited in the picker; after the program is closed its swatch file holds the edit.
TEST(CorvaneScreen, ThePalettesSwatchesSetTheForegroundAndAreKept)
{
    CTestTree tree("plain");
    const CString strSwatchFile = tree / "Tavo\\pat0\\SwatchColor.dat";
    ASSERT_FALSE(AfxFileExists(strSwatchFile));
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hPalette = run.WaitForWindow(Titled("Palette"));
    ASSERT_NE(hPalette, nullptr);
    EXPECT_EQ(GetWindow(hPalette, GW_OWNER), hFrame);
    HWND hFore = ChildWithId(WaitForColorBoxes(run), kForegroundBox);
    ASSERT_TRUE(run.WaitForIdle());
    EXPECT_TRUE(IsWindowVisible(hPalette));
    const int kPaletteCommand = 32775;
    PostMessageW(hFrame, WM_COMMAND, kPaletteCommand, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(hPalette); }));
    PostMessageW(hFrame, WM_COMMAND, kPaletteCommand, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hPalette) != FALSE; }));

    // The "Stylebook" tab, the second one, clicked where it lies.
    std::vector<HWND> tabs = Descendants(hPalette, "SysTabControl32");
    ASSERT_EQ(tabs.size(), 1u);
    auto visiblePages = [&] {
        std::vector<HWND> pages;
        for (HWND h : Descendants(hPalette, "#32770")) {
            if (IsWindowVisible(h))
                pages.push_back(h);
        }
        return pages;
    };
    HWND hPage = nullptr;
    for (int x = 50; x < 140 && hPage == nullptr; x += 10) {
        PostMessageW(tabs[0], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 8));
        PostMessageW(tabs[0], WM_LBUTTONUP, 0, MAKELPARAM(x, 8));
        run.WaitForIdle();
        std::vector<HWND> pages = visiblePages();
        CRect rc;
        if (pages.size() == 1 && GetClientRect(pages[0], &rc) && rc.Height() > 60)
            hPage = pages[0];
    }
    ASSERT_NE(hPage, nullptr) << "no swatch page";
    CRect rcPage;
    GetClientRect(hPage, &rcPage);
    const int cw = rcPage.right / 14, ch = rcPage.bottom / 8;
    auto cell = [&](int c, int r) { return MAKELPARAM(4 + c * cw + cw / 2, r * ch + ch / 2); };

    // Cell (2, 0) is red; a click makes it the drawing colour.
    PostMessageW(hPage, WM_LBUTTONDOWN, MK_LBUTTON, cell(2, 0));
    PostMessageW(hPage, WM_LBUTTONUP, 0, cell(2, 0));
    EXPECT_EQ(ScreenColorOf(hFore, RGB(255, 0, 0)), RGB(255, 0, 0));

    // A double click edits cell (0, 1) in the picker and draws with it.
    PostMessageW(hPage, WM_LBUTTONDBLCLK, MK_LBUTTON, cell(0, 1));
    HWND hPick = run.WaitForWindow(Titled("Pick up Color"));
    ASSERT_NE(hPick, nullptr);
    EXPECT_EQ(ItemText(hPick, kPickBlue), "225"); // the cell's built-in 0000E1
    SetItemText(hPick, kPickRed, L"10");
    SetItemText(hPick, kPickGreen, L"20");
    SetItemText(hPick, kPickBlue, L"30");
    PostMessageW(hPick, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitForGone(hPick));
    EXPECT_EQ(ScreenColorOf(hFore, RGB(10, 20, 30)), RGB(10, 20, 30));

    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
    std::string bytes = AfxTestReadFile(strSwatchFile);
    ASSERT_EQ(bytes.size(), 448u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xFF\x00\x00\x00\x1E\x14\x0A\x00", 8)); // entry 0 blue, entry 1 edited
    EXPECT_EQ(bytes.substr(2 * 32, 4), std::string("\x00\x00\xFF\x00", 4));              // column 2, row 0: red
}

} // namespace

namespace {

// A command of the program's menus, posted: its handler may show a modal dialog.
void PostCommand(HWND hFrame, UINT nID) { PostMessageW(hFrame, WM_COMMAND, MAKEWPARAM(nID, 0), 0); }

// Presses a button of another process's dialog as a click does.
void PostButton(HWND hDlg, int nID)
{
    PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)ChildWithId(hDlg, nID));
}

// Chooses an entry of a drop-down list of another process's dialog.
void ChooseInList(HWND hDlg, int nID, int nIndex)
{
    HWND hBox = ChildWithId(hDlg, nID);
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(hBox, CB_SETCURSEL, (WPARAM)nIndex, 0, SMTO_BLOCK, CProgramRun::kWaitMs, &nResult);
    SendMessageTimeoutW(hDlg, WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), (LPARAM)hBox, SMTO_BLOCK, CProgramRun::kWaitMs,
                        &nResult);
}

// The MDI child window of the frame with that title, or null.
HWND StyleWindow(HWND hFrame, LPCTSTR lpszTitle)
{
    for (HWND h : Descendants(hFrame)) {
        if ((GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_MDICHILD) && WindowText(h) == lpszTitle)
            return h;
    }
    return nullptr;
}

TEST(CorvaneProgram, ANewStyleSavedIntoALibraryReopensThroughOpenStyle)
{
    CTestTree tree("libraries");
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);

    PostCommand(hFrame, 57600); // Create New Style
    HWND hNew = run.WaitForWindow(Titled("New Style"));
    ASSERT_NE(hNew, nullptr);
    EXPECT_EQ(ItemText(hNew, 1026), CString("500"));
    SetItemText(hNew, 1026, L"40");
    SetItemText(hNew, 1037, L"30");
    PostButton(hNew, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return StyleWindow(hFrame, "New Style1") != nullptr; }));

    PostCommand(hFrame, 32895); // Save as… into the style library
    HWND hSave = run.WaitForWindow(Titled("Save As.."));
    ASSERT_NE(hSave, nullptr);
    ChooseInList(hSave, 1126, 3); // Jacket, the fourth line of style.nam
    SetItemText(hSave, 1127, L"coat");
    PostButton(hSave, IDOK);
    CString picture = tree / "Des\\style\\3\\coat\\style.bmp";
    ASSERT_TRUE(WaitUntil([&] { return StyleWindow(hFrame, "Jacket\\coat") != nullptr; }));
    std::string bytes = AfxTestReadFile(picture);
    ASSERT_EQ(bytes.size(), 54u + 120u * 30u); // 40 pixels of 3 bytes a row, 30 rows
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ((unsigned char)bytes[28], 24);
    EXPECT_EQ(bytes.substr(54), std::string(120u * 30u, '\xff')); // white

    PostCommand(hFrame, 32893); // Close Current Style
    ASSERT_TRUE(WaitUntil([&] { return StyleWindow(hFrame, "Jacket\\coat") == nullptr; }));

    // The name dialog was shown last; its button 3 brings the thumbnails.
    PostCommand(hFrame, 57601);
    HWND hNames = run.WaitForWindow([](HWND h) { return WindowText(h) == "Open the style diagram" && ChildWithId(h, 1127); });
    ASSERT_NE(hNames, nullptr);
    PostButton(hNames, 3);
    HWND hThumbs = run.WaitForWindow([](HWND h) { return WindowText(h) == "Open the style diagram" && ChildWithId(h, 1221); });
    ASSERT_NE(hThumbs, nullptr);
    ChooseInList(hThumbs, 1126, 3);
    PostButton(hThumbs, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return StyleWindow(hFrame, "Jacket\\coat") != nullptr; }));
    EXPECT_EQ(AfxTestReadFile(picture), bytes);

    // Closed unchanged, the program ends without asking.
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

// The last write time of a file, 0 when it cannot be read; and set to a day long past.
ULONGLONG WriteTime(LPCTSTR lpszPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(AfxGbkToWide(lpszPath).c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (ULONGLONG)data.ftLastWriteTime.dwHighDateTime << 32 | data.ftLastWriteTime.dwLowDateTime;
}

void MakeOld(LPCTSTR lpszPath)
{
    HANDLE h = CreateFileW(AfxGbkToWide(lpszPath).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME old = {0x256D4000, 0x01BF53EB}; // 2000-01-01
    EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &old));
    CloseHandle(h);
}

TEST(CorvaneProgram, ALibraryStyleWithGridsSavedKeepsItsGridFileByteForByte)
{
    CTestTree tree("libraries");
    const CString picture = tree / "Des\\style\\0\\wide\\style.bmp";
    const CString grids = tree / "Des\\style\\0\\wide\\style.net";
    const std::string before = AfxTestReadFile(grids);
    ASSERT_GT(before.size(), 4u);
    MakeOld(picture);
    MakeOld(grids);
    const ULONGLONG nOld = WriteTime(grids);
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);

    // Open Style shows the thumbnails first; the names choose the item.
    PostCommand(hFrame, 57601);
    HWND hThumbs = run.WaitForWindow([](HWND h) { return WindowText(h) == "Open the style diagram" && ChildWithId(h, 1221); });
    ASSERT_NE(hThumbs, nullptr);
    PostButton(hThumbs, 1072);
    HWND hNames = run.WaitForWindow([](HWND h) { return WindowText(h) == "Open the style diagram" && ChildWithId(h, 1127); });
    ASSERT_NE(hNames, nullptr);
    ChooseInList(hNames, 1126, 0);
    DWORD_PTR nItem = (DWORD_PTR)CB_ERR;
    SendMessageTimeoutW(ChildWithId(hNames, 1127), CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"wide", SMTO_BLOCK,
                        CProgramRun::kWaitMs, &nItem);
    ASSERT_NE(nItem, (DWORD_PTR)CB_ERR);
    ChooseInList(hNames, 1127, (int)nItem);
    PostButton(hNames, IDOK);
    CString title = CString("上衣") + "\\wide";
    ASSERT_TRUE(WaitUntil([&] { return StyleWindow(hFrame, title) != nullptr; }));

    PostCommand(hFrame, 57603); // Save
    ASSERT_TRUE(WaitUntil([&] { return WriteTime(picture) != nOld && WriteTime(grids) != nOld; }));
    EXPECT_EQ(AfxTestReadFile(grids), before);
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
    EXPECT_EQ(AfxTestReadFile(grids), before);
}

// Pixel (x, y) of a 24-bit BMP file's bytes as 0xRRGGBB, row 0 at the top; -1 outside.
long FilePixel(const std::string& bmp, int x, int y)
{
    if (bmp.size() < 54)
        return -1;
    auto le32 = [&](size_t at) { return (long)((unsigned char)bmp[at] | (unsigned char)bmp[at + 1] << 8 |
                                               (unsigned char)bmp[at + 2] << 16 | (unsigned char)bmp[at + 3] << 24); };
    long offset = le32(10), width = le32(18), height = le32(22);
    size_t stride = ((size_t)width * 3 + 3) & ~(size_t)3;
    size_t at = (size_t)offset + (size_t)(height - 1 - y) * stride + (size_t)x * 3;
    if (x < 0 || y < 0 || x >= width || y >= height || at + 3 > bmp.size())
        return -1;
    return (long)((unsigned char)bmp[at + 2] << 16 | (unsigned char)bmp[at + 1] << 8 | (unsigned char)bmp[at]);
}

// Saved again and written whole: the time changes while the program still writes.
BOOL WaitForSaved(const CString& picture, ULONGLONG nOld, size_t nSize)
{
    return WaitUntil([&] { return WriteTime(picture) != nOld && AfxTestReadFile(picture).size() == nSize; });
}

void PostMouse(HWND hView, UINT nMsg, WPARAM wKeys, int x, int y) { PostMessageW(hView, nMsg, wKeys, MAKELPARAM(x, y)); }

// Opens the library style 上衣\衬衫 through Open Style's two pages; its view, or null.
// Opens a style of the first style category (上衣) by its name; its view, or null.
HWND OpenJacketStyle(const CProgramRun& run, HWND hFrame, const wchar_t* pszName, const char* pszName8)
{
    PostCommand(hFrame, 57601);
    HWND hThumbs = run.WaitForWindow([](HWND h) { return WindowText(h) == "Open the style diagram" && ChildWithId(h, 1221); });
    if (hThumbs == nullptr)
        return nullptr;
    PostButton(hThumbs, 1072);
    HWND hNames = run.WaitForWindow([](HWND h) { return WindowText(h) == "Open the style diagram" && ChildWithId(h, 1127); });
    if (hNames == nullptr)
        return nullptr;
    ChooseInList(hNames, 1126, 0);
    DWORD_PTR nItem = (DWORD_PTR)CB_ERR;
    SendMessageTimeoutW(ChildWithId(hNames, 1127), CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)pszName, SMTO_BLOCK,
                        CProgramRun::kWaitMs, &nItem);
    if (nItem == (DWORD_PTR)CB_ERR)
        return nullptr;
    ChooseInList(hNames, 1127, (int)nItem);
    PostButton(hNames, IDOK);
    const CString title = CString("上衣") + "\\" + pszName8;
    if (!WaitUntil([&] { return StyleWindow(hFrame, title) != nullptr; }))
        return nullptr;
    return ChildWithId(StyleWindow(hFrame, title), 0xE900);
}

HWND OpenShirtStyle(const CProgramRun& run, HWND hFrame) { return OpenJacketStyle(run, hFrame, L"衬衫", "衬衫"); }

TEST(CorvaneProgram, ARectangleCopiedPastedDraggedAndCommittedLandsWithOneUndoStep)
{
    CTestTree tree("libraries");
    const CString picture = tree / "Des\\style\\0\\衬衫\\style.bmp";
    const std::string before = AfxTestReadFile(picture);
    ASSERT_EQ(FilePixel(before, 15, 35) == FilePixel(before, 15, 45), false) << "two colours in the piece";
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hView = OpenShirtStyle(run, hFrame);
    ASSERT_NE(hView, nullptr);

    PostCommand(hFrame, 61262); // the rectangle tool
    PostMouse(hView, WM_LBUTTONDOWN, MK_LBUTTON, 10, 30);
    PostMouse(hView, WM_MOUSEMOVE, MK_LBUTTON, 20, 40);
    PostMouse(hView, WM_MOUSEMOVE, MK_LBUTTON, 30, 50);
    PostMouse(hView, WM_LBUTTONUP, 0, 30, 50);
    PostCommand(hFrame, 57634); // Copy
    PostCommand(hFrame, 57637); // Paste, into the selection
    // Lift and drag by (20, 20), then a double click inside commits in place.
    PostMouse(hView, WM_LBUTTONDOWN, MK_LBUTTON, 15, 35);
    PostMouse(hView, WM_MOUSEMOVE, MK_LBUTTON, 25, 45);
    PostMouse(hView, WM_MOUSEMOVE, MK_LBUTTON, 35, 55);
    PostMouse(hView, WM_LBUTTONUP, 0, 35, 55);
    PostMouse(hView, WM_LBUTTONDOWN, MK_LBUTTON, 35, 55);
    PostMouse(hView, WM_LBUTTONUP, 0, 35, 55);
    PostMouse(hView, WM_LBUTTONDBLCLK, MK_LBUTTON, 35, 55);
    PostMouse(hView, WM_LBUTTONUP, 0, 35, 55);
    ASSERT_TRUE(run.WaitForIdle());

    MakeOld(picture);
    ULONGLONG nOld = WriteTime(picture);
    PostCommand(hFrame, 57603); // Save
    ASSERT_TRUE(WaitForSaved(picture, nOld, before.size()));
    const std::string after = AfxTestReadFile(picture);
    for (int y = 50; y < 70; y++)
        for (int x = 30; x < 50; x++)
            ASSERT_EQ(FilePixel(after, x, y), FilePixel(before, x - 20, y - 20)) << x << "," << y;
    EXPECT_EQ(FilePixel(after, 15, 35), FilePixel(before, 15, 35)) << "copy mode keeps the old place";
    EXPECT_EQ(FilePixel(after, 29, 55), FilePixel(before, 29, 55));
    EXPECT_EQ(FilePixel(after, 50, 70), FilePixel(before, 50, 70));

    // One undo step brings the picture back.
    PostCommand(hFrame, 57643);
    ASSERT_TRUE(run.WaitForIdle());
    MakeOld(picture);
    nOld = WriteTime(picture);
    PostCommand(hFrame, 57603);
    ASSERT_TRUE(WaitForSaved(picture, nOld, before.size()));
    EXPECT_EQ(AfxTestReadFile(picture).substr(54), before.substr(54));
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

// A library style painted with the brush in a picked colour: undone before saving it is the
// old picture; painted again, saved, closed and opened again it shows the stroke.
TEST(CorvaneProgram, ALibraryStylePaintedWithTheBrushIsSavedAndReopened)
{
    CTestTree tree("libraries");
    const CString picture = tree / "Des\\style\\0\\衬衫\\style.bmp";
    const std::string before = AfxTestReadFile(picture);
    const COLORREF crPaint = RGB(12, 34, 56);
    ASSERT_NE(FilePixel(before, 25, 20), 0x0C2238L);
    {
        CProgramRun run("Corvane.exe");
        ASSERT_TRUE(run.Start());
        HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
        ASSERT_NE(hFrame, nullptr);
        HWND hView = OpenShirtStyle(run, hFrame);
        ASSERT_NE(hView, nullptr);
        PostClick(ChildWithId(WaitForColorBoxes(run), kForegroundBox));
        HWND hPick = run.WaitForWindow(Titled("Pick up Color"));
        ASSERT_NE(hPick, nullptr);
        SetItemText(hPick, kPickRed, L"12");
        SetItemText(hPick, kPickGreen, L"34");
        SetItemText(hPick, kPickBlue, L"56");
        PostMessageW(hPick, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitForGone(hPick));

        auto stroke = [&] {
            PostCommand(hFrame, 61216); // the brush, with the panel's first brush
            PostMouse(hView, WM_LBUTTONDOWN, MK_LBUTTON, 10, 20);
            PostMouse(hView, WM_MOUSEMOVE, MK_LBUTTON, 25, 20);
            PostMouse(hView, WM_MOUSEMOVE, MK_LBUTTON, 40, 20);
            PostMouse(hView, WM_LBUTTONUP, 0, 40, 20);
        };
        stroke();
        ASSERT_TRUE(run.WaitForIdle());
        PostCommand(hFrame, 57643); // Undo, the command of Ctrl+Z
        ASSERT_TRUE(run.WaitForIdle());
        MakeOld(picture);
        ULONGLONG nOld = WriteTime(picture);
        PostCommand(hFrame, 57603);
        ASSERT_TRUE(WaitForSaved(picture, nOld, before.size()));
        EXPECT_EQ(AfxTestReadFile(picture).substr(54), before.substr(54));

        stroke();
        ASSERT_TRUE(run.WaitForIdle());
        MakeOld(picture);
        nOld = WriteTime(picture);
        PostCommand(hFrame, 57603);
        ASSERT_TRUE(WaitForSaved(picture, nOld, before.size()));
        const std::string after = AfxTestReadFile(picture);
        for (int x = 12; x < 38; x++)
            EXPECT_EQ(FilePixel(after, x, 19), 0x0C2238L) << x;
        EXPECT_EQ(FilePixel(after, 25, 30), FilePixel(before, 25, 30));
        EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
    }
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hView = OpenShirtStyle(run, hFrame);
    ASSERT_NE(hView, nullptr);
    ASSERT_TRUE(run.WaitForIdle());
    CScreenShot shot;
    COLORREF cr = CLR_INVALID;
    shot.CaptureUntil(
        hView,
        [&](const CScreenShot& s) {
            CPoint pt(25, 19);
            ClientToScreen(hView, &pt);
            cr = s.At(pt);
            return cr == crPaint;
        });
    EXPECT_EQ(cr, crPaint);
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

// A border drawn on a library style becomes a grid; set to 20 x 20 at 30 degrees and saved
// with the style, it is read back the same when the style opens again and is shown by Show
// grid, and Save Grid writes it unchanged.
TEST(CorvaneProgram, AGridDrawnAndSetOnALibraryStyleIsSavedAndReadBackTheSame)
{
    CTestTree tree("libraries");
    const CString picture = tree / "Des\\style\\0\\衬衫\\style.bmp";
    const CString net = tree / "Des\\style\\0\\衬衫\\style.net";
    const std::string bmp = AfxTestReadFile(picture);
    AfxDeleteFile(net);
    const std::vector<GridPoint> outline{{20, 20}, {110, 20}, {110, 90}, {20, 90}};
    std::string saved;
    {
        CProgramRun run("Corvane.exe");
        ASSERT_TRUE(run.Start());
        HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
        ASSERT_NE(hFrame, nullptr);
        HWND hView = OpenShirtStyle(run, hFrame);
        ASSERT_NE(hView, nullptr);
        PostCommand(hFrame, 61251); // draw border
        for (const GridPoint& p : outline) {
            PostMouse(hView, WM_LBUTTONDOWN, MK_LBUTTON, p.x, p.y);
            PostMouse(hView, WM_LBUTTONUP, 0, p.x, p.y);
        }
        PostMouse(hView, WM_RBUTTONDOWN, MK_RBUTTON, 20, 90);
        PostMouse(hView, WM_RBUTTONUP, 0, 20, 90);
        ASSERT_TRUE(run.WaitForIdle());
        PostCommand(hFrame, 32780); // Set Grid Size
        HWND hDlg = run.WaitForWindow(Titled("Set Grid"));
        ASSERT_NE(hDlg, nullptr);
        SetItemText(hDlg, 1012, L"20");
        SetItemText(hDlg, 1027, L"20");
        SetItemText(hDlg, 1038, L"30");
        PostButton(hDlg, IDOK);
        ASSERT_TRUE(WaitForGone(hDlg));
        PostCommand(hFrame, 57603); // Save
        ASSERT_TRUE(WaitUntil([&] { return !AfxTestReadFile(net).empty(); }));
        ASSERT_TRUE(run.WaitForIdle());
        saved = AfxTestReadFile(net);
        EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
    }
    std::vector<GridRecord> records;
    ASSERT_EQ(ReadGridFile(reinterpret_cast<const uint8_t*>(saved.data()), saved.size(), records), gridFileOk);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].aOutline, outline);
    EXPECT_EQ(records[0].nCellWidth, 20);
    EXPECT_EQ(records[0].nCellHeight, 20);
    EXPECT_EQ(records[0].nAngle, 30);
    EXPECT_FALSE(records[0].aNodes.empty());

    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hView = OpenShirtStyle(run, hFrame);
    ASSERT_NE(hView, nullptr);
    PostCommand(hFrame, 32791); // Show & Hide grid
    ASSERT_TRUE(run.WaitForIdle());
    // The lattice is drawn inverted over the picture inside the outline.
    CScreenShot shot;
    int nLattice = 0;
    shot.CaptureUntil(
        hView,
        [&](const CScreenShot& s) {
            nLattice = 0;
            for (int y = 25; y < 60; y++)
                for (int x = 25; x < 60; x++) {
                    CPoint pt(x, y);
                    ClientToScreen(hView, &pt);
                    const long file = FilePixel(bmp, x, y);
                    const COLORREF cr = s.At(pt);
                    if (file >= 0 && RGB((file >> 16) & 255, (file >> 8) & 255, file & 255) != cr)
                        nLattice++;
                }
            return nLattice > 30;
        },
        15000);
    EXPECT_GT(nLattice, 30);
    MakeOld(net);
    const ULONGLONG nOld = WriteTime(net);
    PostCommand(hFrame, 32789); // Save Grid
    ASSERT_TRUE(WaitUntil([&] { return WriteTime(net) != nOld && AfxTestReadFile(net).size() == saved.size(); }));
    EXPECT_EQ(AfxTestReadFile(net), saved);
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

TEST(CorvaneProgram, AFabricDoubleClickedInTheChooserFillsTheGridsAreaAndUndoTakesItBack)
{
    CTestTree tree("libraries");
    const std::string bmp = AfxTestReadFile(tree / "Des\\style\\0\\wide\\style.bmp");
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hView = OpenJacketStyle(run, hFrame, L"wide", "wide");
    ASSERT_NE(hView, nullptr);
    PostCommand(hFrame, 61253); // select grid
    PostMouse(hView, WM_LBUTTONDOWN, MK_LBUTTON, 60, 100);
    PostMouse(hView, WM_LBUTTONUP, 0, 60, 100);
    ASSERT_TRUE(run.WaitForIdle());
    HWND hChooser = run.WaitForWindow(Titled("Select Fabric"));
    ASSERT_NE(hChooser, nullptr);
    ChooseInList(hChooser, 1126, 2); // 花布: the red fabric
    PostMouse(hChooser, WM_LBUTTONDBLCLK, MK_LBUTTON, 50, 40);
    ASSERT_TRUE(run.WaitForIdle());

    // Inside the outer outline and outside the nested grid: the fabric; elsewhere the picture.
    struct Probe {
        int x, y;
        bool bFilled;
    } probes[] = {{60, 100, true}, {100, 40, true}, {300, 150, true}, {360, 30, true}, {200, 90, false},
                  {170, 110, false}, {10, 10, false}, {380, 100, false}, {200, 185, false}};
    auto matches = [&](const CScreenShot& s, bool bAfterFill) {
        for (const Probe& p : probes) {
            CPoint pt(p.x, p.y);
            ClientToScreen(hView, &pt);
            const long file = FilePixel(bmp, p.x, p.y);
            const COLORREF crFile = RGB((file >> 16) & 255, (file >> 8) & 255, file & 255);
            const COLORREF crWant = bAfterFill && p.bFilled ? RGB(220, 20, 20) : crFile;
            if (s.At(pt) != crWant)
                return false;
        }
        return true;
    };
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hView, [&](const CScreenShot& s) { return matches(s, true); }, 15000));
    PostCommand(hFrame, 57643); // Ctrl+Z
    ASSERT_TRUE(run.WaitForIdle());
    CScreenShot after;
    EXPECT_TRUE(after.CaptureUntil(hView, [&](const CScreenShot& s) { return matches(s, false); }, 15000));
    // Saved after the undo, the picture is the one read.
    const CString picture = tree / "Des\\style\\0\\wide\\style.bmp";
    MakeOld(picture);
    const ULONGLONG nOld = WriteTime(picture);
    PostCommand(hFrame, 57603); // Save
    ASSERT_TRUE(WaitForSaved(picture, nOld, bmp.size()));
    const std::string saved = AfxTestReadFile(picture);
    int nDiffer = 0;
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 400; x += 2)
            nDiffer += FilePixel(saved, x, y) != FilePixel(bmp, x, y);
    EXPECT_EQ(nDiffer, 0);
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

// ---------------------------------------------------------------- printing and the fabric design bar

// A new white style of that size through the New Style dialog; its window's title.
bool NewStyle(const CProgramRun& run, HWND hFrame, const wchar_t* pszWidth, const wchar_t* pszHeight, LPCTSTR lpszTitle)
{
    PostCommand(hFrame, 57600);
    HWND hNew = run.WaitForWindow(Titled("New Style"));
    if (hNew == nullptr)
        return false;
    SetItemText(hNew, 1026, pszWidth);
    SetItemText(hNew, 1037, pszHeight);
    PostButton(hNew, IDOK);
    return WaitUntil([&] { return StyleWindow(hFrame, lpszTitle) != nullptr; }) != FALSE;
}

TEST(CorvaneProgram, TwoOpenStylesPrintAsTwoPagesOnThePrinter)
{
    if (!CTestPrintJobs::PrinterInstalled())
        GTEST_SKIP() << "no test printer in this prefix";
    CTestTree tree("libraries");
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    ASSERT_TRUE(NewStyle(run, hFrame, L"40", L"30", "New Style1"));
    ASSERT_TRUE(NewStyle(run, hFrame, L"60", L"20", "New Style2"));
    CTestPrintJobs jobs;
    PostCommand(hFrame, 57608); // print without the dialog, from the active style
    const std::string ps = jobs.WaitForJob("New Style2", 20000);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 2);
    // The colour boxes, away while printing was prepared, are back.
    HWND hBoxes = WaitForColorBoxes(run);
    ASSERT_NE(hBoxes, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hBoxes) != FALSE; }));
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

TEST(CorvaneProgram, ARepeatComposedOnTheFabricDesignBarIsSavedIntoTheFabricLibrary)
{
    CTestTree tree("libraries");
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    ASSERT_TRUE(NewStyle(run, hFrame, L"40", L"30", "New Style1"));
    PostCommand(hFrame, 32935); // Fabric Design
    HWND hBar = run.WaitForWindow(Titled("Fabric Design"));
    ASSERT_NE(hBar, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(hBar) != FALSE; }));
    SetItemText(hBar, 1021, L"3");
    SetItemText(hBar, 1031, L"2");
    SetItemText(hBar, 1195, L"50");
    PostButton(hBar, 1042); // Display effect
    // The preview: a captionless window of the repeat's size, 3 x 40 halved across by 2 x 30.
    HWND hPreview = run.WaitForWindow([](HWND h) {
        RECT rc;
        return IsWindowVisible(h) && GetWindowRect(h, &rc) && rc.right - rc.left == 60 && rc.bottom - rc.top == 60;
    });
    ASSERT_NE(hPreview, nullptr);
    PostButton(hBar, 1199); // Save fabric
    HWND hSave = run.WaitForWindow([](HWND h) { return ChildWithId(h, 1126) != nullptr && ChildWithId(h, 1127) != nullptr; });
    ASSERT_NE(hSave, nullptr);
    ChooseInList(hSave, 1126, 0);
    SetItemText(hSave, 1127, L"repeat3x2");
    PostButton(hSave, IDOK);
    const CString picture = tree / "Des\\patten\\0\\repeat3x2\\style.bmp";
    ASSERT_TRUE(WaitUntil([&] { return AfxTestReadFile(picture).size() >= 54u + 180u * 60u; }));
    const std::string bytes = AfxTestReadFile(picture);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes.size(), 54u + 180u * 60u); // 60 pixels of 3 bytes a row, 60 rows
    EXPECT_EQ(bytes.substr(54), std::string(180u * 60u, '\xff'));
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

} // namespace

namespace {
// Blur and 90 CW from the menus on a library style: the style saved afterwards is the blurred
// picture turned, every pixel of it kept, and the child window fits the turned size.
TEST(CorvaneProgram, BlurAndNinetyClockwiseOnALibraryStyleTurnTheBlurredPictureAndRefitTheWindow)
{
    CTestTree tree("libraries");
    const CString picture = tree / "Des\\style\\0\\衬衫\\style.bmp";
    std::string before = AfxTestReadFile(picture);
    const int w = 60, h = 80;
    ASSERT_EQ(before.size(), 54u + 180u * 80u);
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hView = OpenShirtStyle(run, hFrame);
    ASSERT_NE(hView, nullptr);
    CRect rcClient;
    GetClientRect(hView, &rcClient);
    EXPECT_EQ(CSize(w, h), rcClient.Size());

    PostCommand(hFrame, 32925); // Image > Filter > Blur
    PostCommand(hFrame, 32919); // Image > Rotate > 90 CW
    ASSERT_TRUE(run.WaitForIdle());
    WaitUntil([&] { return GetClientRect(hView, &rcClient) && rcClient.Size() == CSize(h, w); });
    EXPECT_EQ(CSize(h, w), rcClient.Size()) << "the child window fits the turned picture";
    MakeOld(picture);
    ULONGLONG nOld = WriteTime(picture);
    PostCommand(hFrame, 57603); // Save
    ASSERT_TRUE(WaitForSaved(picture, nOld, 54u + 240u * 60u));
    const std::string after = AfxTestReadFile(picture);

    // What the file should hold: the blur over the whole picture, then the exact turn.
    std::vector<uint8_t> bits(before.begin() + 54, before.end());
    GeoPixels px{bits.data(), w, h, 180, 3};
    FilterMap whole;
    whole.Reset(GeoRect{0, 0, w, h});
    whole.Include(GeoRect{0, 0, w, h});
    ASSERT_TRUE(ApplyConvolution(px, whole, BlurKernel()));
    auto blurred = [&](int x, int y) {
        const uint8_t* p = px.At(x, y);
        return (long)(p[2] << 16 | p[1] << 8 | p[0]);
    };
    for (int i = 0; i < w; i++)
        for (int j = 0; j < h; j++)
            ASSERT_EQ(FilePixel(after, j, i), blurred(i, h - 1 - j)) << j << "," << i;
    EXPECT_EQ(FilePixel(after, 60, 30), 0xC81E1EL) << "the red top, now on the right, inside stays";
    EXPECT_EQ(FilePixel(after, 20, 30), 0x1E1EC8L) << "the blue bottom, now on the left";
    EXPECT_NE(FilePixel(after, 0, 30), 0xFFFFFFL) << "no white column";
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}
} // namespace

namespace {
// A 24-bit BMP file of w x h, the pixels as 0xRRGGBB with row 0 at the top.
std::string BmpBytes(int w, int h, const std::function<long(int, int)>& pixel)
{
    const size_t stride = ((size_t)w * 3 + 3) & ~(size_t)3, size = 54 + stride * h;
    std::string out(size, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            out[at + i] = (char)(v >> (8 * i));
    };
    out[0] = 'B', out[1] = 'M';
    put32(2, (uint32_t)size);
    put32(10, 54);
    put32(14, 40);
    put32(18, (uint32_t)w);
    put32(22, (uint32_t)h);
    out[26] = 1, out[28] = 24;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const long v = pixel(x, y);
            const size_t at = 54 + (size_t)(h - 1 - y) * stride + (size_t)x * 3;
            out[at] = (char)(v & 0xFF), out[at + 1] = (char)((v >> 8) & 0xFF), out[at + 2] = (char)((v >> 16) & 0xFF);
        }
    return out;
}

// Saves the style once the program is idle and reads the file written; empty when no file of
// that size came.
std::string SaveStyle(const CProgramRun& run, HWND hFrame, const CString& picture, size_t nSize)
{
    if (!run.WaitForIdle())
        return std::string();
    MakeOld(picture);
    const ULONGLONG nOld = WriteTime(picture);
    PostCommand(hFrame, 57603); // Save
    return WaitForSaved(picture, nOld, nSize) ? AfxTestReadFile(picture) : std::string();
}

// Insert Temple from the menu: the design template library's item blended over the style at
// its middle, white left out; Delete Temple brings back every pixel of the style.
TEST(CorvaneProgram, ATemplateFromTheLibraryIsBlendedAtTheMiddleAndDeletedAgain)
{
    CTestTree tree("libraries");
    const CString picture = tree / "Des\\style\\0\\衬衫\\style.bmp";
    const std::string before = AfxTestReadFile(picture);
    ASSERT_EQ(before.size(), 54u + 180u * 80u);
    // The library's one template of its first category: blue on the left, white on the right.
    ASSERT_TRUE(AfxTestWriteFile(tree / "Des\\model\\0\\shirt\\style.bmp",
                                 BmpBytes(20, 20, [](int x, int) { return x < 10 ? 0x0000FAL : 0xFFFFFFL; })));
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    HWND hView = OpenShirtStyle(run, hFrame);
    ASSERT_NE(hView, nullptr);

    PostCommand(hFrame, 32949); // Edit > Insert Temple
    HWND hChoose = run.WaitForWindow([](HWND h) { return IsWindowVisible(h) && ChildWithId(h, 1127) != nullptr; });
    ASSERT_NE(hChoose, nullptr);
    PostButton(hChoose, IDOK);
    const std::string after = SaveStyle(run, hFrame, picture, before.size());
    ASSERT_EQ(after.size(), before.size());
    // 20 x 20 on 60 x 80 lies at (20, 30); Diaphaneity 0 blends opaquely.
    for (int y = 0; y < 80; y++)
        for (int x = 0; x < 60; x++) {
            const bool bBlue = x >= 20 && x < 30 && y >= 30 && y < 50;
            ASSERT_EQ(FilePixel(after, x, y), bBlue ? 0x0000FAL : FilePixel(before, x, y)) << x << "," << y;
        }

    PostCommand(hFrame, 32950); // Edit > Delete Temple
    const std::string restored = SaveStyle(run, hFrame, picture, before.size());
    ASSERT_EQ(restored.size(), before.size());
    EXPECT_EQ(restored.substr(54), before.substr(54));
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}
} // namespace
