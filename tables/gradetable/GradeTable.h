// The grading table of a style, grade.d: grading points of two rows each (X, then Y) with
// their regulation numbers, and one increment in centimetres per grading step, as fixed
// cells of NUL-padded GBK text. Only the grade program reads and writes it.
//
// Plain C++ over memory: CGradeTableBlock holds the cells; the file layer (GradeTableFile.h)
// moves blocks between files and memory.
#pragma once
#include "SizeTable.h"

#include <cstddef>
#include <string>
#include <vector>

enum GradeTableForm {
    kGradeTableOld,     // "TAVO", then the first 201 rows: 160804 bytes; read, never written
    kGradeTableCurrent, // "TV03", then 601 rows of 40 cells of 20 bytes: 480804 bytes
};

enum GradeTableStatus {
    kGradeTableOk,
    kGradeTableWrongMagic, // neither "TV03" nor "TAVO"
    kGradeTableDamaged,    // not the length of the form its magic names
    kGradeTableCannotOpen, // the file does not open
};

constexpr int kGradeTableRows = 601;
constexpr int kGradeTableOldRows = 201;
constexpr int kGradeTableCells = 40;
constexpr int kGradeCellBytes = 20;
constexpr size_t kGradeCellTextBytes = kGradeCellBytes - 1;
constexpr size_t kGradeMagicBytes = 4;
constexpr char kGradeMagic[] = "TV03";
constexpr char kGradeOldMagic[] = "TAVO";

// Grid layout in the grade program: file row r is grid row r, file cell c (1..39) grid
// column c + 1. Column 0 holds the regulation number on the X rows (odd rows), column 1 the
// direction labels, which are not stored.
constexpr int kGradeGridRows = kGradeTableRows;
constexpr int kGradeGridColumns = kGradeTableCells + 1;
constexpr int kGradeGridNumberColumn = 0;
constexpr int kGradeGridDirectionColumn = 1;
// The heading of the direction column, above the X and Y labels.
constexpr char kGradeDirectionHeading[] = "Direction\\Specification";
constexpr int kGradeGridFirstStepColumn = 2;
inline bool IsGradeXRow(int nRow) { return nRow % 2 == 1; }

class CGradeTableBlock {
public:
    // All 601 rows empty.
    CGradeTableBlock();

    // The cells without the magic: 480800 bytes.
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

    // A cell's text ends at its first NUL and never runs past 19 bytes (a cell without a NUL
    // is cut at a character boundary). Outside the table: empty.
    std::string CellText(int nRow, int nCell) const;
    // Writes a text and zero padding; a text that does not fit is cut at a character
    // boundary and the result is false. Outside the table: nothing written, false.
    bool PutCellText(int nRow, int nCell, const std::string& strText);

    // The text a read puts into grid cell (nRow, nCol), or false for the cells a read leaves
    // as they are: (0, 0), column 0 of the Y rows, and the direction column.
    bool GridText(int nRow, int nCol, std::string& strText) const;

private:
    friend GradeTableStatus ParseGradeTable(const void* pBytes, size_t nBytes, CGradeTableBlock& block,
                                            GradeTableForm* pForm);
    static size_t CellOffset(int nRow, int nCell) { return ((size_t)nRow * kGradeTableCells + nCell) * kGradeCellBytes; }

    std::vector<unsigned char> m_bytes;
};

size_t GradeTableFileLength(GradeTableForm form);
// A file's bytes into the block; pForm (may be null) gets the form the magic names. Unless
// the result is kGradeTableOk the block is left as it was. An older table fills rows 0 to
// 200; the rows past them are empty.
GradeTableStatus ParseGradeTable(const void* pBytes, size_t nBytes, CGradeTableBlock& block,
                                 GradeTableForm* pForm = nullptr);
// The file's bytes, always in the current form.
std::string GradeTableFileBytes(const CGradeTableBlock& block);

// Builds the block from a grid of the grade program's layout: the step names of row 0, on
// every point's two rows the regulation number of its X row, and each increment in its own
// cell. nUnit 1 (inches) stores the increments in centimetres; the headings and numbers stay
// as they are. Returns how many texts were longer than a cell holds and were cut.
int BuildGradeTable(const CSizeTableCells& grid, int nUnit, CGradeTableBlock& block);

// The names of the grading steps between neighbouring sizes: "S-M", "M-L", ...
std::vector<std::string> GradeStepNames(const std::vector<std::string>& sizes);
