#include "SwatchColors.h"

#include "CorvaneApp.h"

#include <cstring>
#include <string>

namespace {
// Column by column, rows 0 to 7, as 0xRRGGBB.
const DWORD kBuiltIn[kSwatchCount] = {
    0x0000FF, 0x0000E1, 0x0000C3, 0x0000A5, 0x000087, 0x000069, 0x00004B, 0x00002D,
    0x00FF00, 0x00E100, 0x00C300, 0x00A500, 0x008700, 0x006900, 0x004B00, 0x002D00,
    0xFF0000, 0xE10000, 0xC30000, 0xA50000, 0x870000, 0x690000, 0x4B0000, 0x2D0000,
    0xFFFFFF, 0xE1E1E1, 0xC3C3C3, 0xA5A5A5, 0x878787, 0x696969, 0x4B4B4B, 0x2D2D2D,
    0x0064FF, 0x1E64E1, 0x3C64C3, 0x5A64A5, 0x786487, 0x966469, 0xB4644B, 0xD2642D,
    0x645A50, 0x6E645A, 0x786E64, 0x82786E, 0x8C8278, 0x968C82, 0xA0968C, 0xAAA096,
    0xB4AAA0, 0xBEB4AA, 0xC8BEB4, 0xD2C8BE, 0xDCD2C8, 0xE6DCD2, 0xF0E6DC, 0xFAF0E6,
    0x000000, 0x141414, 0x282828, 0x3C3C3C, 0x505050, 0x646464, 0x787878, 0x8C8C8C,
    0xA0A0A0, 0xB4B4B4, 0xC8C8C8, 0xDCDCDC, 0xE6E6E6, 0xF0F0F0, 0xFAFAFA, 0xFFFFFF,
    0x00FFFF, 0x1EFFFF, 0x3CFFFF, 0x5AFFFF, 0x78FFFF, 0x96FFFF, 0xB4FFFF, 0xD2FFFF,
    0xFF00FF, 0xFF1EFF, 0xFF3CFF, 0xFF5AFF, 0xFF78FF, 0xFF96FF, 0xFFB4FF, 0xFFD2FF,
    0xFFFF00, 0xFFFF1E, 0xFFFF3C, 0xFFFF5A, 0xFFFF78, 0xFFFF96, 0xFFFFB4, 0xFFFFD2,
    0xFF9696, 0xFFD2D2, 0xFFFFFF, 0xFF7D7D, 0xFF6991, 0xFF55A5, 0xFF41B9, 0xFF2DCD,
    0xFFFFFF, 0xEBEBEB, 0xD7D7D7, 0xC3C3C3, 0xAFAFAF, 0x9B9B9B, 0x878787, 0x737373,
};

struct CBuiltInTable {
    CBuiltInTable() { ResetSwatchColors(); }
};
} // namespace

RGBQUAD g_aSwatchColors[kSwatchCount];
static CBuiltInTable s_builtIn;

void ResetSwatchColors()
{
    for (int i = 0; i < kSwatchCount; i++) {
        DWORD rgb = kBuiltIn[i];
        g_aSwatchColors[i] = RGBQUAD{(BYTE)rgb, (BYTE)(rgb >> 8), (BYTE)(rgb >> 16), 0};
    }
}

COLORREF SwatchColor(int nIndex)
{
    const RGBQUAD& q = g_aSwatchColors[nIndex];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

void SetSwatchColor(int nIndex, COLORREF cr)
{
    RGBQUAD& q = g_aSwatchColors[nIndex];
    q.rgbRed = GetRValue(cr);
    q.rgbGreen = GetGValue(cr);
    q.rgbBlue = GetBValue(cr);
}

CString SwatchFilePath()
{
    return static_cast<CCorvaneApp*>(AfxGetApp())->m_profile.m_strPatternFolder + "\\SwatchColor.dat";
}

BOOL LoadSwatchColors(LPCTSTR lpszPath)
{
    std::string bytes;
    if (!AfxReadWholeFile(lpszPath, bytes))
        return FALSE;
    // Whole entries only, and none beyond the table: a cut file leaves the rest as it was.
    size_t n = bytes.size() < (size_t)kSwatchFileBytes ? bytes.size() / 4 * 4 : (size_t)kSwatchFileBytes;
    std::memcpy(g_aSwatchColors, bytes.data(), n);
    return TRUE;
}

BOOL SaveSwatchColors(LPCTSTR lpszPath)
{
    std::string bytes(reinterpret_cast<const char*>(g_aSwatchColors), (size_t)kSwatchFileBytes);
    return AfxWriteWholeFile(lpszPath, bytes);
}
