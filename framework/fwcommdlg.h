// Common dialogs: open and save, font, colour and print setup. Texts are GBK in the
// structures a program fills (m_ofn, m_cf, m_cc) and reach the system dialogs as UTF-16.
//
// Test seam: a function set with AfxSetDialogTestHook answers the next common dialog in
// place of the user. It gets the dialog object, may fill in the result (the file name in
// m_ofn.lpstrFile, m_cf.lpLogFont, m_cc.rgbResult, m_pd's device handles) and ends with
// EndDialog(IDOK) or EndDialog(IDCANCEL); the system dialog is not shown. The file dialog
// then checks the name as the system dialog would (full path, default extension,
// OFN_FILEMUSTEXIST, OFN_PATHMUSTEXIST, OFN_OVERWRITEPROMPT through the library's boxes).
#pragma once
#include "fwdlg.h"

#include <commdlg.h>

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);
    void OnOK() override;
    void OnCancel() override;

protected:
    // Gives hwndOwner its default, then runs a pending test hook in place of the dialog:
    // TRUE with *pResult its answer.
    BOOL AnswerFromTest(HWND& hwndOwner, INT_PTR* pResult);
};

// The explorer-style open and save dialog. Its hook and child template (OFN_ENABLEHOOK
// with m_ofn.lpfnHook, OFN_ENABLETEMPLATE with m_ofn.hInstance and lpTemplateName) carry
// into the system's dialog: the program's hook sees the 8-bit m_ofn and notifications whose
// lpOFN is m_ofn. While the dialog is open the object is bound to the child dialog (its
// m_hWnd; the explorer dialog with the standard controls 1120, 1089, 1090, 1152, 1136,
// IDOK and IDCANCEL is GetParent()), and its virtuals hear what happens. Text in the
// CDM_ messages the program sends to the explorer dialog is GBK, sizes in bytes.
//
// Under the test seam the system dialog is not shown: a stand-in explorer dialog of the
// class library with the same control ids (a list of the folder's entries in 1120, the name
// box as edt1 1152, where the system's newer dialog has the combo box cmb13 1148) holds the
// child template, and the test drives it as a user would: the name typed into 1152 and
// IDOK navigate to a folder or choose a file (OnFileNameOK may refuse it: the dialog stays),
// 1136 changes the type, the list selects. The hook function may also fill m_ofn.lpstrFile
// and call EndDialog(IDOK), as AfxTestFileAnswer does; the name is then checked as the
// system dialog would, OnFileNameOK included.
class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: "name|pattern|name|pattern||" pairs.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;

    // The chosen name; while the dialog is open, what it shows now.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

    // ---- while the dialog is open
    CString GetFolderPath() const;
    void SetControlText(int nID, LPCTSTR lpsz);
    void HideControl(int nID);
    void SetDefExt(LPCTSTR lpsz);
    // Ends the dialog from the program's side, as ::EndDialog on the explorer dialog does: with
    // IDOK, DoModal returns IDOK with the name m_ofn holds, unchecked and without OnFileNameOK.
    void EndFileDialog(int nResult);

    OPENFILENAME m_ofn;

protected:
    // What happens in the dialog; the defaults do nothing.
    virtual void OnInitDone();
    virtual void OnFileNameChange(); // the selection changed
    virtual void OnFolderChange();
    virtual void OnTypeChange();     // m_ofn.nFilterIndex is the new type
    // TRUE refuses the chosen name (GetPathName): the dialog stays open.
    virtual BOOL OnFileNameOK();

    // Completes a name the way the system dialog would; FALSE when it is refused.
    BOOL CheckTestAnswer();
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    CString m_strDefExt;
    TCHAR m_szFileTitle[64];
    TCHAR m_szFileName[_MAX_PATH];

private:
    friend class CFileDialogStandIn;
    friend struct CFileDialogHook;
    INT_PTR RunStandIn(OPENFILENAMEW& ofn);
    void TakeChosenName(LPCWSTR lpszFile);
    LRESULT SendToExplorer(UINT nMsg, WPARAM wParam, LPARAM lParam) const;
    CString QueryText(UINT nMsg) const;
    class CFileDialogStandIn* m_pStandIn; // the test seam's explorer dialog, while it runs
    BOOL m_bAcceptedInDialog;             // the dialog's own OK took the name
    BOOL m_bChoosing;                     // OnFileNameOK runs: the name is the chosen one
};

class CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(LPLOGFONT lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;

    void GetCurrentFont(LPLOGFONT lplf) const { *lplf = m_lf; }
    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    CString GetStyleName() const { return CString(m_szStyleName); }
    int GetSize() const { return m_cf.iPointSize; } // tenths of a point
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return (int)m_lf.lfWeight; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

protected:
    TCHAR m_szStyleName[64];
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
    // The sixteen custom colours, kept for the whole program.
    static COLORREF* PASCAL GetSavedCustomColors();

    CHOOSECOLOR m_cc;
};

// The print dialog; with bPrintSetupOnly the setup form (printer and paper). m_pd's
// hDevMode and hDevNames are movable blocks with a DEVMODEW and a DEVNAMES of UTF-16 text.
// Run through CWinApp::DoPrintDialog they are the application's: the dialog starts from the
// printer the program chose, and what the user chooses becomes the program's printer.
class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;
    INT_PTR DoModal() override;

    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;
    // The range chosen: the pages (PD_PAGENUMS), else every page of nMinPage..nMaxPage.
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : m_pd.nMinPage; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : m_pd.nMaxPage; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    int GetCopies() const;
    // The printer's device mode, locked (UTF-16 names) until the dialog goes; or null.
    LPDEVMODEW GetDevMode() const;
    HDC GetPrinterDC() const { return m_pd.hDC; }
    // A device context for the chosen printer, or null; the dialog deletes it.
    HDC CreatePrinterDC();
    BOOL GetDefaults();

    PRINTDLGW m_pd;
};

// A DC for the printer in a DEVNAMES block (UTF-16) and an optional DEVMODEW block.
HDC AFXAPI AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode);
// Field of a DEVNAMES block (wDriverOffset, wDeviceOffset or wOutputOffset) as GBK text.
CString AFXAPI AfxGetDevNamesText(HGLOBAL hDevNames, int nField);
