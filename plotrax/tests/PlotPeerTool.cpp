// Writes the plot files of every type with a writer for one fixture sheet, for the
// interoperation test that renders them with another HP-GL reader.
//     plotpeer DRAW.FNT OUTDIR      writes OUTDIR\typeN.plt for N = 0 to 11
#include "PlotFiles.h"
#include "PlotFixtures.h"
#include "SheetLayout.h"

#include <cstdio>
#include <vector>

namespace {
using namespace plotfix;
const int32_t kMm = 1000;

// One pattern piece 700 mm long across the first band edge, with solid, dashed and knife
// inner lines, a line through 500 mm and a plotted text; a second piece cut by the knife.
void FillSheet(CSheetLayoutCore& sheet)
{
    sheet.InitPieces();
    const std::vector<Point> outline = {{0, 0, MoveFlags(0)},
                                        {700 * kMm, 0, DrawFlags(0)},
                                        {700 * kMm, 300 * kMm, DrawFlags(0)},
                                        {0, 300 * kMm, DrawFlags(0)},
                                        {0, 0, DrawFlags(0)}};
    PutPiece(sheet, 0, 100 * kMm, 50 * kMm, 700 * kMm, outline,
             Line(1, 20, 100, 200, 100) + Line(2, 20, 150, 200, 180) + Line(3, 20, 200, 300, 200) +
                 Line(0, 300, 250, 650, 280));
    PutText(sheet, 0, 0, "AB 12", 20 * kMm, 20 * kMm);
    PutText(sheet, 0, 1, "Front-38", 400 * kMm, 40 * kMm);
    PutPiece(sheet, 1, 850 * kMm, 50 * kMm, 200 * kMm, Line(3, 0, 0, 200, 0) + Line(3, 200, 0, 200, 100) + Line(3, 200, 100, 0, 0));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: plotpeer DRAW.FNT OUTDIR\n");
        return 2;
    }
    std::vector<uint8_t> font;
    if (!ReadStrokeFontFile(argv[1], font)) {
        fprintf(stderr, "plotpeer: cannot read %s\n", argv[1]);
        return 1;
    }
    FillSheet(g_sheetLayout);
    for (int nType = 0; nType <= 11; ++nType) {
        CString strPath;
        strPath.Format("%s\\type%d.plt", argv[2], nType);
        CFile file;
        if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite)) {
            fprintf(stderr, "plotpeer: cannot create %s\n", (LPCTSTR)strPath);
            return 1;
        }
        PlotSettings settings;
        settings.nType = nType;
        settings.nPage = 1;
        settings.dXScale = 1.002;
        settings.dYScale = 0.998;
        settings.strOutlineTool = "cut";
        settings.pStrokeFont = &font;
        CPlotFileOutput out(file);
        const PlotResult result = g_sheetLayout.WritePlot(out, settings);
        if (result != plotWritten || !out.Finish()) {
            fprintf(stderr, "plotpeer: type %d gave %d\n", nType, (int)result);
            return 1;
        }
        file.Close();
    }
    g_sheetLayout.FreeAllPieces();
    return 0;
}
