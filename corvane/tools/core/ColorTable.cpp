#include "ColorTable.h"

#include <cstdlib>

namespace colortable {

double MatchLimit(int nTolerance)
{
    // t x 255 / 100 rather than t x 2.55: 100 x 2.55 falls an ulp short of 255 in binary, and
    // white would then not match black at the full tolerance.
    const double t = nTolerance * 255 / 100.0;
    return t * t * t;
}

bool ColorsMatch(uint32_t p, uint32_t q, double dLimit)
{
    int64_t product = 1;
    for (int k = 0; k < 3; ++k)
        product *= std::abs((int)((p >> (8 * k)) & 0xFF) - (int)((q >> (8 * k)) & 0xFF));
    return (double)product <= dLimit;
}

int FindMatch(const std::vector<uint32_t>& table, uint32_t c, double dLimit)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (ColorsMatch(c, table[i], dLimit))
            return (int)i;
    return -1;
}

void AddColor(std::vector<uint32_t>& table, uint32_t c, double dLimit)
{
    if (FindMatch(table, c, dLimit) < 0)
        table.push_back(c & 0xFFFFFF);
}

} // namespace colortable
