// The outline part's lifetime, record, grid binding, copies and moves.
#include "OutlinePart.h"

#include "OutlineRecord.h"
#include "RecordFile.h"
#include "SceneFrame.h"
#include "SceneHost.h"
#include "ViewZoom.h"

#include <algorithm>

namespace {

bool HasContext() { return ::wglGetCurrentContext() != nullptr; }

void DeleteList(GLuint nList)
{
    // A list lives in its rendering context; without one current there is nothing to ask.
    if (nList != 0 && HasContext() && glIsList(nList))
        glDeleteLists(nList, 1);
}

// What an outline record holds, gathered while it is read; the outline takes it only once the
// whole record was sound. Points are shared with the scene as they come. The grid is bound
// while its own record is read, as its reader expects of a grid of an outline.
class COutlineReading : public scene::COutlineRecordSink {
public:
    COutlineReading(COutlinePart* pOutline, CFile* pFile) : m_pOutline(pOutline), m_pFile(pFile), m_head() {}
    // A grid read but not taken goes without touching the points it shares with the design.
    ~COutlineReading()
    {
        if (m_grid) {
            m_grid->RemoveBoundOutline(m_pOutline);
            m_grid->ReleaseNet();
        }
    }

    void OnHead(const scene::OutlineHead& head) override { m_head = head; }
    void OnPoints(int32_t nCount) override { m_points.reserve(nCount); }
    void OnPoint(const CControlPoint& p) override
    {
        m_points.push_back(SharePoint(std::unique_ptr<CControlPoint>(new CControlPoint(p))));
    }
    bool ReadGrid(scene::CRecordSource&) override
    {
        m_grid.reset(new CFabricGrid);
        m_grid->AddBoundOutline(m_pOutline);
        m_grid->Read(m_pFile);
        return true;
    }
    void OnFabrics(int32_t nCount) override { m_fabrics.reserve(nCount); }
    bool ReadFabric(scene::CRecordSource&) override
    {
        ReadFabricInto(m_fabrics, m_pFile);
        return true;
    }

    COutlinePart* m_pOutline;
    CFile* m_pFile;
    scene::OutlineHead m_head;
    CPointRow m_points;
    std::unique_ptr<CFabricGrid> m_grid;
    CFabricList m_fabrics;
};

} // namespace

COutlinePart::COutlinePart()
    : m_bPhotoFill(0), m_pCurrentFabric(nullptr), m_nTexWidth(0), m_nTexHeight(0), m_pGrid(nullptr),
      m_nMeshList(HasContext() ? glGenLists(1) : 0), m_bSelected(0), m_bNormalView(1), m_bFabricShown(1),
      m_bGridEditing(0), m_pTessellator(gluNewTess()), m_nFillList(HasContext() ? glGenLists(1) : 0),
      m_bListsDirty(1), m_bGridEdgesShown(1), m_nTransformClicks(0), m_bTransformDragging(0), m_nTransformHandle(0),
      m_bTransformMode(0), m_nMoveTarget(moveAll)
{
    m_fabrics.emplace_back(new CFabricTexture);
    m_pCurrentFabric = m_fabrics.back().get();
}

COutlinePart::~COutlinePart()
{
    CScenePoints& scene = ScenePoints();
    // Asked by pointer first: a point the scene no longer holds is not touched.
    for (CControlPoint* p : m_points)
        if (scene.HasPoint(p))
            p->m_nFlag = 0;
    m_points.clear();
    m_section.clear();
    m_curve.clear();
    DeleteLists();
    m_fabrics.clear();
    if (m_pGrid != nullptr)
        m_pGrid->RemoveBoundOutline(this);
    m_pGrid = nullptr;
    if (m_pTessellator != nullptr)
        gluDeleteTess(m_pTessellator);
    CPointMatrix().swap(m_sampledMesh);
}

void COutlinePart::DeleteLists()
{
    DeleteList(m_nFillList);
    DeleteList(m_nMeshList);
    m_bMeshCompiled = false;
}

void COutlinePart::Write(CFile* pFile)
{
    CFileRecordTarget target(pFile);
    scene::OutlineHead head = {m_bNormalView, m_bFabricShown, m_bGridEditing, m_bPhotoFill};
    std::function<void()> writeGrid;
    if (m_pGrid != nullptr)
        writeGrid = [&]() { m_pGrid->Write(pFile); };
    scene::WriteOutlineRecord(target, head, m_points, writeGrid, (int32_t)m_fabrics.size(),
                              [&](int i) { m_fabrics[i]->Write(pFile); });
}

void COutlinePart::Read(CFile* pFile)
{
    CFileRecordSource source(pFile);
    COutlineReading reading(this, pFile);
    scene::OutlineRecordResult result = scene::ReadOutlineRecord(source, reading);
    if (result != scene::outlineRecordOk)
        ThrowRecordError(pFile, result == scene::outlineRecordCutShort);
    const scene::OutlineHead& h = reading.m_head;
    m_bFabricShown = h.fabricShown;
    m_bGridEditing = h.gridEditing;
    m_bPhotoFill = h.photoFill;
    m_points.swap(reading.m_points);
    if (reading.m_grid) {
        std::unique_ptr<CFabricGrid> grid = std::move(reading.m_grid);
        grid->RemoveBoundOutline(this);
        if (CFabricGrid* pEqual = SceneFrame().FindEqualGrid(*grid)) {
            // The scene's own grid: the copy read goes without touching the points it shares.
            grid->ReleaseNet();
            grid.reset();
            BindGrid(pEqual);
        } else {
            SceneFrame().AddGrid(grid.get());
            BindGrid(grid.release());
        }
    } else {
        BindGrid(nullptr);
    }
    if (reading.m_fabrics.empty()) {
        // A record without fabrics (the program never writes one) gets the fabric of a new
        // outline, so that there is always one to edit.
        reading.m_fabrics.emplace_back(new CFabricTexture);
    }
    m_fabrics.swap(reading.m_fabrics);
    m_pCurrentFabric = m_fabrics.back().get();
    m_bNormalView = 1;
    m_bListsDirty = 1;
    RebuildCurve();
    LoadFabric(m_strFabricPath);
    // The view draws the read outline at its next paint; only its lists are built now.
    if (HasContext()) {
        BuildMeshList();
        BuildFillList();
    }
}

void COutlinePart::SetTransformMode(int bOn)
{
    m_bTransformMode = bOn;
    if (m_pGrid != nullptr)
        m_pGrid->SetTransformMode(bOn);
}

void COutlinePart::BindGrid(CFabricGrid* pGrid)
{
    if (m_pGrid != nullptr && m_pGrid != pGrid)
        m_pGrid->RemoveBoundOutline(this);
    m_pGrid = pGrid;
    if (pGrid != nullptr)
        pGrid->AddBoundOutline(this);
}

void COutlinePart::SetGrid(CFabricGrid* pGrid)
{
    BindGrid(pGrid);
    if (pGrid != nullptr) {
        pGrid->FreeGL();
        pGrid->BuildMesh();
        BuildMeshList();
    } else {
        CPointMatrix().swap(m_sampledMesh);
    }
}

void COutlinePart::OnRingEmptied() { SetGrid(nullptr); }

bool COutlinePart::HitGrid(const CControlPoint& p) const { return m_pGrid != nullptr && m_pGrid->HitTestAt(p); }

void COutlinePart::CopyFrom(const COutlinePart& source)
{
    if (&source == this)
        return;
    m_strFabricPath = source.m_strFabricPath;
    m_bNormalView = source.m_bNormalView;
    CopyFabrics(source.m_fabrics, m_fabrics);
    if (m_fabrics.empty())
        m_fabrics.emplace_back(new CFabricTexture);
    m_pCurrentFabric = m_fabrics.front().get();
    // A pasted outline shares no point with its source.
    CPointRow points;
    for (const CControlPoint* p : source.m_points) {
        std::unique_ptr<CControlPoint> copy(new CControlPoint);
        copy->Assign(*p);
        ScenePoints().AddPoint(copy.get());
        points.push_back(copy.release());
    }
    m_points.swap(points);
    if (source.m_pGrid != nullptr) {
        std::unique_ptr<CFabricGrid> grid(new CFabricGrid);
        grid->CopyFrom(*source.m_pGrid, 0);
        SceneFrame().AddGrid(grid.get());
        BindGrid(grid.release());
    }
    Offset(5.0f, 5.0f);
    m_strFabricPath.Empty();
    LoadFabric(m_strFabricPath);
}

void COutlinePart::Offset(float dx, float dy)
{
    if (m_nMoveTarget == moveAll) {
        for (CControlPoint* p : m_points)
            p->MoveBy(dx, dy);
        RebuildCurve();
    }
    if ((m_nMoveTarget == moveAll || m_nMoveTarget == moveGrid) && m_pGrid != nullptr)
        m_pGrid->Offset(dx, dy);
    m_rcTransform.m_fLeft += dx;
    m_rcTransform.m_fRight += dx;
    m_rcTransform.m_fTop += dy;
    m_rcTransform.m_fBottom += dy;
}

void COutlinePart::GetBounds(CRect* pRect, int* pWidth, int* pHeight) const
{
    if (m_curve.empty()) {
        pRect->SetRect(100000, 10000000, -10000000, -10000000);
        return;
    }
    int left = 100000, top = 10000000, right = -10000000, bottom = -10000000;
    CSceneView& view = SceneView();
    const float fZoom = ViewZoom();
    for (const CControlPoint& p : m_curve) {
        int x = 0, y = 0;
        view.ModelToWindow(p.m_fX, p.m_fY, fZoom, &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    pRect->SetRect(left, top, right, bottom);
    *pWidth = right - left;
    *pHeight = bottom - top;
}
