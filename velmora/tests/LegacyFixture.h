// The older text functions' engine over font files held in memory, with a point list of
// portable points, for the native tests.
#pragma once
#include "ShxFixtures.h"
#include "ShxLegacyFont.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace shxtest {

class CMemorySource : public CShxByteSource {
public:
    explicit CMemorySource(const std::string& bytes) : m_bytes(bytes) {}
    size_t ReadAt(uint64_t offset, unsigned char* p, size_t n) override
    {
        if (offset >= m_bytes.size())
            return 0;
        const size_t k = std::min(n, m_bytes.size() - (size_t)offset);
        std::copy(m_bytes.begin() + (ptrdiff_t)offset, m_bytes.begin() + (ptrdiff_t)(offset + k), p);
        return k;
    }

private:
    std::string m_bytes;
};

class CMemoryFiles : public CShxFileOpener {
public:
    void Put(const std::string& path, const std::string& bytes) { m_files[path] = bytes; }
    void Remove(const std::string& path) { m_files.erase(path); }
    int Opened() const { return m_nOpened; }
    std::unique_ptr<CShxByteSource> Open(const char* path) override
    {
        auto it = m_files.find(path);
        if (it == m_files.end())
            return nullptr;
        ++m_nOpened;
        return std::unique_ptr<CShxByteSource>(new CMemorySource(it->second));
    }

private:
    std::map<std::string, std::string> m_files;
    int m_nOpened = 0;
};

const char kLegacyFontPath[] = "C:\\fonts\\legacy.shx";

// A big font, its engine and a point list.
struct LegacyEngine {
    CMemoryFiles files;
    CShxLegacyFont font{files};
    CSArray<ShxIntPoint> points{5};
    CShxPointListOf<ShxIntPoint> list{points};

    explicit LegacyEngine(const std::vector<Glyph>& glyphs) { files.Put(kLegacyFontPath, BigFont(4, 1, glyphs)); }

    // The glyph of code run at pen (0, 0), origin (0, 0); the index is loaded first if need be.
    int Run(int code, double scale = 1.0, CShxLegacyFont::Variant variant = CShxLegacyFont::variantCurrent,
            const std::vector<int32_t>* pValues = nullptr)
    {
        if (!font.HasIndex())
            font.LoadIndex(kLegacyFontPath);
        font.Locate((uint16_t)code);
        return font.RunGlyph(variant, kLegacyFontPath, ShxIntPoint{0, 0}, ShxIntPoint{0, 0}, 0.0, scale, list, pValues);
    }
    std::string Pairs() const
    {
        std::vector<int> xs, ys;
        for (uint32_t i = 0; i < points.GetSize(); ++i) {
            xs.push_back(points.GetAt(i).x);
            ys.push_back(points.GetAt(i).y);
        }
        return DescribePairs(xs.data(), ys.data(), (int)xs.size());
    }
};

} // namespace shxtest
