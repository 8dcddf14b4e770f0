// Resource and command ids of Plotrax; the standard ones come from the class library.

#define IDD_ABOUTBOX 100
#define IDR_MAINFRAME 128
#define IDR_ENGLISH_MENU 145

#define IDC_ABOUT_VERSION 1000
#define IDC_ABOUT_PURPOSE 1001

#define ID_SET_PLOTTER 32771
#define ID_PLOT 32772
#define ID_MOVE_TEXT 32774
#define ID_LANGUAGE_CHINESE 32779
#define ID_LANGUAGE_ENGLISH 32780
// Toggles the output bar; no menu item carries it.
#define ID_VIEW_OUTPUT_BAR 103

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
