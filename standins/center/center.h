// center.dll, the cutter driver: Plotrax hands it the plot file to cut, the port (COM1 1,
// COM2 2, LPT1 0) and the cutter model. The file name comes as a string object by value;
// its memory is the shared C run-time heap's, so the DLL may free it.
#pragma once
#include "fw.h"

#ifndef CENTER_API
#define CENTER_API __declspec(dllimport)
#endif

// Nonzero when the plot file was taken. Plotrax does not look at the result.
extern "C" CENTER_API int vexadatacenter(CString strPlotFile, int nPort, int nModel);

// The stand-in's record of every call, beside center.dll.
#define CENTER_LOG_NAME "center.log"
