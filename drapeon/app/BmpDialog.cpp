#include "BmpDialog.h"

#include "Nortiva.h"
#include "TextureRecord.h"
#include "core/DesignFile.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CBmpDialog, CFileDialog)

BEGIN_MESSAGE_MAP(CBmpDialog, CFileDialog)
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_SHOW_PREVIEW, OnShowPreview)
END_MESSAGE_MAP()

HBITMAP CBmpDialog::s_hBitmap = nullptr;
HGLOBAL CBmpDialog::s_hDib = nullptr;
int CBmpDialog::s_nDibWidth = 0;
int CBmpDialog::s_nDibHeight = 0;
BOOL CBmpDialog::s_bShowPreview = FALSE;

namespace {

bool EndsWith(const CString& s, const char* tail)
{
    const int n = (int)strlen(tail);
    return s.GetLength() >= n && s.Right(n) == tail;
}

} // namespace

CBmpDialog::CBmpDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                       LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd)
{
    m_strFilter = "design file (*.s3d)|*.s3d|grid file(*.Grd)|*.grd|outline file(*.pat)|*.pat||";
    m_strFilter.Replace('|', '\0');
    m_ofn.lpstrFilter = m_strFilter;
    m_ofn.Flags |= OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_BMP_PREVIEW);
}

CBmpDialog::~CBmpDialog() { FreePreview(); }

void CBmpDialog::FreePreview()
{
    if (s_hBitmap != nullptr)
        ::DeleteObject(s_hBitmap);
    s_hBitmap = nullptr;
    if (s_hDib != nullptr)
        ::GlobalFree(s_hDib);
    s_hDib = nullptr;
    s_nDibWidth = s_nDibHeight = 0;
}

HGLOBAL CBmpDialog::ReadDesignPreview(LPCTSTR lpszPath, bool* pbForeign, int* pnWidth, int* pnHeight)
{
    *pbForeign = false;
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite))
        return nullptr;
    HGLOBAL hDib = nullptr;
    try {
        const ULONGLONG nLength = file.GetLength();
        uint8_t magic[scene::kDesignMagicSize] = {};
        if (file.Read(magic, sizeof magic) != sizeof magic || !scene::IsDesignMagic(magic, sizeof magic)) {
            *pbForeign = true;
            return nullptr;
        }
        int32_t bPreview = 0;
        uint8_t header[scene::kTexturePictureHeaderSize] = {};
        if (file.Read(&bPreview, sizeof bPreview) != sizeof bPreview || bPreview == 0 ||
            file.Read(header, sizeof header) != sizeof header)
            return nullptr;
        // The header must be a sound 24-bit picture whose rows lie within the file before
        // anything is allocated for them.
        uint32_t nRowBytes = 0;
        const ULONGLONG nLeft = nLength - file.GetPosition();
        if (scene::CheckTexturePicture(header, sizeof header, nLeft, &nRowBytes) != scene::texturePictureOk)
            return nullptr;
        hDib = ::GlobalAlloc(GMEM_MOVEABLE, sizeof header + (SIZE_T)nRowBytes);
        BYTE* p = hDib != nullptr ? static_cast<BYTE*>(::GlobalLock(hDib)) : nullptr;
        if (p == nullptr) {
            if (hDib != nullptr)
                ::GlobalFree(hDib);
            return nullptr;
        }
        memcpy(p, header, sizeof header);
        const bool bFilled = file.Read(p + sizeof header, nRowBytes) == nRowBytes;
        ::GlobalUnlock(hDib);
        if (!bFilled) {
            ::GlobalFree(hDib);
            return nullptr;
        }
        BITMAPINFOHEADER bi;
        memcpy(&bi, header, sizeof bi);
        *pnWidth = bi.biWidth;
        *pnHeight = bi.biHeight < 0 ? -bi.biHeight : bi.biHeight;
        return hDib;
    } catch (CFileException* e) {
        e->Delete();
        if (hDib != nullptr) {
            ::GlobalUnlock(hDib);
            ::GlobalFree(hDib);
        }
        return nullptr;
    }
}

void CBmpDialog::OnInitDone()
{
    FreePreview();
    CheckDlgButton(IDC_SHOW_PREVIEW, s_bShowPreview ? BST_CHECKED : BST_UNCHECKED);
}

void CBmpDialog::OnFileNameChange()
{
    if (IsDlgButtonChecked(IDC_SHOW_PREVIEW) == BST_CHECKED) {
        LoadPreview();
        return;
    }
    FreePreview();
}

BOOL CBmpDialog::OnFileNameOK()
{
    FreePreview();
    return FALSE;
}

void CBmpDialog::OnShowPreview()
{
    s_bShowPreview = IsDlgButtonChecked(IDC_SHOW_PREVIEW) == BST_CHECKED;
    if (s_bShowPreview) {
        LoadPreview();
        return;
    }
    FreePreview();
    RepaintArea();
    ClearTexts();
}

void CBmpDialog::LoadPreview()
{
    FreePreview();
    CString path = GetPathName();
    if (path.GetLength() > 1024)
        path = path.Left(1024);
    if (EndsWith(path, "S3D") || EndsWith(path, "s3d")) {
        bool bForeign = false;
        int w = 0, h = 0;
        s_hDib = ReadDesignPreview(path, &bForeign, &w, &h);
        if (s_hDib != nullptr) {
            s_nDibWidth = w;
            s_nDibHeight = h;
        }
        if (bForeign)
            AfxMessageBox("version error");
    } else if (!path.IsEmpty()) {
        std::wstring wide = AfxGbkToWide(path);
        s_hBitmap = (HBITMAP)::LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    }
    RepaintArea();
    ShowTexts(path);
}

void CBmpDialog::ClearTexts()
{
    for (int id = IDC_PREVIEW_WIDTH; id <= IDC_PREVIEW_SIZE; ++id)
        SetDlgItemText(id, "");
}

void CBmpDialog::ShowTexts(const CString& path)
{
    ClearTexts();
    if (s_hBitmap == nullptr && s_hDib == nullptr)
        return;
    CString text;
    if (s_hBitmap != nullptr) {
        BITMAP bm = {};
        ::GetObjectW(s_hBitmap, sizeof bm, &bm);
        text.Format("Width:%d pixels", bm.bmWidth);
        SetDlgItemText(IDC_PREVIEW_WIDTH, text);
        text.Format("Height:%d pixels", bm.bmHeight);
        SetDlgItemText(IDC_PREVIEW_HEIGHT, text);
        switch (bm.bmBitsPixel * bm.bmPlanes) {
        case 1: text = "Colors:2 (monocromatic)"; break;
        case 4: text = "Colors:16"; break;
        case 8: text = "Colors:256"; break;
        case 16: text = "Colors:65,536"; break;
        case 24: text = "Colors:16 millions"; break;
        default: text.Empty(); break;
        }
        SetDlgItemText(IDC_PREVIEW_COLORS, text);
    }
    CFileStatus status;
    if (CFile::GetStatus(path, status)) {
        text.Format("Size:%.2f Mb", (double)status.m_size / 1048576.0);
        SetDlgItemText(IDC_PREVIEW_SIZE, text);
    }
}

void CBmpDialog::RepaintArea()
{
    if (CWnd* pArea = GetDlgItem(IDC_PREVIEW_AREA))
        pArea->Invalidate();
}

void CBmpDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS)
{
    if (nIDCtl != IDC_PREVIEW_AREA) {
        CFileDialog::OnDrawItem(nIDCtl, lpDIS);
        return;
    }
    const CRect rc(lpDIS->rcItem);
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    int w = 0, h = 0;
    BITMAP bm = {};
    if (s_hBitmap != nullptr && ::GetObjectW(s_hBitmap, sizeof bm, &bm) != 0) {
        w = bm.bmWidth;
        h = bm.bmHeight;
    } else if (s_hDib != nullptr) {
        w = s_nDibWidth;
        h = s_nDibHeight;
    }
    if (w <= 0 || h <= 0)
        return;
    // The picture keeps its proportions: the longer side fills the area, centred on the other.
    int x = rc.left, y = rc.top, cx = rc.Width(), cy = rc.Height();
    if (w > h) {
        cy = (int)((double)rc.Width() * h / w);
        y = rc.top + (rc.Height() - cy) / 2;
    } else {
        cx = (int)((double)rc.Height() * w / h);
        x = rc.left + (rc.Width() - cx) / 2;
    }
    if (s_hBitmap != nullptr) {
        CDC memory;
        memory.CreateCompatibleDC(pDC);
        HGDIOBJ hOld = ::SelectObject(memory.GetSafeHdc(), s_hBitmap);
        pDC->SetStretchBltMode(COLORONCOLOR);
        pDC->StretchBlt(x, y, cx, cy, &memory, 0, 0, w, h, SRCCOPY);
        ::SelectObject(memory.GetSafeHdc(), hOld);
    } else {
        dibStretch(lpDIS->hDC, s_hDib, nullptr, x, y, cx, cy);
    }
}
