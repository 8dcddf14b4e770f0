#include "dialogs/SettingDialog.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "scene/Scene.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char kOwnerProperty[] = "OWNER_SCENE";

// The scene whose opener is creating a dialog: the dialog's first messages come before the
// opener gets its handle.
cScene* g_pOpeningScene = nullptr;

// Every setting dialog that lives, so that a scene can end the ones bound to it.
std::vector<HWND>& liveDialogs()
{
    static std::vector<HWND> dialogs;
    return dialogs;
}

std::wstring wideOf(const char* text)
{
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(std::size_t(n > 0 ? n : 1), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], n);
    wide.resize(wide.size() - 1);
    return wide;
}

} // namespace

cScene* FindOwnerScene(HWND dialog)
{
    if (auto* scene = static_cast<cScene*>(::GetPropA(dialog, kOwnerProperty)))
        return scene;
    cScene* scene = g_pOpeningScene != nullptr ? g_pOpeningScene : g_pActiveScene;
    if (scene != nullptr)
        ::SetPropA(dialog, kOwnerProperty, scene);
    return scene;
}

cScene* orvSetOpeningScene(cScene* scene)
{
    cScene* before = g_pOpeningScene;
    g_pOpeningScene = scene;
    return before;
}

int orvOpenSettingDialog(cScene& scene, const char* place, const int templates[5], DLGPROC proc, HWND cScene::*field)
{
    return orvCatchAll(place, [&] {
        if (scene.current3D().isEmpty())
            return 1;
        static bool s_bControls = [] {
            INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
            return ::InitCommonControlsEx(&controls) != FALSE;
        }();
        (void)s_bControls;
        cScene* before = g_pOpeningScene;
        g_pOpeningScene = &scene;
        HWND dialog = ::CreateDialogParamW(g_hOrvenicInstance, MAKEINTRESOURCEW(templates[scene.m_nLanguageIndex]),
                                           scene.m_hWnd, proc, LPARAM(&scene));
        g_pOpeningScene = before;
        if (dialog == nullptr)
            return 1;
        scene.*field = dialog;
        wchar_t caption[201] = L"";
        ::GetWindowTextW(dialog, caption, 201);
        const std::wstring text = caption + wideOf(scene.name() != nullptr ? scene.name() : "");
        ::SetWindowTextW(dialog, text.c_str());
        ::ShowWindow(dialog, SW_SHOW);
        return 1;
    });
}

void orvPlaceDialog(HWND dialog, const cScene& scene, const HWND* others, int count)
{
    RECT window = {};
    ::GetWindowRect(scene.m_hWnd, &window);
    int offset = 0;
    for (int i = 0; i < count; ++i)
        if (others[i] != nullptr && ::IsWindow(others[i]))
            offset += 21;
    if (window.right + offset + 330 < ::GetSystemMetrics(SM_CXSCREEN))
        ::SetWindowPos(dialog, nullptr, window.right + offset + 5, window.top + offset, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void orvTrackDialog(HWND dialog, UINT message, HWND& field)
{
    auto& live = liveDialogs();
    if (message == WM_NCDESTROY) {
        if (field == dialog)
            field = nullptr;
        live.erase(std::remove(live.begin(), live.end(), dialog), live.end());
        ::RemovePropA(dialog, kOwnerProperty);
        return;
    }
    field = dialog;
    if (std::find(live.begin(), live.end(), dialog) == live.end())
        live.push_back(dialog);
}

void orvDestroySettingDialogs(const cScene* scene)
{
    // Destroying one takes it out of the list.
    const std::vector<HWND> dialogs = liveDialogs();
    for (HWND dialog : dialogs)
        if (::IsWindow(dialog) && ::GetPropA(dialog, kOwnerProperty) == scene)
            ::DestroyWindow(dialog);
}

void orvSetEdit(HWND dialog, int id, const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    ::SetDlgItemTextA(dialog, id, text);
}

bool orvReadEdit(HWND dialog, int id, float& value)
{
    char text[21] = "";
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return std::sscanf(text, "%f", &value) == 1;
}

bool orvReadEdit(HWND dialog, int id, double& value)
{
    float read = 0.0f;
    if (!orvReadEdit(dialog, id, read))
        return false;
    value = read;
    return true;
}

void orvSetupTrackbar(HWND dialog, int id, int low, int high, int tick)
{
    ::SendDlgItemMessageA(dialog, id, TBM_SETRANGE, TRUE, MAKELPARAM(low, high));
    ::SendDlgItemMessageA(dialog, id, TBM_SETTICFREQ, WPARAM(tick), 0);
}

void orvSetTrackbar(HWND dialog, int id, int position)
{
    ::SendDlgItemMessageA(dialog, id, TBM_SETPOS, TRUE, LPARAM(position));
}

int orvTrackbarPosition(HWND control) { return int(::SendMessageA(control, TBM_GETPOS, 0, 0)); }

bool orvChecked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void orvSetCheck(HWND dialog, int id, bool on) { ::CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

void orvShowItem(HWND dialog, int id, bool show) { ::ShowWindow(::GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE); }

float orvClamp(float value, float low, float high) { return value > high ? high : value < low ? low : value; }

void orvSetItemString(HWND dialog, int id, int first, int languageIndex)
{
    wchar_t text[256] = L"";
    if (::LoadStringW(g_hOrvenicInstance, UINT(first + languageIndex), text, 256) <= 0)
        text[0] = L'\0';
    ::SetDlgItemTextW(dialog, id, text);
}
