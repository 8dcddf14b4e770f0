// Checks on the names users type for styles, types, markers and sizes, and on the prefixes
// the style search matches. Names are GBK and compared byte for byte.
//
// Portable: no Windows headers.
#pragma once

// 1 when the name holds a byte or a full-width punctuation mark that no such name may hold.
// Every byte is looked at on its own, so a GBK trail byte equal to "[", "\", "]" or "|"
// forbids the name too.
int HasForbiddenChars(const char* lpszName);

// 1 when the prefix is not empty and the text begins with it.
int HasPrefix(const char* lpszText, const char* lpszPrefix);

// 1 when the text can stand as one file name inside a folder: not empty, not "." or "..", and
// no "\", "/" or ":" outside double-byte characters, so that it leads to no other folder.
// Size names read from size.d become parts of piece file names.
int IsPlainFileName(const char* lpszName);
