// One serial port opened for one send to a plotter: COM1 or COM2 as the plot settings name
// it, overlapped reads and writes, writes given 5 seconds, queues of 10000 bytes.
#pragma once
#include "fw.h"

class CPlotPort {
public:
    CPlotPort();
    ~CPlotPort();
    CPlotPort(const CPlotPort&) = delete;
    CPlotPort& operator=(const CPlotPort&) = delete;

    // The port of COMTYPE ("com1" or "com2") at nBaud with 8 data bits; TRUE at once when
    // already open. FALSE when the device does not open or refuses its settings.
    BOOL Open(int nPort, int nBaud);
    // The device named, for callers that know it ("COM1", "COM2").
    BOOL OpenDevice(LPCTSTR lpszDevice, int nBaud);
    BOOL Close();
    // TRUE when the byte was written within its time-out.
    BOOL WriteByte(BYTE b);
    // The bytes written, in order; it stops at the first that is not.
    int SendData(const BYTE* pBuffer, int nLength);
    int BytesWaiting();
    int ReadData(void* pBuffer, int nLimit);
    BOOL IsOpened() const { return m_bOpened; }

protected:
    HANDLE m_hComDev;
    OVERLAPPED m_OverlappedRead;
    OVERLAPPED m_OverlappedWrite;
    BOOL m_bOpened;
};
