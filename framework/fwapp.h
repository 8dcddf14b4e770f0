// The application object: one global CWinApp per program or DLL, constructed before
// WinMain (or DllMain) runs. In a program WinMain calls InitInstance and then Run, the
// message loop; in a DLL InitInstance runs when the DLL is attached and a FALSE result
// fails the load. The object's title becomes the caption of AfxMessageBox and its main
// window the owner of those boxes.
#pragma once
#include "fwcmdline.h"
#include "fwcoll.h"
#include "fwresid.h"
#include "fwwin.h"

#include <commdlg.h>

class CDocument;
class CDocTemplate;
class CPrintDialog;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();

    CWnd* m_pMainWnd;
    DWORD m_nThreadID;
    MSG m_msgCur; // the message the loop is handling

    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: until WM_QUIT, runs idle passes while the queue is empty
    // (OnIdle(0), OnIdle(1), ... until it returns FALSE; the count restarts after every
    // message that is not a paint, a caret timer or a mouse move to the same place).
    virtual int Run();
    // Gives the windows from the message's up to the main window their PreTranslateMessage
    // (accelerators of frames, dialog keys of modeless dialogs).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    // lCount 0 runs the update handlers of the main window's bars; 1 frees temporary objects.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);

private:
    CPoint m_ptCursorLast;
    UINT m_nMsgLast;
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // A null name takes the string resource AFX_IDS_APP_TITLE, else the program's file title.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCTSTR m_pszAppName;
    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine; // the command line after the program's name, in GBK
    int m_nCmdShow;
    LPCTSTR m_pszRegistryKey;
    LPCTSTR m_pszProfileName;
    LPCTSTR m_pszExeName;

    virtual BOOL InitApplication();
    int ExitInstance() override;

    // Settings go to HKEY_CURRENT_USER\Software\<key>\<application>\<section> from now on.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    // Without a registry key the settings live in the INI file named after the application.
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // Reads the recent-file list (nMaxMRU entries, 0 for none) from the profile; it is
    // written back when the program ends.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;

    // Kept for the programs that call them; the controls look right without them.
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }

    UINT m_nMaxMRU;

    // ---- documents (fwdocmgr.cpp): the application keeps the templates and deletes them
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    // An open document of that file is activated; otherwise the template whose extension
    // matches (else the first) opens it. Null when the open failed (and was told).
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // Asks to save every modified document; FALSE when one was cancelled.
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount();
    // The open or save dialog with the templates' filters; TRUE with the chosen name.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);

    // ---- command line and shell (fwcmdline.cpp)
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // New or open as the command line says; FALSE ends the program (no main window, a
    // file that did not open, /Register and /Unregister once done).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void EnableShellOpen() { m_bShellOpen = TRUE; }
    // For each template with an extension: HKEY_CLASSES_ROOT\<regFileTypeId> with its
    // name, icon and open command. The extension is pointed at it only when no other file
    // type owns it already, so a program's own association stays.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    void UnregisterShellFileTypes();

    // ---- the printer (fwdocmgr.cpp); the handles belong to the application
    virtual INT_PTR DoPrintDialog(CPrintDialog* pPD);
    // The chosen printer, else the system's default one, into pPrintDlg; FALSE without any.
    BOOL GetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg);
    BOOL CreatePrinterDC(CDC& dc);
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;
    UINT m_nNumPreviewPages; // pages the print preview starts with: 1 or 2

    CRecentFileList* m_pRecentFileList;

    // ---- help (fwhelp.cpp); a program maps the commands it offers (ID_HELP on F1,
    // ID_CONTEXT_HELP on Shift+F1, ID_HELP_FINDER ...) to these handlers
    LPCTSTR m_pszHelpFilePath; // the program's .HLP file beside it
    // The help file at a context (HID_BASE_COMMAND, HID_BASE_RESOURCE or HID_BASE_CONTROL
    // plus an id); a help file that is missing or does not open is told in the library's box.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    afx_msg void OnHelp();        // the active dialog's or frame's help (WM_COMMANDHELP)
    afx_msg void OnContextHelp(); // the next click chooses what the help is about
    afx_msg void OnHelpFinder();
    afx_msg void OnHelpIndex();
    afx_msg void OnHelpUsing();

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnOpenRecentFile(UINT nID);

protected:
    void SaveStdProfileSettings();
    void ReleaseDocuments(); // templates, recent files, printer
    CPtrList m_templateList;
    BOOL m_bShellOpen;
    DECLARE_MESSAGE_MAP()

private:
    HKEY OpenSectionKey(LPCTSTR lpszSection, BOOL bCreate);
    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    CString m_strExeName;
    CString m_strCmdLine;
    CString m_strHelpFilePath;
    friend int AfxWinMain(HINSTANCE, int);
    friend BOOL AfxDllAttach(HINSTANCE);
    void InitModule(HINSTANCE hInstance, int nCmdShow);
};

CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
CWnd* AFXAPI AfxGetMainWnd();
LPCTSTR AFXAPI AfxGetAppName();
inline void AfxEnableControlContainer() {}

// Shows the wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor() { m_target.BeginWaitCursor(); }
    ~CWaitCursor() { m_target.EndWaitCursor(); }
    void Restore() { m_target.RestoreWaitCursor(); }

private:
    CCmdTarget m_target;
};

int AfxWinMain(HINSTANCE hInstance, int nCmdShow);
