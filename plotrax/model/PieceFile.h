// Pattern piece files, one per piece and size: "p<pattern>\<piece>.<size>" under the style
// folder. No program of the suite writes them; the reader below takes every count of a file
// as outside input. Every number is little-endian. Portable: no Windows headers.
#pragma once
#include "PieceHeader.h"
#include "SheetLayoutCore.h"
#include "SheetPoint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum PieceFileVersion {
    pieceFileUnknown = 0,
    pieceFileTavo, // the oldest: points right after the header, 240 bytes a point after the flags
    pieceFileV3,   // two bytes after the header, 540 bytes a point
    pieceFileV4,   // and an 8-byte angle after every text
    pieceFileV5,   // and a block of 4 bytes a point before the 540
};

constexpr size_t kPieceMagicBytes = 4;
constexpr size_t kPieceHeadBytes = kPieceMagicBytes + PieceHeader::kBytes + 2; // the most a probe reads
constexpr int kTextRecordBytes = 96;                                       // without the angle
// No file needs more bytes than this for what is read of it: the rest is never looked at.
constexpr size_t kPieceFileReadBytes =
    kPieceHeadBytes + (size_t)kPiecePoints * (16 + 540) + (size_t)kPieceTexts * (kTextRecordBytes + 8) + 16 * kPieceNotches;

PieceFileVersion PieceFileVersionOf(const uint8_t* p, size_t nBytes);
// Where the x block starts: 180 for "TAVO", 182 for the others.
size_t PieceFilePointsOffset(PieceFileVersion eVersion);

enum PieceFileStatus {
    pieceFileRead,
    pieceFileNotPiece, // shorter than a magic, or a magic of no piece file: passed over silently
    pieceFileNoPoints, // no point at all: nothing to load, silently
    pieceFileDamaged,  // a count no file can have, or fewer bytes than the counts need
};

enum PieceFileDamage {
    damageNone,
    damageShortHeader,
    damageNegativeCount,
    damageTooManyPoints,
    damageTextCount,
    damageShortFile,
};
// The message of a damaged file, naming it.
std::string PieceFileMessage(PieceFileDamage eDamage, const std::string& strPath, bool bEnglish);

struct PieceFileText {
    int32_t x, y;
    char szText[kTextBytes + 1]; // the 80 bytes as stored, always ended here
    double dAngle;               // 0 for files without angles
};

struct PieceFileContent {
    PieceFileVersion eVersion = pieceFileUnknown;
    PieceHeader header{};
    std::vector<int32_t> x, y;
    std::vector<uint32_t> flags;
    std::vector<PieceFileText> texts;
    std::vector<SheetPoint> notches; // two points a notch; empty when the table is not read
    PieceFileDamage eDamage = damageNone;
};

// The magic and the header (what a probe reads).
PieceFileStatus ReadPieceFileHead(const uint8_t* p, size_t nBytes, PieceFileVersion& eVersion, PieceHeader& header);
// The whole file; bPointsOnly leaves texts and notches unread, as a further size of a nest does.
PieceFileStatus ReadPieceFile(const uint8_t* p, size_t nBytes, PieceFileContent& content, bool bPointsOnly = false);
