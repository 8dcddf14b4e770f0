#include "PlotFiles.h"

#include "StrokeFont.h"

#include <new>

namespace {
const size_t kWriteBytes = 64 * 1024;
}

CPlotFileOutput::CPlotFileOutput(CFile& file) : m_file(file), m_pError(nullptr) { m_buffer.reserve(kWriteBytes); }

CPlotFileOutput::~CPlotFileOutput()
{
    if (m_pError != nullptr)
        m_pError->Delete();
}

bool CPlotFileOutput::Write(const char* p, size_t n)
{
    if (m_pError != nullptr)
        return false;
    if (m_buffer.size() + n > kWriteBytes && !Flush())
        return false;
    m_buffer.append(p, n);
    return true;
}

bool CPlotFileOutput::Finish() { return Flush(); }

bool CPlotFileOutput::Flush()
{
    if (m_pError != nullptr)
        return false;
    try {
        m_file.Write(m_buffer.data(), (UINT)m_buffer.size());
    } catch (CFileException* e) {
        m_pError = e;
    }
    m_buffer.clear();
    return m_pError == nullptr;
}

BOOL ReadStrokeFontFile(LPCTSTR lpszPath, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try {
        const ULONGLONG nLength = file.GetLength();
        if (nLength > strokefont::kMaxFileBytes)
            return FALSE;
        bytes.resize((size_t)nLength);
        if (nLength > 0 && file.Read(bytes.data(), (UINT)nLength) != (UINT)nLength) {
            bytes.clear();
            return FALSE;
        }
    } catch (CFileException* e) {
        e->Delete();
        bytes.clear();
        return FALSE;
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return FALSE;
    }
    return TRUE;
}
