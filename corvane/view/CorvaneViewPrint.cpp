// Printing of the style view: one page per open style window, the active one first, each
// page showing the whole picture placed by the main frame's print settings.
#include "ChildFrm.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "MainFrm.h"
#include "PrintLayout.h"

#include <cstddef>
#include <string>

namespace {
const char kNoPrinterDCText[] = "Could not create printer DC";

CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

// A DEVNAMES block of UTF-16 names: every offset inside the block and every name ended
// within it, so that a damaged block names no device past its end.
BOOL ReadDeviceNames(const void* pBlock, SIZE_T nSize, std::wstring& driver, std::wstring& device, std::wstring& output)
{
    if (pBlock == nullptr || nSize < sizeof(DEVNAMES))
        return FALSE;
    const DEVNAMES* pNames = static_cast<const DEVNAMES*>(pBlock);
    const WCHAR* pChars = static_cast<const WCHAR*>(pBlock);
    const SIZE_T nChars = nSize / sizeof(WCHAR);
    auto take = [&](WORD wOffset, std::wstring& name) {
        if (wOffset < sizeof(DEVNAMES) / sizeof(WCHAR) || wOffset >= nChars)
            return FALSE;
        SIZE_T n = wOffset;
        while (n < nChars && pChars[n] != 0)
            n++;
        if (n == nChars)
            return FALSE;
        name.assign(pChars + wOffset, n - wOffset);
        return TRUE;
    };
    return take(pNames->wDriverOffset, driver) && take(pNames->wDeviceOffset, device) &&
           take(pNames->wOutputOffset, output) && !device.empty();
}

BOOL IsDeviceMode(const void* pBlock, SIZE_T nSize)
{
    if (pBlock == nullptr || nSize < offsetof(DEVMODEW, dmFields))
        return FALSE;
    const DEVMODEW* pMode = static_cast<const DEVMODEW*>(pBlock);
    return pMode->dmSize >= offsetof(DEVMODEW, dmFields) && (SIZE_T)pMode->dmSize + pMode->dmDriverExtra <= nSize;
}

// A printer context made from the names alone, or null; the blocks are unlocked again.
HDC CreateDefaultPrinterDC(HGLOBAL hDevNames, HGLOBAL hDevMode, BOOL& bHasMode)
{
    bHasMode = FALSE;
    void* pMode = hDevMode != nullptr ? ::GlobalLock(hDevMode) : nullptr;
    void* pNames = hDevNames != nullptr ? ::GlobalLock(hDevNames) : nullptr;
    HDC hDC = nullptr;
    bHasMode = IsDeviceMode(pMode, pMode != nullptr ? ::GlobalSize(hDevMode) : 0);
    std::wstring driver, device, output;
    if (bHasMode && ReadDeviceNames(pNames, pNames != nullptr ? ::GlobalSize(hDevNames) : 0, driver, device, output))
        hDC = ::CreateDCW(driver.c_str(), device.c_str(), output.c_str(), nullptr);
    if (pNames != nullptr)
        ::GlobalUnlock(hDevNames);
    if (pMode != nullptr)
        ::GlobalUnlock(hDevMode);
    return hDC;
}
} // namespace

int CCorvaneView::PrintPageCount() const
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr || pFrame->m_pActiveView != this)
        return 1;
    int nCount = 0;
    CWnd* pClient = CWnd::FromHandle(pFrame->m_hWndMDIClient);
    for (CWnd* p = pClient->GetWindow(GW_CHILD); p != nullptr; p = p->GetWindow(GW_HWNDNEXT))
        if (DYNAMIC_DOWNCAST(CMDIChildWnd, p) != nullptr)
            nCount++;
    return nCount > 0 ? nCount : 1;
}

BOOL CCorvaneView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr)
        pFrame->DestroyColorBoxes();
    BOOL bPrepared;
    PRINTDLGW pd = {};
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->GetPrinterDeviceDefaults(&pd) && pd.hDevMode != nullptr) {
        BOOL bHasMode = FALSE;
        HDC hDC = CreateDefaultPrinterDC(pd.hDevNames, pd.hDevMode, bHasMode);
        if (hDC != nullptr) {
            pInfo->SetMaxPage((UINT)PrintPageCount());
            ::DeleteDC(hDC);
            bPrepared = DoPreparePrinting(pInfo);
        } else {
            AfxMessageBox(kNoPrinterDCText, MB_OK);
            bPrepared = FALSE;
        }
    } else {
        bPrepared = DoPreparePrinting(pInfo);
    }
    // Printing that does not start ends nowhere: the colour boxes come back now.
    if (!bPrepared && pFrame != nullptr)
        pFrame->ShowColorBoxes();
    return bPrepared;
}

void CCorvaneView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CCorvaneView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr || pFrame->m_pActiveView != this)
        return;
    CWnd* pChild = pFrame->MDIGetActive();
    for (UINT nPage = 1; pChild != nullptr && nPage < pInfo->m_nCurPage; nPage++)
        pChild = pChild->GetWindow(GW_HWNDNEXT);
    CChildFrame* pFrameOfPage = DYNAMIC_DOWNCAST(CChildFrame, pChild);
    if (pFrameOfPage != nullptr && pFrameOfPage->m_pView != nullptr)
        pFrameOfPage->m_pView->OnDraw(pDC);
}

void CCorvaneView::OnEndPrinting(CDC*, CPrintInfo*)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->ShowColorBoxes();
}

void CCorvaneView::DrawPrintedPage(CDC* pDC)
{
    CCorvaneDoc* pDoc = GetDocument();
    CMainFrame* pFrame = MainFrame();
    if (pDoc == nullptr || pFrame == nullptr || m_hImage == nullptr)
        return;
    const int nWidth = pDoc->m_nImageWidth, nHeight = pDoc->m_nImageHeight;
    // A view never painted has not measured itself on the screen yet.
    if (m_dScreenWidthIn == 0.0) {
        HDC hScreen = ::GetDC(nullptr);
        m_dScreenWidthIn = (double)nWidth / ::GetDeviceCaps(hScreen, LOGPIXELSX);
        m_dScreenHeightIn = (double)nHeight / ::GetDeviceCaps(hScreen, LOGPIXELSY);
        ::ReleaseDC(nullptr, hScreen);
    }
    const PrintSettings settings = {pFrame->m_nPrintMode, pFrame->m_nEdgeMode, pFrame->m_dPrintScale,
                                    pFrame->m_fTopEdge, pFrame->m_fLeftEdge};
    const PrintDevice device = {pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY),
                                pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)};
    const PrintPlacement at = PlacePrintedImage(settings, device, nWidth, nHeight, m_dScreenWidthIn, m_dScreenHeightIn);
    HGLOBAL hDib = DdbToDib(m_hImage, nullptr);
    if (hDib == nullptr)
        return;
    const CRect rcDst(at.m_nLeft, at.m_nTop, at.m_nLeft + at.m_nWidth, at.m_nTop + at.m_nHeight);
    const CRect rcSrc(0, 0, nWidth, nHeight);
    DibBlt(pDC->m_hDC, &rcDst, hDib, &rcSrc);
    GlobalFree(hDib);
}
