#include "fwcommdlg.h"
#include "core/gbk.h"
#include "fwapp.h"
#include "fwfile.h"
#include "fwservices.h"
#include "fwtext.h"

#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {
std::wstring Wide(LPCTSTR s) { return AfxGbkToWide(s); }

void FaceToWide(const LOGFONTA& a, LOGFONTW& w)
{
    memcpy(&w, &a, offsetof(LOGFONTW, lfFaceName));
    std::wstring face = AfxGbkToWide(a.lfFaceName, (int)strnlen(a.lfFaceName, LF_FACESIZE));
    lstrcpynW(w.lfFaceName, face.c_str(), LF_FACESIZE);
}

void FaceToGbk(const LOGFONTW& w, LOGFONTA& a)
{
    memcpy(&a, &w, offsetof(LOGFONTA, lfFaceName));
    std::string face = AfxWideToGbk(w.lfFaceName);
    AfxCopyGbk(a.lfFaceName, face.c_str(), LF_FACESIZE);
}

// The text at a character offset of a DEVNAMES block, when it lies whole inside the block.
bool DevNamesField(HGLOBAL hDevNames, int nField, std::wstring& out)
{
    if (hDevNames == nullptr)
        return false;
    SIZE_T size = ::GlobalSize(hDevNames);
    const DEVNAMES* p = static_cast<const DEVNAMES*>(::GlobalLock(hDevNames));
    if (p == nullptr)
        return false;
    bool ok = false;
    if (size >= sizeof(DEVNAMES)) {
        WORD off = nField == 0 ? p->wDriverOffset : nField == 1 ? p->wDeviceOffset : p->wOutputOffset;
        size_t chars = size / sizeof(wchar_t);
        const wchar_t* base = reinterpret_cast<const wchar_t*>(p);
        if (off < chars) {
            size_t n = wcsnlen(base + off, chars - off);
            if (n < chars - off) {
                out.assign(base + off, n);
                ok = true;
            }
        }
    }
    ::GlobalUnlock(hDevNames);
    return ok;
}
} // namespace

// ---------------------------------------------------------------- CCommonDialog

CCommonDialog::CCommonDialog(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }

void CCommonDialog::OnOK() { EndDialog(IDOK); }
void CCommonDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CCommonDialog::AnswerFromTest(HWND& hwndOwner, INT_PTR* pResult)
{
    if (hwndOwner == nullptr)
        hwndOwner = ModalOwner();
    m_nModalResult = IDCANCEL;
    if (!AfxRunDialogTestHook(this))
        return FALSE;
    *pResult = m_nModalResult;
    return TRUE;
}

// ---------------------------------------------------------------- CFontDialog

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd)
{
    memset(&m_cf, 0, sizeof(m_cf));
    memset(&m_lf, 0, sizeof(m_lf));
    m_szStyleName[0] = '\0';
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.lpLogFont = &m_lf;
    m_cf.lpszStyle = m_szStyleName;
    m_cf.Flags = dwFlags;
    if (lplfInitial != nullptr) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter != nullptr) {
        m_cf.hDC = pdcPrinter->m_hDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

INT_PTR CFontDialog::DoModal()
{
    INT_PTR nResult;
    if (AnswerFromTest(m_cf.hwndOwner, &nResult))
        return nResult;
    LOGFONTW lf;
    FaceToWide(m_lf, lf);
    wchar_t style[64] = {};
    std::wstring startStyle = Wide(m_szStyleName);
    lstrcpynW(style, startStyle.c_str(), 64);
    CHOOSEFONTW cf = {};
    cf.lStructSize = sizeof(cf);
    cf.hwndOwner = m_cf.hwndOwner;
    cf.hDC = m_cf.hDC;
    cf.lpLogFont = &lf;
    cf.Flags = m_cf.Flags & ~(CF_ENABLEHOOK | CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE);
    cf.rgbColors = m_cf.rgbColors;
    cf.lpszStyle = style;
    cf.nSizeMin = m_cf.nSizeMin;
    cf.nSizeMax = m_cf.nSizeMax;
    if (!::ChooseFontW(&cf))
        return IDCANCEL;
    FaceToGbk(lf, m_lf);
    m_cf.iPointSize = cf.iPointSize;
    m_cf.rgbColors = cf.rgbColors;
    m_cf.nFontType = cf.nFontType;
    std::string chosenStyle = AfxWideToGbk(style);
    AfxCopyGbk(m_szStyleName, chosenStyle.c_str(), (int)sizeof(m_szStyleName));
    return IDOK;
}

// ---------------------------------------------------------------- CColorDialog

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    memset(&m_cc, 0, sizeof(m_cc));
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    if (clrInit != 0) {
        m_cc.rgbResult = clrInit;
        m_cc.Flags |= CC_RGBINIT;
    }
}

COLORREF* PASCAL CColorDialog::GetSavedCustomColors()
{
    static COLORREF s_custom[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return s_custom;
}

INT_PTR CColorDialog::DoModal()
{
    INT_PTR nResult;
    if (AnswerFromTest(m_cc.hwndOwner, &nResult))
        return nResult;
    CHOOSECOLORW cc = {};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = m_cc.hwndOwner;
    cc.rgbResult = m_cc.rgbResult;
    cc.lpCustColors = m_cc.lpCustColors;
    cc.Flags = m_cc.Flags & ~(CC_ENABLEHOOK | CC_ENABLETEMPLATE | CC_ENABLETEMPLATEHANDLE);
    if (!::ChooseColorW(&cc))
        return IDCANCEL;
    m_cc.rgbResult = cc.rgbResult;
    return IDOK;
}

// ---------------------------------------------------------------- CPrintDialog

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    memset(&m_pd, 0, sizeof(m_pd));
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = m_pd.nMaxPage = 1;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog()
{
    if (m_pd.hDC != nullptr)
        ::DeleteDC(m_pd.hDC);
}

INT_PTR CPrintDialog::DoModal()
{
    INT_PTR nResult;
    if (AnswerFromTest(m_pd.hwndOwner, &nResult))
        return nResult;
    m_pd.Flags &= ~(PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK | PD_ENABLEPRINTTEMPLATE | PD_ENABLESETUPTEMPLATE);
    return ::PrintDlgW(&m_pd) ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    // Without any printer the system would tell the user in a box of its own.
    m_pd.Flags |= PD_RETURNDEFAULT | PD_NOWARNING;
    BOOL bOk = ::PrintDlgW(&m_pd);
    m_pd.Flags &= ~(PD_RETURNDEFAULT | PD_NOWARNING);
    return bOk;
}

int CPrintDialog::GetCopies() const
{
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODEW pMode = GetDevMode();
        if (pMode != nullptr && (pMode->dmFields & DM_COPIES))
            return pMode->dmCopies;
    }
    return m_pd.nCopies;
}

LPDEVMODEW CPrintDialog::GetDevMode() const
{
    if (m_pd.hDevMode == nullptr || ::GlobalSize(m_pd.hDevMode) < offsetof(DEVMODEW, dmFormName))
        return nullptr;
    LPDEVMODEW p = static_cast<LPDEVMODEW>(::GlobalLock(m_pd.hDevMode));
    if (p != nullptr)
        ::GlobalUnlock(m_pd.hDevMode); // a movable block stays where it is while nothing resizes it
    return p;
}

CString CPrintDialog::GetDeviceName() const { return AfxGetDevNamesText(m_pd.hDevNames, 1); }
CString CPrintDialog::GetDriverName() const { return AfxGetDevNamesText(m_pd.hDevNames, 0); }
CString CPrintDialog::GetPortName() const { return AfxGetDevNamesText(m_pd.hDevNames, 2); }

HDC CPrintDialog::CreatePrinterDC()
{
    HDC hDC = AfxCreateDC(m_pd.hDevNames, m_pd.hDevMode);
    if (hDC != nullptr) {
        if (m_pd.hDC != nullptr)
            ::DeleteDC(m_pd.hDC);
        m_pd.hDC = hDC;
    }
    return hDC;
}

CString AFXAPI AfxGetDevNamesText(HGLOBAL hDevNames, int nField)
{
    std::wstring text;
    return DevNamesField(hDevNames, nField, text) ? CString(text.c_str()) : CString();
}

HDC AFXAPI AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    std::wstring driver, device, output;
    if (!DevNamesField(hDevNames, 0, driver) || !DevNamesField(hDevNames, 1, device) ||
        !DevNamesField(hDevNames, 2, output))
        return nullptr;
    // The block's own sizes are claims the printer driver would read past.
    const DEVMODEW* pDevMode = nullptr;
    SIZE_T size = hDevMode != nullptr ? ::GlobalSize(hDevMode) : 0;
    if (size >= offsetof(DEVMODEW, dmFields)) {
        pDevMode = static_cast<const DEVMODEW*>(::GlobalLock(hDevMode));
        if (pDevMode != nullptr && (SIZE_T)pDevMode->dmSize + pDevMode->dmDriverExtra > size) {
            ::GlobalUnlock(hDevMode);
            pDevMode = nullptr;
        }
    }
    HDC hDC = ::CreateDCW(driver.c_str(), device.c_str(), output.c_str(), pDevMode);
    if (pDevMode != nullptr)
        ::GlobalUnlock(hDevMode);
    return hDC;
}
