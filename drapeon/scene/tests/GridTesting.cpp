#include "GridTesting.h"

#include "Dib.h"

CControlPoint* GridTest::Point(float x, float y)
{
    CControlPoint* p = new CControlPoint;
    p->m_fX = x;
    p->m_fY = y;
    // Handles of no length: offsets of 0, as a record gives them back.
    p->m_fLength1 = p->m_fLength2 = 0;
    p->UpdateHandles();
    m_points.AddPoint(p);
    return p;
}

void GridTest::MakeRectangle(CFabricGrid& grid, float fLeft, float fBottom, float fRight, float fTop)
{
    grid.m_net = {{Point(fLeft, fTop), Point(fRight, fTop)}, {Point(fLeft, fBottom), Point(fRight, fBottom)}};
}

void GridTest::MakeRegularNet(CFabricGrid& grid, int n, int k, float fStep)
{
    grid.m_net.assign(n, CPointRow());
    for (int i = 0; i < n; i++)
        for (int j = 0; j < k; j++)
            grid.m_net[i].push_back(Point(j * fStep, -i * fStep));
}

HGLOBAL GridTest::QuadrantPicture()
{
    return ToBlock(Dib24(8, 8, [](int x, int y) {
        bool top = y >= 4, left = x < 4;
        return top ? (left ? 0xFF0000u : 0x00FF00u) : (left ? 0x0000FFu : 0x808080u);
    }));
}

void GridTest::UseQuadrants(CFabricTexture& fabric)
{
    fabric.SetPicture(QuadrantPicture());
    fabric.m_bLevelAssort = fabric.m_bVerticalAssort = 0;
}
