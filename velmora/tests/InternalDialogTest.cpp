// The sample-text dialog from inside: its pens and device context, the hidden Browse button, and
// a copy of the library whose fonts folder holds no font.
#include "LibraryCopy.h"
#include "SampleTextDlg.h"
#include "SampleTextDriver.h"
#include "Velmora.h"
#include "resource.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

LOGPEN PenOf(HGDIOBJ hPen)
{
    LOGPEN lp = {};
    ::GetObjectW(hPen, sizeof lp, &lp);
    return lp;
}

// The base on the sample-text template, with a caption pair of its own and the button given up
// while expanded.
class CVetoingDialog : public CExpandingDialog {
public:
    CVetoingDialog() : CExpandingDialog(IDD_SAMPLETEXT, nullptr, IDC_MARKER_INPUT, IDC_MORE_INPUT, "Show", "Hide", 0) {}
    bool OnDialogExpanding(int current) override
    {
        asked.push_back(current);
        return !veto;
    }
    void OnDialogExpanded(int newState) override { told.push_back(newState); }
    bool veto = false;
    std::vector<int> asked, told;
};

TEST(InternalExpandingDialog, OpensCollapsedAndExpandsUnlessRefused)
{
    CVetoingDialog dlg;
    CSampleTextDriver driver([&](HWND hDlg) {
        CRect rcDialog, rcMarker;
        ::GetWindowRect(hDlg, &rcDialog);
        ::GetWindowRect(::GetDlgItem(hDlg, IDC_MARKER_INPUT), &rcMarker);
        EXPECT_EQ(dlg.expanded, 0);
        EXPECT_EQ(rcDialog.BottomRight(), rcMarker.BottomRight());
        EXPECT_EQ(ItemText(hDlg, IDC_MORE_INPUT), CString("Show"));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_PREVIEW)));

        // Outside the sample-text dialog's own buttons a click on the toggle does nothing.
        PressButton(hDlg, IDC_MORE_INPUT);
        EXPECT_EQ(dlg.expanded, 0);

        dlg.veto = true;
        EXPECT_FALSE(dlg.Expand(1));
        EXPECT_EQ(dlg.expanded, 0);
        dlg.veto = false;
        EXPECT_TRUE(dlg.Expand(1));
        EXPECT_TRUE(dlg.Expand(1)); // already so: nothing is asked
        CRect rcFull;
        ::GetWindowRect(hDlg, &rcFull);
        EXPECT_EQ(CSize(rcFull.Width(), rcFull.Height()), *dlg.fullSize);
        EXPECT_GT(rcFull.bottom, rcMarker.bottom);
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_PREVIEW)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_MORE_INPUT)));
        EXPECT_EQ(dlg.asked, (std::vector<int>{1, 0, 0}));
        EXPECT_EQ(dlg.told, (std::vector<int>{0, 1}));
        PressButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.Ran());
}

TEST(InternalSampleText, EachApplyReplacesThePenAndTheDialogGivesEverythingBack)
{
    CSampleTextDlg dlg;
    HGDIOBJ hLast = nullptr;
    CSampleTextDriver driver([&](HWND hDlg) {
        const HDC hdc = dlg.previewDC.GetSafeHdc();
        ASSERT_NE(hdc, nullptr);
        HGDIOBJ hPrevious = dlg.pen.m_hObject;
        EXPECT_EQ(PenOf(hPrevious).lopnStyle, (UINT)PS_SOLID);
        for (bool bBold : {false, true, true, false}) {
            if (Checked(hDlg, IDC_BOLD) != bBold)
                ClickCheck(hDlg, IDC_BOLD);
            PressButton(hDlg, IDC_APPLY);
            HGDIOBJ hPen = dlg.pen.m_hObject;
            EXPECT_NE(hPen, hPrevious);
            EXPECT_EQ(::GetObjectType(hPrevious), 0u) << "the replaced pen was not deleted";
            EXPECT_EQ(::GetCurrentObject(hdc, OBJ_PEN), hPen);
            const LOGPEN lp = PenOf(hPen);
            EXPECT_EQ(lp.lopnStyle, bBold ? (UINT)PS_DASH : (UINT)PS_SOLID);
            EXPECT_EQ(lp.lopnColor, RGB(255, 0, 0));
            EXPECT_EQ(lp.lopnWidth.x, 0);
            hPrevious = hPen;
        }
        hLast = hPrevious;
        PressButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(dlg.previewDC.GetSafeHdc(), nullptr);
    EXPECT_EQ(dlg.pen.m_hObject, nullptr);
    EXPECT_EQ(::GetObjectType(hLast), 0u);
}

TEST(InternalSampleText, ListsTheFontsFolderWithoutMovingTheCurrentOne)
{
    CTempFolder temp;
    const CString strBefore = AfxGetCurrentDirectory();
    ASSERT_TRUE(AfxSetCurrentDirectory(temp.Path()));
    _FontDispPurpoAdjParam block(0, 0);
    CString strCurrentDuring;
    size_t nEntries = 0;
    {
        CSampleTextDriver driver([&](HWND hDlg) {
            strCurrentDuring = AfxGetCurrentDirectory();
            nEntries = FontEntries(hDlg).size();
            PressButton(hDlg, IDCANCEL);
        });
        EXPECT_FALSE(ShapeGetSampleTextFormatDefine(block));
    }
    const CString strAfter = AfxGetCurrentDirectory();
    AfxSetCurrentDirectory(strBefore);
    EXPECT_GT(nEntries, 4u);
    EXPECT_EQ(strCurrentDuring, temp.Path());
    EXPECT_EQ(strAfter, temp.Path());
    EXPECT_TRUE(g_strSampleFontsFolder.Right(7).CompareNoCase("\\Fonts\\") == 0) << (LPCTSTR)g_strSampleFontsFolder;
}

// The folder of the chosen file is what comes before its name, even where the name occurs in
// the folder's own name too.
TEST(InternalSampleText, BrowseTakesTheChosenFilesFolder)
{
    CTempFolder temp;
    const CString strFolder = temp / "Big.shx fonts";
    ASSERT_TRUE(AfxCreateFolder(strFolder));
    ASSERT_TRUE(AfxTestWriteFile(strFolder + "\\Big.shx", "x"));
    _FontDispPurpoAdjParam block(0, 0);
    CSampleTextDriver driver([&](HWND hDlg) {
        AfxSetDialogTestHook(AfxTestFileAnswer(strFolder + "\\Big.shx"));
        PressButton(hDlg, IDC_BROWSE);
        PressButton(hDlg, IDOK);
    });
    ASSERT_TRUE(ShapeGetSampleTextFormatDefine(block));
    EXPECT_STREQ(block.fontsFolder, strFolder + "\\");
}

TEST(InternalSampleText, FolderWithoutFontsLeavesTheComboEmptyAndTakesTheTypedName)
{
    CTempFolder temp;
    ASSERT_TRUE(CopyLibraryTo(temp.Path()));
    ASSERT_TRUE(AfxCreateFolder(temp / "Fonts"));
    ASSERT_TRUE(AfxTestWriteFile(temp / "Fonts\\readme.txt", "no fonts here"));
    HMODULE h = LoadLibraryW(AfxGbkToWide(temp / "Velmora.dll").c_str());
    ASSERT_NE(h, nullptr);
    auto getFormat = LibraryExport<bool(__stdcall*)(_FontDispPurpoAdjParam&)>(h, "ShapeGetSampleTextFormatDefine");
    ASSERT_NE(getFormat, nullptr);
    _FontDispPurpoAdjParam block(0, 0);
    {
        CSampleTextDriver driver([&](HWND hDlg) {
            EXPECT_TRUE(FontEntries(hDlg).empty());
            EXPECT_EQ(FontSelection(hDlg), -1);
            TypeFont(hDlg, "Mine.shx");
            PressButton(hDlg, IDOK);
        });
        EXPECT_TRUE(getFormat(block));
        EXPECT_TRUE(driver.Ran());
    }
    EXPECT_STREQ(block.bigFont, "Mine.shx");
    FreeLibrary(h);
}

} // namespace
