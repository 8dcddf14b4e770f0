#include "StyleCreation.h"

#include "CurrentStyle.h"
#include "FolderCopy.h"
#include "OrderFiles.h"
#include "StyleFiles.h"
#include "StyleTransfer.h"
#include "app/MorvaneState.h"
#include "core/ClientFiles.h"
#include "core/NewStyle.h"

namespace {

CString IndexFile() { return PatternFile("style.set"); }

CString NumberText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

} // namespace

NewStyleResult CreateStyleFiles(const CNewStyle& style, const std::function<void()>& fnTableFailed, int& rFolder)
{
    int n = NextStyleFolderNumber();
    rFolder = n;
    CString number = NumberText(n);
    CString folder = PatternFile(number);
    if (!AfxCreateFolder(folder))
        return kNewStyleNoFolder;
    for (size_t k = 0; k < style.patternTypes.size(); ++k) {
        CString piece;
        piece.Format("%s\\P%d", (LPCTSTR)folder, (int)k);
        AfxCreateFolder(piece);
    }
    AfxCreateFolder(folder + "\\D");

    // "Sum" may stay raised after a failure: a number is never handed out twice.
    BOOL bKeyWritten = FALSE;
    auto fail = [&]() {
        DeleteFolder(folder);
        if (bKeyWritten)
            WritePrivateProfileString(style.strType, style.strName, nullptr, IndexFile());
        return kNewStyleFailed;
    };
    if (!AfxWriteWholeFile(folder + "\\ban.nam", PatternTypeListBytes(style.patternTypes)))
        return fail();
    WritePrivateProfileString("Set", "Sum", number, IndexFile());
    std::string value = NewStyleIndexValue(n, (LPCTSTR)style.strDrawingPath);
    bKeyWritten = WritePrivateProfileString(style.strType, style.strName, value.c_str(), IndexFile());
    if (!bKeyWritten)
        return fail();

    if (!AfxWriteWholeFile(folder + "\\D\\size.d", SizeTableFileBytes(style.table)))
        fnTableFailed();
    CString sale = folder + "\\" + kSaleFile;
    if (!AfxWriteWholeFile(sale, style.record.Bytes()))
        return fail();
    WritePrivateProfileString("unit", "metric", style.bMetric ? "1" : "0", folder + "\\D\\config.ini");
    // Last of the files the style needs: a style that failed must not be left current.
    if (!WriteCurrentStyleFile(style.strName, style.strType))
        return fail();

    CalendarDate date;
    BOOL bDated = FileCreationDate(sale, date);
    const CUserProfile& profile = MorvaneProfile();
    WriteClientFiles(profile.m_strPatternFolder,
                     CreationWrites(style.record.Text(kSaleClient), style.record.Text(kSaleContract),
                                    (LPCTSTR)style.strName, (LPCTSTR)style.strType, (LPCTSTR)number,
                                    (LPCTSTR)profile.m_strUserName, bDated ? &date : nullptr));
    return kNewStyleMade;
}
