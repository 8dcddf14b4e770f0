// Making a style the current style of the suite: the start-up record and gar.sys, which every
// program reads at its start.
#pragma once
#include "fw.h"

// Sets the record's current style type, name and folder and writes gar.sys (beside Driver.dat
// when it named a data drive, else in the pattern folder) whole or not at all. A name or type
// that every program's start-up would misread is refused with a message: FALSE, nothing
// changed. A failed write throws the class library's file exception, the record already set.
BOOL MakeCurrentStyle(CWnd* pOwner, const CString& strName, const CString& strType);
