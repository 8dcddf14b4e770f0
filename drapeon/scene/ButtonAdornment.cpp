#include "ButtonAdornment.h"

#include "ButtonRecord.h"
#include "Geometry.h"
#include "RecordFile.h"

#include <cmath>

namespace {

bool HasContext() { return ::wglGetCurrentContext() != nullptr; }

const int kDiscSlices = 48;

} // namespace

CButtonAdornment::CButtonAdornment()
    : m_nDisplayList(HasContext() ? glGenLists(1) : 0), m_fCentreX(0), m_fCentreY(0), m_fRadius(3.0f), m_fClear(0),
      m_bSelected(0), m_crColour(0xFF0000), m_pQuadric(gluNewQuadric()), m_nFlag(1), m_pAttached(nullptr),
      m_bDiscCompiled(false)
{
}

CButtonAdornment::~CButtonAdornment()
{
    if (m_nDisplayList != 0 && HasContext() && glIsList(m_nDisplayList))
        glDeleteLists(m_nDisplayList, 1);
    if (m_pQuadric != nullptr)
        gluDeleteQuadric(m_pQuadric);
    delete m_pAttached;
}

bool CButtonAdornment::HitTest(const CControlPoint& click) const
{
    return PointDistance(click.m_fX, click.m_fY, m_fCentreX, m_fCentreY) <= m_fRadius;
}

void CButtonAdornment::SetRadiusToPoint(const CControlPoint& point)
{
    m_fRadius = (float)PointDistance(m_fCentreX, m_fCentreY, point.m_fX, point.m_fY);
}

void CButtonAdornment::Offset(float dx, float dy)
{
    m_fCentreX += dx;
    m_fCentreY += dy;
}

void CButtonAdornment::SetPlainColour(COLORREF cr)
{
    m_crColour = cr;
    m_strPicture.Empty();
}

void CButtonAdornment::CopyFrom(const CButtonAdornment& source)
{
    if (&source == this)
        return;
    m_bSelected = source.m_bSelected;
    m_fCentreX = source.m_fCentreX;
    m_fCentreY = source.m_fCentreY;
    m_fRadius = source.m_fRadius;
    m_crColour = source.m_crColour;
    m_fClear = source.m_fClear;
    m_nFlag = source.m_nFlag;
    m_strPicture = source.m_strPicture;
}

void CButtonAdornment::Write(CFile* pFile)
{
    CFileRecordTarget target(pFile);
    scene::ButtonFields f;
    f.centreX = m_fCentreX;
    f.centreY = m_fCentreY;
    f.radius = m_fRadius;
    f.colour = m_crColour;
    f.clear = m_fClear;
    f.name = (LPCTSTR)m_strPicture;
    scene::WriteButtonRecord(target, f);
}

void CButtonAdornment::Read(CFile* pFile)
{
    CFileRecordSource source(pFile);
    scene::ButtonFields f;
    scene::RecordResult result = scene::ReadButtonRecord(source, &f);
    if (result != scene::recordOk)
        ThrowRecordError(pFile, result == scene::recordCutShort);
    m_fCentreX = f.centreX;
    m_fCentreY = f.centreY;
    m_fRadius = f.radius;
    m_crColour = f.colour;
    m_fClear = f.clear;
    m_strPicture = f.name.c_str();
}

bool CButtonAdornment::BuildDiscList()
{
    if (m_nDisplayList == 0)
        m_nDisplayList = glGenLists(1);
    if (m_nDisplayList == 0 || m_pQuadric == nullptr)
        return false;
    if (m_bDiscCompiled)
        return true;
    glNewList(m_nDisplayList, GL_COMPILE);
    gluQuadricDrawStyle(m_pQuadric, GLU_FILL);
    gluDisk(m_pQuadric, 0, 1, kDiscSlices, 1);
    glEndList();
    m_bDiscCompiled = true;
    return true;
}

void CButtonAdornment::Draw()
{
    if (!HasContext() || !BuildDiscList())
        return;
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTranslatef(m_fCentreX, m_fCentreY, 0);
    glScalef(m_fRadius, m_fRadius, 1);
    glColor4f(GetRValue(m_crColour) / 255.0f, GetGValue(m_crColour) / 255.0f, GetBValue(m_crColour) / 255.0f,
              1 - m_fClear);
    glCallList(m_nDisplayList);
    glDisable(GL_BLEND);
    if (m_bSelected) {
        glColor3f(1, 0, 0);
        glLineWidth(1);
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < kDiscSlices; i++) {
            double a = 2 * 3.14159265358979 * i / kDiscSlices;
            glVertex2d(std::cos(a), std::sin(a));
        }
        glEnd();
    }
    glPopMatrix();
}
