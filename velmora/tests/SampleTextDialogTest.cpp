// The sample-text dialog as an outside caller runs it: through the export, driven by window
// messages in its own modal loop, found by its caption.
#include "Canvas.h"
#include "SampleTextDriver.h"
#include "Velmora.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kKey[] = "_Plomb_";

enum {
    idVerticalUp = 2000,
    idVerticalDown = 2002,
    idHorizontalLeft = 2003,
    idHorizontalCenter = 2004,
    idHorizontalRight = 2005,
    idSampleText = 2007,
    idPreview = 2008,
    idHeight = 2009,
    idApply = 2011,
    idBold = 2016,
    idPosX = 2027,
    idMoreDisplay = 2032,
    idMoreInput = 2033,
    idMarkerInput = 2036,
    idMarkerDisplay = 2037,
};

// The .shx files of the fonts folder beside the library, which the dialog lists.
std::vector<CString> FontFilesBesideTheLibrary()
{
    const CString strDll = AfxGetModuleFileName(GetModuleHandleW(L"Velmora.dll"));
    std::vector<CString> files;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strDll.Left(strDll.ReverseFind('\\') + 1) + "Fonts\\*.shx");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory())
            files.push_back(finder.GetFileName());
    }
    std::sort(files.begin(), files.end(), [](const CString& a, const CString& b) { return strcmp(a, b) < 0; });
    return files;
}

// Runs the dialog with the script; the export's result.
bool RunDialog(_FontDispPurpoAdjParam& block, CSampleTextDriver::Script script)
{
    CSampleTextDriver driver(std::move(script));
    const bool bResult = ShapeGetSampleTextFormatDefine(block);
    EXPECT_TRUE(driver.Ran()) << "the dialog never showed";
    return bResult;
}

CRect WindowRect(HWND h)
{
    CRect rc;
    ::GetWindowRect(h, &rc);
    return rc;
}

// The red pixels of the preview, read back from the screen.
std::vector<bool> PreviewInk(HWND hDlg)
{
    HWND hPreview = ::GetDlgItem(hDlg, idPreview);
    CRect rc;
    ::GetClientRect(hPreview, &rc);
    CCanvas canvas(rc.Width(), rc.Height());
    HDC hdc = ::GetDC(hPreview);
    ::BitBlt(canvas.Dc(), 0, 0, rc.Width(), rc.Height(), hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(hPreview, hdc);
    std::vector<bool> ink;
    for (int y = 0; y < rc.Height(); ++y)
        for (int x = 0; x < rc.Width(); ++x)
            ink.push_back(canvas.Red(x, y));
    return ink;
}

int Count(const std::vector<bool>& ink) { return (int)std::count(ink.begin(), ink.end(), true); }

TEST(SampleTextDialog, ListsTheLanguagesThenTheFontFilesAndTurnsTheChoiceIntoTheBigFont)
{
    const std::vector<CString> files = FontFilesBesideTheLibrary();
    ASSERT_FALSE(files.empty());
    struct {
        int entry;
        const char* bigFont; // null: the entry's own text
    } cases[] = {{0, "ChineseSimp.SHX"}, {1, "ChineseTrad.shx"}, {2, "Japanese.shx"}, {3, "Korean.shx"}, {4, nullptr}};
    for (const auto& c : cases) {
        _FontDispPurpoAdjParam block(0, 0);
        CString strEntry;
        ASSERT_TRUE(RunDialog(block, [&](HWND hDlg) {
            std::vector<CString> entries = FontEntries(hDlg);
            ASSERT_EQ(entries.size(), files.size() + 4);
            EXPECT_EQ(entries[0], CString("简体"));
            EXPECT_EQ(entries[1], CString("繁体"));
            EXPECT_EQ(entries[2], CString("日文"));
            EXPECT_EQ(entries[3], CString("韩文"));
            std::vector<CString> listed(entries.begin() + 4, entries.end());
            std::sort(listed.begin(), listed.end(), [](const CString& a, const CString& b) { return strcmp(a, b) < 0; });
            EXPECT_EQ(listed, files);
            strEntry = entries[c.entry];
            ChooseFont(hDlg, c.entry);
            PressButton(hDlg, IDOK);
        })) << c.entry;
        EXPECT_STREQ(block.bigFont, c.bigFont != nullptr ? c.bigFont : (const char*)strEntry) << c.entry;
        EXPECT_EQ(_kzr_ReceiveMSG(kKey), 1);
        EXPECT_EQ(_kzr_ReceiveMSG_Ex(kKey, kVelmoraFontEntryMailbox), c.entry);
    }
}

// The row of the preview with the most ink.
int DensestRow(const std::vector<bool>& ink, int nWidth)
{
    int nBest = -1, nRow = -1;
    for (int y = 0; y * nWidth < (int)ink.size(); ++y) {
        const int n = (int)std::count(ink.begin() + y * nWidth, ink.begin() + (y + 1) * nWidth, true);
        if (n > nBest) {
            nBest = n;
            nRow = y;
        }
    }
    return nRow;
}

TEST(SampleTextDialog, BoldPreviewsWithADashedRedPenAndNormalWithASolidOne)
{
    _FontDispPurpoAdjParam block(0, 0);
    std::vector<bool> solid, dashed;
    CRect rcPreview;
    EXPECT_FALSE(RunDialog(block, [&](HWND hDlg) {
        ::GetClientRect(::GetDlgItem(hDlg, idPreview), &rcPreview);
        SetItemText(hDlg, idSampleText, "TTTT");
        if (Checked(hDlg, idBold))
            ClickCheck(hDlg, idBold);
        PressButton(hDlg, idApply);
        solid = PreviewInk(hDlg);
        ClickCheck(hDlg, idBold);
        ASSERT_TRUE(Checked(hDlg, idBold));
        PressButton(hDlg, idApply);
        dashed = PreviewInk(hDlg);
        PressButton(hDlg, IDCANCEL);
    }));
    ASSERT_EQ(solid.size(), dashed.size());
    const int nSolid = Count(solid), nDashed = Count(dashed);
    EXPECT_GT(nSolid, 200);
    // The same strokes with gaps in them.
    EXPECT_GT(nDashed, nSolid / 3);
    EXPECT_LT(nDashed, nSolid * 9 / 10);
    int nOutside = 0;
    for (size_t i = 0; i < solid.size(); ++i)
        nOutside += dashed[i] && !solid[i];
    EXPECT_LT(nOutside, nDashed / 20);
    // Upright: the bars of the T's lie in the upper half.
    EXPECT_LT(DensestRow(solid, rcPreview.Width()), rcPreview.Height() / 2);
}

TEST(SampleTextDialog, RadioButtonsGiveTheAlignmentFlags)
{
    struct {
        int vertical, horizontal;
        int32_t vFlag, hFlag;
    } cases[] = {{idVerticalDown, idHorizontalCenter, 32, 2}, {idVerticalUp, idHorizontalRight, 8, 4},
                 {idVerticalUp + 1, idHorizontalLeft, 16, 1}};
    for (const auto& c : cases) {
        _FontDispPurpoAdjParam block(0, 0);
        ASSERT_TRUE(RunDialog(block, [&](HWND hDlg) {
            ClickCheck(hDlg, c.vertical);
            ClickCheck(hDlg, c.horizontal);
            PressButton(hDlg, IDOK);
        }));
        EXPECT_EQ(block.align.vertical, c.vFlag);
        EXPECT_EQ(block.align.horizontal, c.hFlag);
        EXPECT_EQ(block.align.combined, c.vFlag + c.hFlag);
    }
}

TEST(SampleTextDialog, NextCallShowsWhatOkReturnedAndCancelChangesNothing)
{
    _FontDispPurpoAdjParam first(0, 0);
    ASSERT_TRUE(RunDialog(first, [](HWND hDlg) {
        ChooseFont(hDlg, 2);
        SetItemText(hDlg, idSampleText, "ABC 样本");
        SetItemText(hDlg, idHeight, "25");
        SetItemText(hDlg, idPosX, "3.5");
        if (!Checked(hDlg, idBold))
            ClickCheck(hDlg, idBold);
        PressButton(hDlg, IDOK);
    }));
    EXPECT_STREQ(first.text, "ABC 样本");
    EXPECT_EQ(first.height, 25.0);
    EXPECT_EQ(first.position.x, 3.5);
    EXPECT_EQ(first.bold, 1);
    EXPECT_EQ(first.hdc, 0); // the preview's context went with the dialog

    // Shown again; an Apply then Cancel leaves the format and the caller's block alone.
    for (UINT uEnd : {(UINT)IDCANCEL, (UINT)WM_CLOSE}) {
        _FontDispPurpoAdjParam untouched(0, 0);
        untouched.height = 77;
        _FontDispPurpoAdjParam block = untouched;
        EXPECT_FALSE(RunDialog(block, [&](HWND hDlg) {
            EXPECT_EQ(FontSelection(hDlg), 2);
            EXPECT_EQ(ItemText(hDlg, kFontComboId), CString("日文"));
            EXPECT_EQ(ItemText(hDlg, idSampleText), CString("ABC 样本"));
            EXPECT_EQ(ItemText(hDlg, idHeight), CString("25"));
            EXPECT_EQ(ItemText(hDlg, idPosX), CString("3.5"));
            EXPECT_TRUE(Checked(hDlg, idBold));
            SetItemText(hDlg, idHeight, "40");
            PressButton(hDlg, idApply);
            if (uEnd == IDCANCEL)
                PressButton(hDlg, IDCANCEL);
            else
                ::SendMessageW(hDlg, WM_CLOSE, 0, 0);
        }));
        EXPECT_EQ(memcmp(&block, &untouched, sizeof block), 0);
        EXPECT_EQ(_kzr_ReceiveMSG(kKey), 0);
    }

    _FontDispPurpoAdjParam again(0, 0);
    ASSERT_TRUE(RunDialog(again, [](HWND hDlg) { PressButton(hDlg, IDOK); }));
    EXPECT_STREQ(again.bigFont, "Japanese.shx");
    EXPECT_STREQ(again.text, first.text);
    EXPECT_EQ(again.height, 25.0);
    EXPECT_EQ(again.position.x, 3.5);
}

TEST(SampleTextDialog, AValueTheFieldCannotTakeKeepsTheDialogOpenWithOneMessage)
{
    CMessageBoxScript boxes;
    _FontDispPurpoAdjParam block(0, 0);
    ASSERT_TRUE(RunDialog(block, [&](HWND hDlg) {
        SetItemText(hDlg, idHeight, "25");
        PressButton(hDlg, idApply);
        SetItemText(hDlg, idHeight, "abc");
        PressButton(hDlg, IDOK);
        EXPECT_TRUE(::IsWindowVisible(hDlg));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, CString("Please enter a number."));
        SetItemText(hDlg, idHeight, "30");
        PressButton(hDlg, IDOK);
    }));
    EXPECT_EQ(block.height, 30.0);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(SampleTextDialog, LongSampleTextIsCutAtACharacterBoundary)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "字";
    _FontDispPurpoAdjParam block(0, 0);
    ASSERT_TRUE(RunDialog(block, [&](HWND hDlg) {
        SetItemText(hDlg, idSampleText, text.c_str());
        PressButton(hDlg, IDOK);
    }));
    EXPECT_EQ(std::string(block.text), text.substr(0, 254));
}

TEST(SampleTextDialog, FlagsThatAreNoChoiceShowMiddleAndLeft)
{
    // The fitting export leaves its block in the library's current format.
    CCanvas canvas(100, 40);
    _FontDispPurpoAdjParam drawn((int32_t)(LONG_PTR)canvas.Dc(), 0);
    drawn.align.vertical = 0;
    drawn.align.horizontal = 3;
    ASSERT_TRUE(ShapeDrawInfoEx_Ex_(drawn));
    _FontDispPurpoAdjParam block(0, 0);
    EXPECT_FALSE(RunDialog(block, [](HWND hDlg) {
        EXPECT_TRUE(Checked(hDlg, idVerticalUp + 1));
        EXPECT_TRUE(Checked(hDlg, idHorizontalLeft));
        PressButton(hDlg, IDCANCEL);
    }));
}

TEST(SampleTextDialog, MoreButtonsCollapseToTheirMarkersAndExpandAgain)
{
    struct {
        int button, marker;
    } cases[] = {{idMoreInput, idMarkerInput}, {idMoreDisplay, idMarkerDisplay}};
    _FontDispPurpoAdjParam block(0, 0);
    EXPECT_FALSE(RunDialog(block, [&](HWND hDlg) {
        const CRect rcFull = WindowRect(hDlg);
        for (const auto& c : cases) {
            const CRect rcMarker = WindowRect(::GetDlgItem(hDlg, c.marker));
            PressButton(hDlg, c.button);
            const CRect rcCollapsed = WindowRect(hDlg);
            EXPECT_EQ(rcCollapsed.TopLeft(), rcFull.TopLeft());
            EXPECT_EQ(rcCollapsed.right, rcMarker.right);
            EXPECT_EQ(rcCollapsed.bottom, rcMarker.bottom);
            EXPECT_EQ(ItemText(hDlg, c.button), CString("More >>"));
            for (HWND h = ::GetWindow(hDlg, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
                CRect rcCommon;
                const bool bInside = rcCommon.IntersectRect(WindowRect(h), rcMarker) != FALSE;
                EXPECT_EQ(::IsWindowEnabled(h) != FALSE, bInside) << ::GetDlgCtrlID(h);
            }

            PressButton(hDlg, c.button);
            const CRect rcAgain = WindowRect(hDlg);
            EXPECT_EQ(rcAgain, rcFull);
            EXPECT_EQ(ItemText(hDlg, c.button), CString("More <<"));
            for (HWND h = ::GetWindow(hDlg, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
                EXPECT_TRUE(::IsWindowEnabled(h)) << ::GetDlgCtrlID(h);
        }
        PressButton(hDlg, IDCANCEL);
    }));
}

} // namespace
