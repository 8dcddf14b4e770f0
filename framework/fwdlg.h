// Dialogs from templates in the resources, and dialog data exchange (DDX/DDV).
#pragma once
#include "fwwin.h"

#include <functional>

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // Modeless: the dialog runs in the program's loop until it is destroyed.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // Modeless, from a template in memory (its texts are UTF-16, as in every template).
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);
    // Modal: disables the owner and runs the dialog's own loop until EndDialog. Returns the
    // EndDialog value, or -1 when the template is missing or the window cannot be made.
    virtual INT_PTR DoModal();
    // A modeless dialog is hidden by it, not destroyed.
    void EndDialog(int nResult);

    // Default: transfers the members to the controls (UpdateData(FALSE)); TRUE lets the
    // system set the focus.
    virtual BOOL OnInitDialog();
    // Default: UpdateData(TRUE), and EndDialog(IDOK) only when every check passed.
    virtual void OnOK();
    virtual void OnCancel();

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }
    DWORD GetDefID() const { return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0); }
    // Dialog keys (Tab, Enter, Esc, arrows) of a modeless dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCTSTR m_lpszTemplateName;
    CWnd* m_pParentWnd;

    // Help on the dialog (fwhelp.cpp): its template's id.
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
    // The window a modal dialog belongs to: the parent's top-level window, else the main one.
    HWND ModalOwner() const;
    // CreateIndirect without the test hook: the class library's own boxes.
    BOOL CreateFromMemory(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd);
    DECLARE_MESSAGE_MAP()
    int m_nModalResult;

    // The modal loop of DoModal: runs until EndDialog or until the window goes.
    void RunModalLoop();
    BOOL m_bModal;
    BOOL m_bContinueModal;

private:
    BOOL CreateFromTemplate(HWND hWndParent);
    CString m_strTemplateName;
};

// Test seam: runs once, for the next dialog of the process (of this module or of a DLL built
// on the class library) right after its OnInitDialog, before a modal dialog's loop starts. The function may set controls, press buttons
// (SendMessage WM_COMMAND) and end the dialog; the dialog's result is what DoModal returns.
void AfxSetDialogTestHook(std::function<void(CDialog*)> fn);
// Runs and clears the pending hook on pDlg; FALSE when none was set.
BOOL AfxRunDialogTestHook(CDialog* pDlg);
// Whether a hook waits for the next dialog.
BOOL AfxIsDialogTestHookPending();

// ---------------------------------------------------------------- data exchange

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls to members, with checks
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;

    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // After a failed check has been shown: focus back to the control, then CUserException.
    [[noreturn]] void Fail();
};

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio button of its group; value is the index of the checked one or -1.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Subclasses the control into rControl the first time.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);

// Checks of the value the preceding DDX_ call read (only while saving).
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal);
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
// Saving: refuses longer text; loading: limits the edit control to nChars.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);
