// The cutter driver beside the program, bound when Plotrax loads.
#pragma once
#include "fw.h"

// Hands a finished plot file to the driver with the port (COM1 1, COM2 2, LPT1 0) and the
// cutter model; what the driver answers tells nothing the caller can act on.
void SendPlotFileToCutter(const CString& strPlotFile, int nPort, int nModel);
