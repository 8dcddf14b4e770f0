// Drives the library's sample-text dialog from inside its own modal loop, as a user would: a
// timer of the calling thread finds the dialog by its caption "SampleText" and runs a script on
// it, which ends it with OK or Cancel. A dialog the script leaves open (a failed assertion) is
// cancelled a little later, so that no test waits for ever.
#pragma once
#include "fw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CSampleTextDriver {
public:
    typedef std::function<void(HWND hDlg)> Script;

    explicit CSampleTextDriver(Script script) : m_script(std::move(script))
    {
        s_pActive = this;
        m_nTimer = ::SetTimer(nullptr, 0, 20, &CSampleTextDriver::Tick);
    }
    ~CSampleTextDriver()
    {
        if (m_nTimer != 0)
            ::KillTimer(nullptr, m_nTimer);
        s_pActive = nullptr;
    }
    CSampleTextDriver(const CSampleTextDriver&) = delete;
    CSampleTextDriver& operator=(const CSampleTextDriver&) = delete;

    bool Ran() const { return m_bRan; }

private:
    static BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
    {
        wchar_t caption[32] = {};
        ::GetWindowTextW(hWnd, caption, 32);
        if (::IsWindowVisible(hWnd) && std::wstring(caption) == L"SampleText") {
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR nTimer, DWORD)
    {
        CSampleTextDriver* p = s_pActive;
        if (p == nullptr || nTimer != p->m_nTimer)
            return;
        HWND hDlg = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), &CSampleTextDriver::FindDialog, reinterpret_cast<LPARAM>(&hDlg));
        // The script's own modal loops (a file dialog) run this timer too; a slow first
        // file dialog must not be taken for a script that left the dialog open.
        if (hDlg == nullptr || p->m_bInScript)
            return;
        if (p->m_bRan) {
            ADD_FAILURE() << "the script left the dialog open";
            ::SendMessageW(hDlg, WM_COMMAND, IDCANCEL, (LPARAM)::GetDlgItem(hDlg, IDCANCEL));
            return;
        }
        p->m_bRan = true;
        ::KillTimer(nullptr, p->m_nTimer);
        p->m_nTimer = 0;
        p->m_bInScript = true;
        p->m_script(hDlg);
        p->m_bInScript = false;
        if (s_pActive == p)
            p->m_nTimer = ::SetTimer(nullptr, 0, 3000, &CSampleTextDriver::Tick);
    }

    static CSampleTextDriver* s_pActive;
    Script m_script;
    UINT_PTR m_nTimer = 0;
    bool m_bRan = false;
    bool m_bInScript = false;
};

inline CSampleTextDriver* CSampleTextDriver::s_pActive = nullptr;

// ---- what a user does in the dialog

// A push button's click as the button reports it.
inline void PressButton(HWND hDlg, int nID)
{
    ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, nID));
}

// A check box or radio button clicked: its state changes, then it tells the dialog.
inline void ClickCheck(HWND hDlg, int nID) { ::SendMessageW(::GetDlgItem(hDlg, nID), BM_CLICK, 0, 0); }

inline bool Checked(HWND hDlg, int nID)
{
    return ::SendMessageW(::GetDlgItem(hDlg, nID), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

inline CString WindowText(HWND hWnd)
{
    wchar_t buf[512] = {};
    ::GetWindowTextW(hWnd, buf, 512);
    return CString(AfxWideToGbk(buf).c_str());
}

inline CString ItemText(HWND hDlg, int nID) { return WindowText(::GetDlgItem(hDlg, nID)); }

inline void SetItemText(HWND hDlg, int nID, LPCTSTR text)
{
    ::SetWindowTextW(::GetDlgItem(hDlg, nID), AfxGbkToWide(text).c_str());
}

const int kFontComboId = 2060;

// The entries of the font combo box.
inline std::vector<CString> FontEntries(HWND hDlg)
{
    HWND hCombo = ::GetDlgItem(hDlg, kFontComboId);
    std::vector<CString> entries;
    const int n = (int)::SendMessageW(hCombo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) {
        wchar_t buf[512] = {};
        ::SendMessageW(hCombo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)buf);
        entries.push_back(CString(AfxWideToGbk(buf).c_str()));
    }
    return entries;
}

inline int FontSelection(HWND hDlg) { return (int)::SendMessageW(::GetDlgItem(hDlg, kFontComboId), CB_GETCURSEL, 0, 0); }

// An entry chosen from the list.
inline void ChooseFont(HWND hDlg, int index)
{
    HWND hCombo = ::GetDlgItem(hDlg, kFontComboId);
    ::SendMessageW(hCombo, CB_SETCURSEL, (WPARAM)index, 0);
    ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(kFontComboId, CBN_SELCHANGE), (LPARAM)hCombo);
}

// A name typed into the combo box's edit field.
inline void TypeFont(HWND hDlg, LPCTSTR name)
{
    HWND hCombo = ::GetDlgItem(hDlg, kFontComboId);
    ::SetWindowTextW(hCombo, AfxGbkToWide(name).c_str());
    ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(kFontComboId, CBN_EDITCHANGE), (LPARAM)hCombo);
}
