// Exporting and importing markers: the Export Marker and Import Marker dialogs driven through
// their controls, with the folder chooser and the file dialog answered as a user would, on the
// demo tree's marker CoatMarker (folder 1 of mark0 with sheets 1 and 3).
#include "TransferFixture.h"
#include "ZipFixtures.h"
#include "database/MarkerTransfer.h"
#include "dialogs/MarkerTransferDlgs.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

const char kForbiddenText[] = "Nonlicet characters include this\n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —";
const char kNoCatalog[] = "Can't find current catalog!";
const UINT kNoCatalogType = MB_RETRYCANCEL | MB_ICONWARNING;
const char kNotMarkers[] = "This catalog maybe not the marker catalog, pls check!";
const char kSucceeded[] = "Succeed to import the marker";

class MarkerTransfer : public TransferTest {
protected:
    CString Mark(LPCTSTR lpszRelative) const { return m_tree / (CString("Tavo\\mark0\\") + lpszRelative); }
    CString Root() const { return m_tree / "Tavo\\mark0"; }
    std::string Catalogue() const { return AfxTestReadFile(Mark("marker.set")); }
    CString Value(LPCTSTR lpszType, LPCTSTR lpszName) const
    {
        char value[64] = "";
        GetPrivateProfileString(lpszType, lpszName, "", value, sizeof value, Mark("marker.set"));
        return value;
    }
    HTREEITEM SelectCoatMarker() { return SelectChild("Jacket", "CoatMarker"); }

    INT_PTR Export(const std::function<void(HWND)>& fnDrive)
    {
        CExportMarkerDlg dlg(m_pFrame);
        return Run(dlg, fnDrive);
    }
    INT_PTR Import(const std::function<void(HWND)>& fnDrive)
    {
        CImportMarkerDlg dlg(m_pFrame);
        return Run(dlg, fnDrive);
    }
    // The import of the source under the name, OK pressed once.
    INT_PTR ImportAs(LPCTSTR lpszSource, LPCTSTR lpszName)
    {
        return Import([&](HWND hDlg) {
            SetItemText(hDlg, IDC_MARKER_SOURCE, lpszSource);
            SetItemText(hDlg, IDC_MARKER_NAME, lpszName);
            Press(hDlg, IDOK);
        });
    }
    // The archive of CoatMarker as the Export Marker dialog writes it.
    CString ExportCoatMarker()
    {
        CTransferBox box;
        CString target = m_strExports + "\\CoatMarker";
        EXPECT_TRUE(ExportMarkerFolder(Mark("1"), target, box)) << (LPCTSTR)box.strText;
        return target + ".Zip";
    }
};

Texts StoredNames(LPCTSTR lpszArchive)
{
    Texts names;
    for (const Entry& e : ArchiveEntries(lpszArchive))
        names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

// ---------------------------------------------------------------- export

TEST_F(MarkerTransfer, ExportPacksTheSheetsUnderTheExchangePrefix)
{
    SelectCoatMarker();
    CMessageBoxScript boxes;
    CString shown;
    INT_PTR nResult = Export([&](HWND hDlg) {
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(hDlg, IDC_MARKER_EXPORT_PATH));
        AfxSetDialogTestHook(ChooseFolder(m_strExports));
        Press(hDlg, IDC_TRANSFER_BROWSE);
        shown = ItemText(hDlg, IDC_MARKER_EXPORT_PATH);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    CString target = m_strExports + "\\CoatMarker";
    EXPECT_EQ(shown, target);
    EXPECT_EQ(g_folderDialogFileName, target);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Succed to export the marker!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");

    EXPECT_EQ(StoredNames(target + ".Zip"), (Texts{"tavotemp\\marker1.dat", "tavotemp\\marker3.dat"}));
    for (const Entry& e : ArchiveEntries(target + ".Zip")) {
        EXPECT_EQ(e.nMethod, 8) << (LPCTSTR)e.name;
        EXPECT_EQ(e.nFlag, 4) << (LPCTSTR)e.name;
    }
    CTempFolder out;
    ASSERT_TRUE(MorvaneArchiver().UnzipAll(out.Path(), target + ".Zip"));
    EXPECT_EQ(FolderListing(out.Path()), FolderListing(Mark("1")));
    EXPECT_FALSE(AfxFileExists(target + ".Zip.~zp"));
}

TEST_F(MarkerTransfer, TheChooserOpensBelowTheEditsTextAndTheMarkerNameFollowsTheChosenFolder)
{
    struct Case {
        const char* name;
        CString edit;
        CString before; // g_folderDialogFileName before "Browse"
        CString opening;
        CString opened;
        CString chosen;
        CString target;
    };
    const Case cases[] = {
        {"Folder", m_strExports, "", m_strExports + "\\1.exe", m_strExports, m_strExports, m_strExports + "\\CoatMarker"},
        {"BareDrive", "c:", "", "c:\\1.exe", "c:\\", "c:\\", "c:\\CoatMarker"},
        {"EmptyEditAfterABareDrive", "", "c:", "c:\\asd.exe", "c:\\", "c:\\", "c:\\CoatMarker"},
        {"EmptyEdit", "", m_strExports + "\\a.exe", m_strExports + "\\a.exe", m_strExports, m_strExports,
         m_strExports + "\\CoatMarker"},
    };
    SelectCoatMarker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_folderDialogFileName = c.before;
        CString opening, opened, shown;
        Export([&](HWND hDlg) {
            SetItemText(hDlg, IDC_MARKER_EXPORT_PATH, c.edit);
            AfxSetDialogTestHook([&](CDialog* p) {
                opening = g_folderDialogFileName;
                opened = static_cast<CFileDialog*>(p)->GetFolderPath();
                ChooseFolder(c.chosen)(p);
            });
            Press(hDlg, IDC_TRANSFER_BROWSE);
            shown = ItemText(hDlg, IDC_MARKER_EXPORT_PATH);
        });
        EXPECT_EQ(opening, c.opening);
        EXPECT_EQ(opened.CompareNoCase(c.opened), 0) << (LPCTSTR)opened;
        EXPECT_EQ(shown.CompareNoCase(c.target), 0) << (LPCTSTR)shown;
        EXPECT_EQ(g_folderDialogFileName.CompareNoCase(c.target), 0);
    }
}

TEST_F(MarkerTransfer, AMarkerWithoutAFolderOfItsOwnOrAnEmptyTargetIsNotExported)
{
    std::string catalogue = Catalogue();
    CString dataRoot = MorvaneProfile().m_strDataRoot;
    struct Case {
        const char* name;
        const char* target;
        std::function<void()> fnSetUp;
        const char* text;
        const char* caption;
        UINT nType;
    };
    auto value = [this](LPCTSTR lpszValue) {
        return [this, lpszValue] { ASSERT_TRUE(WritePrivateProfileString("Jacket", "CoatMarker", lpszValue, Mark("marker.set"))); };
    };
    const Case cases[] = {
        {"EmptyTarget", "", [] {}, "No import path!", "Prompt", MB_OK},
        // The marker root holds marker.set and every other marker: it is never packed.
        {"NoEntry", "out", value(nullptr), kNoCatalog, "Warning", kNoCatalogType},
        {"EntryWithoutANumber", "out", value(",3"), kNoCatalog, "Warning", kNoCatalogType},
        {"EntryWithAPath", "out", value("..\\1,3"), kNoCatalog, "Warning", kNoCatalogType},
        {"MissingFolder", "out", value("9,3"), kNoCatalog, "Warning", kNoCatalogType},
        {"NoMarkerRoot", "out", [this] { MorvaneProfile().m_strDataRoot = m_tree / "elsewhere"; }, kNoCatalog, "Warning",
         kNoCatalogType},
    };
    SelectCoatMarker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fnSetUp();
        CMessageBoxScript boxes;
        CString target = *c.target != '\0' ? m_strExports + "\\" + c.target : CString();
        INT_PTR nResult = Export([&](HWND hDlg) {
            SetItemText(hDlg, IDC_MARKER_EXPORT_PATH, target);
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.text);
        EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
        EXPECT_EQ(boxes.Boxes()[0].type, c.nType);
        EXPECT_TRUE(FolderListing(m_strExports).empty()) << "no archive";
        EXPECT_FALSE(AfxFileExists(Exchange())) << "nothing was copied";
        ASSERT_TRUE(AfxTestWriteFile(Mark("marker.set"), catalogue));
        MorvaneProfile().m_strDataRoot = dataRoot;
    }
}

TEST_F(MarkerTransfer, AnEarlierExportOrAnItemOfTheTargetsNameIsCoveredOnlyAfterOK)
{
    SelectCoatMarker();
    for (const char* existing : {"CoatMarker.Zip", "CoatMarker"}) {
        SCOPED_TRACE(existing);
        AfxTestRemoveTree(m_strExports);
        ASSERT_TRUE(AfxCreateFolder(m_strExports));
        CString earlier = m_strExports + "\\" + existing;
        ASSERT_TRUE(AfxTestWriteFile(earlier, "earlier"));
        CMessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        boxes.Answer(IDOK);
        std::string kept;
        INT_PTR nResult = Export([&](HWND hDlg) {
            SetItemText(hDlg, IDC_MARKER_EXPORT_PATH, m_strExports + "\\CoatMarker");
            Press(hDlg, IDOK);
            kept = AfxTestReadFile(m_strExports + "\\CoatMarker.Zip");
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(kept, CString(existing) == "CoatMarker.Zip" ? "earlier" : "") << "Cancel writes nothing";
        ASSERT_EQ(boxes.Boxes().size(), 3u);
        for (int i : {0, 1}) {
            EXPECT_EQ(boxes.Boxes()[i].text, "This catalog is existent, cover it?");
            EXPECT_EQ(boxes.Boxes()[i].caption, "Prompt");
            EXPECT_EQ(boxes.Boxes()[i].type, (UINT)(MB_OKCANCEL | MB_ICONINFORMATION));
        }
        EXPECT_EQ(boxes.Boxes()[2].text, "Succed to export the marker!");
        EXPECT_EQ(StoredNames(m_strExports + "\\CoatMarker.Zip"), (Texts{"tavotemp\\marker1.dat", "tavotemp\\marker3.dat"}));
    }
}

TEST_F(MarkerTransfer, ATargetThatCannotBeMadeIsReportedAndNoSuccessFollows)
{
    SelectCoatMarker();
    CMessageBoxScript boxes;
    CString target = m_tree / "missing folder\\CoatMarker";
    INT_PTR nResult = Export([&](HWND hDlg) {
        SetItemText(hDlg, IDC_MARKER_EXPORT_PATH, target);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Fail to export the marker into " + target + ".Zip!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
}

// ---------------------------------------------------------------- import

TEST_F(MarkerTransfer, AnExportImportsIntoAnotherTypeAsANewMarker)
{
    CString archive = ExportCoatMarker();
    HTREEITEM hType = SelectType("男装");
    CMessageBoxScript boxes;
    CString type;
    Texts names;
    BOOL bTypeEnabled = TRUE;
    INT_PTR nResult = Import([&](HWND hDlg) {
        type = ItemText(hDlg, IDC_MARKER_TYPE);
        bTypeEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_MARKER_TYPE));
        names = Items(hDlg, IDC_MARKER_NAME);
        AfxSetDialogTestHook([&](CDialog* p) {
            CFileDialog* pFile = static_cast<CFileDialog*>(p);
            EXPECT_EQ(CString(pFile->m_ofn.lpstrDefExt), "Zip");
            EXPECT_EQ(pFile->m_ofn.Flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
                      (DWORD)(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
            AfxTestFileAnswer(archive)(p);
        });
        Press(hDlg, IDC_IMPORT_BROWSE_ZIP);
        EXPECT_EQ(ItemText(hDlg, IDC_MARKER_SOURCE), archive);
        SetItemText(hDlg, IDC_MARKER_NAME, "M2");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(type, "男装");
    EXPECT_FALSE(bTypeEnabled);
    EXPECT_TRUE(names.empty()) << "男装 has no markers";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kSucceeded);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");

    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, Mark("marker.set")), 2u);
    EXPECT_EQ(Value("男装", "M2"), "2,2");
    EXPECT_EQ(Value("Jacket", "CoatMarker"), "1,3");
    EXPECT_EQ(FolderListing(Mark("2")), FolderListing(Mark("1")));
    // The sheets keep their names 1 and 3: of two sheets the tree finds the first.
    EXPECT_EQ(Tree().GetSelectedItem(), hType);
    EXPECT_TRUE(Tree().GetItemState(hType, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(ChildTexts(hType), (Texts{"M2", "西服01(CM)"}));
    EXPECT_EQ(ChildTexts(Child(hType, "M2")), (Texts{"marker1", "marker2(Null)"}));
    EXPECT_EQ(m_pFrame->GetActiveView(), (CView*)m_pFrame->GetListView());
    Texts listed = Column(0);
    EXPECT_NE(std::find(listed.begin(), listed.end(), CString("M2")), listed.end());
}

// A folder of sheets chosen in the chooser, the export under another letter case of its
// extension, and an archive as Info-ZIP's zip -r writes one of a folder "tavotemp" (the folder's
// own entry among them) all bring their sheets; the count is that of the .dat files, whatever
// their names.
TEST_F(MarkerTransfer, FoldersAndArchivesOfOtherWritersImport)
{
    CString exported = ExportCoatMarker();
    CString upper = m_strExports + "\\COPY.ZIP";
    ASSERT_TRUE(AfxCopyFile(exported, upper, FALSE));
    CString sheets = m_tree / "sheets";
    ASSERT_TRUE(AfxCreateFolder(sheets));
    ASSERT_TRUE(AfxTestWriteFile(sheets + "\\a.dat", "sheet a"));
    ASSERT_TRUE(AfxTestWriteFile(sheets + "\\B.DAT", "sheet b"));
    ASSERT_TRUE(AfxTestWriteFile(sheets + "\\notes.txt", "no sheet"));
    ASSERT_TRUE(AfxCreateFolder(sheets + "\\old.dat"));
    CString infoZip = m_strExports + "\\theirs.zip";
    ASSERT_TRUE(AfxTestWriteFile(infoZip, ZipTestBuild({ZipTestFolder("tavotemp/"), ZipTestFile("tavotemp/marker1.dat", "one"),
                                                        ZipTestFile("tavotemp/marker2.dat", "two"),
                                                        ZipTestFile("tavotemp/marker3.dat", "three")})
                                              .strBytes));
    struct Case {
        const char* name;
        CString source; // empty: the sheets folder chosen in the folder chooser
        const char* marker;
        const char* value;
        Texts files;
    };
    const Case cases[] = {
        {"Folder", "", "F1", "2,2", {"B.DAT=sheet b", "a.dat=sheet a", "notes.txt=no sheet", "old.dat\\"}},
        {"UpperCaseZip", upper, "F2", "3,2", {"marker1.dat=marker sheet 1", "marker3.dat=marker sheet 3"}},
        {"InfoZip", infoZip, "F3", "4,3", {"marker1.dat=one", "marker2.dat=two", "marker3.dat=three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectType("童装");
        CMessageBoxScript boxes;
        INT_PTR nResult = Import([&](HWND hDlg) {
            if (c.source.IsEmpty()) {
                AfxSetDialogTestHook(ChooseFolder(sheets));
                Press(hDlg, IDC_TRANSFER_BROWSE);
            } else {
                SetItemText(hDlg, IDC_MARKER_SOURCE, c.source);
            }
            SetItemText(hDlg, IDC_MARKER_NAME, c.marker);
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, kSucceeded) << (LPCTSTR)boxes.Boxes()[0].text;
        EXPECT_EQ(Value("童装", c.marker), c.value);
        CString folder = CString(c.value).SpanExcluding(",");
        EXPECT_EQ(FolderListing(Mark(folder)), c.files);
    }
}

TEST_F(MarkerTransfer, RefusedImportsKeepTheDialogAndWriteNothing)
{
    CString archive = ExportCoatMarker();
    CString noSheets = m_tree / "no sheets";
    ASSERT_TRUE(AfxCreateFolder(noSheets));
    ASSERT_TRUE(AfxTestWriteFile(noSheets + "\\readme.txt", "no sheets here"));
    CString noSheetsZip = m_strExports + "\\nosheets.zip";
    ASSERT_TRUE(AfxTestWriteFile(noSheetsZip, ZipTestBuild({ZipTestFile("tavotemp/readme.txt", "x"),
                                                            ZipTestFile("tavotemp/sub/marker1.dat", "x")})
                                                  .strBytes));
    CString inExchange = Exchange() + "\\CoatMarker.Zip";
    struct Case {
        const char* name;
        CString source;
        const char* marker;
        CString text;
        const char* caption;
    };
    const Case cases[] = {
        {"NoSource", "", "M2", "PLS select a catalog!", "Warning"},
        // The sheets are looked for before the name.
        {"FolderWithoutSheets", noSheets, "", kNotMarkers, "Warning"},
        {"ArchiveWithoutSheets", noSheetsZip, "", kNotMarkers, "Warning"},
        {"NoName", archive, "", "PLS input the marker name!", "Warning"},
        {"Blank", archive, "Coat M", kForbiddenText, "There are nonlicet characters in the marker"},
        {"FullWidthComma", archive, "排料，", kForbiddenText, "There are nonlicet characters in the marker"},
        {"SameName", archive, "CoatMarker", "Marker name is same with the existent marker name!", "Error"},
        {"SameNameOtherCase", archive, "coatmarker", "Marker name is same with the existent marker name!", "Error"},
        {"MissingArchive", m_strExports + "\\gone.zip", "M2", m_strExports + "\\gone.zip Can't find!", "Warning"},
        {"MissingFolder", m_strExports + "\\gone", "M2", m_strExports + "\\gone Can't find!", "Warning"},
        {"TheMarkerRoot", Root(), "M2", Root() + " holds the new marker catalog " + Mark("2") + ", it can't be imported!",
         "Error"},
        // Emptying the exchange folder first would lose the archive.
        {"ArchiveInTheExchangeFolder", inExchange, "M2",
         inExchange + " lies in the catalog c:\\tavotemp, which every import empties first!", "Error"},
    };
    // With a sheet of its own the marker root passes for a folder of sheets.
    ASSERT_TRUE(AfxTestWriteFile(Root() + "\\loose.dat", "a sheet"));
    std::vector<CString> before = FolderListing(m_tree.Root());
    SelectType("Jacket");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.source == inExchange) {
            ASSERT_TRUE(AfxCreateFolder(Exchange()));
            ASSERT_TRUE(AfxCopyFile(archive, inExchange, FALSE));
        }
        CMessageBoxScript boxes;
        CString left;
        Texts names;
        INT_PTR nResult = Import([&](HWND hDlg) {
            names = Items(hDlg, IDC_MARKER_NAME);
            SetItemText(hDlg, IDC_MARKER_SOURCE, c.source);
            SetItemText(hDlg, IDC_MARKER_NAME, c.marker);
            Press(hDlg, IDOK);
            left = ItemText(hDlg, IDC_MARKER_NAME);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        EXPECT_EQ(names, (Texts{"CoatMarker"}));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.text);
        EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
        EXPECT_EQ(left, c.marker) << "the entries stay";
        EXPECT_EQ(FolderListing(m_tree.Root()), before);
        EXPECT_TRUE(c.source != inExchange || AfxFileExists(inExchange)) << "the archive stays";
    }
}

TEST_F(MarkerTransfer, AStrayFolderOfTheNewNumberIsReplacedOnlyAfterOK)
{
    CString archive = ExportCoatMarker();
    ASSERT_TRUE(AfxCreateFolder(Mark("2")));
    ASSERT_TRUE(AfxTestWriteFile(Mark("2\\stray.txt"), "no marker names this folder"));
    std::string catalogue = Catalogue();
    std::vector<CString> stray = FolderListing(Mark("2"));
    SelectType("男装");
    CMessageBoxScript boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    std::vector<CString> afterCancel;
    std::string catalogueAfterCancel;
    INT_PTR nResult = Import([&](HWND hDlg) {
        SetItemText(hDlg, IDC_MARKER_SOURCE, archive);
        SetItemText(hDlg, IDC_MARKER_NAME, "M2");
        Press(hDlg, IDOK);
        afterCancel = FolderListing(Mark("2"));
        catalogueAfterCancel = Catalogue();
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(afterCancel, stray) << "Cancel leaves the folder";
    EXPECT_EQ(catalogueAfterCancel, catalogue);
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(boxes.Boxes()[i].text, "Catalog" + Mark("2") + "Already exist, cover it?");
        EXPECT_EQ(boxes.Boxes()[i].caption, " Warning ");
        EXPECT_EQ(boxes.Boxes()[i].type, (UINT)(MB_OKCANCEL | MB_ICONWARNING));
    }
    EXPECT_EQ(boxes.Boxes()[2].text, kSucceeded);
    EXPECT_EQ(FolderListing(Mark("2")), FolderListing(Mark("1")));
    EXPECT_EQ(Value("男装", "M2"), "2,2");
}

TEST_F(MarkerTransfer, ReplacingAStrayFolderFollowsNoLink)
{
    CString archive = ExportCoatMarker();
    CTempFolder elsewhere;
    ASSERT_TRUE(AfxTestWriteFile(elsewhere / "someone's.dat", "not ours"));
    CTestLink link(elsewhere.Path(), Mark("2"));
    ASSERT_TRUE(link.Made());
    SelectType("男装");
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    ImportAs(archive, "M2");
    ASSERT_GE(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Catalog" + Mark("2") + "Already exist, cover it?");
    EXPECT_EQ(AfxTestReadFile(elsewhere / "someone's.dat"), "not ours");
    EXPECT_EQ(FolderListing(elsewhere.Path()), (std::vector<CString>{"someone's.dat=not ours"}));
    // Where the link cannot be removed (Wine) the import stops; the entry never names the link.
    if (boxes.Boxes()[1].text != kSucceeded) {
        EXPECT_EQ(boxes.Boxes()[1].text, "Fail to found new marker catalog!");
        EXPECT_EQ(Value("男装", "M2"), "");
    }
}

TEST_F(MarkerTransfer, NumbersThatMarkersNameAreSkippedAndTheirFoldersKept)
{
    CString archive = ExportCoatMarker();
    std::string catalogue = Catalogue();
    struct Case {
        const char* name;
        const char* sum;
        const char* other; // another type's marker and its folder
        const char* value;
    };
    const Case cases[] = {
        {"SumBehindTheEntries", "0", nullptr, "2,2"},
        {"DamagedSum", "-5", nullptr, "2,2"},
        {"AnotherTypesMarker", "1", "2,1", "3,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AfxTestWriteFile(Mark("marker.set"), catalogue));
        AfxTestRemoveTree(Mark("2"));
        AfxTestRemoveTree(Mark("3"));
        ASSERT_TRUE(WritePrivateProfileString("Set", "Sum", c.sum, Mark("marker.set")));
        if (c.other != nullptr) {
            ASSERT_TRUE(WritePrivateProfileString("女装", "Old", c.other, Mark("marker.set")));
            ASSERT_TRUE(AfxCreateFolder(Mark("2")));
            ASSERT_TRUE(AfxTestWriteFile(Mark("2\\marker1.dat"), "Old's sheet"));
        }
        SelectType("男装");
        CMessageBoxScript boxes;
        EXPECT_EQ(ImportAs(archive, "M2"), IDOK);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << "no question about a marker's folder";
        EXPECT_EQ(boxes.Boxes()[0].text, kSucceeded);
        EXPECT_EQ(Value("男装", "M2"), c.value);
        CString number = CString(c.value).SpanExcluding(",");
        EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, Mark("marker.set")), (UINT)atoi(number));
        EXPECT_EQ(FolderListing(Mark("1")), (std::vector<CString>{"marker1.dat=marker sheet 1", "marker3.dat=marker sheet 3"}));
        if (c.other != nullptr) {
            EXPECT_EQ(FolderListing(Mark("2")), (std::vector<CString>{"marker1.dat=Old's sheet"}));
        }
    }
}

TEST_F(MarkerTransfer, AFailedImportLeavesNoEntryAndNoFolder)
{
    ZipTestArchive good = ZipTestBuild({ZipTestFile("tavotemp/marker1.dat", ZipTestText(3000, 7))});
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"Traversal", ZipTestBuild({ZipTestFile("tavotemp/marker1.dat", "x"), ZipTestFile("tavotemp/../../evil.dat", "x")})
                          .strBytes},
        {"DriveName", ZipTestBuild({ZipTestFile("c:/evil.dat", "x")}).strBytes},
        {"TruncatedDirectory", good.strBytes.substr(0, good.uCentralOffset + 20)},
        {"NoArchive", "PK\x03\x04 not really"},
    };
    CTempFolder sources;
    std::string catalogue = Catalogue();
    std::vector<CString> before = FolderListing(m_tree.Root());
    SelectType("Jacket");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString source = sources / (CString(c.name) + ".zip");
        ASSERT_TRUE(AfxTestWriteFile(source, c.bytes));
        CMessageBoxScript boxes;
        EXPECT_EQ(ImportAs(source, "M2"), IDCANCEL);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text.Left(32 + source.GetLength()), "Fail to import the marker from " + source + "!")
            << (LPCTSTR)boxes.Boxes()[0].text;
        EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
        EXPECT_EQ(Catalogue(), catalogue);
        EXPECT_EQ(FolderListing(m_tree.Root()), before);
        EXPECT_FALSE(AfxFileExists("c:\\evil.dat"));
        EXPECT_TRUE(MorvaneArchiver().m_archive.IsClosed());
        EXPECT_EQ(AfxTestReadFile(source), c.bytes) << "the archive is only read";
    }

    // A sheet that cannot be read: the folder made for it goes again.
    CString sheets = m_tree / "sheets";
    ASSERT_TRUE(AfxCreateFolder(sheets));
    ASSERT_TRUE(AfxTestWriteFile(sheets + "\\marker1.dat", "in use"));
    CFile busy;
    ASSERT_TRUE(busy.Open(sheets + "\\marker1.dat", CFile::modeRead | CFile::shareExclusive));
    CMessageBoxScript boxes;
    EXPECT_EQ(ImportAs(sheets, "M2"), IDCANCEL);
    busy.Close();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Fail to import the marker from " + sheets + "!");
    EXPECT_FALSE(AfxFileExists(Mark("2")));
    EXPECT_EQ(Catalogue(), catalogue);
}

TEST_F(MarkerTransfer, AnExchangeFolderThatCannotBeClearedStopsAnArchiveImport)
{
    CString archive = ExportCoatMarker();
    AfxTestRemoveTree(Exchange());
    ASSERT_TRUE(AfxTestWriteFile(Exchange(), "a file"));
    std::string catalogue = Catalogue();
    SelectType("男装");
    CMessageBoxScript boxes;
    EXPECT_EQ(ImportAs(archive, "M2"), IDCANCEL);
    AfxDeleteFile(Exchange());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Fail to clear the catalog c:\\tavotemp!");
    EXPECT_EQ(Catalogue(), catalogue);
    EXPECT_FALSE(AfxFileExists(Mark("2")));
}

TEST_F(MarkerTransfer, WithoutAMarkerRootTheImportRefuses)
{
    CString archive = ExportCoatMarker();
    AfxTestRemoveTree(Exchange());
    MorvaneProfile().m_strDataRoot = m_tree / "elsewhere";
    std::vector<CString> before = FolderListing(m_tree.Root());
    SelectType("Jacket");
    CMessageBoxScript boxes;
    Texts names;
    INT_PTR nResult = Import([&](HWND hDlg) {
        names = Items(hDlg, IDC_MARKER_NAME);
        SetItemText(hDlg, IDC_MARKER_SOURCE, archive);
        SetItemText(hDlg, IDC_MARKER_NAME, "M2");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(names.empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kNoCatalog);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(FolderListing(m_tree.Root()), before);
    EXPECT_FALSE(AfxFileExists(Exchange()));
}

TEST_F(MarkerTransfer, TheFirstMarkerOfAPatternFolderMakesTheMarkerRoot)
{
    CString archive = ExportCoatMarker();
    AfxTestRemoveTree(Root());
    ASSERT_FALSE(AfxFileExists(Root()));
    SelectType("男装");
    CMessageBoxScript boxes;
    EXPECT_EQ(ImportAs(archive, "M1"), IDOK);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kSucceeded);
    EXPECT_EQ(Value("男装", "M1"), "1,2");
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, Mark("marker.set")), 1u);
    EXPECT_EQ(FolderListing(Mark("1")), (std::vector<CString>{"marker1.dat=marker sheet 1", "marker3.dat=marker sheet 3"}));
}

TEST_F(MarkerTransfer, CommandsOpenTheirDialogs)
{
    SelectCoatMarker();
    CString caption;
    auto read = [&](CDialog* p) {
        p->GetWindowText(caption);
        p->EndDialog(IDCANCEL);
    };
    AfxSetDialogTestHook(read);
    Command(ID_EXPORT_MARKER);
    EXPECT_EQ(caption, "Export Marker");
    SelectType("Jacket");
    AfxSetDialogTestHook(read);
    Command(ID_IMPORT_MARKER);
    EXPECT_EQ(caption, "Import Marker");
}

} // namespace
