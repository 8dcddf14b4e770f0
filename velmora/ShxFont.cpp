#include "ShxFont.h"

#include "ShxByteReader.h"

#include <algorithm>
#include <cstring>

// Where each kind's structure starts behind its header text, which is never compared.
static const int kShapesCountAt = 28;
static const int kUnifontCountAt = 25;
static const int kBigCountAt = 27;

typedef std::map<int, int> CodeIndex;
typedef std::vector<unsigned char> FontBytes;

static std::shared_ptr<const CodeIndex> SharedIndex(CodeIndex index)
{
    return std::make_shared<const CodeIndex>(std::move(index));
}

static std::shared_ptr<const FontBytes> SharedBytes(FontBytes bytes)
{
    return std::make_shared<const FontBytes>(std::move(bytes));
}

CShxFont::CShxFont()
    : m_nBigAbove(0), m_nBigBelow(0), m_nBigKind(kindNone), m_nBaseAbove(0), m_nBaseBelow(0), m_nBaseKind(kindNone),
      m_pBaseIndex(SharedIndex(CodeIndex())), m_pBigIndex(m_pBaseIndex), m_nBaseLongest(0), m_nBigLongest(0),
      m_dGlyphScale(1.0), m_format(0, 0), m_pBaseBytes(SharedBytes(FontBytes())), m_pBigBytes(m_pBaseBytes)
{
}

CShxFont::~CShxFont()
{
    ClearSlot(slotBase);
    ClearSlot(slotBig);
}

void CShxFont::ClearSlot(int nSlot)
{
    m_dGlyphScale = 1.0;
    if (nSlot == slotBase) {
        m_nBaseAbove = m_nBaseBelow = m_nBaseLongest = 0;
        m_pBaseIndex = SharedIndex(CodeIndex());
        m_strBasePath.clear();
        m_pBaseBytes = SharedBytes(FontBytes());
    } else {
        m_nBigAbove = m_nBigBelow = m_nBigLongest = 0;
        m_pBigIndex = SharedIndex(CodeIndex());
        m_strBigPath.clear();
        m_pBigBytes = SharedBytes(FontBytes());
    }
}

// ---- recognition

bool CShxFont::ReadFontInfo(CShxByteReader& in, FontInfo& info)
{
    return in.SkipName() && in.ReadU8(info.above) && in.ReadU8(info.below) && in.ReadU8(info.modes);
}

static bool PlausibleBaseInfo(int above, int below, int modes) { return modes < 3 && above >= below && above != 0; }

bool CShxFont::IsShapesFile(const std::vector<unsigned char>& bytes)
{
    CShxByteReader in(bytes.data(), bytes.size());
    in.Seek(kShapesCountAt);
    int n, code;
    if (!in.ReadI16(n) || n < 1 || !in.ReadU16(code) || code != 0)
        return false;
    in.Skip(4u * (unsigned)n - 2u);
    FontInfo info;
    return ReadFontInfo(in, info) && PlausibleBaseInfo(info.above, info.below, info.modes);
}

bool CShxFont::IsUnifont(const std::vector<unsigned char>& bytes)
{
    CShxByteReader in(bytes.data(), bytes.size());
    in.Seek(kUnifontCountAt);
    int lo, hi;
    if (!in.ReadI16(lo) || !in.ReadU16(hi) || lo < 1 || hi != 0)
        return false;
    in.Skip(2);
    FontInfo info;
    return ReadFontInfo(in, info) && PlausibleBaseInfo(info.above, info.below, info.modes);
}

bool CShxFont::IsBigFont(const std::vector<unsigned char>& bytes)
{
    CShxByteReader in(bytes.data(), bytes.size());
    in.Seek(kBigCountAt + 2);
    int r, code, len;
    int32_t offset;
    if (!in.ReadI16(r) || r < 1 || r > 20)
        return false;
    in.Skip(4u * (unsigned)r);
    if (!in.ReadU16(code) || !in.ReadU16(len) || !in.ReadI32(offset) || code != 0 || offset <= 0)
        return false;
    in.Seek((uint32_t)offset);
    FontInfo info;
    return ReadFontInfo(in, info) && info.modes <= 2;
}

void CShxFont::TestBaseFont(const std::vector<unsigned char>& bytes)
{
    if (IsShapesFile(bytes))
        m_nBaseKind = kindShapes;
    else if (IsUnifont(bytes))
        m_nBaseKind = kindUnifont;
    else
        m_nBaseKind = kindNone;
}

// ---- loading

bool CShxFont::LoadFromMemory(const char* path, std::vector<unsigned char> bytes, int* pLoadedSlot)
{
    if (path == nullptr)
        path = "";
    // A path of three characters or fewer names no font file.
    if (strlen(path) <= 3)
        bytes.clear();
    TestBaseFont(bytes);
    m_nBigKind = IsBigFont(bytes) ? kindBig : kindNone;
    const bool bBase = m_nBaseKind != kindNone, bBig = m_nBigKind == kindBig;
    if (!bBase && !bBig) {
        if (pLoadedSlot != nullptr)
            *pLoadedSlot = slotBig;
        return false;
    }
    bool bLoaded;
    int nSlot;
    if (bBase) {
        ClearSlot(slotBase);
        m_strBasePath = path;
        m_pBaseBytes = SharedBytes(std::move(bytes));
        bLoaded = m_nBaseKind == kindShapes ? LoadShapesFile() : LoadUnifont();
        nSlot = slotBase;
    } else {
        ClearSlot(slotBig);
        m_strBigPath = path;
        m_pBigBytes = SharedBytes(std::move(bytes));
        bLoaded = LoadBigFont();
        nSlot = slotBig;
    }
    if (pLoadedSlot != nullptr)
        *pLoadedSlot = bLoaded ? nSlot : (bBase && bBig ? 3 : bBase ? slotBase : slotBig);
    return bLoaded;
}

void CShxFont::AdoptLoad(const CShxFont& loaded)
{
    m_nBaseKind = loaded.m_nBaseKind;
    m_nBigKind = loaded.m_nBigKind;
    if (loaded.m_nBaseKind != kindNone) {
        m_dGlyphScale = 1.0;
        m_nBaseAbove = loaded.m_nBaseAbove;
        m_nBaseBelow = loaded.m_nBaseBelow;
        m_nBaseLongest = loaded.m_nBaseLongest;
        m_pBaseIndex = loaded.m_pBaseIndex;
        m_strBasePath = loaded.m_strBasePath;
        m_pBaseBytes = loaded.m_pBaseBytes;
    } else if (loaded.m_nBigKind == kindBig) {
        m_dGlyphScale = 1.0;
        m_nBigAbove = loaded.m_nBigAbove;
        m_nBigBelow = loaded.m_nBigBelow;
        m_nBigLongest = loaded.m_nBigLongest;
        m_pBigIndex = loaded.m_pBigIndex;
        m_strBigPath = loaded.m_strBigPath;
        m_pBigBytes = loaded.m_pBigBytes;
    }
}

// The recognition tests have passed on these bytes, so the font-information record is there.

bool CShxFont::LoadShapesFile()
{
    CShxByteReader in(m_pBaseBytes->data(), m_pBaseBytes->size());
    in.Seek(kShapesCountAt);
    int n = 0, code = 0, len0 = 0;
    FontInfo info = {0, 0, 0};
    in.ReadI16(n);
    in.ReadU16(code);
    in.ReadU16(len0);
    const uint64_t firstDefinition = 30u + 4u * (unsigned)n;
    in.Seek(firstDefinition);
    ReadFontInfo(in, info);
    m_nBaseAbove = info.above;
    m_nBaseBelow = info.below;
    uint64_t offset = firstDefinition + (unsigned)len0;
    in.Seek(kShapesCountAt + 6);
    CodeIndex index;
    bool ok = true;
    for (int k = 1; k < n && ok; ++k) {
        int len;
        ok = in.ReadU16(code) && in.ReadU16(len);
        // Offsets that no longer fit the index's int point past any file we accept.
        if (ok && code < 256 && offset <= 0x7FFFFFFF) {
            index[code] = (int)offset;
            m_nBaseLongest = std::max(m_nBaseLongest, len);
        }
        if (ok)
            offset += (unsigned)len;
    }
    m_pBaseIndex = SharedIndex(std::move(index));
    return ok;
}

bool CShxFont::LoadUnifont()
{
    CShxByteReader in(m_pBaseBytes->data(), m_pBaseBytes->size());
    in.Seek(kUnifontCountAt);
    int n = 0, hi = 0, infoLength = 0;
    FontInfo info = {0, 0, 0};
    in.ReadI16(n);
    in.ReadU16(hi);
    in.ReadU16(infoLength);
    ReadFontInfo(in, info);
    m_nBaseAbove = info.above;
    m_nBaseBelow = info.below;
    uint64_t offset = 31u + (unsigned)infoLength;
    CodeIndex index;
    bool ok = true;
    for (int k = 1; k < n && ok; ++k) {
        int code, len;
        in.Seek(offset);
        ok = in.ReadU16(code) && in.ReadU16(len);
        if (ok && code < 256) {
            index[code] = (int)(offset + 4);
            m_nBaseLongest = std::max(m_nBaseLongest, len);
        }
        if (ok)
            offset += 4u + (unsigned)len;
    }
    m_pBaseIndex = SharedIndex(std::move(index));
    return ok;
}

bool CShxFont::ReadBigFontIndex()
{
    CShxByteReader in(m_pBigBytes->data(), m_pBigBytes->size());
    in.Seek(kBigCountAt);
    int n = 0, r = 0, code, len;
    int32_t offset = 0;
    FontInfo info = {0, 0, 0};
    in.ReadU16(n);
    in.ReadI16(r);
    const uint64_t firstEntry = 31u + 4u * (unsigned)r;
    in.Seek(firstEntry + 4);
    in.ReadI32(offset);
    in.Seek((uint32_t)offset);
    ReadFontInfo(in, info);
    // A big font that gives no height is drawn as if eight units high.
    m_nBigAbove = info.above != 0 ? info.above : 8;
    m_nBigBelow = info.below;
    in.Seek(firstEntry + 8);
    CodeIndex index;
    bool ok = true;
    for (int k = 1; k < n && ok; ++k) {
        ok = in.ReadU16(code) && in.ReadU16(len) && in.ReadI32(offset);
        if (ok) {
            index[code] = offset;
            m_nBigLongest = std::max(m_nBigLongest, len);
        }
    }
    m_pBigIndex = SharedIndex(std::move(index));
    return ok;
}

// ---- glyphs

bool CShxFont::DrawChar(int nCode, int nCodeKind, CShxGroup& group) { return BuildGlyph(nCode, nCodeKind, group); }

bool CShxFont::BuildGlyph(int nCode, int nCodeKind, CShxGroup& group)
{
    m_dGlyphScale = 1.0;
    const bool bBase = nCodeKind == codeBase;
    const CodeIndex& index = bBase ? *m_pBaseIndex : *m_pBigIndex;
    const FontBytes& file = bBase ? *m_pBaseBytes : *m_pBigBytes;
    const size_t nLongest = (size_t)(bBase ? m_nBaseLongest : m_nBigLongest);
    auto it = index.find(nCode);
    if (it == index.end())
        return false;
    // Always the font's longest definition length: the interpreter stops at the glyph's own
    // terminating 0. What the file does not hold reads as 0.
    m_glyph.assign(nLongest, 0);
    if (it->second >= 0 && (size_t)it->second < file.size()) {
        size_t nHave = std::min(nLongest, file.size() - (size_t)it->second);
        if (nHave > 0)
            memcpy(m_glyph.data(), file.data() + it->second, nHave);
    }
    RunShapeBytes(group, nCodeKind, m_glyph.data());
    return true;
}
