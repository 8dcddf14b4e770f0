// What the editing tools draw over the scene while they work: the grid edge being dragged,
// the grid being drawn, the zoom and image-size rectangles, the pan arrow, the line or outline
// being drawn, the adjacent-face preview and the rotation centre.
#include "DrapeonView.h"

#include "FabricGrid.h"
#include "Geometry.h"

namespace {
// Lines in model units between consecutive points.
void StripThrough(const CPointArray& points)
{
    glBegin(GL_LINE_STRIP);
    for (const CControlPoint& p : points)
        glVertex2f(p.m_fX, p.m_fY);
    glEnd();
}
void StripThrough(const CPointRow& points)
{
    glBegin(GL_LINE_STRIP);
    for (const CControlPoint* p : points)
        glVertex2f(p->m_fX, p->m_fY);
    glEnd();
}
} // namespace

void CDrapeonView::DrawToolOverlays()
{
    const auto begin = [](float fWidth) {
        glPushMatrix();
        glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_POINT_BIT | GL_POLYGON_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glLineWidth(fWidth);
    };
    const auto end = [] {
        glPopAttrib();
        glPopMatrix();
    };

    if (m_nTool == toolSelect && m_pSelGrid != nullptr && m_nSelPoint < 0 && !m_edgeTrack.empty()) {
        begin(1);
        glColor3f(1, 0, 0);
        StripThrough(m_edgeTrack);
        end();
    }

    if (m_nTool == toolGrid && m_nCornerCount >= 1 && m_nCornerCount <= 3) {
        begin(1);
        glColor3f(1, 0, 0);
        const CControlPoint* c = m_gridCorners;
        if (m_bSpaceDown && m_nCornerCount == 1) {
            glBegin(GL_LINE_LOOP);
            for (int i = 0; i < 4; i++)
                glVertex2f(c[i].m_fX, c[i].m_fY);
            glEnd();
        } else if (m_nCornerCount == 1) {
            glBegin(GL_LINES);
            glVertex2f(c[0].m_fX, c[0].m_fY);
            glVertex2f(c[1].m_fX, c[1].m_fY);
            glEnd();
        } else {
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glBegin(GL_POLYGON);
            for (int i = 0; i <= m_nCornerCount; i++)
                glVertex2f(c[i].m_fX, c[i].m_fY);
            glEnd();
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
        end();
    }

    if ((m_nTool == toolZoom || m_nTool == toolImageSize) && m_bDragPoint && m_nCornerCount > 0) {
        begin(1);
        if (m_nTool == toolZoom) {
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(1, 0x0F0F);
        }
        glColor3f(1, 0, 0);
        const CControlPoint& a = m_rubberRect[0];
        const CControlPoint& b = m_rubberRect[m_nCornerCount < 4 ? m_nCornerCount : 3];
        glBegin(GL_LINE_LOOP);
        glVertex2f(a.m_fX, a.m_fY);
        glVertex2f(b.m_fX, a.m_fY);
        glVertex2f(b.m_fX, b.m_fY);
        glVertex2f(a.m_fX, b.m_fY);
        glEnd();
        end();
    }

    if (m_nTool == toolPan && m_bPanning) {
        begin(1);
        glColor3f(1.2f, 0.3f, 0.5f);
        const CControlPoint& a = m_ptPanAnchor;
        const CControlPoint& c = m_ptPanCurrent;
        float d = 5 / m_fScale;
        float x1, y1, x2, y2;
        OffsetPoint(&x1, &y1, c.m_fX, c.m_fY, a.m_fX, a.m_fY, c.m_fX, c.m_fY, -d, d);
        OffsetPoint(&x2, &y2, c.m_fX, c.m_fY, a.m_fX, a.m_fY, c.m_fX, c.m_fY, -d, -d);
        glBegin(GL_LINES);
        glVertex2f(a.m_fX, a.m_fY);
        glVertex2f(c.m_fX, c.m_fY);
        glVertex2f(c.m_fX, c.m_fY);
        glVertex2f(x1, y1);
        glVertex2f(c.m_fX, c.m_fY);
        glVertex2f(x2, y2);
        glEnd();
        end();
    } else if (m_nClickCount > 0 && m_drawPoints.size() >= 2) {
        if (m_nTool == toolTopstitch) {
            begin(m_fStitchWidth > 1 ? m_fStitchWidth : 1);
            glColor3f(0, 0, 0);
            StripThrough(m_drawPoints);
            end();
        } else if (m_nTool == toolOutline) {
            begin(1);
            glColor3f(1.2f, 0.3f, 0.5f);
            StripThrough(m_drawPoints);
            end();
        }
    }

    if (m_nTool == toolAdjacent && m_nAdjacentClicks > 0 && !m_offsetPoints.empty() && !m_pickedPoints.empty() &&
        (m_pSelOutline != nullptr || m_pSelTopstitch != nullptr)) {
        begin(1);
        glColor3f(1.2f, 0.3f, 0.5f);
        CPointArray samples = SplineSamples(m_offsetPoints, 1.5f);
        if (samples.empty())
            samples = m_offsetPoints;
        // From the end of the picked edge along the offset copy (which runs backwards) and back
        // to its start: the outline of the face to come.
        glBegin(GL_LINE_STRIP);
        glVertex2f(m_pickedPoints.back()->m_fX, m_pickedPoints.back()->m_fY);
        for (const CControlPoint& p : samples)
            glVertex2f(p.m_fX, p.m_fY);
        glVertex2f(m_pickedPoints.front()->m_fX, m_pickedPoints.front()->m_fY);
        glEnd();
        end();
    }

    if (m_nTool == toolRotate && SelectedLayerVisible() && m_pSelGrid != nullptr) {
        CControlPoint centre;
        if (m_pSelGrid->GetCentre(&centre) != nullptr) {
            begin(1);
            glColor3f(1, 0, 0);
            float d = 1 / m_fScale;
            glBegin(GL_LINE_LOOP);
            glVertex2f(centre.m_fX - d, centre.m_fY - d);
            glVertex2f(centre.m_fX + d, centre.m_fY - d);
            glVertex2f(centre.m_fX + d, centre.m_fY + d);
            glVertex2f(centre.m_fX - d, centre.m_fY + d);
            glEnd();
            glPointSize(2);
            glBegin(GL_POINTS);
            glVertex2f(centre.m_fX, centre.m_fY);
            glEnd();
            end();
        }
    }
}
