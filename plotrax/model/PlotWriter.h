// What the plot writers of the sheet take and give: the HP-GL and DMPL commands they form,
// the unit conversions, the settings of one plot and the output the bytes go to. The writers
// themselves are operations of CSheetLayoutCore (PlotWriter.cpp).
#pragma once
#include "SheetPoint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The plotter types of the settings that have a writer.
bool IsSimplePlotType(int nType);  // inkjet and cutters: 0, 5, 6, 9, 10, 11
bool IsBandedPlotType(int nType);  // pen plotters, the carving machine, the garment plotter
bool IsCutterPlotType(int nType);  // 5, 6, 9, 10, 11
const int kDmplPlotType = 7;
const int kPagedPlotType = 8; // every band from x = 0, with a page advance
// Bands of the banded writer along x, micrometres.
const int32_t kPlotBandWidth = 500000;

// Micrometres to HP-GL units (40 per millimetre) and DMPL units (10 per millimetre), times the
// factors; truncated toward zero, saturating at the int32 range.
SheetPoint ToPlotterUnits(int32_t x, int32_t y, double dXScale, double dYScale);
SheetPoint ToDmplUnits(int32_t x, int32_t y, double dXScale, double dYScale);

// The commands, appended to a text: "PUx,y;", "PDx,y;", "Ux,y,", "Dx,y,".
void FormatPenUp(std::string& out, SheetPoint p);
void FormatPenDown(std::string& out, SheetPoint p);
void FormatDmplUp(std::string& out, SheetPoint p);
void FormatDmplDown(std::string& out, SheetPoint p);
// The line-type command of a point class: "LT;", "LT2,3,1;", "LT1,3,1;"; empty for the others.
const char* LineTypeCommand(int nClass);

struct PlotSettings {
    int nType = 0;
    int32_t nPage = 1;        // the view's current page
    double dXScale = 1.0;     // compensating factors, already made positive
    double dYScale = 1.0;
    std::string strOutlineTool; // the cutters' outline tool: "cut" or "draw"
    // The bytes of draw.fnt for the banded writer; null when the file could not be read.
    const std::vector<uint8_t>* pStrokeFont = nullptr;
};

// Where a plot's bytes go. Each call is one write of the file: a command, or the commands
// that must reach the plotter together. False stops the writer.
class CPlotOutput {
public:
    virtual ~CPlotOutput() = default;
    virtual bool Write(const char* p, size_t n) = 0;
};

enum PlotResult {
    plotWritten,     // the whole plot
    plotNoWriter,    // the type has none: nothing was written
    plotNoPattern,   // banded: no piece on the page; the file holds the initialisation
    plotNoFont,      // banded: draw.fnt missing or damaged; the file holds the initialisation
    plotWriteFailed, // the output refused a write; what came before it is there
};
