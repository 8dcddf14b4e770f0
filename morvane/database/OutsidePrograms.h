// The outside programs the management program starts through the shell: the size program on
// a style, and Notepad on a text list. Both are started by their full paths; what the shell
// answers is not reported.
#pragma once
#include "fw.h"

// The size program beside the data root, with the parameter "<type>,<style>,". A type or
// style holding a comma or a quote is refused with a message, since the size program would
// open another style.
void StartSizeProgram(CWnd* pOwner, LPCTSTR lpszStyleType, LPCTSTR lpszStyleName);

// Notepad of the Windows folder on the file, with the folder as its working folder.
void OpenInNotepad(LPCTSTR lpszPath, LPCTSTR lpszFolder);
