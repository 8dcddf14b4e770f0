// The 3D style program's application object. While it is constructed, before any window
// exists, it runs the suite's start-up steps in the 3D style program's reduced form and ends
// the process with exit code 1 when one fails. InitInstance checks the display, sets the
// registry profile key, registers the one document template and the design file type, and
// shows the main frame maximised; ExitInstance brings the suite's login program back.
#pragma once
#include "fw.h"
#include "UserProfile.h"

class CDrapeonApp : public CWinApp {
public:
    CDrapeonApp();
    ~CDrapeonApp() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int ExitInstance() override;

    // Asks to switch a screen that is not exactly 1024 x 768 at 24 bits or more, and on Yes
    // switches it to 24 bits, or 32 when the display has no 24-bit mode. Stores the size.
    void CheckDisplay(int nBits, int nWidth, int nHeight);
    // Associates the extension with the program (its name after the last backslash, found
    // beside the running program) under HKEY_CLASSES_ROOT.
    BOOL RegisterDesignFileType(LPCTSTR lpszProgram, LPCTSTR lpszExtension);

    // A file chosen in the file browser, by its extension in any case: grid, outline, layer
    // (placed through the insert dialog when a layer is selected) or design.
    void OpenFileByName(LPCTSTR lpszPath);
    // Several layer files: one question, then each after the one before it; a file that
    // cannot be read is skipped after its message.
    void OpenLayerFiles(const CStringArray& paths);

    // The toolbar's new button and the print mode dialog reach these directly.
    void OnFileNew();
    void FilePrintSetup();

    CUserProfile m_profile{login3DStyle};
    int m_nScreenWidth;
    int m_nScreenHeight;
    char m_szTempPath[MAX_PATH]; // home of the undo snapshots
    int m_nSnapshotCounter;
    // How long the frame's creation keeps the start picture up, in milliseconds: the
    // "StartPause" entry of the "Settings" section, 5000 when absent; read by InitInstance
    // unless set before it (tests set 0).
    int m_nStartPause = -1;
    // The display switch; tests put their own in its place so that the screen stays as it is.
    LONG(WINAPI* m_pfnChangeDisplaySettings)(DEVMODEW* pMode, DWORD dwFlags);

    // Open (57601): the open dialog with preview; grid and outline files by their last three
    // letters, anything else as a design.
    void OnFileOpen();

protected:
    // The insert dialog's choice, or none without a selected layer.
    int AskLayerPlace();
    void InsertLayerFiles(const CStringArray& paths, BOOL bSelectLast);
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()
};
