#include "MorvaneView.h"

IMPLEMENT_DYNCREATE(CMorvaneView, CListView)

BEGIN_MESSAGE_MAP(CMorvaneView, CListView)
END_MESSAGE_MAP()

CMorvaneView::CMorvaneView() {}

CMorvaneView::~CMorvaneView() {}
