// The grid file "style.net" of a style item: a count of grid records, each with its
// outline, cell size, angle, Diaphaneity, lattice and shape records; little-endian 32-bit
// integers, no header. Portable: bytes in, records out, and back.
#pragma once
#include "GridLattice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct GRIDSHAPE {
    int32_t left, top, right, bottom, kind; // kind non-zero: the box, zero: its ellipse
};

struct GridRecord {
    int32_t nCellWidth = 10, nCellHeight = 10, nAngle = 0, nDiaphaneity = 0, nCols = 0, nRows = 0;
    std::vector<GridPoint> aOutline;
    std::vector<GridPoint> aNodes; // (rows + 1) x (cols + 1), row 0 first
    std::vector<GRIDSHAPE> aShapes;
};

enum GridFileError {
    gridFileOk,
    gridFileTruncated,     // a count or a value runs past the end of the file
    gridFileBadCount,      // a negative count
    gridFileBadCellSize,   // a cell side below 1
    gridFileTooLarge,      // a lattice beyond kMaxGridNodes
};

// Reads a whole file; on an error the records are left empty. Bytes after the last record
// are not read.
GridFileError ReadGridFile(const uint8_t* pData, size_t nSize, std::vector<GridRecord>& aRecords);
const char* GridFileErrorText(GridFileError nError);

// The bytes of a file of these records, each value as it stands.
std::vector<uint8_t> WriteGridFile(const std::vector<GridRecord>& aRecords);
