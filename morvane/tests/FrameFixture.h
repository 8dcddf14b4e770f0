// The main frame with its tree and list, made by the program's document template in the
// test program, on a copy of the generated style database: the fixture of the frame, tree and
// list tests.
#pragma once
#include "TestState.h"
#include "app/MorvaneDoc.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

typedef std::vector<CString> Texts;

// A control of a dialog the frame runs, in the dialog's own process.
inline CString Text(CDialog* pDlg, UINT nID)
{
    CString text;
    pDlg->GetDlgItemText(nID, text);
    return text;
}
inline BOOL Enabled(CDialog* pDlg, UINT nID) { return pDlg->GetDlgItem(nID)->IsWindowEnabled(); }
inline void Press(CDialog* pDlg, UINT nID) { pDlg->SendMessage(WM_COMMAND, nID); }

// The frame of one test: made by the document template like the program's, gone at the end.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { OpenFrame(); }
    void TearDown() override { CloseFrame(); }

    void OpenFrame()
    {
        m_pTemplate.reset(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMorvaneDoc), RUNTIME_CLASS(CMainFrame),
                                                 RUNTIME_CLASS(CLeftView)));
        m_pTemplate->LoadTemplate();
        ASSERT_NE(m_pTemplate->OpenDocumentFile(nullptr), nullptr);
        POSITION pos = m_pTemplate->GetFirstDocPosition();
        CDocument* pDoc = m_pTemplate->GetNextDoc(pos);
        POSITION view = pDoc->GetFirstViewPosition();
        m_pFrame = DYNAMIC_DOWNCAST(CMainFrame, pDoc->GetNextView(view)->GetParentFrame());
        ASSERT_NE(m_pFrame, nullptr);
    }
    void CloseFrame()
    {
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
        m_pTemplate.reset();
    }

    CDatabaseTreeCtrl& Tree() const { return *m_pFrame->GetTree(); }
    Texts ChildTexts(HTREEITEM hItem) const
    {
        Texts texts;
        for (HTREEITEM h = Tree().GetChildItem(hItem); h != nullptr; h = Tree().GetNextSiblingItem(h))
            texts.push_back(Tree().GetItemText(h));
        return texts;
    }
    HTREEITEM Child(HTREEITEM hItem, LPCTSTR lpszText) const
    {
        for (HTREEITEM h = Tree().GetChildItem(hItem); h != nullptr; h = Tree().GetNextSiblingItem(h))
            if (Tree().GetItemText(h) == lpszText)
                return h;
        return nullptr;
    }
    // Expands the nodes of the path one after the other, as clicks on their buttons do.
    HTREEITEM Open(std::initializer_list<LPCTSTR> path) const
    {
        HTREEITEM hItem = Tree().GetRootItem();
        for (LPCTSTR text : path) {
            hItem = Child(hItem, text);
            if (hItem == nullptr)
                return nullptr;
            Tree().Expand(hItem, TVE_EXPAND);
        }
        return hItem;
    }
    int Image(HTREEITEM hItem) const
    {
        int nImage = -1, nSelected = -1;
        Tree().GetItemImage(hItem, nImage, nSelected);
        EXPECT_EQ(nImage, nSelected);
        return nImage;
    }
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }

    CPoint Center(HTREEITEM hItem) const
    {
        CRect rc;
        EXPECT_TRUE(Tree().GetItemRect(hItem, &rc, TRUE)) << (LPCTSTR)Tree().GetItemText(hItem);
        return rc.CenterPoint();
    }
    // A click of the left button on the item; the control follows the button until it is
    // released, so the release waits in the queue.
    void Click(HTREEITEM hItem)
    {
        CPoint pt = Center(hItem);
        Tree().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        Tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }

    // ---- the list
    CMorvaneView& List() const { return *m_pFrame->GetListView(); }
    Texts Headings() const
    {
        Texts texts;
        for (int i = 0;; ++i) {
            wchar_t text[64] = L"";
            LVCOLUMNW column = {};
            column.mask = LVCF_TEXT;
            column.pszText = text;
            column.cchTextMax = 64;
            if (!List().SendMessage(LVM_GETCOLUMNW, i, (LPARAM)&column))
                return texts;
            texts.push_back(CString(AfxWideToGbk(text).c_str()));
        }
    }
    int ColumnWidth(int nColumn) const { return List().GetListCtrl().GetColumnWidth(nColumn); }
    // Every row with as many cells as there are columns.
    std::vector<Texts> Rows() const
    {
        std::vector<Texts> rows;
        size_t nColumns = Headings().size();
        CListCtrl& list = List().GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            Texts row;
            for (size_t c = 0; c < nColumns; ++c)
                row.push_back(list.GetItemText(i, (int)c));
            rows.push_back(row);
        }
        return rows;
    }
    Texts Column(int nColumn) const
    {
        Texts texts;
        for (const Texts& row : Rows())
            texts.push_back(row[nColumn]);
        return texts;
    }
    // The list shows the node, as after a click on it.
    void Show(HTREEITEM hItem)
    {
        Tree().SelectItem(hItem);
        List().FillList();
    }
    CPoint RowPoint(int nRow, int nColumn = 0) const
    {
        CRect rc;
        rc.top = nColumn;
        rc.left = LVIR_LABEL;
        EXPECT_TRUE(List().SendMessage(LVM_GETSUBITEMRECT, nRow, (LPARAM)&rc));
        return CPoint(rc.left + 4, (rc.top + rc.bottom) / 2);
    }
    void ClickRow(int nRow, int nColumn = 0)
    {
        CPoint pt = RowPoint(nRow, nColumn);
        List().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    void DoubleClickRow(int nRow)
    {
        CPoint pt = RowPoint(nRow);
        List().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        List().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
    // What the command's update handler says, as a menu would ask it.
    struct UpdateState {
        BOOL bHandled;
        BOOL bEnabled;
        int nCheck;
    };
    UpdateState Update(UINT nID)
    {
        struct CRecordCmdUI : CCmdUI {
            BOOL bEnabled = TRUE;
            int nCheck = 0;
            void Enable(BOOL bOn) override { bEnabled = bOn; m_bEnableChanged = TRUE; }
            void SetCheck(int n) override { nCheck = n; }
            void SetRadio(BOOL bOn) override { nCheck = bOn ? 1 : 0; }
            void SetText(LPCTSTR) override {}
        } ui;
        ui.m_nID = nID;
        BOOL bHandled = m_pFrame->OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return UpdateState{bHandled, ui.bEnabled, ui.nCheck};
    }

    CDatabaseTree m_tree;
    std::unique_ptr<CSingleDocTemplate> m_pTemplate;
    CMainFrame* m_pFrame = nullptr;
};
