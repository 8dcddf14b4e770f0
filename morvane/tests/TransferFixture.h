// What the export and import tests of styles and markers share: the dialogs driven through
// their controls, the folder chooser answered as a user would, the entries of an archive, and
// a frame whose exchange folder starts empty and whose exports go to a folder of the tree.
#pragma once
#include "FrameFixture.h"
#include "ZipTreeFixtures.h"
#include "dialogs/FolderDialog.h"

#include <functional>
#include <string>
#include <vector>

inline CString Exchange() { return CStyleArchiver::ExchangeFolder(); }

inline void Press(HWND hDialog, int nID)
{
    ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(hDialog, nID));
}

inline CString ItemText(HWND hDialog, int nID)
{
    wchar_t text[1024] = L"";
    ::GetDlgItemTextW(hDialog, nID, text, 1024);
    return CString(AfxWideToGbk(text).c_str());
}

inline void SetItemText(HWND hDialog, int nID, LPCTSTR lpszText)
{
    ::SetDlgItemTextW(hDialog, nID, AfxGbkToWide(lpszText).c_str());
}

// The entries of a list box or a combo box.
inline Texts Items(HWND hDialog, int nID)
{
    HWND hControl = ::GetDlgItem(hDialog, nID);
    wchar_t className[32] = L"";
    ::GetClassNameW(hControl, className, 32);
    bool bList = lstrcmpiW(className, L"ListBox") == 0;
    Texts texts;
    int nCount = (int)::SendMessageW(hControl, bList ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        wchar_t text[1024] = L"";
        ::SendMessageW(hControl, bList ? LB_GETTEXT : CB_GETLBTEXT, i, (LPARAM)text);
        texts.push_back(CString(AfxWideToGbk(text).c_str()));
    }
    return texts;
}

inline Texts History()
{
    Texts texts;
    for (INT_PTR i = 0; i < g_folderHistory.GetSize(); ++i)
        texts.push_back(g_folderHistory[i]);
    return texts;
}

// Answers the next folder chooser as a user would: the folder's name typed and shown, then
// "Confirm". The chooser's explorer dialog is the test seam's stand-in.
inline std::function<void(CDialog*)> ChooseFolder(const CString& strFolder)
{
    return [strFolder](CDialog* p) {
        HWND hExplorer = ::GetParent(p->m_hWnd);
        SetItemText(hExplorer, 1152, strFolder);
        Press(hExplorer, IDOK);
        Press(hExplorer, IDC_FOLDER_CONFIRM);
    };
}

// One entry of an archive as the library lists it.
struct Entry {
    CString name;
    BOOL bFolder;
    int nMethod;
    int nFlag;
};

inline std::vector<Entry> ArchiveEntries(LPCTSTR lpszPath)
{
    std::vector<Entry> entries;
    CZipArchiver zip;
    CString failure = ZipFailureOf([&] {
        zip.Open(lpszPath, CZipArchiver::openReadOnly);
        for (int i = 0; i < zip.GetCount(); ++i) {
            CZipEntryHeader header;
            zip.GetFileInfo(header, (WORD)i);
            entries.push_back(Entry{header.m_strFileName.c_str(), header.IsFolder(), header.m_uMethod, header.m_uFlag});
        }
        zip.Close();
    });
    EXPECT_EQ(failure, "") << lpszPath;
    return entries;
}

class TransferTest : public FrameTest {
protected:
    void SetUp() override
    {
        AfxTestRemoveTree(Exchange());
        g_folderHistory.RemoveAll();
        g_folderDialogFileName.Empty();
        FrameTest::SetUp();
        m_strExports = m_tree / "exports";
        ASSERT_TRUE(AfxCreateFolder(m_strExports));
    }
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        FrameTest::TearDown();
        AfxTestRemoveTree(Exchange());
        g_folderHistory.RemoveAll();
        g_folderDialogFileName.Empty();
    }

    // Selects the child of that text of the type, the type opened first.
    HTREEITEM SelectChild(LPCTSTR lpszType, LPCTSTR lpszNode)
    {
        HTREEITEM hItem = Child(Open({lpszType}), lpszNode);
        EXPECT_NE(hItem, nullptr) << lpszNode;
        Tree().SelectItem(hItem);
        return hItem;
    }
    HTREEITEM SelectType(LPCTSTR lpszType)
    {
        HTREEITEM hItem = Child(Tree().GetRootItem(), lpszType);
        EXPECT_NE(hItem, nullptr) << lpszType;
        Tree().SelectItem(hItem);
        return hItem;
    }

    // Runs the dialog with fnDrive once it is initialised; what fnDrive left open is cancelled.
    template <class Dlg> INT_PTR Run(Dlg& dlg, const std::function<void(HWND)>& fnDrive)
    {
        AfxSetDialogTestHook([fnDrive](CDialog* p) {
            HWND hDlg = p->m_hWnd;
            fnDrive(hDlg);
            ::PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
        });
        return dlg.DoModal();
    }

    CString m_strExports;
};
