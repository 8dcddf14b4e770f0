// Helpers of the fabric grid tests: a GL context, a point list of the test's own in place of
// the main frame's, flat nets, a fabric picture of four colours and grid records on files.
#pragma once
#include "SceneTesting.h"

#include "FabricGrid.h"
#include "SceneHost.h"

#include "testing/fwtesting.h"

#include <string>
#include <vector>

class GridTest : public ::testing::Test {
protected:
    GridTest() { SetScenePoints(&m_points); }
    ~GridTest() override { SetScenePoints(nullptr); }

    // A point of the scene with handles of no length.
    CControlPoint* Point(float x, float y);
    // A net of two rows of two points: left to right, top row first.
    void MakeRectangle(CFabricGrid& grid, float fLeft, float fBottom, float fRight, float fTop);
    // A net of n rows of k points, `step` apart, the first row on top at y = 0.
    void MakeRegularNet(CFabricGrid& grid, int n, int k, float fStep);
    // An 8 x 8 picture seen upright: top-left red, top-right green, bottom-left blue,
    // bottom-right grey; stretched once over a grid when its tiling is off.
    static HGLOBAL QuadrantPicture();
    static void UseQuadrants(CFabricTexture& fabric);
    // An object's record as a file of the test's folder.
    template <class T> CString WriteRecord(T& object, LPCTSTR lpszName)
    {
        CString path = m_dir / lpszName;
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        object.Write(&file);
        return path;
    }
    // The bytes read by the object from a file; false when the reader raised a file exception.
    template <class T> bool ReadRecord(T& object, const std::string& bytes, LPCTSTR lpszName)
    {
        CString path = m_dir / lpszName;
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        try {
            object.Read(&file);
        } catch (CFileException* e) {
            e->Delete();
            return false;
        }
        return true;
    }
    CString WriteGrid(CFabricGrid& grid, LPCTSTR lpszName = "grid.grd") { return WriteRecord(grid, lpszName); }
    bool ReadGrid(CFabricGrid& grid, const std::string& bytes) { return ReadRecord(grid, bytes, "in.grd"); }

    CTestGLContext m_gl;
    CScenePointStore m_points;
    CTempFolder m_dir;
    CMessageBoxScript m_boxes;
};
