// The main frame's scene lists and the scene block of a design file.
#include "MainFrm.h"

#include "ProgressDialog.h"

#include "ButtonAdornment.h"
#include "ControlPoint.h"
#include "DrapeonView.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "LayerRecord.h"
#include "RecordFile.h"
#include "TopstitchLine.h"
#include "core/SceneBlock.h"

#include <memory>

namespace {

template <class T> T* ItemAt(const CTypedPtrArray<CPtrArray, T*>& list, int i)
{
    return i >= 0 && i < list.GetSize() ? list[i] : nullptr;
}

template <class T> int IndexOf(const CTypedPtrArray<CPtrArray, T*>& list, const T* p)
{
    for (int i = 0; i < list.GetSize(); i++)
        if (list[i] == p)
            return i;
    return -1;
}

template <class T> void AppendUnlessNull(CTypedPtrArray<CPtrArray, T*>& list, T* p)
{
    if (p != nullptr)
        list.Add(p);
}

template <class T> BOOL DeleteAt(CTypedPtrArray<CPtrArray, T*>& list, int i)
{
    if (i < 0 || i >= list.GetSize())
        return FALSE;
    delete list[i];
    list.RemoveAt(i);
    return TRUE;
}

template <class T> void DeleteAll(CTypedPtrArray<CPtrArray, T*>& list)
{
    for (int i = 0; i < list.GetSize(); i++)
        delete list[i];
    list.RemoveAll();
}

// Deletes the objects past the first n, last first.
template <class T> void TruncateTo(CTypedPtrArray<CPtrArray, T*>& list, int n)
{
    while (list.GetSize() > n && n >= 0) {
        int last = (int)list.GetSize() - 1;
        T* p = list[last];
        list.RemoveAt(last);
        delete p;
    }
}

const char kReadError[] = "read file error";
const char kReadGridError[] = "read grid error";
const char kReadLayerError[] = "读文件出错";

// The smallest layer record of a design: visible, four counts of 0 and a name length.
const uint64_t kMinLayerRecordSize = 24;

// Set while the scene block is read, whatever ends the read.
class CLoadingFlags {
public:
    explicit CLoadingFlags(CMainFrame& frame) : m_frame(frame)
    {
        m_frame.m_bLoading = 1;
        m_frame.m_nLayersRead = 0;
    }
    ~CLoadingFlags()
    {
        m_frame.m_bLoading = 0;
        m_frame.m_nLayersRead = 0;
    }

private:
    CMainFrame& m_frame;
};

template <class T> bool AnyHolds(const CTypedPtrArray<CPtrArray, T*>& list, const CControlPoint* p)
{
    for (int i = 0; i < list.GetSize(); i++)
        if (list[i]->HoldsPoint(p))
            return true;
    return false;
}

} // namespace

CLayer* CMainFrame::GetLayer(int i) const { return ItemAt(m_layers, i); }
COutlinePart* CMainFrame::GetOutline(int i) const { return ItemAt(m_outlines, i); }
CFabricGrid* CMainFrame::GetGrid(int i) const { return ItemAt(m_grids, i); }
CControlPoint* CMainFrame::GetPoint(int i) const { return ItemAt(m_points, i); }
CTopstitchLine* CMainFrame::GetTopstitchLine(int i) const { return ItemAt(m_topstitches, i); }
CButtonAdornment* CMainFrame::GetAdornment(int i) const { return ItemAt(m_buttons, i); }

void CMainFrame::AddOutline(COutlinePart* p) { AppendUnlessNull(m_outlines, p); }
void CMainFrame::AddGrid(CFabricGrid* p) { AppendUnlessNull(m_grids, p); }
void CMainFrame::AddPoint(CControlPoint* p)
{
    if (p == nullptr)
        return;
    m_points.Add(p);
    if (m_nIndexedReads > 0)
        m_pointIndex.Add(p);
}

CMainFrame::CPointIndexedRead::CPointIndexedRead(CMainFrame& frame) : m_frame(frame)
{
    if (m_frame.m_bIndexPoints && m_frame.m_nIndexedReads++ == 0)
        m_frame.ReindexPoints();
}

CMainFrame::CPointIndexedRead::~CPointIndexedRead()
{
    if (m_frame.m_nIndexedReads > 0 && --m_frame.m_nIndexedReads == 0)
        m_frame.m_pointIndex.Clear();
}

void CMainFrame::ReindexPoints()
{
    if (m_nIndexedReads <= 0)
        return;
    m_pointIndex.Clear();
    for (int i = 0; i < GetPointCount(); i++)
        m_pointIndex.Add(m_points[i]);
}
void CMainFrame::AddTopstitchLine(CTopstitchLine* p) { AppendUnlessNull(m_topstitches, p); }
void CMainFrame::AddAdornment(CButtonAdornment* p) { m_buttons.Add(p); }

int CMainFrame::FindPointIndex(const CControlPoint* p) const { return p ? IndexOf(m_points, p) : -1; }
BOOL CMainFrame::FindEqualPoint(const CControlPoint* p, CControlPoint*& pFound) const
{
    if (p == nullptr)
        return FALSE;
    if (m_nIndexedReads > 0) {
        CControlPoint* pEqual = m_pointIndex.FindEqual(*p);
        if (pEqual != nullptr)
            pFound = pEqual;
        return pEqual != nullptr;
    }
    for (int i = 0; i < m_points.GetSize(); i++)
        if (m_points[i] == p || m_points[i]->Equals(*p)) {
            pFound = m_points[i];
            return TRUE;
        }
    return FALSE;
}

BOOL CMainFrame::FindGrid(const CFabricGrid* pGrid, int& index) const
{
    if (pGrid == nullptr)
        return FALSE;
    for (int i = 0; i < m_grids.GetSize(); i++)
        if (m_grids[i]->IsEqual(*pGrid)) {
            index = i;
            return TRUE;
        }
    return FALSE;
}

BOOL CMainFrame::IsPointHeld(const CControlPoint* p) const
{
    return AnyHolds(m_grids, p) || AnyHolds(m_outlines, p) || AnyHolds(m_topstitches, p);
}

int CMainFrame::FindLayerIndex(const CLayer* p) const { return IndexOf(m_layers, p); }

void CMainFrame::SwapLayers(int a, int b)
{
    if (a < 0 || b < 0 || a >= GetLayerCount() || b >= GetLayerCount())
        return;
    CLayer* p = m_layers[a];
    m_layers[a] = m_layers[b];
    m_layers[b] = p;
}

void CMainFrame::AppendLayer(CLayer* pLayer)
{
    m_layerSlots.Add(GetLayerCount());
    m_layers.Add(pLayer);
}

void CMainFrame::InsertLayer(int index, CLayer* pLayer, int nDirection)
{
    if (pLayer == nullptr)
        return;
    if (index < 0) {
        AppendLayer(pLayer);
        return;
    }
    int nBefore = GetLayerCount();
    m_layers.InsertAt(nDirection != -1 ? index + 1 : index, pLayer);
    if (g_pView != nullptr && g_pView->m_pSelLayer == nullptr)
        g_pView->SelectLayerObject(pLayer);
    m_layerSlots.Add(nBefore);
}

void CMainFrame::RemoveSceneItem(int index, int nKind)
{
    switch (nKind) {
    case itemLayer:
        // The slots stay 0 .. n - 1 for the layers left.
        if (DeleteAt(m_layers, index) && m_layerSlots.GetSize() > GetLayerCount())
            m_layerSlots.SetSize(GetLayerCount());
        break;
    case itemOutline:
        DeleteAt(m_outlines, index);
        break;
    case itemGrid:
        DeleteAt(m_grids, index);
        break;
    case itemPoint:
        if (DeleteAt(m_points, index))
            ReindexPoints();
        break;
    case itemTopstitch:
        DeleteAt(m_topstitches, index);
        break;
    case itemButton:
        DeleteAt(m_buttons, index);
        break;
    }
}

void CMainFrame::ClearScene()
{
    DeleteAll(m_outlines);
    DeleteAll(m_grids);
    DeleteAll(m_layers);
    DeleteAll(m_topstitches);
    DeleteAll(m_buttons);
    DeleteAll(m_points);
    m_layerSlots.RemoveAll();
    ReindexPoints();
}

CControlPoint* CMainFrame::CPointHooks::FindEqualPoint(const CControlPoint& p) const
{
    CControlPoint* pFound = nullptr;
    return m_pFrame->FindEqualPoint(&p, pFound) ? pFound : nullptr;
}

void CMainFrame::CPointHooks::DeletePoint(CControlPoint* p)
{
    m_pFrame->RemoveSceneItem(m_pFrame->FindPointIndex(p), itemPoint);
}

CFabricGrid* CMainFrame::CFrameHooks::FindEqualGrid(const CFabricGrid& grid) const
{
    int index = -1;
    return m_pFrame->FindGrid(&grid, index) ? m_pFrame->GetGrid(index) : nullptr;
}

CLayer* CMainFrame::CFrameHooks::CurrentLayer() const { return g_pView != nullptr ? g_pView->m_pSelLayer : nullptr; }

CMainFrame::CSceneMark CMainFrame::MarkScene() const
{
    return CSceneMark{GetOutlineCount(), GetGridCount(),      GetLayerCount(),          GetTopstitchCount(),
                      GetAdornmentCount(), GetPointCount(), (int)m_layerSlots.GetSize()};
}

void CMainFrame::RollBackScene(const CSceneMark& mark)
{
    TruncateTo(m_outlines, mark.nOutlines);
    TruncateTo(m_grids, mark.nGrids);
    TruncateTo(m_layers, mark.nLayers);
    TruncateTo(m_topstitches, mark.nTopstitches);
    TruncateTo(m_buttons, mark.nButtons);
    TruncateTo(m_points, mark.nPoints);
    if (m_layerSlots.GetSize() > mark.nLayerSlots)
        m_layerSlots.SetSize(mark.nLayerSlots);
    ReindexPoints();
}

BOOL CMainFrame::ReadSingleObject(CFile* pFile, LPCTSTR lpszError, const std::function<void()>& read,
                                  LPCTSTR lpszCaption)
{
    // A damaged file takes back only what it brought: the rest of the design stays as it was.
    CSceneMark mark = MarkScene();
    try {
        CPointIndexedRead indexed(*this);
        read();
        return TRUE;
    } catch (CFileException* e) {
        RollBackScene(mark);
        if (lpszError != nullptr && lpszCaption != nullptr)
            MessageBox(lpszError, lpszCaption);
        else if (lpszError != nullptr)
            AfxMessageBox(lpszError, MB_OK);
        else
            e->ReportError(MB_OK);
        e->Delete();
        pFile->Abort();
        return FALSE;
    } catch (...) {
        RollBackScene(mark);
        throw;
    }
}

template <class T> T* CMainFrame::ReadNewObject(CFile* pFile, LPCTSTR lpszError, void (CMainFrame::*add)(T*))
{
    T* pObject = nullptr;
    BOOL bRead = ReadSingleObject(pFile, lpszError, [&]() {
        // In its list before it reads: a failed read takes it back with what it brought.
        std::unique_ptr<T> object(new T);
        (this->*add)(object.get());
        pObject = object.release();
        pObject->Read(pFile);
    });
    return bRead ? pObject : nullptr;
}

CFabricGrid* CMainFrame::ReadGridFile(CFile* pFile) { return ReadNewObject(pFile, kReadGridError, &CMainFrame::AddGrid); }

COutlinePart* CMainFrame::ReadOutlineFile(CFile* pFile)
{
    return ReadNewObject(pFile, nullptr, &CMainFrame::AddOutline);
}

CLayer* CMainFrame::ReadLayerFile(CFile* pFile)
{
    CLayer* pLayer = nullptr;
    BOOL bRead = ReadSingleObject(pFile, kReadLayerError, [&]() {
        std::unique_ptr<CLayer> layer(new CLayer);
        layer->Read(pFile, TRUE);
        pLayer = layer.release();
    });
    return bRead ? pLayer : nullptr;
}

void CMainFrame::DrawLayers()
{
    CProgressDialog* pProgress = m_pProgress != nullptr && m_pProgress->m_hWnd != nullptr ? m_pProgress : nullptr;
    if (GetLayerCount() == 0)
        pProgress = nullptr;
    if (pProgress != nullptr) {
        PlaceProgressBar();
        pProgress->Begin(GetLayerCount());
    }
    for (int i = 0; i < GetLayerCount(); i++) {
        CLayer* pLayer = m_layers[i];
        if (pLayer == nullptr)
            break;
        if (pLayer->IsVisible()) {
            pLayer->Draw();
            if (pProgress != nullptr)
                pProgress->Step();
        }
    }
    if (pProgress != nullptr)
        pProgress->Finish();
}

void CMainFrame::WriteScene(CFile* pFile)
{
    scene::SceneFields f;
    for (int i = 0; i < 4; i++) {
        f.intensity[i] = m_fLightIntensity[i];
        f.position[2 * i] = m_ptLight[i].x;
        f.position[2 * i + 1] = m_ptLight[i].y;
        f.switches[i] = m_bLightOn[i];
    }
    f.ambient = m_crAmbient;
    f.specular = m_crSpecular;
    f.diffuse = m_crDiffuse;
    f.background = m_crBackground;
    f.fore = m_crFore;
    f.layerCount = (int32_t)GetLayerCount();
    uint8_t bytes[scene::kSceneFieldsSize];
    scene::EncodeSceneFields(f, bytes);
    pFile->Write(bytes, sizeof bytes);
    for (int i = 0; i < GetLayerCount(); i++) {
        // The slots name the order; one that names no layer falls back to the list's.
        int nSlot = i < m_layerSlots.GetSize() ? m_layerSlots[i] : i;
        CLayer* pLayer = GetLayer(nSlot) != nullptr ? GetLayer(nSlot) : GetLayer(i);
        pLayer->Write(pFile, FALSE);
    }
}

CLayer* CMainFrame::ReadSceneRecords(CFile* pFile)
{
    CLoadingFlags loading(*this);
    CPointIndexedRead indexed(*this);
    CSceneMark mark = MarkScene();
    CLayer* pLast = nullptr;
    scene::SceneFields f;
    try {
        uint8_t bytes[scene::kSceneFieldsSize];
        if (pFile->Read(bytes, sizeof bytes) != sizeof bytes || !scene::DecodeSceneFields(bytes, sizeof bytes, f) ||
            f.layerCount < 0)
            AfxThrowFileException(CFileException::endOfFile, -1, pFile->GetFilePath());
        // A count the file cannot hold is a damaged file, not a list to make.
        if ((uint64_t)f.layerCount * kMinLayerRecordSize > CFileRecordSource(pFile).BytesLeft())
            AfxThrowFileException(CFileException::endOfFile, -1, pFile->GetFilePath());
        m_nLayersTotal = f.layerCount;
        for (int i = 0; i < f.layerCount; i++) {
            m_nLayersRead = i + 1;
            std::unique_ptr<CLayer> layer(new CLayer);
            layer->Read(pFile, FALSE);
            AppendLayer(layer.get());
            pLast = layer.release();
        }
    } catch (...) {
        RollBackScene(mark);
        throw;
    }
    // The fields only once every layer is in: a damaged block leaves the lights as they were.
    for (int i = 0; i < 4; i++) {
        m_fLightIntensity[i] = f.intensity[i];
        m_ptLight[i].x = f.position[2 * i];
        m_ptLight[i].y = f.position[2 * i + 1];
        m_bLightOn[i] = f.switches[i];
    }
    m_crAmbient = f.ambient;
    m_crSpecular = f.specular;
    m_crDiffuse = f.diffuse;
    m_crBackground = f.background;
    m_crFore = f.fore;
    return pLast;
}

void CMainFrame::SceneRead()
{
    // The light handles sit where the lights are.
    if (g_pView != nullptr)
        for (int i = 0; i < 4; i++)
            g_pView->m_lightIcons[i].SetPosition(m_ptLight[i].x, m_ptLight[i].y);
    BuildLightingList();
}

BOOL CMainFrame::ReadScene(CFile* pFile)
{
    CLayer* pLast = nullptr;
    try {
        pLast = ReadSceneRecords(pFile);
    } catch (CFileException* e) {
        e->Delete();
        AfxMessageBox(kReadError, MB_OK);
        return FALSE;
    }
    // The last layer read ends selected.
    if (pLast != nullptr && g_pView != nullptr)
        g_pView->m_pSelLayer = pLast;
    SceneRead();
    if (g_pView != nullptr && g_pView->GetSafeHwnd() != nullptr)
        g_pView->Render();
    return TRUE;
}

void CMainFrame::DetachScene(CDetachedScene& s)
{
    s.layers.Copy(m_layers);
    s.outlines.Copy(m_outlines);
    s.grids.Copy(m_grids);
    s.points.Copy(m_points);
    s.topstitches.Copy(m_topstitches);
    s.buttons.Copy(m_buttons);
    s.layerSlots.Copy(m_layerSlots);
    m_layers.RemoveAll();
    m_outlines.RemoveAll();
    m_grids.RemoveAll();
    m_points.RemoveAll();
    m_topstitches.RemoveAll();
    m_buttons.RemoveAll();
    m_layerSlots.RemoveAll();
    ReindexPoints();
}

void CMainFrame::ReattachScene(CDetachedScene& s)
{
    ClearScene();
    m_layers.Copy(s.layers);
    m_outlines.Copy(s.outlines);
    m_grids.Copy(s.grids);
    m_points.Copy(s.points);
    m_topstitches.Copy(s.topstitches);
    m_buttons.Copy(s.buttons);
    m_layerSlots.Copy(s.layerSlots);
    s.Forget();
    ReindexPoints();
}

void CMainFrame::DeleteDetached(CDetachedScene& s)
{
    // Objects before points, as ClearScene does; none of their points is in the lists now.
    DeleteAll(s.outlines);
    DeleteAll(s.grids);
    DeleteAll(s.layers);
    DeleteAll(s.topstitches);
    DeleteAll(s.buttons);
    DeleteAll(s.points);
    s.Forget();
}
