// Dialog data exchange. Failed checks show the class library's standard messages and
// keep the dialog open with the focus on the control.
#include "fwdlg.h"
#include "fwctrl.h"
#include "fwexcept.h"
#include "fwres.h"
#include "fwservices.h"
#include "fwtext.h"

#include <cerrno>
#include <cstdio>
#include <cfloat>
#include <climits>
#include <cstdlib>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(nullptr), m_bEditLastControl(FALSE)
{
}

// Tests under a loaded Wine session have seen GetDlgItem miss a child; the children's own
// ids are asked as well, and what they hold is told.
static HWND ChildWithId(HWND hDlg, int nIDC, int* pnChildren)
{
    int n = 0;
    HWND hFound = nullptr;
    for (HWND c = ::GetWindow(hDlg, GW_CHILD); c != nullptr && n < 10000; c = ::GetWindow(c, GW_HWNDNEXT)) {
        ++n;
        if (hFound == nullptr && ::GetDlgCtrlID(c) == nIDC)
            hFound = c;
    }
    *pnChildren = n;
    return hFound;
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    const HWND hDlg = m_pDlgWnd->m_hWnd;
    HWND h = ::GetDlgItem(hDlg, nIDC);
    if (h == nullptr) {
        int nChildren = 0;
        h = ChildWithId(hDlg, nIDC, &nChildren);
        wchar_t cls[64] = L"";
        ::GetClassNameW(hDlg, cls, 64);
        fprintf(stderr, "data exchange: GetDlgItem missed control %d in window %p (%s, class %ls, %d children); %s\n",
                nIDC, (void*)hDlg, ::IsWindow(hDlg) ? "alive" : "gone", cls, nChildren,
                h != nullptr ? "found among the children" : "not among the children either");
        if (h == nullptr) {
            fprintf(stderr, "data exchange: the ids there:");
            int i = 0;
            for (HWND c = ::GetWindow(hDlg, GW_CHILD); c != nullptr && i < 100; c = ::GetWindow(c, GW_HWNDNEXT), ++i)
                fprintf(stderr, " %d", ::GetDlgCtrlID(c));
            fprintf(stderr, "\n");
            // The box that follows says only that the operation is not supported.
            AfxThrowNotSupportedException(); // a control id missing from the template
        }
    }
    m_hWndLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
        ::SendMessageW(m_pDlgWnd->m_hWnd, WM_NEXTDLGCTL, (WPARAM)m_hWndLastControl, TRUE);
        if (m_bEditLastControl)
            ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

namespace {
CString ControlText(HWND h)
{
    int n = ::GetWindowTextLengthW(h);
    std::wstring w((size_t)n + 1, L'\0');
    n = ::GetWindowTextW(h, &w[0], n + 1);
    w.resize((size_t)(n > 0 ? n : 0));
    return CString(w.c_str());
}

void SetControlText(HWND h, LPCTSTR text)
{
    // Unchanged text is not set again, so that the caret and an EN_CHANGE loop stay calm.
    if (ControlText(h) == text)
        return;
    std::wstring w = AfxGbkToWide(text);
    ::SetWindowTextW(h, w.c_str());
}

const char* SkipBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

// Whole text is one integer with optional blanks around it.
bool ParseInteger(const CString& text, bool bSigned, long long lo, long long hi, long long& out)
{
    const char* p = SkipBlanks(text);
    if (!bSigned && *p == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    long long v = strtoll(p, &end, 10);
    if (end == p || errno == ERANGE || *SkipBlanks(end) != '\0' || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

bool ParseReal(const CString& text, double& out)
{
    const char* p = SkipBlanks(text);
    char* end = nullptr;
    errno = 0;
    double v = strtod(p, &end);
    if (end == p || *SkipBlanks(end) != '\0' || errno == ERANGE)
        return false;
    out = v;
    return true;
}

[[noreturn]] void FailWith(CDataExchange* pDX, LPCTSTR text)
{
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

template <class T> void TextInteger(CDataExchange* pDX, int nIDC, T& value, bool bSigned, long long lo, long long hi,
                                    LPCTSTR fmt, UINT nIDError)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v;
        if (!ParseInteger(ControlText(h), bSigned, lo, hi, v))
            FailWith(pDX, AfxLoadStandardString(nIDError));
        value = (T)v;
    } else {
        CString s;
        s.Format(fmt, value);
        SetControlText(h, s);
    }
}

template <class T> void TextReal(CDataExchange* pDX, int nIDC, T& value, int nDigits, bool bFloat)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v;
        if (!ParseReal(ControlText(h), v) || (bFloat && (v > FLT_MAX || v < -FLT_MAX)))
            FailWith(pDX, AfxLoadStandardString(AFX_IDP_PARSE_REAL));
        value = (T)v;
    } else {
        CString s;
        s.Format("%.*g", nDigits, (double)value);
        SetControlText(h, s);
    }
}

void RealRange(CDataExchange* pDX, double value, double minVal, double maxVal, int nDigits)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString lo, hi, text;
    lo.Format("%.*g", nDigits, minVal);
    hi.Format("%.*g", nDigits, maxVal);
    AfxFormatString2(text, AFX_IDP_PARSE_REAL_RANGE, lo, hi);
    FailWith(pDX, text);
}
} // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(h);
    else
        SetControlText(h, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    TextInteger(pDX, nIDC, value, true, INT_MIN, INT_MAX, "%d", AFX_IDP_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    TextInteger(pDX, nIDC, value, false, 0, UINT_MAX, "%u", AFX_IDP_PARSE_UINT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    TextInteger(pDX, nIDC, value, true, LONG_MIN, LONG_MAX, "%ld", AFX_IDP_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value) { TextReal(pDX, nIDC, value, FLT_DIG, true); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) { TextReal(pDX, nIDC, value, DBL_DIG, false); }

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageW(h, BM_GETCHECK, 0, 0);
    else
        ::SendMessageW(h, BM_SETCHECK, (WPARAM)value, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // The group runs from the first button to the next control that starts a group.
    do {
        if (::SendMessageW(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED && value == -1)
                    value = index;
            } else {
                ::SendMessageW(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++index;
        }
        h = ::GetWindow(h, GW_HWNDNEXT);
    } while (h != nullptr && !(::GetWindowLongW(h, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != nullptr)
        return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(h)) {
        CWnd* pOwner = CWnd::FromHandlePermanent(h);
        fprintf(stderr, "data exchange: control %d (%p) is bound to another object (%s, %p)\n", nIDC, (void*)h,
                pOwner != nullptr ? pOwner->GetRuntimeClass()->m_lpszClassName : "none",
                pOwner != nullptr ? (void*)pOwner->m_hWnd : nullptr);
        AfxThrowNotSupportedException(); // the control belongs to another object already
    }
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(h, CB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(h, CB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(h);
        return;
    }
    std::wstring w = AfxGbkToWide(value);
    // A drop-down list can only show one of its items; the others also show other text.
    if (::SendMessageW(h, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)w.c_str()) == CB_ERR &&
        (::GetWindowLongW(h, GWL_STYLE) & 3) != CBS_DROPDOWNLIST)
        ::SetWindowTextW(h, w.c_str());
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(h, LB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(h, LB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString lo, hi, text;
    lo.Format("%d", minVal);
    hi.Format("%d", maxVal);
    AfxFormatString2(text, AFX_IDP_PARSE_INT_RANGE, lo, hi);
    FailWith(pDX, text);
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString lo, hi, text;
    lo.Format("%u", minVal);
    hi.Format("%u", maxVal);
    AfxFormatString2(text, AFX_IDP_PARSE_INT_RANGE, lo, hi);
    FailWith(pDX, text);
}

void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    RealRange(pDX, value, minVal, maxVal, FLT_DIG);
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    RealRange(pDX, value, minVal, maxVal, DBL_DIG);
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        // Counted in GBK bytes, as the check below counts them.
        if (pDX->m_hWndLastControl != nullptr)
            AfxLimitTextBytes(pDX->m_hWndLastControl, nChars);
        return;
    }
    if (value.GetLength() <= nChars)
        return;
    CString limit, text;
    limit.Format("%d", nChars);
    AfxFormatString1(text, AFX_IDP_PARSE_STRING_SIZE, limit);
    FailWith(pDX, text);
}
