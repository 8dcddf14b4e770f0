#include "MarkerTransfer.h"

#include "app/MorvaneState.h"
#include "core/ExchangeNames.h"
#include "core/StyleIndex.h"
#include "database/FolderCopy.h"
#include "database/StyleFiles.h"

#include <string>

namespace {

const UINT kErrorBox = MB_OK | MB_ICONERROR;

CString Catalogue(const CString& strRoot) { return strRoot + "\\marker.set"; }

CString ImportFailure(LPCTSTR lpszSource, const CString& strDetail)
{
    return WithDetail(CString("Fail to import the marker from ") + lpszSource + "!", strDetail);
}

} // namespace

CString MarkerFolderOf(LPCTSTR lpszType, LPCTSTR lpszName)
{
    CString root = MarkerRoot();
    if (root.IsEmpty())
        return CString();
    char value[kSectionBufferSize] = "";
    GetPrivateProfileString(lpszType, lpszName, "", value, sizeof value, Catalogue(root));
    std::string number = FolderNumberOfEntry(value);
    return number.empty() ? CString() : root + "\\" + number.c_str();
}

BOOL ExportMarkerFolder(LPCTSTR lpszMarkerFolder, LPCTSTR lpszTarget, CTransferBox& rBox)
{
    return ExportFolderThroughExchange(lpszMarkerFolder, lpszTarget, "marker", rBox);
}

BOOL CountSourceSheets(LPCTSTR lpszSource, int& rnSheets, CTransferBox& rBox)
{
    BOOL bArchive = FALSE;
    if (!CheckImportSource(lpszSource, bArchive, rBox))
        return FALSE;
    CString folder = lpszSource;
    if (bArchive) {
        CString exchange = CStyleArchiver::ExchangeFolder();
        // Emptying the exchange folder would take the archive along before it is read.
        if (IsInsideFolder(lpszSource, exchange)) {
            SetTransferBox(rBox, CString(lpszSource) + " lies in the catalog " + exchange + ", which every import empties first!",
                           "Error", kErrorBox);
            return FALSE;
        }
        if (!ClearExchangeFolder(rBox))
            return FALSE;
        CString detail;
        if (!FillFromSource(lpszSource, TRUE, exchange, detail)) {
            SetTransferBox(rBox, ImportFailure(lpszSource, detail), "Error", kErrorBox);
            return FALSE;
        }
        folder = exchange;
    }
    int nSheets = 0;
    ForEachPlainFile(FolderFilesPattern((LPCTSTR)folder).c_str(), [&](const CString& name) {
        if (IsMarkerSheetName((LPCTSTR)name))
            ++nSheets;
    });
    rnSheets = nSheets;
    return TRUE;
}

int NextMarkerFolderNumber()
{
    CString root = MarkerRoot();
    if (root.IsEmpty())
        return 1;
    CString catalogue = Catalogue(root);
    int nNumber = (int)GetPrivateProfileInt("Set", "Sum", 0, catalogue) + 1;
    if (nNumber < 1)
        nNumber = 1; // a damaged counter names no folder "0" or "-3"
    std::string bytes;
    if (!AfxReadWholeFile(catalogue, bytes))
        return nNumber;
    while (EntriesNameFolder(bytes.data(), bytes.size(), std::to_string(nNumber)))
        ++nNumber;
    return nNumber;
}

BOOL CheckSourceApart(LPCTSTR lpszSource, LPCTSTR lpszFolder, CTransferBox& rBox)
{
    CString source = lpszSource;
    if (IsInsideFolder(lpszFolder, lpszSource))
        SetTransferBox(rBox, source + " holds the new marker catalog " + lpszFolder + ", it can't be imported!", "Error",
                       kErrorBox);
    else if (IsInsideFolder(lpszSource, lpszFolder))
        SetTransferBox(rBox, source + " lies in the new marker catalog " + lpszFolder + ", it can't be imported!", "Error",
                       kErrorBox);
    else
        return TRUE;
    return FALSE;
}

void SetMarkerFolderFailure(CTransferBox& rBox)
{
    SetTransferBox(rBox, "Fail to found new marker catalog!", "Error", MB_OKCANCEL | MB_ICONERROR);
}

BOOL ImportMarker(LPCTSTR lpszSource, LPCTSTR lpszType, LPCTSTR lpszName, int nNumber, int nSheets, CTransferBox& rBox)
{
    BOOL bArchive = FALSE;
    if (!CheckImportSource(lpszSource, bArchive, rBox))
        return FALSE;
    CString root = MarkerRoot();
    CString number;
    number.Format("%d", nNumber);
    CString folder = root + "\\" + number;
    if (!CheckSourceApart(lpszSource, folder, rBox))
        return FALSE;
    // A folder already there is someone's: it is not filled, nor removed on a failure. The first
    // marker of a pattern folder makes the marker root.
    if (root.IsEmpty() || AfxFileExists(folder) || !AfxCreateFolder(root) || !AfxCreateFolder(folder)) {
        SetMarkerFolderFailure(rBox);
        return FALSE;
    }

    CString detail;
    BOOL bDone = FillFromSource(lpszSource, bArchive, folder, detail);
    // marker.set names the marker only once its folder is whole.
    CString catalogue = Catalogue(root);
    CString value;
    value.Format("%d,%d", nNumber, nSheets);
    bDone = bDone && WritePrivateProfileString("Set", "Sum", number, catalogue) &&
            WritePrivateProfileString(lpszType, lpszName, value, catalogue);
    if (!bDone) {
        DeleteFolder(folder);
        SetTransferBox(rBox, ImportFailure(lpszSource, detail), "Error", kErrorBox);
        return FALSE;
    }
    return TRUE;
}
