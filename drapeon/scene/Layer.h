// One layer of the design: it groups outlines, grids, topstitch lines and buttons of one part
// of the garment, which the main frame's lists own, under a name and a visible flag, with a
// 70 x 70 thumbnail for the layer tree and, for single layer files, a preview picture of its
// own. The layer never deletes an object of its lists; every object its reader makes joins the
// frame's list of its kind. GDI and GL calls need the view's device and rendering contexts.
#pragma once
#include "fw.h"

#include "ControlPoint.h"
#include "Geometry.h"
#include "Nortiva.h"

#include <vector>

class CButtonAdornment;
class CFabricGrid;
class COutlinePart;
class CTopstitchLine;

// The fixed entries of the layer tree, which are no layers.
extern const CString g_strBackgroundLayerName;
extern const CString g_strFirstLayerName;
extern const CString g_strModalLayerName;

class CLayer {
public:
    // "new part", visible, its thumbnail drawn.
    CLayer();
    // Frees its own picture and thumbnail; no object of its lists.
    virtual ~CLayer();
    CLayer(const CLayer&) = delete;
    CLayer& operator=(const CLayer&) = delete;

    void SetName(LPCTSTR lpszName) { m_strName = lpszName != nullptr ? lpszName : ""; }
    const CString& GetName() const { return m_strName; }
    int IsVisible() const { return m_bVisible; }
    void SetVisible(int bVisible) { m_bVisible = bVisible; }
    // The layer keeps a 24-bit copy of the picture; the caller keeps its own. Null drops it.
    void SetPicture(HDIB hDib);
    HDIB GetPicture() const { return m_hPicture; }
    HBITMAP GetThumbnail() const { return m_hThumbnail; }

    // ---- the lists; null pointers are ignored
    void AddOutline(COutlinePart* p);
    void AddGrid(CFabricGrid* p);
    void AddTopstitchLine(CTopstitchLine* p);
    void AddAdornment(CButtonAdornment* p);
    void RemoveOutline(COutlinePart* p);
    void RemoveGrid(CFabricGrid* p);
    void RemoveTopstitchLine(CTopstitchLine* p);
    void RemoveAdornment(CButtonAdornment* p);
    int FindOutline(const COutlinePart* p) const; // -1 when absent
    int FindGrid(const CFabricGrid* p) const;
    int GetOutlineCount() const { return (int)m_outlines.size(); }
    int GetGridCount() const { return (int)m_grids.size(); }
    int GetTopstitchCount() const { return (int)m_topstitches.size(); }
    int GetAdornmentCount() const { return (int)m_buttons.size(); }
    // Null outside the list.
    COutlinePart* GetOutline(int i) const;
    CFabricGrid* GetGrid(int i) const;
    CTopstitchLine* GetTopstitchLine(int i) const;
    CButtonAdornment* GetAdornment(int i) const;
    // The drawing order of two entries; nothing unless both are there and differ.
    void SwapOutlines(COutlinePart* a, COutlinePart* b);
    void SwapGrids(CFabricGrid* a, CFabricGrid* b);

    // ---- hit tests: the first hit and its index
    // Topmost (last) first: the segment test, else the point test.
    bool HitOutline(CControlPoint click, int* pIndex) const;
    bool HitTopstitchLine(CControlPoint click, int* pIndex) const;
    // Topmost first; bound grids are never hit.
    bool HitGrid(CControlPoint click, int* pIndex) const;
    bool HitAdornment(CControlPoint click, int* pIndex) const;

    // ---- point queries before a shared point is moved or deleted
    bool LinesUsePoint(const CControlPoint* p) const;
    // An outline holds the point, or one in edit view has a bound grid that uses it.
    bool OutlinesUsePoint(const CControlPoint* p) const;
    bool GridsUsePoint(const CControlPoint* p) const;
    bool UsesPoint(const CControlPoint* p) const;
    void RecomputeLinesAtPoint(const CControlPoint* p);
    // A line on exactly these points, in this order.
    bool FindLineWithPoints(const CPointRow& points) const;

    // ---- drawing
    // Outlines, the grids no outline binds, topstitch lines and buttons.
    void Draw();
    // Window pixels of the outlines' curves; without outlines (100000, 10000000, -10000000,
    // -10000000).
    CRect GetBounds() const;
    void UpdateThumbnail();

    // ---- the record; bWithPicture for a *.lay file
    void Write(CFile* pFile, BOOL bWithPicture);
    // Into a new layer. Takes no damaged record: counts below 0 or above 100000 or beyond the
    // file, a picture header that is not a sound 24-bit one, a record cut short or a damaged
    // nested record raise a CFileException and the layer is left as it was; the objects read
    // so far stay in the frame's lists for the reader of the file to take back. A layer read
    // from a file keeps no picture.
    void Read(CFile* pFile, BOOL bWithPicture);
    // The picture block: has-picture 0 without a sound picture.
    void WritePicture(CFile* pFile);
    // The picture block's head and rows, stepped over.
    void ReadPicture(CFile* pFile);

    CString m_strName;
    int m_bVisible;
    HDIB m_hPicture;
    HBITMAP m_hThumbnail;
    std::vector<COutlinePart*> m_outlines;
    std::vector<CFabricGrid*> m_grids;
    std::vector<CTopstitchLine*> m_topstitches;
    std::vector<CButtonAdornment*> m_buttons;
};
