// The file browser's folder tree: folders and files of the type in order, the file list the
// browser pages through, paths of items, opening the tree down to a folder, the drives.
#include "FolderTree.h"
#include "LayerIds.h"
#include "PanelTesting.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class CTreeHost : public CPanelHost {
public:
    int m_nListChanged = 0;
    std::vector<std::pair<WPARAM, LPARAM>> m_picked;

protected:
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM lParam)
    {
        m_nListChanged++;
        return lParam;
    }
    afx_msg LRESULT OnPicked(WPARAM wParam, LPARAM lParam)
    {
        m_picked.push_back({wParam, lParam});
        return lParam;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeHost, CPanelHost)
    ON_MESSAGE(WM_FILELISTCHANGED, OnListChanged)
    ON_MESSAGE(WM_FILEPICKED, OnPicked)
END_MESSAGE_MAP()

class FolderTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.Make(300, 400));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_EDITLABELS, CRect(0, 0, 300, 400), &m_host,
                                  IDC_BROWSER_TREE));
        for (const char* name : {"b.lay", "A.LAY", "c.s3d", "x.PAT", "y.Grd", "z.grd"})
            AfxTestWriteFile(m_dir / name, "x");
        for (const char* name : {"sub", "Empty", "sub\\inner"})
            ::CreateDirectoryW(AfxGbkToWide(m_dir / name).c_str(), nullptr);
        AfxTestWriteFile(m_dir / "sub\\inner\\deep.lay", "x");
    }
    std::vector<std::string> Children(HTREEITEM h) const
    {
        std::vector<std::string> out;
        for (HTREEITEM c = m_tree.GetChildItem(h); c != nullptr; c = m_tree.GetNextSiblingItem(c))
            out.push_back((LPCTSTR)m_tree.GetItemText(c));
        return out;
    }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < m_tree.m_fileList.GetSize(); i++)
            out.push_back((LPCTSTR)CFolderTree::GetLastComponent(m_tree.m_fileList[i]));
        return out;
    }
    CTempFolder m_dir;
    CTreeHost m_host;
    CFolderTree m_tree;
};

TEST_F(FolderTree, AFolderListsItsFoldersThenTheFilesOfTheTypeInAnyCase)
{
    const struct {
        int type;
        std::vector<std::string> files;
    } cases[] = {
        {CFolderTree::typeDesign, {"c.s3d"}},
        {CFolderTree::typeLayer, {"A.LAY", "b.lay"}},
        {CFolderTree::typeGrid, {"y.Grd", "z.grd"}},
        {CFolderTree::typeOutline, {"x.PAT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_tree.m_nFileType = c.type;
        ASSERT_TRUE(m_tree.Init(m_dir.Path(), TRUE));
        EXPECT_EQ(m_tree.GetStyle() & TVS_EDITLABELS, 0u);
        HTREEITEM hRoot = m_tree.GetRootItem();
        ASSERT_NE(hRoot, nullptr);
        EXPECT_EQ(m_tree.GetItemPath(hRoot), m_dir.Path());
        std::vector<std::string> want = {"Empty", "sub"};
        want.insert(want.end(), c.files.begin(), c.files.end());
        EXPECT_EQ(Children(hRoot), want);
        EXPECT_EQ(Files(), c.files);
        EXPECT_EQ(m_tree.m_fileList[0], m_dir / c.files[0].c_str());
    }
    // A folder with something in it gets an empty child for its button; an empty one none.
    HTREEITEM hEmpty = m_tree.GetChildItem(m_tree.GetRootItem());
    EXPECT_EQ(m_tree.GetChildItem(hEmpty), nullptr);
    HTREEITEM hSub = m_tree.GetNextSiblingItem(hEmpty);
    EXPECT_EQ(Children(hSub), std::vector<std::string>{""});
}

TEST_F(FolderTree, SortingIsAscendingWithoutRegardToCase)
{
    CStringArray list;
    for (const char* s : {"b", "C", "a", "B2", "A1"})
        list.Add(s);
    CFolderTree::SortPaths(list);
    std::vector<std::string> got;
    for (INT_PTR i = 0; i < list.GetSize(); i++)
        got.push_back((LPCTSTR)list[i]);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "A1", "b", "B2", "C"}));
    EXPECT_EQ(CFolderTree::GetLastComponent("C:\\a\\b\\"), CString("b"));
    EXPECT_EQ(CFolderTree::GetLastComponent("C:\\a\\f.lay"), CString("f.lay"));
    EXPECT_EQ(CFolderTree::Extension("C:\\a\\f.GrD"), CString("grd"));
}

TEST_F(FolderTree, SelectPathOpensTheTreeDownToAFolderAndFillsItsFiles)
{
    m_tree.m_nFileType = CFolderTree::typeLayer;
    ASSERT_TRUE(m_tree.Init(nullptr, TRUE));
    std::vector<std::string> drives;
    for (HTREEITEM h = m_tree.GetRootItem(); h != nullptr; h = m_tree.GetNextSiblingItem(h))
        drives.push_back((LPCTSTR)m_tree.GetItemText(h));
    EXPECT_NE(std::find(drives.begin(), drives.end(), "C:"), drives.end());

    const CString inner = m_dir / "sub\\inner";
    m_host.m_nListChanged = 0;
    ASSERT_TRUE(m_tree.SelectPath(inner + "\\"));
    HTREEITEM hSel = m_tree.GetSelectedItem();
    ASSERT_NE(hSel, nullptr);
    EXPECT_EQ(m_tree.GetItemPath(hSel).CompareNoCase(inner), 0);
    EXPECT_EQ(Files(), std::vector<std::string>{"deep.lay"});
    EXPECT_GT(m_host.m_nListChanged, 0);
    // Again, after the folder was opened once: filled anew.
    m_tree.m_fileList.RemoveAll();
    ASSERT_TRUE(m_tree.SelectPath(inner));
    EXPECT_EQ(Files(), std::vector<std::string>{"deep.lay"});

    // A file: its item is selected among the folder's children.
    EXPECT_FALSE(m_tree.SelectPath(inner + "\\deep.lay"));
    EXPECT_EQ(m_tree.GetItemText(m_tree.GetSelectedItem()), CString("deep.lay"));
    // A click on it tells the parent which file of the list it is.
    CRect rc;
    m_tree.GetItemRect(m_tree.GetSelectedItem(), &rc, TRUE);
    m_tree.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(rc.left + 2, rc.top + 2));
    m_tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.left + 2, rc.top + 2));
    PumpPanelMessages();
    ASSERT_EQ(m_host.m_picked.size(), 1u);
    EXPECT_EQ(m_host.m_picked[0], (std::pair<WPARAM, LPARAM>(0, 0)));

    // Collapsing a folder makes it the folder of the page again.
    HTREEITEM hSub = m_tree.GetParentItem(m_tree.GetParentItem(m_tree.GetSelectedItem()));
    ASSERT_EQ(m_tree.GetItemText(hSub), CString("sub"));
    HTREEITEM hTop = m_tree.GetParentItem(hSub);
    m_host.m_nListChanged = 0;
    NMTREEVIEWW n = {};
    n.hdr.hwndFrom = m_tree.m_hWnd;
    n.hdr.idFrom = IDC_BROWSER_TREE;
    n.hdr.code = TVN_ITEMEXPANDEDW;
    n.action = TVE_COLLAPSE;
    n.itemNew.hItem = hTop;
    m_host.SendMessage(WM_NOTIFY, IDC_BROWSER_TREE, (LPARAM)&n);
    EXPECT_EQ(Files(), (std::vector<std::string>{"A.LAY", "b.lay"}));
    EXPECT_EQ(m_host.m_nListChanged, 1);

    EXPECT_FALSE(m_tree.SelectPath(m_dir / "missing"));
    EXPECT_FALSE(m_tree.SelectPath("Q:\\nowhere"));
    EXPECT_FALSE(m_tree.SelectPath(""));
}

} // namespace
namespace {

// Opening a folder again while the tree is scrolled into it deletes the first visible item
// with the redraw off, which Wine's control did not survive.
TEST_F(FolderTree, SelectingAgainAFolderScrolledIntoKeepsTheTreeWhole)
{
    for (int i = 0; i < 40; i++) {
        CString name;
        name.Format("sub\\inner\\f%02d", i);
        ::CreateDirectoryW(AfxGbkToWide(m_dir / name).c_str(), nullptr);
    }
    m_tree.MoveWindow(0, 0, 200, 120);
    m_tree.m_nFileType = CFolderTree::typeLayer;
    ASSERT_TRUE(m_tree.Init(nullptr, TRUE));
    const CString deep = m_dir / "sub\\inner\\f39";
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_tree.SelectPath(deep));
        m_tree.EnsureVisible(m_tree.GetSelectedItem());
        PumpPanelMessages();
        EXPECT_EQ(m_tree.GetItemPath(m_tree.GetSelectedItem()).CompareNoCase(deep), 0);
        ASSERT_NE(m_tree.GetFirstVisibleItem(), nullptr);
        ASSERT_TRUE(m_tree.SelectPath(m_dir / "sub\\inner"));
        PumpPanelMessages();
        EXPECT_EQ(Files(), std::vector<std::string>{"deep.lay"});
    }
}

} // namespace
