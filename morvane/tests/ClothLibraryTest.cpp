// The cloth library, dialog 121, driven through its controls as a user's choices and clicks
// would, on the generated style database with a source style "Donor" added to Jacket.
#include "FrameFixture.h"
#include "SizeTable.h"
#include "core/PieceNameTable.h"
#include "dialogs/ClothLibraryDlg.h"

#include <algorithm>
#include <functional>

namespace {

// The entries of a dialog's combo or list box, and a combo box's selected entry.
Texts ControlItems(CWnd* pDlg, UINT nID)
{
    HWND hControl = ::GetDlgItem(pDlg->m_hWnd, (int)nID);
    wchar_t className[32] = L"";
    ::GetClassNameW(hControl, className, 32);
    bool bList = lstrcmpiW(className, L"ListBox") == 0;
    Texts texts;
    int nCount = (int)::SendMessageW(hControl, bList ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        wchar_t text[256] = L"";
        ::SendMessageW(hControl, bList ? LB_GETTEXT : CB_GETLBTEXT, i, (LPARAM)text);
        texts.push_back(CString(AfxWideToGbk(text).c_str()));
    }
    return texts;
}

CString ComboSelected(CWnd* pDlg, UINT nID)
{
    HWND hControl = ::GetDlgItem(pDlg->m_hWnd, (int)nID);
    int nSel = (int)::SendMessageW(hControl, CB_GETCURSEL, 0, 0);
    Texts texts = ControlItems(pDlg, nID);
    return nSel >= 0 && nSel < (int)texts.size() ? texts[nSel] : CString();
}

// Writes a file, making its folders first.
bool Put(LPCTSTR lpszPath, const std::string& bytes)
{
    CString folder = lpszPath;
    folder = folder.Left(folder.ReverseFind('\\'));
    return AfxCreateFolderPath(folder) && AfxTestWriteFile(lpszPath, bytes);
}

Texts Sorted(Texts texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The dialog with its controls in reach of the test.
class CClothDlgUnderTest : public CClothLibraryDlg {
public:
    using CClothLibraryDlg::CClothLibraryDlg;

    // Runs the dialog modally with fnDrive once it is initialised; Cancel when fnDrive left it open.
    INT_PTR Run(const std::function<void(CClothDlgUnderTest&)>& fnDrive)
    {
        AfxSetDialogTestHook([this, fnDrive](CDialog*) {
            fnDrive(*this);
            if (!m_bEnded)
                Press(IDC_CLOTH_CANCEL);
        });
        return DoModal();
    }

    CComboBox& Combo(UINT nID)
    {
        switch (nID) {
        case IDC_CLOTH_STYLE_TYPE:
            return m_comboStyleType;
        case IDC_CLOTH_DEST_STYLE:
            return m_comboDestStyle;
        case IDC_CLOTH_DEST_SIZE:
            return m_comboDestSize;
        case IDC_CLOTH_DEST_TYPE:
            return m_comboDestType;
        case IDC_CLOTH_SOURCE_STYLE:
            return m_comboSourceStyle;
        case IDC_CLOTH_SOURCE_SIZE:
            return m_comboSourceSize;
        default:
            return m_comboSourceType;
        }
    }
    CListBox& List(UINT nID) { return nID == IDC_CLOTH_DEST_PIECES ? m_listDest : m_listSource; }

    Texts Items(UINT nID) { return ControlItems(this, nID); }
    Texts SortedItems(UINT nID) { return Sorted(Items(nID)); }
    CString Selected(UINT nID) { return ComboSelected(this, nID); }
    // Picks an entry of a combo box as the user would.
    void Choose(UINT nID, LPCTSTR lpszText)
    {
        int nItem = Combo(nID).FindStringExact(-1, lpszText);
        EXPECT_GE(nItem, 0) << lpszText;
        Combo(nID).SetCurSel(nItem);
        SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), (LPARAM)Combo(nID).m_hWnd);
    }
    // Selects exactly these entries of a piece list.
    void Pick(UINT nID, std::initializer_list<LPCTSTR> texts)
    {
        List(nID).SetSel(-1, FALSE);
        for (LPCTSTR text : texts) {
            int nItem = List(nID).FindStringExact(-1, text);
            EXPECT_GE(nItem, 0) << text;
            List(nID).SetSel(nItem, TRUE);
        }
        SendMessage(WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), (LPARAM)List(nID).m_hWnd);
    }
    void PickAll(UINT nID)
    {
        List(nID).SetSel(-1, TRUE);
        SendMessage(WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), (LPARAM)List(nID).m_hWnd);
    }
    void Press(UINT nID)
    {
        if (nID == IDC_CLOTH_OK || nID == IDC_CLOTH_CANCEL)
            m_bEnded = true;
        SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)GetDlgItem(nID)->m_hWnd);
    }
    BOOL Enabled(UINT nID) { return GetDlgItem(nID)->IsWindowEnabled(); }

private:
    bool m_bEnded = false;
};

class ClothLibrary : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The destination: Coat of the current type Jacket (folder 2, sizes S M L, base M).
        CUserProfile& profile = MorvaneProfile();
        profile.m_strStyleType = "Jacket";
        profile.m_strStyleName = "Coat";
        // The source: Donor (folder 9, sizes S M L, base L), one pattern type with Front and Back.
        ASSERT_TRUE(WritePrivateProfileString("Jacket", "Donor", "9,", m_tree.Pattern("style.set")));
        ASSERT_TRUE(Put(Donor("ban.nam"), "front\r"));
        ASSERT_TRUE(Put(Donor("D\\size.d"), TableBytes({"S", "M", "L"}, 2)));
        for (LPCTSTR piece : {"P0\\Front.L", "P0\\Back.L", "P0\\Back.M"})
            ASSERT_TRUE(Put(Donor(piece), (LPCTSTR)(CString("donor ") + piece)));
    }
    CString Donor(LPCTSTR lpszRelative) const { return m_tree.Pattern(CString("9\\") + lpszRelative); }
    CString Coat(LPCTSTR lpszRelative) const { return m_tree.Pattern(CString("2\\") + lpszRelative); }
    static std::string TableBytes(std::initializer_list<const char*> sizes, int nBase)
    {
        CSizeTableBlock table(kSizeTableCurrent);
        int nCell = 1;
        for (const char* size : sizes)
            table.PutCellText(0, nCell++, size);
        table.PutBasicSizeCell(nBase);
        return SizeTableFileBytes(table);
    }
    // Coat's P0 holds exactly these pieces.
    void CoatPieces(std::initializer_list<LPCTSTR> files)
    {
        AfxTestRemoveTree(Coat("P0"));
        ASSERT_TRUE(AfxCreateFolder(Coat("P0")));
        for (LPCTSTR file : files)
            ASSERT_TRUE(Put(Coat(CString("P0\\") + file), (LPCTSTR)(CString("coat ") + file)));
    }
    Texts FilesOf(LPCTSTR lpszFolder)
    {
        Texts files;
        for (const CString& entry : FolderListing(lpszFolder))
            files.push_back(entry.Left(entry.Find('=')));
        return files;
    }
    void ChooseDonor(CClothDlgUnderTest& dlg) { dlg.Choose(IDC_CLOTH_SOURCE_STYLE, "Donor"); }
};

TEST_F(ClothLibrary, Command125ShowsTheCurrentStyleBesideTheFirstStyleOfItsType)
{
    CString caption;
    Texts types, destStyles, sourceStyles, destSizes, destTypes, destPieces, sourcePieces;
    CString destStyle, destSize, sourceSize;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        pDlg->GetWindowText(caption);
        types = ControlItems(pDlg, IDC_CLOTH_STYLE_TYPE);
        destStyles = ControlItems(pDlg, IDC_CLOTH_DEST_STYLE);
        sourceStyles = ControlItems(pDlg, IDC_CLOTH_SOURCE_STYLE);
        destStyle = ComboSelected(pDlg, IDC_CLOTH_DEST_STYLE);
        destSizes = ControlItems(pDlg, IDC_CLOTH_DEST_SIZE);
        destSize = ComboSelected(pDlg, IDC_CLOTH_DEST_SIZE);
        destTypes = ControlItems(pDlg, IDC_CLOTH_DEST_TYPE);
        destPieces = Sorted(ControlItems(pDlg, IDC_CLOTH_DEST_PIECES));
        sourceSize = ComboSelected(pDlg, IDC_CLOTH_SOURCE_SIZE);
        sourcePieces = Sorted(ControlItems(pDlg, IDC_CLOTH_SOURCE_PIECES));
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLOTH_CANCEL, BN_CLICKED));
    });
    Command(ID_CLOTHES_LIBRARY);
    EXPECT_EQ(caption, "Management of Cloth Library");
    EXPECT_EQ(Sorted(types), Sorted({"Jacket", "女装", "男装", "童装"}));
    EXPECT_EQ(destStyles, (Texts{"Coat", "Blazer", "Sample", "Donor"}));
    EXPECT_EQ(sourceStyles, destStyles);
    EXPECT_EQ(destStyle, "Coat");
    EXPECT_EQ(destSizes, (Texts{"S", "M", "L"}));
    EXPECT_EQ(destSize, "M") << "the base size";
    EXPECT_EQ(destTypes, (Texts{"front", "back", "sleeve"}));
    EXPECT_EQ(destPieces, (Texts{"FACING", "FRONT"}));
    EXPECT_EQ(sourceSize, "M") << "the first style of the type is Coat itself";
    EXPECT_EQ(sourcePieces, (Texts{"FACING", "FRONT"}));
}

TEST_F(ClothLibrary, CancelChangesNothingWhateverWasMoved)
{
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    CClothDlgUnderTest dlg(m_pFrame);
    EXPECT_EQ(dlg.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        d.Press(IDC_CLOTH_ADD_ALL);
        d.Press(IDC_CLOTH_CLEAR_ALL);
        d.Press(IDC_CLOTH_CANCEL);
    }), IDCANCEL);
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
}

TEST_F(ClothLibrary, OkCopiesAddedPiecesFromTheSourceSizeToTheDestinationSize)
{
    CoatPieces({"Front.M", "Back.M"});
    ASSERT_TRUE(AfxTestWriteFile(Coat("P0\\Back.M"), "coat's own"));
    CClothDlgUnderTest dlg(m_pFrame);
    Texts afterAdd;
    dlg.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        EXPECT_EQ(d.Selected(IDC_CLOTH_SOURCE_SIZE), "L");
        d.Choose(IDC_CLOTH_DEST_SIZE, "S"); // nothing of size S yet
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_PIECES), Texts{});
        d.Press(IDC_CLOTH_ADD_ALL);
        afterAdd = d.SortedItems(IDC_CLOTH_DEST_PIECES);
        d.Press(IDC_CLOTH_OK);
    });
    EXPECT_EQ(afterAdd, (Texts{"Back", "Front"}));
    EXPECT_EQ(AfxTestReadFile(Coat("P0\\Front.S")), "donor P0\\Front.L");
    EXPECT_EQ(AfxTestReadFile(Coat("P0\\Back.S")), "donor P0\\Back.L");
    EXPECT_EQ(AfxTestReadFile(Coat("P0\\Back.M")), "coat's own") << "the other sizes stay";

    // With destination size M, Back.M exists already and is not overwritten.
    CClothDlgUnderTest again(m_pFrame);
    again.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        d.Pick(IDC_CLOTH_SOURCE_PIECES, {"Back"});
        d.Press(IDC_CLOTH_ADD);
        d.Press(IDC_CLOTH_OK);
    });
    EXPECT_EQ(AfxTestReadFile(Coat("P0\\Back.M")), "coat's own");
}

TEST_F(ClothLibrary, AnEntryThatBeginsWithTheNameCountsAsHoldingIt)
{
    CoatPieces({"Front2.M"});
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        d.Pick(IDC_CLOTH_SOURCE_PIECES, {"Front"});
        EXPECT_TRUE(d.Enabled(IDC_CLOTH_ADD));
        EXPECT_FALSE(d.Enabled(IDC_CLOTH_SUBTRACT));
        d.Press(IDC_CLOTH_ADD);
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_PIECES), Texts{"Front2"});
        EXPECT_EQ(d.List(IDC_CLOTH_SOURCE_PIECES).GetSelCount(), 0);
        EXPECT_FALSE(d.Enabled(IDC_CLOTH_ADD));
    });
}

TEST_F(ClothLibrary, RemovingAPieceDeletesItInEverySizeAndLeavesPiecesTheListNeverShowed)
{
    CoatPieces({"Front.S", "Front.M", "Front.L", "Front2.M", "Collar.S", "Front.M.bak"});
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        EXPECT_EQ(d.SortedItems(IDC_CLOTH_DEST_PIECES), (Texts{"Front", "Front2"}));
        d.Pick(IDC_CLOTH_DEST_PIECES, {"Front"});
        EXPECT_TRUE(d.Enabled(IDC_CLOTH_SUBTRACT));
        d.Press(IDC_CLOTH_SUBTRACT);
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_PIECES), Texts{"Front2"}) << "the selected entry, not the first beginning so";
        d.Press(IDC_CLOTH_OK);
    });
    EXPECT_EQ(FilesOf(Coat("P0")), (Texts{"Collar.S", "Front.M.bak", "Front2.M"}));
}

TEST_F(ClothLibrary, OkWithoutAChangeKeepsEveryPieceAndWritesOneRecordPerFile)
{
    CoatPieces({"Front.S", "Front.M", "Collar.S"});
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) { d.Press(IDC_CLOTH_OK); });
    EXPECT_EQ(FilesOf(Coat("P0")), (Texts{"Collar.S", "Front.M", "Front.S"}));
    std::string table = AfxTestReadFile(Coat("D\\rule0.d"));
    ASSERT_EQ(table.size(), 90u);
    Texts names;
    CPieceNameTable records = CPieceNameTable::FromBytes(table.data(), table.size());
    for (int i = 0; i < records.RecordCount(); ++i) {
        names.push_back(records.Record(i).strName.c_str());
        EXPECT_EQ(records.Record(i).strStatus, "");
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Texts{"Collar", "Front", "Front"}));
}

TEST_F(ClothLibrary, AFolderWithFrontSAndFrontMGetsTwoRecordsNamedFront)
{
    CoatPieces({"Front.S", "Front.M"});
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) { d.Press(IDC_CLOTH_OK); });
    std::string one = std::string("Front") + std::string(25, '\0');
    EXPECT_EQ(AfxTestReadFile(Coat("D\\rule0.d")), one + one);
}

TEST_F(ClothLibrary, OkRefreshesTheTree)
{
    Open({"Jacket"});
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) { d.Press(IDC_CLOTH_OK); });
    EXPECT_EQ(ChildTexts(Child(Tree().GetRootItem(), "Jacket")), (Texts{"temp"}));
}

TEST_F(ClothLibrary, CopySpecTableReplacesTheDestinationsTableAndSelectsItsFirstSize)
{
    ASSERT_TRUE(Put(Donor("D\\size.d"), TableBytes({"160", "170", "180"}, 1)));
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    CClothDlgUnderTest dlg(m_pFrame);
    Texts sizes;
    CString size;
    dlg.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        d.Press(IDC_CLOTH_COPY_TABLE);
        sizes = d.Items(IDC_CLOTH_DEST_SIZE);
        size = d.Selected(IDC_CLOTH_DEST_SIZE);
        d.Press(IDC_CLOTH_CANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Are you sure to copy the spec table?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt!");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)MB_OKCANCEL);
    EXPECT_EQ(AfxTestReadFile(Coat("D\\size.d")), AfxTestReadFile(Donor("D\\size.d"))) << "stays after Cancel";
    EXPECT_EQ(sizes, (Texts{"160", "170", "180"}));
    EXPECT_EQ(size, "160") << "the first size, not the base size";
}

TEST_F(ClothLibrary, CopySpecTableAnsweredCancelOrWithoutAPatternTypeCopiesNothing)
{
    std::string coat = AfxTestReadFile(Coat("D\\size.d"));
    CMessageBoxScript boxes; // Cancel
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        d.Press(IDC_CLOTH_COPY_TABLE);
    });
    EXPECT_EQ(AfxTestReadFile(Coat("D\\size.d")), coat);

    // Sample has no ban.nam: no pattern type on the source side.
    boxes.Clear();
    boxes.Answer(IDOK); // the file error of the missing ban.nam
    boxes.Answer(IDOK); // the question
    CClothDlgUnderTest again(m_pFrame);
    again.Run([&](CClothDlgUnderTest& d) {
        d.Choose(IDC_CLOTH_SOURCE_STYLE, "Sample");
        d.Press(IDC_CLOTH_COPY_TABLE);
    });
    EXPECT_EQ(AfxTestReadFile(Coat("D\\size.d")), coat);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("ban.nam"), -1) << (LPCTSTR)boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[1].text, "Are you sure to copy the spec table?");
}

TEST_F(ClothLibrary, ASizeNameThatLeadsOutOfTheFolderCopiesNothing)
{
    ASSERT_TRUE(AfxTestWriteFile(Coat("D\\size.d"), TableBytes({"M", "..\\..\\..\\x"}, 0)));
    CoatPieces({});
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        d.Choose(IDC_CLOTH_DEST_SIZE, "..\\..\\..\\x");
        d.Press(IDC_CLOTH_ADD_ALL);
        d.Press(IDC_CLOTH_OK);
    });
    EXPECT_EQ(FilesOf(Coat("P0")), Texts{});
    EXPECT_FALSE(AfxFileExists(Coat("x"))) << "where P0\\Front...\\..\\..\\x would lead";
}

TEST_F(ClothLibrary, ASelectionOfMoreThanAHundredPiecesCountsWhole)
{
    for (int i = 0; i < 120; ++i) {
        CString piece;
        piece.Format("P0\\Piece%03d.L", i);
        ASSERT_TRUE(Put(Donor(piece), "piece"));
    }
    CoatPieces({});
    size_t nAdded = 0;
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        ChooseDonor(d);
        d.PickAll(IDC_CLOTH_SOURCE_PIECES);
        d.Press(IDC_CLOTH_ADD);
        nAdded = d.Items(IDC_CLOTH_DEST_PIECES).size();
        d.PickAll(IDC_CLOTH_DEST_PIECES);
        d.Press(IDC_CLOTH_SUBTRACT);
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_PIECES), Texts{});
    });
    EXPECT_EQ(nAdded, 122u);
}

TEST_F(ClothLibrary, TheSourceFollowsTheStyleTypeAndTheDestinationStaysInTheCurrentType)
{
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        d.Choose(IDC_CLOTH_STYLE_TYPE, "男装");
        EXPECT_EQ(d.Items(IDC_CLOTH_SOURCE_STYLE), Texts{"西服01"});
        EXPECT_EQ(d.Items(IDC_CLOTH_SOURCE_SIZE), (Texts{"48", "50", "52"}));
        EXPECT_EQ(d.Items(IDC_CLOTH_SOURCE_TYPE), (Texts{"前片", "后片"}));
        EXPECT_EQ(d.SortedItems(IDC_CLOTH_SOURCE_PIECES), Sorted({"前片", "挂面"}));
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_STYLE), (Texts{"Coat", "Blazer", "Sample", "Donor"}));
        d.Choose(IDC_CLOTH_SOURCE_TYPE, "后片");
        EXPECT_EQ(d.Items(IDC_CLOTH_SOURCE_PIECES), Texts{"后片"});
        d.Choose(IDC_CLOTH_STYLE_TYPE, "童装");
        EXPECT_EQ(d.Items(IDC_CLOTH_SOURCE_STYLE), Texts{});
        EXPECT_EQ(d.Items(IDC_CLOTH_SOURCE_PIECES), Texts{});
        EXPECT_FALSE(d.Enabled(IDC_CLOTH_ADD_ALL));
    });
}

TEST_F(ClothLibrary, ACurrentTypeMissingFromTheTypeListStillGivesItsStyles)
{
    ASSERT_TRUE(WritePrivateProfileString("外套", "Vest", "2,", m_tree.Pattern("style.set")));
    MorvaneProfile().m_strStyleType = "外套";
    MorvaneProfile().m_strStyleName = "Vest";
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_STYLE), Texts{"Vest"});
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_SIZE), (Texts{"S", "M", "L"})) << "looked up in the same type";
        EXPECT_EQ(d.m_strDestFolder, m_tree.Pattern("2"));
    });
}

TEST_F(ClothLibrary, AMissingTypeListAsksAndCancelLeavesTheDialogEmpty)
{
    AfxDeleteFile(m_tree.Pattern("styles.set"));
    CMessageBoxScript boxes;
    CClothDlgUnderTest dlg(m_pFrame);
    dlg.Run([&](CClothDlgUnderTest& d) {
        EXPECT_EQ(d.Items(IDC_CLOTH_STYLE_TYPE), Texts{});
        EXPECT_EQ(d.Items(IDC_CLOTH_DEST_STYLE), Texts{});
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, m_tree.Pattern("styles.set") + " Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_RETRYCANCEL | MB_ICONWARNING));
}

TEST_F(ClothLibrary, LoadPatternTypesCountsTheEntriesBeforeTheStar)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWN, CRect(0, 0, 100, 100), m_pFrame, 4321));
    CString list = m_tree.Pattern("9\\list.nam");
    ASSERT_TRUE(AfxTestWriteFile(list, "front\r\nback\r\n*\r\nlining\r\ncollar"));
    EXPECT_EQ(CClothLibraryDlg::LoadPatternTypes(list, &combo), 2);
    EXPECT_EQ(combo.GetCount(), 4) << "the last entry without its line end too";
    bool bThrown = false;
    try {
        CClothLibraryDlg::LoadPatternTypes(m_tree.Pattern("9\\missing.nam"), &combo);
    } catch (CFileException* e) {
        bThrown = true;
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
    combo.DestroyWindow();
}

TEST_F(ClothLibrary, TheCheckPieceAndClothCommandsHaveHandlers)
{
    for (UINT nID : {ID_MODIFY_STYLE, ID_MODIFY_ALL_STYLES, ID_DELETE_PIECE, ID_CLOTHES_LIBRARY}) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        EXPECT_TRUE(m_pFrame->OnCmdMsg(nID, (int)CN_COMMAND, nullptr, &info)) << nID;
    }
}

} // namespace
