// CShxFont: the text engine over two SHX fonts at a time, a base font for single-byte codes
// (shapes file or unifont) and a big font for double-byte codes. A file's kind is told by its
// structure alone; only the code-to-offset index and the file's bytes are kept.
// Portable: no Windows headers, except Load, which reads the file (ShxFontFile.cpp).
#pragma once
#include "SampleTextFormatDefine.h"
#include "ShxEntity.h"
#include "Vertex.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The interpreter's pen position.
class CShxPoint {
public:
    CShxPoint() = default;
    explicit CShxPoint(const Vertex& v) : m_v(v) {}
    virtual ~CShxPoint() = default;

    Vertex m_v;
};

class CShxFont {
public:
    enum { slotBig = 1, slotBase = 2 };
    enum { codeBig = 1, codeBase = 2 };
    enum { kindNone = 0, kindShapes = 1, kindBig = 2, kindUnifont = 3 };
    // Larger files are refused unread: real fonts, even with thousands of ideographs, are a
    // few megabytes.
    static const size_t kMaxFontFileBytes = 64u * 1024u * 1024u;
    // The fonts Load keeps read and indexed for the process hold at most this many file
    // bytes together.
    static const size_t kCachedFontBytes = 16u * 1024u * 1024u;

    CShxFont();
    virtual ~CShxFont();
    CShxFont(const CShxFont&) = delete;
    CShxFont& operator=(const CShxFont&) = delete;

    // Reads the file and hands it to LoadFromMemory. A file is read and indexed once while
    // its size and time stay the same and it is among the fonts kept (ShxFontFile.cpp).
    bool Load(const char* path, int* pLoadedSlot);
    // Recognises and indexes a font held in memory as if read from path. pLoadedSlot, when
    // given, ends as the slot filled (2 base, 1 big); after a failure 2 when only the base
    // kind was recognised, 3 when both were, else 1.
    bool LoadFromMemory(const char* path, std::vector<unsigned char> bytes, int* pLoadedSlot);
    // What one LoadFromMemory did to a fresh engine, done here: both kinds, and the slot it
    // filled, whose bytes and index are then shared with that engine.
    void AdoptLoad(const CShxFont& loaded);

    void ClearSlot(int nSlot);
    void SetFormat(const _FontDispPurpoAdjParam& format) { m_format = format; }
    // Runs the glyph of code from the slot the code kind selects into group; false when the
    // code has no glyph there.
    bool DrawChar(int nCode, int nCodeKind, CShxGroup& group);

    // Runs one glyph definition (name, then shape bytes) into group. The definition is read up
    // to the slot's longest definition length; bytes beyond it count as 0.
    void RunShapeBytes(CShxGroup& group, int nCodeKind, const unsigned char* pDefinition);

    // Layout of whole texts into group (ShxLayout.cpp), through the process-wide formats and
    // glyph start list. LayoutText fits the format's text into its rectangle, then scales and
    // rotates it; -1, drawing nothing, while another LayoutText runs, else 0. The two placing
    // forms draw for a device whose y axis points down, at 50 units per font height.
    int LayoutText(_FontDispPurpoAdjParam format, CShxGroup& group);
    void PlaceText(const char* text, CShxGroup& group);
    void PlaceTextRotateFirst(const char* text, CShxGroup& group);
    void FitToRect(const _FontDispPurpoAdjParam& format, CShxGroup& group);
    // Scales the text about the reference corner onto the current format's first corner by the
    // current format's factor.
    void ApplyScale(CShxGroup& group);
    // Rotates the text about its lower-left ink corner by minus the current format's angle.
    void RotateText(CShxGroup& group);
    // Moves the text by the engine's format position.
    void MoveToPosition(CShxGroup& group);

    int GetBigAbove() const { return m_nBigAbove; }
    int GetBigKind() const { return m_nBigKind; }
    int GetBaseAbove() const { return m_nBaseAbove; }
    int GetBaseBelow() const { return m_nBaseBelow; }
    int GetBaseKind() const { return m_nBaseKind; }
    int GetBaseLongest() const { return m_nBaseLongest; }
    const std::map<int, int>& GetBaseIndex() const { return *m_pBaseIndex; }
    const std::map<int, int>& GetBigIndex() const { return *m_pBigIndex; }
    const std::string& GetBasePath() const { return m_strBasePath; }
    const std::string& GetBigPath() const { return m_strBigPath; }
    double GetGlyphScale() const { return m_dGlyphScale; }
    const _FontDispPurpoAdjParam& GetFormat() const { return m_format; }

    // Degrees from the chord's direction to the start of a bulge arc.
    static double BulgeStartAngle(double dx, double dy, double dIncluded, int nBulge);
    static void AddArc(const CShxPoint& centre, const CShxPoint& start, const CShxPoint& end, CShxGroup& group);
    static void AddSegment(const CShxPoint& from, const CShxPoint& to, CShxGroup& group);
    // A polyline of the buffered points when there are two or more; empties the buffer.
    static void FlushStroke(std::vector<CShxPoint>& buffer, CShxGroup& group);

private:
    struct FontInfo {
        int above, below, modes;
    };
    static bool ReadFontInfo(class CShxByteReader& in, FontInfo& info);
    static bool IsShapesFile(const std::vector<unsigned char>& bytes);
    static bool IsUnifont(const std::vector<unsigned char>& bytes);
    static bool IsBigFont(const std::vector<unsigned char>& bytes);
    void TestBaseFont(const std::vector<unsigned char>& bytes);
    bool LoadShapesFile();
    bool LoadUnifont();
    bool LoadBigFont() { return ReadBigFontIndex(); }
    bool ReadBigFontIndex();
    bool BuildGlyph(int nCode, int nCodeKind, CShxGroup& group);
    // Draws the text's characters side by side, gap units between their inks, and rebuilds
    // the glyph start list.
    void PlaceGlyphs(const char* text, double dGap, CShxGroup& group);
    // The placing forms' common start: glyphs 0.15 apart, 50 units high, mirrored, moved to
    // the engine's format position.
    void PlaceAtPosition(const char* text, CShxGroup& group);

    int m_nBigAbove;
    int m_nBigBelow;
    int m_nBigKind;
    int m_nBaseAbove;
    int m_nBaseBelow;
    int m_nBaseKind;
    // Never null; shared with other engines that loaded the same file.
    std::shared_ptr<const std::map<int, int>> m_pBaseIndex;
    std::shared_ptr<const std::map<int, int>> m_pBigIndex;
    int m_nBaseLongest;
    int m_nBigLongest;
    std::string m_strBasePath;
    std::string m_strBigPath;
    double m_dGlyphScale;
    _FontDispPurpoAdjParam m_format;

    // The loaded files' bytes, never null.
    std::shared_ptr<const std::vector<unsigned char>> m_pBaseBytes;
    std::shared_ptr<const std::vector<unsigned char>> m_pBigBytes;
    // Kept per engine rather than process-wide, so engines do not disturb each other.
    CShxPoint m_ptCurrent;
    CShxPoint m_ptSaved;
    // Reused glyph and stroke buffers: no allocation per character once warm.
    std::vector<unsigned char> m_glyph;
    std::vector<CShxPoint> m_stroke;
};
