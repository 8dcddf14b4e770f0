// Text limits in GBK bytes. The programs' limits are sizes of byte fields in their files
// (a 16-byte name, a 19-byte slot); an edit control counts UTF-16 units, so four Chinese
// characters would pass a limit of 4 and then be refused as 8 bytes. The edit is subclassed
// and refuses, or cuts at a character boundary, whatever would go past the limit.
#include "fwctrl.h"
#include "fwtext.h"

#include <commctrl.h>
#include <imm.h>
#include <string>

namespace {
const UINT_PTR kLimitSubclass = 0x744C494D; // 'tLIM'

int GbkBytes(const wchar_t* p, size_t n)
{
    return n == 0 ? 0 : ::WideCharToMultiByte(AFX_GBK_CODEPAGE, 0, p, (int)n, nullptr, 0, nullptr, nullptr);
}

std::wstring TextOf(HWND h)
{
    int n = ::GetWindowTextLengthW(h);
    std::wstring w((size_t)n + 1, L'\0');
    n = ::GetWindowTextW(h, &w[0], n + 1);
    w.resize((size_t)(n > 0 ? n : 0));
    return w;
}

// Bytes left for text typed or pasted over the selection.
int Room(HWND h, int nLimit)
{
    std::wstring text = TextOf(h);
    DWORD start = 0, end = 0;
    ::SendMessageW(h, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    if (start > end)
        std::swap(start, end);
    if (end > text.size())
        end = (DWORD)text.size();
    if (start > end)
        start = end;
    int kept = GbkBytes(text.c_str(), start) + GbkBytes(text.c_str() + end, text.size() - end);
    return nLimit - kept;
}

// The longest start of w that takes at most nRoom bytes, whole characters only.
std::wstring Fit(const std::wstring& w, int nRoom)
{
    size_t i = 0;
    int used = 0;
    while (i < w.size()) {
        size_t n = (IS_HIGH_SURROGATE(w[i]) && i + 1 < w.size() && IS_LOW_SURROGATE(w[i + 1])) ? 2 : 1;
        int bytes = GbkBytes(w.c_str() + i, n);
        if (used + bytes > nRoom)
            break;
        used += bytes;
        i += n;
    }
    return w.substr(0, i);
}

void TellFull(HWND h)
{
    ::MessageBeep(MB_OK);
    ::SendMessageW(::GetParent(h), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(h), EN_MAXTEXT), (LPARAM)h);
}

// Replaces the selection by as much of w as fits.
void InsertFitted(HWND h, const std::wstring& w, int nLimit)
{
    std::wstring fitted = Fit(w, Room(h, nLimit));
    if (!fitted.empty())
        ::SendMessageW(h, EM_REPLACESEL, TRUE, (LPARAM)fitted.c_str());
    if (fitted.size() < w.size())
        TellFull(h);
}

std::wstring ClipboardText(HWND h)
{
    std::wstring w;
    if (!::OpenClipboard(h))
        return w;
    if (HANDLE hData = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* p = static_cast<const wchar_t*>(::GlobalLock(hData))) {
            w.assign(p, wcsnlen(p, ::GlobalSize(hData) / sizeof(wchar_t)));
            ::GlobalUnlock(hData);
        }
    }
    ::CloseClipboard();
    return w;
}

LRESULT CALLBACK LimitProc(HWND h, UINT nMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dwRefData)
{
    int nLimit = (int)dwRefData;
    switch (nMsg) {
    case WM_CHAR:
    case WM_IME_CHAR:
        // Other control characters (backspace, Ctrl+key) add nothing; a multi-line edit
        // takes tabs and line breaks.
        if ((wParam >= 0x20 && wParam != 0x7F) ||
            ((wParam == '\r' || wParam == '\t') && (::GetWindowLongW(h, GWL_STYLE) & ES_MULTILINE))) {
            wchar_t c = (wchar_t)wParam;
            int bytes = c == L'\r' ? 2 : IS_LOW_SURROGATE(c) ? 0 : GbkBytes(&c, 1);
            if (bytes > Room(h, nLimit)) {
                TellFull(h);
                return 0;
            }
        }
        break;
    case WM_PASTE: {
        std::wstring w = ClipboardText(h);
        if (!(::GetWindowLongW(h, GWL_STYLE) & ES_MULTILINE)) {
            size_t eol = w.find_first_of(L"\r\n");
            if (eol != std::wstring::npos)
                w.resize(eol);
        }
        if (w.empty() || GbkBytes(w.c_str(), w.size()) <= Room(h, nLimit))
            break;
        InsertFitted(h, w, nLimit);
        return 0;
    }
    case EM_REPLACESEL: {
        const wchar_t* p = reinterpret_cast<const wchar_t*>(lParam);
        if (p == nullptr)
            break;
        std::wstring w(p);
        if (GbkBytes(w.c_str(), w.size()) <= Room(h, nLimit))
            break;
        std::wstring fitted = Fit(w, Room(h, nLimit));
        TellFull(h);
        return ::DefSubclassProc(h, nMsg, wParam, (LPARAM)fitted.c_str());
    }
    case WM_IME_COMPOSITION:
        // The edit takes the result string itself: cut it to the room first.
        if (lParam & GCS_RESULTSTR) {
            std::wstring w;
            if (HIMC hImc = ::ImmGetContext(h)) {
                LONG n = ::ImmGetCompositionStringW(hImc, GCS_RESULTSTR, nullptr, 0);
                if (n > 0) {
                    w.assign((size_t)n / sizeof(wchar_t), L'\0');
                    ::ImmGetCompositionStringW(hImc, GCS_RESULTSTR, &w[0], (DWORD)n);
                }
                ::ImmReleaseContext(h, hImc);
            }
            if (GbkBytes(w.c_str(), w.size()) > Room(h, nLimit)) {
                InsertFitted(h, w, nLimit);
                lParam &= ~(LPARAM)(GCS_RESULTSTR | GCS_RESULTREADSTR | GCS_RESULTCLAUSE | GCS_RESULTREADCLAUSE);
                if (lParam == 0)
                    return 0;
            }
        }
        break;
    case EM_SETLIMITTEXT:
        // Set again by whoever: the new value is the byte limit from now on.
        if (wParam != 0)
            ::SetWindowSubclass(h, &LimitProc, kLimitSubclass, (DWORD_PTR)wParam);
        else
            ::RemoveWindowSubclass(h, &LimitProc, kLimitSubclass);
        break;
    case WM_NCDESTROY:
        ::RemoveWindowSubclass(h, &LimitProc, kLimitSubclass);
        break;
    }
    return ::DefSubclassProc(h, nMsg, wParam, lParam);
}
} // namespace

void AFXAPI AfxLimitTextBytes(HWND hWnd, int nBytes)
{
    if (hWnd == nullptr)
        return;
    HWND hEdit = hWnd;
    wchar_t cls[16] = {};
    ::GetClassNameW(hWnd, cls, 16);
    if (lstrcmpiW(cls, L"ComboBox") == 0) {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        // A drop-down list has no edit and nothing to type.
        if (!::GetComboBoxInfo(hWnd, &info) || info.hwndItem == nullptr || info.hwndItem == hWnd)
            return;
        hEdit = info.hwndItem;
    }
    // The control's own limit, in UTF-16 units, is never the tighter one: no GBK
    // character takes less than a byte.
    if (nBytes <= 0) {
        ::RemoveWindowSubclass(hEdit, &LimitProc, kLimitSubclass);
        ::SendMessageW(hEdit, EM_SETLIMITTEXT, 0, 0);
        return;
    }
    ::SetWindowSubclass(hEdit, &LimitProc, kLimitSubclass, (DWORD_PTR)nBytes);
    ::SendMessageW(hEdit, EM_SETLIMITTEXT, (WPARAM)nBytes, 0);
}
