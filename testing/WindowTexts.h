// Reading the windows of another process and answering its message boxes, as a user would.
#pragma once
#include "fw.h"

#include <vector>

// The window's text; for another process's controls it is asked with WM_GETTEXT.
CString WindowText(HWND hWnd);
CString ClassName(HWND hWnd);
// All descendants, or those of one window class, in the order of EnumChildWindows.
std::vector<HWND> Descendants(HWND hParent, LPCTSTR lpszClass = nullptr);
HWND ChildWithId(HWND hParent, int nID);
// The texts of all descendants in order (a message box's text and its buttons).
std::vector<CString> ChildTexts(HWND hWnd);
// The texts of a message box's static controls, joined.
CString BoxText(HWND hBox);
// Presses a button of a message box (IDOK, IDYES ...) and waits until the box is gone.
BOOL AnswerBox(HWND hBox, int nButton, DWORD nMilliseconds = 10000);
// The items of another process's list box, in order.
std::vector<CString> ListBoxTexts(HWND hList);
