// The commands of a scene's popup menu and the resources of its five languages.
#pragma once

enum cSceneCommand {
    cmdNewViewpoint = 20001,
    cmdDeleteViewpoint = 20002,
    cmdFilled = 20003,
    cmdFlat = 20004,
    cmdFly = 20005,
    cmdHelpControl = 20006,
    cmdHelpKeys = 20007,
    cmdLights = 20009,
    cmdLines = 20010,
    cmdOrthogonal = 20013,
    cmdPerspective = 20014,
    cmdPoints = 20015,
    cmdRotate = 20016,
    cmdSaveBitmap = 20017,
    cmdSmooth = 20018,
    cmdStopMotion = 20019,
    cmdView = 20020,
    cmdWalk = 20021,
    cmdFront = 20024,
    cmdFrontAndBack = 20025,
    cmdDoubleBuffer = 20027,
    cmdSingleBuffer = 20028,
    cmdFog = 20029,
    cmdPrint = 20030,
    cmdPageSettings = 20031,
    cmdEnglish = 20032,
    cmdGerman = 20033,
    cmdFrench = 20034,
    cmdItalian = 20035,
    cmdSpanish = 20036,
};

// By language index: English, German, French, Italian, Spanish.
const int kMenuResourceOf[5] = {1, 2, 3, 4, 5};
const int kLightDialogOf[5] = {1, 303, 415, 416, 417};
const int kFogDialogOf[5] = {125, 306, 412, 413, 414};
const int kViewDialogOf[5] = {2, 302, 418, 419, 420};
const int kPageSettingsOf[5] = {131, 304, 400, 401, 402};
const int kAbortDialogOf[5] = {301, 308, 403, 404, 405};
