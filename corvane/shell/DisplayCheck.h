// Styles are drawn in 24-bit colour on a screen of at least 1024 x 768: a poorer display
// brings a question that offers to switch.
#pragma once
#include "fw.h"

// TRUE when a screen of that depth and size brings the question.
BOOL DisplayIsBelowStyleMode(int nBitsPixel, int nWidth, int nHeight);
// Asks when the screen is below the mode, and on Yes switches it to 24 bits at 1024 x 768,
// going on whatever the switch gives. The screen's own values unless given.
void CheckDisplayMode();
void CheckDisplayMode(int nBitsPixel, int nWidth, int nHeight);
