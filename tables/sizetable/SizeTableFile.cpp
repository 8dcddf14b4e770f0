#include "SizeTableFile.h"

#include <string>

BOOL ReadSizeTableFileForm(LPCTSTR lpszPath, SizeTableForm& form)
{
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    char magic[kSizeTableMagicBytes] = {};
    UINT nRead = 0;
    TRY
    {
        nRead = file.Read(magic, sizeof(magic));
    }
    CATCH(CFileException, e)
    {
        nRead = 0;
    }
    END_CATCH
    form = SizeTableFormOf(magic, nRead);
    return TRUE;
}

SizeTableStatus ReadSizeTableFile(LPCTSTR lpszPath, SizeTableForm form, CSizeTableBlock& block)
{
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite))
        return kSizeTableCannotOpen;
    std::string bytes;
    TRY
    {
        // One byte past the form's length tells a current table that runs on; an old table
        // is its first bytes however long the file is.
        const ULONGLONG nMost = SizeTableFileLength(form) + 1;
        ULONGLONG nLength = file.GetLength();
        bytes.resize((size_t)(nLength < nMost ? nLength : nMost));
        UINT nRead = bytes.empty() ? 0 : file.Read(&bytes[0], (UINT)bytes.size());
        bytes.resize(nRead);
    }
    CATCH(CFileException, e)
    {
        return kSizeTableDamaged;
    }
    END_CATCH
    return ParseSizeTable(bytes.data(), bytes.size(), form, block);
}

BOOL WriteSizeTableFile(LPCTSTR lpszPath, const CSizeTableBlock& block)
{
    return AfxWriteWholeFile(lpszPath, SizeTableFileBytes(block));
}

CString SizeTableReadErrorText(SizeTableStatus status, LPCTSTR lpszPath)
{
    CString strText;
    if (status == kSizeTableDamaged)
        strText.Format("%s is not a size table (wrong length or damaged).\nIt was not read and is left unchanged.",
                       lpszPath);
    return strText;
}

CString SizeTableWriteErrorText(LPCTSTR lpszPath)
{
    CString strText;
    strText.Format("%s could not be written.\nThe size table was not saved.", lpszPath);
    return strText;
}

CString SizeTableFitText(const SizeTableFit& fit, SizeTableForm form)
{
    CString strText;
    if (fit.IsComplete())
        return strText;
    const bool bCurrent = form == kSizeTableCurrent;
    strText = bCurrent ? "The table did not fit the VER6.5 size table and was saved without:"
                       : "The table did not fit the old size table and was saved without:";
    if (fit.nDroppedSizes)
        strText.AppendFormat("\n%d size(s) past the first %d", fit.nDroppedSizes, bCurrent ? 40 : 14);
    if (fit.nDroppedParts)
        strText.AppendFormat("\n%d part(s) past the first %d", fit.nDroppedParts, kSizeTableMaxParts);
    if (fit.nCutTexts)
        strText.AppendFormat("\nthe end of %d text(s) longer than %d bytes", fit.nCutTexts, bCurrent ? 19 : 9);
    return strText;
}
