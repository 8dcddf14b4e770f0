// The main frame's ways of opening styles: the library commands, image files, scans and
// dropped files.
#include "MainFrm.h"

#include "CorvaneApp.h"
#include "ScanLibrary.h"
#include "resource.h"

namespace {
const char kImageFilter[] = "BMP File(*.bmp)|*.bmp|GIF File(*.gif)|*.gif|JPG File(*.jpg)|*.jpg|PCX File(*.pcx)|*.pcx|"
                            "TGA File(*.tga)|*.tga|TIF File(*.tif)|*.tif|All File(*.*)|*.*||";

CCorvaneApp* App() { return static_cast<CCorvaneApp*>(AfxGetApp()); }
} // namespace

void CMainFrame::OnOpenLibrary(UINT nID)
{
    int nKind = nID == ID_OPEN_FABRIC        ? libraryFabric
                : nID == ID_OPEN_PARTS       ? libraryPart
                : nID == ID_OPEN_DECORATIONS ? libraryDecoration
                                             : libraryTemplate;
    CCorvaneApp* pApp = App();
    pApp->m_nLibraryKind = nKind;
    pApp->OpenStyle();
    pApp->m_nLibraryKind = libraryStyle;
}

void CMainFrame::OnReadImageFile()
{
    CFileDialog dlg(TRUE, m_strImageExt, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kImageFilter, this);
    dlg.m_ofn.nFilterIndex = (DWORD)m_nImageFilter;
    if (dlg.DoModal() != IDOK)
        return;
    m_nImageFilter = (int)dlg.m_ofn.nFilterIndex;
    m_strImageExt = "*." + dlg.GetFileExt();
    App()->OpenDocumentFile(dlg.GetPathName());
}

void CMainFrame::OnScanningInput()
{
    CScanLibrary& scanner = CScanLibrary::Get();
    HGLOBAL hDib = scanner.AcquireNative(m_hWnd, 0);
    if (hDib != nullptr) {
        // The stand-ins' scans are 24-bit, but a source with a colour table gives one.
        if (HPALETTE hPalette = scanner.CreateDibPalette(hDib))
            DeleteObject(hPalette);
    }
    // A picture nobody took (an earlier scan whose new style failed) goes now.
    if (g_hScannedPicture != nullptr)
        GlobalFree(g_hScannedPicture);
    g_hScannedPicture = hDib;
    if (hDib == nullptr)
        return;
    CCorvaneApp* pApp = App();
    pApp->m_bNewFromScan = TRUE;
    pApp->OpenStyle();
    pApp->m_bNewFromScan = FALSE;
    if (g_hScannedPicture != nullptr) {
        GlobalFree(g_hScannedPicture);
        g_hScannedPicture = nullptr;
    }
}

void CMainFrame::OnDropFiles(HDROP hDropInfo)
{
    UINT nFiles = DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nFiles; i++) {
        WCHAR szName[MAX_PATH];
        if (DragQueryFileW(hDropInfo, i, szName, MAX_PATH) > 0)
            App()->OpenDocumentFile(AfxWideToGbk(szName).c_str());
    }
    DragFinish(hDropInfo);
}
