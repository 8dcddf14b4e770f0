// The stand-in cutter driver. With no cutter attached it appends one line per call to
// center.log beside itself: the file name, the port, the model, and the plot file's size
// and CRC-32, so a test can see exactly what Plotrax handed over.
#define CENTER_API
#include "center.h"

#include <cstdint>
#include <string>

namespace {

uint32_t Crc32(const std::string& bytes)
{
    static uint32_t table[256];
    if (table[1] == 0)
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

CString LogPath()
{
    CString strPath = AfxGetModuleFileName(AfxGetInstanceHandle());
    int nSlash = strPath.ReverseFind('\\');
    return strPath.Left(nSlash + 1) + CENTER_LOG_NAME;
}

bool AppendLine(const CString& strLine)
{
    CFile file;
    if (!file.Open(LogPath(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyWrite))
        return false;
    TRY
    {
        file.SeekToEnd();
        file.Write((LPCTSTR)strLine, strLine.GetLength());
        file.Close();
    }
    CATCH(CFileException, e)
    {
        file.Abort();
        return false;
    }
    END_CATCH
    return true;
}

} // namespace

extern "C" int vexadatacenter(CString strPlotFile, int nPort, int nModel)
{
    std::string bytes;
    const bool bRead = AfxReadWholeFile(strPlotFile, bytes) != FALSE;
    CString strLine;
    strLine.Format("vexadatacenter file=\"%s\" port=%d model=%d ", (LPCTSTR)strPlotFile, nPort, nModel);
    if (bRead)
        strLine.AppendFormat("size=%u crc32=%08X\r\n", (unsigned)bytes.size(), (unsigned)Crc32(bytes));
    else
        strLine += "size=missing\r\n";
    return AppendLine(strLine) && bRead ? 1 : 0;
}
