// Exporting and importing styles: the archiver on the exchange folder, the Export Data and
// Import Style dialogs driven through their controls with the folder chooser answered as a
// user would, hostile archives, and the chooser itself through the test seam and once as the
// system's dialog under Wine.
#include "TransferFixture.h"
#include "ZipFixtures.h"
#include "core/ExchangeNames.h"
#include "database/FolderCopy.h"
#include "database/StyleTransfer.h"
#include "dialogs/StyleTransferDlgs.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

const char kForbiddenText[] = "Nonlicet characters include this \n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —";

class StyleTransfer : public TransferTest {
protected:
    HTREEITEM SelectStyle(LPCTSTR lpszType, LPCTSTR lpszNode) { return SelectChild(lpszType, lpszNode); }
    INT_PTR Export(const std::function<void(HWND)>& fnDrive)
    {
        CExportStyleDlg dlg(m_pFrame);
        return Run(dlg, fnDrive);
    }
    INT_PTR Import(const std::function<void(HWND)>& fnDrive)
    {
        CImportStyleDlg dlg(m_pFrame);
        return Run(dlg, fnDrive);
    }
    // The archive of Coat as the Export Data dialog writes it.
    CString ExportCoat()
    {
        CTransferBox box;
        CString target = m_strExports + "\\Coat";
        EXPECT_TRUE(ExportStyleFolder(m_tree.Pattern("2"), target, box)) << (LPCTSTR)box.strText;
        return target + ".Zip";
    }
    std::string Index() const { return AfxTestReadFile(m_tree.Pattern("style.set")); }
};

// ---------------------------------------------------------------- export

TEST_F(StyleTransfer, ExportPacksTheStyleFolderUnderTheExchangePrefix)
{
    SelectStyle("Jacket", "Coat(IN)");
    CMessageBoxScript boxes;
    CString shown;
    INT_PTR nResult = Export([&](HWND hDlg) {
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(hDlg, IDC_EXPORT_PATH));
        AfxSetDialogTestHook(ChooseFolder(m_strExports));
        Press(hDlg, IDC_TRANSFER_BROWSE);
        shown = ItemText(hDlg, IDC_EXPORT_PATH);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    CString target = m_strExports + "\\Coat";
    EXPECT_EQ(shown, target);
    EXPECT_EQ(g_folderDialogFileName, target);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Succeed to export the style!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    EXPECT_FALSE(AfxFileExists(target + ".Zip.~zp"));

    // Every name under the prefix; the folder's files first, then each sub-folder's entry
    // followed by what it holds; files deflated at level 2.
    std::vector<Entry> entries = ArchiveEntries(target + ".Zip");
    ASSERT_FALSE(entries.empty());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        SCOPED_TRACE((LPCTSTR)e.name);
        ASSERT_EQ(e.name.Left(9), "tavotemp\\");
        EXPECT_NE(e.name, "tavotemp\\") << "the folder itself has no entry";
        if (!e.bFolder) {
            EXPECT_EQ(e.nMethod, 8);
            EXPECT_EQ(e.nFlag, 4);
        }
        CString parent = e.name.Left(e.name.ReverseFind('\\'));
        size_t nParent = 0;
        for (; nParent < i && entries[nParent].name != parent; ++nParent) {
        }
        if (parent != "tavotemp") {
            ASSERT_LT(nParent, i) << "the folder's entry comes first";
            EXPECT_TRUE(entries[nParent].bFolder);
            for (size_t k = nParent + 1; k < i; ++k)
                EXPECT_EQ(entries[k].name.Left(parent.GetLength() + 1), parent + "\\") << "contents follow their folder";
        }
        for (size_t k = 0; k < i && !e.bFolder; ++k)
            EXPECT_FALSE(entries[k].bFolder && entries[k].name.Left(entries[k].name.ReverseFind('\\')) == parent)
                << "no file after a sibling folder";
    }
    // What it holds is folder 2, byte for byte.
    CTempFolder out;
    ASSERT_TRUE(MorvaneArchiver().UnzipAll(out.Path(), target + ".Zip"));
    EXPECT_EQ(FolderListing(out.Path()), FolderListing(m_tree.Pattern("2")));
    EXPECT_EQ(FolderListing(Exchange()), FolderListing(m_tree.Pattern("2"))) << "the copy stays until the next export";
}

TEST_F(StyleTransfer, TheChosenFolderOfABareDriveOrARootGetsTheStyleNameAtTheRoot)
{
    SelectStyle("Jacket", "Coat(IN)");
    CString opened, shown;
    Export([&](HWND hDlg) {
        SetItemText(hDlg, IDC_EXPORT_PATH, "c:");
        AfxSetDialogTestHook([&](CDialog* p) {
            opened = static_cast<CFileDialog*>(p)->GetFolderPath();
            ChooseFolder("c:\\")(p);
        });
        Press(hDlg, IDC_TRANSFER_BROWSE);
        shown = ItemText(hDlg, IDC_EXPORT_PATH);
    });
    EXPECT_EQ(opened.CompareNoCase("c:\\"), 0) << (LPCTSTR)opened;
    EXPECT_EQ(shown.CompareNoCase("c:\\Coat"), 0) << (LPCTSTR)shown;
}

TEST_F(StyleTransfer, AnEmptyTargetOrACancelledQuestionKeepsTheDialogAndWritesNothing)
{
    SelectStyle("Jacket", "Coat(IN)");
    CString earlier = m_strExports + "\\Coat.Zip";
    ASSERT_TRUE(AfxTestWriteFile(earlier, "earlier export"));
    CMessageBoxScript boxes;
    INT_PTR nResult = Export([&](HWND hDlg) {
        Press(hDlg, IDOK);
        SetItemText(hDlg, IDC_EXPORT_PATH, m_strExports + "\\Coat");
        Press(hDlg, IDOK); // the question answered with Cancel
    });
    EXPECT_EQ(nResult, IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No export path!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    EXPECT_EQ(boxes.Boxes()[1].text, "This catalog already exist, cover it?");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Prompt");
    EXPECT_EQ(boxes.Boxes()[1].type, (UINT)(MB_OKCANCEL | MB_ICONINFORMATION));
    EXPECT_EQ(AfxTestReadFile(earlier), "earlier export");
    EXPECT_FALSE(AfxFileExists(Exchange())) << "nothing was copied";
}

TEST_F(StyleTransfer, AnEarlierExportOrAnItemOfTheTargetsNameIsCoveredAfterTheQuestion)
{
    SelectStyle("Jacket", "Coat(IN)");
    struct Case {
        const char* name;
        const char* existing;
    };
    for (const Case& c : {Case{"EarlierArchive", "Coat.Zip"}, Case{"ItemWithoutExtension", "Coat"}}) {
        SCOPED_TRACE(c.name);
        AfxTestRemoveTree(m_strExports);
        ASSERT_TRUE(AfxCreateFolder(m_strExports));
        ASSERT_TRUE(AfxTestWriteFile(m_strExports + "\\" + c.existing, "earlier"));
        CMessageBoxScript boxes;
        boxes.Answer(IDOK);
        INT_PTR nResult = Export([&](HWND hDlg) {
            SetItemText(hDlg, IDC_EXPORT_PATH, m_strExports + "\\Coat");
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text, "This catalog already exist, cover it?");
        EXPECT_EQ(boxes.Boxes()[1].text, "Succeed to export the style!");
        EXPECT_FALSE(ArchiveEntries(m_strExports + "\\Coat.Zip").empty());
    }
}

TEST_F(StyleTransfer, AStyleWithoutAFolderIsNotExported)
{
    SelectStyle("Jacket", "Coat(IN)");
    // The index entry names no folder any more: packing "its folder" would pack the pattern folder.
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", "x,", m_tree.Pattern("style.set")));
    CMessageBoxScript boxes;
    INT_PTR nResult = Export([&](HWND hDlg) {
        SetItemText(hDlg, IDC_EXPORT_PATH, m_strExports + "\\Coat");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, m_tree.Pattern("x") + " Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_FALSE(AfxFileExists(m_strExports + "\\Coat.Zip"));
}

TEST_F(StyleTransfer, AnExchangeFolderThatCannotBeClearedStopsTheExport)
{
    SelectStyle("Jacket", "Coat(IN)");
    CTempFolder elsewhere;
    ASSERT_TRUE(AfxTestWriteFile(elsewhere / "leftover.txt", "another style's file"));
    enum Kind { kFile, kLink, kFileInUse };
    for (Kind kind : {kFile, kLink, kFileInUse}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<CTestLink> link;
        CFile busy;
        if (kind == kFile) {
            ASSERT_TRUE(AfxTestWriteFile(Exchange(), "a file"));
        } else if (kind == kLink) {
            link.reset(new CTestLink(elsewhere.Path(), Exchange()));
            ASSERT_TRUE(link->Made());
        } else {
            ASSERT_TRUE(AfxCreateFolder(Exchange()));
            ASSERT_TRUE(AfxTestWriteFile(Exchange() + "\\busy.txt", "in use"));
            ASSERT_TRUE(busy.Open(Exchange() + "\\busy.txt", CFile::modeRead | CFile::shareExclusive));
        }
        CMessageBoxScript boxes;
        INT_PTR nResult = Export([&](HWND hDlg) {
            SetItemText(hDlg, IDC_EXPORT_PATH, m_strExports + "\\Coat");
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Fail to clear the catalog c:\\tavotemp!");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
        EXPECT_FALSE(AfxFileExists(m_strExports + "\\Coat.Zip"));
        EXPECT_EQ(AfxTestReadFile(elsewhere / "leftover.txt"), "another style's file");
        if (busy.m_hFile != CFile::hFileNull)
            busy.Close();
        link.reset();
        AfxTestRemoveTree(Exchange());
        AfxDeleteFile(Exchange());
    }
}

TEST_F(StyleTransfer, ATargetThatCannotBeMadeIsReportedAndNoSuccessFollows)
{
    SelectStyle("Jacket", "Coat(IN)");
    CMessageBoxScript boxes;
    CString target = m_tree / "missing folder\\Coat";
    INT_PTR nResult = Export([&](HWND hDlg) {
        SetItemText(hDlg, IDC_EXPORT_PATH, target);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Fail to export the style into " + target + ".Zip!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
}

TEST_F(StyleTransfer, AFailedPackLeavesTheEarlierArchiveWhole)
{
    CString target = m_strExports + "\\Coat";
    ASSERT_TRUE(AfxTestWriteFile(target + ".Zip", "earlier export"));
    ASSERT_TRUE(CopyFolder(m_tree.Pattern("2"), Exchange()));
    CFile busy;
    ASSERT_TRUE(busy.Open(Exchange() + "\\D\\size.d", CFile::modeRead | CFile::shareExclusive));
    EXPECT_FALSE(MorvaneArchiver().ZipFolder(target, Exchange()));
    busy.Close();
    EXPECT_EQ(AfxTestReadFile(target + ".Zip"), "earlier export");
    EXPECT_FALSE(AfxFileExists(target + ".Zip.~zp"));
    EXPECT_TRUE(MorvaneArchiver().m_archive.IsClosed());

    // A folder that holds only sub-folders: their entries and files, none for itself.
    CTempFolder folders;
    ASSERT_TRUE(AfxCreateFolder(folders / "A"));
    ASSERT_TRUE(AfxTestWriteFile(folders / "A\\a.txt", "a"));
    ASSERT_TRUE(AfxCreateFolder(folders / "B"));
    ASSERT_TRUE(MorvaneArchiver().ZipFolder(target, folders.Path()));
    CString stored = CString(folders.Path()).Mid(3); // without "c:\"
    Texts names;
    for (const Entry& e : ArchiveEntries(target + ".Zip"))
        names.push_back(e.name.Mid(stored.GetLength() + 1));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Texts{"A", "A\\a.txt", "B"}));
}

// ---------------------------------------------------------------- import

TEST_F(StyleTransfer, AnExportImportsIntoAnotherTypeAsANewStyle)
{
    CString archive = ExportCoat();
    HTREEITEM hType = SelectType("男装");
    CMessageBoxScript boxes;
    CString type;
    Texts names;
    INT_PTR nResult = Import([&](HWND hDlg) {
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(hDlg, IDC_IMPORT_SOURCE));
        type = ItemText(hDlg, IDC_IMPORT_TYPE);
        names = Items(hDlg, IDC_IMPORT_NAME);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_IMPORT_TYPE)));
        AfxSetDialogTestHook([&](CDialog* p) {
            CFileDialog* pFile = static_cast<CFileDialog*>(p);
            EXPECT_EQ(CString(pFile->m_ofn.lpstrDefExt), "Zip");
            EXPECT_EQ(pFile->m_ofn.Flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
                      (DWORD)(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
            AfxTestFileAnswer(archive)(p);
        });
        Press(hDlg, IDC_IMPORT_BROWSE_ZIP);
        EXPECT_EQ(ItemText(hDlg, IDC_IMPORT_SOURCE), archive);
        SetItemText(hDlg, IDC_IMPORT_NAME, "Coat2");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(type, "男装");
    EXPECT_EQ(names, (Texts{"西服01"}));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Succeed to import style");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");

    CString index = m_tree.Pattern("style.set");
    char value[64] = "";
    GetPrivateProfileString("男装", "Coat2", "", value, sizeof value, index);
    EXPECT_STREQ(value, "6,");
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, index), 6u);
    EXPECT_EQ(FolderListing(m_tree.Pattern("6")), FolderListing(m_tree.Pattern("2")));
    // The type shows its new style, expanded; the list shows the type.
    EXPECT_EQ(Tree().GetSelectedItem(), hType);
    EXPECT_TRUE(Tree().GetItemState(hType, TVIS_EXPANDED) & TVIS_EXPANDED);
    Texts children = ChildTexts(hType);
    EXPECT_NE(std::find(children.begin(), children.end(), CString("Coat2(IN)")), children.end());
    Texts listed = Column(0);
    EXPECT_NE(std::find(listed.begin(), listed.end(), CString("Coat2(IN)")), listed.end());
}

// A folder 2 chosen in the chooser, the export under another letter case of its extension, and
// an archive as Info-ZIP's zip -r writes one of a folder "tavotemp" (folders with a trailing
// slash, the folder itself among them) all arrive as folder 2.
TEST_F(StyleTransfer, AFolderAndArchivesOfOtherWritersImportTheSame)
{
    CString exported = ExportCoat();
    CString upper = m_strExports + "\\COPY.ZIP";
    ASSERT_TRUE(AfxCopyFile(exported, upper, FALSE));
    std::vector<ZipTestEntry> entries{ZipTestFolder("tavotemp/")};
    std::vector<CString> listing = FolderListing(m_tree.Pattern("2"));
    for (const CString& item : listing) {
        int nEquals = item.Find('=');
        CString path = nEquals >= 0 ? item.Left(nEquals) : item.Left(item.GetLength() - 1);
        path.Replace('\\', '/');
        if (nEquals >= 0)
            entries.push_back(ZipTestFile("tavotemp/" + std::string((LPCTSTR)path),
                                          AfxTestReadFile(m_tree.Pattern("2\\") + item.Left(nEquals))));
        else
            entries.push_back(ZipTestFolder("tavotemp/" + std::string((LPCTSTR)path) + "/"));
    }
    CString infoZip = m_strExports + "\\theirs.zip";
    ASSERT_TRUE(AfxTestWriteFile(infoZip, ZipTestBuild(entries).strBytes));

    struct Case {
        const char* name;
        CString source; // empty: chosen in the folder chooser
        const char* style;
        const char* folder;
    };
    for (const Case& c : {Case{"FolderTwo", "", "FromFolder", "6"}, Case{"UpperCaseZip", upper, "FromUpper", "7"},
                          Case{"InfoZip", infoZip, "FromInfoZip", "8"}}) {
        SCOPED_TRACE(c.name);
        SelectType("童装");
        CMessageBoxScript boxes;
        INT_PTR nResult = Import([&](HWND hDlg) {
            if (c.source.IsEmpty()) {
                AfxSetDialogTestHook(ChooseFolder(m_tree.Pattern("2")));
                Press(hDlg, IDC_TRANSFER_BROWSE);
            } else {
                SetItemText(hDlg, IDC_IMPORT_SOURCE, c.source);
            }
            SetItemText(hDlg, IDC_IMPORT_NAME, c.style);
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Succeed to import style") << (LPCTSTR)boxes.Boxes()[0].text;
        char value[64] = "";
        GetPrivateProfileString("童装", c.style, "", value, sizeof value, m_tree.Pattern("style.set"));
        EXPECT_EQ(CString(value), CString(c.folder) + ",");
        EXPECT_EQ(FolderListing(m_tree.Pattern(c.folder)), listing);
    }
    ASSERT_FALSE(History().empty());
    EXPECT_EQ(History()[0], m_tree.Pattern("2")) << "the chooser's last folder comes first";
}

TEST_F(StyleTransfer, TheNewFolderNumberSkipsFoldersAndNumbersTheIndexGives)
{
    CString archive = ExportCoat();
    CString index = m_tree.Pattern("style.set");
    ASSERT_TRUE(WritePrivateProfileString("Set", "Sum", "7", index));
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("8")));
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("9")));
    ASSERT_TRUE(WritePrivateProfileString("女装", "Lost", "10,", index)); // its folder is missing
    SelectType("女装");
    CMessageBoxScript boxes;
    EXPECT_EQ(Import([&](HWND hDlg) {
                  SetItemText(hDlg, IDC_IMPORT_SOURCE, archive);
                  SetItemText(hDlg, IDC_IMPORT_NAME, "Coat2");
                  Press(hDlg, IDOK);
              }),
              IDOK);
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, index), 11u);
    EXPECT_TRUE(AfxFolderExists(m_tree.Pattern("11\\D")));
}

TEST_F(StyleTransfer, RefusedImportsKeepTheDialogAndWriteNothing)
{
    CString archive = ExportCoat();
    struct Case {
        const char* name;
        CString source;
        const char* style;
        CString text;
        const char* caption;
    };
    const Case cases[] = {
        {"NoSource", "", "Coat2", "Pls select a catalog!", "Warning"},
        {"NoName", archive, "", "PLS input style name!", "Warning"},
        {"Blank", archive, "Coat 2", kForbiddenText, "There are nonlicet characters in the style name"},
        {"FullWidthComma", archive, "外套，", kForbiddenText, "There are nonlicet characters in the style name"},
        {"SameName", archive, "Coat", "Style name is same with existent sytly name!", "Error"},
        {"SameNameOtherCase", archive, "COAT", "Style name is same with existent sytly name!", "Error"},
        {"MissingArchive", m_strExports + "\\gone.zip", "Coat2", m_strExports + "\\gone.zip Can't find!", "Warning"},
        {"MissingFolder", m_strExports + "\\gone", "Coat2", m_strExports + "\\gone Can't find!", "Warning"},
        {"ArchiveNamedLikeAFolder", m_tree.Pattern("2.zip"), "Coat2", m_tree.Pattern("2.zip") + " Can't find!",
         "Warning"},
        {"ThePatternFolder", m_tree.Pattern(""), "Coat2",
         m_tree.Pattern("") + " holds the new style catalog " + m_tree.Pattern("6") + ", it can't be imported!", "Error"},
    };
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("2.zip")));
    std::vector<CString> before = FolderListing(m_tree.Root());
    SelectType("Jacket");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxScript boxes;
        CString left;
        INT_PTR nResult = Import([&](HWND hDlg) {
            SetItemText(hDlg, IDC_IMPORT_SOURCE, c.source);
            SetItemText(hDlg, IDC_IMPORT_NAME, c.style);
            Press(hDlg, IDOK);
            left = ItemText(hDlg, IDC_IMPORT_NAME);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.text);
        EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
        EXPECT_EQ(left, c.style) << "the entries stay";
        EXPECT_EQ(FolderListing(m_tree.Root()), before);
    }
}

TEST_F(StyleTransfer, HostileOrDamagedArchivesLeaveNoStyleAndNothingOutside)
{
    std::string style = ZipTestText(3000, 7);
    ZipTestArchive good = ZipTestBuild({ZipTestFile("tavotemp/ban.nam", "front\r\n"), ZipTestFile("tavotemp/D/size.d", style)});
    std::string truncated = good.strBytes.substr(0, good.uCentralOffset + 20);
    std::string badData = good.strBytes;
    badData[good.localOffsets[1] + 30 + 17 + 10] ^= 0x55; // inside the second entry's deflated bytes
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"Traversal", ZipTestBuild({ZipTestFile("tavotemp/ban.nam", "x"), ZipTestFile("tavotemp/../../evil.txt", "x")})
                          .strBytes},
        {"TraversalWithoutPrefix", ZipTestBuild({ZipTestFile("../evil.txt", "x")}).strBytes},
        {"DriveName", ZipTestBuild({ZipTestFile("c:/evil.txt", "x")}).strBytes},
        {"TruncatedDirectory", truncated},
        {"DamagedData", badData},
        {"NoArchive", "PK\x03\x04 not really"},
    };
    CTempFolder sources;
    CString index = m_tree.Pattern("style.set");
    std::string indexBefore = Index();
    std::vector<CString> before = FolderListing(m_tree.Root());
    SelectType("Jacket");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString source = sources / (CString(c.name) + ".zip");
        ASSERT_TRUE(AfxTestWriteFile(source, c.bytes));
        CMessageBoxScript boxes;
        INT_PTR nResult = Import([&](HWND hDlg) {
            SetItemText(hDlg, IDC_IMPORT_SOURCE, source);
            SetItemText(hDlg, IDC_IMPORT_NAME, "Coat2");
            Press(hDlg, IDOK);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text.Left(26), "Fail to import style from ") << (LPCTSTR)boxes.Boxes()[0].text;
        EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
        EXPECT_EQ(Index(), indexBefore);
        EXPECT_EQ(FolderListing(m_tree.Root()), before);
        EXPECT_FALSE(AfxFileExists("c:\\evil.txt"));
        EXPECT_TRUE(MorvaneArchiver().m_archive.IsClosed());
        EXPECT_EQ(AfxTestReadFile(source), c.bytes) << "the archive is only read";
    }
}

TEST_F(StyleTransfer, AReadOnlyArchiveUnpacks)
{
    CString archive = ExportCoat();
    ASSERT_TRUE(AfxSetFileAttributes(archive, FILE_ATTRIBUTE_READONLY));
    CTempFolder out;
    BOOL bUnpacked = FALSE;
    EXPECT_EQ(ZipFailureOf([&] { bUnpacked = MorvaneArchiver().UnzipAll(out.Path(), archive); }), "");
    EXPECT_TRUE(bUnpacked);
    AfxSetFileAttributes(archive, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(FolderListing(out.Path()), FolderListing(m_tree.Pattern("2")));
}

TEST_F(StyleTransfer, CommandsOpenTheirDialogs)
{
    for (UINT nID : {ID_EXPORT_STYLE, ID_IMPORT_STYLE}) {
        AFX_CMDHANDLERINFO info = {};
        EXPECT_TRUE(m_pFrame->OnCmdMsg(nID, (int)CN_COMMAND, nullptr, &info)) << nID;
    }
    SelectStyle("Jacket", "Coat(IN)");
    CString caption;
    AfxSetDialogTestHook([&](CDialog* p) {
        p->GetWindowText(caption);
        p->EndDialog(IDCANCEL);
    });
    Command(ID_EXPORT_STYLE);
    EXPECT_EQ(caption, "Export Data");
    AfxSetDialogTestHook([&](CDialog* p) {
        p->GetWindowText(caption);
        p->EndDialog(IDCANCEL);
    });
    Command(ID_IMPORT_STYLE);
    EXPECT_EQ(caption, "Import Style");
}

// ---------------------------------------------------------------- the folder chooser

// Hears the chooser's beeps.
class CHeardChooser : public CFolderDialog {
public:
    using CFolderDialog::CFolderDialog;
    std::vector<UINT> m_beeps;

protected:
    void Beep(UINT nType) override { m_beeps.push_back(nType); }
};

TEST_F(StyleTransfer, TheChooserListsFilesKeepsHistoryAndConfirmsTheFolderOnView)
{
    CString style = m_tree.Pattern("2");
    g_folderHistory.Add(m_strExports);
    g_folderDialogFileName = style + "\\asd.exe";
    CHeardChooser dlg;
    CString title, opened, typeLabel, onD;
    Texts files, history, filesOfD;
    BOOL bHidden = TRUE;
    size_t nBeepsOnFile = 0;
    AfxSetDialogTestHook([&](CDialog* p) {
        HWND hExplorer = ::GetParent(p->m_hWnd);
        wchar_t text[64] = L"";
        ::GetWindowTextW(hExplorer, text, 64);
        title = CString(text);
        opened = dlg.GetFolderPath();
        files = Items(hExplorer, IDC_FOLDER_FILES);
        history = Items(hExplorer, IDC_FOLDER_HISTORY);
        typeLabel = ItemText(hExplorer, 1089);
        for (int nID : {1090, IDOK, 1152, 1136, (int)IDC_FOLDER_SHOW})
            bHidden = bHidden && !::IsWindowVisible(::GetDlgItem(hExplorer, nID));
        // Into D by its name, then a file of D: refused with a beep, the dialog stays.
        SetItemText(hExplorer, 1152, "D");
        Press(hExplorer, IDOK);
        onD = dlg.GetFolderPath();
        filesOfD = Items(hExplorer, IDC_FOLDER_FILES);
        SetItemText(hExplorer, 1152, "size.d");
        Press(hExplorer, IDOK);
        nBeepsOnFile = dlg.m_beeps.size();
        SetItemText(hExplorer, 1152, "");
        Press(hExplorer, IDOK);
        Press(hExplorer, IDC_FOLDER_CONFIRM);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(title, "Select file");
    EXPECT_EQ(opened, style);
    EXPECT_EQ(files, (Texts{"ban.nam", "sale.inf"})) << "plain files only";
    EXPECT_EQ(history, (Texts{style, m_strExports}));
    EXPECT_EQ(typeLabel, "Select catalog:");
    EXPECT_TRUE(bHidden);
    EXPECT_EQ(onD, style + "\\D");
    EXPECT_EQ(filesOfD, (Texts{"config.ini", "size.d"}));
    EXPECT_EQ(nBeepsOnFile, 1u);
    EXPECT_EQ(dlg.m_beeps, (std::vector<UINT>{MB_ICONERROR, MB_ICONERROR}));
    EXPECT_EQ(dlg.GetFolder(), style + "\\D");
    EXPECT_EQ(History(), (Texts{style + "\\D", style, m_strExports}));
}

TEST_F(StyleTransfer, TheChooserNeverTakesAFile)
{
    CHeardChooser dlg;
    AfxSetDialogTestHook(AfxTestFileAnswer(m_tree.Pattern("2\\ban.nam")));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_beeps, (std::vector<UINT>{MB_ICONQUESTION}));
    EXPECT_EQ(dlg.GetFolder(), "");
    EXPECT_TRUE(History().empty());
}

// The system's own dialog under Wine, driven by messages from its notifications: each step
// goes on from the notice the one before brings, and a timer ends a dialog that got stuck.
class CDrivenChooser : public CHeardChooser {
public:
    CString m_strSub;
    CString m_strFile;
    CString m_strOpened;
    Texts m_filesOpened, m_filesOfSub, m_history;
    size_t m_nBeepsOnFile = 0;
    int m_nStep = 0;
    BOOL m_bStuck = FALSE;
    static const UINT kNext = WM_APP + 9;

protected:
    void OnInitDone() override
    {
        SetTimer(1, 20000, nullptr);
        PostMessage(kNext);
    }
    void OnFolderChange() override
    {
        CHeardChooser::OnFolderChange();
        if (m_nStep == 1 && GetFolderPath().CompareNoCase(m_strSub) == 0)
            PostMessage(kNext);
    }
    void Beep(UINT nType) override
    {
        CHeardChooser::Beep(nType);
        if (m_nStep == 2)
            PostMessage(kNext);
    }
    void TypeAndPressOK(LPCTSTR lpszText)
    {
        HWND hExplorer = ::GetParent(m_hWnd);
        CWnd::FromHandle(NameControl())->SetWindowText(lpszText);
        ::PostMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hExplorer, IDOK));
    }
    LRESULT OnNext(WPARAM, LPARAM)
    {
        HWND hExplorer = ::GetParent(m_hWnd);
        switch (m_nStep++) {
        case 0: // where it opened; then into the sub-folder by its name
            m_strOpened = GetFolderPath();
            m_filesOpened = Items(hExplorer, IDC_FOLDER_FILES);
            TypeAndPressOK(m_strSub);
            break;
        case 1: // a file of it: refused with a beep
            m_filesOfSub = Items(hExplorer, IDC_FOLDER_FILES);
            TypeAndPressOK(m_strFile);
            break;
        default:
            m_nBeepsOnFile = m_beeps.size();
            m_history = Items(hExplorer, IDC_FOLDER_HISTORY);
            ::PostMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(IDC_FOLDER_CONFIRM, BN_CLICKED),
                           (LPARAM)::GetDlgItem(hExplorer, IDC_FOLDER_CONFIRM));
            break;
        }
        return 0;
    }
    afx_msg void OnTimer(UINT_PTR)
    {
        m_bStuck = TRUE;
        ::PostMessageW(::GetParent(m_hWnd), WM_COMMAND, IDCANCEL, 0);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDrivenChooser, CHeardChooser)
    ON_MESSAGE(kNext, OnNext)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(StyleTransfer, TheSystemsChooserOpensWhereItIsToldAndConfirmsTheFolderOnView)
{
    CString style = m_tree.Pattern("2");
    g_folderDialogFileName = style + "\\asd.exe";
    CDrivenChooser dlg;
    dlg.m_strSub = style + "\\D";
    dlg.m_strFile = "size.d";
    ASSERT_FALSE(AfxIsDialogTestHookPending());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.m_bStuck);
    EXPECT_EQ(dlg.m_strOpened.CompareNoCase(style), 0) << (LPCTSTR)dlg.m_strOpened;
    EXPECT_EQ(dlg.m_filesOpened, (Texts{"ban.nam", "sale.inf"}));
    EXPECT_EQ(dlg.m_filesOfSub, (Texts{"config.ini", "size.d"}));
    EXPECT_EQ(dlg.m_nBeepsOnFile, 1u);
    EXPECT_EQ(dlg.m_beeps, (std::vector<UINT>{MB_ICONERROR}));
    EXPECT_EQ(dlg.GetFolder().CompareNoCase(style + "\\D"), 0) << (LPCTSTR)dlg.GetFolder();
    ASSERT_EQ(dlg.m_history.size(), 2u);
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(History()[0].CompareNoCase(style + "\\D"), 0);
    EXPECT_EQ(History()[1].CompareNoCase(style), 0);
}

} // namespace
