#include "ClothLibrary.h"

#include "PieceNameTable.h"

std::string PieceNameOfFile(const std::string& strFileName)
{
    size_t dot = strFileName.rfind('.');
    return dot == std::string::npos ? strFileName : strFileName.substr(0, dot);
}

std::string ClothRuleTableBytes(const std::vector<std::string>& names)
{
    CPieceNameTable table((int)names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        PieceNameRecord record;
        record.strName = names[i];
        table.PutRecord((int)i, record);
    }
    return table.Bytes();
}
