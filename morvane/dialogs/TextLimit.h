// Boxes whose names go into fixed slots of the program's files take at most so many bytes of
// GBK: an edit control's limit counts characters, so the text is cut as it changes.
#pragma once
#include "fw.h"

// Cuts the text of an edit control, or of a combo box's edit field, to nMaxBytes on a
// character boundary and puts the caret at its end. TRUE when it had to cut; the box then
// reports the change of the cut text.
BOOL CutTextToBytes(CWnd* pBox, int nMaxBytes);
