// The fog dialog: fog on, mode, start and end, density, hint and the fog colour, which is the
// background colour.
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingDialog.h"

#include "api/ExportFrame.h"
#include "scene/Commands.h"
#include "scene/Scene.h"

#include <commctrl.h>

namespace {

enum {
    idRefresh = 139,
    idFogOn = 1047,
    idLinear = 1048,
    idExponent = 1049,
    idExponent2 = 123,
    idStart = 1058,
    idEnd = 1057,
    idRed = 1055,
    idGreen = 1054,
    idBlue = 1053,
    idRedBar = 1043,
    idGreenBar = 1044,
    idBlueBar = 1045,
    idLink = 1056,
    idDensity = 104,
    idDensityBar = 1046,
    idDensityLabel = 1059,
    idDontCare = 1051,
    idFastest = 1050,
    idNicest = 124,
};

const int kColourEdits[3] = {idRed, idGreen, idBlue};
const int kColourBars[3] = {idRedBar, idGreenBar, idBlueBar};

// What the scene held when this dialog opened; Cancel puts it back.
struct cFogBackup {
    int on, link;
    float density;
    int mode;
    float start, end;
    int hint;
    float background[3];

    void save(const cScene& s)
    {
        on = s.m_bFog;
        link = s.m_bFogColorLink;
        density = s.m_fFogDensity;
        mode = s.m_nFogMode;
        start = s.m_fFogStart;
        end = s.m_fFogEnd;
        hint = s.m_nFogHint;
        for (int i = 0; i < 3; ++i)
            background[i] = s.m_settings.backColor[i];
    }
    void restore(cScene& s) const
    {
        s.m_bFog = on;
        s.m_bFogColorLink = link;
        s.m_fFogDensity = density;
        s.m_nFogMode = mode;
        s.m_fFogStart = start;
        s.m_fFogEnd = end;
        s.m_nFogHint = hint;
        for (int i = 0; i < 3; ++i)
            s.m_settings.backColor[i] = background[i];
        s.m_bRenderStateChanged = 1;
    }
};

void stopUnlessRotating(cScene& s)
{
    if (!s.m_bContinuousRotationActive)
        s.stopMotion();
}

void repaintIfRefresh(HWND dialog, cScene& s)
{
    if (orvChecked(dialog, idRefresh)) {
        s.m_bRenderStateChanged = 1;
        s.wm_paint(nullptr, nullptr, nullptr);
    }
}

void setTrackbars(HWND dialog, const cScene& s)
{
    for (int i = 0; i < 3; ++i)
        orvSetTrackbar(dialog, kColourBars[i], int(s.m_settings.backColor[i] * 100.0f));
    orvSetTrackbar(dialog, idDensityBar, int(s.m_fFogDensity * 100.0f));
}

void fill(HWND dialog, cScene& s)
{
    stopUnlessRotating(s);
    s.m_bRenderStateChanged = 1;
    orvSetCheck(dialog, idFogOn, s.m_bFog != 0);
    const int mode = s.m_nFogMode == GL_LINEAR ? idLinear : s.m_nFogMode == GL_EXP2 ? idExponent2 : idExponent;
    for (int id : {idLinear, idExponent, idExponent2})
        orvSetCheck(dialog, id, id == mode);
    for (int id : {idDensity, idDensityBar, idDensityLabel})
        orvShowItem(dialog, id, s.m_nFogMode != GL_LINEAR);
    const int hint = s.m_nFogHint == GL_FASTEST ? idFastest : s.m_nFogHint == GL_NICEST ? idNicest : idDontCare;
    for (int id : {idDontCare, idFastest, idNicest})
        orvSetCheck(dialog, id, id == hint);
    setTrackbars(dialog, s);
    orvSetCheck(dialog, idLink, s.m_bFogColorLink != 0);
    orvSetEdit(dialog, idStart, "%3.2f", s.m_fFogStart);
    orvSetEdit(dialog, idEnd, "%3.2f", s.m_fFogEnd);
    for (int i = 0; i < 3; ++i)
        orvSetEdit(dialog, kColourEdits[i], "%3.2f", s.m_settings.backColor[i]);
    orvSetEdit(dialog, idDensity, "%3.2f", s.m_fFogDensity);
    repaintIfRefresh(dialog, s);
}

void read(HWND dialog, cScene& s)
{
    stopUnlessRotating(s);
    for (int i = 0; i < 3; ++i) {
        float& c = s.m_settings.backColor[i];
        orvReadEdit(dialog, kColourEdits[i], c);
        c = orvClamp(c, 0.0f, 1.0f);
    }
    orvReadEdit(dialog, idDensity, s.m_fFogDensity);
    s.m_fFogDensity = orvClamp(s.m_fFogDensity, 0.0f, 1.0f);
    float start = s.m_fFogStart;
    orvReadEdit(dialog, idStart, start);
    s.m_fFogStart = start > s.m_fFogEnd ? s.m_fFogEnd : (start < 0.0f ? 0.0f : start);
    float end = s.m_fFogEnd;
    orvReadEdit(dialog, idEnd, end);
    if (end < 0.0f)
        end = 0.0f;
    s.m_fFogEnd = end < s.m_fFogStart ? s.m_fFogStart : end;
    s.m_bFog = orvChecked(dialog, idFogOn) ? 1 : 0;
    if (orvChecked(dialog, idLinear))
        s.m_nFogMode = GL_LINEAR;
    else if (orvChecked(dialog, idExponent))
        s.m_nFogMode = GL_EXP;
    else if (orvChecked(dialog, idExponent2))
        s.m_nFogMode = GL_EXP2;
    if (orvChecked(dialog, idDontCare))
        s.m_nFogHint = GL_DONT_CARE;
    else if (orvChecked(dialog, idFastest))
        s.m_nFogHint = GL_FASTEST;
    else if (orvChecked(dialog, idNicest))
        s.m_nFogHint = GL_NICEST;
    s.m_bRenderStateChanged = 1;
}

void onCommand(HWND dialog, cScene& s, int id, int code)
{
    const bool click = code == BN_CLICKED;
    switch (id) {
    case IDOK:
        read(dialog, s);
        ::DestroyWindow(dialog);
        return;
    case IDCANCEL:
        dialogState<cFogBackup>(dialog)->restore(s);
        ::DestroyWindow(dialog);
        return;
    case 9:
        ShowHelpWindow(FindOwnerScene(dialog), 6);
        return;
    case idFogOn:
        if (click) {
            s.m_bFog = !s.m_bFog;
            fill(dialog, s);
        }
        return;
    case idLinear:
    case idExponent:
    case idExponent2:
        if (click) {
            s.m_nFogMode = id == idLinear ? GL_LINEAR : id == idExponent ? GL_EXP : GL_EXP2;
            fill(dialog, s);
        }
        return;
    case idDontCare:
    case idFastest:
    case idNicest:
        if (click) {
            s.m_nFogHint = id == idDontCare ? GL_DONT_CARE : id == idFastest ? GL_FASTEST : GL_NICEST;
            fill(dialog, s);
        }
        return;
    case idLink:
        if (click) {
            s.m_bFogColorLink = !s.m_bFogColorLink;
            orvSetCheck(dialog, idLink, s.m_bFogColorLink != 0);
        }
        return;
    case idRefresh:
        s.m_bRenderStateChanged = 1;
        s.wm_paint(nullptr, nullptr, nullptr);
        return;
    default:
        if (code == EN_KILLFOCUS) {
            read(dialog, s);
            fill(dialog, s);
        }
        return;
    }
}

void onTrackbar(HWND dialog, cScene& s, HWND control, int code)
{
    if (code < 0 || code > 5 || code == 4)
        return;
    stopUnlessRotating(s);
    const int id = ::GetDlgCtrlID(control);
    const float value = float(orvTrackbarPosition(control)) / 100.0f;
    for (int i = 0; i < 3; ++i)
        if (id == kColourBars[i]) {
            for (int k = 0; k < 3; ++k)
                if (k == i || s.m_bFogColorLink) {
                    s.m_settings.backColor[k] = value;
                    orvSetEdit(dialog, kColourEdits[k], "%3.2f", value);
                }
        }
    if (id == idDensityBar) {
        s.m_fFogDensity = value;
        orvSetEdit(dialog, idDensity, "%3.2f", value);
    }
    setTrackbars(dialog, s);
    repaintIfRefresh(dialog, s);
}

INT_PTR CALLBACK FogDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return orvCatchAll("FogDlgProc", [&]() -> INT_PTR {
        cScene* scene = FindOwnerScene(dialog);
        if (scene == nullptr)
            return FALSE;
        cScene& s = *scene;
        orvTrackDialog(dialog, message, s.m_hFogDlg);
        if (message != WM_INITDIALOG && message != WM_NCDESTROY && dialogState<cFogBackup>(dialog) == nullptr)
            return FALSE;
        switch (message) {
        case WM_INITDIALOG: {
            const HWND others[] = {s.m_hViewDlg, s.m_hLightDlg};
            orvPlaceDialog(dialog, s, others, 2);
            orvSetCheck(dialog, idRefresh, true);
            for (int id : {idRedBar, idGreenBar, idBlueBar, idDensityBar})
                orvSetupTrackbar(dialog, id, 0, 100, 10);
            auto* backup = new cFogBackup;
            backup->save(s);
            ::SetWindowLongPtrA(dialog, DWLP_USER, LONG_PTR(backup));
            fill(dialog, s);
            return TRUE;
        }
        case WM_COMMAND:
            onCommand(dialog, s, LOWORD(wParam), HIWORD(wParam));
            return LOWORD(wParam) == IDOK ? TRUE : FALSE;
        case WM_HSCROLL: onTrackbar(dialog, s, reinterpret_cast<HWND>(lParam), LOWORD(wParam)); return FALSE;
        case WM_NCDESTROY: delete dialogState<cFogBackup>(dialog); return FALSE;
        default: return FALSE;
        }
    });
}

} // namespace

int cScene::WM_FOGDIALOG() { return orvOpenSettingDialog(*this, "WM_FOGDIALOG", kFogDialogOf, FogDlgProc, &cScene::m_hFogDlg); }
