// The main frame's commands that check and repair styles (144 for the selected style, 101 for
// every style of the tree), delete one piece file (134) and open the cloth library (125).
#include "MainFrm.h"

#include "MorvaneView.h"
#include "SizeTableFile.h"
#include "core/StyleCheck.h"
#include "core/StyleNames.h"
#include "database/SizeTableBuffer.h"
#include "database/StyleCheck.h"
#include "database/StyleFiles.h"
#include "dialogs/ClothLibraryDlg.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/NodeKinds.h"

#include <string>
#include <vector>

namespace {

// A failed read that left an empty size.d is an empty table; anything else that is not a table
// is damaged and must not be overwritten by a table rebuilt from nothing.
BOOL IsEmptyFile(LPCTSTR lpszPath)
{
    CFileStatus status;
    return CFile::GetStatus(lpszPath, status) && status.m_size == 0;
}

} // namespace

BOOL CMainFrame::CheckStyleFiles(const CString& strFolder, LPCTSTR lpszMissingSuffix)
{
    // An empty folder would put every path below at the root of the current drive.
    if (strFolder.IsEmpty())
        return FALSE;
    CString sizePath = strFolder + "\\D\\size.d";
    {
        CFile touch;
        if (!touch.Open(sizePath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyNone))
            return FALSE;
    }
    if (!ReadSizeTableBuffer(sizePath) && !IsEmptyFile(sizePath)) {
        AfxShowMessageBox(m_hWnd, SizeTableReadErrorText(kSizeTableDamaged, sizePath), "Warning", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    std::string base = CheckedBaseSize(SizeTableBuffer());
    if (base.empty()) {
        RebuildSizeNames(strFolder);
        base = CheckedBaseSize(SizeTableBuffer());
    }

    CString listPath = strFolder + "\\ban.nam";
    std::string list;
    if (!AfxReadWholeFile(listPath, list)) {
        AfxShowMessageBox(m_hWnd, listPath + lpszMissingSuffix, "Warning", MB_RETRYCANCEL | MB_ICONWARNING);
        return TRUE;
    }
    std::vector<std::string> types = CheckedPatternTypes(list.data(), list.size());
    for (size_t k = 0; k < types.size(); ++k) {
        CString table, pieces;
        table.Format("%s\\D\\rule%d.d", (LPCTSTR)strFolder, (int)k);
        pieces.Format("%s\\P%d", (LPCTSTR)strFolder, (int)k);
        std::string bytes;
        if (AfxReadWholeFile(table, bytes) && IsPieceTableComplete(bytes.data(), bytes.size()))
            continue;
        if (!AfxWriteWholeFile(table, std::string()))
            return FALSE;
        std::vector<CString> titles;
        if (!base.empty())
            ForEachPieceOfSize(pieces, base.c_str(), [&](const CString& title) { titles.push_back(title); });
        for (const CString& title : titles)
            AddRuleRecord(title, table);
    }
    return TRUE;
}

void CMainFrame::RepairStyle(LPCTSTR lpszStyleFolder, LPCTSTR, LPCTSTR)
{
    CheckStyleFiles(lpszStyleFolder, " Can't find!");
}

void CMainFrame::OnRepairStyle()
{
    CDatabaseTreeCtrl* pTree = GetTree();
    HTREEITEM hStyle = pTree->GetSelectedItem();
    HTREEITEM hType = hStyle != nullptr ? pTree->GetParentItem(hStyle) : nullptr;
    if (hType == nullptr || pTree->NodeKind(hStyle) != kNodeStyle)
        return;
    CString text = pTree->GetItemText(hStyle);
    CString folder = GetStyleFolder(pTree->GetItemText(hType), StyleNameOfNode(text));
    if (CheckStyleFiles(folder, "Can't find!"))
        AfxShowMessageBox(m_hWnd, text + "Already been repaired", "Prompr", MB_OK);
}

void CMainFrame::OnRepairAllStyles()
{
    if (AfxShowMessageBox(m_hWnd, "PLS backup the data!", "Prompt", MB_YESNO | MB_ICONINFORMATION) == IDYES)
        return;
    CDatabaseTreeCtrl* pTree = GetTree();
    HTREEITEM hRoot = pTree->GetRootItem();
    HTREEITEM hType = hRoot != nullptr ? pTree->GetChildItem(hRoot) : nullptr;
    if (hType == nullptr)
        return;
    for (; hType != nullptr; hType = pTree->GetNextSiblingItem(hType)) {
        CString type = pTree->GetItemText(hType);
        for (HTREEITEM h = pTree->GetChildItem(hType); h != nullptr; h = pTree->GetNextSiblingItem(h)) {
            if (pTree->NodeKind(h) != kNodeStyle)
                continue;
            // The placeholder of a type never expanded names no style and is skipped.
            CString name = StyleNameOfNode(pTree->GetItemText(h));
            if (!name.IsEmpty())
                RepairStyle(GetStyleFolder(type, name), name, type);
        }
    }
    AfxShowMessageBox(m_hWnd, "Repair finished!", "Prompt", MB_OK);
}

void CMainFrame::OnDeletePiece()
{
    CDatabaseTreeCtrl* pTree = GetTree();
    HTREEITEM hPiece = pTree->GetSelectedItem();
    if (hPiece == nullptr || pTree->NodeKind(hPiece) != kNodePiece)
        return;
    if (AfxShowMessageBox(m_hWnd, "Really want to delete the piece?", "Warning", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    HTREEITEM hSize = pTree->GetParentItem(hPiece);
    HTREEITEM hProgram = pTree->GetParentItem(hSize);
    HTREEITEM hStyle = pTree->GetParentItem(hProgram);
    HTREEITEM hType = pTree->GetParentItem(hStyle);
    CString piece = pTree->GetItemText(hPiece);
    CString size = pTree->GetItemText(hSize);
    CString folder = GetStyleFolder(pTree->GetItemText(hType), StyleNameOfNode(pTree->GetItemText(hStyle)));

    // The style's first child holds its configuration files; the programs follow in ban.nam's order.
    int nProgram = -1;
    HTREEITEM h = pTree->GetChildItem(hStyle);
    for (; h != nullptr && h != hProgram; h = pTree->GetNextSiblingItem(h))
        ++nProgram;
    if (h == nullptr || nProgram < 0)
        return;
    // Where the tree found the piece: programs after a "*" share a folder.
    CString pieces = PieceFolderOfProgram(folder, nProgram);
    CString fileName = piece + "." + size;
    CString path = pieces + "\\" + fileName;
    // Gone already (deleted outside) counts as deleted; a file that stays keeps its node.
    BOOL bDeleted = !pieces.IsEmpty() && IsPlainFileName(fileName) && (AfxDeleteFile(path) || !AfxFileExists(path));
    if (!bDeleted) {
        AfxShowMessageBox(m_hWnd, "Fail to delete the piece " + fileName + "!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    pTree->SelectItem(hSize);
    pTree->Expand(hSize, TVE_EXPAND);
    pTree->DeleteItem(hPiece);
    FillList();
    AfxShowMessageBox(m_hWnd, fileName + " Already been deleted!", "Prompt", MB_OK);
}

void CMainFrame::OnClothLibrary()
{
    CClothLibraryDlg dlg(this);
    dlg.DoModal();
}
