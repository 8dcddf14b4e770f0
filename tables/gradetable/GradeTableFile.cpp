#include "GradeTableFile.h"

#include <string>

GradeTableStatus ReadGradeTableFile(LPCTSTR lpszPath, CGradeTableBlock& block, GradeTableForm* pForm)
{
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite))
        return kGradeTableCannotOpen;
    std::string bytes;
    TRY
    {
        // One byte past the longest form tells a table that runs on.
        const ULONGLONG nMost = GradeTableFileLength(kGradeTableCurrent) + 1;
        const ULONGLONG nLength = file.GetLength();
        bytes.resize((size_t)(nLength < nMost ? nLength : nMost));
        const UINT nRead = bytes.empty() ? 0 : file.Read(&bytes[0], (UINT)bytes.size());
        bytes.resize(nRead);
    }
    CATCH(CFileException, e)
    {
        return kGradeTableDamaged;
    }
    END_CATCH
    return ParseGradeTable(bytes.data(), bytes.size(), block, pForm);
}

BOOL WriteGradeTableFile(LPCTSTR lpszPath, const CGradeTableBlock& block)
{
    return AfxWriteWholeFile(lpszPath, GradeTableFileBytes(block));
}

CString GradeTableReadErrorText(GradeTableStatus status, LPCTSTR lpszPath)
{
    CString strText;
    if (status == kGradeTableWrongMagic || status == kGradeTableDamaged)
        strText.Format("%s is not a grading table (%s).\nIt was not read and is left unchanged; the table starts empty.",
                       lpszPath, status == kGradeTableWrongMagic ? "unknown kind" : "wrong length or damaged");
    return strText;
}

CString GradeTableWriteErrorText(LPCTSTR lpszPath)
{
    CString strText;
    strText.Format("%s could not be written.\nThe grading table was not saved; the file is left as it was.", lpszPath);
    return strText;
}

CString GradeTableCutText(int nCut)
{
    CString strText;
    if (nCut > 0)
        strText.Format("The grading table was saved, but %d text(s) longer than %d bytes were cut to fit their cells.",
                       nCut, (int)kGradeCellTextBytes);
    return strText;
}
