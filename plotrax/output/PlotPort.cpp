#include "PlotPort.h"

namespace {
const DWORD kWriteTimeout = 5000;
const DWORD kByteWait = 1000;
const DWORD kReadWait = 2000;
const DWORD kQueueBytes = 10000;
} // namespace

CPlotPort::CPlotPort() : m_hComDev(nullptr), m_OverlappedRead(), m_OverlappedWrite(), m_bOpened(FALSE) {}

CPlotPort::~CPlotPort() { Close(); }

BOOL CPlotPort::Open(int, int nBaud)
{
    if (m_bOpened)
        return TRUE;
    const CString strType = AfxGetApp()->GetProfileString("PRINT", "COMTYPE", "");
    if (strType == "com1")
        return OpenDevice("COM1", nBaud);
    if (strType == "com2")
        return OpenDevice("COM2", nBaud);
    return FALSE;
}

BOOL CPlotPort::OpenDevice(LPCTSTR lpszDevice, int nBaud)
{
    if (m_bOpened)
        return TRUE;
    // Device names are plain ASCII ("COM1"); the device namespace reaches them directly.
    wchar_t szPath[16] = L"\\\\.\\";
    for (int i = 4, k = 0; i < 15 && lpszDevice[k] != 0; ++i, ++k)
        szPath[i] = (wchar_t)(unsigned char)lpszDevice[k];
    HANDLE h = ::CreateFileW(szPath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED,
                             nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    m_hComDev = h;
    m_OverlappedRead = OVERLAPPED();
    m_OverlappedWrite = OVERLAPPED();

    COMMTIMEOUTS timeouts = {};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutConstant = kWriteTimeout;
    ::SetCommTimeouts(m_hComDev, &timeouts);
    m_OverlappedRead.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_OverlappedWrite.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);

    DCB dcb = {};
    dcb.DCBlength = sizeof(dcb);
    BOOL bSet = ::GetCommState(m_hComDev, &dcb);
    if (bSet) {
        dcb.BaudRate = (DWORD)nBaud;
        dcb.ByteSize = 8;
        bSet = ::SetCommState(m_hComDev, &dcb);
    }
    if (bSet)
        bSet = ::SetupComm(m_hComDev, kQueueBytes, kQueueBytes);
    if (!bSet || m_OverlappedRead.hEvent == nullptr || m_OverlappedWrite.hEvent == nullptr) {
        m_bOpened = TRUE; // lets Close release what exists
        Close();
        return FALSE;
    }
    m_bOpened = TRUE;
    return TRUE;
}

BOOL CPlotPort::Close()
{
    if (!m_bOpened || m_hComDev == nullptr)
        return TRUE;
    if (m_OverlappedRead.hEvent != nullptr)
        ::CloseHandle(m_OverlappedRead.hEvent);
    if (m_OverlappedWrite.hEvent != nullptr)
        ::CloseHandle(m_OverlappedWrite.hEvent);
    m_OverlappedRead.hEvent = nullptr;
    m_OverlappedWrite.hEvent = nullptr;
    ::CloseHandle(m_hComDev);
    m_bOpened = FALSE;
    m_hComDev = nullptr;
    return TRUE;
}

BOOL CPlotPort::WriteByte(BYTE b)
{
    if (!m_bOpened)
        return FALSE;
    DWORD nWritten = 0;
    ::ResetEvent(m_OverlappedWrite.hEvent);
    if (::WriteFile(m_hComDev, &b, 1, &nWritten, &m_OverlappedWrite)) {
        m_OverlappedWrite.Offset += nWritten;
        return nWritten == 1;
    }
    if (::GetLastError() != ERROR_IO_PENDING)
        return FALSE;
    if (::WaitForSingleObject(m_OverlappedWrite.hEvent, kByteWait) != WAIT_OBJECT_0) {
        // Not written in time: the write is taken back so the byte cannot arrive later.
        ::CancelIo(m_hComDev);
        return FALSE;
    }
    if (!::GetOverlappedResult(m_hComDev, &m_OverlappedWrite, &nWritten, FALSE))
        return FALSE;
    m_OverlappedWrite.Offset += nWritten;
    return nWritten == 1;
}

int CPlotPort::SendData(const BYTE* pBuffer, int nLength)
{
    if (!m_bOpened)
        return 0;
    int n = 0;
    while (n < nLength && WriteByte(pBuffer[n]))
        ++n;
    return n;
}

int CPlotPort::BytesWaiting()
{
    if (!m_bOpened)
        return 0;
    DWORD dwErrors = 0;
    COMSTAT stat = {};
    if (!::ClearCommError(m_hComDev, &dwErrors, &stat))
        return 0;
    return (int)stat.cbInQue;
}

int CPlotPort::ReadData(void* pBuffer, int nLimit)
{
    if (!m_bOpened || nLimit <= 0)
        return 0;
    DWORD dwErrors = 0;
    COMSTAT stat = {};
    if (!::ClearCommError(m_hComDev, &dwErrors, &stat) || stat.cbInQue == 0)
        return 0;
    const DWORD nWant = stat.cbInQue < (DWORD)nLimit ? stat.cbInQue : (DWORD)nLimit;
    DWORD nRead = 0;
    ::ResetEvent(m_OverlappedRead.hEvent);
    if (::ReadFile(m_hComDev, pBuffer, nWant, &nRead, &m_OverlappedRead))
        return (int)nRead;
    if (::GetLastError() != ERROR_IO_PENDING)
        return 0;
    if (::WaitForSingleObject(m_OverlappedRead.hEvent, kReadWait) != WAIT_OBJECT_0) {
        ::CancelIo(m_hComDev);
        return 0;
    }
    if (!::GetOverlappedResult(m_hComDev, &m_OverlappedRead, &nRead, FALSE))
        return 0;
    return (int)nRead;
}
