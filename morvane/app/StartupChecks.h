// The checks the management program makes before its windows exist: that it runs only once
// on the machine, and that its install folder is usable and, when Driver.dat names a data
// drive, that drive is a network drive.
#pragma once
#include "fw.h"

// Creates the single-instance marker, which stays until the process ends. FALSE, after the
// message "The procedure is already in running!", when another copy holds it.
BOOL ClaimSingleInstance();

// From RUVOVEZ: a drive C to ^ that can be made current, an install folder that exists (it
// becomes the current folder), and a Driver.dat there naming a network drive, if any. FALSE,
// silently, when one of these fails. nDriverFile becomes 1 when Driver.dat named a data drive.
BOOL CheckInstallFolder(int& nDriverFile);
