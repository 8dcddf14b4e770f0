// The shell's folder browser for the work folder of the 3D style program, owned by the view.
#pragma once
#include "fw.h"

#include <shlobj.h>

class CFolderChooser {
public:
    CFolderChooser();
    virtual ~CFolderChooser();

    // True when a file-system folder was chosen (m_strSelectedPath and m_nImageIndex set);
    // false when the user cancelled or the choice has no file-system path.
    bool Choose();
    static int CALLBACK BrowseCallback(HWND hWnd, UINT nMsg, LPARAM lParam, LPARAM lpData);

    CString m_strSelectedPath;
    CString m_strRootPath;         // the browser's root; empty: the desktop
    CString m_strInitialSelection; // shown selected at the start when not empty
    CString m_strTitle;
    int m_nImageIndex;
};

// The title bar's "设置路径...": a chosen folder becomes the current directory and the
// document's last folder; a cancel or a virtual folder changes nothing.
void ChooseWorkFolder();
