// HSV and RGB conversions of the colour controls, shared by the style drawing and the 3D
// style programs. Portable: no Windows headers.
//
// The double forms take red, green, blue, saturation and value as fractions 0..1 and the hue
// in degrees. The integer forms are how the controls use them: bytes 0..255 enter times
// 1/255, hue 0..360 and percentages 0..100 enter as degrees and times 0.01, and every result
// leaves truncated towards zero.
#pragma once

void HsvToRgb(double h, double s, double v, double* r, double* g, double* b);
void RgbToHsv(double r, double g, double b, double* h, double* s, double* v);

// Truncated towards zero, held inside the int range; not-a-number gives 0.
int TruncToInt(double x);
// The nearest integer, halves away from zero, held the same way.
int RoundToInt(double x);

void RgbBytesToHsv(int r, int g, int b, int* h, int* s, int* v);
void HsvToRgbBytes(int h, int s, int v, int* r, int* g, int* b);
// The same from fractions, as the colour field computes its own points.
void HsvFractionsToRgbBytes(double h, double s, double v, int* r, int* g, int* b);
