#include "Language.h"

#include "PlotraxApp.h"
#include "core/ProfileFile.h"

int ReadLanguageSetting()
{
    char value[20] = "";
    GetPrivateProfileString("Language", "Type", "", value, sizeof value, PlotraxSettingsFile());
    return (int)ini::ParseInt(value);
}

BOOL WriteLanguageSetting(int nLanguage)
{
    CString value;
    value.Format("%d", nLanguage);
    return WritePrivateProfileString("Language", "Type", value, PlotraxSettingsFile());
}

BOOL IsEnglishSetting() { return ReadLanguageSetting() == languageEnglish; }

LPCTSTR LanguageText(LPCTSTR lpszEnglish, LPCTSTR lpszChinese) { return IsEnglishSetting() ? lpszEnglish : lpszChinese; }
