// What a piece load builds from a piece file's points, texts and notches: the label, the
// texts kept for printing or turned into strokes, the smoothed contours and the notches.
// It works over the loader's working arrays and one slot of the sheet; the loader reads the
// file, and shows the message of a failed build. Portable: no Windows headers.
#pragma once
#include "PointFlags.h"
#include "SheetLayoutCore.h"
#include "SheetPoint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Settings of section "PRINT" and the output bar that a load reads.
struct PieceLoadOptions {
    enum NotchShape { notchNone = 0, notchSlit = 1023, notchV = 1036, notchRectangle = 1037 };
    enum NotchMaking { makeNone, makeCut, makeDraw };

    bool bKeepAllTexts = true; // ASSIS 1; otherwise text 0 only
    bool bLabelStyle = false;  // KUANSHI
    bool bLabelPattern = false; // BANXING
    bool bLabelPiece = false;  // PIECE
    bool bLabelSize = false;   // SPEC
    bool bPrintMode = false;   // MODE "print": texts stay texts
    int nTextLanguage = 0;     // the output bar's text language option: 0 means no big font
    int nNotchShape = notchNone;
    NotchMaking eNotchMaking = makeNone; // DAOYANMAN
    int nSelectedSizes = 1;
    bool bEnglish = false; // the program's language for messages

    // "cut" and "draw" as stored; anything else makes no outline notch.
    static NotchMaking NotchMakingOf(const std::string& strValue);
};

// One text to strokes; the shape-font library's plotter-text conversion, or its core in tests.
struct TextStrokeRequest {
    const char* pszText;
    const char* pszBigFont; // "" or "Japanese.shx"
    const char* pszFontsFolder; // "fonts"
    int32_t x, y;         // lower-left corner of the text, sheet micrometres
    double dWidth, dHeight, dSpacing, dAngle, dFactor;
};
// Writes segment pairs into xs and ys (kStrokePoints each) and their count into nCount.
typedef std::function<void(const TextStrokeRequest& request, int& nCount, int32_t* xs, int32_t* ys)> TextStrokeFn;
// The whole of draw.fnt; false when it cannot be had.
typedef std::function<bool(std::vector<uint8_t>& bytes)> StrokeFontReader;

// The loader's working arrays: the file's points, then what the load appends to them.
struct PieceWorkPoints {
    std::vector<int32_t> x, y;
    std::vector<PointFlags> flags;
    int nCount = 0;       // points held
    int nFileOutline = 0; // outline points of the file (its first points)
    int nFilePoints = 0;  // points that came from the file

    PieceWorkPoints() : x(kPiecePoints), y(kPiecePoints), flags(kPiecePoints) {}
    // Sets the file's points; false when they are more than the arrays hold.
    bool SetFilePoints(const int32_t* px, const int32_t* py, const uint32_t* pFlags, int nPoints, int nOutline);
    SheetPoint At(int j) const { return SheetPoint{x[j], y[j]}; }
    int Kind(int j) const { return flags[j].Kind(); }
};

enum PieceBuildResult {
    pieceBuilt = 0,
    pieceFontMissing,   // draw.fnt could not be loaded for the text strokes
    pieceNoFirstMove,   // the first point does not start a contour
    pieceCurveTooLong,  // a curve run of more than the spline takes
    pieceCurveTooFine,  // a curve sampled into more points than a run may give
    pieceTooManyPoints, // the contours need more points than a piece holds
};
// The message the loader shows for a failed build (empty for pieceBuilt).
std::string PieceBuildMessage(PieceBuildResult eResult, const std::string& strPath, bool bEnglish);

// Largest number of samples one curve run may give.
constexpr int kCurveRunSamples = 10000;
constexpr int kCurveSampleStep = 3000;
constexpr int kNotchMarkLength = 5000;
constexpr int kNestNotchMarkLength = 10000;

// The build of one load into slot nSlot of the sheet.
class CPieceGeometry {
public:
    CPieceGeometry(CSheetLayoutCore& sheet, int nSlot, PieceWorkPoints& work, const PieceLoadOptions& options);

    // For the texts: their angles as read (null for files without them), the stroke
    // conversion and the reader of draw.fnt.
    const double* m_pTextAngles = nullptr;
    TextStrokeFn m_textStrokes;
    StrokeFontReader m_readStrokeFont;
    bool m_bNestMember = false; // a size of a nest: class 7 contours and notches are left out

    // The whole build of a first load: texts, notch table, contours, notch marks.
    PieceBuildResult BuildLoadedPiece();
    // The build of a further size of a nest after the slot's points.
    PieceBuildResult BuildNestSize();

    // ---- the steps, in their order
    PieceBuildResult BuildTexts();
    void AppendNotchTable();
    void CorrectKinds();
    PieceBuildResult ContourPass();
    PieceBuildResult NestContourPass();
    void MakeNotches();
    void MakeNestNotchMarks();

    // ---- geometry at working points
    SheetPoint NotchMarkEnd(int j, int nLength);
    SheetPoint NotchDirectionPoint(int j);
    // Samples of points first .. first + nSteps into out; the number of samples minus 1, 2
    // for a run of two points, 0 when there is nothing to sample.
    int SampleCurveRun(int nFirst, int nSteps, std::vector<SheetPoint>& out) const;
    bool InsideOutline(int32_t x, int32_t y) const;
    bool InsideInnerBoundary(int32_t x, int32_t y) const;

    // Slot points written so far by the passes.
    int Written() const { return m_nWritten; }

private:
    void Label(char* psz);
    bool StrokeText(int k);
    bool AppendStroke(int32_t x, int32_t y, PointFlags f);
    bool Write(int32_t x, int32_t y, PointFlags f);
    PieceBuildResult Contours(bool bAdded);
    bool WriteRun(int nFirst, int nLast, bool bNest, bool bStartsContour, PieceBuildResult& eResult);
    void SlitMark(int j, int nLength);
    void OutlineNotch(int j);
    SheetPoint SlotPoint(int k) const;

    CSheetLayoutCore& m_sheet;
    int m_nSlot;
    PieceWorkPoints& m_work;
    PieceLoadOptions m_options;
    int m_nWritten = 0;
};

// Labels and texts are cut at this many bytes, on a character boundary.
constexpr int kTextKeep = kTextBytes - 1;
// Copies at most nMax bytes of a GBK text, never half a double-byte character, and ends it.
void CopyGbkText(char* pszTo, const char* pszFrom, int nMax);

// The winding test of point t over the open polyline p[0..n-1]: the sum of the quadrant
// steps is not 0. bClosed adds the segment back from the last point to the first.
bool WindingInside(const SheetPoint* p, int n, SheetPoint t, bool bClosed);
int QuadrantOf(double dx, double dy);
int QuadrantStep(int d);
// The crossing of the walk from E along a ray over the outline segments, as a notch finds
// it: the index after the crossing segment (-1 for none) and the last point a test wrote.
int WalkRay(const SheetPoint* pOutline, int nOutline, int nNear, SheetPoint e, SheetPoint rayEnd, SheetPoint* pHit);
