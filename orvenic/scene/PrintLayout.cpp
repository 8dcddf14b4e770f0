#include "PrintLayout.h"

#include <cstddef>

int orvPrintDivisor(int printRes) { return printRes < 1 ? 1 : printRes; }

float orvAspectRatio(int width, int height)
{
    if (width < 1 || height < 1)
        return 1.0f;
    return float(width) / float(height);
}

int orvHeightAtAspect(int width, float aspect)
{
    if (!(aspect > 0.0f))
        return 0;
    const double height = double(width) / double(aspect);
    return height >= 2147483647.0 ? 2147483647 : int(height);
}

int orvPrintableSize(int paper, int marginLow, int marginHigh)
{
    return int(static_cast<long long>(paper) - (static_cast<long long>(marginLow) + marginHigh) * 100);
}

int orvDotsOf(int hundredthsMm, int dpi) { return int(static_cast<long long>(hundredthsMm) * dpi / 2540); }

int orvSettingsImageWidth(int printableWidth, int dpi, int printRes)
{
    return orvDotsOf(printableWidth, dpi) / orvPrintDivisor(printRes);
}

double orvImageMegabytes(int width, int height) { return double(width) * 3.0 * double(height) / 1024.0 / 1000.0; }

int orvMarginPixels(int mm, int dpi, int offset)
{
    const int pixels = int(double(mm) * dpi / 25.4 - offset);
    return pixels < 0 ? 0 : pixels;
}

int orvPrinterResolution(int printQuality, int logPixels) { return printQuality > 0 ? printQuality : logPixels; }

cFooterAlign orvFooterAlignment(const char* footerTemplate, std::string& text)
{
    text = footerTemplate != nullptr ? footerTemplate : "";
    if (!text.empty() && text.front() == '<') {
        text.erase(0, 1);
        return footerLeft;
    }
    if (!text.empty() && text.back() == '>') {
        text.pop_back();
        return footerRight;
    }
    return footerCentre;
}

std::string orvExpandFooter(const std::string& text, const char* name, const char* date, const char* time)
{
    std::string out;
    for (std::size_t i = 0; i < text.size() && out.size() < kFooterExpansion; ++i) {
        const char* value = nullptr;
        if (text[i] == '&' && i + 1 < text.size()) {
            switch (text[i + 1]) {
            case 's': value = name; break;
            case 'd': value = date; break;
            case 't': value = time; break;
            default: break;
            }
        }
        if (value != nullptr) {
            out.append(value);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    if (out.size() > kFooterExpansion)
        out.resize(kFooterExpansion);
    return out;
}

std::string orvBitmapFileName(const char* name)
{
    std::string path = name != nullptr ? name : "";
    if (path.empty())
        return path;
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".bmp") != 0)
        path += ".bmp";
    // MAX_PATH counts the terminating NUL.
    if (path.size() > 259)
        path.clear();
    return path;
}
