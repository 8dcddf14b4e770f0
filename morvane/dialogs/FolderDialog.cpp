#include "FolderDialog.h"

#include "core/ExchangeNames.h"
#include "fwstate.h"

#include <exception>

CStringArray g_folderHistory;
CString g_folderDialogFileName;

IMPLEMENT_DYNAMIC(CFolderDialog, CFileDialog)

namespace {

// The explorer dialog's controls.
enum {
    kFileList = 1120,  // lst1: the folders (the system's dialog shows its view in its place)
    kTypeLabel = 1089, // stc2
    kNameLabel = 1090, // stc3
    kTypeCombo = 1136, // cmb1
    kNameEdit = 1152,  // edt1
    kNameCombo = 1148, // cmb13
};

const UINT WM_REFRESH_VIEW = WM_USER + 101;
const int kListShrink = 131;    // the folder list gives this much width to the file list box
const int kListGrow = 20;       // and grows this much downwards
const int kFilesGap = 3;        // the file list box lies this far right of the folder list
const int kFilesRight = 130;    // and ends this far right of it
const int kToggleWidth = 130;   // what "Show the file" takes from the folder list or gives back
const int kHistoryDropped = 113;

// The one chooser on view: its explorer dialog's procedure reaches it here.
CFolderDialog* g_pFolderDialog = nullptr;
WNDPROC g_pfnExplorerProc = nullptr;
// Whether the file list box shows beside the folder list.
BOOL g_bShowFileList = TRUE;

CRect ControlRect(HWND hDialog, int nID)
{
    CRect rc;
    HWND hControl = ::GetDlgItem(hDialog, nID);
    if (hControl != nullptr) {
        ::GetWindowRect(hControl, &rc);
        ::MapWindowPoints(nullptr, hDialog, reinterpret_cast<LPPOINT>(&rc), 2);
    }
    return rc;
}

void MoveControl(HWND hDialog, int nID, const CRect& rc)
{
    if (HWND hControl = ::GetDlgItem(hDialog, nID))
        ::MoveWindow(hControl, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
}

void HideExplorerControl(HWND hDialog, int nID)
{
    if (HWND hControl = ::GetDlgItem(hDialog, nID))
        ::ShowWindow(hControl, SW_HIDE);
}

} // namespace

CFolderDialog::CFolderDialog(LPCTSTR)
    : CFileDialog(TRUE, nullptr, g_folderDialogFileName, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, "Dirs |.*||",
                  AfxGetMainWnd()),
      m_strTitle("Select file"), m_pfnPreviousProc(nullptr), m_hHooked(nullptr)
{
    m_ofn.lpstrTitle = m_strTitle;
    g_pFolderDialog = this;
}

CFolderDialog::~CFolderDialog()
{
    if (g_pFolderDialog == this)
        g_pFolderDialog = nullptr;
}

HWND CFolderDialog::Explorer() const { return m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr; }

HWND CFolderDialog::NameControl() const
{
    HWND hEdit = ::GetDlgItem(Explorer(), kNameEdit);
    return hEdit != nullptr ? hEdit : ::GetDlgItem(Explorer(), kNameCombo);
}

void CFolderDialog::Beep(UINT nType) { ::MessageBeep(nType); }

BOOL CFolderDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    HWND hExplorer = Explorer();
    CWnd* pExplorer = CWnd::FromHandle(hExplorer);
    g_bShowFileList = TRUE;

    CRect rcList = ControlRect(hExplorer, kFileList);
    rcList.right -= kListShrink;
    rcList.bottom += kListGrow;
    MoveControl(hExplorer, kFileList, rcList);
    m_listFiles.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY |
                           LBS_NOINTEGRALHEIGHT,
                       CRect(rcList.right + kFilesGap, rcList.top, rcList.right + kFilesRight, rcList.bottom), pExplorer,
                       IDC_FOLDER_FILES);
    m_listFiles.ModifyStyleEx(0, WS_EX_STATICEDGE, SWP_FRAMECHANGED);

    HDC hScreen = ::GetDC(nullptr);
    int nHeight = -::MulDiv(8, ::GetDeviceCaps(hScreen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, hScreen);
    m_font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");

    // The name row goes: the folder on view is what "Confirm" takes. The type row holds the
    // history under "Select catalog:", then "Confirm" and Cancel.
    CRect rcName = ControlRect(hExplorer, ::GetDlgCtrlID(NameControl()));
    CRect rcType = ControlRect(hExplorer, kTypeCombo);
    CRect rcCancel = ControlRect(hExplorer, IDCANCEL);
    pExplorer->SetDlgItemText(kTypeLabel, "Select catalog:");
    pExplorer->SetDlgItemText(kNameLabel, "Kind:");
    HideExplorerControl(hExplorer, kNameLabel);
    pExplorer->SetDlgItemText(IDOK, "Confirm");
    HideExplorerControl(hExplorer, IDOK);
    HideExplorerControl(hExplorer, kTypeCombo);

    int nButton = rcCancel.Width();
    CRect rcCancelNew(rcCancel.left, rcType.top, rcCancel.right, rcType.top + rcCancel.Height());
    CRect rcConfirm(rcCancelNew.left - nButton - 6, rcCancelNew.top, rcCancelNew.left - 6, rcCancelNew.bottom);
    CRect rcHistory(rcType.left, rcType.top, rcConfirm.left - 6, rcType.top + kHistoryDropped);
    ::MoveWindow(NameControl(), rcName.left, rcType.top, rcName.Width(), rcName.Height(), FALSE);
    ::ShowWindow(NameControl(), SW_HIDE);
    MoveControl(hExplorer, IDCANCEL, rcCancelNew);

    m_checkShowFiles.Create("Show the file", WS_CHILD | BS_AUTOCHECKBOX | WS_TABSTOP,
                            CRect(rcName.left, rcName.top, rcName.right, rcName.top + rcName.Height()), pExplorer,
                            IDC_FOLDER_SHOW);
    m_comboHistory.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL, rcHistory,
                          pExplorer, IDC_FOLDER_HISTORY);
    if (HWND hEdit = ::GetWindow(m_comboHistory.m_hWnd, GW_CHILD))
        ::SendMessageW(hEdit, EM_SETREADONLY, TRUE, 0);
    // Kept in the order "Confirm" stored it.
    for (INT_PTR i = g_folderHistory.GetSize() - 1; i >= 0; --i)
        AddToHistory(g_folderHistory[i]);
    m_buttonConfirm.Create("Confirm", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, rcConfirm, pExplorer,
                           IDC_FOLDER_CONFIRM);
    for (CWnd* pAdded : {static_cast<CWnd*>(&m_listFiles), static_cast<CWnd*>(&m_checkShowFiles),
                         static_cast<CWnd*>(&m_comboHistory), static_cast<CWnd*>(&m_buttonConfirm)})
        pAdded->SetFont(&m_font);

    pExplorer->SetWindowText(m_strTitle);
    m_hHooked = hExplorer;
    g_pfnExplorerProc = m_pfnPreviousProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hExplorer, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookWindowProc)));
    return TRUE;
}

CString CFolderDialog::CurrentFolder() const { return m_hWnd != nullptr ? GetFolderPath() : CString(); }

void CFolderDialog::AddToHistory(const CString& strFolder)
{
    if (m_comboHistory.FindStringExact(-1, strFolder) < 0)
        m_comboHistory.InsertString(0, strFolder);
}

void CFolderDialog::FillFileList(const CString& strFolder)
{
    m_listFiles.Dir(0, FolderFilesPattern((LPCTSTR)strFolder).c_str());
}

void CFolderDialog::OnFolderChange()
{
    if (m_comboHistory.m_hWnd == nullptr)
        return;
    CString folder = CurrentFolder();
    m_comboHistory.SetWindowText(folder);
    m_listFiles.ResetContent();
    if (folder.IsEmpty())
        return;
    AddToHistory(folder);
    FillFileList(folder);
}

BOOL CFolderDialog::OnFileNameOK()
{
    // A file is never the answer.
    Beep(MB_ICONQUESTION);
    return TRUE;
}

LRESULT CALLBACK CFolderDialog::HookWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CFolderDialog* pDlg = g_pFolderDialog;
    WNDPROC pfnPrevious = pDlg != nullptr && pDlg->m_hHooked == hWnd ? pDlg->m_pfnPreviousProc : g_pfnExplorerProc;
    if (nMsg == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnPrevious));
        if (pDlg != nullptr && pDlg->m_hHooked == hWnd)
            pDlg->m_hHooked = nullptr;
        return ::CallWindowProcW(pfnPrevious, hWnd, nMsg, wParam, lParam);
    }
    if (pDlg == nullptr || pDlg->m_hHooked != hWnd)
        return ::CallWindowProcW(pfnPrevious, hWnd, nMsg, wParam, lParam);
    // The dialog manager lies between here and the program: nothing may unwind through it.
    try {
        return pDlg->OnExplorerMessage(hWnd, nMsg, wParam, lParam);
    } catch (...) {
        if (!AfxReportCurrentException() && !AfxGetThreadState()->pending)
            AfxGetThreadState()->pending = std::current_exception();
        return 0;
    }
}

LRESULT CFolderDialog::OnExplorerMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_REFRESH_VIEW) {
        NavigateTo(".*");
        return 0;
    }
    if (nMsg == WM_COMMAND) {
        UINT nID = LOWORD(wParam), nCode = HIWORD(wParam);
        if (nID == IDC_FOLDER_HISTORY && nCode == CBN_SELCHANGE) {
            OnHistoryPick();
            return 0;
        }
        if (nID == IDC_FOLDER_SHOW && nCode == BN_CLICKED) {
            ToggleFileList();
            return 0;
        }
        if (nID == IDC_FOLDER_CONFIRM && nCode == BN_CLICKED) {
            OnConfirm();
            return 0;
        }
        if (nID == IDOK) {
            CString name;
            CWnd::FromHandle(NameControl())->GetWindowText(name);
            if (name.IsEmpty()) {
                Beep(MB_ICONERROR);
                return 0;
            }
            // Only a folder goes on: the dialog then shows it.
            BOOL bAbsolute = name.GetLength() >= 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
            CString path = bAbsolute ? name : CurrentFolder() + "\\" + name;
            BOOL bNetwork = name.Left(2) == "\\\\";
            if (!AfxFolderExists(path) && !bNetwork && name != ".*") {
                Beep(MB_ICONERROR);
                return 0;
            }
            if (bNetwork && !AfxFolderExists(path))
                ::PostMessageW(hWnd, WM_REFRESH_VIEW, 0, 0);
        }
    }
    return ::CallWindowProcW(m_pfnPreviousProc, hWnd, nMsg, wParam, lParam);
}

void CFolderDialog::NavigateTo(LPCTSTR lpszText)
{
    HWND hExplorer = Explorer();
    CWnd* pName = CWnd::FromHandle(NameControl());
    pName->SetWindowText(lpszText);
    ::SendMessageW(hExplorer, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hExplorer, IDOK));
    AfxRethrowPendingException();
    pName->SetWindowText("");
}

void CFolderDialog::OnHistoryPick()
{
    int nSel = m_comboHistory.GetCurSel();
    if (nSel < 0)
        return;
    CString folder;
    m_comboHistory.GetLBText(nSel, folder);
    NavigateTo(folder);
}

void CFolderDialog::ToggleFileList()
{
    g_bShowFileList = !g_bShowFileList;
    HWND hExplorer = Explorer();
    CRect rcList = ControlRect(hExplorer, kFileList);
    if (g_bShowFileList) {
        rcList.right -= kToggleWidth;
        MoveControl(hExplorer, kFileList, rcList);
        m_listFiles.ShowWindow(SW_SHOW);
    } else {
        m_listFiles.ShowWindow(SW_HIDE);
        rcList.right += kToggleWidth;
        MoveControl(hExplorer, kFileList, rcList);
    }
    NavigateTo(".*");
}

void CFolderDialog::OnConfirm()
{
    m_strFolder = CurrentFolder();
    if (m_strFolder.IsEmpty()) {
        Beep(MB_ICONWARNING);
        return;
    }
    g_folderHistory.RemoveAll();
    for (int i = 0; i < m_comboHistory.GetCount(); ++i) {
        CString folder;
        m_comboHistory.GetLBText(i, folder);
        g_folderHistory.Add(folder);
    }
    EndFileDialog(IDOK);
}
