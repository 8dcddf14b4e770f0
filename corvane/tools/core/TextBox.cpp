#include "TextBox.h"

#include <cstdlib>

namespace {
int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }
} // namespace

void TextGripPoint(const TextBoxRect& box, int nGrip, int& x, int& y)
{
    const int mx = Round((box.left + box.right) / 2.0), my = Round((box.top + box.bottom) / 2.0);
    static const int kX[kTextGripCount] = {0, 1, 2, 2, 2, 1, 0, 0}; // left, middle, right
    static const int kY[kTextGripCount] = {0, 0, 0, 1, 2, 2, 2, 1}; // top, middle, bottom
    const int n = nGrip < 0 || nGrip >= kTextGripCount ? 0 : nGrip;
    x = kX[n] == 0 ? box.left : kX[n] == 1 ? mx : box.right;
    y = kY[n] == 0 ? box.top : kY[n] == 1 ? my : box.bottom;
}

int TextBoxHit(const TextBoxRect& b, int x, int y)
{
    for (int nGrip = 0; nGrip < kTextGripCount; nGrip++) {
        int gx, gy;
        TextGripPoint(b, nGrip, gx, gy);
        if (std::abs(x - gx) <= kTextGripReach && std::abs(y - gy) <= kTextGripReach)
            return nGrip;
    }
    const int r = kTextGripReach;
    if ((b.left - r <= x && x <= b.right && b.top <= y && y <= b.bottom) ||
        (b.left <= x && x <= b.right && std::abs(y - b.top) <= r) ||
        (b.right - r <= x && x <= b.right + r && b.top <= y && y <= b.bottom) ||
        (b.left <= x && x <= b.right && std::abs(y - b.bottom) <= r))
        return kTextBoxMove;
    return kTextBoxNothing;
}

TextBoxRect TextBoxDragged(const TextBoxRect& b, int nGrip, int x, int y, int ax, int ay)
{
    TextBoxRect n = b;
    switch (nGrip) {
    case 0: n.left = x, n.top = y; break;
    case 1: n.top = y; break;
    case 2: n.right = x, n.top = y; break;
    case 3: n.right = x; break;
    case 4: n.right = x, n.bottom = y; break;
    case 5: n.bottom = y; break;
    case 6: n.left = x, n.bottom = y; break;
    case 7: n.left = x; break;
    case kTextBoxMove:
        n.left += x - ax, n.right += x - ax;
        n.top += y - ay, n.bottom += y - ay;
        break;
    default: break;
    }
    return n;
}

TextBoxRect TextBoxToImage(const TextBoxRect& b, double dZoom)
{
    if (!(dZoom > 0) || dZoom == 1.0)
        return b;
    return {Round(b.left / dZoom), Round(b.top / dZoom), Round(b.right / dZoom), Round(b.bottom / dZoom)};
}

int TextHeightToImage(int nHeight, double dZoom)
{
    if (!(dZoom > 0) || dZoom == 1.0)
        return nHeight;
    const int n = Round(nHeight / dZoom);
    // A height of 0 would ask for the default font's size instead.
    return n != 0 ? n : (nHeight < 0 ? -1 : 1);
}
