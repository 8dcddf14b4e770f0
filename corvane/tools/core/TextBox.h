// The geometry of the text tool's box: its eight grips and the border zone around it, what a
// drag of each changes, and the box in picture pixels at a zoom. Canvas coordinates; a box is
// not normalised, so a grip dragged past the opposite edge gives a negative width.
#pragma once

struct TextBoxRect {
    int left, top, right, bottom;
};

const int kTextGripReach = 4;   // a press this near a grip takes it
const int kTextGripCount = 8;   // 0 top-left, then clockwise
const int kTextBoxMove = 8;     // the border zone: the whole box moves
const int kTextBoxNothing = -1;

void TextGripPoint(const TextBoxRect& box, int nGrip, int& x, int& y);
// The grip or the border zone at (x, y), edges included, grips first; kTextBoxNothing else.
int TextBoxHit(const TextBoxRect& box, int x, int y);
// The box after a drag of nGrip to (x, y); for the border zone by (x - ax, y - ay).
TextBoxRect TextBoxDragged(const TextBoxRect& box, int nGrip, int x, int y, int ax, int ay);
// The box in picture pixels at the zoom, and the font height that shows as large there.
TextBoxRect TextBoxToImage(const TextBoxRect& box, double dZoom);
int TextHeightToImage(int nHeight, double dZoom);
