#include "StyleSearch.h"

#include "SectionText.h"
#include "StyleNames.h"

namespace {
const size_t kSectionBuffer = 32000;
}

int SearchStyles(const std::string& strTypesFile, const std::string& strIndexFile, const std::string& strPrefix,
                 int nMaxHits, const std::function<void(const std::string&, const std::string&)>& fnHit)
{
    if (strPrefix.empty())
        return 0;
    ini::ProfileDoc types = ParsedProfile(strTypesFile);
    ini::ProfileDoc index = ParsedProfile(strIndexFile);
    int nHits = 0;
    for (const std::string& type : CutSectionKeys(types, "styles", kSectionBuffer)) {
        for (const std::string& style : CutSectionKeys(index, type, kSectionBuffer)) {
            if (nHits >= nMaxHits)
                return nHits;
            if (HasPrefix(style.c_str(), strPrefix.c_str())) {
                fnHit(style, type);
                ++nHits;
            }
        }
    }
    return nHits;
}
