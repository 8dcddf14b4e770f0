#include "BitmapBrushDlg.h"

#include "CorvaneApp.h"
#include "DibImage.h"
#include "resource.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CBrushFilePreview, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CBrushFilePreview::SetFile(LPCTSTR lpszPath)
{
    m_strFile = lpszPath;
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CBrushFilePreview::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    CBrush frame(RGB(0, 0, 0));
    dc.FrameRect(&rc, &frame);
    rc.DeflateRect(1, 1);
    if (m_strFile.IsEmpty() || !AfxFileExists(m_strFile))
        return;
    CDibImage image;
    if (!image.Attach(image.LoadDibFile(m_strFile)) || image.m_hDib == nullptr)
        return;
    // Scaled to fit, keeping its proportions, centred.
    const double f = std::min(1.0, std::min((double)rc.Width() / image.m_nWidth, (double)rc.Height() / image.m_nHeight));
    const int w = std::max(1, (int)(image.m_nWidth * f)), h = std::max(1, (int)(image.m_nHeight * f));
    CRect rcDest(0, 0, w, h);
    rcDest.OffsetRect(rc.left + (rc.Width() - w) / 2, rc.top + (rc.Height() - h) / 2);
    dc.SetStretchBltMode(COLORONCOLOR);
    image.Draw(&dc, &rcDest, nullptr, nullptr);
}

namespace {
const char kNoNameText[] = "Please specify the paintbrush name first";
const char kBadNameText[] = "Please specify the paintbrush name first: a name can not hold \\ / : * ? \" < > |, nor end in a dot or a blank";
const char kOverwriteText[] = "Overwrite?";
const char kWriteFailedText[] = "Structure picture pen emergence mistake!";
const char kReallyDeleteText[] = "Really want to delete?";
} // namespace

BEGIN_MESSAGE_MAP(CBitmapBrushDlg, CDialog)
    ON_BN_CLICKED(IDC_BRUSH_FROM_CLIPBOARD, OnCreateFromClipboard)
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(IDC_BRUSH_LIST, OnSelChange)
    ON_CBN_DBLCLK(IDC_BRUSH_LIST, OnDblClkList)
    ON_BN_CLICKED(IDC_BRUSH_DELETE, OnDelete)
END_MESSAGE_MAP()

CBitmapBrushDlg::CBitmapBrushDlg(CWnd* pParent) : CDialog(IDD_BITMAP_BRUSH, pParent), m_nCount(0) {}

CString CBitmapBrushDlg::BrushFolder()
{
    return static_cast<CCorvaneApp*>(AfxGetApp())->m_profile.m_strDesignFolder + "\\brush";
}

CString CBitmapBrushDlg::BrushPath(const CString& strName) { return BrushFolder() + "\\" + strName + ".brs"; }

BOOL CBitmapBrushDlg::IsValidBrushName(const CString& strName)
{
    if (strName.IsEmpty() || strName == "." || strName == "..")
        return FALSE;
    // GBK: a trail byte can look like a backslash, so the name is walked by characters.
    for (int i = 0; i < strName.GetLength(); i++) {
        const unsigned char ch = (unsigned char)strName[i];
        if (ch >= 0x81 && ch <= 0xFE && i + 1 < strName.GetLength()) {
            i++;
            continue;
        }
        if (ch < 0x20 || strchr("\\/:*?\"<>|", ch) != nullptr)
            return FALSE;
    }
    const char last = strName[strName.GetLength() - 1];
    return last != '.' && last != ' ';
}

void CBitmapBrushDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRUSH_FILE_PREVIEW, m_wndPreview);
    DDX_Control(pDX, IDC_BRUSH_LIST, m_wndList);
    DDX_Control(pDX, IDC_BRUSH_FROM_CLIPBOARD, m_btnFromClipboard);
    DDX_Text(pDX, IDC_BRUSH_COUNT, m_nCount);
}

BOOL CBitmapBrushDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndPreview.SetWindowPos(nullptr, 0, 0, 44, 44, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_btnFromClipboard.EnableWindow(IsClipboardDibAvailable());
    FillList();
    return TRUE;
}

void CBitmapBrushDlg::FillList()
{
    m_wndList.ResetContent();
    // Listed from the folder's full path: the process's working folder stays where it is.
    CFileFind finder;
    BOOL bMore = finder.FindFile(BrushFolder() + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        const CString name = finder.GetFileName();
        if (name.IsEmpty() || name[0] == '.' || AfxGetFileAttributes(finder.GetFilePath()) != FILE_ATTRIBUTE_ARCHIVE)
            continue;
        if (name.GetLength() < 4)
            continue;
        CString ext = name.Right(3);
        ext.MakeUpper();
        if (ext != "BRS")
            continue;
        m_wndList.AddString(name.Left(name.GetLength() - 4));
    }
    finder.Close();
    m_nCount = m_wndList.GetCount();
    if (m_nCount > 0) {
        if (!m_strPath.IsEmpty()) {
            CString name = m_strPath.Left(std::max(0, m_strPath.GetLength() - 4));
            name = name.Mid(name.ReverseFind('\\') + 1);
            const int n = m_wndList.FindStringExact(-1, name);
            if (n != CB_ERR) {
                m_wndList.SetCurSel(n);
                m_wndPreview.SetFile(m_strPath);
            }
        } else {
            m_wndList.SetCurSel(0);
            m_strPath = BrushPath(SelectedName());
            m_wndPreview.SetFile(m_strPath);
        }
    }
    UpdateData(FALSE);
}

CString CBitmapBrushDlg::SelectedName() const
{
    CString name;
    const int n = m_wndList.GetCurSel();
    if (n != CB_ERR)
        m_wndList.GetLBText(n, name);
    return name;
}

void CBitmapBrushDlg::OnSelChange()
{
    if (m_wndList.GetCount() > 0 && m_wndList.GetCurSel() != CB_ERR)
        m_strPath = BrushPath(SelectedName());
    else
        m_strPath.Empty();
    m_wndPreview.SetFile(m_strPath);
}

void CBitmapBrushDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_strPath = m_wndList.GetCurSel() == CB_ERR ? CString() : BrushPath(SelectedName());
    EndDialog(IDOK);
}

void CBitmapBrushDlg::OnDblClkList() { OnOK(); }

void CBitmapBrushDlg::OnPaint()
{
    CDialog::OnPaint();
    m_wndPreview.Invalidate(FALSE);
}

void CBitmapBrushDlg::OnCreateFromClipboard()
{
    CDibImage image;
    if (!IsClipboardDibAvailable() || !image.PasteFromClipboard() || image.m_hDib == nullptr)
        return;
    CString name;
    m_wndList.GetWindowText(name);
    // The name becomes a file name in the brush folder: nothing that reaches another folder
    // or another file than the one named.
    if (name.IsEmpty()) {
        AfxMessageBox(kNoNameText, MB_OK);
        return;
    }
    if (!IsValidBrushName(name)) {
        AfxMessageBox(kBadNameText, MB_OK);
        return;
    }
    const CString path = BrushPath(name);
    if (AfxFileExists(path) && AfxMessageBox(kOverwriteText, MB_YESNO) != IDYES)
        return;
    if (!image.SaveFile(path)) {
        AfxMessageBox(kWriteFailedText, MB_OK);
        return;
    }
    FillList();
}

void CBitmapBrushDlg::OnDelete()
{
    const int nSel = m_wndList.GetCurSel();
    if (nSel == CB_ERR)
        return;
    if (AfxMessageBox(kReallyDeleteText, MB_YESNO) != IDYES)
        return;
    // The file of the entry listed, whatever path the dialog was opened with.
    AfxDeleteFile(BrushPath(SelectedName()));
    m_wndList.DeleteString((UINT)nSel);
    const int nCount = m_wndList.GetCount();
    if (nCount > 0)
        m_wndList.SetCurSel(nSel < nCount ? nSel : nCount - 1);
    OnSelChange();
    m_nCount = nCount;
    UpdateData(FALSE);
}
