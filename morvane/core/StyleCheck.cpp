#include "StyleCheck.h"

#include "TextList.h"
#include "core/gbk.h"

std::vector<std::string> CheckedPatternTypes(const void* pData, size_t nSize)
{
    std::vector<std::string> types;
    for (const TextListEntry& entry : ParseTextList(pData, nSize, kTextListDropTail))
        if (entry.bFirstGroup)
            types.push_back(entry.strText);
    return types;
}

bool IsPieceTableComplete(const void* pData, size_t nSize)
{
    const size_t nRecords = nSize / kPieceRecordBytes;
    if (nRecords == 0)
        return false;
    const unsigned char* p = static_cast<const unsigned char*>(pData);
    for (size_t i = 0; i < nRecords; ++i)
        if (p[i * kPieceRecordBytes + kPieceNameBytes] != '1')
            return false;
    return true;
}

std::string CheckedBaseSize(const CSizeTableBlock& table)
{
    const int b = table.BasicSizeByte();
    if (b >= 0 && b < table.MaxSizes()) {
        std::string name = table.SizeName(b);
        if (!name.empty())
            return name;
    }
    for (int i = 0; i < table.MaxSizes(); ++i) {
        std::string name = table.SizeName(i);
        if (!name.empty())
            return name;
    }
    return std::string();
}

void RebuildSizeRow(CSizeTableBlock& table, const std::vector<std::string>& fileNames)
{
    for (int c = 0; c < table.CellsPerRow(); ++c)
        table.PutCellText(0, c, std::string());
    std::vector<std::string> taken;
    for (const std::string& name : fileNames) {
        if ((int)taken.size() == table.MaxSizes())
            break;
        size_t dot = name.rfind('.');
        if (dot == std::string::npos)
            continue;
        std::string extension = name.substr(dot + 1);
        if (extension.empty() || extension.size() > table.MaxTextBytes())
            continue;
        bool bTaken = false;
        for (const std::string& t : taken)
            bTaken = bTaken || gbk::CompareNoCase(t.data(), t.size(), extension.data(), extension.size()) == 0;
        if (bTaken)
            continue;
        taken.push_back(extension);
        table.PutCellText(0, (int)taken.size(), extension);
    }
}

bool AddPieceToRuleTable(std::string& rTable, const std::string& strName)
{
    std::string bytes = rTable.substr(0, kRuleTableBytes);
    bytes.resize(kRuleTableBytes, '\0');
    CPieceNameTable table = CPieceNameTable::FromBytes(bytes.data(), bytes.size());
    if (table.Names().size() >= (size_t)table.RecordCount() || !table.AddName(strName))
        return false;
    rTable = table.Bytes();
    return true;
}
