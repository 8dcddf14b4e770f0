#include "GradeUnitBar.h"

#include "GradeView.h"

CGradeView* ActiveGradeView() { return DYNAMIC_DOWNCAST(CGradeView, ActiveTableView()); }
