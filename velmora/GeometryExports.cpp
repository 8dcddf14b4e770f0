// The geometry exports. The three that return a point leave it in one process-wide result
// point first, which is why they must not be called from two threads at once.
#include "ShxWinPoints.h"
#include "Velmora.h"

namespace {

CPoint g_ptResult;

CPoint Result(ShxIntPoint p)
{
    g_ptResult = CPointOf(p);
    return g_ptResult;
}

} // namespace

CPoint VELMORAAPI PointAfterRotate(CPoint p, double degrees, bool rotate)
{
    return Result(ShxRotatePoint(ShxPointOf(p), degrees, rotate));
}

CPoint VELMORAAPI MiddlePoint(CPoint a, CPoint b) { return Result(ShxMiddlePoint(ShxPointOf(a), ShxPointOf(b))); }

CPoint VELMORAAPI CenterPoint(CPoint p1, CPoint p2, CPoint p3)
{
    ShxIntPoint centre{0, 0};
    if (!ShxCircleCentre(ShxPointOf(p1), ShxPointOf(p2), ShxPointOf(p3), centre))
        centre = ShxIntPoint{0, 0};
    return Result(centre);
}

int VELMORAAPI agaus(double* a, double* b, int n)
{
    if (a == nullptr || b == nullptr)
        return 0;
    return ShxSolveLinear(a, b, n);
}

double VELMORAAPI GetStartAngle(double dx, double dy, double sweep, signed char direction)
{
    return ShxArcStartAngle(dx, dy, sweep, direction);
}
