// The drawing of a style as its style.set value stores it, after the folder number and a
// comma: "Des\style\<kind>\<drawing>\style.bmp", the drawing kind's number (its line in the
// design folder's style.nam, from 0) and the drawing's folder in that kind's folder.
//
// Portable: no Windows headers.
#pragma once
#include <string>

struct StoredDrawing {
    std::string strKind;    // decimal digits
    std::string strDrawing; // one plain folder name
};

// The parts after the third and the fourth separator ("," or "\") of the value, as the
// current style dialog splits it. False, with the outputs empty, when the kind is no number or
// the drawing no plain folder name: such parts would lead to other folders.
bool SplitStoredDrawing(const std::string& strValue, StoredDrawing& drawing);

// "Des\style\<kind>\<drawing>\style.bmp".
std::string StoredDrawingPath(int nKind, const std::string& strDrawing);

// The value with its drawing replaced: the text up to and including the first comma, then the
// path. A value without a comma is a bare folder number: it keeps it, then a comma.
std::string ValueWithDrawing(const std::string& strValue, const std::string& strStoredPath);
