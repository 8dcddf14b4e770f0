// Reading a font file for CShxFont::Load: the path is GBK and reaches Windows through the
// class library. Every text export builds a new engine and loads its two fonts, so the fonts
// used last are kept read and indexed, up to a total size, and shared while their size and
// time stay the same.
#include "ShxFont.h"

#include "fw.h"

#include <deque>

namespace {

struct CFontStamp {
    ULONGLONG size = 0;
    ULONGLONG written = 0;
    bool operator==(const CFontStamp& o) const { return size == o.size && written == o.written; }
};

struct CLoadedFont {
    std::string path;
    CFontStamp stamp;
    bool loaded = false;
    int slot = 0;
    std::shared_ptr<const CShxFont> font;
};

// The bytes of the fonts kept together, counted by their files' sizes.
ULONGLONG CachedBytes(const std::deque<CLoadedFont>& cache)
{
    ULONGLONG n = 0;
    for (const CLoadedFont& f : cache)
        n += f.stamp.size;
    return n;
}

std::deque<CLoadedFont>& Cache()
{
    static std::deque<CLoadedFont> cache;
    return cache;
}

// False for what is not a readable font file: missing, a folder, or too large.
bool StampOf(const char* path, CFontStamp& stamp)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(AfxGbkToWide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    stamp.size = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    stamp.written = ((ULONGLONG)data.ftLastWriteTime.dwHighDateTime << 32) | data.ftLastWriteTime.dwLowDateTime;
    return stamp.size <= CShxFont::kMaxFontFileBytes;
}

} // namespace

bool CShxFont::Load(const char* path, int* pLoadedSlot)
{
    CFontStamp stamp;
    std::string data;
    // An unreadable or oversized file is recognised as nothing, like a missing one.
    if (path == nullptr || !StampOf(path, stamp))
        return LoadFromMemory(path, std::vector<unsigned char>(), pLoadedSlot);
    std::deque<CLoadedFont>& cache = Cache();
    auto it = cache.begin();
    while (it != cache.end() && it->path != path)
        ++it;
    if (it != cache.end() && !(it->stamp == stamp)) {
        cache.erase(it);
        it = cache.end();
    }
    CLoadedFont used;
    if (it != cache.end()) {
        used = *it;
    } else {
        if (!AfxReadWholeFile(path, data))
            return LoadFromMemory(path, std::vector<unsigned char>(), pLoadedSlot);
        auto font = std::make_shared<CShxFont>();
        int nSlot = 0;
        const bool bLoaded = font->LoadFromMemory(path, std::vector<unsigned char>(data.begin(), data.end()), &nSlot);
        used = CLoadedFont{path, stamp, bLoaded, nSlot, font};
        // A handful of fonts are in use at a time: the oldest go first, and a font larger
        // than the whole room is used and not kept.
        if (stamp.size <= kCachedFontBytes) {
            while (!cache.empty() && CachedBytes(cache) + stamp.size > kCachedFontBytes)
                cache.pop_front();
            cache.push_back(used);
        }
    }
    AdoptLoad(*used.font);
    if (pLoadedSlot != nullptr)
        *pLoadedSlot = used.slot;
    return used.loaded;
}
