// What the user does on the tree itself: dragging a style onto another type, editing labels,
// deleting a type or a marker.
#include "FrameFixture.h"
#include "TestTree.h"
#include "tree/DragImage.h"

namespace {

typedef std::vector<CString> Listing;

// Whether the system keeps a link its removal was asked for (Wine does).
bool LinkSurvivesRemoval(LPCTSTR lpszLink)
{
    return !AfxRemoveFolder(lpszLink) && !AfxDeleteFile(lpszLink) &&
           (AfxGetFileAttributes(lpszLink) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

class TreeEdit : public FrameTest {
protected:
    // The control's begin-drag notification for the item, at its centre.
    void BeginDrag(HTREEITEM hItem)
    {
        NMTREEVIEWW nm = {};
        nm.hdr.hwndFrom = Tree().m_hWnd;
        nm.hdr.idFrom = IDC_DATABASE_TREE;
        nm.hdr.code = TVN_BEGINDRAGW;
        nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
        nm.itemNew.hItem = hItem;
        nm.itemNew.lParam = (LPARAM)Tree().GetItemData(hItem);
        nm.ptDrag = Center(hItem);
        m_pFrame->GetLeftView()->SendMessage(WM_NOTIFY, IDC_DATABASE_TREE, (LPARAM)&nm);
    }
    void MoveTo(CPoint pt) { Tree().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); }
    void Release(CPoint pt) { Tree().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    void Drag(HTREEITEM hItem, HTREEITEM hTarget)
    {
        BeginDrag(hItem);
        MoveTo(Center(hTarget));
        Release(Center(hTarget));
    }
    // A drag starts only 60 ms after the last drop.
    static void AfterADrop() { Sleep(70); }

    CString Value(LPCTSTR lpszSection, LPCTSTR lpszKey) const
    {
        char value[256] = "";
        GetPrivateProfileString(lpszSection, lpszKey, "", value, sizeof value, m_tree.Pattern("style.set"));
        return value;
    }
    // The pattern folder and the index, to show that nothing changed.
    Listing Database() const { return FolderListing(m_tree / "Tavo\\pat0"); }
    HTREEITEM Type(LPCTSTR lpszText) const { return Child(Tree().GetRootItem(), lpszText); }
};

// ---------------------------------------------------------------- dragging

TEST_F(TreeEdit, DraggingAStyleOntoAnotherTypeCopiesItIntoTheNextFolder)
{
    HTREEITEM hJacket = Open({"Jacket"});
    HTREEITEM hMen = Type("男装");
    CMessageBoxScript boxes;
    BeginDrag(Child(hJacket, "Coat(IN)"));
    EXPECT_TRUE(Tree().IsDragging());
    EXPECT_EQ(::GetCapture(), Tree().m_hWnd);
    EXPECT_EQ(MorvaneArchiver().m_strDragFolder, m_tree.Pattern("2"));
    MoveTo(Center(hMen));
    EXPECT_EQ(Tree().GetDropHilightItem(), hMen);
    Release(Center(hMen));
    EXPECT_FALSE(Tree().IsDragging());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Tree().GetItemState(hMen, TVIS_DROPHILITED), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_EQ(FolderListing(m_tree.Pattern("6")), FolderListing(m_tree.Pattern("2")));
    EXPECT_FALSE(FolderListing(m_tree.Pattern("6")).empty());
    EXPECT_EQ(Value("Set", "Sum"), "6");
    EXPECT_EQ(Value("男装", "Coat"), "6,");
    EXPECT_EQ(Value("Jacket", "Coat"), "2,");
    EXPECT_EQ(MorvaneArchiver().m_strDropType, "男装");
    EXPECT_EQ(MorvaneArchiver().m_hDropItem, hMen);
    // The drop opened the type before the copy; the copy shows once the type is rebuilt.
    EXPECT_EQ(ChildTexts(hMen), (Texts{"西服01(CM)"}));
    m_pFrame->GetLeftView()->RefreshTypeNode(hMen, TRUE);
    EXPECT_EQ(ChildTexts(hMen), (Texts{"西服01(CM)", "Coat(IN)"}));
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"}));

    // Once more: the name is taken now.
    AfterADrop();
    Drag(Child(hJacket, "Coat(IN)"), hMen);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Same name with existent style name!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    EXPECT_EQ(Value("Set", "Sum"), "6");
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("7")));
}

TEST_F(TreeEdit, ReleasingOverEmptySpaceDropsOnTheLastHighlightedItem)
{
    HTREEITEM hJacket = Open({"Jacket"});
    HTREEITEM hMen = Type("男装");
    CRect client;
    Tree().GetClientRect(&client);
    CPoint empty(client.right - 2, client.bottom - 2);
    ASSERT_EQ(Tree().HitTest(empty), nullptr);
    BeginDrag(Child(hJacket, "Blazer(CM)"));
    MoveTo(Center(hMen));
    MoveTo(empty);
    EXPECT_EQ(Tree().GetDropHilightItem(), hMen);
    Release(empty);
    EXPECT_EQ(Value("男装", "Blazer"), "6,");
    EXPECT_EQ(FolderListing(m_tree.Pattern("6")), FolderListing(m_tree.Pattern("3")));
}

TEST_F(TreeEdit, OnlyStylesDrag)
{
    HTREEITEM hJacket = Open({"Jacket"});
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    HTREEITEM hFront = Child(hCoat, "front");
    HTREEITEM hMarker = Child(hJacket, "CoatMarker");
    Tree().Expand(hMarker, TVE_EXPAND);
    Tree().Expand(hFront, TVE_EXPAND);
    Tree().Expand(Child(hFront, "S"), TVE_EXPAND);
    for (HTREEITEM hItem : {Tree().GetRootItem(), hJacket, hMarker, Tree().GetChildItem(hMarker),
                            Child(hCoat, "Configuration files"), hFront, Child(hFront, "S"),
                            Tree().GetChildItem(Child(hFront, "S"))}) {
        BeginDrag(hItem);
        EXPECT_FALSE(Tree().IsDragging()) << (LPCTSTR)Tree().GetItemText(hItem);
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TEST_F(TreeEdit, ADragThatLosesTheMouseEndsWithoutADrop)
{
    HTREEITEM hJacket = Open({"Jacket"});
    HTREEITEM hMen = Type("男装");
    Listing before = Database();
    BeginDrag(Child(hJacket, "Coat(IN)"));
    MoveTo(Center(hMen));
    m_pFrame->SetCapture();
    EXPECT_FALSE(Tree().IsDragging());
    EXPECT_EQ(Tree().GetItemState(hMen, TVIS_DROPHILITED), 0u);
    ReleaseCapture();
    Release(Center(hMen));
    EXPECT_EQ(Database(), before);
}

TEST_F(TreeEdit, ADragStartsOnly60MsAfterTheLastDrop)
{
    HTREEITEM hJacket = Open({"Jacket"});
    Drag(Child(hJacket, "Coat(IN)"), Type("男装"));
    BeginDrag(Child(hJacket, "Blazer(CM)"));
    EXPECT_FALSE(Tree().IsDragging()) << "right after a drop that copied";
    AfterADrop();
    BeginDrag(Child(hJacket, "Blazer(CM)"));
    ASSERT_TRUE(Tree().IsDragging());
    DWORD dwDropped = GetTickCount();
    Release(Center(Child(hJacket, "Blazer(CM)")));
    BeginDrag(Child(hJacket, "Blazer(CM)"));
    if (GetTickCount() - dwDropped < 50) {
        EXPECT_FALSE(Tree().IsDragging()) << "right after a drop that did nothing";
    }
    AfterADrop();
    BeginDrag(Child(hJacket, "Blazer(CM)"));
    EXPECT_TRUE(Tree().IsDragging());
    Release(Center(Child(hJacket, "Blazer(CM)")));
    EXPECT_FALSE(Tree().IsDragging());
}

TEST_F(TreeEdit, DropsAnywhereButOnAnotherTypeChangeNothing)
{
    HTREEITEM hJacket = Open({"Jacket"});
    HTREEITEM hSuit = Child(Open({"男装"}), "西服01(CM)");
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    Listing before = Database();
    CMessageBoxScript boxes;
    // Its own type last: dropping there rebuilds the type, and the other nodes with it.
    for (HTREEITEM hTarget : {Child(hJacket, "Blazer(CM)"), hSuit, Child(hJacket, "CoatMarker"), Child(hCoat, "front"),
                              hCoat, Tree().GetRootItem(), hJacket}) {
        CString target = Tree().GetItemText(hTarget);
        AfterADrop();
        Drag(hCoat, hTarget);
        EXPECT_EQ(Database(), before) << (LPCTSTR)target;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TreeEdit, AStyleWhoseFolderIsMissingOrUnnamedIsNotCopied)
{
    const struct {
        const char* value;
        const char* shown;
    } kEntries[] = {{"9,", "9"}, {"..,", ".."}, {"..\\..\\Des,", "..\\..\\Des"}};
    for (const auto& entry : kEntries) {
        ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", entry.value, m_tree.Pattern("style.set")));
        Command(ID_REFRESH);
        HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(CM)");
        ASSERT_NE(hCoat, nullptr);
        Listing before = Database();
        CMessageBoxScript boxes;
        AfterADrop();
        Drag(hCoat, Type("童装"));
        ASSERT_EQ(boxes.Boxes().size(), 1u) << entry.value;
        EXPECT_EQ(boxes.Boxes()[0].text, m_tree.Pattern(entry.shown) + " Can't find!");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
        EXPECT_EQ(Database(), before) << entry.value;
    }
}

TEST_F(TreeEdit, AFolderNumberTheIndexNamesIsNeverCovered)
{
    // 西服01 lies in folder 5; a counter behind it must not hand that folder out again.
    ASSERT_TRUE(WritePrivateProfileString("Set", "Sum", "4", m_tree.Pattern("style.set")));
    Listing suit = FolderListing(m_tree.Pattern("5"));
    CMessageBoxScript boxes;
    Drag(Child(Open({"Jacket"}), "Coat(IN)"), Type("童装"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(FolderListing(m_tree.Pattern("5")), suit);
    EXPECT_EQ(FolderListing(m_tree.Pattern("6")), FolderListing(m_tree.Pattern("2")));
    EXPECT_EQ(Value("童装", "Coat"), "6,");
    EXPECT_EQ(Value("Set", "Sum"), "6");
}

TEST_F(TreeEdit, AnUnnamedFolderOfTheNextNumberIsCoveredOnlyWhenAllowed)
{
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("6")));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("6\\old.txt"), "left over"));
    HTREEITEM hJacket = Open({"Jacket"});
    Listing before = Database();
    {
        CMessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        Drag(Child(hJacket, "Coat(IN)"), Type("童装"));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Catalog" + m_tree.Pattern("6") + "Already exist, cover it?");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
        EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OKCANCEL | MB_ICONWARNING));
        EXPECT_EQ(Database(), before);
    }
    AfterADrop();
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Drag(Child(hJacket, "Coat(IN)"), Type("童装"));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(FolderListing(m_tree.Pattern("6")), FolderListing(m_tree.Pattern("2")));
    EXPECT_EQ(Value("童装", "Coat"), "6,");
}

TEST_F(TreeEdit, AFolderThatCannotBeCoveredWhollyIsNotMixedWithTheCopy)
{
    ASSERT_TRUE(AfxCreateFolder(m_tree / "outside"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "outside\\secret.txt", "not the style's"));
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("6")));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("6\\old.txt"), "left over"));
    CTestLink link(m_tree / "outside", m_tree.Pattern("6\\linked"));
    if (!link.Made())
        GTEST_SKIP() << "no symbolic links here";
    if (!LinkSurvivesRemoval(m_tree.Pattern("6\\linked")))
        GTEST_SKIP() << "links are removed here";
    HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(IN)");
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Drag(hCoat, Type("童装"));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "Fail to found new style catalog!");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Error");
    EXPECT_EQ(Value("Set", "Sum"), "5");
    EXPECT_EQ(Value("童装", "Coat"), "");
    EXPECT_EQ(FolderListing(m_tree.Pattern("6")), (Listing{"linked@"})) << "the rest was removed, nothing copied";
    EXPECT_EQ(FolderListing(m_tree / "outside"), (Listing{"secret.txt=not the style's"}));
}

TEST_F(TreeEdit, AFailedCopyLeavesNoStyleBehindAndNoLinkIsFollowed)
{
    ASSERT_TRUE(AfxCreateFolder(m_tree / "outside"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "outside\\secret.txt", "not the style's"));
    CTestLink link(m_tree / "outside", m_tree.Pattern("2\\P0\\linked"));
    if (!link.Made())
        GTEST_SKIP() << "no symbolic links here";
    HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(IN)");
    Listing before = Database();
    CMessageBoxScript boxes;
    Drag(hCoat, Type("童装"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Fail to copy " + m_tree.Pattern("2") + " into " + m_tree.Pattern("6") + "!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(Database(), before) << "no folder 6, no key, no new Sum";
    EXPECT_EQ(FolderListing(m_tree / "outside"), (Listing{"secret.txt=not the style's"}));
}

TEST_F(TreeEdit, TheDragImageShowsTheItemsIconAndText)
{
    HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(IN)");
    std::unique_ptr<CImageList> pImage(CreateItemDragImage(Tree(), hCoat));
    ASSERT_NE(pImage, nullptr);
    ASSERT_EQ(pImage->GetImageCount(), 1);
    IMAGEINFO info = {};
    ASSERT_TRUE(pImage->GetImageInfo(0, &info));
    CRect rc(info.rcImage);
    EXPECT_GE(rc.Height(), 16);
    CRect text;
    Tree().GetItemRect(hCoat, &text, TRUE);
    EXPECT_GE(rc.Width(), 16 + text.Width() - 6) << "the icon and the text";
    CClientDC screen(&Tree());
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rc.Width(), rc.Height()));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, rc.Width(), rc.Height(), RGB(0, 128, 0));
    pImage->Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
    // Around the icon the green shows through; the label has the window's colour and the text's.
    int nIcon = 0, nGreen = 0, nLabel = 0, nText = 0;
    for (int y = 0; y < rc.Height(); ++y)
        for (int x = 0; x < rc.Width(); ++x) {
            COLORREF cr = dc.GetPixel(x, y);
            if (x < 16)
                ++(cr == RGB(0, 128, 0) ? nGreen : nIcon);
            else if (x >= 19)
                ++(cr == GetSysColor(COLOR_WINDOW) ? nLabel : nText);
        }
    dc.SelectObject(pOld);
    EXPECT_GT(nIcon, 40);
    EXPECT_GT(nGreen, 20);
    EXPECT_GT(nText, 40);
    EXPECT_GT(nLabel, nText);
}

// ---------------------------------------------------------------- label edits

TEST_F(TreeEdit, AnEditedLabelHoldsSixteenCharacters)
{
    Tree().SetFocus();
    CEdit* pEdit = Tree().EditLabel(Type("Jacket"));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->GetLimitText(), 16u);
    Tree().SendMessage(TVM_ENDEDITLABELNOW, TRUE);
}

TEST_F(TreeEdit, NoLabelEditChangesATextOrAFile)
{
    const struct {
        const char* node;
        const char* text;
        int answer;
        const char* box;
    } kEdits[] = {
        {"Jacket", "", IDOK, "Data item name can't be empty, pls re-input!"},
        {"Jacket", "Jacket", IDOK, "This data is already exist, pls re-input!"},
        {"女装", "男装", IDOK, "This data is already exist, pls re-input!"}, // a sibling after it
        {"童装", "女装", IDOK, "New added data item name 女装 , sure?"},       // only those after it count
        {"童装", "50%s off", IDOK, "New added data item name 50%s off , sure?"},
        {"童装", "Kids", IDCANCEL, "New added data item name Kids , sure?"},
    };
    Listing before = Database();
    Tree().SetFocus();
    for (const auto& edit : kEdits) {
        HTREEITEM hItem = Type(edit.node);
        ASSERT_NE(hItem, nullptr) << edit.node;
        CMessageBoxScript boxes;
        boxes.Answer(edit.answer);
        CEdit* pEdit = Tree().EditLabel(hItem);
        ASSERT_NE(pEdit, nullptr);
        pEdit->SetWindowText(edit.text);
        Tree().SendMessage(TVM_ENDEDITLABELNOW, FALSE);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << edit.text;
        EXPECT_EQ(boxes.Boxes()[0].text, edit.box);
        EXPECT_EQ(Tree().GetItemText(hItem), edit.node) << edit.text;
    }
    EXPECT_EQ(ChildTexts(Tree().GetRootItem()), (Texts{"女装", "Jacket", "男装", "童装"}));
    EXPECT_EQ(Database(), before);
}

TEST_F(TreeEdit, AFirstClickOnAnItemOpensNoLabelEditor)
{
    // Windows of other tests may take the focus and end an edit: no box may wait for a person.
    CMessageBoxScript boxes;
    HTREEITEM hJacket = Type("Jacket");
    Tree().SetFocus();
    Click(hJacket);
    ASSERT_EQ(Tree().GetSelectedItem(), hJacket);
    // A click on the selected item would open it once a double click can no longer come.
    for (DWORD waited = 0; waited < GetDoubleClickTime() + 300; waited += 50) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        Sleep(50);
    }
    EXPECT_EQ(Tree().GetEditControl(), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---------------------------------------------------------------- deleting types and markers

TEST_F(TreeEdit, DeletingAnEmptyTypeRemovesItsSectionKeyAndNode)
{
    std::string index = AfxTestReadFile(m_tree.Pattern("style.set"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("style.set"), index + "[童装]\r\n"));
    Tree().SelectItem(Type("童装"));
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Command(ID_DELETE_TYPE);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Really want to delete this type? ");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt ");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)MB_OKCANCEL);
    EXPECT_EQ(boxes.Boxes()[1].text, "Succeed to delete the types!");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Prompt");
    EXPECT_EQ(ChildTexts(Tree().GetRootItem()), (Texts{"女装", "Jacket", "男装"}));
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("style.set")), index) << "the empty section is gone";
    char keys[256];
    DWORD n = GetPrivateProfileString("styles", nullptr, "", keys, sizeof keys, m_tree.Pattern("styles.set"));
    EXPECT_EQ(std::string(keys, n), std::string("女装") + '\0' + "Jacket" + '\0' + "男装" + '\0');
}

TEST_F(TreeEdit, ATypeListThatCannotBeWrittenKeepsTheTypeAndSaysSo)
{
    // Held open by someone who shares it with no writer.
    CFile held;
    ASSERT_TRUE(held.Open(m_tree.Pattern("styles.set"), CFile::modeRead | CFile::shareDenyWrite));
    Tree().SelectItem(Type("童装"));
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Command(ID_DELETE_TYPE);
    held.Close();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "Fail to delete the type!");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Error");
    EXPECT_NE(Type("童装"), nullptr);
}

TEST_F(TreeEdit, ATypeIsKeptOnCancelAndWhileItHasStyles)
{
    Listing before = Database();
    {
        Tree().SelectItem(Type("童装"));
        CMessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        Command(ID_DELETE_TYPE);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
    Tree().SelectItem(Type("Jacket"));
    CMessageBoxScript boxes;
    Command(ID_DELETE_TYPE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can't delete this type!\nPLS delete all styles in this type first!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONWARNING));
    Tree().SelectItem(Tree().GetRootItem());
    Command(ID_DELETE_TYPE);
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "the root is no type";
    EXPECT_EQ(ChildTexts(Tree().GetRootItem()), (Texts{"女装", "Jacket", "男装", "童装"}));
    EXPECT_EQ(Database(), before);
}

class MarkerDeletion : public TreeEdit {
protected:
    CString Marker(LPCTSTR lpszRelative) const { return m_tree / (CString("Tavo\\mark0\\") + lpszRelative); }
    std::vector<CMessageBoxScript::Box> Delete(LPCTSTR lpszMarker, int nAnswer)
    {
        HTREEITEM hJacket = Type("Jacket");
        m_pFrame->GetLeftView()->RefreshTypeNode(hJacket, TRUE);
        Tree().SelectItem(Child(hJacket, lpszMarker));
        CMessageBoxScript boxes;
        boxes.Answer(nAnswer);
        Command(ID_DELETE_MARKER);
        return boxes.Boxes();
    }
};

TEST_F(MarkerDeletion, RemovesTheKeyAndTheSheetsAndRebuildsTheType)
{
    std::vector<CMessageBoxScript::Box> boxes = Delete("CoatMarker", IDOK);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Sure to delete the marker?");
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].type, (UINT)(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(boxes[1].text, "CoatMarkerHas been deleted");
    EXPECT_EQ(boxes[1].caption, "Prompt");
    HTREEITEM hJacket = Type("Jacket");
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
    EXPECT_TRUE(Tree().GetItemState(hJacket, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_FALSE(AfxFileExists(Marker("1"))) << "its sheets went with it";
    EXPECT_EQ(GetPrivateProfileInt("Jacket", "CoatMarker", -1, Marker("marker.set")), (UINT)-1);
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", -1, Marker("marker.set")), 1u);
}

TEST_F(MarkerDeletion, CancelKeepsEverything)
{
    Listing before = FolderListing(Marker(""));
    EXPECT_EQ(Delete("CoatMarker", IDCANCEL).size(), 1u);
    EXPECT_EQ(FolderListing(Marker("")), before);
    EXPECT_NE(Child(Type("Jacket"), "CoatMarker"), nullptr);
}

TEST_F(MarkerDeletion, ACatalogueThatCannotBeWrittenKeepsTheMarkerAndItsSheets)
{
    Listing before = FolderListing(Marker(""));
    CFile held;
    ASSERT_TRUE(held.Open(Marker("marker.set"), CFile::modeRead | CFile::shareDenyWrite));
    std::vector<CMessageBoxScript::Box> boxes = Delete("CoatMarker", IDOK);
    held.Close();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Fail to delete the marker!");
    EXPECT_EQ(FolderListing(Marker("")), before);
}

TEST_F(MarkerDeletion, AFolderAnotherMarkerNamesStays)
{
    ASSERT_TRUE(WritePrivateProfileString("男装", "Shared", "1,3", Marker("marker.set")));
    EXPECT_EQ(Delete("CoatMarker", IDOK).size(), 2u);
    EXPECT_TRUE(AfxFileExists(Marker("1\\marker1.dat")));
    EXPECT_EQ(GetPrivateProfileInt("Jacket", "CoatMarker", -1, Marker("marker.set")), (UINT)-1);
}

TEST_F(MarkerDeletion, AnEntryWithoutANumberNeverLeadsToTheMarkerRoot)
{
    for (const char* value : {",1", "..,1", "1x,1"}) {
        ASSERT_TRUE(WritePrivateProfileString("Jacket", "Loose", value, Marker("marker.set")));
        ASSERT_TRUE(AfxTestWriteFile(Marker("marker1.dat"), "in the root"));
        EXPECT_EQ(Delete("Loose", IDOK).size(), 2u) << value;
        EXPECT_TRUE(AfxFileExists(Marker("marker1.dat"))) << value;
        EXPECT_TRUE(AfxFileExists(Marker("1\\marker3.dat"))) << value;
        EXPECT_EQ(ChildTexts(Type("Jacket")), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"})) << value;
    }
}

} // namespace
