#include "MorvaneView.h"

IMPLEMENT_DYNCREATE(CMorvaneView, CListView)

CMorvaneView::CMorvaneView() {}

CMorvaneView::~CMorvaneView() {}
