// What the parts of the program share through the application object (CMorvaneApp): the
// start-up record, the archiver with its shared values, and the driver-file flag. The
// application object defines these; a test program defines its own.
#pragma once
#include "UserProfile.h"
#include "database/StyleArchiver.h"

CUserProfile& MorvaneProfile();
CStyleArchiver& MorvaneArchiver();
// 1 when Driver.dat named a data drive at start-up: gar.sys then lies in the install folder.
int MorvaneDriverFile();
