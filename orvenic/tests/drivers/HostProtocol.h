// What the host program and its tests agree on: the command line, the messages by which a test
// asks the running host for values and pixels, and its exit code.
//
//   OrvenicHost.exe [CASE] [--target 4|8]
//
// CASE is one of the names below (the demo scene without one). The host's main window is a
// top-level window of class ORVENIC_HOST_CLASS, above the others, with a client area of
// kHostWidth x kHostHeight at kHostLeft, kHostTop; a second scene window, where a case has one,
// stands below it. The place keeps clear of the windows that other tests put above everything
// and point at with the real mouse.
#pragma once
#include <windows.h>

#define ORVENIC_HOST_CLASS "OrvenicHostWindow"

const int kHostLeft = 580;
const int kHostTop = 60;
const int kHostWidth = 320;
const int kHostHeight = 240;
const int kHostSecondTop = 420;

// The cases. Each scene of the main window has a scene callback that keeps the view record.
#define ORVENIC_HOST_DEMO "demo"            // axes, a box and primitives, lit on black
#define ORVENIC_HOST_DEMO_3D "demo3d"       // the demo without its 2D caption: it can be printed from the popup
#define ORVENIC_HOST_NO_SCENE "noscene"     // a window that forwards everything but never makes a scene
#define ORVENIC_HOST_TWO "two"              // the demo and a second scene window that draws to a bitmap
#define ORVENIC_HOST_WRONG_TYPE "wrongtype" // the demo, then snBox given a group

// Asked with SendMessage; wParam 0 is the main window, 1 the second one. Painting waits for what
// it waits for outside a sent message: work that paints runs after the answer.
enum cHostMessage : UINT {
    // The colour at the client point (LOWORD, HIWORD of lParam) of the window as it shows now;
    // CLR_INVALID when it cannot be read.
    hostPixel = WM_APP + 1,
    // What the window procedure last returned for the message wParam (of the main window);
    // kHostNoResult before it came.
    hostResult = WM_APP + 2,
    // Posts a box titled kHostReportTitle with the scene callback's last view record:
    // "<name> <eye x> <eye y> <eye z> <view angle> <projection>", "%s %.2f %.2f %.2f %.1f %d".
    hostReport = WM_APP + 3,
    // Starts, after the answer, the check of the case "two": both scene windows invalidated and
    // only the main one painted. Returns 1, or 0 without a second window.
    hostPaintFirstOnly = WM_APP + 4,
    // How many paint passes the second window's scene made during that check; kHostNoResult
    // until it ran.
    hostSecondPasses = WM_APP + 5,
};

const LRESULT kHostNoResult = 0x7FFFFFFF;

// In the case "noscene" only a WM_ACTIVATE whose lParam is this reaches seOnActivate: each box
// of the library takes the activation and gives it back when it closes, and the system's own
// WM_ACTIVATE would bring the next box without end.
const LPARAM kHostPostedActivate = 0x4F52;
#define ORVENIC_HOST_REPORT_TITLE "OrvenicHost report"

// A normal end: kHostExitBase plus what seOnDestroy returned for the main window.
const int kHostExitBase = 100;
