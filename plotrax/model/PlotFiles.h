// The plot writers' file side: a plot written into an open file, and draw.fnt read whole.
#pragma once
#include "PlotWriter.h"
#include "fw.h"

#include <cstdint>
#include <string>
#include <vector>

// Gathers the writers' commands and hands them to the file in large writes. The first
// file error stops it; the exception is kept for the caller to report.
class CPlotFileOutput : public CPlotOutput {
public:
    explicit CPlotFileOutput(CFile& file);
    ~CPlotFileOutput() override;
    CPlotFileOutput(const CPlotFileOutput&) = delete;
    CPlotFileOutput& operator=(const CPlotFileOutput&) = delete;

    bool Write(const char* p, size_t n) override;
    // Writes what is gathered; false when the file refused a write (now or before).
    bool Finish();
    // The first error, or null; it stays the object's.
    CFileException* Error() const { return m_pError; }

private:
    bool Flush();
    CFile& m_file;
    std::string m_buffer;
    CFileException* m_pError;
};

// The whole file; FALSE, and nothing kept, when it does not open, cannot be read or is larger
// than any stroke font.
BOOL ReadStrokeFontFile(LPCTSTR lpszPath, std::vector<uint8_t>& bytes);
