// The style view's undo history: snapshots queued in memory, written one per idle pass,
// brought back by Cancel and Resume; the free space of the temporary drive watched.
#include "CorvaneApp.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "Dib.h"
#include "DibImage.h"

namespace {
const char kSnapshotUnreadableText[] = "The picture of this step cannot be read back; the picture stays as it is.";
const char kLowSpaceText[] = "%s There are %fMb free space.\nDelete all the temp.";
const double kLowSpaceMb = 150.0;

CCorvaneApp* App() { return static_cast<CCorvaneApp*>(AfxGetApp()); }
} // namespace

void CCorvaneView::SaveSnapshot(HBITMAP hBitmap)
{
    CCorvaneApp* pApp = App();
    // Without a temporary folder there is nowhere to keep a history.
    if (pApp == nullptr || pApp->m_szTempPath[0] == 0 || hBitmap == nullptr)
        return;
    HGLOBAL hDib = DdbToDib(hBitmap, nullptr);
    if (hDib == nullptr)
        return;
    const CString path = pApp->SnapshotPath(pApp->m_nSnapshotSerial);
    m_arrSnapshotQueue.SetAtGrow(m_nQueued++, SnapshotJob{hDib, path});
    m_arrSnapshots.SetAtGrow(m_nSnapshotCount++, path);
    pApp->m_nSnapshotSerial++;
    m_nUndoPos = m_nSnapshotCount;
}

int CCorvaneView::FlushSnapshot()
{
    if (m_nQueued > 0) {
        SnapshotJob& job = m_arrSnapshotQueue[--m_nQueued];
        CDibImage image;
        if (image.Attach(job.m_hDib))
            image.SaveFile(job.m_strPath);
        else
            GlobalFree(job.m_hDib);
        job.m_hDib = nullptr;
    }
    return 0;
}

HBITMAP CCorvaneView::RestoreSnapshot(int nIndex, BOOL bResize, int* pWidth, int* pHeight)
{
    if (nIndex < 0 || nIndex >= m_nSnapshotCount)
        return nullptr;
    while (m_nQueued > 0)
        FlushSnapshot();
    CFile file;
    if (!file.Open(m_arrSnapshots[nIndex], CFile::modeRead | CFile::shareDenyWrite))
        return nullptr;
    HBITMAP hBitmap = nullptr;
    int nWidth = 0, nHeight = 0;
    try {
        HDIB hDib = DibReadFile(file);
        if (hDib != nullptr) {
            LPSTR lpbi = static_cast<LPSTR>(GlobalLock(hDib));
            if (lpbi != nullptr) {
                nWidth = (int)DibGetWidth(lpbi);
                nHeight = (int)DibGetHeight(lpbi);
                GlobalUnlock(hDib);
                hBitmap = DibToDdb(hDib, nullptr);
            }
            GlobalFree(hDib);
        }
    } catch (CException* e) {
        e->Delete();
    }
    file.Close();
    if (hBitmap == nullptr)
        return nullptr;
    CCorvaneDoc* pDoc = GetDocument();
    if (bResize && pDoc != nullptr && (nWidth != pDoc->m_nImageWidth || nHeight != pDoc->m_nImageHeight)) {
        pDoc->m_nImageWidth = pDoc->m_nScrollWidth = nWidth;
        pDoc->m_nImageHeight = pDoc->m_nScrollHeight = nHeight;
        SetScrollSizes(MM_TEXT, CSize(nWidth, nHeight));
        FitChildFrame();
    }
    if (pWidth != nullptr)
        *pWidth = nWidth;
    if (pHeight != nullptr)
        *pHeight = nHeight;
    return hBitmap;
}

// The picture of the snapshot replaces the working one only once it has been read; a file
// that cannot be read leaves picture and position as they were.
void CCorvaneView::ShowRestored(int nIndex)
{
    int nWidth = 0, nHeight = 0;
    HBITMAP hBitmap = RestoreSnapshot(nIndex, TRUE, &nWidth, &nHeight);
    if (hBitmap == nullptr) {
        AfxMessageBox(kSnapshotUnreadableText, MB_OK);
        return;
    }
    m_nUndoPos = nIndex;
    ReplaceImage(hBitmap, nWidth, nHeight);
    UpdateWindow();
}

void CCorvaneView::OnEditCancel()
{
    if (m_nUndoPos <= 0)
        return;
    if (m_nUndoPos == m_nSnapshotCount) {
        // The present picture goes to the end of the history, so that it can be resumed.
        SaveSnapshot(m_hImage);
        m_nUndoPos--;
    }
    ShowRestored(m_nUndoPos - 1);
}

void CCorvaneView::OnUpdateEditCancel(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nUndoPos > 0); }

void CCorvaneView::OnEditResume()
{
    if (m_nUndoPos < m_nSnapshotCount - 1)
        ShowRestored(m_nUndoPos + 1);
}

void CCorvaneView::OnUpdateEditResume(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nUndoPos < m_nSnapshotCount - 1); }

void CCorvaneView::DropHistory()
{
    for (int i = 0; i < m_nSnapshotCount; i++)
        AfxDeleteFile(m_arrSnapshots[i]);
    for (int i = 0; i < m_nQueued; i++) {
        GlobalFree(m_arrSnapshotQueue[i].m_hDib);
        m_arrSnapshotQueue[i].m_hDib = nullptr;
    }
    m_nSnapshotCount = m_nQueued = m_nUndoPos = 0;
}

void CCorvaneView::CheckTempSpace()
{
    CCorvaneApp* pApp = App();
    if (pApp == nullptr || pApp->m_szTempPath[0] == 0)
        return;
    const ULONGLONG nFree = s_pfnTempFreeBytes(pApp->m_szTempPath);
    const double dMegabytes = nFree == 0 ? 0.0 : (double)nFree * 0.000001;
    if (dMegabytes >= kLowSpaceMb) {
        s_bLowSpaceWarned = FALSE;
        return;
    }
    // Told once each time the space drops below the limit; the history goes on every check.
    if (!s_bLowSpaceWarned) {
        s_bLowSpaceWarned = TRUE;
        CString text;
        text.Format(kLowSpaceText, (LPCTSTR)CString(pApp->m_szTempPath[0]), dMegabytes);
        AfxMessageBox(text, MB_OK);
    }
    DropHistory();
}
