// The older text functions: one big-font index, one current glyph, one point stack and the
// library's one point list for the whole process. Font files are opened for every index load
// and every glyph, as these functions always have.
// First: it brings winsock2.h, which must come before windows.h.
#include "VelmoraApp.h"

#include "ShxLegacyFont.h"
#include "ShxWinPoints.h"
#include "Velmora.h"

namespace {

class CFontFileSource : public CShxByteSource {
public:
    bool Open(const char* path) { return m_file.Open(path, CFile::modeRead | CFile::shareDenyNone) != FALSE; }

    size_t ReadAt(uint64_t offset, unsigned char* p, size_t n) override
    {
        size_t got = 0;
        try {
            m_file.Seek((LONGLONG)offset, CFile::begin);
            while (got < n) {
                const UINT k = m_file.Read(p + got, (UINT)(n - got));
                if (k == 0)
                    break;
                got += k;
            }
        } catch (CException* e) {
            e->Delete();
        }
        return got;
    }

private:
    CFile m_file;
};

class CFontFiles : public CShxFileOpener {
public:
    std::unique_ptr<CShxByteSource> Open(const char* path) override
    {
        std::unique_ptr<CFontFileSource> pFile(new CFontFileSource);
        if (!pFile->Open(path))
            return nullptr;
        return std::unique_ptr<CShxByteSource>(pFile.release());
    }
};

CFontFiles g_fontFiles;
CShxLegacyFont g_legacyFont(g_fontFiles);

CSArray<CPoint>* LayOut(const char* text, const char* bigFontPath, CPoint pen, CRect fit, float angle, int scale,
                        bool bString)
{
    if (g_pPointList == nullptr)
        return nullptr;
    CShxPointListOf<CPoint> list(*g_pPointList);
    if (!g_legacyFont.LayOutText(text, bigFontPath, ShxPointOf(pen), ShxRectOf(fit), angle, scale, bString, list))
        return nullptr;
    return g_pPointList;
}

int RunGlyph(CShxLegacyFont::Variant variant, const char* fontPath, CPoint origin, CPoint pen, double angle,
             double scale, const std::vector<int32_t>* pValues = nullptr)
{
    if (g_pPointList == nullptr)
        return 0;
    CShxPointListOf<CPoint> list(*g_pPointList);
    return g_legacyFont.RunGlyph(variant, fontPath, ShxPointOf(origin), ShxPointOf(pen), angle, scale, list, pValues);
}

} // namespace

bool VELMORAAPI ShxFileDataToMem(const char* bigFontPath) { return g_legacyFont.LoadIndex(bigFontPath); }

int VELMORAAPI LocationOfCharacterInsShxFile(unsigned short code) { return g_legacyFont.Locate(code); }

void VELMORAAPI FreeTempMem() { g_legacyFont.FreeTempMem(); }

CSArray<CPoint>* VELMORAAPI PointsCoordinatesOfString(const char* text, const char* bigFontPath, CPoint pen, CRect fit,
                                                      float angle, int scale, int)
{
    return LayOut(text, bigFontPath, pen, fit, angle, scale, true);
}

CSArray<CPoint>* VELMORAAPI PointsCoordinatesOfCharacter(const char* text, const char* bigFontPath, CPoint pen,
                                                         CRect fit, float angle, int scale, int)
{
    return LayOut(text, bigFontPath, pen, fit, angle, scale, false);
}

CSArray<CPoint>* VELMORAAPI PointsCoordinatesArrayOfString(const char* text, const char* bigFontPath, CPoint pen,
                                                           CRect fit, float angle, int scale, int reserved,
                                                           CSArray<CPoint>* out)
{
    PointsCoordinatesOfString(text, bigFontPath, pen, fit, angle, scale, reserved);
    if (out != nullptr && g_pPointList != nullptr)
        out->Copy(*g_pPointList);
    return g_pPointList;
}

int VELMORAAPI PointsCoordinatesRotate(CPoint centre, double degrees)
{
    if (g_pPointList == nullptr)
        return 0;
    CShxPointListOf<CPoint> list(*g_pPointList);
    return CShxLegacyFont::Rotate(list, ShxPointOf(centre), degrees);
}

int VELMORAAPI PointsCoordinatesStretch(CRect fit)
{
    if (g_pPointList == nullptr)
        return 0;
    CShxPointListOf<CPoint> list(*g_pPointList);
    return CShxLegacyFont::Stretch(list, ShxRectOf(fit));
}

bool VELMORAAPI DrawShxFormatText(HDC dc)
{
    if (g_pPointList == nullptr || g_pPointList->GetSize() == 0)
        return false;
    for (uint32_t k = 0; k + 1 < g_pPointList->GetSize(); k += 2) {
        const CPoint from = g_pPointList->GetAt(k), to = g_pPointList->GetAt(k + 1);
        ::MoveToEx(dc, from.x, from.y, nullptr);
        ::LineTo(dc, to.x, to.y);
    }
    return true;
}

int VELMORAAPI PointsCoordinates(const char* fontPath, CPoint origin, CPoint pen, double angle, double scale, int)
{
    return RunGlyph(CShxLegacyFont::variantCurrent, fontPath, origin, pen, angle, scale);
}

int VELMORAAPI PointsCoordinates_back(const char* fontPath, CPoint origin, CPoint pen, double angle, double scale, int)
{
    return RunGlyph(CShxLegacyFont::variantEarlier, fontPath, origin, pen, angle, scale);
}

int VELMORAAPI PointsCoordinates_Debug(const char* fontPath, CPoint origin, CPoint pen, double angle, double scale, int)
{
    // "ke.txt" in the current folder, read afresh at every call.
    std::string source;
    if (!AfxReadWholeFile("ke.txt", source))
        return 0;
    const std::vector<int32_t> values = CShxLegacyFont::ParseShapeSource(source);
    return RunGlyph(CShxLegacyFont::variantDebug, fontPath, origin, pen, angle, scale, &values);
}
