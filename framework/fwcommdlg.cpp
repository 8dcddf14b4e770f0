#include "fwcommdlg.h"
#include "core/gbk.h"
#include "fwapp.h"
#include "fwfile.h"
#include "fwservices.h"
#include "fwtext.h"

#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {
std::wstring Wide(LPCTSTR s) { return AfxGbkToWide(s); }
LPCWSTR OrNull(const std::wstring& w, LPCTSTR original) { return original != nullptr ? w.c_str() : nullptr; }

// "a\0b\0\0" lists (filters) to UTF-16; null stays null.
std::wstring WideList(LPCTSTR list)
{
    std::wstring out;
    if (list == nullptr)
        return out;
    for (LPCTSTR p = list; *p != '\0'; p += strlen(p) + 1) {
        out += AfxGbkToWide(p);
        out += L'\0';
    }
    out += L'\0';
    return out;
}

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

// ---------------------------------------------------------------- CFileDialog

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog)
{
    memset(&m_ofn, 0, sizeof(m_ofn));
    m_szFileName[0] = m_szFileTitle[0] = '\0';
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = (DWORD)sizeof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    if (lpszDefExt != nullptr) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName != nullptr)
        AfxCopyGbk(m_szFileName, lpszFileName, _MAX_PATH);
    if (lpszFilter != nullptr) {
        // "|" ends each part; only where it stands as a character of its own.
        m_strFilter = lpszFilter;
        m_strFilter.Replace('|', '\0');
        m_strFilter += '\0';
        m_ofn.lpstrFilter = m_strFilter;
    }
}

namespace {
void SetOffsets(OPENFILENAME& ofn)
{
    CString path = ofn.lpstrFile;
    int slash = path.ReverseFind('\\');
    ofn.nFileOffset = (WORD)(slash + 1);
    CString name = path.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    ofn.nFileExtension = dot >= 0 ? (WORD)(slash + 1 + dot + 1) : 0;
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0)
        AfxCopyGbk(ofn.lpstrFileTitle, name, (int)ofn.nMaxFileTitle);
}
} // namespace

INT_PTR CFileDialog::DoModal()
{
    INT_PTR nResult;
    if (AnswerFromTest(m_ofn.hwndOwner, &nResult))
        return nResult == IDOK && CheckTestAnswer() ? IDOK : IDCANCEL;

    std::wstring filter = WideList(m_ofn.lpstrFilter);
    std::wstring initialDir = Wide(m_ofn.lpstrInitialDir), title = Wide(m_ofn.lpstrTitle),
                 defExt = Wide(m_ofn.lpstrDefExt);
    DWORD nMax = m_ofn.nMaxFile > MAX_PATH ? m_ofn.nMaxFile : MAX_PATH;
    std::vector<wchar_t> file((size_t)nMax + 1, L'\0');
    std::wstring start = Wide(m_ofn.lpstrFile);
    lstrcpynW(file.data(), start.c_str(), (int)nMax);

    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_ofn.hwndOwner;
    ofn.lpstrFilter = m_ofn.lpstrFilter != nullptr ? filter.c_str() : nullptr;
    ofn.nFilterIndex = m_ofn.nFilterIndex;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = nMax;
    ofn.lpstrInitialDir = OrNull(initialDir, m_ofn.lpstrInitialDir);
    ofn.lpstrTitle = OrNull(title, m_ofn.lpstrTitle);
    ofn.lpstrDefExt = OrNull(defExt, m_ofn.lpstrDefExt);
    // Hooks and child templates of the 8-bit form do not carry over.
    ofn.Flags = (m_ofn.Flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE | OFN_ALLOWMULTISELECT)) |
                OFN_EXPLORER;
    BOOL bOk = m_bOpenFileDialog ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    if (!bOk)
        return IDCANCEL;
    std::string chosen = AfxWideToGbk(ofn.lpstrFile);
    if (chosen.size() + 1 > m_ofn.nMaxFile) {
        AfxMessageBox("The file name is too long.", MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    memcpy(m_ofn.lpstrFile, chosen.c_str(), chosen.size() + 1);
    m_ofn.nFilterIndex = ofn.nFilterIndex;
    m_ofn.Flags = (m_ofn.Flags & ~OFN_READONLY) | (ofn.Flags & OFN_READONLY);
    SetOffsets(m_ofn);
    return IDOK;
}

BOOL CFileDialog::CheckTestAnswer()
{
    CString name = m_ofn.lpstrFile;
    if (name.IsEmpty())
        return FALSE;
    BOOL bAbsolute = name.GetLength() >= 2 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
    if (!bAbsolute && m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0')
        name = CString(m_ofn.lpstrInitialDir) + "\\" + name;
    name = AfxGetFullPathName(name);
    int slash = name.ReverseFind('\\');
    CString file = name.Mid(slash + 1);
    if (m_ofn.lpstrDefExt != nullptr && *m_ofn.lpstrDefExt != '\0' && file.Find('.') < 0) {
        CString ext = m_ofn.lpstrDefExt;
        ext.TrimLeft("*.");
        if (!ext.IsEmpty())
            name += "." + ext;
    }
    DWORD attr = AfxGetFileAttributes(name);
    BOOL bExists = attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
    CString text;
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !bExists) {
        text.Format("%s\nFile not found.\nCheck the file name and try again.", (LPCTSTR)name);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) && slash > 0 && !AfxFolderExists(name.Left(slash))) {
        text.Format("%s\nPath does not exist.\nCheck the path and try again.", (LPCTSTR)name);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && bExists) {
        text.Format("%s already exists.\nDo you want to replace it?", (LPCTSTR)name);
        if (AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return FALSE;
    }
    if ((DWORD)name.GetLength() + 1 > m_ofn.nMaxFile)
        return FALSE;
    memcpy(m_ofn.lpstrFile, (LPCTSTR)name, (size_t)name.GetLength() + 1);
    SetOffsets(m_ofn);
    return TRUE;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile); }

CString CFileDialog::GetFileName() const
{
    CString path = m_ofn.lpstrFile;
    return path.Mid(path.ReverseFind('\\') + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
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
