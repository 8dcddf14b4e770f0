#include "TextEdit.h"

#include "CorvaneMessages.h"

#include <vector>

BEGIN_MESSAGE_MAP(CTextEdit, CEdit)
    ON_WM_PAINT()
    ON_CONTROL_REFLECT(EN_MAXTEXT, OnMaxText)
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CHAR()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CTextEdit::CTextEdit() : m_crTextColor(0), m_lfFont(), m_bFull(FALSE) {}

BOOL CTextEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CEdit::Create(dwStyle, rect, pParentWnd, nID);
}

void CTextEdit::SetFontAndColor(const LOGFONT& lf, COLORREF cr)
{
    m_lfFont = lf;
    m_crTextColor = cr;
    if (lf.lfHeight != 0) {
        CFont font;
        if (font.CreateFontIndirect(&lf)) {
            SendMessage(WM_SETFONT, (WPARAM)(HFONT)font, TRUE);
            // The old font goes only once the window no longer uses it.
            m_font.DeleteObject();
            m_font.Attach(font.Detach());
        }
    }
    Invalidate(TRUE);
}

std::wstring CTextEdit::LaidOutText() const
{
    std::wstring text;
    if (m_hWnd == nullptr)
        return text;
    const int nLines = (int)::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0);
    std::vector<WCHAR> buffer;
    for (int i = 0; i < nLines; i++) {
        const int nStart = (int)::SendMessageW(m_hWnd, EM_LINEINDEX, (WPARAM)i, 0);
        const int nLength = nStart < 0 ? 0 : (int)::SendMessageW(m_hWnd, EM_LINELENGTH, (WPARAM)nStart, 0);
        if (i > 0)
            text += L'\n';
        if (nLength <= 0)
            continue;
        // EM_GETLINE takes the buffer's size in its first WORD and copies no terminator.
        buffer.assign((size_t)nLength + 2, 0);
        buffer[0] = (WCHAR)(nLength + 1 > 0xFFFF ? 0xFFFF : nLength + 1);
        int nGot = (int)::SendMessageW(m_hWnd, EM_GETLINE, (WPARAM)i, (LPARAM)buffer.data());
        if (nGot > nLength)
            nGot = nLength;
        if (nGot > 0)
            text.append(buffer.data(), (size_t)nGot);
    }
    return text;
}

void CTextEdit::OnPaint()
{
    CPaintDC dc(this);
    if (m_lfFont.lfHeight == 0)
        return;
    CFont font;
    if (!font.CreateFontIndirect(&m_lfFont))
        return;
    const std::wstring wide = LaidOutText();
    const CString text(AfxWideToGbk(wide.c_str(), (int)wide.size()).c_str());
    CRect rc;
    GetClientRect(&rc);
    // An edit control erases its background in its own painting, not on WM_ERASEBKGND.
    ::FillRect(dc.m_hDC, &rc, ::GetSysColorBrush(COLOR_WINDOW));
    CFont* pOld = dc.SelectObject(&font);
    dc.SetTextColor(m_crTextColor);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, &rc, DT_WORDBREAK);
    dc.SelectObject(pOld);
}

void CTextEdit::OnMaxText()
{
    m_bFull = TRUE;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_TEXTBOXFULL, 0, 0);
    Invalidate(TRUE);
}

void CTextEdit::OnChange() { Invalidate(TRUE); }

void CTextEdit::OnLButtonDblClk(UINT, CPoint) { Invalidate(TRUE); }

void CTextEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const LPARAM lParam = GetCurrentMessage()->lParam;
    m_bFull = FALSE;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    // The control refuses a key that would pass its bottom; once the box has grown the key
    // goes in, so that nothing typed is lost.
    for (int nTry = 0; m_bFull && nTry < 4; nTry++) {
        m_bFull = FALSE;
        DefWindowProc(WM_CHAR, nChar, lParam);
    }
    Invalidate(TRUE);
    UpdateWindow();
}

void CTextEdit::OnRButtonDown(UINT, CPoint) {}

void CTextEdit::OnRButtonDblClk(UINT, CPoint) {}

BOOL CTextEdit::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_IBEAM)));
    return TRUE;
}
