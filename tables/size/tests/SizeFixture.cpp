#include "SizeFixture.h"

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

SizeStart::SizeStart() : m_tree("database")
{
    CSizeView::s_openInNotepad = [this](CWnd*, const CString& strFile) { m_notepadFiles.push_back(strFile); };
}

SizeStart::~SizeStart() = default;

void SizeStart::TearDown()
{
    if (m_app && m_app->m_pMainWnd != nullptr) {
        CMessageBoxScript quiet; // the close asks to save: Cancel
        m_app->m_pMainWnd->DestroyWindow();
    }
    PumpMessages();
    m_app.reset();
}

CMainFrame* SizeStart::Start(LPCTSTR lpszCommandLine)
{
    m_app.reset(new CSizeApp);
    m_strCommandLine = lpszCommandLine;
    m_app->m_lpCmdLine = &m_strCommandLine[0];
    if (!m_app->InitInstance())
        return nullptr;
    PumpMessages();
    return Frame();
}

void SizeStart::Click(int nRow, int nCol) const
{
    CGridCtrl& grid = Grid();
    grid.ScrollCellIntoView(nRow, nCol);
    CRect rect;
    EXPECT_TRUE(grid.CellRect(nRow, nCol, &rect)) << nRow << "," << nCol;
    const CPoint at = rect.CenterPoint();
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(grid.ClickDownCell(), CGridCellPos(nRow, nCol));
}

void SizeStart::Command(UINT nID) const
{
    Frame()->SendMessage(WM_COMMAND, nID);
    PumpMessages();
}

std::vector<std::string> SizeStart::TakeBoxes()
{
    std::vector<std::string> texts;
    for (const CMessageBoxScript::Box& box : m_boxes.Boxes())
        texts.push_back((LPCTSTR)box.text);
    m_boxes.Clear();
    return texts;
}

CString SizeStart::TablePath(LPCTSTR lpszStyleFolder) const
{
    return m_tree / (CString("Tavo\\pat0\\") + lpszStyleFolder + "\\D\\size.d");
}
