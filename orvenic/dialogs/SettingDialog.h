// What the fog, light and view dialogs of a scene share: the binding to their scene, the
// placement beside the scene window, the opening, and reading and showing numbers.
#pragma once
#include <windows.h>

class cScene;

// The scene in the dialog's "OWNER_SCENE" property; without one, the scene that is opening the
// dialog or else the active scene, stored in the property. Null when there is none.
cScene* FindOwnerScene(HWND dialog);
// The scene that opens a dialog the system creates (page setup); returns the one before.
cScene* orvSetOpeningScene(cScene* scene);

// Creates the modeless dialog of the scene's language from templates (by language index) with
// proc, owned by the scene window, stores it in field, appends the scene's name to the caption
// and shows it. Nothing while the current 3D group is empty. Returns 1.
int orvOpenSettingDialog(cScene& scene, const char* place, const int templates[5], DLGPROC proc, HWND cScene::*field);

// Moves the dialog right of the scene window, 21 pixels further per other dialog of the scene
// given, when it fits on the screen.
void orvPlaceDialog(HWND dialog, const cScene& scene, const HWND* others, int count);

// Keeps the dialog in field while it lives; clears field when it ends (WM_NCDESTROY).
void orvTrackDialog(HWND dialog, UINT message, HWND& field);
// The view dialog's values from its scene, as every paint pass shows them.
void orvFillViewDialog(HWND dialog);
// Destroys every setting dialog bound to the scene.
void orvDestroySettingDialogs(const cScene* scene);

// The per-dialog state kept with the window (DWLP_USER); deleted with the window.
template <class State>
State* dialogState(HWND dialog)
{
    return reinterpret_cast<State*>(::GetWindowLongPtrA(dialog, DWLP_USER));
}

void orvSetEdit(HWND dialog, int id, const char* format, double value);
// The edit's number read with "%f" from at most 20 characters; false leaves value unwritten.
bool orvReadEdit(HWND dialog, int id, float& value);
bool orvReadEdit(HWND dialog, int id, double& value);
void orvSetupTrackbar(HWND dialog, int id, int low, int high, int tick);
void orvSetTrackbar(HWND dialog, int id, int position);
int orvTrackbarPosition(HWND control);
bool orvChecked(HWND dialog, int id);
void orvSetCheck(HWND dialog, int id, bool on);
void orvShowItem(HWND dialog, int id, bool show);
float orvClamp(float value, float low, float high);
// The library's text number first + languageIndex, as the wide text the resources hold.
void orvSetItemString(HWND dialog, int id, int first, int languageIndex);
