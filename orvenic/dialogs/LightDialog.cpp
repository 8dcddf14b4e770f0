// The light dialog: the scene's eight lights one at a time, their colours, place, spot and
// attenuation.
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingDialog.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "res/resource.h"
#include "scene/Commands.h"
#include "scene/Scene.h"

#include <commctrl.h>

#include <cstdio>

namespace {

enum {
    idList = 101,
    idRefresh = 139,
    idOn = 112,
    idWorld = 140,
    idParallel = 122,
    idPoint = 119,
    idPositionLabel = 1042,
    idCutoff = 126,
    idCutoffBar = 125,
    idExponent = 120,
    idExponentBar = 138,
};

float* colourOf(cLight& light, float (cLight::*member)[4]) { return light.*member; }

// A colour group: its three edits and trackbars, its link check box and the light's fields.
struct cGroupIds {
    int edits[3];
    int bars[3];
    int link;
    float (cLight::*colour)[4];
    int cLight::*equal;
};

const cGroupIds kGroups[3] = {
    {{102, 103, 113}, {114, 115, 116}, 117, &cLight::m_ambient, &cLight::m_bAmbientEqual},
    {{133, 132, 131}, {135, 136, 137}, 134, &cLight::m_diffuse, &cLight::m_bDiffuseEqual},
    {{104, 106, 123}, {121, 124, 118}, 130, &cLight::m_specular, &cLight::m_bSpecularEqual},
};
const int kPositionEdits[3] = {107, 105, 108};
const int kSpotEdits[3] = {110, 109, 111};
// Constant, linear, quadratic.
const int kAttenuationEdits[3] = {129, 128, 127};
const int kAttenuationBars[3] = {141, 142, 144};
float cLight::*const kAttenuations[3] = {&cLight::m_fConstantAttenuation, &cLight::m_fLinearAttenuation,
                                         &cLight::m_fQuadraticAttenuation};
// What only a point light has.
const int kSpotControls[] = {110, 109, 111, 126, 125, 120, 138, 129, 128, 127, 141, 142, 144,
                             1023, 1024, 1025, 1026, 1035, 1036, 1037, 1038, 1039, 1040, 1041};

// The lights as they were when this dialog opened, and the light it shows.
struct cLightState {
    cLight backup[8];
    int current = 0;
};

cLightState& stateOf(HWND dialog) { return *dialogState<cLightState>(dialog); }

void stopUnlessRotating(cScene& s)
{
    if (!s.m_bContinuousRotationActive)
        s.stopMotion();
}

void repaintIfRefresh(HWND dialog, cScene& s)
{
    if (orvChecked(dialog, idRefresh))
        s.wm_paint(nullptr, nullptr, nullptr);
}

int bar(float value) { return int(value * 100.0f); }

void setTrackbars(HWND dialog, cLight& light)
{
    for (const cGroupIds& g : kGroups)
        for (int k = 0; k < 3; ++k)
            orvSetTrackbar(dialog, g.bars[k], bar(colourOf(light, g.colour)[k]));
    orvSetTrackbar(dialog, idCutoffBar, int(light.m_fSpotCutoff));
    orvSetTrackbar(dialog, idExponentBar, bar(light.m_fSpotExponent));
    for (int k = 0; k < 3; ++k)
        orvSetTrackbar(dialog, kAttenuationBars[k], bar(light.*kAttenuations[k]));
}

void fill(HWND dialog, cScene& s, int index)
{
    stopUnlessRotating(s);
    s.m_bRenderStateChanged = 1;
    cLight& light = s.m_lights[index];
    ::SendDlgItemMessageA(dialog, idList, LB_SETCURSEL, WPARAM(index), 0);
    orvSetCheck(dialog, idOn, light.m_bOn != 0);
    orvSetCheck(dialog, idWorld, light.m_bWorldPosition != 0);
    setTrackbars(dialog, light);
    for (const cGroupIds& g : kGroups) {
        orvSetCheck(dialog, g.link, light.*g.equal != 0);
        for (int k = 0; k < 3; ++k)
            orvSetEdit(dialog, g.edits[k], "%3.2f", colourOf(light, g.colour)[k]);
    }
    const bool point = light.m_bPointLight != 0;
    orvSetCheck(dialog, idPoint, point);
    orvSetCheck(dialog, idParallel, !point);
    orvSetItemString(dialog, idPositionLabel, point ? IDS_ORV_LIGHT_POSITION : IDS_ORV_DIRECTION, s.m_nLanguageIndex);
    for (int k = 0; k < 3; ++k) {
        orvSetEdit(dialog, kPositionEdits[k], "%3.2f", light.m_position[k]);
        orvSetEdit(dialog, kSpotEdits[k], "%3.2f", light.m_spotDirection[k]);
        orvSetEdit(dialog, kAttenuationEdits[k], "%3.2f", light.*kAttenuations[k]);
    }
    orvSetEdit(dialog, idCutoff, "%3.2f", light.m_fSpotCutoff);
    orvSetEdit(dialog, idExponent, "%3.2f", light.m_fSpotExponent);
    for (int id : kSpotControls)
        orvShowItem(dialog, id, point);
    ::SetFocus(::GetDlgItem(dialog, idList));
    repaintIfRefresh(dialog, s);
}

void readClamped(HWND dialog, int id, float& value, float high)
{
    orvReadEdit(dialog, id, value);
    value = orvClamp(value, 0.0f, high);
}

void read(HWND dialog, cScene& s, int index)
{
    stopUnlessRotating(s);
    s.m_bRenderStateChanged = 1;
    cLight& light = s.m_lights[index];
    for (const cGroupIds& g : kGroups)
        for (int k = 0; k < 3; ++k)
            readClamped(dialog, g.edits[k], colourOf(light, g.colour)[k], 1.0f);
    readClamped(dialog, idExponent, light.m_fSpotExponent, 1.0f);
    for (int k = 0; k < 3; ++k) {
        readClamped(dialog, kAttenuationEdits[k], light.*kAttenuations[k], 1.0f);
        orvReadEdit(dialog, kPositionEdits[k], light.m_position[k]);
        orvReadEdit(dialog, kSpotEdits[k], light.m_spotDirection[k]);
    }
    readClamped(dialog, idCutoff, light.m_fSpotCutoff, 180.0f);
    light.m_bOn = orvChecked(dialog, idOn) ? 1 : 0;
    light.m_bWorldPosition = orvChecked(dialog, idWorld) ? 1 : 0;
    if (orvChecked(dialog, idPoint))
        light.m_bPointLight = 1;
    else if (orvChecked(dialog, idParallel))
        light.m_bPointLight = 0;
}

void onCommand(HWND dialog, cScene& s, int id, int code)
{
    cLightState& state = stateOf(dialog);
    cLight& light = s.m_lights[state.current];
    const bool click = code == BN_CLICKED;
    switch (id) {
    case IDOK:
        read(dialog, s, state.current);
        ::DestroyWindow(dialog);
        return;
    case IDCANCEL:
        for (int i = 0; i < 8; ++i) {
            s.m_lights[i].copyFrom(state.backup[i]);
            fill(dialog, s, 0);
        }
        state.current = 0;
        ::DestroyWindow(dialog);
        return;
    case 9:
        ShowHelpWindow(FindOwnerScene(dialog), 3);
        return;
    case idList:
        if (code == LBN_SELCHANGE) {
            read(dialog, s, state.current);
            const LRESULT selected = ::SendDlgItemMessageA(dialog, idList, LB_GETCURSEL, 0, 0);
            state.current = selected >= 0 && selected < 8 ? int(selected) : 0;
            fill(dialog, s, state.current);
        }
        return;
    case idOn:
    case idWorld:
        if (click) {
            int& flag = id == idOn ? light.m_bOn : light.m_bWorldPosition;
            flag = !flag;
            fill(dialog, s, state.current);
        }
        return;
    case idPoint:
    case idParallel:
        if (click) {
            light.m_bPointLight = id == idPoint ? 1 : 0;
            light.m_position[3] = id == idPoint ? 1.0f : 0.0f;
            fill(dialog, s, state.current);
        }
        return;
    case idRefresh:
        s.m_bRenderStateChanged = 1;
        s.wm_paint(nullptr, nullptr, nullptr);
        return;
    default:
        for (const cGroupIds& g : kGroups)
            if (id == g.link) {
                if (click) {
                    light.*g.equal = !(light.*g.equal);
                    orvSetCheck(dialog, g.link, light.*g.equal != 0);
                }
                return;
            }
        if (code == EN_KILLFOCUS) {
            read(dialog, s, state.current);
            fill(dialog, s, state.current);
        }
        return;
    }
}

void onTrackbar(HWND dialog, cScene& s, HWND control, int code)
{
    if (code < 0 || code > 5 || code == 4)
        return;
    stopUnlessRotating(s);
    s.m_bRenderStateChanged = 1;
    cLight& light = s.m_lights[stateOf(dialog).current];
    const int id = ::GetDlgCtrlID(control);
    const int position = orvTrackbarPosition(control);
    const float value = float(position) / 100.0f;
    for (const cGroupIds& g : kGroups)
        for (int k = 0; k < 3; ++k)
            if (id == g.bars[k]) {
                float* colour = colourOf(light, g.colour);
                for (int j = 0; j < 3; ++j)
                    if (j == k || light.*g.equal) {
                        colour[j] = value;
                        orvSetEdit(dialog, g.edits[j], "%3.2f", value);
                    }
            }
    if (id == idCutoffBar) {
        light.m_fSpotCutoff = float(position);
        orvSetEdit(dialog, idCutoff, "%3.1f", light.m_fSpotCutoff);
    }
    if (id == idExponentBar) {
        light.m_fSpotExponent = value;
        orvSetEdit(dialog, idExponent, "%3.2f", value);
    }
    for (int k = 0; k < 3; ++k)
        if (id == kAttenuationBars[k]) {
            light.*kAttenuations[k] = value;
            orvSetEdit(dialog, kAttenuationEdits[k], "%3.2f", value);
        }
    setTrackbars(dialog, light);
    repaintIfRefresh(dialog, s);
}

void fillList(HWND dialog, const cScene& s)
{
    wchar_t word[100] = L"";
    if (::LoadStringW(g_hOrvenicInstance, UINT(IDS_ORV_LIGHT + s.m_nLanguageIndex), word, 100) <= 0)
        word[0] = L'\0';
    ::SendDlgItemMessageW(dialog, idList, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < 8; ++i) {
        wchar_t item[128];
        std::swprintf(item, 128, L" %ls %d", word, i);
        ::SendDlgItemMessageW(dialog, idList, LB_ADDSTRING, 0, LPARAM(item));
    }
}

INT_PTR CALLBACK LightDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return orvCatchAll("LightDlgProc", [&]() -> INT_PTR {
        cScene* scene = FindOwnerScene(dialog);
        if (scene == nullptr)
            return FALSE;
        cScene& s = *scene;
        orvTrackDialog(dialog, message, s.m_hLightDlg);
        if (message != WM_INITDIALOG && message != WM_NCDESTROY && dialogState<cLightState>(dialog) == nullptr)
            return FALSE;
        switch (message) {
        case WM_INITDIALOG: {
            const HWND others[] = {s.m_hViewDlg, s.m_hFogDlg, s.m_hPageSettingsWnd};
            orvPlaceDialog(dialog, s, others, 3);
            auto* state = new cLightState;
            ::SetWindowLongPtrA(dialog, DWLP_USER, LONG_PTR(state));
            fillList(dialog, s);
            for (int i = 0; i < 8; ++i)
                state->backup[i].copyFrom(s.m_lights[i]);
            orvSetCheck(dialog, idRefresh, true);
            for (const cGroupIds& g : kGroups)
                for (int bar : g.bars)
                    orvSetupTrackbar(dialog, bar, 0, 100, 10);
            for (int bar : {int(idExponentBar), kAttenuationBars[0], kAttenuationBars[1], kAttenuationBars[2]})
                orvSetupTrackbar(dialog, bar, 0, 100, 10);
            orvSetupTrackbar(dialog, idCutoffBar, 0, 180, 15);
            fill(dialog, s, 0);
            state->current = 0;
            return TRUE;
        }
        case WM_COMMAND:
            onCommand(dialog, s, LOWORD(wParam), HIWORD(wParam));
            return LOWORD(wParam) == IDOK ? TRUE : FALSE;
        case WM_HSCROLL: onTrackbar(dialog, s, reinterpret_cast<HWND>(lParam), LOWORD(wParam)); return FALSE;
        case WM_NCDESTROY: delete dialogState<cLightState>(dialog); return FALSE;
        default: return FALSE;
        }
    });
}

} // namespace

int cScene::WM_LIGHTDIALOG()
{
    return orvOpenSettingDialog(*this, "WM_LIGHTDIALOG", kLightDialogOf, LightDlgProc, &cScene::m_hLightDlg);
}
