// The piece files of a style: "p<pattern>\<piece>.<size>" under the style folder. The output
// bar keeps the titles it finds in tables of fixed room, indexed by pattern, size and the
// file's place in the search.
#pragma once
#include <string>

constexpr int kPieceFilesPerPair = 200; // files of one pattern in one size
constexpr int kPiecePairs = 400;        // pattern-and-size pairs
constexpr int kPieceTitles = kPiecePairs * kPieceFilesPerPair;

// The pair's place in the tables (pattern index x sizes + size index); -1 past the room.
int PiecePairIndex(int nPattern, int nSizes, int nSize);
// Where file k of a pair goes; -1 past the room.
int PieceTitleIndex(int nPair, int k);

// A size name becomes part of a search path: one that holds \ / : * ? " < > | or a ".."
// part (or is empty) could name other files and is not searched.
bool IsSearchableSizeName(const std::string& strSize);

// "FRONT.M" for the size "M" gives "FRONT". A search for "*.M" also matches a long name
// whose short 8.3 form ends so ("FRONT.MAX"), which is no piece file of that size: the name
// must itself end in "." and the size (letters in either case, as the file system does).
bool PieceTitleOfFile(const std::string& strFileName, const std::string& strSize, std::string& strTitle);
