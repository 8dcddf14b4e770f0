// The size table of a style, size.d: its sizes, its measured parts and one measurement in
// centimetres per part and size, as fixed cells of NUL-padded GBK text. The size program
// reads it into its grid and writes it back, the style manager creates and copies it, and
// Plotrax and the grade program read its size names.
//
// Plain C++ over memory: CSizeTableBlock holds the cells of one form; the file layer
// (SizeTableFile.h) moves blocks between files and memory.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The two forms; the values are the size view's m_nTableForm.
enum SizeTableForm {
    kSizeTableOld = 0,     // no magic: 100 rows of 15 cells of 10 bytes, the first 15000 bytes
    kSizeTableCurrent = 1, // "TAVO", then 100 rows of 41 cells of 20 bytes, 82004 bytes
};

enum SizeTableStatus {
    kSizeTableOk,
    kSizeTableDamaged,    // not the length of the form it claims (old form: shorter than it)
    kSizeTableCannotOpen, // the file does not open
};

constexpr int kSizeTableRows = 100;
constexpr int kSizeTableMaxParts = kSizeTableRows - 1;
constexpr char kSizeTableMagic[] = "TAVO";
constexpr size_t kSizeTableMagicBytes = 4;

// Grid layout of a table in the size program: grid row r shows file row r, file cell c
// shows in grid column c + 1. Size names stand in row 0 from this column on.
constexpr int kSizeGridPartColumn = 1;
constexpr int kSizeGridFirstSizeColumn = 2;

class CSizeTableBlock {
public:
    // All cells empty.
    explicit CSizeTableBlock(SizeTableForm form = kSizeTableCurrent);

    SizeTableForm Form() const { return m_form; }
    int CellsPerRow() const { return m_form == kSizeTableCurrent ? 41 : 15; }
    int CellBytes() const { return m_form == kSizeTableCurrent ? 20 : 10; }
    int MaxSizes() const { return CellsPerRow() - 1; }
    size_t MaxTextBytes() const { return (size_t)CellBytes() - 1; }
    // The cells without the magic: 82000 or 15000 bytes.
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }
    void Clear();

    // A cell's text ends at its first NUL and never runs past MaxTextBytes (a cell without
    // a NUL is cut at a character boundary). Outside the table: empty.
    std::string CellText(int nRow, int nCell) const;
    // Writes a text and zero padding; a text that does not fit is cut at a character
    // boundary and the result is false. Outside the table: nothing written, false.
    bool PutCellText(int nRow, int nCell, const std::string& strText);

    // Byte 0 of cell (0, 0), a signed 8-bit index into the size names.
    int BasicSizeByte() const;
    void PutBasicSizeByte(int nIndex);
    // The cell as the size program writes it: the index byte, eight blanks, a NUL.
    void PutBasicSizeCell(int nIndex);

    // What a reader takes: size names up to the first empty name cell, parts up to the
    // first empty part name, and the basic size when its byte names one of those sizes,
    // else the first.
    int SizeCount() const;
    int PartCount() const;
    int BasicSize() const;
    std::string BasicSizeName() const;
    std::string SizeName(int nSize) const { return CellText(0, nSize + 1); }
    std::string PartName(int nPart) const { return CellText(nPart + 1, 0); }
    std::string Measurement(int nPart, int nSize) const { return CellText(nPart + 1, nSize + 1); }
    // The text a reader puts into grid cell (nRow, nCol); the headings and every cell past
    // the sizes and parts read empty.
    std::string GridText(int nRow, int nCol) const;

    // The same table in the current form: each old 10-byte cell becomes the first 10 bytes
    // of its 20-byte cell, the cells past the old row are empty.
    CSizeTableBlock Widened() const;

private:
    friend SizeTableStatus ParseSizeTable(const void* pBytes, size_t nBytes, SizeTableForm form,
                                          CSizeTableBlock& block);
    size_t CellOffset(int nRow, int nCell) const { return (size_t)(nRow * CellsPerRow() + nCell) * CellBytes(); }
    bool IsCell(int nRow, int nCell) const;

    SizeTableForm m_form;
    std::vector<unsigned char> m_bytes;
    // The counts a grid asks for with every cell; -1 until counted after a change.
    mutable int m_nSizeCount = -1;
    mutable int m_nPartCount = -1;
};

// The length of a table file as it is written: 82004 or 15000 bytes.
size_t SizeTableFileLength(SizeTableForm form);
// The form the caller reads a file as: the current one when it starts with the magic.
SizeTableForm SizeTableFormOf(const void* pBytes, size_t nBytes);
// A file's bytes into a block of the given form. A current table of another length than
// 82004 bytes, or an old one shorter than 15000, is damaged; the block is left as it was.
SizeTableStatus ParseSizeTable(const void* pBytes, size_t nBytes, SizeTableForm form, CSizeTableBlock& block);
// The file's bytes: the magic and the cells, or the old form's cells alone.
std::string SizeTableFileBytes(const CSizeTableBlock& block);

// Measurements the program computes are written "%5.3f" after a nudge of 0.00005.
std::string FormatMeasurement(double x);
// Empty or nine blanks, the blank value of older tables.
bool IsBlankMeasurement(const std::string& strText);

// What the writer needs of the grid it saves.
class CSizeTableCells {
public:
    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
    virtual std::string GetCellText(int nRow, int nCol) const = 0;

protected:
    ~CSizeTableCells() = default;
};

// What did not fit the form when a grid was saved.
struct SizeTableFit {
    int nCutTexts;     // texts longer than a cell holds, cut at a character boundary
    int nDroppedSizes; // sizes past the form's limit, not saved
    int nDroppedParts; // parts past the 99th, not saved
    bool IsComplete() const { return nCutTexts == 0 && nDroppedSizes == 0 && nDroppedParts == 0; }
};

// Builds the block (of its own form) from a grid: the named size columns and named part
// rows in order, each measurement taken from its own part's row and size's column, so a
// gap in the names never pairs a name with a neighbour's values. nBasicSize is the basic
// size's column less 2; nUnit 1 (inches) stores the measurements in centimetres.
SizeTableFit BuildSizeTable(const CSizeTableCells& grid, int nBasicSize, int nUnit, CSizeTableBlock& block);
