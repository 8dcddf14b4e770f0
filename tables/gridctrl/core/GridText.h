// The grid's text form of a block of cells, as the clipboard's CF_TEXT and drag and drop
// carry it: one line per row, one field per column, fields apart by a tab, lines by a line
// feed, GBK bytes.
//
// Plain C++ over memory: the grid builds its copied text here and reads pasted text (which
// any program may have written) here.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What the builder needs of the grid: whether a cell is selected, and its text.
class CGridTextCells {
public:
    virtual ~CGridTextCells() = default;
    virtual bool IsCellSelected(int nRow, int nCol) const = 0;
    virtual std::string CellText(int nRow, int nCol) const = 0;
};

// The rows nMinRow..nMaxRow and columns nMinCol..nMaxCol, without a terminating NUL: a
// selected cell gives its text (a blank when that is empty), a cell that is not selected an
// empty field. The last line has no line feed. An empty range gives an empty text.
std::string MakeGridText(const CGridTextCells& cells, int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);

// One field of a pasted text that writes its cell.
struct CGridTextField {
    int nLine;        // from 0
    int nField;       // from 0 within its line
    std::string text; // without white space at either end; empty text empties the cell
};

// Reads a pasted text of nBytes bytes, up to its first NUL when it has one. Each line feed
// ends a line (a carriage return before it belongs to it); each tab, comma or line feed ends
// a field, so every field keeps its column. An empty field leaves its cell as it is, while a
// field of blanks empties it; an empty line that a line feed ends empties its first cell, and
// the empty rest after a final line feed writes nothing. Only fields of the first nMaxLines
// lines and their first nMaxFields fields are returned (the cells a grid has room for).
std::vector<CGridTextField> ReadGridText(const char* pText, size_t nBytes, int nMaxLines, int nMaxFields);
