// The files the cloth library works on: a piece file's name part, and the piece-name table it
// writes for the pieces of a folder.
//
// Portable: no Windows headers.
#pragma once
#include <string>
#include <vector>

// The text before the file name's last dot; the whole name when it has none.
std::string PieceNameOfFile(const std::string& strFileName);

// One record per name, in order: the name as it is (cut to 11 bytes on a character
// boundary), no status text, the integers zero.
std::string ClothRuleTableBytes(const std::vector<std::string>& names);
