// What a piece load takes from the bar: its label and text options of section "PRINT", the
// notch shape of its radios, the text language and the sizes selected.
#include "Language.h"
#include "OutputBar.h"
#include "OutputOptions.h"
#include "resource.h"

namespace {

bool Ticked(const CString& strValue) { return OptionValue(std::string((LPCTSTR)strValue, (size_t)strValue.GetLength())) == 1; }

} // namespace

PieceLoadOptions COutputBar::PieceOptions() const
{
    PieceLoadOptions options;
    options.bKeepAllTexts = Ticked(StoredOption("ASSIS"));
    options.bLabelStyle = Ticked(StoredOption("KUANSHI"));
    options.bLabelPattern = Ticked(StoredOption("BANXING"));
    options.bLabelPiece = Ticked(StoredOption("PIECE"));
    options.bLabelSize = Ticked(StoredOption("SPEC"));
    options.bPrintMode = StoredOption("MODE") == "print";
    options.nTextLanguage = m_nTextLanguage;
    options.nNotchShape = PieceLoadOptions::notchNone;
    for (int nID : {IDC_NOTCH_STRAIGHT, IDC_NOTCH_V, IDC_NOTCH_RECTANGLE})
        if (IsDlgButtonChecked(nID) == BST_CHECKED)
            options.nNotchShape = nID;
    const CString strMaking = StoredOption("DAOYANMAN");
    options.eNotchMaking = PieceLoadOptions::NotchMakingOf(std::string((LPCTSTR)strMaking, (size_t)strMaking.GetLength()));
    options.nSelectedSizes = m_listSizes.GetSafeHwnd() != nullptr ? m_listSizes.GetSelCount() : 0;
    options.bEnglish = ReadLanguageSetting() == 1;
    return options;
}
