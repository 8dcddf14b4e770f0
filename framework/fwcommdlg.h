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

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: "name|pattern|name|pattern||" pairs.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

    OPENFILENAME m_ofn;

protected:
    // Completes a name the way the system dialog would; FALSE when it is refused.
    BOOL CheckTestAnswer();
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    CString m_strDefExt;
    TCHAR m_szFileTitle[64];
    TCHAR m_szFileName[_MAX_PATH];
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
    // A device context for the chosen printer, or null; the dialog deletes it.
    HDC CreatePrinterDC();
    BOOL GetDefaults();

    PRINTDLGW m_pd;
};

// A DC for the printer in a DEVNAMES block (UTF-16) and an optional DEVMODEW block.
HDC AFXAPI AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode);
// Field of a DEVNAMES block (wDriverOffset, wDeviceOffset or wOutputOffset) as GBK text.
CString AFXAPI AfxGetDevNamesText(HGLOBAL hDevNames, int nField);
