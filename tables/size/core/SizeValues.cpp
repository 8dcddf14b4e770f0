#include "SizeValues.h"

#include "SizeTable.h"

#include <cstdlib>

SizeCommandLine SplitSizeCommandLine(const std::string& strParameter)
{
    SizeCommandLine line;
    const size_t nFirst = strParameter.find(',');
    if (nFirst == std::string::npos)
        return line;
    if (nFirst > 0)
        line.strType = strParameter.substr(0, nFirst);
    const size_t nSecond = strParameter.find(',', nFirst + 1);
    if (nSecond != std::string::npos)
        line.strName = strParameter.substr(nFirst + 1, nSecond - nFirst - 1);
    return line;
}

bool StyleFolderFromValue(const std::string& strValue, std::string& strFolder)
{
    const std::string folder = strValue.substr(0, strValue.find(','));
    if (folder.empty() || folder == "." || folder == ".." || folder.front() == ' ' || folder.back() == ' ')
        return false;
    // GBK trail bytes can be '\\' (0x5C); a lead byte takes the next byte with it.
    for (size_t i = 0; i < folder.size(); ++i) {
        const unsigned char ch = (unsigned char)folder[i];
        if (ch >= 0x81 && ch <= 0xFE && i + 1 < folder.size()) {
            ++i;
            continue;
        }
        if (ch < 0x20 || std::string("\\/:*?\"<>|").find((char)ch) != std::string::npos)
            return false;
    }
    strFolder = folder;
    return true;
}

bool IsMetricValue(const std::string& strValue) { return strValue.empty() || strValue == "1"; }

const char* UnitSuffix(bool bMetric) { return bMetric ? "--CM" : "--INCH"; }

bool IsNeatenBlank(const std::string& strText)
{
    return strText.empty() || strText == std::string(8, ' ') || strText == std::string(9, ' ') ||
           strText == std::string(19, ' ');
}

std::string ConvertMeasurementText(const std::string& strText, double dFactor)
{
    if (IsBlankMeasurement(strText))
        return strText;
    const double x = std::atof(strText.c_str()) * dFactor;
    if (x == 0)
        return std::string();
    return FormatMeasurement(x);
}

std::string EqualStepText(int nCol, int nBasicColumn, double dStep, double dBase)
{
    return FormatMeasurement((nCol - nBasicColumn) * dStep + dBase);
}

TextListLines ParseTextList(const std::string& strBytes)
{
    TextListLines list = {{}, 0};
    bool bCounting = true;
    std::string line;
    auto endLine = [&]() {
        if (line.empty())
            return;
        if (bCounting)
            ++list.nCounted;
        list.lines.push_back(line);
        line.clear();
    };
    for (const char ch : strBytes) {
        if ((unsigned char)ch >= 0x80)
            line += ch;
        else if (ch == '\r' || ch == '\n')
            endLine();
        else if (ch == '*')
            bCounting = false;
        else
            line += ch;
    }
    endLine();
    return list;
}
