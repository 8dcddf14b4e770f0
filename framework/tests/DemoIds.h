// Resource ids of the demo programs the frame tests drive (only #defines: the resource
// scripts include it).
#pragma once

#define IDR_MAINFRAME 128
#define IDR_DEMOTYPE 129
#define IDR_TOOLBOX 130
#define IDR_GRIDBAR 131
#define IDD_DEMOBAR 132
#define IDR_SDIFRAME 140

#define ID_DEMO_STAMP 32771     // the document marks itself modified
#define ID_DEMO_CHECK 32772     // the frame toggles a switch, its item shows a check
#define ID_DEMO_NOHANDLER 32773 // nobody handles it: greyed
#define ID_DEMO_FLAG 32774      // only the template's accelerators send it
#define ID_DEMO_TOOL1 32780     // the toolbox, six tools
#define ID_DEMO_TOOL6 32785

#define IDC_BAR_FRAME 1001 // a dialog bar button the frame handles
#define IDC_BAR_OWN 1002   // one the bar handles in its own map
#define IDC_BAR_NONE 1003  // one nobody handles
#define IDC_BAR_EDIT 1004
