#include "MainFrm.h"

#include "resource.h"

IMPLEMENT_DYNAMIC(CMainFrame, CTableFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CTableFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : m_wndUnitBar(IDC_UNIT_CM, IDC_UNIT_INCH) {}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTableFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateTableBars(IDR_MAINFRAME, m_wndUnitBar, IDD_UNIT_BAR))
        return -1;
    return 0;
}
