// File dialogs with a hook and a child template, through the test seam's stand-in and once
// as the system's own dialog under Wine, driven by messages; and the shell's folder browser.
#include "FileDialogIds.h"
#include "WindowTestUtil.h"
#include "testing/fwtesting.h"

#include "fwfolderdlg.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const int kFileNameEdit = 1152; // edt1 of the explorer dialog
const int kTypeLabel = 1089;    // stc2

// Refuses one name, hears what happens, and fills the child template.
class CCheckedDialog : public CFileDialog {
public:
    CCheckedDialog()
        : CFileDialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "文本 (*.txt)|*.txt|所有文件|*.*||")
    {
        m_ofn.Flags |= OFN_ENABLETEMPLATE;
        m_ofn.hInstance = AfxGetResourceHandle();
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_PREVIEWCHILD);
    }
    CString m_strRefuse;
    std::vector<CString> m_folders; // GetFolderPath at each folder change
    std::vector<CString> m_refused;
    std::vector<CString> m_selected; // GetPathName at each selection change
    int m_nInitDone = 0, m_nTypeChanges = 0;
    BOOL m_bTemplateControlShown = FALSE;

    BOOL OnInitDialog() override
    {
        CFileDialog::OnInitDialog();
        SetDlgItemText(IDC_CHILD_TEXT, "预览");
        HideControl(kTypeLabel);
        return TRUE;
    }
    void OnInitDone() override
    {
        ++m_nInitDone;
        CWnd* pText = GetDlgItem(IDC_CHILD_TEXT);
        m_bTemplateControlShown = pText != nullptr && pText->IsWindowVisible();
    }
    void OnFolderChange() override { m_folders.push_back(GetFolderPath()); }
    void OnFileNameChange() override { m_selected.push_back(GetPathName()); }
    void OnTypeChange() override { ++m_nTypeChanges; }
    BOOL OnFileNameOK() override
    {
        if (GetFileName() != m_strRefuse)
            return FALSE;
        m_refused.push_back(GetPathName());
        return TRUE;
    }
};

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strSub = m_folder / "子目录";
        ASSERT_TRUE(AfxCreateFolder(m_strSub));
        ASSERT_TRUE(AfxTestWriteFile(m_strSub + "\\好.txt", "a"));
        ASSERT_TRUE(AfxTestWriteFile(m_strSub + "\\拒绝.txt", "b"));
        ASSERT_TRUE(AfxTestWriteFile(m_strSub + "\\图.bmp", "c"));
    }
    void TearDown() override { AfxSetDialogTestHook(nullptr); }
    static void Type(HWND hExplorer, LPCTSTR text) { ::SetDlgItemTextW(hExplorer, kFileNameEdit, AfxGbkToWide(text).c_str()); }
    static void PressOK(HWND hExplorer)
    {
        ::SendMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hExplorer, IDOK));
    }
    CTempFolder m_folder;
    CString m_strSub;
};

TEST_F(FileDialogs, ChildTemplateDialogRefusesANameStaysOpenAndReportsFolderChanges)
{
    CCheckedDialog dlg;
    dlg.m_ofn.lpstrInitialDir = m_folder.Path();
    dlg.m_strRefuse = "拒绝.txt";
    bool bOpenAfterRefusal = false, bTemplateBelow = false, bTypeLabelHidden = false;
    std::wstring templateText;
    std::vector<CString> listed;
    AfxSetDialogTestHook([&](CDialog* p) {
        CCheckedDialog* d = static_cast<CCheckedDialog*>(p);
        HWND hExplorer = ::GetParent(d->m_hWnd);
        ASSERT_NE(hExplorer, nullptr);
        // The child template lies under the standard controls.
        CRect rcChild, rcOK;
        d->GetWindowRect(&rcChild);
        ::GetWindowRect(::GetDlgItem(hExplorer, IDOK), &rcOK);
        bTemplateBelow = rcChild.top >= rcOK.bottom;
        bTypeLabelHidden = !::IsWindowVisible(::GetDlgItem(hExplorer, kTypeLabel));
        templateText = WideText(::GetDlgItem(d->m_hWnd, IDC_CHILD_TEXT));
        Type(hExplorer, "子目录"); // a folder: the dialog goes there
        PressOK(hExplorer);
        for (int i = 0, n = (int)::SendDlgItemMessageW(hExplorer, 1120, LB_GETCOUNT, 0, 0); i < n; ++i) {
            wchar_t item[MAX_PATH] = {};
            ::SendDlgItemMessageW(hExplorer, 1120, LB_GETTEXT, i, (LPARAM)item);
            listed.push_back(CString(item));
        }
        Type(hExplorer, "拒绝");
        PressOK(hExplorer);
        bOpenAfterRefusal = d->m_hWnd != nullptr && ::IsWindowVisible(hExplorer);
        Type(hExplorer, "好");
        PressOK(hExplorer);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nInitDone, 1);
    EXPECT_TRUE(dlg.m_bTemplateControlShown);
    EXPECT_TRUE(bTemplateBelow);
    EXPECT_TRUE(bTypeLabelHidden);
    EXPECT_EQ(templateText, L"\x9884\x89C8"); // 预览, set by the program's OnInitDialog
    ASSERT_EQ(dlg.m_folders.size(), 2u);
    EXPECT_EQ(dlg.m_folders[0], m_folder.Path());
    EXPECT_EQ(dlg.m_folders[1], m_strSub);
    EXPECT_EQ(listed, (std::vector<CString>{"好.txt", "拒绝.txt"})); // the type's files only
    ASSERT_EQ(dlg.m_refused.size(), 1u);
    EXPECT_EQ(dlg.m_refused[0], m_strSub + "\\拒绝.txt"); // the default extension added first
    EXPECT_TRUE(bOpenAfterRefusal);
    EXPECT_EQ(dlg.GetPathName(), m_strSub + "\\好.txt");
    EXPECT_EQ(dlg.m_hWnd, nullptr); // unbound once the dialog is gone
}

TEST_F(FileDialogs, SelectionAndTypeChangesReachTheVirtuals)
{
    CCheckedDialog dlg;
    dlg.m_ofn.lpstrInitialDir = m_strSub;
    AfxSetDialogTestHook([&](CDialog* p) {
        HWND hExplorer = ::GetParent(p->m_hWnd);
        HWND hList = ::GetDlgItem(hExplorer, 1120);
        ::SendMessageW(hList, LB_SETCURSEL, 0, 0);
        ::SendMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(1120, LBN_SELCHANGE), (LPARAM)hList);
        HWND hTypes = ::GetDlgItem(hExplorer, 1136);
        ::SendMessageW(hTypes, CB_SETCURSEL, 1, 0);
        ::SendMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(1136, CBN_SELCHANGE), (LPARAM)hTypes);
        p->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(dlg.m_selected.size(), 1u);
    EXPECT_EQ(dlg.m_selected[0], m_strSub + "\\好.txt");
    EXPECT_EQ(dlg.m_nTypeChanges, 1);
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u); // as the system's dialog tells it, while it runs
}

// The name a test writes itself is checked by the program too: refused, the dialog fails.
TEST_F(FileDialogs, AnAnswerTheProgramRefusesCancelsTheDialog)
{
    CCheckedDialog dlg;
    dlg.m_strRefuse = "拒绝.txt";
    AfxSetDialogTestHook(AfxTestFileAnswer(m_strSub + "\\拒绝.txt"));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_refused.size(), 1u);
    CCheckedDialog other;
    AfxSetDialogTestHook(AfxTestFileAnswer(m_strSub + "\\好.txt"));
    EXPECT_EQ(other.DoModal(), IDOK);
    EXPECT_EQ(other.GetPathName(), m_strSub + "\\好.txt");
}

// A program's own hook, as a preview dialog has: the 8-bit structure, its notifications and
// CDM_ answers in GBK, the owner-drawn control of its template.
struct CProgramHook {
    static CProgramHook* s_pThis;
    LPARAM lCustData = 0;
    BOOL bSawItsStructure = FALSE;
    std::vector<CString> paths; // CDM_GETFILEPATH at each selection change
    int nDrawItems = 0;
    static UINT_PTR CALLBACK Proc(HWND hChild, UINT nMsg, WPARAM, LPARAM lParam)
    {
        if (nMsg == WM_INITDIALOG) {
            const OPENFILENAMEA* pOfn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
            s_pThis->bSawItsStructure = pOfn->lCustData == s_pThis->lCustData && pOfn->lStructSize == sizeof(OPENFILENAMEA);
            return TRUE;
        }
        if (nMsg == WM_DRAWITEM && reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlID == IDC_CHILD_PICTURE)
            ++s_pThis->nDrawItems;
        if (nMsg == WM_NOTIFY && reinterpret_cast<const OFNOTIFYA*>(lParam)->hdr.code == CDN_SELCHANGE) {
            char path[1024] = {};
            ::SendMessageW(::GetParent(hChild), CDM_GETFILEPATH, sizeof(path), (LPARAM)path);
            s_pThis->paths.push_back(path);
        }
        return 0;
    }
};
CProgramHook* CProgramHook::s_pThis;

TEST_F(FileDialogs, TheProgramsOwnHookSeesItsStructureAndGbkText)
{
    CProgramHook hook;
    CProgramHook::s_pThis = &hook;
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "所有文件|*.*||");
    dlg.m_ofn.Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
    dlg.m_ofn.lpfnHook = &CProgramHook::Proc;
    dlg.m_ofn.lCustData = hook.lCustData = 0x5A5A;
    dlg.m_ofn.hInstance = AfxGetResourceHandle();
    dlg.m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_PREVIEWCHILD);
    dlg.m_ofn.lpstrInitialDir = m_strSub;
    AfxSetDialogTestHook([&](CDialog* p) {
        HWND hExplorer = ::GetParent(p->m_hWnd);
        HWND hList = ::GetDlgItem(hExplorer, 1120);
        LRESULT i = ::SendMessageW(hList, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"\x597D.txt"); // 好.txt
        ::SendMessageW(hList, LB_SETCURSEL, (WPARAM)i, 0);
        ::SendMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(1120, LBN_SELCHANGE), (LPARAM)hList);
        ::RedrawWindow(::GetDlgItem(p->m_hWnd, IDC_CHILD_PICTURE), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        p->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(hook.bSawItsStructure);
    ASSERT_EQ(hook.paths.size(), 1u);
    EXPECT_EQ(hook.paths[0], m_strSub + "\\好.txt");
    EXPECT_GE(hook.nDrawItems, 1);
}

// The system's own dialog under Wine, driven by messages from its notifications: the steps
// go on from one notification to the next, and a timer ends a dialog that got stuck.
class CDrivenDialog : public CCheckedDialog {
public:
    CString m_strFolder;
    int m_nStep = 0;
    BOOL m_bGotStuck = FALSE;
    static const UINT kNext = WM_APP + 7;

    CString m_strTemplateText;
    void OnInitDone() override
    {
        CCheckedDialog::OnInitDone();
        SetTimer(1, 20000, nullptr);
        PostMessage(kNext);
    }
    // The system's dialog has its name box as a combo box (cmb13) where older ones had edt1.
    void TypeName(LPCTSTR lpszName)
    {
        HWND hExplorer = ::GetParent(m_hWnd);
        SetControlText(::GetDlgItem(hExplorer, kFileNameEdit) != nullptr ? kFileNameEdit : 1148, lpszName);
    }
    void OnFolderChange() override
    {
        CCheckedDialog::OnFolderChange();
        if (m_nStep == 1 && GetFolderPath().CompareNoCase(m_strFolder) == 0)
            PostMessage(kNext);
    }
    BOOL OnFileNameOK() override
    {
        BOOL bRefused = CCheckedDialog::OnFileNameOK();
        if (bRefused)
            PostMessage(kNext);
        return bRefused;
    }
    LRESULT OnNext(WPARAM, LPARAM)
    {
        HWND hExplorer = ::GetParent(m_hWnd);
        switch (m_nStep++) {
        case 0: { // the dialog shows, with the template: go into the folder by its name
            CWnd* pText = GetDlgItem(IDC_CHILD_TEXT);
            m_bTemplateControlShown = pText != nullptr && pText->IsWindowVisible();
            if (pText != nullptr)
                pText->GetWindowText(m_strTemplateText);
            TypeName(m_strFolder);
            break;
        }
        case 1: // a name the program refuses
            TypeName("拒绝.txt");
            break;
        default: // one it takes
            TypeName("好.txt");
            break;
        }
        ::PostMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hExplorer, IDOK));
        return 0;
    }
    afx_msg void OnTimer(UINT_PTR)
    {
        m_bGotStuck = TRUE;
        ::PostMessageW(::GetParent(m_hWnd), WM_COMMAND, IDCANCEL, 0);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDrivenDialog, CCheckedDialog)
    ON_MESSAGE(kNext, OnNext)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(FileDialogs, TheSystemsDialogRunsTheHookAndTheTemplate)
{
    CDrivenDialog dlg;
    dlg.m_ofn.lpstrInitialDir = m_folder.Path();
    dlg.m_strFolder = m_strSub;
    dlg.m_strRefuse = "拒绝.txt";
    ASSERT_FALSE(AfxIsDialogTestHookPending());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.m_bGotStuck);
    EXPECT_EQ(dlg.m_nInitDone, 1);
    EXPECT_TRUE(dlg.m_bTemplateControlShown);
    EXPECT_EQ(dlg.m_strTemplateText, CString("预览"));
    ASSERT_FALSE(dlg.m_folders.empty());
    EXPECT_EQ(dlg.m_folders.back().CompareNoCase(m_strSub), 0);
    ASSERT_EQ(dlg.m_refused.size(), 1u);
    EXPECT_EQ(dlg.m_refused[0].CompareNoCase(m_strSub + "\\拒绝.txt"), 0);
    EXPECT_EQ(dlg.GetPathName().CompareNoCase(m_strSub + "\\好.txt"), 0);
}

// ---------------------------------------------------------------- the folder browser

TEST(FolderBrowser, TheSeamChoosesAFolderOrAVirtualOne)
{
    CTempFolder folder;
    CString sub = folder / "工作";
    ASSERT_TRUE(AfxCreateFolder(sub));
    CFolderBrowseDialog dlg("set work path");
    AfxSetDialogTestHook([&](CDialog* p) {
        CFolderBrowseDialog* b = static_cast<CFolderBrowseDialog*>(p);
        EXPECT_EQ(CString(b->m_bi.lpszTitle), CString("set work path"));
        EXPECT_TRUE(b->SetTestAnswer(sub));
        p->EndDialog(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFolderPath(), sub);
    EXPECT_EQ(dlg.GetDisplayName(), CString("工作"));
    EXPECT_GE(dlg.GetImageIndex(), 0);

    // The printers have no folder on disk; cancelling chooses nothing.
    CFolderBrowseDialog printers;
    AfxSetDialogTestHook([&](CDialog* p) {
        EXPECT_TRUE(static_cast<CFolderBrowseDialog*>(p)->SetTestAnswer(CSIDL_PRINTERS));
        p->EndDialog(IDOK);
    });
    ASSERT_EQ(printers.DoModal(), IDOK);
    EXPECT_NE(printers.GetIDList(), nullptr);
    EXPECT_EQ(printers.GetFolderPath(), CString());
    CFolderBrowseDialog cancelled;
    AfxSetDialogTestHook([](CDialog* p) { p->EndDialog(IDCANCEL); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetIDList(), nullptr);
}

// The system's browser: the program's callback selects a Chinese folder with the 8-bit
// message, and the browser is closed with OK once the selection has reached that folder. On a
// loaded machine the browser's tree may not take the first selection, so it is asked again
// every 200 ms; after twenty seconds the browser is closed anyway, so a selection that never
// arrives fails instead of hanging.
struct CBrowseCallback {
    static CString s_strStart, s_strSeen;
    static int s_nTicks;
    static void CALLBACK Tick(HWND hWnd, UINT, UINT_PTR nID, DWORD)
    {
        if (s_strSeen.CompareNoCase(s_strStart) == 0 || ++s_nTicks > 100) {
            ::KillTimer(hWnd, nID);
            ::PostMessageW(hWnd, WM_COMMAND, IDOK, 0);
        } else {
            ::SendMessageW(hWnd, BFFM_SETSELECTIONA, TRUE, (LPARAM)(LPCTSTR)s_strStart);
        }
    }
    static int CALLBACK Proc(HWND hWnd, UINT nMsg, LPARAM lParam, LPARAM)
    {
        if (nMsg == BFFM_INITIALIZED) {
            s_nTicks = 0;
            ::SendMessageW(hWnd, BFFM_SETSELECTIONA, TRUE, (LPARAM)(LPCTSTR)s_strStart);
            ::SetTimer(hWnd, 1, 200, &Tick);
        } else if (nMsg == BFFM_SELCHANGED) {
            wchar_t path[MAX_PATH] = {};
            s_strSeen = ::SHGetPathFromIDListW((LPCITEMIDLIST)lParam, path) ? AfxWideToGbk(path).c_str() : "";
        }
        return 0;
    }
};
CString CBrowseCallback::s_strStart, CBrowseCallback::s_strSeen;
int CBrowseCallback::s_nTicks;

// Tests running beside this one make and remove folders in the temporary folder all the time,
// and the browser's tree reads a folder's children once, when it first opens it; so the folder
// to select lies outside the temporary folder, in one of its own.
struct CQuietFolder {
    CString m_strPath;
    CQuietFolder()
    {
        m_strPath.Format("C:\\tavo-browse-%lu", GetCurrentProcessId());
        AfxTestRemoveTree(m_strPath);
        AfxCreateFolder(m_strPath);
    }
    ~CQuietFolder() { AfxTestRemoveTree(m_strPath); }
    CString operator/(LPCTSTR name) const { return m_strPath + "\\" + name; }
};

TEST(FolderBrowser, TheSystemsBrowserTakesTheCallbacksGbkSelection)
{
    CQuietFolder folder;
    CBrowseCallback::s_strStart = folder / "工作目录";
    ASSERT_TRUE(AfxCreateFolder(CBrowseCallback::s_strStart));
    CFolderBrowseDialog dlg("set work path", BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS);
    dlg.m_bi.lpfn = &CBrowseCallback::Proc;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFolderPath().CompareNoCase(CBrowseCallback::s_strStart), 0)
        << (LPCTSTR)dlg.GetFolderPath() << " / last selection " << (LPCTSTR)CBrowseCallback::s_strSeen;
}

} // namespace
