// The arithmetic of a printed scene and of its page-settings dialog: sizes on paper and of the
// print image, margins in printer pixels, and the footer's alignment and markers.
#pragma once
#include <cstddef>
#include <string>

// The footer template holds at most this many characters, its expansion at most kFooterExpansion.
const std::size_t kFooterTemplateChars = 499;
const std::size_t kFooterExpansion = 500;

// print_res as a divisor: below 1 it counts as 1.
int orvPrintDivisor(int printRes);
// Client width / height; never 0 and never from a division by 0.
float orvAspectRatio(int width, int height);
// The height of an image of that width at the aspect ratio, cut toward zero; 0 for a bad ratio.
int orvHeightAtAspect(int width, float aspect);

// Paper size less both margins, hundredths of mm from margins in whole mm.
int orvPrintableSize(int paper, int marginLow, int marginHigh);
// Hundredths of mm in dots at dpi, cut toward zero.
int orvDotsOf(int hundredthsMm, int dpi);
// Width of the print image the page-settings dialog shows: the printable width in dots divided by
// the divisor.
int orvSettingsImageWidth(int printableWidth, int dpi, int printRes);
// Memory of a 24-bit image of that size, in the dialog's megabytes.
double orvImageMegabytes(int width, int height);
// A margin in printer pixels: mm at dpi less the unprintable offset, cut toward zero, never below 0.
int orvMarginPixels(int mm, int dpi, int offset);
// The printer's resolution: the device mode's print quality when positive (its negative values
// are draft/low/medium/high codes, not dots), else the DC's pixels per inch.
int orvPrinterResolution(int printQuality, int logPixels);

enum cFooterAlign { footerLeft, footerCentre, footerRight };
// A template that begins with "<" is left-aligned without it; else one that ends with ">" is
// right-aligned without it; else centred. text receives the template without the sign.
cFooterAlign orvFooterAlignment(const char* footerTemplate, std::string& text);
// text with "&s", "&d" and "&t" replaced by name, date and time in one pass, so that a marker in a
// value stays as it is; cut at kFooterExpansion characters.
std::string orvExpandFooter(const std::string& text, const char* name, const char* date, const char* time);

// The path a bitmap is saved under: name with ".bmp" appended unless it ends in ".bmp" exactly
// (case-sensitive, as stored files have always been named); empty when the result would not fit
// a path of 260 characters.
std::string orvBitmapFileName(const char* name);
