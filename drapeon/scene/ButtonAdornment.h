// A button placed on the garment: a circle of a colour and a clear value, with an optional
// picture name, drawn as a disc. The main frame's button list owns it; it owns its display
// list, its quadric and its attached object. GL calls need the view's rendering context to be
// current.
#pragma once
#include "fw.h"

#include "ControlPoint.h"

#include <GL/gl.h>
#include <GL/glu.h>

// Whatever a button carries with it; the button deletes it.
class CButtonAttachment {
public:
    virtual ~CButtonAttachment() = default;
};

class CButtonAdornment {
public:
    CButtonAdornment();
    virtual ~CButtonAdornment();
    CButtonAdornment(const CButtonAdornment&) = delete;
    CButtonAdornment& operator=(const CButtonAdornment&) = delete;

    // On the circle or inside it.
    bool HitTest(const CControlPoint& click) const;
    void SetRadiusToPoint(const CControlPoint& point);
    void Offset(float dx, float dy);
    void SetSelected(int bSelected) { m_bSelected = bSelected; }
    int IsSelected() const { return m_bSelected; }
    void SetClear(float fClear) { m_fClear = fClear; }
    // The colour, and no picture any more.
    void SetPlainColour(COLORREF cr);
    // Everything but the display list, the quadric and the attached object.
    void CopyFrom(const CButtonAdornment& source);

    void Write(CFile* pFile);
    // Takes no damaged record: a record cut short, a value that is not a number or a name
    // longer than the file raise a CFileException and the button is left as it was.
    void Read(CFile* pFile);

    // A disc of the colour at alpha 1 - clear, outlined red while selected.
    void Draw();

    GLuint m_nDisplayList;
    float m_fCentreX;
    float m_fCentreY;
    float m_fRadius;
    float m_fClear;
    int m_bSelected;
    COLORREF m_crColour;
    GLUquadric* m_pQuadric;
    CString m_strPicture;
    int m_nFlag;
    CButtonAttachment* m_pAttached;

private:
    // The unit disc, compiled once into the display list (a name from glGenLists already
    // counts as a list, compiled or not).
    bool BuildDiscList();
    bool m_bDiscCompiled;
};
