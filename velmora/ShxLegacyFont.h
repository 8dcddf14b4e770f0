// The older text functions' engine over one process-wide state: one loaded big-font index, a
// current and a saved glyph, a point stack, and the interpreter that turns a glyph's shape bytes
// into segment pairs of integer points (entries 2k and 2k + 1 of the point list are segment k).
// Font files come through CShxFileOpener, so the library reads real files and the tests serve
// bytes from memory. Portable: no Windows headers.
#pragma once
#include "ShxGeometry.h"
#include "sarray.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One index entry, in the file's layout (8 bytes, little-endian).
struct BigFontIndexEntry {
    uint16_t code;      // GBK: lead byte in the high byte
    uint16_t byteCount; // of the glyph's shape bytes
    uint32_t offset;    // of the glyph's shape bytes in the file
};
static_assert(sizeof(BigFontIndexEntry) == 8, "index entries are read in the file's layout");

class CPointStack {
public:
    CPointStack() : m_pTop(nullptr) {}
    ~CPointStack();
    CPointStack(const CPointStack&) = delete;
    CPointStack& operator=(const CPointStack&) = delete;

    bool IsEmpty() const { return m_pTop == nullptr; }
    // A point that no memory can be had for is dropped.
    void Push(ShxIntPoint p);
    // (0, 0) when the stack is empty.
    ShxIntPoint Pop();

private:
    struct Node {
        ShxIntPoint point;
        Node* pBelow;
    };
    Node* m_pTop;
};

// An open font file. A read past the end delivers fewer bytes, or none.
class CShxByteSource {
public:
    virtual ~CShxByteSource() = default;
    virtual size_t ReadAt(uint64_t offset, unsigned char* p, size_t n) = 0;
};

class CShxFileOpener {
public:
    virtual ~CShxFileOpener() = default;
    // Null when the file does not open.
    virtual std::unique_ptr<CShxByteSource> Open(const char* path) = 0;
};

// The point list as the engine fills and transforms it; the library's own list holds CPoint.
class CShxPointList {
public:
    virtual ~CShxPointList() = default;
    virtual uint32_t GetSize() const = 0;
    virtual ShxIntPoint GetAt(uint32_t i) const = 0;
    virtual void SetAt(uint32_t i, ShxIntPoint p) = 0;
    virtual void Add(ShxIntPoint p) = 0;
    virtual void RemoveAll() = 0;
};

// A CSArray of any point type with int x and y members, seen as a CShxPointList.
template <class P>
class CShxPointListOf : public CShxPointList {
public:
    explicit CShxPointListOf(CSArray<P>& list) : m_list(list) {}
    uint32_t GetSize() const override { return m_list.GetSize(); }
    ShxIntPoint GetAt(uint32_t i) const override
    {
        const P p = m_list.GetAt(i);
        return ShxIntPoint{(int32_t)p.x, (int32_t)p.y};
    }
    void SetAt(uint32_t i, ShxIntPoint p) override { m_list.SetAt(i, P{p.x, p.y}); }
    void Add(ShxIntPoint p) override { m_list.Add(P{p.x, p.y}); }
    void RemoveAll() override { m_list.RemoveAll(); }

private:
    CSArray<P>& m_list;
};

class CShxLegacyFont {
public:
    // The three interpreters: the current one, the one that reads "ke.txt", and the earlier one.
    enum Variant { variantCurrent, variantDebug, variantEarlier };
    // Subshape entries one glyph may make. Subshapes only ever return one level, so two glyphs
    // that call each other would otherwise run for ever.
    static const int kMaxSubshapes = 32;
    // The debugging interpreter runs exactly this many values, of at most kMaxSourceValues.
    static const int kDebugProgramValues = 164;
    static const int kMaxSourceValues = 800;
    // Output units per font unit.
    static const int kOutputScale = 333;

    explicit CShxLegacyFont(CShxFileOpener& files) : m_files(files) {}
    CShxLegacyFont(const CShxLegacyFont&) = delete;
    CShxLegacyFont& operator=(const CShxLegacyFont&) = delete;

    // Loads the index of a big font, replacing the one loaded before. False, with the state as
    // it was, for an empty path, a file that does not open, an index that does not lie within
    // the file, or no memory.
    bool LoadIndex(const char* bigFontPath);
    // Makes the glyph of code current and returns its offset; -1, the current glyph left as it
    // was, when the index has no such code.
    int32_t Locate(uint16_t code);
    // Releases the index and the point stack.
    void FreeTempMem();

    // One glyph, the current one (variantDebug: the values of a "ke.txt", or nothing when it
    // could not be read), drawn at pen + origin into list; the glyph's width in scaled font
    // units, 0 when the font file does not open or nothing was drawn.
    int RunGlyph(Variant variant, const char* fontPath, ShxIntPoint origin, ShxIntPoint pen, double angle, double scale,
                 CShxPointList& list, const std::vector<int32_t>* pSourceValues = nullptr);

    // A text laid out glyph by glyph, turned by angle about the fitting origin and fitted into
    // fit (the zero rectangle: not fitted). bString: glyphs left-aligned on the pen and spaced
    // by their width in output units plus 2000; otherwise advanced by the raw width. False,
    // list untouched, when the index does not load.
    bool LayOutText(const char* text, const char* bigFontPath, ShxIntPoint pen, ShxIntRect fit, float angle, int scale,
                    bool bString, CShxPointList& list);

    // 0 for an empty list, else 1.
    static int Rotate(CShxPointList& list, ShxIntPoint centre, double degrees);
    // 0 for an empty list, 2 for the zero rectangle (nothing changes), else 1. An axis on which
    // every point has the same value lands on the rectangle's left or bottom edge.
    static int Stretch(CShxPointList& list, ShxIntRect fit);

    // The values of a shape-source text as "ke.txt" holds them: the first line is passed over,
    // then comma-separated numbers, a leading 0 making one hexadecimal; at most
    // kMaxSourceValues, the last followed by a 0.
    static std::vector<int32_t> ParseShapeSource(const std::string& text);

    bool HasIndex() const { return m_bIndexLoaded; }
    int GetEntryCount() const { return m_nEntries; }
    int GetRangeCount() const { return m_nRanges; }
    const BigFontIndexEntry& GetCurrentGlyph() const { return m_current; }
    const BigFontIndexEntry& GetSavedGlyph() const { return m_saved; }
    CPointStack* GetPointStack() const { return m_pStack.get(); }
    // The stack the text functions make; a caller that drives the interpreter itself may also.
    void NewPointStack();

private:
    friend class CShxLegacyRun;
    bool Find(uint16_t code, BigFontIndexEntry& entry) const;

    CShxFileOpener& m_files;
    bool m_bIndexLoaded = false;
    uint16_t m_nEntries = 0;
    uint16_t m_nRanges = 0;
    std::vector<BigFontIndexEntry> m_index;
    BigFontIndexEntry m_current = {0, 0, 0};
    // A byte count of 0: no subshape is running.
    BigFontIndexEntry m_saved = {0, 0, 0};
    std::unique_ptr<CPointStack> m_pStack;
};
