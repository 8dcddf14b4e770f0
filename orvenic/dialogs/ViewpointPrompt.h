// The modal prompt for the name of a new viewpoint.
#pragma once
#include <windows.h>

// Characters a name typed into the prompt keeps.
const int kPromptNameChars = 49;

// Runs the German template for language id 7, else the English one, with prompt above the
// edit. Returns the name typed, in a buffer of the library that the next prompt reuses, or null
// when the prompt was cancelled or the name left empty.
const char* PromptViewpointName(HINSTANCE instance, HWND owner, const char* prompt, WORD languageId);
