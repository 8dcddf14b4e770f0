// The text of the colour books, shared by every colour tool of the suite. Portable: no
// Windows headers.
//
// books.ini lists the books: [SUM] SUM = how many, [BOOKS] 0, 1, ... = "name, rows per
// column". Each book is an INI file of its own named after the book: [SUM] SUM = how many
// entries, [PANTONE] 0, 1, ... = "name,c,m,y,k" with the four parts as fractions 0..1.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace colorbook {

const int kDefaultRowsPerColumn = 7;
// A page cannot show more rows than it has pixels; this keeps every page loop short.
const int kMaxRowsPerColumn = 1000;
// Values are read into buffers of this size.
const size_t kValueBufferSize = 200;

extern const char kDefaultBookValue[];    // a missing [BOOKS] entry: "pantone, 7"
extern const char kDefaultEntryText[];    // a missing [PANTONE] entry: ",0,0,0,0"

// One [BOOKS] value: the name before the first comma (the whole value without one) and the
// rows per column after it. No comma, a count that is not a number, 0 or negative gives
// the default; a larger count than a page can hold gives the largest.
struct BookListing {
    std::string name;
    int rows;
};
BookListing ParseBookListing(const char* value);

// A name that can become a file of the book folder: not empty, one plain name part.
bool IsUsableBookName(const std::string& name);

// How many entries a section really has: the declared count (a negative one counts 0), but
// no more than its highest index key present + 1, so that a damaged count stops at what the
// file holds. keyList: the section's key names, each ended by a NUL.
int BoundedCount(int declared, const char* keyList, size_t keyListLength);

// One [PANTONE] value. Parts that are missing or not numbers read as 0.
struct Entry {
    std::string name;
    double c, m, y, k;
};
Entry ParseEntry(const char* text);

// The entry's colour as 0x00BBGGRR: each channel trunc((1 - part) x 255), low 8 bits kept;
// the black part does not enter it.
uint32_t EntryColor(const Entry& entry);
// A part as a whole percentage, truncated.
int Percent(double part);
// The decimal digits of a name, joined in order, and their value (saturated).
std::string KeyDigits(const std::string& name);
uint64_t KeyNumber(const std::string& name);

} // namespace colorbook
