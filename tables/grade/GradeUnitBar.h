// The main frame's unit bar: the two hidden unit buttons of dialog 128.
#pragma once
#include "TableUnitBar.h"

class CGradeView;

typedef CTableUnitBar CGradeUnitBar;

// The table view of the main frame's active child, or null.
CGradeView* ActiveGradeView();
