// Printing a view: preparing the printer, the page loop, and the printing box whose Cancel
// the abort procedure watches.
#include "fwapp.h"
#include "fwdlgtpl.h"
#include "fwframe.h"
#include "fwres.h"
#include "fwservices.h"
#include "fwstate.h"
#include "fwtext.h"
#include "fwview.h"

// ---------------------------------------------------------------- CPrintInfo

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_HIDEPRINTTOFILE)),
      m_bDirect(FALSE), m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(1),
      m_lpUserData(nullptr)
{
    SetMinPage(1);
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
    m_strPageDesc = AfxLoadStandardString(AFX_IDS_PREVIEW_PAGEDESC);
}

CPrintInfo::~CPrintInfo()
{
    // The printer blocks are the application's; only the device context is the dialog's.
    m_pPD->m_pd.hDevMode = m_pPD->m_pd.hDevNames = nullptr;
    delete m_pPD;
}

void CPrintInfo::SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = (WORD)nMinPage; }
void CPrintInfo::SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = (WORD)nMaxPage; }
UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }
UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
UINT CPrintInfo::GetFromPage() const { return (UINT)m_pPD->GetFromPage(); }
UINT CPrintInfo::GetToPage() const { return (UINT)m_pPD->GetToPage(); }

// ---------------------------------------------------------------- preparing

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    PRINTDLGW& pd = pInfo->m_pPD->m_pd;
    // Without any printer the system's dialog would tell the user in a box of its own.
    if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pd)) {
        AfxMessageBox(AfxLoadStandardString(AFX_IDP_NO_PRINTER), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (pd.nMaxPage < pd.nMinPage)
        pd.nMaxPage = pd.nMinPage;
    pd.nFromPage = pd.nMinPage;
    pd.nToPage = pd.nMaxPage;
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION); // every page, on the program's printer
    } else {
        pd.Flags |= PD_RETURNDC;
        if (pApp->DoPrintDialog(pInfo->m_pPD) != IDOK)
            return FALSE;
    }
    if (pd.hDC == nullptr && pInfo->m_pPD->CreatePrinterDC() == nullptr) {
        AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_PRINTER_DC), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages == 2 ? 2 : 1;
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView*) { OnEndPrinting(pDC, pInfo); }

// ---------------------------------------------------------------- the printing box

namespace {
// One job at a time per thread: the box's Cancel and the abort procedure share this.
struct CPrintJob {
    HWND hBox = nullptr;
    BOOL bUserAbort = FALSE;
};
thread_local CPrintJob* t_pJob;

// Lets the printing box (and the rest of the program) go on while GDI works.
BOOL PumpPrintMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage((int)msg.wParam);
            t_pJob->bUserAbort = TRUE;
            break;
        }
        if (t_pJob->hBox == nullptr || !::IsDialogMessageW(t_pJob->hBox, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return !t_pJob->bUserAbort;
}

BOOL CALLBACK AbortProc(HDC, int)
{
    if (t_pJob == nullptr)
        return TRUE;
    // GDI lies between here and the program: nothing may unwind through it.
    try {
        return PumpPrintMessages();
    } catch (...) {
        if (!AfxReportCurrentException() && !AfxGetThreadState()->pending)
            AfxGetThreadState()->pending = std::current_exception();
        t_pJob->bUserAbort = TRUE;
        return FALSE;
    }
}

const WORD kBoxPage = 100, kBoxDocument = 101, kBoxPrinter = 102;

class CPrintingBox : public CDialog {
public:
    BOOL Make(CWnd* pOwner, const CString& document, const CString& printer, const CString& port)
    {
        std::wstring caption = AfxGbkToWide(AfxGetAppName());
        bool bChinese = AfxGetStandardTextLanguage() == LANG_CHINESE;
        CMemDialogTemplate tpl(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, caption.c_str(), 160,
                               80, bChinese ? L"\x5B8B\x4F53" : L"MS Shell Dlg", bChinese ? 9 : 8);
        std::wstring printing = AfxGbkToWide(AfxLoadStandardString(AFX_IDS_PRINTING));
        std::wstring cancel = AfxGbkToWide(AfxLoadStandardString(AFX_IDS_CANCEL));
        tpl.AddControl(CMemDialogTemplate::statictext, 0xFFFF, printing.c_str(), SS_CENTER, 4, 6, 152, 8);
        tpl.AddControl(CMemDialogTemplate::statictext, kBoxDocument, L"", SS_CENTER | SS_NOPREFIX, 4, 16, 152, 8);
        tpl.AddControl(CMemDialogTemplate::statictext, kBoxPrinter, L"", SS_CENTER | SS_NOPREFIX, 4, 26, 152, 8);
        tpl.AddControl(CMemDialogTemplate::statictext, kBoxPage, L"", SS_CENTER, 4, 38, 152, 8);
        tpl.AddControl(CMemDialogTemplate::button, IDCANCEL, cancel.c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP, 55, 58,
                       50, 14);
        if (!CreateFromMemory(tpl.Get(), pOwner))
            return FALSE;
        SetDlgItemText(kBoxDocument, document);
        CString on;
        AfxFormatString1(on, AFX_IDS_PRINTONPORT, port);
        SetDlgItemText(kBoxPrinter, printer + " " + on);
        ShowWindow(SW_SHOW);
        UpdateWindow();
        return TRUE;
    }

    void ShowPage(UINT nPage)
    {
        CString number, text;
        number.Format("%u", nPage);
        AfxFormatString1(text, AFX_IDS_PRINTPAGENUM, number);
        SetDlgItemText(kBoxPage, text);
        ::UpdateWindow(::GetDlgItem(m_hWnd, kBoxPage));
    }

    void OnCancel() override
    {
        if (t_pJob != nullptr)
            t_pJob->bUserAbort = TRUE;
        ShowWindow(SW_HIDE);
    }
};

// Everything the job changed goes back, however the job ends.
struct CJobScope {
    CJobScope(CWnd* pOwner) : m_pOwner(pOwner), m_pOuter(t_pJob)
    {
        t_pJob = &m_job;
        if (m_pOwner != nullptr && m_pOwner->IsWindowEnabled()) {
            m_pOwner->EnableWindow(FALSE);
            m_bEnabled = TRUE;
        }
    }
    ~CJobScope()
    {
        if (m_bEnabled)
            m_pOwner->EnableWindow(TRUE);
        if (m_box.m_hWnd != nullptr)
            m_box.DestroyWindow();
        t_pJob = m_pOuter;
    }
    CWnd* m_pOwner;
    CPrintJob* m_pOuter;
    CPrintJob m_job;
    CPrintingBox m_box;
    BOOL m_bEnabled = FALSE;
};
} // namespace

// ---------------------------------------------------------------- the print command

void CView::OnFilePrint()
{
    const MSG* pMsg = GetCurrentMessage();
    PrintDocument(pMsg != nullptr && pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT);
}

void CView::PrintDocument(BOOL bDirect)
{
    CPrintInfo info;
    info.m_bDirect = bDirect;
    if (!OnPreparePrinting(&info))
        return;
    HDC hPrinter = info.m_pPD->m_pd.hDC;
    if (hPrinter == nullptr)
        return; // the view prepared without DoPreparePrinting and made no printer
    CString title = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    if (title.IsEmpty())
        title = AfxGetAppName();

    CDC dc;
    dc.Attach(hPrinter);
    dc.m_bPrinting = TRUE;
    struct CDetach {
        CDC& dc;
        ~CDetach() { dc.Detach(); } // the dialog owns the printer's context
    } detach{dc};

    CWnd* pOwner = GetTopLevelParent();
    BOOL bError = FALSE, bStarted = FALSE;
    {
        CJobScope job(pOwner);
        OnBeginPrinting(&dc, &info);
        job.m_box.Make(pOwner, title, info.m_pPD->GetDeviceName(), info.m_pPD->GetPortName());
        struct CEndPrinting {
            CView* pView;
            CDC* pDC;
            CPrintInfo* pInfo;
            BOOL* pStarted;
            BOOL bDone;
            // A failure in the program's own printing still ends the job and the printing.
            ~CEndPrinting()
            {
                if (bDone)
                    return;
                if (*pStarted)
                    pDC->AbortDoc();
                try {
                    pView->OnEndPrinting(pDC, pInfo);
                } catch (...) {
                }
            }
        } endPrinting{this, &dc, &info, &bStarted, FALSE};

        dc.SetAbortProc(&AbortProc);
        if (dc.StartDoc(title) <= 0) {
            bError = TRUE;
            AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_TO_START_PRINT), MB_OK | MB_ICONEXCLAMATION);
        } else {
            bStarted = TRUE;
            UINT nFrom = info.GetFromPage(), nTo = info.GetToPage();
            if (nFrom < info.GetMinPage())
                nFrom = info.GetMinPage();
            if (nTo > info.GetMaxPage())
                nTo = info.GetMaxPage();
            for (info.m_nCurPage = nFrom; info.m_nCurPage <= nTo; ++info.m_nCurPage) {
                info.m_bContinuePrinting = TRUE;
                OnPrepareDC(&dc, &info);
                if (!info.m_bContinuePrinting)
                    break;
                job.m_box.ShowPage(info.m_nCurPage);
                info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
                dc.DPtoLP(&info.m_rectDraw);
                if (dc.StartPage() <= 0) {
                    bError = TRUE;
                    break;
                }
                // Starting a page may have reset the context's mapping.
                OnPrepareDC(&dc, &info);
                OnPrint(&dc, &info);
                if (dc.EndPage() <= 0) {
                    bError = TRUE;
                    break;
                }
                if (!PumpPrintMessages()) {
                    bError = TRUE; // cancelled
                    break;
                }
                AfxRethrowPendingException();
            }
            if (job.m_job.bUserAbort)
                bError = TRUE;
        }
        endPrinting.bDone = TRUE;
        OnEndPrinting(&dc, &info);
        BOOL bCancelled = job.m_job.bUserAbort;
        if (bStarted) {
            if (bError)
                dc.AbortDoc();
            else if (dc.EndDoc() <= 0)
                bError = TRUE;
        }
        AfxRethrowPendingException();
        if (bStarted && bError && !bCancelled)
            AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_PRINTING), MB_OK | MB_ICONEXCLAMATION);
    }
}
