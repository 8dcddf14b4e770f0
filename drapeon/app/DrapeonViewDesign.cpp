// The 3D view's pictures and its part of the design file: the model photograph and background
// quads, the capture of the rendered design and its colours, and the view body.
#include "DrapeonView.h"

#include "DrapeonDoc.h"
#include "Layer.h"
#include "MainFrm.h"
#include "OutlinePart.h"
#include "RecordFile.h"
#include "core/PictureQuads.h"

#include <memory>
#include <vector>

namespace {

const char kWriteFileError[] = "WRITE FILE ERROR";

// The main window shown maximised when minimised: a capture needs a picture to read.
void RestoreMinimisedMainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != nullptr && pMain->GetSafeHwnd() != nullptr && pMain->IsIconic())
        pMain->ShowWindow(SW_SHOWMAXIMIZED);
}

// What is left of the file from its position, read into memory; FALSE when it cannot be.
BOOL ReadRest(CFile* pFile, ULONGLONG nStart, std::vector<uint8_t>& bytes)
{
    ULONGLONG nLength = pFile->GetLength();
    if (nLength < nStart || nLength - nStart > 0x7FFFFFFF)
        return FALSE;
    bytes.resize((size_t)(nLength - nStart));
    pFile->Seek((LONGLONG)nStart, CFile::begin);
    return bytes.empty() || pFile->Read(bytes.data(), (UINT)bytes.size()) == bytes.size();
}

} // namespace

// The body as read, kept apart until the whole design is known to be sound.
struct CDrapeonView::CBodyRead {
    scene::DesignBody body;
    std::unique_ptr<CFabricTexture> model;
    std::unique_ptr<CFabricTexture> background;
};

void CDrapeonView::DrawModelPicture()
{
    if (!m_bShowModel)
        return;
    if (m_pModelTexture == nullptr) {
        m_pModelTexture = new CFabricTexture;
        m_pModelTexture->LoadPicture(m_strModelPath, true, m_nScreenTolerance);
    }
    if (!m_pModelTexture->HasTexture())
        return;
    CRect rc;
    GetClientRect(&rc);
    float w = 0, h = 0;
    scene::ModelPictureSize(m_pModelTexture->GetWidth(), m_pModelTexture->GetHeight(), rc.Width(), rc.Height(), &w, &h);
    GetMainFrame()->m_rcPicture = rc;
    glColor3f(1, 1, 1);
    m_pModelTexture->DrawQuad(-w / 2, -h / 2, -w / 2, h / 2, w / 2, h / 2, w / 2, -h / 2, true);
}

void CDrapeonView::DrawBackgroundPicture()
{
    if (m_pBackgroundTexture == nullptr) {
        m_pBackgroundTexture = new CFabricTexture;
        m_pBackgroundTexture->LoadPicture(m_strBackgroundPath, false, 0);
    }
    if (!m_pBackgroundTexture->HasTexture())
        return;
    CRect rc;
    GetClientRect(&rc);
    float w = 0, h = 0;
    scene::BackgroundPictureSize(m_pBackgroundTexture->GetWidth(), m_pBackgroundTexture->GetHeight(), rc.Width(),
                                 rc.Height(), &w, &h);
    glColor3f(1, 1, 1);
    m_pBackgroundTexture->DrawQuad(-w / 2, -h / 2, -w / 2, h / 2, w / 2, h / 2, w / 2, -h / 2, true);
}

void CDrapeonView::ShowBackgroundLayer(int bShow)
{
    m_bShowBackground = bShow;
    Invalidate(FALSE);
}

void CDrapeonView::ShowModelLayer(int bShow)
{
    m_bShowModel = bShow;
    // Outlines filled with the photograph draw it inside themselves.
    CMainFrame* pFrame = GetMainFrame();
    for (int i = 0; i < pFrame->GetOutlineCount(); i++)
        if (pFrame->GetOutline(i)->m_bPhotoFill)
            pFrame->GetOutline(i)->SetListsDirty(1);
}

void CDrapeonView::CaptureDesign()
{
    if (m_hPreviewDib != nullptr)
        ::GlobalFree(m_hPreviewDib);
    m_hPreviewDib = nullptr;
    CMainFrame* pFrame = GetMainFrame();
    pFrame->SetActiveView(this);
    RestoreMinimisedMainWindow();
    HDC hDC = GLDC();
    if (hDC == nullptr || m_hGLRC == nullptr)
        return;
    pFrame->UpdateWindow();
    m_refPicture.SetVisible(false);
    CRect rc = pFrame->m_rcPicture;
    if (rc.IsRectEmpty())
        GetClientRect(&rc);
    // Read back from the frame GL drew, not copied from the window, which GDI sees black
    // under some drivers.
    CCaptureDib capture;
    {
        CWaitCursor wait;
        ::wglMakeCurrent(hDC, m_hGLRC);
        Render();
        capture.Capture(CDC::FromHandle(hDC), 0, 0, rc.Width(), rc.Height());
    }
    m_refPicture.SetVisible(true);
    if (capture.m_hDib == nullptr)
        return;
    const SIZE_T nSize = ::GlobalSize(capture.m_hDib);
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    void* pTo = hCopy != nullptr ? ::GlobalLock(hCopy) : nullptr;
    if (pTo == nullptr) {
        if (hCopy != nullptr)
            ::GlobalFree(hCopy);
        return;
    }
    memcpy(pTo, capture.m_pInfo, nSize);
    ::GlobalUnlock(hCopy);
    m_hPreviewDib = hCopy;
    if (m_pSelLayer != nullptr && m_pSelLayer->IsVisible())
        m_pSelLayer->SetPicture(m_hPreviewDib);
}

BOOL CDrapeonView::ColourAt(int x, int y, COLORREF* pColour, const BYTE* pBits)
{
    if (pBits == nullptr && m_hPreviewDib == nullptr)
        CaptureDesign();
    CRect rc = GetMainFrame()->m_rcPicture;
    int nWidth = rc.Width(), nHeight = rc.Height();
    if (x < 0 || y < 0 || x >= nWidth || y >= nHeight)
        return FALSE;
    if (pBits != nullptr) {
        const BYTE* p = pBits + (size_t)(nHeight - y - 1) * (((nWidth * 24 + 31) / 32) * 4) + (size_t)x * 3;
        *pColour = RGB(p[2], p[1], p[0]);
        return TRUE;
    }
    if (m_hPreviewDib == nullptr)
        return FALSE;
    // The picture rectangle follows the window, the preview what was captured: the point must
    // lie in both.
    const BITMAPINFOHEADER* pInfo = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(m_hPreviewDib));
    if (pInfo == nullptr)
        return FALSE;
    BOOL bInside = pInfo->biBitCount == 24 && x < pInfo->biWidth && y < pInfo->biHeight;
    if (bInside) {
        const BYTE* pRows = reinterpret_cast<const BYTE*>(pInfo) + pInfo->biSize;
        const BYTE* p = pRows + (size_t)(pInfo->biHeight - y - 1) * (((pInfo->biWidth * 24 + 31) / 32) * 4) + (size_t)x * 3;
        *pColour = RGB(p[2], p[1], p[0]);
    }
    ::GlobalUnlock(m_hPreviewDib);
    return bInside;
}

void CDrapeonView::WriteBody(CFile* pFile, BOOL bFull)
{
    RestoreMinimisedMainWindow();
    CFileRecordTarget target(pFile);
    if (bFull) {
        pFile->Write(scene::kDesignMagic, scene::kDesignMagicSize);
        CaptureDesign();
        const BYTE* pInfo = m_hPreviewDib != nullptr ? static_cast<const BYTE*>(::GlobalLock(m_hPreviewDib)) : nullptr;
        const BITMAPINFOHEADER* pHeader = reinterpret_cast<const BITMAPINFOHEADER*>(pInfo);
        if (pHeader != nullptr && (pHeader->biSize != sizeof(BITMAPINFOHEADER) || pHeader->biBitCount != 24)) {
            ::GlobalUnlock(m_hPreviewDib);
            ::GlobalFree(m_hPreviewDib);
            m_hPreviewDib = nullptr;
            pInfo = nullptr;
            pHeader = nullptr;
        } else if (pHeader == nullptr && m_hPreviewDib != nullptr) {
            AfxMessageBox(kWriteFileError, MB_OK);
        }
        size_t nRowBytes = pHeader != nullptr ? (size_t)(((pHeader->biWidth * 24 + 31) / 32) * 4) * pHeader->biHeight : 0;
        scene::WriteDesignPreview(target, pInfo, pInfo != nullptr ? pInfo + pHeader->biSize : nullptr, nRowBytes);
        if (pInfo != nullptr)
            ::GlobalUnlock(m_hPreviewDib);
    }
    // The pictures travel in the texture records, never as paths.
    m_strModelPath.Empty();
    m_strBackgroundPath.Empty();
    scene::DesignBody body = {"", "", m_bZoomBackground, m_bColourBackground, m_fScale, m_ptZoomCentre, m_ptPan,
                              m_nScreenTolerance};
    scene::WriteDesignBody(target, body);
    if (bFull) {
        if (m_pModelTexture == nullptr)
            m_pModelTexture = new CFabricTexture;
        if (m_pBackgroundTexture == nullptr)
            m_pBackgroundTexture = new CFabricTexture;
        m_pModelTexture->Write(pFile);
        m_pBackgroundTexture->Write(pFile);
    }
}

void CDrapeonView::ParseBody(CFile* pFile, ULONGLONG nStart, const scene::DesignLayout& layout, BOOL bFull,
                             CBodyRead& read)
{
    read.body = layout.body;
    if (bFull) {
        read.model.reset(new CFabricTexture);
        read.background.reset(new CFabricTexture);
        pFile->Seek((LONGLONG)(nStart + layout.nModelTextureOffset), CFile::begin);
        read.model->Read(pFile);
        read.background->Read(pFile);
    }
    pFile->Seek((LONGLONG)(nStart + layout.nSceneOffset), CFile::begin);
}

void CDrapeonView::ApplyBody(CBodyRead& read, BOOL bFull)
{
    m_strModelPath = read.body.modelPath.c_str();
    m_strBackgroundPath = read.body.backgroundPath.c_str();
    m_bZoomBackground = read.body.zoomBackground;
    m_bColourBackground = read.body.colourBackground;
    m_fScale = read.body.scale;
    m_ptZoomCentre = read.body.zoomCentre;
    m_ptPan = read.body.pan;
    m_nScreenTolerance = read.body.screenTolerance;
    if (bFull) {
        delete m_pModelTexture;
        m_pModelTexture = read.model.release();
        delete m_pBackgroundTexture;
        m_pBackgroundTexture = read.background.release();
        if (m_hGLRC != nullptr)
            ::wglMakeCurrent(GLDC(), m_hGLRC);
        m_pModelTexture->LoadPicture(m_strModelPath, true, m_nScreenTolerance);
        m_pBackgroundTexture->LoadPicture(m_strBackgroundPath, true, m_nScreenTolerance);
        if (m_fScale != 1.0f) {
            ZoomRecord zoom = {m_fScale, m_ptZoomCentre};
            m_zoomHistory.Add(zoom);
        }
    } else {
        if (m_pModelTexture == nullptr)
            m_pModelTexture = new CFabricTexture;
        if (m_pBackgroundTexture == nullptr)
            m_pBackgroundTexture = new CFabricTexture;
    }
}

void CDrapeonView::ReadBody(CFile* pFile, BOOL bFull)
{
    ULONGLONG nStart = pFile->GetPosition();
    std::vector<uint8_t> bytes;
    scene::DesignLayout layout = {};
    if (!ReadRest(pFile, nStart, bytes) ||
        scene::MeasureDesignBody(bytes.data(), bytes.size(), bFull != FALSE, layout) != scene::designOk) {
        pFile->Seek((LONGLONG)nStart, CFile::begin);
        AfxThrowFileException(CFileException::genericException, -1, pFile->GetFilePath());
    }
    CBodyRead read;
    ParseBody(pFile, nStart, layout, bFull, read);
    ApplyBody(read, bFull);
    Invalidate(FALSE);
}

scene::DesignResult CDrapeonView::ReadDesign(CFile* pFile, BOOL bFull)
{
    ULONGLONG nStart = pFile->GetPosition();
    std::vector<uint8_t> bytes;
    scene::DesignLayout layout = {};
    if (!ReadRest(pFile, nStart, bytes))
        return scene::designBadBody;
    scene::DesignResult result = scene::MeasureDesign(bytes.data(), bytes.size(), bFull != FALSE, layout);
    bytes = std::vector<uint8_t>();
    if (result != scene::designOk)
        return result;
    CMainFrame* pFrame = GetMainFrame();
    CBodyRead read;
    CMainFrame::CDetachedScene previous;
    CLayer* pLast = nullptr;
    BOOL bDetached = FALSE;
    try {
        ParseBody(pFile, nStart, layout, bFull, read);
        // While the frame's list still tells the drawing's own points from scene points.
        DropDrawing();
        pFrame->DetachScene(previous);
        bDetached = TRUE;
        pLast = pFrame->ReadSceneRecords(pFile);
    } catch (CFileException* e) {
        e->Delete();
        if (bDetached)
            pFrame->ReattachScene(previous);
        return scene::designBadLayer;
    } catch (...) {
        if (bDetached)
            pFrame->ReattachScene(previous);
        throw;
    }
    // Sure now: the previous design goes and the one read takes its place.
    ResetDesign(bFull);
    CMainFrame::DeleteDetached(previous);
    ApplyBody(read, bFull);
    if (pLast != nullptr)
        m_pSelLayer = pLast;
    pFrame->SceneRead();
    UpdateLightButtons();
    if (GetSafeHwnd() != nullptr) {
        if (m_hGLRC != nullptr)
            ::wglMakeCurrent(GLDC(), m_hGLRC);
        Render();
        Invalidate(FALSE);
    }
    return scene::designOk;
}
