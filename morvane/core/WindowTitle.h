// The main window's title, from driver.text in the install folder: the file's text after its
// first 2 bytes, at most 100 bytes, up to the first NUL.
//
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <string>

constexpr size_t kDriverTextSkip = 2;
constexpr size_t kDriverTextMax = 100;

std::string DriverTextOf(const void* pData, size_t nSize);
// "<program>-><text>" when driver.text could be read, else a tab and the program's name.
std::string MainWindowTitle(const std::string& strProgram, bool bHaveText, const std::string& strText);
