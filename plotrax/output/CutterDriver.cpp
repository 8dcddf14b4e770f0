#include "CutterDriver.h"

#include "center.h"

void SendPlotFileToCutter(const CString& strPlotFile, int nPort, int nModel)
{
    vexadatacenter(strPlotFile, nPort, nModel);
}
