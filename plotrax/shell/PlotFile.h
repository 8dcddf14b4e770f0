// The plot file of the view's current page for the plotter type of the settings: the writer
// of the type, the factors and the cutters' outline tool from section "PRINT", draw.fnt from
// the pattern folder, and the writers' messages in the program's language.
#pragma once
#include "fw.h"

enum PlotFileResult {
    plotFileWritten, // the file holds the plot (after "No Pattern" or the font's message, the initialisation)
    plotFileNone,    // the type has no writer: no file was made
    plotFileFailed,  // the file could not be made or written whole; the file-error box was shown
};

// Creates (or empties) the file and writes page nPage of the sheet into it. Nothing may be
// sent after plotFileFailed.
PlotFileResult WritePlotFile(LPCTSTR lpszFile, int nType, int nPage);
// The same into a file open for writing.
PlotFileResult WritePlotFileTo(CFile& file, int nType, int nPage);
// draw.fnt in the pattern folder of the start-up record.
CString StrokeFontPath();
