// The fabric grid's lifetime, flags and record.
#include "FabricGrid.h"

#include "GridRecord.h"
#include "OutlinePart.h"
#include "RecordFile.h"
#include "SceneHost.h"

#include <algorithm>

namespace {

bool HasContext() { return ::wglGetCurrentContext() != nullptr; }

// What a grid record holds, gathered while it is read; the grid takes it only once the whole
// record was sound. Points are shared with the scene as they come, so that a record whose
// points repeat shares them within itself too.
class CGridReading : public scene::CGridRecordSink {
public:
    explicit CGridReading(CFile* pFile) : m_pFile(pFile), m_head() {}

    void OnHead(const scene::GridHead& head) override { m_head = head; }
    void OnNetRows(int32_t nRows, int32_t nPointsPerRow) override
    {
        m_net.assign(nRows, CPointRow());
        for (CPointRow& row : m_net)
            row.reserve(nPointsPerRow);
    }
    void OnNetPoint(int nRow, const CControlPoint& p) override
    {
        m_net[nRow].push_back(SharePoint(std::unique_ptr<CControlPoint>(new CControlPoint(p))));
    }
    void OnEdgePoints(int32_t nCount) override { m_edge.reserve(nCount); }
    void OnEdgePoint(const CControlPoint& p) override
    {
        m_edge.push_back(SharePoint(std::unique_ptr<CControlPoint>(new CControlPoint(p))));
    }
    void OnFabrics(int32_t nCount) override { m_fabrics.reserve(nCount); }
    bool ReadFabric(scene::CRecordSource&) override
    {
        ReadFabricInto(m_fabrics, m_pFile);
        return true;
    }

    CFile* m_pFile;
    scene::GridHead m_head;
    CPointNet m_net;
    CPointRow m_edge;
    CFabricList m_fabrics;
};

} // namespace

CFabricGrid::CFabricGrid()
    : m_pCurrentFabric(nullptr), m_nTexWidth(0), m_nTexHeight(0), m_bDrapeToggle(0),
      m_nDisplayList(HasContext() ? glGenLists(1) : 0), m_bSelected(0), m_nTransformClicks(0),
      m_bTransformDragging(0), m_bTransformMode(0), m_nTransformHandle(0)
{
    m_fabrics.emplace_back(new CFabricTexture);
    m_pCurrentFabric = m_fabrics.back().get();
}

CFabricGrid::~CFabricGrid()
{
    // An outline left bound would keep drawing through a grid that is gone.
    DetachOutlines();
    m_edgePoints.clear();
    m_boundOutlines.clear();
    DeletePatches();
    DeleteDisplayList();
}

void CFabricGrid::DeleteDisplayList()
{
    // A list lives in its rendering context; without one current there is nothing to ask.
    if (m_nDisplayList != 0 && HasContext() && glIsList(m_nDisplayList))
        glDeleteLists(m_nDisplayList, 1);
}

void CFabricGrid::FreeGL()
{
    DeleteDisplayList();
    m_fabrics.clear();
    m_pCurrentFabric = nullptr;
}

void CFabricGrid::Write(CFile* pFile)
{
    CFileRecordTarget target(pFile);
    scene::GridHead head = {m_bFabricShown,    m_bTexCoordsDirty, m_nMappingMode, m_bRowSelected,
                            m_bColumnSelected, m_nSelectedLine,   m_nMappingMode};
    scene::WriteGridRecord(target, head, m_net, m_edgePoints, (int32_t)m_fabrics.size(),
                           [&](int i) { m_fabrics[i]->Write(pFile); });
}

void CFabricGrid::Read(CFile* pFile)
{
    CFileRecordSource source(pFile);
    CGridReading reading(pFile);
    scene::GridRecordResult result = scene::ReadGridRecord(source, reading);
    if (result != scene::gridRecordOk)
        ThrowRecordError(pFile, result == scene::gridRecordCutShort);
    const scene::GridHead& h = reading.m_head;
    m_bFabricShown = h.fabricShown;
    m_bTexCoordsDirty = h.texCoordsDirty;
    m_bRowSelected = h.rowSelected;
    m_bColumnSelected = h.columnSelected;
    m_nSelectedLine = h.selectedLine;
    m_nMappingMode = h.mappingModeAgain;
    // The old net's patches go with it, also when the new net has none.
    m_patches.clear();
    m_nPatchRows = m_nPatchColumns = 0;
    m_net.swap(reading.m_net);
    m_edgePoints.swap(reading.m_edge);
    m_fabrics.swap(reading.m_fabrics);
    m_pCurrentFabric = m_fabrics.empty() ? nullptr : m_fabrics.back().get();

    m_bMeshBuilt = 1;
    BuildPatches();
    if (!HasBoundOutlines())
        LoadFabric(m_strFabricPath);
    BuildDisplayList();
}

void CFabricGrid::SetMappingMode(int nMode)
{
    m_nMappingMode = nMode;
    if (nMode == mappingDraped && m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_bLevelAssort = m_pCurrentFabric->m_bVerticalAssort = 0;
}

int CFabricGrid::SetFabricShown(int nHow)
{
    switch (nHow) {
    case 1:
        m_bFabricShown = 0;
        m_bDrapeToggle = 0;
        return 0;
    case 2:
        m_bFabricShown = 1;
        m_bDrapeToggle = 0;
        return 2;
    case 3:
        m_bDrapeToggle = !m_bDrapeToggle;
        return m_bDrapeToggle;
    default:
        return nHow;
    }
}

void CFabricGrid::UpdateBoundOutlines()
{
    if (!HasBoundOutlines())
        return;
    if (m_bTexCoordsDirty)
        ComputeTexCoords();
    // A copy: an outline's fabric build must not pull the list from under the walk. An
    // outline whose record is still being read is listed before it binds the grid: it is
    // left alone until it does.
    std::vector<COutlinePart*> outlines = m_boundOutlines;
    for (COutlinePart* pOutline : outlines) {
        if (pOutline->GetGrid() != this)
            continue;
        if (m_bFabricShown) {
            pOutline->SetFabricShown(1);
            pOutline->ApplyFabric("");
        } else {
            pOutline->SetFabricShown(0);
        }
        pOutline->SetListsDirty(1);
    }
}

void CFabricGrid::DetachOutlines()
{
    // Each unbinding leaves this list: the walk goes over a copy of it.
    std::vector<COutlinePart*> outlines = m_boundOutlines;
    for (COutlinePart* pOutline : outlines) {
        if (pOutline->GetGrid() == this) {
            pOutline->SetListsDirty(1);
            pOutline->SetGrid(nullptr);
        }
        RemoveBoundOutline(pOutline);
    }
}

void CFabricGrid::AddBoundOutline(COutlinePart* pOutline)
{
    if (pOutline != nullptr && std::find(m_boundOutlines.begin(), m_boundOutlines.end(), pOutline) == m_boundOutlines.end())
        m_boundOutlines.push_back(pOutline);
}

void CFabricGrid::RemoveBoundOutline(COutlinePart* pOutline)
{
    m_boundOutlines.erase(std::remove(m_boundOutlines.begin(), m_boundOutlines.end(), pOutline), m_boundOutlines.end());
}

int CFabricGrid::CopyFrom(const CFabricGrid& source, int bMirror)
{
    if (&source == this)
        return BuildMesh();
    m_bSelected = source.m_bSelected;
    m_bFabricShown = source.m_bFabricShown;
    m_fabrics.clear();
    m_pCurrentFabric = nullptr;
    // The fabric of a bound grid is its outlines'.
    if (!source.HasBoundOutlines()) {
        CopyFabrics(source.m_fabrics, m_fabrics);
        if (!m_fabrics.empty())
            m_pCurrentFabric = m_fabrics.front().get();
    }
    m_strFabricPath = source.m_strFabricPath;
    m_nPatchRows = source.m_nPatchRows;
    m_nPatchColumns = source.m_nPatchColumns;
    m_nMappingMode = source.m_nMappingMode;
    CopyNetFrom(source, bMirror != 0);
    if (bMirror && m_pCurrentFabric != nullptr)
        m_pCurrentFabric->Mirror(1);
    BuildPatches();
    return BuildMesh();
}

void CFabricGrid::Offset(float dx, float dy)
{
    for (CPointRow& row : m_net)
        for (CControlPoint* p : row)
            p->MoveBy(dx, dy);
    m_rcTransform.m_fLeft += dx;
    m_rcTransform.m_fRight += dx;
    m_rcTransform.m_fTop += dy;
    m_rcTransform.m_fBottom += dy;
    RebuildAllPatches();
}
