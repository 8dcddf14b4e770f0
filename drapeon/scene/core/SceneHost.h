// What scene objects ask of the program around them: the main frame's point list, which owns
// every shared control point, and the view's selected layer, window, undo and repaint. The
// frame and the view register themselves while they live. Without a frame a store of this
// module owns the points that readers make; without a view no layer is selected, the window is
// 200 x 200 pixels and nothing is snapshotted or repainted. Portable.
#pragma once
#include "ControlPoint.h"

#include <memory>
#include <vector>

// An object of the scene that holds shared points: a grid, an outline, a topstitch line.
class CPointHolder {
public:
    virtual bool HoldsPoint(const CControlPoint* p) const = 0;

protected:
    ~CPointHolder() = default;
};

class CScenePoints {
public:
    // The first point of the list that is p or equal to it (CControlPoint::Equals), or null.
    virtual CControlPoint* FindEqualPoint(const CControlPoint& p) const = 0;
    // Appends p; the list owns it from then on, unless this raises.
    virtual void AddPoint(CControlPoint* p) = 0;
    virtual bool HasPoint(const CControlPoint* p) const = 0;
    // Whether any grid, outline or topstitch line of the scene still holds the point: a point
    // is deleted only once nothing does.
    virtual bool IsPointHeld(const CControlPoint* p) const = 0;
    // Takes the point out of the list and deletes it.
    virtual void DeletePoint(CControlPoint* p) = 0;

protected:
    ~CScenePoints() = default;
};

class CSceneView {
public:
    // Whether an outline of the visible selected layer uses the point.
    virtual bool SelectedLayerHasPoint(const CControlPoint* p) const = 0;
    // Window pixels of a model point at a factor, without zoom or pan; y is its absolute value.
    virtual void ModelToWindow(float x, float y, float fFactor, int* pxw, int* pyw) = 0;
    virtual bool HasSelectedLayer() const { return false; }
    // Before an edit: the design as it is, for undo.
    virtual void TakeUndoSnapshot() {}
    // After an edit: the document is modified.
    virtual void MarkModified() {}
    virtual void Invalidate(bool /*bErase*/) {}
    // The model photograph, which an outline with photo fill shows in place of its fabric.
    virtual void DrawModelPicture() {}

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

// A point list that owns its points: the stand-in for the frame, and the tests' own. The
// holders it knows of are the ones added to it; without any, nothing holds a point.
class CScenePointStore : public CScenePoints {
public:
    CControlPoint* FindEqualPoint(const CControlPoint& p) const override;
    void AddPoint(CControlPoint* p) override;
    bool HasPoint(const CControlPoint* p) const override;
    bool IsPointHeld(const CControlPoint* p) const override;
    void DeletePoint(CControlPoint* p) override;

    int Count() const { return (int)m_points.size(); }
    CControlPoint* At(int i) const { return m_points[i].get(); }
    void Clear() { m_points.clear(); }
    void AddHolder(const CPointHolder* pHolder) { m_holders.push_back(pHolder); }
    void RemoveHolder(const CPointHolder* pHolder);

private:
    std::vector<std::unique_ptr<CControlPoint>> m_points;
    std::vector<const CPointHolder*> m_holders;
};
