#include "SizeLists.h"

#include "database/StyleFiles.h"

CSizeListRecord& SizeListBuffer()
{
    static CSizeListRecord record;
    return record;
}

CString SizeSetPath() { return PatternFile("size.set"); }

BOOL ReadSizeList(LPCTSTR lpszPath, int nIndex, CSizeListRecord& record)
{
    record.Clear();
    CFile file;
    if (nIndex < 0 || !file.Open(lpszPath, CFile::modeRead | CFile::shareDenyNone))
        return FALSE;
    unsigned char bytes[kSizeListRecordBytes];
    UINT nRead = 0;
    TRY
    {
        if (file.GetLength() > CSizeListRecord::Offset(nIndex)) {
            file.Seek((LONGLONG)CSizeListRecord::Offset(nIndex), CFile::begin);
            nRead = file.Read(bytes, sizeof bytes);
        }
    }
    CATCH(CFileException, e)
    {
        nRead = 0;
    }
    END_CATCH
    record.FromBytes(bytes, nRead);
    return TRUE;
}

void CreateSizeSet(LPCTSTR lpszPath)
{
    if (!AfxWriteWholeFile(lpszPath, NewSizeSetBytes()))
        AfxThrowFileException(CFileException::generic, (LONG)::GetLastError(), lpszPath);
}

void WriteSizeList(LPCTSTR lpszPath, int nIndex, const CSizeListRecord& record)
{
    CFile file(lpszPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite | CFile::shareDenyWrite);
    file.Seek((LONGLONG)CSizeListRecord::Offset(nIndex), CFile::begin);
    file.Write(record.Data(), (UINT)kSizeListRecordBytes);
    file.Close();
}
