// The outline part in the view: the stencil fill, the fabric through the grid mesh or flat
// over the bounds, the edit appearance, the layer thumbnail and the transform box.
#include "OutlinePart.h"

#include "LayerThumbnail.h"
#include "SceneHost.h"
#include "TransformTool.h"
#include "ViewZoom.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace {

// Every fill clears the stencil before it writes its boundary, so one value serves every
// outline; the stencil of the view has 8 bits, too few for the display list names.
const GLint kStencilRef = 1;
const GLuint kStencilMask = 1;
const COLORREF kPureRed = 0x0000FF;

bool HasContext() { return ::wglGetCurrentContext() != nullptr; }

// A name for a list made before there was a rendering context.
void EnsureListName(GLuint& nList)
{
    if (nList == 0 && HasContext())
        nList = glGenLists(1);
}

typedef std::deque<std::array<GLdouble, 3>> CTessVertices;

// Where the boundary crosses itself the tessellator asks for a new vertex: without one a
// self-crossing outline would not be filled at all.
void CALLBACK CombineVertex(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4], void** ppOut,
                            void* pPolygon)
{
    CTessVertices* pVertices = static_cast<CTessVertices*>(pPolygon);
    pVertices->push_back({coords[0], coords[1], coords[2]});
    *ppOut = pVertices->back().data();
}

typedef void(CALLBACK* TessCallback)();

} // namespace

void COutlinePart::Draw()
{
    m_bFabricShown = 1;
    if (m_bGridEditing) {
        if (m_pGrid != nullptr) {
            if (m_nFillList != 0 && glIsList(m_nFillList))
                glCallList(m_nFillList);
            glDisable(GL_LIGHTING);
            m_pGrid->DrawLineSelection();
        }
        return;
    }
    BuildFillList();
    if (m_nFillList != 0)
        glCallList(m_nFillList);
    if (m_pGrid != nullptr && !m_bNormalView && m_bGridEdgesShown) {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_STENCIL_TEST);
        m_pGrid->DrawPatchEdges();
    }
    if (!m_bNormalView)
        DrawEdges();
    if (m_bTransformMode && !m_bNormalView)
        DrawTransformBox();
}

BOOL COutlinePart::BuildFillList()
{
    const BOOL bWasDirty = m_bListsDirty;
    if (!m_bListsDirty || !HasContext())
        return bWasDirty;
    EnsureListName(m_nFillList);
    if (m_nFillList == 0)
        return bWasDirty;
    // One list cannot be compiled inside another: the mesh list the fill calls is made first.
    if (m_pGrid != nullptr && !m_bMeshCompiled)
        BuildMeshList();
    if (glIsList(m_nFillList))
        glDeleteLists(m_nFillList, 1);
    glNewList(m_nFillList, GL_COMPILE);
    glPushMatrix();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glClearStencil(0);

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, kStencilRef, kStencilMask);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    Tessellate();

    glStencilFunc(GL_EQUAL, kStencilRef, kStencilMask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (m_pGrid != nullptr) {
        glEnable(GL_LIGHTING);
        CallMeshList();
    } else {
        DrawUngriddedFabric();
    }
    glClearStencil(0);
    glDisable(GL_STENCIL_TEST);
    if (!m_bFabricShown && !m_bNormalView)
        DrawEdges();
    glEnable(GL_DEPTH_TEST);
    glFlush();
    glLineWidth(1);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
    glEndList();
    m_bListsDirty = 0;
    return bWasDirty;
}

void COutlinePart::Tessellate()
{
    if (m_curve.empty()) {
        RebuildCurve();
        return;
    }
    if (m_pTessellator == nullptr)
        m_pTessellator = gluNewTess();
    if (m_pTessellator == nullptr)
        return;
    glPushMatrix();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    gluTessCallback(m_pTessellator, GLU_TESS_BEGIN, reinterpret_cast<TessCallback>(&glBegin));
    gluTessCallback(m_pTessellator, GLU_TESS_VERTEX, reinterpret_cast<TessCallback>(&glVertex3dv));
    gluTessCallback(m_pTessellator, GLU_TESS_END, reinterpret_cast<TessCallback>(&glEnd));
    gluTessCallback(m_pTessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&CombineVertex));
    if (m_pGrid != nullptr) {
        glEnable(GL_LIGHTING);
    } else {
        glDisable(GL_LIGHTING);
        const COLORREF cr = m_pCurrentFabric != nullptr ? m_pCurrentFabric->m_crPlain : 0;
        const float fClear = m_pCurrentFabric != nullptr ? m_pCurrentFabric->m_fClear : 0;
        glColor4f(GetRValue(cr) / 255.0f, GetGValue(cr) / 255.0f, GetBValue(cr) / 255.0f, fClear);
    }
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    std::vector<GLdouble> vertices(m_curve.size() * 3);
    for (size_t i = 0; i < m_curve.size(); i++) {
        vertices[3 * i] = m_curve[i].m_fX;
        vertices[3 * i + 1] = m_curve[i].m_fY;
        vertices[3 * i + 2] = m_curve[i].m_fZ;
    }
    CTessVertices crossings;
    gluTessBeginPolygon(m_pTessellator, &crossings);
    gluTessBeginContour(m_pTessellator);
    for (size_t i = 0; i < m_curve.size(); i++)
        gluTessVertex(m_pTessellator, &vertices[3 * i], &vertices[3 * i]);
    gluTessEndContour(m_pTessellator);
    gluTessEndPolygon(m_pTessellator);
    gluDeleteTess(m_pTessellator);
    m_pTessellator = nullptr;
    glDisable(GL_DEPTH_TEST);
    glPopMatrix();
}

void COutlinePart::BuildMeshList()
{
    if (m_pGrid == nullptr || !HasContext())
        return;
    EnsureListName(m_nMeshList);
    if (m_nMeshList == 0)
        return;
    if (glIsList(m_nMeshList))
        glDeleteLists(m_nMeshList, 1);
    // Compiled only: drawn outside the fill list, the fabric would show beyond the boundary.
    glNewList(m_nMeshList, GL_COMPILE);
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_pGrid->GetSampledMesh(m_sampledMesh);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    glFrontFace(GL_CCW);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_LIGHTING);
    // The mesh's quads face away (its rows run left to right from the top), so the two-sided
    // lighting takes the back material, which the frame's lighting list leaves alone and a
    // grid drawn before may have left in any colour: it is white here, as for a free grid.
    glColor4f(1, 1, 1, 1);
    glEnable(GL_COLOR_MATERIAL);
    auto vertex = [](const CControlPoint& p) {
        glNormal3dv(p.m_dNormal);
        glTexCoord2f(p.m_fS, p.m_fT);
        glVertex3f(p.m_fX, p.m_fY, p.m_fZ);
    };
    for (const auto& fabric : m_fabrics) {
        fabric->Bind();
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glTranslatef(fabric->m_fOffLevel, fabric->m_fOffVertical, 0);
        glRotatef(fabric->m_fRoll, 0, 0, 1);
        glBegin(GL_QUADS);
        for (size_t j = 0; j + 1 < m_sampledMesh.size(); j++) {
            const CPointArray &upper = m_sampledMesh[j], &lower = m_sampledMesh[j + 1];
            for (size_t e = 0; e + 1 < upper.size() && e + 1 < lower.size(); e++) {
                vertex(upper[e]);
                vertex(upper[e + 1]);
                vertex(lower[e + 1]);
                vertex(lower[e]);
            }
        }
        glEnd();
        glPopMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glFlush();
    glPopMatrix();
    glEndList();
    m_bMeshCompiled = true;
}

void COutlinePart::CallMeshList()
{
    if (m_pGrid == nullptr)
        return;
    if (!m_bMeshCompiled)
        BuildMeshList();
    if (m_bMeshCompiled)
        glCallList(m_nMeshList);
}

void COutlinePart::RebuildMeshIfShown()
{
    if (m_pGrid != nullptr && m_bFabricShown)
        BuildMeshList();
}

void COutlinePart::DrawUngriddedFabric()
{
    if (m_pGrid != nullptr || m_curve.empty())
        return;
    if (m_bPhotoFill) {
        SceneView().DrawModelPicture();
        return;
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetCurveBounds(&minX, &minY, &maxX, &maxY);
    glPushMatrix();
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (const auto& fabric : m_fabrics) {
        if (m_bFabricShown) {
            glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_LIGHTING);
            fabric->Bind();
        }
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glTranslatef(fabric->m_fOffLevel, fabric->m_fOffVertical, 0);
        glRotatef(fabric->m_fRoll, 0, 0, 1);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 1);
        glVertex3f(minX, maxY, 0);
        glTexCoord2f(0, 0);
        glVertex3f(minX, minY, 0);
        glTexCoord2f(1, 0);
        glVertex3f(maxX, minY, 0);
        glTexCoord2f(1, 1);
        glVertex3f(maxX, maxY, 0);
        glEnd();
        glDisable(GL_BLEND);
        glFlush();
        glPopMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glPopMatrix();
}

void COutlinePart::DrawEdges()
{
    if (m_curve.empty())
        RebuildCurve();
    if (m_curve.empty())
        return;
    if (!m_bSelected)
        glColor3f(0, 1, 0);
    else if (m_pCurrentFabric != nullptr && m_pCurrentFabric->m_crPlain == kPureRed)
        glColor3f(1, 1, 1); // red edges would vanish on the red fill
    else
        glColor3f(1, 0, 0);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    for (size_t i = 0; i < m_curve.size(); i++) {
        const CControlPoint &a = m_curve[i], &b = m_curve[i + 1 < m_curve.size() ? i + 1 : 0];
        glVertex2f(a.m_fX, a.m_fY);
        glVertex2f(b.m_fX, b.m_fY);
    }
    glEnd();
    if (!m_points.empty()) {
        glPointSize(3.0f);
        glColor3f(0, 0, 0);
        glBegin(GL_POINTS);
        for (const CControlPoint* p : m_points)
            glVertex2f(p->m_fX, p->m_fY);
        glEnd();
    }
}

void COutlinePart::DrawThumbnail(CDC* pDC, float fScale, int x0, int y0, int nLeft, int nTop)
{
    if (m_curve.empty())
        return;
    ThumbnailFit fit = {fScale > 0 ? fScale : 1.0f, x0, y0};
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&pen);
    CSceneView& view = SceneView();
    const float fZoom = ViewZoom();
    CPoint start;
    for (size_t i = 0; i < m_curve.size(); i++) {
        int xw = 0, yw = 0, x = 0, y = 0;
        view.ModelToWindow(m_curve[i].m_fX, m_curve[i].m_fY, fZoom, &xw, &yw);
        ThumbnailPoint(fit, nLeft, nTop, xw, yw, &x, &y);
        if (i == 0) {
            start = CPoint(std::max(x, 0), std::max(y, 0));
            pDC->MoveTo(start);
            continue;
        }
        if (x > kThumbnailSide || y > kThumbnailSide)
            AfxMessageBox("flow", MB_OK);
        pDC->LineTo(x, y);
    }
    pDC->LineTo(start);
    pDC->SelectObject(pOld);
}

bool COutlinePart::GetPointBounds(float* pMinX, float* pMinY, float* pMaxX, float* pMaxY) const
{
    if (m_points.empty())
        return false;
    float minX = m_points[0]->m_fX, maxX = minX, minY = m_points[0]->m_fY, maxY = minY;
    for (const CControlPoint* p : m_points) {
        minX = std::min(minX, p->m_fX);
        maxX = std::max(maxX, p->m_fX);
        minY = std::min(minY, p->m_fY);
        maxY = std::max(maxY, p->m_fY);
    }
    *pMinX = minX;
    *pMinY = minY;
    *pMaxX = maxX;
    *pMaxY = maxY;
    return true;
}

void COutlinePart::BoxToPointBounds()
{
    float minX, minY, maxX, maxY;
    if (!GetPointBounds(&minX, &minY, &maxX, &maxY))
        return;
    m_rcTransform.m_fLeft = minX;
    m_rcTransform.m_fTop = minY;
    m_rcTransform.m_fRight = maxX;
    m_rcTransform.m_fBottom = maxY;
}

void COutlinePart::DrawTransformBox()
{
    if (m_pGrid != nullptr && m_nMoveTarget == moveGrid) {
        m_pGrid->SetDrapeToggle(0);
        m_pGrid->DrawTransformBox();
        return;
    }
    if (m_rcTransform.m_fRight - m_rcTransform.m_fLeft == 0)
        BoxToPointBounds();
    if (m_rcTransform.m_fRight - m_rcTransform.m_fLeft == 0)
        return;
    DrawTransformFrame(m_rcTransform, ViewZoom());
}

void COutlinePart::OnTransformLButtonDown(const CControlPoint& click)
{
    if (!m_bTransformMode)
        return;
    m_bNormalView = 0;
    if (m_nTransformHandle == 0) {
        m_nTransformHandle = HitHandle(click);
        BoxToPointBounds();
        if (m_nTransformHandle == 0 && !m_bTransformDragging)
            return;
    }
    BeginDrag();
    // The press after the one that grabbed the handle applies the box, as for grids.
    if (++m_nTransformClicks >= 2) {
        CSceneView& view = SceneView();
        view.TakeUndoSnapshot();
        CControlPoint pivot;
        float sx = 1, sy = 1;
        ComputeScale(&pivot, &sx, &sy);
        ScaleAbout(pivot, sx, sy);
        RebuildCurve();
        m_bListsDirty = 1;
        BuildFillList();
        view.MarkModified();
        view.Invalidate(true);
        if (IsCornerHandle(m_nTransformHandle))
            BoxToPointBounds();
        EndDrag();
        m_nTransformHandle = 0;
        m_nTransformClicks = 0;
    }
    m_rcTransformStart.Copy(m_rcTransform);
}

void COutlinePart::OnTransformMouseMove(const CControlPoint& click)
{
    if (!m_bTransformMode)
        return;
    const int nHandle = m_nTransformHandle != 0 ? m_nTransformHandle : HitHandle(click);
    if (nHandle == 0)
        return;
    SetHandleCursor(nHandle);
    DragHandle(click);
    SceneView().Invalidate(false);
}

void COutlinePart::GetHandlePosition(CControlPoint* pOut, int nHandle) const
{
    float x = 0, y = 0;
    TransformHandlePosition(m_rcTransform, nHandle, &x, &y);
    pOut->SetPosition(x, y, 0);
}

void COutlinePart::GetHandleRect(CFloatRect* pOut, int nHandle) const
{
    *pOut = TransformHandleRect(m_rcTransform, nHandle, ViewZoom());
}

int COutlinePart::HitHandle(const CControlPoint& click) const
{
    return HitTransformHandle(m_rcTransform, click.m_fX, click.m_fY, ViewZoom());
}

void COutlinePart::DragHandle(const CControlPoint& click)
{
    if (m_nTransformHandle == 0)
        return;
    DragTransformHandle(m_rcTransform, m_nTransformHandle, click.m_fX, click.m_fY);
    RebuildCurve();
    SceneView().Invalidate(false);
}

void COutlinePart::ComputeScale(CControlPoint* pPivot, float* pScaleX, float* pScaleY) const
{
    float x = 0, y = 0;
    ComputeTransformScale(m_rcTransformStart, m_rcTransform, m_nTransformHandle, &x, &y, pScaleX, pScaleY);
    pPivot->SetPosition(x, y, 0);
}

void COutlinePart::SetHandleCursor(int nHandle) { ShowHandleCursor(nHandle); }
