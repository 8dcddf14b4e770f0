// How the output bar's option texts read as numbers. The texts are the user's (and the
// registry's), so every reading has an answer.
#pragma once
#include <cstdint>
#include <string>

// The decimal value of a stored option ("1", "0", "2"): its leading digits, 0 for none.
int OptionValue(const std::string& strText);

// The integer part of the scale text; the bar puts "1" back for 0 or less.
int ScaleIntegerPart(const std::string& strText);

// The scale the sheet view divides by: the text as a decimal number, 1 when it reads as 0
// or less or as no number at all.
double PrintScaleOf(const std::string& strText);

// A text as a decimal number, the C library's reading of its leading number; 0 for none.
double DecimalOf(const std::string& strText);

// A compensating factor of the plotter settings: read as the print scale is, so 0 or less, an
// empty text or no number counts as 1.
double PlotFactorOf(const std::string& strText);

// The text scale as typed keeps digits and "." only: removes the first other character (both
// bytes of a double-byte one) and tells where it stood; false when there was none.
bool DropFirstNonNumeric(std::string& strText, size_t& nAt);

// A length or width text in centimetres as whole millimetres (x 10, cut toward zero and held
// within int32); 0 or less, or no number, gives nFallback.
int32_t SheetMillimetresOf(const std::string& strText, int32_t nFallback);
