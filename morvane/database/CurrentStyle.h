// The current style file gar.sys as this program writes it: in the install folder when
// Driver.dat named a data drive at start-up, else in the pattern folder.
#pragma once
#include "fw.h"

CString CurrentStyleFilePath();

// Writes the style and its type, whole or not at all: every program reads the file at
// start-up, so a failed write leaves the old one. FALSE, writing nothing, for texts that
// the readers would not take back (more than 30 bytes).
BOOL WriteCurrentStyleFile(const CString& strStyleName, const CString& strStyleType);

// Makes a style the suite's current style: sets the record's type, name and folder and writes
// gar.sys. A name or type that every program's start-up would misread is refused with a
// message: FALSE, nothing changed. A failed write throws the class library's file exception,
// the record already set.
BOOL MakeCurrentStyle(CWnd* pOwner, const CString& strName, const CString& strType);
