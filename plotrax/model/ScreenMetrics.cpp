#include "ScreenMetrics.h"

ScreenMetrics ScreenMetricsOf(HDC hdc)
{
    return ScreenMetrics{GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, HORZSIZE), GetDeviceCaps(hdc, VERTRES),
                         GetDeviceCaps(hdc, VERTSIZE)};
}
