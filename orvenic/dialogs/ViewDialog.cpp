// The view dialog: the viewpoints, the eye and the rotation or view frame, clipping, the view
// angle, navigation mode, projection and the interpolation of viewpoint moves.
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingDialog.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "res/resource.h"
#include "scene/Commands.h"
#include "scene/Rotation.h"
#include "scene/Scene.h"

#include <commctrl.h>

#include <cstring>

namespace {

enum {
    idStop = 3,
    idAdd = 4,
    idDelete = 5,
    idModify = 6,
    idList = 104,
    idRefresh = 111,
    idInterpolation = 113,
    idSeconds = 1022,
    idFrames = 1023,
    idCaption1 = 200,
    idCaption2 = 201,
    idAngle = 112,
    idAngleLabel = 205,
    idViewAngle = 110,
    idViewAngleBar = 108,
    idNear = 120,
    idFar = 123,
    idFps = 109,
    idSpeed = 124,
    idSpeedLabel = 1065,
    idDSpeed = 125,
    idDSpeedLabel = 1066,
    idRotate = 1017,
    idFly = 1018,
    idWalk = 1019,
    idPerspective = 1020,
    idOrthogonal = 1021,
};

const int kEyeEdits[3] = {101, 102, 103};
const int kVectorEdits[3] = {116, 117, 118};
const int kUpEdits[3] = {119, 121, 122};
const int kUpControls[] = {119, 121, 122, 202, 203, 204};

bool frameMode(const cScene& s) { return s.m_settings.action_mode == 1 || s.m_settings.action_mode == 2; }

// What the scene's view was when this dialog opened or last set up, and the list's selection.
struct cViewState {
    float eye[3];
    float angle;
    float axis[3];
    double viewAngle;
    int projection;
    double clipNear, clipFar;
    int actionMode;
    int selected = -1;

    void save(const cScene& s)
    {
        std::memcpy(eye, s.m_eye, sizeof eye);
        if (frameMode(s)) {
            float turned[3];
            std::memcpy(turned, s.m_eye, sizeof turned);
            frameToAxisAngle(s.m_direction, s.m_up, turned, angle, axis);
        } else {
            matrixToAxisAngle(s.m_rotation, axis, angle);
        }
        viewAngle = s.m_settings.angle;
        projection = s.m_settings.project_mode;
        clipNear = s.m_settings.clipnear;
        clipFar = s.m_settings.clipfar;
        actionMode = s.m_settings.action_mode;
    }
    void restore(cScene& s) const
    {
        std::memcpy(s.m_eye, eye, sizeof eye);
        s.m_settings.angle = viewAngle;
        s.m_settings.project_mode = projection;
        s.m_settings.clipnear = clipNear;
        s.m_settings.clipfar = clipFar;
        s.m_settings.action_mode = actionMode;
        if (frameMode(s)) {
            float turned[3];
            std::memcpy(turned, eye, sizeof turned);
            axisAngleToFrame(angle, axis, turned, s.m_direction, s.m_up, s.m_right);
        } else {
            s.m_fIncrementAngle = angle;
            std::memcpy(s.m_incrementAxis, axis, sizeof axis);
        }
        s.m_bRenderStateChanged = 1;
        s.updateMenuChecks();
    }
};

cViewState& stateOf(HWND dialog) { return *dialogState<cViewState>(dialog); }

void setRadio(HWND dialog, std::initializer_list<int> ids, int on)
{
    for (int id : ids)
        orvSetCheck(dialog, id, id == on);
}

void fill(HWND dialog, cScene& s)
{
    if (!orvChecked(dialog, idRefresh))
        return;
    orvSetTrackbar(dialog, idViewAngleBar, int(s.m_settings.angle));
    orvSetEdit(dialog, idViewAngle, "%6.2f", s.m_settings.angle);
    orvSetEdit(dialog, idFps, "%3.2f", s.m_fFramesPerSecond);
    orvSetEdit(dialog, idInterpolation, "%3.1f", s.m_fViewpointInterpolation);
    for (int k = 0; k < 3; ++k)
        orvSetEdit(dialog, kEyeEdits[k], "%6.2f", s.m_eye[k]);
    const bool frame = frameMode(s);
    for (int id : kUpControls)
        orvShowItem(dialog, id, frame);
    for (int id : {idSpeed, idSpeedLabel})
        orvShowItem(dialog, id, frame);
    for (int id : {idDSpeed, idDSpeedLabel})
        orvShowItem(dialog, id, s.m_settings.action_mode == 1);
    for (int id : {idAngle, idAngleLabel})
        orvShowItem(dialog, id, !frame);
    if (frame) {
        for (int k = 0; k < 3; ++k) {
            orvSetEdit(dialog, kVectorEdits[k], "%6.2f", s.m_direction[k]);
            orvSetEdit(dialog, kUpEdits[k], "%6.2f", s.m_up[k]);
        }
        orvSetEdit(dialog, idSpeed, "%6.3f", s.m_fSpeed);
        orvSetEdit(dialog, idDSpeed, "%6.3f", s.m_settings.fly_dspeed);
        orvSetItemString(dialog, idCaption1, IDS_ORV_VIEW_UP, s.m_nLanguageIndex);
        orvSetItemString(dialog, idCaption2, IDS_ORV_LOOK_AT, s.m_nLanguageIndex);
    } else {
        float axis[3] = {}, angle = 0.0f;
        matrixToAxisAngle(s.m_rotation, axis, angle);
        for (int k = 0; k < 3; ++k)
            orvSetEdit(dialog, kVectorEdits[k], "%6.2f", axis[k]);
        orvSetEdit(dialog, idAngle, "%6.2f", angle);
        orvSetItemString(dialog, idCaption1, IDS_ORV_ROTATION_AXIS, s.m_nLanguageIndex);
        orvSetItemString(dialog, idCaption2, IDS_ORV_ROTATION_ANGLE, s.m_nLanguageIndex);
    }
    setRadio(dialog, {idRotate, idFly, idWalk}, idRotate + s.m_settings.action_mode);
    setRadio(dialog, {idPerspective, idOrthogonal}, idPerspective + s.m_settings.project_mode);
    setRadio(dialog, {idSeconds, idFrames}, idSeconds + s.m_nViewpointInterpolationMode);
    orvSetEdit(dialog, idNear, "%6.4f", s.m_settings.clipnear);
    orvSetEdit(dialog, idFar, "%7.1f", s.m_settings.clipfar);
}

void read(HWND dialog, cScene& s)
{
    if (!orvChecked(dialog, idRefresh))
        return;
    s.m_bRenderStateChanged = 1;
    for (int k = 0; k < 3; ++k)
        orvReadEdit(dialog, kEyeEdits[k], s.m_eye[k]);
    const bool frame = frameMode(s);
    if (frame) {
        for (int k = 0; k < 3; ++k) {
            orvReadEdit(dialog, kVectorEdits[k], s.m_direction[k]);
            orvReadEdit(dialog, kUpEdits[k], s.m_up[k]);
        }
        orvReadEdit(dialog, idSpeed, s.m_fSpeed);
        orvReadEdit(dialog, idDSpeed, s.m_settings.fly_dspeed);
    } else {
        for (int k = 0; k < 3; ++k)
            orvReadEdit(dialog, kVectorEdits[k], s.m_incrementAxis[k]);
        orvReadEdit(dialog, idAngle, s.m_fIncrementAngle);
    }
    double clipNear = s.m_settings.clipnear, clipFar = s.m_settings.clipfar;
    orvReadEdit(dialog, idNear, clipNear);
    orvReadEdit(dialog, idFar, clipFar);
    if (clipNear > 0.0 && clipNear < clipFar) {
        s.m_settings.clipnear = clipNear;
        s.m_settings.clipfar = clipFar;
    } else {
        ::SetDlgItemTextA(dialog, idNear, "0.1");
        orvMessageBox(dialog, "The near value must by greater than zero\nand smaller than the far value.",
                      ORVENIC_MESSAGE_TITLE, MB_OK);
    }
    orvReadEdit(dialog, idViewAngle, s.m_settings.angle);
    s.m_settings.angle = orvClamp(float(s.m_settings.angle), 0.0f, 180.0f);
    orvReadEdit(dialog, idInterpolation, s.m_fViewpointInterpolation);
    s.m_fViewpointInterpolation = orvClamp(s.m_fViewpointInterpolation, 0.0f, 999.0f);
    for (int mode = 0; mode < 3; ++mode)
        if (orvChecked(dialog, idRotate + mode))
            s.m_settings.action_mode = mode;
    for (int mode = 0; mode < 2; ++mode)
        if (orvChecked(dialog, idPerspective + mode))
            s.m_settings.project_mode = mode;
    for (int mode = 0; mode < 2; ++mode)
        if (orvChecked(dialog, idSeconds + mode))
            s.m_nViewpointInterpolationMode = mode;
    if (!frameMode(s)) {
        // The rotation entered replaces the one the view has gathered.
        s.m_bContinuousRotationActive = 0;
        s.resetRotationMatrix();
    }
    s.wm_paint(nullptr, nullptr, nullptr);
    s.m_fIncrementAngle = 0.0f;
}

void setUp(HWND dialog, cScene& s)
{
    cViewState& state = stateOf(dialog);
    state.save(s);
    const HWND others[] = {s.m_hPageSettingsWnd, s.m_hFogDlg, s.m_hLightDlg};
    orvPlaceDialog(dialog, s, others, 3);
    ::SendDlgItemMessageA(dialog, idList, LB_RESETCONTENT, 0, 0);
    int row = 0;
    for (cViewpoint* vp = s.m_viewpoints.first(); vp != nullptr; vp = vp->m_pNext) {
        vp->m_nListIndex = row++;
        ::SendDlgItemMessageA(dialog, idList, LB_ADDSTRING, 0, LPARAM(vp->name() != nullptr ? vp->name() : ""));
    }
    state.selected = -1;
    orvSetCheck(dialog, idRefresh, true);
    orvSetupTrackbar(dialog, idViewAngleBar, 0, 180, 30);
}

void afterButton(HWND dialog, cScene& s)
{
    s.m_bRenderStateChanged = 1;
    read(dialog, s);
}

// The list's selection made the current viewpoint; false with a box when there is none.
bool selectedViewpoint(HWND dialog, cScene& s)
{
    const LRESULT selected = ::SendDlgItemMessageA(dialog, idList, LB_GETCURSEL, 0, 0);
    if (selected != LB_ERR && s.m_viewpoints.findIndex(int(selected)))
        return true;
    orvMessageBox(dialog, "No viewpoint selected.", ORVENIC_MESSAGE_TITLE, MB_OK);
    return false;
}

void onCommand(HWND dialog, cScene& s, int id, int code)
{
    cViewState& state = stateOf(dialog);
    const bool click = code == BN_CLICKED;
    switch (id) {
    case IDOK:
        read(dialog, s);
        ::DestroyWindow(dialog);
        return;
    case IDCANCEL:
        state.restore(s);
        s.resetRotationMatrix();
        s.wm_paint(nullptr, nullptr, nullptr);
        s.m_fIncrementAngle = 0.0f;
        ::DestroyWindow(dialog);
        return;
    case 9:
        ShowHelpWindow(FindOwnerScene(dialog), 2);
        return;
    case idStop:
        s.stopMotion();
        fill(dialog, s);
        afterButton(dialog, s);
        return;
    case idAdd:
        s.addViewpoint(nullptr, nullptr);
        setUp(dialog, s);
        afterButton(dialog, s);
        return;
    case idDelete:
        if (selectedViewpoint(dialog, s) && s.deleteViewpoint(nullptr))
            setUp(dialog, s);
        afterButton(dialog, s);
        return;
    case idModify:
        if (selectedViewpoint(dialog, s)) {
            s.modifyViewpoint();
            setUp(dialog, s);
        }
        return;
    case idList:
        if (code == LBN_SELCHANGE) {
            read(dialog, s);
            const LRESULT selected = ::SendDlgItemMessageA(dialog, idList, LB_GETCURSEL, 0, 0);
            state.selected = selected == LB_ERR ? -1 : int(selected);
            if (state.selected >= 0) {
                s.stopMotion();
                fill(dialog, s);
                if (s.m_viewpoints.findIndex(state.selected))
                    s.setCurrentViewpoint();
            }
        }
        return;
    case idRefresh: read(dialog, s); return;
    case idRotate:
    case idFly:
    case idWalk:
        if (click) {
            s.setActionMode(id - idRotate);
            s.m_bRenderStateChanged = 1;
            fill(dialog, s);
        }
        return;
    case idPerspective:
    case idOrthogonal:
        if (click) {
            s.m_settings.project_mode = id - idPerspective;
            s.m_bRenderStateChanged = 1;
            s.updateMenuChecks();
            fill(dialog, s);
            s.wm_paint(nullptr, nullptr, nullptr);
        }
        return;
    case idSeconds:
    case idFrames:
        if (click) {
            read(dialog, s);
            s.m_nViewpointInterpolationMode = id - idSeconds;
            fill(dialog, s);
            s.wm_paint(nullptr, nullptr, nullptr);
        }
        return;
    default:
        if (code == EN_KILLFOCUS)
            read(dialog, s);
        return;
    }
}

void onTrackbar(HWND dialog, cScene& s, HWND control, int code)
{
    if (code < 0 || code > 5 || code == 4 || ::GetDlgCtrlID(control) != idViewAngleBar)
        return;
    s.m_bRenderStateChanged = 1;
    const int position = orvTrackbarPosition(control);
    if (orvChecked(dialog, idRefresh))
        s.m_settings.angle = position;
    orvSetEdit(dialog, idViewAngle, "%6.2f", position);
    read(dialog, s);
}

INT_PTR CALLBACK ViewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return orvCatchAll("ViewDlgProc", [&]() -> INT_PTR {
        cScene* scene = FindOwnerScene(dialog);
        if (scene == nullptr)
            return FALSE;
        cScene& s = *scene;
        orvTrackDialog(dialog, message, s.m_hViewDlg);
        if (message != WM_INITDIALOG && message != WM_NCDESTROY && dialogState<cViewState>(dialog) == nullptr)
            return FALSE;
        switch (message) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrA(dialog, DWLP_USER, LONG_PTR(new cViewState));
            setUp(dialog, s);
            // The paint pass fills the dialog.
            s.wm_paint(nullptr, nullptr, nullptr);
            return TRUE;
        case WM_COMMAND:
            onCommand(dialog, s, LOWORD(wParam), HIWORD(wParam));
            return LOWORD(wParam) == IDOK ? TRUE : FALSE;
        case WM_HSCROLL: onTrackbar(dialog, s, reinterpret_cast<HWND>(lParam), LOWORD(wParam)); return FALSE;
        case WM_NCDESTROY: delete dialogState<cViewState>(dialog); return FALSE;
        default: return FALSE;
        }
    });
}

} // namespace

void orvFillViewDialog(HWND dialog)
{
    if (cScene* scene = FindOwnerScene(dialog))
        if (dialogState<cViewState>(dialog) != nullptr)
            fill(dialog, *scene);
}

int cScene::WM_VIEWDIALOG()
{
    return orvOpenSettingDialog(*this, "WM_VIEWDIALOG", kViewDialogOf, ViewDlgProc, &cScene::m_hViewDlg);
}
