#include "OutputOptions.h"

#include "Geometry.h"
#include "core/gbk.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
// The leading number of a text, as the C library reads one; false for none.
bool LeadingNumber(const std::string& strText, double& value)
{
    const char* p = strText.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = strtod(p, &end);
    if (end == p || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
} // namespace

int OptionValue(const std::string& strText) { return ScaleIntegerPart(strText); }

int ScaleIntegerPart(const std::string& strText)
{
    errno = 0;
    const long long v = strtoll(strText.c_str(), nullptr, 10);
    return ClampToInt(v);
}

double PrintScaleOf(const std::string& strText)
{
    double v = 0;
    if (!LeadingNumber(strText, v) || !(v > 0))
        return 1.0;
    return v;
}

double DecimalOf(const std::string& strText)
{
    double v = 0;
    return LeadingNumber(strText, v) ? v : 0;
}

double PlotFactorOf(const std::string& strText) { return PrintScaleOf(strText); }

bool DropFirstNonNumeric(std::string& strText, size_t& nAt)
{
    const char* p = strText.data();
    const char* end = p + strText.size();
    for (size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        if ((c >= '0' && c <= '9') || c == '.')
            continue;
        strText.erase(i, gbk::CharLength(p + i, end));
        nAt = i;
        return true;
    }
    return false;
}

int32_t SheetMillimetresOf(const std::string& strText, int32_t nFallback)
{
    double v = 0;
    if (!LeadingNumber(strText, v))
        return nFallback;
    const int32_t n = TruncToInt(v * 10);
    return n > 0 ? n : nFallback;
}
