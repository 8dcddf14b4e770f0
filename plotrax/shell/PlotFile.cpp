#include "PlotFile.h"

#include "Language.h"
#include "OutputOptions.h"
#include "PlotFiles.h"
#include "PlotraxApp.h"
#include "SheetLayout.h"

#include <string>
#include <vector>

namespace {
std::string Setting(LPCTSTR lpszName)
{
    const CString s = AfxGetApp()->GetProfileString("PRINT", lpszName, "");
    return std::string((LPCTSTR)s, (size_t)s.GetLength());
}

void ShowPlotMessage(LPCTSTR lpszEnglish, LPCTSTR lpszChinese, UINT nIcon)
{
    CWnd* pMain = AfxGetMainWnd();
    AfxShowMessageBox(pMain != nullptr ? pMain->GetSafeHwnd() : nullptr, LanguageText(lpszEnglish, lpszChinese),
                      LanguageText("Pattern Output Center", "样片绘图输出"), MB_OK | nIcon);
}
} // namespace

CString StrokeFontPath() { return PlotraxApp()->m_profile.m_strPatternFolder + "\\draw.fnt"; }

PlotFileResult WritePlotFile(LPCTSTR lpszFile, int nType, int nPage)
{
    if (!IsSimplePlotType(nType) && !IsBandedPlotType(nType))
        return plotFileNone;
    CFile file;
    CFileException error;
    if (!file.Open(lpszFile, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite, &error)) {
        error.ReportError();
        return plotFileFailed;
    }
    const PlotFileResult result = WritePlotFileTo(file, nType, nPage);
    try {
        file.Close();
    } catch (CFileException* e) {
        if (result == plotFileWritten)
            e->ReportError();
        e->Delete();
        return plotFileFailed;
    }
    return result;
}

PlotFileResult WritePlotFileTo(CFile& file, int nType, int nPage)
{
    PlotSettings settings;
    settings.nType = nType;
    settings.nPage = nPage;
    settings.dXScale = PlotFactorOf(Setting("XSCALE"));
    settings.dYScale = PlotFactorOf(Setting("YSCALE"));
    settings.strOutlineTool = Setting("WAIXIANMAN");
    std::vector<uint8_t> font;
    // Read by its full path once per plot; the glyphs come from memory.
    if (IsBandedPlotType(nType) && ReadStrokeFontFile(StrokeFontPath(), font))
        settings.pStrokeFont = &font;

    CPlotFileOutput out(file);
    const PlotResult result = g_sheetLayout.WritePlot(out, settings);
    if (result == plotNoWriter)
        return plotFileNone;
    if (!out.Finish() || result == plotWriteFailed) {
        if (CFileException* e = out.Error())
            e->ReportError();
        return plotFileFailed;
    }
    if (result == plotNoPattern)
        ShowPlotMessage("No Pattern", "无样片！", MB_ICONINFORMATION);
    else if (result == plotNoFont)
        ShowPlotMessage("Font File 'draw.fnt' Not Exist,Or Not Enoug Memory", "字体文件draw.fnt不存在,或内存不够",
                        MB_ICONERROR);
    return plotFileWritten;
}
