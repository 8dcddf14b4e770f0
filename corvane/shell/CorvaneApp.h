// The application object of the style drawing program. Its constructor runs the reduced
// start-up steps (the process ends with exit code 1 as soon as one fails) and prepares the
// model and brush folders of the design folder; InitInstance checks the display and makes
// the main frame; idle time belongs to the undo snapshots; at exit the snapshot files of
// this process go.
#pragma once
#include "LibraryKind.h"
#include "UserProfile.h"

class CCorvaneApp : public CWinApp {
public:
    CCorvaneApp();

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;
    // Takes the library kind from the path while m_bKindFromPath is set, then opens.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

    // The undo snapshot file of a serial number. Names carry the process id, so that two
    // running programs never share or delete each other's files.
    CString SnapshotPath(int nSerial) const;

    // Browser memory of one library: the item selected last and its category, -1 for none.
    struct BrowserMemory {
        int m_nSelected;
        int m_nCategory;
    };

    BOOL m_bThumbnailBrowser;
    int m_nSnapshotSerial;
    char m_szTempPath[MAX_PATH];
    CString m_strNewTitle;
    CUserProfile m_profile{loginStyleDrawing};
    BOOL m_bNewFromClipboard;
    BOOL m_bKindFromPath;
    int m_nLibraryKind;
    BOOL m_bNewFromScan;
    // In the order design template, part, decoration, fabric, style.
    BrowserMemory m_aBrowserMemory[5];

    // The browser memory of a library kind.
    BrowserMemory& BrowserMemoryOf(int nKind);
    // Registers the one document template of style windows.
    void AddStyleTemplate();
    // Open Style: a new style from a waiting scan, else the browser shown last on the
    // current library kind, switching between the two browsers as the user asks.
    void OpenStyle();

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnNewFromClipboard();
    afx_msg void OnUpdateNewFromClipboard(CCmdUI* pCmdUI);

    // A packed bitmap handed to the next new style in memory, owned until a document takes it.
    HGLOBAL m_hNewPicture = nullptr;
    // Opens a new style window holding the packed bitmap (owned from here on) under the
    // title; FALSE when no window opened.
    BOOL NewStyleFromPicture(HGLOBAL hDib, LPCTSTR lpszTitle);

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    void DeleteSnapshotFiles() const;
};
