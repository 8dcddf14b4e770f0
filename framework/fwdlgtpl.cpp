#include "fwdlgtpl.h"

#include <cstring>

namespace {
void PutDword(std::vector<WORD>& w, DWORD v)
{
    w.push_back(LOWORD(v));
    w.push_back(HIWORD(v));
}
} // namespace

CMemDialogTemplate::CMemDialogTemplate(DWORD dwStyle, LPCWSTR lpszCaption, short cx, short cy, LPCWSTR lpszFace,
                                       WORD wPoints)
{
    PutDword(m_words, dwStyle | DS_SETFONT);
    PutDword(m_words, 0);
    m_words.push_back(0); // the number of controls, counted as they come
    for (short v : {(short)0, (short)0, cx, cy})
        m_words.push_back((WORD)v);
    m_words.push_back(0); // no menu
    m_words.push_back(0); // the dialog class
    AddText(lpszCaption);
    m_words.push_back(wPoints);
    AddText(lpszFace);
}

void CMemDialogTemplate::AddText(LPCWSTR lpsz)
{
    for (LPCWSTR p = lpsz ? lpsz : L""; *p != L'\0'; ++p)
        m_words.push_back((WORD)*p);
    m_words.push_back(0);
}

void CMemDialogTemplate::AlignToDword()
{
    if (m_words.size() % 2 != 0)
        m_words.push_back(0);
}

void CMemDialogTemplate::AddControl(WORD wAtom, WORD wID, LPCWSTR lpszText, DWORD dwStyle, short x, short y,
                                    short cx, short cy)
{
    AlignToDword();
    PutDword(m_words, dwStyle | WS_CHILD | WS_VISIBLE);
    PutDword(m_words, 0);
    for (short v : {x, y, cx, cy})
        m_words.push_back((WORD)v);
    m_words.push_back(wID);
    m_words.push_back(0xFFFF);
    m_words.push_back(wAtom);
    AddText(lpszText);
    m_words.push_back(0); // no creation data
    ++m_words[4];         // DLGTEMPLATE::cdit
}
