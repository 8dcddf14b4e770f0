// The panels on the program's application object and main frame over a copied demo tree,
// with colour books written into its design folder, and an asker window that opens the
// pickers as the panels do.
#pragma once
#include "ColorPicker.h"
#include "ControlHost.h"
#include "ShellFixture.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

class CPanelFixture : public CShellFixture {
protected:
    CPanelFixture() { g_nColorPickerMode = 1; }
    ~CPanelFixture() override
    {
        g_nColorPickerMode = 1;
        for (const CMessageBoxScript::Box& box : m_unexpectedBoxes.Boxes())
            ADD_FAILURE() << "a message box: " << (LPCTSTR)box.text;
    }

    CString DesignFolder() const { return m_app.m_profile.m_strDesignFolder; }
    void WriteDesignFile(LPCTSTR lpszName, const std::string& text)
    {
        ASSERT_TRUE(AfxTestWriteFile(DesignFolder() + "\\" + lpszName, text));
    }
    // books.ini from its [BOOKS] values, with that count.
    void WriteBookList(int nCount, const std::vector<std::string>& values)
    {
        std::string text = "[SUM]\r\nSUM=" + std::to_string(nCount) + "\r\n[BOOKS]\r\n";
        for (size_t i = 0; i < values.size(); i++) {
            if (!values[i].empty())
                text += std::to_string(i) + "=" + values[i] + "\r\n";
        }
        WriteDesignFile("books.ini", text);
    }
    // A book file from its entries "name,c,m,y,k", with that count (by default as many).
    static const int kAsManyAsGiven = INT_MIN;
    void WriteBook(LPCTSTR lpszName, const std::vector<std::string>& entries, int nCount = kAsManyAsGiven)
    {
        std::string text = "[SUM]\r\nSUM=" + std::to_string(nCount == kAsManyAsGiven ? (int)entries.size() : nCount) +
                           "\r\n[PANTONE]\r\n";
        for (size_t i = 0; i < entries.size(); i++)
            text += std::to_string(i) + "=" + entries[i] + "\r\n";
        WriteDesignFile(CString(lpszName) + ".ini", text);
    }

    // A box no case asks for is answered (so that no run waits) and fails the case.
    CMessageBoxScript m_unexpectedBoxes;
};

// Opens the picker on WM_PICKCOLOR, as every panel does, and keeps what it returned.
class CPickerAsker : public CControlHost {
public:
    CPickerAsker() : m_crStart(0), m_crChosen(0), m_nOpened(0), m_bChosen(FALSE) {}
    BOOL Ask(COLORREF crStart)
    {
        m_crStart = crStart;
        return SendMessage(WM_PICKCOLOR, 0, (LPARAM)crStart) != 0;
    }

    COLORREF m_crStart;
    COLORREF m_crChosen;
    int m_nOpened;
    BOOL m_bChosen;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PICKCOLOR) {
            m_nOpened++;
            m_bChosen = RunColorPicker(this, (COLORREF)lParam, &m_crChosen);
            return m_bChosen;
        }
        return CControlHost::WindowProc(message, wParam, lParam);
    }
};

// The text of a dialog's control.
inline CString ItemText(CWnd* pDlg, int nID)
{
    CString text;
    pDlg->GetDlgItemText(nID, text);
    return text;
}

// Types into an edit as the user's last key does: the whole text at once.
inline void Type(CWnd* pDlg, int nID, LPCTSTR lpszText) { pDlg->SetDlgItemText(nID, lpszText); }
