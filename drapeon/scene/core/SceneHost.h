// What scene objects ask of the program around them: the main frame's point list, which owns
// every shared control point, and the view's selected layer and window. The frame and the view
// register themselves while they live. Without a frame a store of this module owns the points
// that readers make; without a view no layer is selected and the window is 200 x 200 pixels.
// Portable.
#pragma once
#include "ControlPoint.h"

#include <memory>
#include <vector>

class CScenePoints {
public:
    // The first point of the list that is p or equal to it (CControlPoint::Equals), or null.
    virtual CControlPoint* FindEqualPoint(const CControlPoint& p) const = 0;
    // Appends p; the list owns it from then on, unless this raises.
    virtual void AddPoint(CControlPoint* p) = 0;
    virtual bool HasPoint(const CControlPoint* p) const = 0;

protected:
    ~CScenePoints() = default;
};

class CSceneView {
public:
    // Whether an outline of the visible selected layer uses the point.
    virtual bool SelectedLayerHasPoint(const CControlPoint* p) const = 0;
    // Window pixels of a model point at a factor, without zoom or pan; y is its absolute value.
    virtual void ModelToWindow(float x, float y, float fFactor, int* pxw, int* pyw) = 0;

protected:
    ~CSceneView() = default;
};

// Null goes back to the stand-ins.
void SetScenePoints(CScenePoints* pPoints);
CScenePoints& ScenePoints();
void SetSceneView(CSceneView* pView);
CSceneView& SceneView();

// A point read from a record, shared: the equal point the list already holds (p is deleted),
// or p itself, appended.
CControlPoint* SharePoint(std::unique_ptr<CControlPoint> p);

// A point list that owns its points: the stand-in for the frame, and the tests' own.
class CScenePointStore : public CScenePoints {
public:
    CControlPoint* FindEqualPoint(const CControlPoint& p) const override;
    void AddPoint(CControlPoint* p) override;
    bool HasPoint(const CControlPoint* p) const override;

    int Count() const { return (int)m_points.size(); }
    CControlPoint* At(int i) const { return m_points[i].get(); }
    void Clear() { m_points.clear(); }

private:
    std::vector<std::unique_ptr<CControlPoint>> m_points;
};
