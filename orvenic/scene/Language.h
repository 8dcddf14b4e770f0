// The five languages of a scene's menus, dialogs and texts, and the library's string table.
#pragma once
#include <windows.h>

const int kLanguageCount = 5;

struct cLanguage {
    WORD id;   // primary language id
    int index; // offset of the language's texts
};

// English, German, French, Italian, Spanish, in the order of their index; any other primary
// language counts as English (id 9).
cLanguage orvLanguageOf(WORD primaryId);

// The primary language of the user's default language.
WORD orvUserPrimaryLanguage();

// The library's text number first + languageIndex in GBK, cut to capacity - 1 characters and
// up to its first NUL; empty when the library has no such text.
void orvLoadString(int first, int languageIndex, char* text, int capacity);
