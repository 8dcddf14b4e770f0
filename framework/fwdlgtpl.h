// Dialog templates made in memory, for the class library's own boxes (the printing box, the
// stand-in of the file dialog that tests drive). Internal to the class library.
#pragma once
#include "fwdefs.h"

#include <vector>

class CMemDialogTemplate {
public:
    // Classes of the dialog manager by atom.
    enum { button = 0x0080, edit = 0x0081, statictext = 0x0082, listbox = 0x0083, combobox = 0x0085 };

    // Sizes in dialog units; the font is set (DS_SETFONT) to lpszFace at wPoints.
    CMemDialogTemplate(DWORD dwStyle, LPCWSTR lpszCaption, short cx, short cy, LPCWSTR lpszFace, WORD wPoints);
    void AddControl(WORD wAtom, WORD wID, LPCWSTR lpszText, DWORD dwStyle, short x, short y, short cx, short cy);
    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    void AddText(LPCWSTR lpsz);
    void AlignToDword();
    std::vector<WORD> m_words;
};
