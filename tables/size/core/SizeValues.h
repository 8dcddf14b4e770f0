// What the size program computes on texts: its command line, the style index's folder value,
// the unit of a style, measurements converted and stepped, blanks, and the text lists of
// part names. Plain C++, also built natively.
#pragma once
#include <string>
#include <vector>

// "type,name," as the style manager passes it: the type before the first comma (when that
// comma is not the first character), the name between the first and the second comma.
struct SizeCommandLine {
    std::string strType;
    std::string strName;
    bool HasBoth() const { return !strType.empty() && !strName.empty(); }
};
SizeCommandLine SplitSizeCommandLine(const std::string& strParameter);

// A style.set value cut before its first comma. False unless what is left names one folder
// in the pattern folder: not empty, no path separators, drive colons or wildcards, not "."
// or "..", no leading or trailing blank.
bool StyleFolderFromValue(const std::string& strValue, std::string& strFolder);

// config.ini's metric value: nothing, empty or "1" mean centimetres.
bool IsMetricValue(const std::string& strValue);
// "--CM" or "--INCH", the suffix of the window title.
const char* UnitSuffix(bool bMetric);

// Blank for the Neaten command: empty, or eight, nine or nineteen blanks.
bool IsNeatenBlank(const std::string& strText);

// A measurement converted by a factor (2.54 to centimetres, 0.39370078740157477 to inches).
// A blank text (empty or nine blanks) stays as it is; a result of exactly 0, such as a text
// that is no number, becomes empty; anything else is written "%5.3f".
std::string ConvertMeasurementText(const std::string& strText, double dFactor);
constexpr double kInchesToCentimetres = 2.54;
constexpr double kCentimetresToInches = 0.39370078740157477;

// The value of size column nCol of a row whose basic size (column nBasicColumn) holds dBase,
// with one step per column.
std::string EqualStepText(int nCol, int nBasicColumn, double dStep, double dBase);

// Lines of a text list (PartName.sys): CR and LF end lines, empty lines are skipped, a byte
// of 0x80 or more always belongs to a line, "*" is dropped and stops the count; nCounted is
// the number of lines before it.
struct TextListLines {
    std::vector<std::string> lines;
    int nCounted;
};
TextListLines ParseTextList(const std::string& strBytes);
