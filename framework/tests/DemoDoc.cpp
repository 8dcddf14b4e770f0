#include "DemoDoc.h"
#include <stdexcept>

IMPLEMENT_DYNCREATE(CDemoDoc, CDocument)

BOOL CDemoDoc::s_bFailNextStore = FALSE;
BOOL CDemoDoc::s_bThrowForeignOnLoad = FALSE;
int CDemoDoc::s_nAlive = 0;

BEGIN_MESSAGE_MAP(CDemoDoc, CDocument)
    ON_COMMAND(ID_DEMO_STAMP, OnStamp)
    ON_UPDATE_COMMAND_UI(ID_DEMO_STAMP, OnUpdateStamp)
END_MESSAGE_MAP()

BOOL CDemoDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_lines.Add("新的");
    return TRUE;
}

void CDemoDoc::Serialize(CArchive& ar)
{
    ++m_nSerialized;
    if (ar.IsStoring()) {
        ar << kMagic;
        if (s_bFailNextStore) {
            s_bFailNextStore = FALSE;
            ar.Flush(); // bytes reach the file before it fails
            AfxThrowFileException(CFileException::diskFull, -1, ar.GetFile()->GetFilePath());
        }
        ar << (int)m_lines.GetSize();
        for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
            ar << m_lines[i];
        return;
    }
    DWORD magic = 0;
    ar >> magic;
    if (s_bThrowForeignOnLoad) {
        s_bThrowForeignOnLoad = FALSE;
        throw std::runtime_error("not the library's");
    }
    if (magic != kMagic)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    int n = 0;
    ar >> n;
    for (int i = 0; i < n; ++i) {
        CString line;
        ar >> line;
        m_lines.Add(line);
    }
}

void CDemoDoc::OnStamp()
{
    m_lines.Add("章");
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

std::string DemoFileBytes(std::initializer_list<const char*> lines)
{
    std::string bytes("TVD1", 4);
    int n = (int)lines.size();
    bytes.append(reinterpret_cast<const char*>(&n), 4);
    for (const char* line : lines) {
        bytes += (char)strlen(line); // short lines only
        bytes += line;
    }
    return bytes;
}

BEGIN_MESSAGE_MAP(CDemoBar, CDialogBar)
    ON_BN_CLICKED(IDC_BAR_OWN, OnOwn)
END_MESSAGE_MAP()
