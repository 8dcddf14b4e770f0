// A fresh folder holding a settings file of the defaults, current while the object lives: the
// scenes made meanwhile read it, and the Windows folder's file, which other tests change, is left
// alone.
#pragma once
#include "testing/fwtesting.h"

class cSettingsFolder {
public:
    cSettingsFolder()
    {
        AfxTestWriteFile(m_folder / "Orvenic24.ini", "Initialization Parameters for Orvenic (v2.402, 25-AUG-00)\n\n");
        ::GetCurrentDirectoryA(MAX_PATH, m_previous);
        ::SetCurrentDirectoryA(m_folder.Path());
    }
    ~cSettingsFolder() { ::SetCurrentDirectoryA(m_previous); }
    cSettingsFolder(const cSettingsFolder&) = delete;
    cSettingsFolder& operator=(const cSettingsFolder&) = delete;

private:
    CTempFolder m_folder;
    char m_previous[MAX_PATH] = "";
};
