// The time to read a big design: 20 layers on 20,000 points, each layer with outlines, free
// grids, topstitch lines on the outlines' points and a button. Each case writes the design,
// then reads it back three times into an emptied scene and prints the best read. The readers
// share every point with an equal one of the scene: "Indexed" finds it through the point index,
// "Scan" walks the point list for every point as before the index.
//   scripts/wine-run build/win32/drapeon/app/drapeon_read_bench.exe
// or one case each, timed from outside:
//   farm-bench -- wine .../drapeon_read_bench.exe --gtest_filter=*Indexed
//              --vs 'wine .../drapeon_read_bench.exe --gtest_filter=*Scan'
#include "DrapeonTesting.h"

#include "ButtonAdornment.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

#include "testing/fwtesting.h"

#include <cmath>
#include <cstdio>

namespace {

const int kLayers = 20;
const int kOutlinesPerLayer = 5, kOutlinePoints = 100;
const int kGridsPerLayer = 2, kGridRows = 10, kGridColumns = 25;

class ReadBench : public CDrapeonProgramTest {
protected:
    CControlPoint* P(float x, float y) { return AddFramePoint(x, y); }
    void BuildDesign()
    {
        for (int l = 0; l < kLayers; l++) {
            CLayer* layer = new CLayer;
            Frame()->AppendLayer(layer);
            const float x0 = -400 + 40.0f * l;
            for (int o = 0; o < kOutlinesPerLayer; o++) {
                CPointRow ring;
                const float cy = -200 + 40.0f * o;
                for (int i = 0; i < kOutlinePoints; i++) {
                    const double a = 6.283185307179586 * i / kOutlinePoints;
                    ring.push_back(P(x0 + 15 + float(14 * cos(a)), cy + float(14 * sin(a))));
                }
                COutlinePart* outline = new COutlinePart;
                Frame()->AddOutline(outline);
                outline->SetPoints(ring);
                outline->LoadFabric("");
                layer->AddOutline(outline);
                if (o < 2) {
                    CTopstitchLine* line = new CTopstitchLine;
                    Frame()->AddTopstitchLine(line);
                    const StitchPair pattern[2] = {{1, 3}, {0, 2}};
                    line->Assign(CPointRow(ring.begin(), ring.begin() + kOutlinePoints / 2), pattern, 2, 1);
                    layer->AddTopstitchLine(line);
                }
            }
            for (int g = 0; g < kGridsPerLayer; g++) {
                CPointNet net(kGridRows);
                for (int r = 0; r < kGridRows; r++)
                    for (int c = 0; c < kGridColumns; c++)
                        net[r].push_back(P(x0 + 1.5f * r, 10 + 120.0f * g + 4.0f * c));
                CFabricGrid* grid = new CFabricGrid;
                Frame()->AddGrid(grid);
                grid->m_net = net;
                grid->BuildPatches();
                layer->AddGrid(grid);
            }
            CButtonAdornment* button = new CButtonAdornment;
            Frame()->AddAdornment(button);
            button->m_fCentreX = x0 + 15;
            button->m_fCentreY = 280;
            button->m_fRadius = 5;
            layer->AddAdornment(button);
        }
    }
    void Run(BOOL bIndexed)
    {
        BuildDesign();
        ASSERT_EQ(Frame()->GetPointCount(), 20000);
        CTempFolder dir;
        const CString path = dir / "big.scene";
        {
            CFile file(path, CFile::modeCreate | CFile::modeWrite);
            Frame()->WriteScene(&file);
        }
        Frame()->m_bIndexPoints = bIndexed;
        double best = 1e9;
        LARGE_INTEGER frequency;
        ::QueryPerformanceFrequency(&frequency);
        for (int round = 0; round < 3; round++) {
            Frame()->ClearScene();
            View()->ResetDesign(1);
            CFile file(path, CFile::modeRead);
            LARGE_INTEGER t0, t1;
            ::QueryPerformanceCounter(&t0);
            Frame()->ReadScene(&file);
            ::QueryPerformanceCounter(&t1);
            ASSERT_TRUE(m_boxes->Boxes().empty());
            ASSERT_EQ(Frame()->GetPointCount(), 20000);
            ASSERT_EQ(Frame()->GetLayerCount(), kLayers);
            best = std::min(best, double(t1.QuadPart - t0.QuadPart) / frequency.QuadPart);
        }
        printf("read of %d layers, %d points (%s): %.3f s\n", kLayers, Frame()->GetPointCount(),
               bIndexed ? "point index" : "point list walked", best);
    }
};

TEST_F(ReadBench, Indexed) { Run(TRUE); }
TEST_F(ReadBench, Scan) { Run(FALSE); }

} // namespace
