// Plotrax shows every text it has in two languages in the one its settings file names at
// that moment: "Type" of section "Language" in plotrax.ini in the data root, 1 for English,
// anything else (no file, no key, 0, 2, ...) for Chinese. Nothing keeps the value, so a
// change shows at the next text.
#pragma once
#include "fw.h"

enum PlotraxLanguage {
    languageChinese = 0,
    languageEnglish = 1,
};

// The decimal value of the key; empty or not a number gives 0.
int ReadLanguageSetting();
// Writes "%d" of the value; FALSE when the settings file could not be written.
BOOL WriteLanguageSetting(int nLanguage);
BOOL IsEnglishSetting();
// The text of the language the setting names now.
LPCTSTR LanguageText(LPCTSTR lpszEnglish, LPCTSTR lpszChinese);
