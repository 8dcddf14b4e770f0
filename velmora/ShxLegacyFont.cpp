// The older text functions' index, glyph lookup, text layout and fitting.
#include "ShxLegacyFont.h"

#include "ShxMath.h"

#include <algorithm>
#include <cstring>
#include <new>

CPointStack::~CPointStack()
{
    while (!IsEmpty())
        Pop();
}

void CPointStack::Push(ShxIntPoint p)
{
    Node* pNode = new (std::nothrow) Node{p, m_pTop};
    if (pNode != nullptr)
        m_pTop = pNode;
}

ShxIntPoint CPointStack::Pop()
{
    if (m_pTop == nullptr)
        return ShxIntPoint{0, 0};
    Node* pNode = m_pTop;
    const ShxIntPoint p = pNode->point;
    m_pTop = pNode->pBelow;
    delete pNode;
    return p;
}

namespace {

// Where a big font keeps its counts, and where its range table starts.
const uint64_t kEntryCountAt = 27;
const uint64_t kRangeTableAt = 31;

bool IsZeroRect(const ShxIntRect& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

} // namespace

bool CShxLegacyFont::LoadIndex(const char* bigFontPath)
{
    if (bigFontPath == nullptr || *bigFontPath == '\0')
        return false;
    std::unique_ptr<CShxByteSource> pFile = m_files.Open(bigFontPath);
    if (!pFile)
        return false;
    unsigned char counts[4];
    if (pFile->ReadAt(kEntryCountAt, counts, sizeof counts) != sizeof counts)
        return false;
    const uint16_t nEntries = (uint16_t)(counts[0] | (counts[1] << 8));
    const uint16_t nRanges = (uint16_t)(counts[2] | (counts[3] << 8));
    const size_t nBytes = (size_t)nEntries * sizeof(BigFontIndexEntry);
    std::vector<BigFontIndexEntry> index;
    std::vector<unsigned char> raw;
    try {
        index.resize(nEntries);
        raw.resize(nBytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // An index that the file does not hold in full is refused rather than read as zeros.
    if (nBytes != 0 && pFile->ReadAt(kRangeTableAt + 4u * nRanges, raw.data(), nBytes) != nBytes)
        return false;
    for (size_t i = 0; i < index.size(); ++i) {
        const unsigned char* p = &raw[i * sizeof(BigFontIndexEntry)];
        index[i].code = (uint16_t)(p[0] | (p[1] << 8));
        index[i].byteCount = (uint16_t)(p[2] | (p[3] << 8));
        index[i].offset = (uint32_t)p[4] | ((uint32_t)p[5] << 8) | ((uint32_t)p[6] << 16) | ((uint32_t)p[7] << 24);
    }
    m_index.swap(index);
    m_nEntries = nEntries;
    m_nRanges = nRanges;
    m_bIndexLoaded = true;
    return true;
}

bool CShxLegacyFont::Find(uint16_t code, BigFontIndexEntry& entry) const
{
    for (const BigFontIndexEntry& e : m_index)
        if (e.code == code) {
            entry = e;
            return true;
        }
    return false;
}

int32_t CShxLegacyFont::Locate(uint16_t code)
{
    BigFontIndexEntry entry;
    if (!Find(code, entry))
        return -1;
    m_current = entry;
    return (int32_t)entry.offset;
}

void CShxLegacyFont::FreeTempMem()
{
    std::vector<BigFontIndexEntry>().swap(m_index);
    m_nEntries = 0;
    m_nRanges = 0;
    m_bIndexLoaded = false;
    m_pStack.reset();
}

void CShxLegacyFont::NewPointStack() { m_pStack.reset(new (std::nothrow) CPointStack); }

bool CShxLegacyFont::LayOutText(const char* text, const char* bigFontPath, ShxIntPoint pen, ShxIntRect fit,
                                float angle, int scale, bool bString, CShxPointList& list)
{
    if (!LoadIndex(bigFontPath))
        return false;
    list.RemoveAll();
    NewPointStack();
    const ShxIntPoint origin = IsZeroRect(fit) ? ShxIntPoint{0, 0} : ShxIntPoint{fit.left, fit.bottom};
    const size_t n = text != nullptr ? strlen(text) : 0;
    for (size_t i = 0; i < n;) {
        const unsigned char b = (unsigned char)text[i];
        uint16_t code;
        // A lead byte at the very end pairs with the terminating zero.
        if (b & 0x80) {
            code = (uint16_t)(b * 256 + (unsigned char)text[i + 1]);
            i += 2;
        } else {
            code = (uint16_t)(b + 0xA380);
            i += 1;
        }
        BigFontIndexEntry entry;
        if (!Find(code, entry))
            continue;
        m_current = entry;
        const uint32_t nBefore = list.GetSize();
        const int w = RunGlyph(variantCurrent, bigFontPath, origin, pen, angle, scale, list);
        int64_t advance = w;
        if (bString) {
            // Every glyph after the first starts at the pen, whatever its left bearing.
            if (nBefore != 0 && list.GetSize() > nBefore) {
                int32_t minX = list.GetAt(nBefore).x;
                for (uint32_t k = nBefore + 1; k < list.GetSize(); ++k)
                    minX = std::min(minX, list.GetAt(k).x);
                const int64_t left = (int64_t)origin.x + pen.x;
                if (minX != left)
                    for (uint32_t k = nBefore; k < list.GetSize(); ++k) {
                        ShxIntPoint p = list.GetAt(k);
                        p.x = ShxClampToInt(p.x + left - minX);
                        list.SetAt(k, p);
                    }
            }
            advance = advance * 1000 / 3 + 2000;
        }
        const ShxIntPoint step = ShxRotatePoint(ShxIntPoint{ShxClampToInt(advance), 0}, angle, false);
        pen = ShxAddPoints(pen, step);
    }
    Rotate(list, origin, angle);
    Stretch(list, fit);
    FreeTempMem();
    return true;
}

int CShxLegacyFont::Rotate(CShxPointList& list, ShxIntPoint centre, double degrees)
{
    if (list.GetSize() == 0)
        return 0;
    for (uint32_t i = 0; i < list.GetSize(); ++i) {
        const ShxIntPoint p = ShxSubtractPoints(list.GetAt(i), centre);
        list.SetAt(i, ShxAddPoints(ShxRotatePoint(p, degrees, true), centre));
    }
    return 1;
}

int CShxLegacyFont::Stretch(CShxPointList& list, ShxIntRect fit)
{
    if (list.GetSize() == 0)
        return 0;
    if (IsZeroRect(fit))
        return 2;
    float minX = (float)list.GetAt(0).x, maxX = minX;
    float minY = (float)list.GetAt(0).y, maxY = minY;
    for (uint32_t i = 1; i < list.GetSize(); ++i) {
        const ShxIntPoint p = list.GetAt(i);
        minX = std::min(minX, (float)p.x);
        maxX = std::max(maxX, (float)p.x);
        minY = std::min(minY, (float)p.y);
        maxY = std::max(maxY, (float)p.y);
    }
    const double width = (double)fit.right - fit.left, height = (double)fit.bottom - fit.top;
    const bool bFlatX = maxX == minX, bFlatY = maxY == minY;
    const float sx = bFlatX ? 0.0f : (float)(width * 1.0 / (maxX - minX));
    const float sy = bFlatY ? 0.0f : (float)(height * 1.0 / (maxY - minY));
    for (uint32_t i = 0; i < list.GetSize(); ++i) {
        const ShxIntPoint p = list.GetAt(i);
        const float x = bFlatX ? (float)fit.left : (float)fit.left + ((float)p.x - minX) * sx;
        const float y = bFlatY ? (float)fit.bottom : (float)fit.bottom - ((float)p.y - minY) * sy;
        list.SetAt(i, ShxIntPoint{ShxTruncToInt(x), ShxTruncToInt(y)});
    }
    return 1;
}

std::vector<int32_t> CShxLegacyFont::ParseShapeSource(const std::string& text)
{
    std::vector<int32_t> values;
    size_t i = 0;
    // The first line, up to 255 characters, names the shape; a CR before its LF is one
    // character with it, as text reading gives it.
    for (size_t nSkipped = 0; i < text.size() && nSkipped < 255;) {
        const char c = text[i++];
        if (c == '\r' && i < text.size() && text[i] == '\n')
            continue;
        ++nSkipped;
        if (c == '\n')
            break;
    }
    uint32_t value = 0;
    bool bNegative = false, bHex = false, bDigits = false, bAny = false;
    auto finish = [&]() {
        if (values.size() < (size_t)kMaxSourceValues)
            values.push_back((int32_t)(bNegative ? 0u - value : value));
        value = 0;
        bNegative = bHex = bDigits = bAny = false;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            finish();
        } else if (c == '-') {
            bNegative = bAny = true;
        } else if (c >= '0' && c <= '9') {
            if (!bDigits)
                bHex = c == '0';
            bDigits = bAny = true;
            value = value * (bHex ? 16u : 10u) + (uint32_t)(c - '0');
        } else if (bHex && c >= 'A' && c <= 'F') {
            value = value * 16u + (uint32_t)(c - 'A' + 10);
        } else if (bHex && c >= 'a' && c <= 'f') {
            value = value * 16u + (uint32_t)(c - 'a' + 10);
        }
        // Parentheses, line breaks and anything else are passed over.
    }
    if (bAny)
        finish();
    if (values.size() < (size_t)kMaxSourceValues)
        values.push_back(0);
    return values;
}
