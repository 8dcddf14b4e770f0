// The colour table of the colour management panel: the match of two colours within a
// tolerance (a bound on the product of the three channel differences, so a colour equal to
// another in one channel matches it at any tolerance) and the table that merges matching
// colours into the first entry they match. Portable; 0x00BBGGRR or 0x00RRGGBB alike.
#pragma once
#include <cstdint>
#include <vector>

namespace colortable {

// (tolerance x 2.55) cubed, in floating point.
double MatchLimit(int nTolerance);
bool ColorsMatch(uint32_t p, uint32_t q, double dLimit);
// The first entry c matches, or -1.
int FindMatch(const std::vector<uint32_t>& table, uint32_t c, double dLimit);
// Appends c unless it matches an entry already there.
void AddColor(std::vector<uint32_t>& table, uint32_t c, double dLimit);

} // namespace colortable
