// The bytes of the login files and the current style file, over memory.
// Portable: no Windows headers. Text stays GBK as it stands in the files.
#pragma once
#include <cstddef>
#include <string>

namespace login {

// The login program outside the suite scrambles names and passwords with this byte.
const unsigned char kDefaultScrambleKey = 0x5E;

// Buffer sizes of the readers; a text fills at most one byte less (the terminator).
const size_t kNameBufferSize = 100;  // passwd.dat name, environment values, style.set values
const size_t kUserRecordSize = 20;   // a passwd.ini value
const unsigned kMaxStyleTextLength = 30; // each string of gar.sys

// Bytes a reader needs at most from the start of each file.
const size_t kDriverFileHead = 8;
const size_t kLoginFileHead = 4 + kNameBufferSize - 1;
const size_t kLoginKeyLength = 4; // the reduced form's user key: the last bytes of passwd.dat
const size_t kCurrentStyleFileHead = 2 * (2 + kMaxStyleTextLength);

// Scrambling and unscrambling are the same operation.
void Scramble(char* text, size_t length, unsigned char key);

// Overwrites memory that held a secret; the compiler may not drop the stores.
void Wipe(void* data, size_t size);

// Driver.dat: two 32-bit values read into one variable that starts as the install drive's
// number, so the low byte of the last value that arrived wins. Gives the data drive's letter;
// false when that letter would not be A to Z, which the readers treat as no Driver.dat.
bool ReadDataDrive(const void* data, size_t size, int nInstallDrive, char& letter);

// passwd.dat: a 32-bit length and the scrambled name. A short file, or a length below 0 or of
// 100 or more (the name buffer's size), gives the empty name. The name ends at its first zero byte.
std::string ReadLoginName(const void* data, size_t size, unsigned char key);

// The reduced form's user key: the file's last four bytes (all of a shorter file), up to the
// first zero byte among them, as they stand.
std::string ReadLoginKey(const void* data, size_t size);

// gar.sys: style name, then style type, each a 16-bit length and its bytes. A length above 30
// reads as 0 and consumes nothing; a file that ends early keeps what is there.
struct CurrentStyle {
    std::string name;
    std::string type;
};
CurrentStyle ReadCurrentStyle(const void* data, size_t size);

// One plain part of a folder name: no separator, no ':', not "." or "..", and no GBK lead
// byte left without its trail (it would swallow the separator written after the part).
bool IsPlainFolderName(const char* name, size_t length);

// A passwd.ini value split at its commas: the password unscrambled, field 2, and the third
// and later fields joined (the pattern number). The password is wiped when the record goes.
struct UserRecord {
    UserRecord();
    ~UserRecord();
    UserRecord(const UserRecord&) = delete;
    UserRecord& operator=(const UserRecord&) = delete;

    char password[kUserRecordSize];
    size_t passwordLength;
    std::string field2;
    std::string pattern;
};

// The value a missing user entry reads as.
extern const char kDefaultUserRecord[];

// passwd.ini: the value of key in section "passwd", found as the profile functions find it
// (names trimmed and compared without regard to ASCII case, the first section and the first
// key of that name, comment keys never, one pair of quotes around the value removed), or the
// default record when it is missing. Copies at most size - 1 bytes, cut at a character
// boundary, and a terminator into value and returns the bytes copied. The file's bytes are only read where they are: the
// caller wipes them, and no copy of another user's entry is left anywhere.
size_t FindUserEntry(const char* data, size_t length, const char* key, char* value, size_t size);

// Splits at most kUserRecordSize - 1 bytes of value. A pattern number that is not one plain
// folder-name part would take the pattern folder out of the data root: the record then reads
// as the default one and the result is false.
bool SplitUserRecord(const char* value, unsigned char key, UserRecord& record);

// A style.set value: the folder number before the first comma; empty when it is not one
// plain folder-name part, as for a missing entry.
std::string StyleFolderOfEntry(const char* value);

// Replaces trailing blanks (0x20 only) by terminators; returns the index of the last
// character kept, -1 when nothing is left.
int TrimRightBlanks(char* text);

} // namespace login
