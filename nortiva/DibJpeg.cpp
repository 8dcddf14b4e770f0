// JPEG files: reading with the progress dialog of the library's own resources, and writing.
#include "DibGlobal.h"

#include "core/Jpeg.h"
#include "fw.h"
#include "resource.h"

#include <commctrl.h>

namespace {

// The dialog lives on the caller's thread, which runs no message loop while a picture is read:
// its own messages are handled here, so that it paints.
void PumpProgress()
{
    MSG msg;
    while (g_hJpegProgress != nullptr && PeekMessageW(&msg, g_hJpegProgress, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

class CDialogProgress : public dib::ProgressSink {
public:
    CDialogProgress() : m_last(GetTickCount() - kInterval) {}
    void Percent(int percent) override
    {
        // Every window update costs far more than a slice of decoding: a few a second are
        // all the eye can follow.
        DWORD now = GetTickCount();
        if (g_hJpegProgress == nullptr || now - m_last < kInterval)
            return;
        m_last = now;
        SendMessageW(g_hJpegProgress, WM_USER + 1, WPARAM(percent), 0);
        SendDlgItemMessageW(g_hJpegProgress, IDC_JPEG_PROGRESS, PBM_SETPOS, WPARAM(percent), 0);
        PumpProgress();
    }

private:
    static const DWORD kInterval = 50;
    DWORD m_last;
};

class CStringSink : public dib::OutputSink {
public:
    bool Write(const uint8_t* data, size_t size) override
    {
        try {
            m_bytes.append(reinterpret_cast<const char*>(data), size);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

INT_PTR CALLBACK ProgressProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM)
{
    switch (nMsg) {
    case WM_INITDIALOG:
        SetDlgItemInt(hDlg, IDC_JPEG_PERCENT, 0, FALSE);
        SendDlgItemMessageW(hDlg, IDC_JPEG_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        SendDlgItemMessageW(hDlg, IDC_JPEG_PROGRESS, PBM_SETSTEP, 1, 0);
        SendDlgItemMessageW(hDlg, IDC_JPEG_PROGRESS, PBM_SETPOS, 0, 0);
        return TRUE;
    case WM_USER + 1:
        SetDlgItemInt(hDlg, IDC_JPEG_PERCENT, UINT(wParam), FALSE);
        return TRUE;
    }
    return FALSE;
}

void CloseProgress()
{
    if (g_hJpegProgress != nullptr)
        DestroyWindow(g_hJpegProgress);
    g_hJpegProgress = nullptr;
}

} // namespace

HDIB dibReadJPG(LPCSTR lpszFile, BOOL bProgress)
{
    if (lpszFile == nullptr) {
        DibMessage("JPG: Parameter lpszJPGFile is NULL!");
        return nullptr;
    }
    CDibWaitCursor wait;
    if (bProgress) {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&icc);
        g_hJpegProgress = CreateDialogParamW(g_hNortivaInstance, MAKEINTRESOURCEW(IDD_JPEG_PROGRESS), GetFocus(),
                                             ProgressProc, 0);
    }
    HDIB result = nullptr;
    try {
        std::string bytes;
        if (!AfxReadWholeFile(lpszFile, bytes)) {
            DibMessage("JPG: File could not be opened!");
        } else {
            CDibOut out;
            CDibBoxSink sink;
            CDialogProgress progress;
            if (dib::ReadJpeg(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, sink,
                              bProgress ? &progress : nullptr) != nullptr)
                result = out.Detach();
        }
    } catch (...) {
        DibMessage("JPG: Unknown error in dibReadJPG!");
    }
    CloseProgress();
    return result;
}

BOOL DIBAPI dibWriteJPG(LPCSTR lpszFile, HDIB hDib, int nQuality, BOOL bGrey)
{
    if (lpszFile == nullptr) {
        DibMessage("JPG: No JPG file passed!");
        return FALSE;
    }
    if (hDib == nullptr) {
        DibMessage("JPG: No DIB handle passed!");
        return FALSE;
    }
    if (nQuality == 0) {
        DibMessage("JPG: No quality passed!");
        return FALSE;
    }
    try {
        CDibLock lock(hDib);
        if (lock.Bytes() == nullptr) {
            DibMessage("JPG: Momory could not be locked for compression!");
            return FALSE;
        }
        dib::Layout l;
        if (dib::Inspect(lock.Bytes(), lock.Size(), l) != dib::Check::Ok || dib::IsRle(l.header.biCompression)) {
            DibMessage("JPG: False DIB-Format!");
            return FALSE;
        }
        CStringSink out;
        CDibBoxSink sink;
        if (!dib::WriteJpeg(l, lock.Bytes(), nQuality, bGrey != FALSE, out, sink, nullptr))
            return FALSE;
        // The whole file is made before the old one is replaced: a failure leaves no half file
        // and an existing file as it was.
        if (!AfxWriteWholeFile(lpszFile, out.Bytes())) {
            DibMessage("JPG: File could not be opened!");
            return FALSE;
        }
    } catch (...) {
        DibMessage("JPG: Unknown error in dibWriteJPG!");
        return FALSE;
    }
    return TRUE;
}
