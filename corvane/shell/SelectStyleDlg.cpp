#include "SelectStyleDlg.h"

#include "CorvaneApp.h"
#include "LibraryTexts.h"
#include "LibraryTree.h"
#include "resource.h"

namespace {
const char kReallyDeleteText[] = "Really want to delete?";
const char kOverwriteText[] = "Overwrite?";
const char kBadNameText[] = "The name cannot be used: it may not be empty, be \".\" or \"..\", hold \\ / : * ? \" < > | "
                            "or end with a dot or a blank.";

CCorvaneApp* App() { return static_cast<CCorvaneApp*>(AfxGetApp()); }
} // namespace

BEGIN_MESSAGE_MAP(CSelectStyleDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CATEGORY_BOX, OnCategoryChange)
    ON_CBN_SELCHANGE(IDC_NAME_BOX, OnNameChange)
    ON_CBN_DBLCLK(IDC_NAME_BOX, OnNameDblClk)
    ON_BN_CLICKED(IDC_NAME_PREV, OnNamePrev)
    ON_BN_CLICKED(IDC_NAME_NEXT, OnNameNext)
    ON_BN_CLICKED(IDC_DELETE_ITEM, OnDeleteItem)
    ON_BN_CLICKED(IDC_BROWSE_OTHER, OnThumbnails)
END_MESSAGE_MAP()

CSelectStyleDlg::CSelectStyleDlg(CWnd* pParent)
    : CDialog(IDD_SELECT_STYLE, pParent), m_nKind(libraryStyle), m_nItem(-1), m_nCategory(-1), m_bSaveMode(FALSE),
      m_bSwitchToThumbnails(FALSE)
{
}

CString CSelectStyleDlg::CategoryFolder() const
{
    return LibraryCategoryFolder(App()->m_profile.m_strDesignFolder, m_nKind, m_nCategory);
}

BOOL CSelectStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    App()->m_bThumbnailBrowser = FALSE;
    m_wndCategory.SubclassDlgItem(IDC_CATEGORY_BOX, this);
    m_wndName.SubclassDlgItem(IDC_NAME_BOX, this);
    m_wndPreview.SubclassDlgItem(IDC_STYLE_PREVIEW, this);
    const LibraryTexts& texts = LibraryTextsOf(m_nKind);
    if (m_bChooseOnly)
        if (CWnd* pBrowse = GetDlgItem(IDC_BROWSE_OTHER))
            pBrowse->ShowWindow(SW_HIDE);
    if (m_bSaveMode) {
        if (CWnd* pBrowse = GetDlgItem(IDC_BROWSE_OTHER))
            pBrowse->ShowWindow(SW_HIDE);
        SetWindowText("Save As..");
    } else {
        SetWindowText(texts.m_pszCaption);
    }
    SetDlgItemText(IDC_NAME_GROUP, texts.m_pszNameGroup);
    SetDlgItemText(IDC_CATEGORY_GROUP, texts.m_pszCategoryGroup);

    m_strPath.Empty();
    CStringArray names;
    ReadNameList(LibraryNameListPath(App()->m_profile.m_strDesignFolder, m_nKind), names);
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        m_wndCategory.AddString(names[i]);
    if (m_wndCategory.GetCount() == 0)
        return TRUE;
    if (m_nCategory < 0 || m_nCategory >= m_wndCategory.GetCount())
        m_nCategory = 0;
    m_wndCategory.SetCurSel(m_nCategory);
    FillNames();
    if (m_bSaveMode || m_wndName.GetCount() == 0)
        return TRUE;
    if (m_nItem < 0 || m_nItem >= m_wndName.GetCount())
        m_nItem = 0;
    m_wndName.SetCurSel(m_nItem);
    TakeSelection();
    return TRUE;
}

void CSelectStyleDlg::FillNames()
{
    m_wndName.ResetContent();
    CStringArray names;
    ListLibraryItems(CategoryFolder(), names);
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        m_wndName.AddString(names[i]);
}

void CSelectStyleDlg::TakeSelection()
{
    int nSel = m_wndName.GetCurSel();
    if (nSel < 0) {
        m_strPath.Empty();
    } else {
        CString name;
        m_wndName.GetLBText(nSel, name);
        m_strPath = CategoryFolder() + "\\" + name + "\\style.bmp";
    }
    m_wndPreview.SetFile(m_strPath);
}

void CSelectStyleDlg::OnCategoryChange()
{
    m_nCategory = m_wndCategory.GetCurSel();
    FillNames();
    if (m_wndName.GetCount() > 0) {
        if (!m_bSaveMode) {
            m_wndName.SetCurSel(0);
            TakeSelection();
        }
        m_wndName.SetFocus();
    } else {
        m_strPath.Empty();
        m_wndPreview.SetFile(m_strPath);
    }
}

void CSelectStyleDlg::OnNameChange() { TakeSelection(); }

void CSelectStyleDlg::OnNameDblClk()
{
    TakeSelection();
    OnOK();
}

void CSelectStyleDlg::OnNamePrev()
{
    int nSel = m_wndName.GetCurSel();
    if (nSel > 0) {
        m_wndName.SetCurSel(nSel - 1);
        TakeSelection();
    }
}

void CSelectStyleDlg::OnNameNext()
{
    int nSel = m_wndName.GetCurSel();
    if (nSel >= 0 && nSel + 1 < m_wndName.GetCount()) {
        m_wndName.SetCurSel(nSel + 1);
        TakeSelection();
    }
}

void CSelectStyleDlg::OnDeleteItem()
{
    int nSel = m_wndName.GetCurSel();
    if (m_strPath.IsEmpty() || nSel < 0)
        return;
    if (AfxMessageBox(kReallyDeleteText, MB_YESNO) != IDYES)
        return;
    // Only the folder of a name the box listed: a typed name is not deleted.
    CString name;
    m_wndName.GetLBText(nSel, name);
    CString folder = CategoryFolder() + "\\" + name;
    m_wndName.DeleteString((UINT)nSel);
    int nCount = m_wndName.GetCount();
    if (nCount > 0)
        m_wndName.SetCurSel(nSel < nCount ? nSel : nCount - 1);
    TakeSelection();
    DeleteItemFolder(folder);
}

void CSelectStyleDlg::OnThumbnails()
{
    m_nItem = m_wndName.GetCurSel();
    m_bSwitchToThumbnails = TRUE;
    EndDialog(IDCANCEL);
}

void CSelectStyleDlg::OnSaveOK()
{
    CString folder;
    folder.Format("%s\\%s\\%d\\", (LPCTSTR)App()->m_profile.m_strDesignFolder, LibraryFolderName(m_nKind), m_nCategory);
    m_wndName.GetWindowText(m_strName);
    if (m_strName.IsEmpty()) {
        if (AfxMessageBox(LibraryTextsOf(m_nKind).m_pszNoName, MB_YESNO) != IDYES)
            EndDialog(IDCANCEL);
        return;
    }
    // The name becomes a folder of the library: nothing that reaches outside it or that the
    // file system would change.
    if (!IsValidItemName(m_strName)) {
        AfxMessageBox(kBadNameText, MB_OK);
        return;
    }
    if (AfxFileExists(folder + m_strName)) {
        int nAnswer = AfxMessageBox(kOverwriteText, MB_YESNOCANCEL);
        if (nAnswer == IDNO)
            EndDialog(IDCANCEL);
        if (nAnswer != IDYES)
            return;
    }
    m_strPath = folder + m_strName + "\\style.bmp";
    EndDialog(IDOK);
}

void CSelectStyleDlg::OnOK()
{
    if (m_nCategory < 0) {
        AfxMessageBox(LibraryTextsOf(m_nKind).m_pszNothingChosen, MB_OK);
        return;
    }
    if (m_bSaveMode) {
        OnSaveOK();
        return;
    }
    if (m_strPath.IsEmpty()) {
        if (AfxMessageBox(LibraryTextsOf(m_nKind).m_pszNothingChosen, MB_YESNO) != IDYES)
            EndDialog(IDCANCEL);
        return;
    }
    CCorvaneApp* pApp = App();
    m_nItem = m_wndName.GetCurSel();
    pApp->BrowserMemoryOf(m_nKind) = CCorvaneApp::BrowserMemory{m_nItem, m_nCategory};
    pApp->m_bKindFromPath = FALSE;
    EndDialog(IDOK);
    if (!m_bChooseOnly)
        pApp->OpenDocumentFile(m_strPath);
}
