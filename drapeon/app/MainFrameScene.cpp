// The main frame's scene lists and the scene block of a design file.
#include "MainFrm.h"

#include "ButtonAdornment.h"
#include "ControlPoint.h"
#include "DrapeonView.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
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
void CMainFrame::AddPoint(CControlPoint* p) { AppendUnlessNull(m_points, p); }
void CMainFrame::AddTopstitchLine(CTopstitchLine* p) { AppendUnlessNull(m_topstitches, p); }
void CMainFrame::AddAdornment(CButtonAdornment* p) { m_buttons.Add(p); }

int CMainFrame::FindPointIndex(const CControlPoint* p) const { return p ? IndexOf(m_points, p) : -1; }
BOOL CMainFrame::FindEqualPoint(const CControlPoint* p, CControlPoint*& pFound) const
{
    if (p == nullptr)
        return FALSE;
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
    // Topstitch lines hold no points of their own yet.
    return AnyHolds(m_grids, p) || AnyHolds(m_outlines, p);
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
    m_layerSlots.Add(nBefore);
}

void CMainFrame::RemoveSceneItem(int index, int nKind)
{
    switch (nKind) {
    case itemLayer:
        DeleteAt(m_layers, index);
        break;
    case itemOutline:
        DeleteAt(m_outlines, index);
        break;
    case itemGrid:
        DeleteAt(m_grids, index);
        break;
    case itemPoint:
        DeleteAt(m_points, index);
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
}

BOOL CMainFrame::ReadSingleObject(CFile* pFile, LPCTSTR lpszError, const std::function<void()>& read)
{
    // A damaged file takes back only what it brought: the rest of the design stays as it was.
    CSceneMark mark = MarkScene();
    try {
        read();
        return TRUE;
    } catch (CFileException* e) {
        RollBackScene(mark);
        if (lpszError != nullptr)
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

void CMainFrame::WriteScene(CFile* pFile)
{
    // Layers write their own records, which this version does not have: a scene with layers
    // is refused rather than written without them.
    if (GetLayerCount() != 0)
        AfxThrowNotSupportedException();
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
}

void CMainFrame::ReadScene(CFile* pFile)
{
    // What is left of a design that could not be read: nothing, and an empty view.
    auto abandon = [this]() {
        AfxMessageBox(kReadError, MB_OK);
        ClearScene();
        if (g_pView != nullptr)
            g_pView->ResetDesign(1);
    };
    m_bLoading = 1;
    m_nLayersRead = 0;
    TRY
    {
        uint8_t bytes[scene::kSceneFieldsSize];
        scene::SceneFields f;
        // A short block is a damaged file: nothing of it is taken.
        if (pFile->Read(bytes, sizeof bytes) != sizeof bytes || !scene::DecodeSceneFields(bytes, sizeof bytes, f))
            AfxThrowFileException(CFileException::endOfFile, -1, pFile->GetFilePath());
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
        if (f.layerCount < 0) {
            abandon();
            pFile->Close();
        } else {
            // Layer records are read by the layers themselves, which this version does not
            // have yet: a file that holds some cannot be read.
            if (f.layerCount > 0)
                AfxThrowFileException(CFileException::genericException, -1, pFile->GetFilePath());
            m_nLayersTotal = f.layerCount;
            // The light handles sit where the lights are.
            if (g_pView != nullptr)
                for (int i = 0; i < 4; i++)
                    g_pView->m_lightIcons[i].SetPosition(m_ptLight[i].x, m_ptLight[i].y);
            BuildLightingList();
            if (g_pView != nullptr)
                g_pView->Render();
        }
    }
    CATCH(CFileException, e)
    {
        abandon();
        pFile->Abort();
    }
    END_CATCH
    m_bLoading = 0;
    m_nLayersRead = 0;
}
