// The five libraries of the design folder, and which one a picture path lies in.
#pragma once
#include "fw.h"

enum LibraryKind {
    libraryStyle = 0,      // folder STYLE
    libraryFabric = 1,     // PATTEN
    libraryPart = 2,       // PART
    libraryDecoration = 3, // DECORDER
    libraryTemplate = 4,   // MODEL
};
const int kLibraryKinds = 5;

// The library named by the folder word right after the design folder in a path (any case),
// such as PATTEN in D:\Des\PATTEN\2\red\style.bmp. FALSE, and rKind untouched, when the
// path has no such word or the word names no library.
BOOL LibraryKindFromPath(LPCTSTR lpszPath, LPCTSTR lpszDesignFolder, int& rKind);
