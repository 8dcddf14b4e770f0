// The text-to-stroke exports: each builds one engine, loads the two fonts of a folder, lays the
// text out into a group, and draws the group on a device context or hands its points back.
#include "ShxDCPainter.h"
#include "ShxFont.h"
#include "ShxPlotterText.h"
#include "ShxTextState.h"
#include "Velmora.h"
#include "public.h"

namespace {

const char kBaseFontFile[] = "\\English.shx";
const char kDefaultBigFont[] = "TavoFont.shx";

typedef void (CShxFont::*PlaceFn)(const char* text, CShxGroup& group);

const char* OrEmpty(const char* s) { return s != nullptr ? s : ""; }

bool IsEmpty(const char* s) { return s == nullptr || *s == '\0'; }

// The strings of a block that came from outside end inside their fields.
void TerminateFields(_FontDispPurpoAdjParam& block)
{
    block.text[_FontDispPurpoAdjParam::kFieldBytes - 1] = '\0';
    block.bigFont[_FontDispPurpoAdjParam::kFieldBytes - 1] = '\0';
    block.fontsFolder[_FontDispPurpoAdjParam::kFieldBytes - 1] = '\0';
}

CString Absolute(const CString& strPath)
{
    const CString strFull = AfxGetFullPathName(strPath);
    return strFull.IsEmpty() ? strPath : strFull;
}

// Makes a folder the process's current one while the export runs; the caller's own relative
// paths mean the same again once it returns.
class CCurrentFolderScope {
public:
    explicit CCurrentFolderScope(const CString& strFolder) : m_strPrevious(AfxGetCurrentDirectory())
    {
        AfxSetCurrentDirectory(strFolder);
    }
    ~CCurrentFolderScope()
    {
        if (!m_strPrevious.IsEmpty())
            AfxSetCurrentDirectory(m_strPrevious);
    }
    CCurrentFolderScope(const CCurrentFolderScope&) = delete;
    CCurrentFolderScope& operator=(const CCurrentFolderScope&) = delete;

private:
    CString m_strPrevious;
};

// The big font first, the base font second. strFolder is absolute, so the current folder plays
// no part in which files are read.
void LoadFonts(CShxFont& font, const CString& strFolder, const char* bigFont)
{
    font.Load(strFolder + OrEmpty(bigFont), nullptr);
    font.Load(strFolder + kBaseFontFile, nullptr);
}

CString DrawingFolder(const char* fontsFolder)
{
    return IsEmpty(fontsFolder) ? VelmoraLibraryFolder() + "\\Fonts\\" : CString(fontsFolder);
}

void Paint(const CShxGroup& group, long hdc)
{
    CShxDCPainter dc(reinterpret_cast<HDC>((LONG_PTR)hdc));
    group.Draw(dc);
}

bool DrawPlaced(const char* text, const char* fontsFolder, const char* bigFont, const _FontDispPurpoAdjParam* pFormat,
                long hdc, PlaceFn place)
{
    if (IsEmpty(text) || hdc == 0)
        return false;
    CShxFont font;
    if (pFormat != nullptr)
        font.SetFormat(*pFormat);
    LoadFonts(font, Absolute(DrawingFolder(fontsFolder)), bigFont);
    CShxGroup group;
    (font.*place)(text, group);
    Paint(group, hdc);
    return true;
}

// The fitting layout of a block whose fonts folder is strFolder, with that folder current.
void LayOut(_FontDispPurpoAdjParam& block, const CString& strFolder, CShxGroup& group)
{
    const CString strAbsolute = Absolute(strFolder);
    CCurrentFolderScope current(strAbsolute);
    _FontDispPurpoAdjParam::AssignField(block.fontsFolder, strFolder);
    CShxFont font;
    font.SetFormat(block);
    LoadFonts(font, strAbsolute, block.bigFont);
    font.LayoutText(block, group);
}

} // namespace

bool VELMORAAPI ShapeDrawInfo(const char* text, const char* fontsFolder, const char* bigFont, CPoint point, CRect rect,
                              double a, double b, long hdc)
{
    return DrawPlaced(text, fontsFolder, bigFont, nullptr, hdc, &CShxFont::PlaceTextRotateFirst);
}

bool VELMORAAPI ShapeDrawInfoEx(const char* text, const char* fontsFolder, const char* bigFont,
                                _FontDispPurpoAdjParam block, long hdc)
{
    TerminateFields(block);
    return DrawPlaced(text, fontsFolder, bigFont, &block, hdc, &CShxFont::PlaceText);
}

bool VELMORAAPI ShapeDrawInfoEx_Ex(_FontDispPurpoAdjParam block)
{
    TerminateFields(block);
    return DrawPlaced(block.text, block.fontsFolder, block.bigFont, &block, block.hdc, &CShxFont::PlaceText);
}

bool VELMORAAPI ShapeDrawInfoEx_Ex_(_FontDispPurpoAdjParam block)
{
    TerminateFields(block);
    if (IsEmpty(block.text) || block.hdc == 0)
        return false;
    CShxGroup group;
    LayOut(block, DrawingFolder(block.fontsFolder), group);
    Paint(group, block.hdc);
    return true;
}

CSArray<Vertex>* VELMORAAPI ShapePointsArr(_FontDispPurpoAdjParam block)
{
    TerminateFields(block);
    if (IsEmpty(block.text))
        return nullptr;
    if (IsEmpty(block.bigFont))
        _FontDispPurpoAdjParam::AssignField(block.bigFont, kDefaultBigFont);
    CString strFolder = VelmoraLibraryFolder();
    if (!IsEmpty(block.fontsFolder))
        strFolder = CString(block.fontsFolder).Find('\\') >= 0 ? CString(block.fontsFolder)
                                                                : strFolder + block.fontsFolder + "\\";
    CShxGroup group;
    LayOut(block, strFolder, group);
    group.EmitPoints();
    return g_pVertexList;
}

bool VELMORAAPI kzr_TextPloterFormat(int& count, int* xs, int* ys, const char* text, const char* bigFont,
                                     const char* fontsFolder, const int& x, const int& y, const double& width,
                                     const double& height, const double& spacing, const double& angle,
                                     const double& factor)
{
    if (IsEmpty(text) || xs == nullptr || ys == nullptr)
        return false;
    CSArray<Vertex>* pList =
        ShapePointsArr(ShxPlotterFormat(text, bigFont, fontsFolder, x, y, width, height, spacing, angle, factor));
    if (pList == nullptr)
        return false;
    if (pList->GetSize() < 1) {
        count = 0;
        return false;
    }
    count = ShxPlotterPairs(*pList, xs, ys, kVelmoraMaxPlotPoints);
    pList->RemoveAll();
    return true;
}
