// The browsers' words for each library kind.
#pragma once
#include "LibraryKind.h"

struct LibraryTexts {
    const char* m_pszCaption;     // open mode, both browsers
    const char* m_pszNameGroup;
    const char* m_pszCategoryGroup;
    const char* m_pszNothingChosen;
    const char* m_pszNoName;      // save mode
};

inline const LibraryTexts& LibraryTextsOf(int nKind)
{
    static const LibraryTexts kTexts[kLibraryKinds] = {
        {"Open the style diagram", "Style name", "Style type", "Please choose a style", "Please specify a style"},
        {"Open fabric", "Fabric name", "Fabric class", "Please select fabric", "Named the fabric"},
        {"Open the parts diagram", "Parts name", "Parts category", "Please choose a parts", "Please specify a parts"},
        {"Open the adornment thing the diagram", "Decorate the thing name", "Decorate the thing category",
         "Please choose on packing the jewel", "Please specify on decorating the thing"},
        {"Open to design the template diagram", "Template name", "Template category", "Please choose a template",
         "Please specify a template name"},
    };
    return kTexts[(nKind >= 0 && nKind < kLibraryKinds) ? nKind : 0];
}
