// The text format block: one text to be drawn, with its fonts, rectangle, alignment, style,
// rotation and scaling. It crosses the library's exports by value, so its layout is fixed.
// Portable: no Windows headers.
#pragma once
#include "Vertex.h"
#include <cstdint>

struct _FontDispRect {
    Vertex first;
    Vertex second;
};

struct _FontDispAlign {
    int32_t vertical;   // 8 top, 16 middle, 32 bottom
    int32_t horizontal; // 1 left, 2 centre, 4 right
    int32_t combined;   // vertical + horizontal
    Vertex boxFirst;
    Vertex boxSecond;
};

struct _FontDispRotation {
    double angle; // degrees
    Vertex centre;
};

struct _FontDispScaling {
    double factor;
    Vertex centre;
};

// The text of a new block, and the sample of the sample-text dialog.
constexpr char kFontDispSampleText[] = "服装CAD样本文字 AaBbCc 0123";

struct _FontDispPurpoAdjParam {
    enum { kFieldBytes = 256 };

    Vertex position;
    double height;
    double width;
    double spacing;
    _FontDispRect rect;
    _FontDispAlign align;
    uint8_t italic;
    uint8_t bold;
    uint8_t underline;
    _FontDispRotation rotation;
    _FontDispScaling scaling;
    char bigFont[kFieldBytes];
    char fontsFolder[kFieldBytes];
    char text[kFieldBytes]; // GBK
    int32_t hdc;
    int32_t owner;

    _FontDispPurpoAdjParam(int32_t nHdc, int32_t nOwner);

    // Copies a NUL-terminated string into one of the 256-byte fields; a longer string is cut
    // at the last whole GBK character that fits with the terminator.
    static void AssignField(char (&field)[kFieldBytes], const char* value);
};

static_assert(sizeof(_FontDispPurpoAdjParam) == 1008, "the block crosses the exports by value");
