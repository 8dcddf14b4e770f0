// Everything that lies on Plotrax's sheet: the pieces with their point arrays, texts,
// notches and records, the shared text stroke buffer and the layout editor's state.
// Every table has a fixed capacity and lives for the whole run; nothing is resized.
// Coordinates are int32 micrometres, angles tenths of a degree.
//
// The record block (1000 records of about 100 KB, mostly room for the size names of a nest)
// is reserved in one piece and each record committed when it is first used, so the sheet
// costs no memory for slots no piece has reached. Records are reached only through Piece(i),
// which commits them.
#pragma once
#include "LayoutEditorHost.h"
#include "PieceHeader.h"
#include "PlotWriter.h"
#include "PointFlags.h"
#include "SheetPoint.h"
#include "StrokeFont.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSheetPieces = 1000;
constexpr int kPiecePoints = 20000; // points of one piece, all kinds together
constexpr int kPieceTexts = 60;
constexpr int kTextBytes = 80;  // one text, with its terminating zero
constexpr int kLabelBytes = 80; // the piece label, with its terminating zero
constexpr int kPieceNotches = 200;
constexpr int kNotchPoints = 2 * kPieceNotches;
constexpr int kNestSizeNames = 1000;
constexpr int kNameBytes = 100;
constexpr int kStrokePoints = 60000; // strokes of one converted text

// m_wState bits.
enum : uint16_t {
    kPieceFollowsMouse = 1, // just loaded, or picked up by the editor
    kPieceUnderMouse = 2,
    kPiecePutDown = 4, // lies on a page; the plot writers take these when bit 0 is clear
};

struct PieceRecord {
    uint8_t m_bNest; // 1: several sizes loaded together
    char m_szNestSizes[kNestSizeNames][kNameBytes];
    int32_t m_nNestSizes;
    char m_szPieceName[kNameBytes];
    char m_szPatternName[kNameBytes];
    char m_szSizeName[kNameBytes];
    int32_t m_nPosX; // sheet micrometres; a point p lies at the position plus p / print scale
    int32_t m_nPosY;
    int32_t m_nWidth;
    int32_t m_nHeight;
    int32_t m_nOutline; // outline points 0 .. m_nOutline - 1
    int32_t m_nOther;   // the points after the outline; m_nOutline + m_nOther <= kPiecePoints
    int32_t m_nAngle;
    int32_t m_nPage;
    uint16_t m_wState;
};

class CSheetLayoutCore {
public:
    CSheetLayoutCore();
    ~CSheetLayoutCore();
    CSheetLayoutCore(const CSheetLayoutCore&) = delete;
    CSheetLayoutCore& operator=(const CSheetLayoutCore&) = delete;

    // An empty sheet: count 0, the record block reserved, every array pointer null.
    void InitPieces();
    // Gives back the record block and every slot's arrays.
    void FreeAllPieces();
    // Makes the slot's missing arrays (kept ones stay as they are) and commits its record.
    // A slot outside 0..kSheetPieces-1 fails like an allocation: the sheet is full.
    void AllocPieceArrays(int nSlot);
    void FreePieceArrays(int nSlot);
    // The record of a slot, committed on first use; fails like an allocation outside the
    // slots or before InitPieces.
    PieceRecord& Piece(int nSlot);
    bool IsPieceCommitted(int nSlot) const;
    // Whether the record block is reserved (between InitPieces and FreeAllPieces), and where:
    // for looking at its memory, not for reaching records.
    bool HasRecordBlock() const { return m_pPieces != nullptr; }
    const void* RecordBlock() const { return m_pPieces; }

    // Called when an allocation fails; the class library installs its memory exception.
    // Without a handler, or when it returns, std::bad_alloc is thrown.
    typedef void (*OutOfMemoryHandler)();
    static void SetOutOfMemoryHandler(OutOfMemoryHandler pfn) { s_pfnOutOfMemory = pfn; }

    int32_t m_nPieceCount;
    int32_t* m_pPieceX[kSheetPieces]; // x of every point, in the piece's own frame
    int32_t* m_pPieceY[kSheetPieces];
    PointFlags* m_pPieceFlags[kSheetPieces];
    SheetPoint m_ptTextPos[kSheetPieces][kPieceTexts]; // relative to the header's reference corner
    char m_szTexts[kSheetPieces][kPieceTexts][kTextBytes];
    int32_t m_nTextAngle[kSheetPieces][kPieceTexts];
    char m_szPieceLabel[kSheetPieces][kLabelBytes];
    PieceHeader m_header[kSheetPieces];
    SheetPoint m_ptNotches[kSheetPieces][kNotchPoints]; // notch k: points 2k and 2k + 1
    int32_t m_nNewPiece; // 1 while a freshly loaded piece waits to be placed
    SheetPoint m_ptDragTmp;
    SheetPoint m_ptDragLast;
    SheetPoint m_ptPickupPos;
    int32_t m_nStrokeX[kStrokePoints]; // valid only right after a text conversion
    int32_t m_nStrokeY[kStrokePoints];
    int32_t m_nStrokeCount;
    uint8_t m_bTextMode;
    int32_t m_nSelPiece;
    int32_t m_nSelText;
    int32_t m_nTextDragPhase;
    SheetPoint m_ptTextDragFrom;
    SheetPoint m_ptTextDragTo;
    SheetPoint m_ptMouse;
    int32_t m_nCurPiece;
    std::string m_strSizesLabel; // sizes of the last nested load joined by "+"
    double m_dTextScale;

    // ---- the layout editor (LayoutEditor.cpp); the view forwards its mouse and keys here
    void SetEditorHost(CLayoutEditorHost* pHost) { m_pEditorHost = pHost; }
    void MouseDown(SheetPoint ptWindow);
    void MouseUp(SheetPoint ptWindow);
    void MouseMove(SheetPoint ptWindow);
    void RightButtonDown(SheetPoint ptWindow);
    void EnterTextMode();
    // nFlags: the scan code in the low byte, bit 8 the extended key, bits 13-15 the key state.
    void KeyDown(uint32_t nKey, uint32_t nFlags);
    void ScaleSelectedText();
    void DeleteCurrentPiece();
    void RotateCurrentPiece(const char* pszAngle);
    void RotatePiece(const char* pszAngle, int nSlot);
    void PushLeft() { Push(0, -1); }
    void PushRight() { Push(0, 1); }
    void PushDown() { Push(1, -1); }
    void PushUp() { Push(1, 1); }
    bool PiecesTouch(int i, int j);
    void ClearCurrentExcept(int nSlot);
    // The first piece on the current page whose outline holds the window point; -1 for none.
    int HitTest(SheetPoint ptWindow);
    bool TextModeActive();
    // The first committed piece with one of the state bits; -1 for none.
    int FirstPieceWith(uint16_t wState);
    // The number the strokes of text nText carry for the editor: texts 10 and later share 11.
    static int EditedTextNumber(int nText) { return nText < 10 ? nText + 1 : 11; }

    // ---- the stroke font draw.fnt and plotted text (StrokeFont.cpp)
    // Takes a copy of the file and reads its index; false, and no index, when the index does
    // not lie in the bytes or the file is larger than strokefont::kMaxFileBytes.
    bool LoadStrokeFontIndex(const uint8_t* pFile, size_t nBytes);
    // The file offset of the code's glyph, which becomes the current glyph; -1 for none.
    int32_t FindGlyph(uint16_t wCode);
    // Interprets the current glyph at the sheet point (x, y) turned by dAngle radians and
    // appends its segments to the stroke buffer. Returns its width in scaled font units (0
    // for a glyph that never moves or whose bytes do not lie in the file).
    int32_t StrokeGlyph(int32_t x, int32_t y, double dAngle, uint8_t nScale);
    // Lays a zero-terminated GBK text out from (x, y) along dAngle degrees and appends its
    // segments; characters without a glyph are left out. The caller empties the buffer.
    // Returns where the pen stands after the text (on its last glyph's origin).
    SheetPoint StrokeText(const char* pszText, int32_t x, int32_t y, double dAngle, uint8_t nScale);
    // One segment between two (turned) glyph points placed at (x, y); a full buffer takes
    // no more.
    void AddStrokeSegment(int32_t x, int32_t y, SheetPoint start, SheetPoint end);

    uint16_t m_nGlyphCount;
    uint16_t m_nRangeCount;
    std::vector<StrokeGlyphEntry> m_glyphIndex;
    StrokeGlyphEntry m_currentGlyph;
    std::vector<uint8_t> m_strokeFont; // the whole file the index came from
    std::vector<int32_t> m_glyphOfCode; // per code, its first entry in the index, -1 for none

    // ---- plot files (PlotWriter.cpp)
    // The plot of settings.nPage by the type's writer; plotNoWriter for a type without one.
    PlotResult WritePlot(CPlotOutput& out, const PlotSettings& settings);
    PlotResult WriteSimplePlot(CPlotOutput& out, const PlotSettings& settings);
    PlotResult WriteBandedPlot(CPlotOutput& out, const PlotSettings& settings);

private:
    // Moves a piece along axis 0 (x) or 1 (y) toward 0 (nDir -1) or the far edge (+1) until
    // it meets a placed piece, keeping the marker space.
    void Push(int nAxis, int nDir);
    void SelectNearestText();
    void MoveSelectedText(int32_t dx, int32_t dy);
    void ReframePiece(int nSlot);
    int PointCount(int nSlot);
    CLayoutEditorHost* m_pEditorHost = nullptr;
    // A piece the writers take: on the page, put down and not following the mouse.
    bool IsPlotted(int nSlot, int32_t nPage);
    // Its points that may be read: 0 when it has no arrays, never more than the arrays hold.
    int PlotPointCount(int nSlot);
    // The banded writer's plotted texts, appended to the piece's other points.
    void AppendPlottedTexts(int nSlot);
    [[noreturn]] static void OutOfMemory();
    PieceRecord* m_pPieces; // reserved; a record is committed by its first Piece(i)
    static OutOfMemoryHandler s_pfnOutOfMemory;
    std::bitset<kSheetPieces> m_committed;
};
