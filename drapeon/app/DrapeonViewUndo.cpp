// The 3D view's undo by whole-design snapshots in the temporary folder, and the autosave of
// the full design into the design folder's backup file.
#include "DrapeonView.h"

#include "DrapeonApp.h"
#include "DrapeonDoc.h"
#include "LayerView.h"
#include "MainFrm.h"

#include <cstdlib>

namespace {

const char kSnapshotWord[] = "Corvane";
const char kSnapshotExtension[] = ".s3d";

CDrapeonApp* DrapeonApp() { return static_cast<CDrapeonApp*>(AfxGetApp()); }

CString TempFolder()
{
    CDrapeonApp* pApp = DrapeonApp();
    return pApp != nullptr && pApp->m_szTempPath[0] != 0 ? CString(pApp->m_szTempPath) : AfxGetTempPath();
}

// The process id of a snapshot's name "Corvane<pid>-<n>.s3d", or 0 for any other name.
DWORD SnapshotOwner(const CString& name)
{
    const int nWord = (int)strlen(kSnapshotWord);
    CString lower = name;
    lower.MakeLower();
    if (name.Left(nWord) != kSnapshotWord || lower.Right(4) != kSnapshotExtension)
        return 0;
    const char* p = (LPCTSTR)name + nWord;
    char* pEnd = nullptr;
    unsigned long pid = strtoul(p, &pEnd, 10);
    if (pEnd == p || *pEnd != '-')
        return 0;
    const char* pCounter = pEnd + 1;
    strtoul(pCounter, &pEnd, 10);
    if (pEnd == pCounter || _stricmp(pEnd, kSnapshotExtension) != 0)
        return 0;
    return (DWORD)pid;
}

BOOL IsProcessRunning(DWORD pid)
{
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (h == nullptr)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    BOOL bRunning = ::GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    ::CloseHandle(h);
    return bRunning;
}

} // namespace

CString CDrapeonView::SnapshotPath(int nCounter)
{
    CString path;
    path.Format("%s%s%lu-%d%s", (LPCTSTR)TempFolder(), kSnapshotWord, ::GetCurrentProcessId(), nCounter,
                kSnapshotExtension);
    return path;
}

CString CDrapeonView::BackupPath()
{
    CDrapeonApp* pApp = DrapeonApp();
    CString folder = pApp != nullptr ? pApp->m_profile.m_strDesignFolder : CString();
    return folder + "\\BackFile\\back.s3d";
}

BOOL CDrapeonView::WriteSnapshot(const CString& path)
{
    CFileException fe;
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite, &fe)) {
        fe.ReportError(MB_OK);
        return FALSE;
    }
    try {
        WriteBody(&file, FALSE);
        GetMainFrame()->WriteScene(&file);
        file.Close();
    } catch (CFileException* e) {
        file.Abort();
        e->ReportError(MB_OK);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDrapeonView::TakeUndoSnapshot()
{
    CDrapeonApp* pApp = DrapeonApp();
    CString path = SnapshotPath(pApp->m_nSnapshotCounter);
    if (!WriteSnapshot(path)) {
        // Not listed: undo would find nothing there.
        AfxDeleteFile(path);
        return;
    }
    m_recentSnapshots.SetAtGrow(m_nUnflushed++, path);
    m_undoFiles.SetAtGrow(m_nUndoCount++, path);
    pApp->m_nSnapshotCounter++;
    m_nUndoPos = m_nUndoCount;
}

void CDrapeonView::FlushNewestSnapshot()
{
    if (m_nUnflushed <= 0)
        return;
    WriteSnapshot(m_recentSnapshots[m_nUnflushed - 1]);
    m_nUnflushed = 0;
}

BOOL CDrapeonView::RestoreSnapshot(int i)
{
    if (i < 0 || i >= m_nUndoCount)
        return FALSE;
    FlushNewestSnapshot();
    CFile file;
    if (!file.Open(m_undoFiles[i], CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox("read file error", MB_OK);
        return FALSE;
    }
    if (ReadDesign(&file, FALSE) != scene::designOk) {
        AfxMessageBox("read file error", MB_OK);
        return FALSE;
    }
    // The layer tree: its three fixed entries and one per layer.
    CLayerView* pLayers = GetMainFrame()->LayerView();
    if (pLayers != nullptr && pLayers->GetItemCount() != GetMainFrame()->GetLayerCount() + 3)
        pLayers->FillTree();
    return TRUE;
}

void CDrapeonView::Undo()
{
    if (m_nUndoPos <= 0)
        return;
    int nPos = m_nUndoPos, nCount = m_nUndoCount;
    if (m_nUndoPos == m_nUndoCount) {
        // The design as it is now joins the list first, so that redo can come back to it.
        TakeUndoSnapshot();
        if (m_nUndoCount == nCount)
            return;
        m_nUndoPos--;
    }
    m_nUndoPos--;
    if (!RestoreSnapshot(m_nUndoPos))
        m_nUndoPos = m_nUndoCount > nCount ? m_nUndoCount : nPos;
    Invalidate(FALSE);
}

void CDrapeonView::Redo()
{
    if (m_nUndoPos >= m_nUndoCount - 1)
        return;
    m_nUndoPos++;
    if (!RestoreSnapshot(m_nUndoPos))
        m_nUndoPos--;
    Invalidate(FALSE);
}

void CDrapeonView::OnEditUndo()
{
    CWaitCursor wait;
    Undo();
}

void CDrapeonView::OnEditRedo()
{
    CWaitCursor wait;
    Redo();
}

void CDrapeonView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nUndoPos > 0); }

void CDrapeonView::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanRedo()); }

void CDrapeonView::DeleteSnapshotFiles()
{
    for (int i = 0; i < m_nUndoCount && i < m_undoFiles.GetSize(); i++)
        AfxDeleteFile(m_undoFiles[i]);
    // Leftovers: this process's own, and those of runs that ended. Another running copy's
    // snapshots and every other file of the folder stay.
    const DWORD self = ::GetCurrentProcessId();
    CString folder = TempFolder();
    CStringArray found;
    CFileFind finder;
    BOOL bMore = finder.FindFile(folder + kSnapshotWord + "*" + kSnapshotExtension);
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        DWORD pid = SnapshotOwner(finder.GetFileName());
        if (pid != 0 && (pid == self || !IsProcessRunning(pid)))
            found.Add(finder.GetFilePath());
    }
    finder.Close();
    // A file that resists (read-only, in use) ends the clean-up.
    for (int i = 0; i < found.GetSize(); i++)
        if (!AfxDeleteFile(found[i]))
            break;
}

void CDrapeonView::ResetUndo()
{
    DeleteSnapshotFiles();
    m_undoFiles.RemoveAll();
    m_recentSnapshots.RemoveAll();
    m_nUndoPos = m_nUndoCount = m_nUnflushed = 0;
    if (CDrapeonApp* pApp = DrapeonApp())
        pApp->m_nSnapshotCounter = 0;
    m_undoFiles.SetSize(500, 250);
    m_recentSnapshots.SetSize(50);
}

void CDrapeonView::OnTimer(UINT_PTR nIDEvent)
{
    AutoSave(nIDEvent);
    Default();
}

void CDrapeonView::AutoSave(UINT_PTR nIDEvent)
{
    CWnd* pMain = AfxGetMainWnd();
    if (!m_bAutoSave || (pMain != nullptr && pMain->IsIconic()))
        return;
    // Nothing edited since the design was reset: the backup stays as it is.
    if (nIDEvent != 1 || m_nUndoCount <= 0)
        return;
    CString path = BackupPath();
    CString folder = path.Left(path.ReverseFind('\\'));
    if (!AfxFolderExists(folder))
        AfxCreateFolderPath(folder);
    // Written beside it and put in its place when complete: a failure half-way leaves the
    // last backup.
    CString temporary = path + ".tmp";
    CFile file;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive) &&
        !file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return;
    try {
        WriteBody(&file, TRUE);
        GetMainFrame()->WriteScene(&file);
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        AfxDeleteFile(temporary);
        return;
    }
    if (!AfxReplaceFile(temporary, path))
        AfxDeleteFile(temporary);
}
