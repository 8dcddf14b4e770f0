#include "StyleCheck.h"

#include "SizeTableBuffer.h"
#include "SizeTableFile.h"
#include "StyleFiles.h"
#include "core/StyleCheck.h"

#include <string>
#include <vector>

void AddRuleRecord(LPCTSTR lpszName, LPCTSTR lpszTablePath)
{
    CFile file;
    std::string bytes;
    TRY
    {
        if (file.Open(lpszTablePath, CFile::modeReadWrite | CFile::shareDenyWrite)) {
            bytes.resize(kRuleTableBytes);
            bytes.resize(file.Read(&bytes[0], (UINT)kRuleTableBytes));
        } else if (!file.Open(lpszTablePath, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite)) {
            return;
        }
        if (AddPieceToRuleTable(bytes, lpszName)) {
            file.SeekToBegin();
            file.Write(bytes.data(), (UINT)bytes.size());
        }
        file.Close();
    }
    CATCH(CFileException, e)
    {
        file.Abort();
    }
    END_CATCH
}

void RebuildSizeNames(LPCTSTR lpszStyleFolder)
{
    CString folder = lpszStyleFolder;
    if (folder.IsEmpty())
        return;
    std::vector<std::string> names;
    ForEachPlainFile(folder + "\\p0\\*.*", [&](const CString& name) { names.push_back((LPCTSTR)name); });
    CSizeTableBlock& table = SizeTableBuffer();
    RebuildSizeRow(table, names);
    WriteSizeTableFile(folder + "\\D\\size.d", table);
}
