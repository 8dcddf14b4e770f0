#include "StyleDrawingDlg.h"

#include "core/DrawingBitmap.h"
#include "res/resource.h"

#include <memory>
#include <new>
#include <vector>

BEGIN_MESSAGE_MAP(CStyleDrawingDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CStyleDrawingDlg::CStyleDrawingDlg() : CDialog(IDD_STYLE_DRAWING), m_bOpenReported(FALSE) {}

BOOL CStyleDrawingDlg::Show(CWnd* pParent, LPCTSTR lpszTitle, LPCTSTR lpszPath)
{
    if (IsShowing())
        DestroyWindow();
    m_strTitle = lpszTitle;
    m_strPath = lpszPath;
    m_bOpenReported = FALSE;
    if (!Create(IDD_STYLE_DRAWING, pParent))
        return FALSE;
    // Without a client area the window would never be told to paint.
    RedrawWindow(nullptr, nullptr, RDW_INTERNALPAINT | RDW_UPDATENOW);
    return TRUE;
}

BOOL CStyleDrawingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, 0, 0, 1, 1, SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CStyleDrawingDlg::OnOK() {}

void CStyleDrawingDlg::OnCancel() { DestroyWindow(); }

void CStyleDrawingDlg::OnClose() { DestroyWindow(); }

void CStyleDrawingDlg::OnPaint()
{
    BOOL bOpened;
    {
        CPaintDC dc(this);
        CString title;
        GetWindowText(title);
        if (title != m_strTitle)
            SetWindowText(m_strTitle);
        bOpened = PaintDrawing(dc);
    }
    if (!bOpened && !m_bOpenReported) {
        m_bOpenReported = TRUE;
        AfxShowMessageBox(m_hWnd, "Fail to open BMP file", AfxGetAppName(), MB_OK);
    }
}

BOOL CStyleDrawingDlg::PaintDrawing(CDC& dc)
{
    CFile file;
    if (m_strPath.IsEmpty() || !file.Open(m_strPath, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    std::vector<uint8_t> head(kDrawingHeadBytes);
    DrawingBitmapLayout layout;
    uint64_t nFileSize = 0;
    TRY
    {
        nFileSize = file.GetLength();
        head.resize(file.Read(head.data(), (UINT)head.size()));
    }
    CATCH(CFileException, e)
    {
        return TRUE;
    }
    END_CATCH
    if (CheckDrawingBitmap(head.data(), head.size(), nFileSize, layout) != kDrawingOk)
        return TRUE;

    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[layout.nPixelBytes]());
    if (!pixels)
        return TRUE;
    TRY
    {
        file.Seek(layout.nPixelOffset, CFile::begin);
        if (file.Read(pixels.get(), layout.nPixelBytes) != layout.nPixelBytes)
            return TRUE;
    }
    CATCH(CFileException, e)
    {
        return TRUE;
    }
    END_CATCH
    file.Close();

    std::vector<uint8_t> info = DrawingBitmapInfo(head.data(), layout);
    const BITMAPINFO* pInfo = reinterpret_cast<const BITMAPINFO*>(info.data());
    CBitmap bitmap;
    if (!bitmap.Attach(::CreateDIBitmap(dc.m_hDC, &pInfo->bmiHeader, CBM_INIT, pixels.get(), pInfo, DIB_RGB_COLORS)))
        return TRUE;
    pixels.reset();

    // The window's inside takes the drawing's size.
    CRect rc(0, 0, layout.nWidth, layout.Rows());
    ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
    CRect now;
    GetWindowRect(&now);
    if (now.left != 0 || now.top != 0 || now.Width() != rc.Width() || now.Height() != rc.Height())
        SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);

    CDC memory;
    if (memory.CreateCompatibleDC(&dc)) {
        CBitmap* pOld = memory.SelectObject(&bitmap);
        dc.BitBlt(0, 0, layout.nWidth, layout.Rows(), &memory, 0, 0, SRCCOPY);
        memory.SelectObject(pOld);
    }
    return TRUE;
}
