// The topstitch line's record on a file, its drawing, and the outline topstitch tool.
#include "TopstitchLine.h"

#include "Layer.h"
#include "OutlinePart.h"
#include "RecordFile.h"
#include "SceneFrame.h"
#include "SceneHost.h"

#include <GL/gl.h>

#include <memory>

namespace {

// The points of a record, shared with the scene as they come.
class CLineReading : public scene::CTopstitchRecordSink {
public:
    void OnPoints(int32_t nCount) override { m_points.reserve(nCount); }
    void OnPoint(const CControlPoint& p) override
    {
        m_points.push_back(SharePoint(std::unique_ptr<CControlPoint>(new CControlPoint(p))));
    }
    CPointRow m_points;
};

} // namespace

CTopstitchLine::~CTopstitchLine()
{
    CScenePoints& scene = ScenePoints();
    for (CControlPoint* p : m_points)
        if (scene.HasPoint(p))
            p->m_nFlag = 0;
    m_points.clear();
    m_curve.clear();
}

void CTopstitchLine::Write(CFile* pFile)
{
    CFileRecordTarget target(pFile);
    scene::TopstitchTail tail = {};
    tail.colour = m_crColour;
    tail.transparency = m_fTransparency;
    tail.lineWidth = m_fLineWidth;
    tail.nPairs = m_nPatternCount;
    std::copy(m_pattern, m_pattern + kMaxStitchPairs, tail.pairs);
    scene::WriteTopstitchRecord(target, m_points, tail);
}

void CTopstitchLine::Read(CFile* pFile)
{
    CFileRecordSource source(pFile);
    CLineReading reading;
    scene::TopstitchTail tail;
    scene::RecordResult result = scene::ReadTopstitchRecord(source, reading, &tail);
    if (result != scene::recordOk)
        ThrowRecordError(pFile, result == scene::recordCutShort);
    m_points.swap(reading.m_points);
    m_crColour = tail.colour;
    m_fTransparency = tail.transparency;
    m_fLineWidth = tail.lineWidth;
    m_nPatternCount = tail.nPairs;
    std::copy(tail.pairs, tail.pairs + kMaxStitchPairs, m_pattern);
    m_curve.clear();
}

void CTopstitchLine::Draw()
{
    for (const CPointArray& section : DrawingSections())
        DrawSection(section);
}

void CTopstitchLine::DrawSection(const CPointArray& section)
{
    const COLORREF cr = m_bSelected ? RGB(255, 0, 0) : (COLORREF)m_crColour;
    const float r = GetRValue(cr) / 255.0f, g = GetGValue(cr) / 255.0f, b = GetBValue(cr) / 255.0f;
    if (section.empty()) {
        Recompute();
        return;
    }
    const float fAlpha = 1 - m_fTransparency;
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glColor4f(r, g, b, fAlpha);
    glLineWidth(m_fLineWidth);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const CPointArray ends = StitchSegments(section);
    glBegin(GL_LINES);
    for (const CControlPoint& p : ends)
        glVertex2f(p.m_fX, p.m_fY);
    glEnd();
    if (m_bSelected) {
        glColor4f(1 - r, 1 - g, 1 - b, fAlpha);
        for (const CControlPoint* p : m_points)
            p->DrawPoint();
    }
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
    glFinish();
    glFlush();
    glPopMatrix();
}

bool CreateTopstitchFromOutline(COutlinePart* pOutline, const CControlPoint& click)
{
    CPointRow section;
    if (pOutline == nullptr || !pOutline->CollectSectionAt(click, &section) || section.empty())
        return false;
    CScenePoints& points = ScenePoints();
    for (CControlPoint* p : section)
        if (!points.HasPoint(p))
            points.AddPoint(p);
    // A line in no layer would be neither drawn nor saved.
    CLayer* pLayer = SceneFrame().CurrentLayer();
    if (pLayer == nullptr || pLayer->FindLineWithPoints(section))
        return false;
    static const StitchPair kPattern[kMaxStitchPairs] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    std::unique_ptr<CTopstitchLine> line(new CTopstitchLine);
    line->Assign(section, kPattern, kMaxStitchPairs, 1);
    CSceneView& view = SceneView();
    view.TakeUndoSnapshot();
    line->Recompute();
    CTopstitchLine* pLine = line.get();
    SceneFrame().AddTopstitchLine(pLine);
    line.release();
    pLayer->AddTopstitchLine(pLine);
    view.MarkModified();
    return true;
}
