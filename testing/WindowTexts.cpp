#include "WindowTexts.h"

#include "ProgramRun.h"

namespace {

struct ChildSearch {
    CString strClass; // empty: every child
    std::vector<HWND> found;
};

BOOL CALLBACK AddChild(HWND hWnd, LPARAM lParam)
{
    ChildSearch* p = reinterpret_cast<ChildSearch*>(lParam);
    if (p->strClass.IsEmpty() || ClassName(hWnd).CompareNoCase(p->strClass) == 0)
        p->found.push_back(hWnd);
    return TRUE;
}

} // namespace

CString WindowText(HWND hWnd)
{
    wchar_t text[512] = L"";
    DWORD_PTR result = 0;
    // GetWindowText reads only the caption of another process's window, never its controls'
    // text; a hung window must not hang the test.
    if (!::SendMessageTimeoutW(hWnd, WM_GETTEXT, 512, (LPARAM)text, SMTO_ABORTIFHUNG, 5000, &result))
        ::GetWindowTextW(hWnd, text, 512);
    text[511] = 0;
    return CString(text);
}

CString ClassName(HWND hWnd)
{
    wchar_t name[128] = L"";
    ::GetClassNameW(hWnd, name, 128);
    return CString(name);
}

std::vector<HWND> Descendants(HWND hParent, LPCTSTR lpszClass)
{
    ChildSearch search = {lpszClass != nullptr ? lpszClass : "", {}};
    ::EnumChildWindows(hParent, AddChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ChildWithId(HWND hParent, int nID)
{
    for (HWND h : Descendants(hParent))
        if (::GetDlgCtrlID(h) == nID)
            return h;
    return nullptr;
}

std::vector<CString> ChildTexts(HWND hWnd)
{
    std::vector<CString> texts;
    for (HWND h : Descendants(hWnd))
        texts.push_back(WindowText(h));
    return texts;
}

CString BoxText(HWND hBox)
{
    CString text;
    for (HWND h : Descendants(hBox, "Static"))
        text += WindowText(h);
    return text;
}

BOOL AnswerBox(HWND hBox, int nButton, DWORD nMilliseconds)
{
    if (!::IsWindow(hBox))
        return FALSE;
    ::PostMessageW(hBox, WM_COMMAND, (WPARAM)nButton, 0);
    return WaitUntil([&] { return !::IsWindow(hBox); }, nMilliseconds);
}

std::vector<CString> ListBoxTexts(HWND hList)
{
    std::vector<CString> texts;
    const int n = (int)::SendMessageW(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) {
        const int nLength = (int)::SendMessageW(hList, LB_GETTEXTLEN, (WPARAM)i, 0);
        if (nLength < 0)
            break;
        std::wstring text((size_t)nLength + 1, L'\0');
        ::SendMessageW(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)&text[0]);
        texts.push_back(CString(text.c_str()));
    }
    return texts;
}
