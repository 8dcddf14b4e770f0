// How the management program starts the size program: "size.exe" in the "garment" folder
// beside the data root, with one parameter "<type>,<style>,", which the size program splits
// at its commas.
//
// Portable: no Windows headers.
#pragma once
#include <string>

// The data root less its last 4 characters, "garment\" and "size.exe"; empty when that would
// not be a full path, which the shell would look for along the search path.
std::string SizeProgramPath(const std::string& strDataRoot);

// False when the type or the style holds a comma or a quote: the size program would split
// or unquote the parameter elsewhere and open another style.
bool SizeProgramParameter(const std::string& strType, const std::string& strStyle, std::string& strParameter);
