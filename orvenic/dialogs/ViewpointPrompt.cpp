#include "dialogs/ViewpointPrompt.h"

#include "api/ExportFrame.h"
#include "res/resource.h"

#include <cstring>

namespace {

char s_szAnswer[kPromptNameChars + 1];

// The first count bytes of text, or fewer where a double-byte character would be cut in two.
void copyCharacters(char* to, const char* text, int count)
{
    int at = 0;
    while (text[at] != '\0' && at < count) {
        const int width = ::IsDBCSLeadByte(BYTE(text[at])) && text[at + 1] != '\0' ? 2 : 1;
        if (at + width > count)
            break;
        at += width;
    }
    std::memcpy(to, text, std::size_t(at));
    to[at] = '\0';
}

INT_PTR CALLBACK PromptDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return orvCatchAll("PromptDlgProc", [&]() -> INT_PTR {
        switch (message) {
        case WM_INITDIALOG:
            ::SetDlgItemTextA(dialog, IDC_ORV_PROMPT_TEXT, reinterpret_cast<const char*>(lParam));
            ::SendDlgItemMessageA(dialog, IDC_ORV_PROMPT_NAME, EM_LIMITTEXT, kPromptNameChars, 0);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                char typed[256] = "";
                ::GetDlgItemTextA(dialog, IDC_ORV_PROMPT_NAME, typed, sizeof typed);
                copyCharacters(s_szAnswer, typed, kPromptNameChars);
                ::EndDialog(dialog, 1);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                s_szAnswer[0] = '\0';
                ::EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
        }
    });
}

} // namespace

const char* PromptViewpointName(HINSTANCE instance, HWND owner, const char* prompt, WORD languageId)
{
    const int templateId = languageId == LANG_GERMAN ? IDD_ORV_VIEWPOINT_NAME_DE : IDD_ORV_VIEWPOINT_NAME;
    s_szAnswer[0] = '\0';
    const INT_PTR result = ::DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId), owner, PromptDlgProc,
                                             reinterpret_cast<LPARAM>(prompt != nullptr ? prompt : ""));
    if (result != 1 || s_szAnswer[0] == '\0')
        return nullptr;
    return s_szAnswer;
}
