// What a new style's files hold when the creation dialog makes it: the pattern-type list
// ban.nam, its style index value, the sizes it offers from a size list, the part names of the
// template's part list and the size table built from both.
//
// Portable: no Windows headers.
#pragma once
#include "SizeList.h"
#include "SizeTable.h"

#include <cstddef>
#include <string>
#include <vector>

// The part list files of the two template groups: before the first "*" of style.nam and after.
extern const char kFirstPartList[];  // "yipart.sys"
extern const char kSecondPartList[]; // "kupart.sys"
const char* PartListFileOf(int nTemplate, int nFirstGroup);

// Only this much of a part list is read.
constexpr size_t kPartListBytes = 1000;

// ban.nam as creation writes it: each pattern type, one NUL and one CR.
std::string PatternTypeListBytes(const std::vector<std::string>& types);

// The drive-relative path of a style drawing: "Des\style\<kind>\<drawing>\style.bmp".
std::string StyleDrawingPath(int nKind, const std::string& strDrawing);

// The style index value: the folder number, a comma and the drawing path (none without one).
std::string NewStyleIndexValue(int nFolder, const std::string& strDrawingPath);

// The sizes a new style offers: the names of the list that are not empty, in order. A list
// whose first name is empty offers S, M and L, which then also become its names 1 to 3.
std::vector<std::string> OfferedSizeNames(CSizeListRecord& record);

// The part names of a part list: its first kPartListBytes bytes, one name per line; a name
// the end of those bytes cuts off is not taken, nor any past the table's last row.
std::vector<std::string> PartListNames(const void* pData, size_t nSize);

// The size table of a new style: row 0 holds the offered sizes from cell 1 with the base
// size's index (among them) in byte 0 of cell 0, column 0 holds the part names from row 1;
// every other cell is empty. Names longer than a cell are cut on a character boundary.
CSizeTableBlock NewStyleSizeTable(const std::vector<std::string>& sizes, int nBaseSize,
                                  const std::vector<std::string>& parts);
