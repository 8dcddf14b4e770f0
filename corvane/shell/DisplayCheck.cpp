#include "DisplayCheck.h"

BOOL DisplayIsBelowStyleMode(int nBitsPixel, int nWidth, int nHeight)
{
    return nBitsPixel < 24 || nWidth < 1024 || nHeight < 768;
}

void CheckDisplayMode()
{
    CClientDC dc(nullptr);
    CheckDisplayMode(dc.GetDeviceCaps(BITSPIXEL), dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
}

void CheckDisplayMode(int nBitsPixel, int nWidth, int nHeight)
{
    if (!DisplayIsBelowStyleMode(nBitsPixel, nWidth, nHeight))
        return;
    CString text;
    text.Format("Now:Display colors is %d bits,Pixel:%dx%d,\nAdvise to use the 24 bits colors,1024×768.", nBitsPixel,
                nWidth, nHeight);
    if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    mode.dmBitsPerPel = 24;
    mode.dmPelsWidth = 1024;
    mode.dmPelsHeight = 768;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    ChangeDisplaySettingsW(&mode, CDS_UPDATEREGISTRY);
}
