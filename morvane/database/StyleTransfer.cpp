#include "StyleTransfer.h"

#include "ZipException.h"
#include "app/MorvaneState.h"
#include "core/ExchangeNames.h"
#include "database/FolderCopy.h"
#include "database/StyleFiles.h"

namespace {

const UINT kErrorBox = MB_OK | MB_ICONERROR;

// What an exception of the archive library or the files says, for the line under a failure.
CString ExceptionText(CException* e, LPCTSTR lpszArchive)
{
    CString text;
    if (CZipException* pZip = DYNAMIC_DOWNCAST(CZipException, e)) {
        text.Format("The archive %s is damaged or can't be read (error %d).", lpszArchive, pZip->m_iCause);
        return text;
    }
    char message[512] = "";
    if (e->GetErrorMessage(message, sizeof message))
        text = message;
    return text;
}

} // namespace

void SetTransferBox(CTransferBox& rBox, const CString& strText, LPCTSTR lpszCaption, UINT nType)
{
    rBox.strText = strText;
    rBox.strCaption = lpszCaption;
    rBox.nType = nType;
}

CString WithDetail(const CString& strText, const CString& strDetail)
{
    return strDetail.IsEmpty() ? strText : strText + "\n" + strDetail;
}

BOOL ClearExchangeFolder(CTransferBox& rBox)
{
    if (MorvaneArchiver().ClearTempFolder())
        return TRUE;
    SetTransferBox(rBox, "Fail to clear the catalog " + CStyleArchiver::ExchangeFolder() + "!", "Error", kErrorBox);
    return FALSE;
}

BOOL ExportFolderThroughExchange(LPCTSTR lpszFolder, LPCTSTR lpszTarget, LPCTSTR lpszWhat, CTransferBox& rBox)
{
    if (!ClearExchangeFolder(rBox))
        return FALSE;
    CString exchange = CStyleArchiver::ExchangeFolder();
    if (!CopyFolder(lpszFolder, exchange)) {
        SetTransferBox(rBox, CString("Fail to copy ") + lpszFolder + " into " + exchange + "!", "Error", kErrorBox);
        return FALSE;
    }
    CString archive = CString(lpszTarget) + ".Zip";
    CString detail;
    BOOL bPacked = FALSE;
    try {
        bPacked = MorvaneArchiver().ZipFolder(lpszTarget, exchange);
    } catch (CException* e) {
        detail = ExceptionText(e, archive);
        e->Delete();
    }
    if (!bPacked)
        SetTransferBox(rBox, WithDetail(CString("Fail to export the ") + lpszWhat + " into " + archive + "!", detail),
                       "Error", kErrorBox);
    return bPacked;
}

BOOL CheckImportSource(LPCTSTR lpszSource, BOOL& rbArchive, CTransferBox& rBox)
{
    rbArchive = IsArchiveSource(lpszSource);
    DWORD dwAttributes = AfxGetFileAttributes(lpszSource);
    BOOL bFolder = dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && rbArchive != bFolder)
        return TRUE;
    SetTransferBox(rBox, CString(lpszSource) + " Can't find!", "Warning", MB_OK | MB_ICONWARNING);
    return FALSE;
}

BOOL FillFromSource(LPCTSTR lpszSource, BOOL bArchive, LPCTSTR lpszFolder, CString& rDetail)
{
    try {
        return bArchive ? MorvaneArchiver().UnzipAll(lpszFolder, lpszSource) : CopyFolder(lpszSource, lpszFolder) != 0;
    } catch (CException* e) {
        rDetail = ExceptionText(e, lpszSource);
        e->Delete();
    }
    return FALSE;
}

BOOL ExportStyleFolder(LPCTSTR lpszStyleFolder, LPCTSTR lpszTarget, CTransferBox& rBox)
{
    return ExportFolderThroughExchange(lpszStyleFolder, lpszTarget, "style", rBox);
}

int NextStyleFolderNumber()
{
    CString index = PatternFile("style.set");
    int nNumber = (int)GetPrivateProfileInt("Set", "Sum", 0, index) + 1;
    if (nNumber < 1)
        nNumber = 1; // a damaged counter names no folder "0" or "-3"
    for (;; ++nNumber) {
        CString number;
        number.Format("%d", nNumber);
        if (!AfxFileExists(PatternFile(number)) && !ProfileNamesFolder(index, number))
            return nNumber;
    }
}

BOOL ImportStyle(LPCTSTR lpszSource, LPCTSTR lpszType, LPCTSTR lpszName, CString& rFolder, CTransferBox& rBox)
{
    BOOL bArchive = FALSE;
    if (!CheckImportSource(lpszSource, bArchive, rBox))
        return FALSE;
    CString number;
    number.Format("%d", NextStyleFolderNumber());
    CString folder = PatternFile(number);
    if (!bArchive && IsInsideFolder(folder, lpszSource)) {
        SetTransferBox(rBox, CString(lpszSource) + " holds the new style catalog " + folder + ", it can't be imported!",
                       "Error", kErrorBox);
        return FALSE;
    }
    if (bArchive && !ClearExchangeFolder(rBox))
        return FALSE;
    if (!AfxCreateFolder(folder)) {
        SetTransferBox(rBox, "Fail to found new style catalog!", "Error", MB_OKCANCEL | MB_ICONERROR);
        return FALSE;
    }

    CString detail;
    BOOL bDone = FillFromSource(lpszSource, bArchive, folder, detail);
    // The index names the style only once its folder is whole.
    CString index = PatternFile("style.set");
    bDone = bDone && WritePrivateProfileString("Set", "Sum", number, index) &&
            WritePrivateProfileString(lpszType, lpszName, number + ",", index);
    if (!bDone) {
        DeleteFolder(folder);
        SetTransferBox(rBox, WithDetail(CString("Fail to import style from ") + lpszSource + "!", detail), "Error",
                       kErrorBox);
        return FALSE;
    }
    rFolder = folder;
    return TRUE;
}
