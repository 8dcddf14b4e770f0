// The clients, contracts and orders files on disk: read for the walks over clients,
// contracts and styles, written with the profile functions, and the creation date of a
// style's sale.inf.
#pragma once
#include "core/ClientFiles.h"
#include "fw.h"

#include <vector>

// buyers.ini, buyer.ini and contract.ini of a pattern folder; a missing file lists nothing.
CClientFiles ReadClientFiles(LPCTSTR lpszPatternFolder);

// Each write into its file of the pattern folder, in order; FALSE at the first that failed.
BOOL WriteClientFiles(LPCTSTR lpszPatternFolder, const std::vector<ProfileWrite>& writes);

// The local date on which the file was created; FALSE when its time cannot be read.
BOOL FileCreationDate(LPCTSTR lpszPath, CalendarDate& date);
