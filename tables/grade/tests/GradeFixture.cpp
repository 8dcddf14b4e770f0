#include "GradeFixture.h"

#include "SizeTable.h"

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

GradeStart::GradeStart() : m_tree("database") {}

GradeStart::~GradeStart() = default;

void GradeStart::TearDown()
{
    if (m_app && m_app->m_pMainWnd != nullptr) {
        CMessageBoxScript quiet; // the close asks to save: Cancel
        m_app->m_pMainWnd->DestroyWindow();
    }
    PumpMessages();
    m_app.reset();
}

CMainFrame* GradeStart::Start(LPCTSTR lpszCommandLine)
{
    m_app.reset(new CGradeApp);
    m_strCommandLine = lpszCommandLine;
    m_app->m_lpCmdLine = &m_strCommandLine[0];
    if (!m_app->InitInstance())
        return nullptr;
    PumpMessages();
    return Frame();
}

void GradeStart::Command(UINT nID) const
{
    Frame()->SendMessage(WM_COMMAND, nID);
    PumpMessages();
}

std::vector<std::string> GradeStart::TakeBoxes()
{
    std::vector<std::string> texts;
    for (const CMessageBoxScript::Box& box : m_boxes.Boxes())
        texts.push_back((LPCTSTR)box.text);
    m_boxes.Clear();
    return texts;
}

CString GradeStart::StyleFile(LPCTSTR lpszFolder, LPCTSTR lpszName) const
{
    return m_tree / (CString("Tavo\\pat0\\") + lpszFolder + "\\D\\" + lpszName);
}

CGradeFileBytes::CGradeFileBytes(bool bCurrent)
    : m_bytes(std::string(bCurrent ? "TV03" : "TAVO") + std::string((bCurrent ? 601 : 201) * 800, '\0'))
{
}

CGradeFileBytes& CGradeFileBytes::Put(int nRow, int nCell, const std::string& strText)
{
    m_bytes.replace(4 + 800 * (size_t)nRow + 20 * (size_t)nCell, strText.size(), strText);
    return *this;
}

std::string CGradeFileBytes::Cell(const std::string& file, int nRow, int nCell)
{
    const std::string cell = file.substr(4 + 800 * (size_t)nRow + 20 * (size_t)nCell, 20);
    return cell.substr(0, cell.find('\0'));
}

std::string SizeTableWithSizes(const std::vector<std::string>& sizes)
{
    CSizeTableBlock block;
    for (size_t i = 0; i < sizes.size(); ++i)
        block.PutCellText(0, (int)i + 1, sizes[i]);
    return SizeTableFileBytes(block);
}
