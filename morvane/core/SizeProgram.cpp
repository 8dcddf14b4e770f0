#include "SizeProgram.h"

std::string SizeProgramPath(const std::string& strDataRoot)
{
    if (strDataRoot.size() < 4)
        return std::string();
    std::string folder = strDataRoot.substr(0, strDataRoot.size() - 4);
    bool bDrivePath = folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\';
    bool bNetworkPath = folder.size() >= 3 && folder[0] == '\\' && folder[1] == '\\';
    if (!bDrivePath && !bNetworkPath)
        return std::string();
    return folder + "garment\\size.exe";
}

bool SizeProgramParameter(const std::string& strType, const std::string& strStyle, std::string& strParameter)
{
    if (strType.find_first_of(",\"") != std::string::npos || strStyle.find_first_of(",\"") != std::string::npos)
        return false;
    strParameter = strType + "," + strStyle + ",";
    return true;
}
