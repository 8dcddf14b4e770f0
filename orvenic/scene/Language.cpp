#include "scene/Language.h"

#include "api/Library.h"

namespace {

const cLanguage kLanguages[kLanguageCount] = {{9, 0}, {7, 1}, {12, 2}, {16, 3}, {10, 4}};

} // namespace

cLanguage orvLanguageOf(WORD primaryId)
{
    for (const cLanguage& language : kLanguages)
        if (language.id == primaryId)
            return language;
    return kLanguages[0];
}

WORD orvUserPrimaryLanguage() { return WORD(::GetUserDefaultLangID() & 0x3FF); }

void orvLoadString(int first, int languageIndex, char* text, int capacity)
{
    if (capacity <= 0)
        return;
    text[0] = '\0';
    // The texts are UTF-16 in the resources; the 8-bit form is what the rest of the library keeps.
    if (::LoadStringA(g_hOrvenicInstance, UINT(first + languageIndex), text, capacity) <= 0)
        text[0] = '\0';
}
