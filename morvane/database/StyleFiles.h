// The files of the style database under the user's pattern folder: the unit of a style, the
// style folder of a style, the marker catalogue's root, and whole INI sections.
#pragma once
#include "fw.h"

#include <vector>

// INI sections are read whole into buffers of this size; longer ones are cut.
constexpr DWORD kSectionBufferSize = 32000;

// The "key=value" lines of a section; none when the file or the section is missing.
std::vector<CString> ReadSectionLines(LPCTSTR lpszPath, LPCTSTR lpszSection);

// 1 when the style's measurements are in centimetres: D\config.ini says metric=1, or says
// nothing at all.
int IsMetricUnit(LPCTSTR lpszStyleFolder);

// The style folder of a style from the style index: the pattern folder, a backslash and the
// folder number. Empty for a style missing from the index or one whose entry holds no plain
// number, so that no caller ever works on the pattern folder itself.
CString GetStyleFolder(LPCTSTR lpszStyleType, LPCTSTR lpszStyleName);

// <pattern folder>\<name> of the start-up record's pattern folder.
CString PatternFile(LPCTSTR lpszName);

// The marker catalogue's root folder; empty when the pattern folder lies outside the data root.
CString MarkerRoot();
