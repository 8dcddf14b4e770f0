// Common controls tell a UTF-16 parent in UTF-16 (the ...W notification codes). Handlers
// of the class library expect the 8-bit codes and GBK text, so the notifications that
// differ are passed on in that form here.
#include "fwtext.h"
#include "fwwin.h"

#include <commctrl.h>
#include <string>

namespace {
struct CodePair {
    UINT wide;
    UINT narrow;
};

// Same structure for both forms; only the code differs (their text fields are not filled).
const CodePair kSameLayout[] = {
    {TVN_SELCHANGINGW, TVN_SELCHANGINGA}, {TVN_SELCHANGEDW, TVN_SELCHANGEDA},
    {TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDINGA}, {TVN_ITEMEXPANDEDW, TVN_ITEMEXPANDEDA},
    {TVN_BEGINDRAGW, TVN_BEGINDRAGA}, {TVN_BEGINRDRAGW, TVN_BEGINRDRAGA},
    {TVN_DELETEITEMW, TVN_DELETEITEMA},
};

UINT NarrowCode(UINT code)
{
    for (const CodePair& p : kSameLayout)
        if (p.wide == code)
            return p.narrow;
    return 0;
}

// Copies UTF-16 text into a GBK buffer the handler may read and change.
struct NarrowText {
    explicit NarrowText(LPCWSTR w, int cchMax)
    {
        std::string s = w && w != LPSTR_TEXTCALLBACKW ? AfxWideToGbk(w) : std::string();
        size_t cap = (size_t)(cchMax > 0 ? cchMax * 2 : 0) + s.size() + 1;
        buf.assign(cap, '\0');
        memcpy(&buf[0], s.data(), s.size());
    }
    std::string buf;
};

void CopyBack(LPCSTR text, LPWSTR w, int cchMax)
{
    if (w == nullptr || cchMax <= 0 || text == nullptr)
        return;
    std::wstring t = AfxGbkToWide(text);
    lstrcpynW(w, t.c_str(), cchMax);
}
// Label edits and item text requests of tree and list views: the item's text is handed
// over as GBK, and text the handler supplies goes back as UTF-16.
template <class DISPW, class DISPA>
BOOL DispInfo(CWnd* pWnd, WPARAM wParam, NMHDR* pNMHDR, LRESULT* pResult, const CodePair (&codes)[4], UINT getCode,
              UINT textFlag)
{
    DISPW* w = reinterpret_cast<DISPW*>(pNMHDR);
    DISPA a;
    memcpy(&a, w, sizeof(a));
    for (const CodePair& p : codes)
        if (p.wide == pNMHDR->code)
            a.hdr.code = p.narrow;
    bool bGet = pNMHDR->code == getCode;
    NarrowText text(bGet ? nullptr : w->item.pszText, w->item.cchTextMax);
    if (w->item.pszText != nullptr && w->item.pszText != LPSTR_TEXTCALLBACKW)
        a.item.pszText = &text.buf[0];
    BOOL b = pWnd->OnNotify(wParam, (LPARAM)&a, pResult);
    if (bGet) {
        if (a.item.mask & textFlag)
            CopyBack(a.item.pszText, w->item.pszText, w->item.cchTextMax);
        w->item.iImage = a.item.iImage;
    }
    return b;
}
} // namespace

BOOL AfxDispatchNotify(CWnd* pWnd, WPARAM wParam, NMHDR* pNMHDR, LRESULT* pResult)
{
    UINT code = pNMHDR->code;
    if (UINT narrow = NarrowCode(code)) {
        pNMHDR->code = narrow;
        BOOL b = pWnd->OnNotify(wParam, (LPARAM)pNMHDR, pResult);
        pNMHDR->code = code;
        return b;
    }
    if (code == TVN_BEGINLABELEDITW || code == TVN_ENDLABELEDITW || code == TVN_GETDISPINFOW ||
        code == TVN_SETDISPINFOW) {
        static const CodePair codes[] = {{TVN_BEGINLABELEDITW, TVN_BEGINLABELEDITA},
                                         {TVN_ENDLABELEDITW, TVN_ENDLABELEDITA},
                                         {TVN_GETDISPINFOW, TVN_GETDISPINFOA},
                                         {TVN_SETDISPINFOW, TVN_SETDISPINFOA}};
        return DispInfo<NMTVDISPINFOW, NMTVDISPINFOA>(pWnd, wParam, pNMHDR, pResult, codes, TVN_GETDISPINFOW, TVIF_TEXT);
    }
    if (code == LVN_BEGINLABELEDITW || code == LVN_ENDLABELEDITW || code == LVN_GETDISPINFOW ||
        code == LVN_SETDISPINFOW) {
        static const CodePair codes[] = {{LVN_BEGINLABELEDITW, LVN_BEGINLABELEDITA},
                                         {LVN_ENDLABELEDITW, LVN_ENDLABELEDITA},
                                         {LVN_GETDISPINFOW, LVN_GETDISPINFOA},
                                         {LVN_SETDISPINFOW, LVN_SETDISPINFOA}};
        return DispInfo<NMLVDISPINFOW, NMLVDISPINFOA>(pWnd, wParam, pNMHDR, pResult, codes, LVN_GETDISPINFOW, LVIF_TEXT);
    }
    if (code == TTN_GETDISPINFOW) {
        NMTTDISPINFOW* w = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        NMTTDISPINFOA a = {};
        a.hdr = w->hdr;
        a.hdr.code = TTN_GETDISPINFOA;
        a.hinst = w->hinst;
        a.uFlags = w->uFlags;
        a.lParam = w->lParam;
        a.lpszText = a.szText;
        BOOL b = pWnd->OnNotify(wParam, (LPARAM)&a, pResult);
        w->hinst = a.hinst;
        w->uFlags = a.uFlags;
        if (IS_INTRESOURCE(a.lpszText)) {
            w->lpszText = reinterpret_cast<LPWSTR>(a.lpszText);
        } else {
            CopyBack(a.lpszText, w->szText, 80);
            w->lpszText = w->szText;
        }
        return b;
    }
    return pWnd->OnNotify(wParam, (LPARAM)pNMHDR, pResult);
}
