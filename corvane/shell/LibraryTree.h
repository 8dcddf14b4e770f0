// The library trees of the design folder: numbered category folders of named item folders,
// each item holding "style.bmp" and, with grids, "style.net"; a name list per library names
// the categories. The browsers, the document's title and its saving all read them here.
#pragma once
#include "LibraryKind.h"

// "style", "patten", "part", "decorder" or "model"; "style" for a kind out of range.
LPCTSTR LibraryFolderName(int nKind);
// D\style.nam and the others.
CString LibraryNameListPath(LPCTSTR lpszDesignFolder, int nKind);
// D\<library>\<category>, the category in decimal.
CString LibraryCategoryFolder(LPCTSTR lpszDesignFolder, int nKind, int nCategory);

// The non-empty lines of a name list, in order: GBK bytes are text, "*" is dropped, CR and
// LF end a line. Line n names category folder n. Empty when the file is missing.
void ReadNameList(LPCTSTR lpszPath, CStringArray& names);

// TRUE for a plain folder: the directory attribute and no other (a read-only, hidden or
// linked folder is not an item).
BOOL IsPlainFolder(LPCTSTR lpszPath);
// The item names of a category folder in the order the file system lists them.
void ListLibraryItems(LPCTSTR lpszCategoryFolder, CStringArray& names);

// The item folder of a picture path: the path without its "\style.bmp".
CString ItemFolderOfPicture(LPCTSTR lpszPicturePath);
// Deletes a listed item: every file whose name does not begin with "." and then the folder.
// A folder that is no longer a plain folder is left alone. The first file that cannot be
// deleted is told ("Delete the document failure") and stops it; FALSE then.
BOOL DeleteItemFolder(LPCTSTR lpszItemFolder);

// A typed item name that can become a folder: not empty, none of \ / : * ? " < > |, not
// "." or "..", not ending in a dot or a blank.
BOOL IsValidItemName(LPCTSTR lpszName);

// The title of a library picture: category name (by the category number in the path, from
// the library's name list), a backslash and the item name. FALSE when the path is no item
// picture of that form or the list has no such line.
BOOL LibraryTitleFromPath(LPCTSTR lpszPath, LPCTSTR lpszDesignFolder, int nKind, CString& rTitle);
