#include "ZipFixtures.h"
#include "core/ZipErrors.h"
#include "core/ZipRecords.h"

#include <cstring>
#include <stdexcept>
#include <zlib.h>

uint32_t CZipMemoryStorage::ReadBytes(void* pDest, uint32_t uCount, bool)
{
    if (uCount == 0)
        return 0;
    if (FileRead(pDest, uCount) != uCount)
        ThrowError(ZIP_LIB_BAD_ARCHIVE);
    return uCount;
}

void CZipMemoryStorage::WriteBytes(const void* pData, uint32_t uCount, bool)
{
    if (m_pos + uCount > m_image.size())
        m_image.resize((size_t)(m_pos + uCount));
    memcpy(&m_image[(size_t)m_pos], pData, uCount);
    m_pos += uCount;
}

void CZipMemoryStorage::GoToDisk(int nDisk)
{
    if (nDisk != 0)
        ThrowError(ZIP_LIB_BAD_ARCHIVE);
}

void CZipMemoryStorage::SetDiskFromEndRecord(int nDisk)
{
    // A memory image is one volume; a spanned end record is as bad as any other damage here.
    if (nDisk != 0)
        ThrowError(ZIP_LIB_BAD_ARCHIVE);
}

void CZipMemoryStorage::ThrowError(int nCode) { throw ZipTestFailure{MapZipErrorCode(nCode)}; }

uint32_t CZipMemoryStorage::FileRead(void* pDest, uint32_t uCount)
{
    if (m_pos >= m_image.size())
        return 0;
    size_t n = m_image.size() - (size_t)m_pos;
    if (n > uCount)
        n = uCount;
    memcpy(pDest, m_image.data() + m_pos, n);
    m_pos += n;
    return (uint32_t)n;
}

uint64_t CZipMemoryStorage::FileSeek(int64_t nOffset, int nOrigin)
{
    int64_t base = nOrigin == seekBegin ? 0 : nOrigin == seekCurrent ? (int64_t)m_pos : (int64_t)m_image.size();
    if (base + nOffset < 0)
        throw std::runtime_error("seek before the start");
    m_pos = (uint64_t)(base + nOffset);
    return m_pos;
}

std::string ZipTestDeflate(const std::string& data, int nLevel)
{
    z_stream s = {};
    if (deflateInit2(&s, nLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string out(deflateBound(&s, (uLong)data.size()) + 16, '\0');
    s.next_in = (Bytef*)data.data();
    s.avail_in = (uInt)data.size();
    s.next_out = (Bytef*)&out[0];
    s.avail_out = (uInt)out.size();
    int r = deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    if (r != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return out;
}

std::string ZipTestInflate(const std::string& deflated)
{
    z_stream z;
    memset(&z, 0, sizeof z);
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return "<not deflate data>";
    z.next_in = (Bytef*)deflated.data();
    z.avail_in = (uInt)deflated.size();
    std::string out;
    int result;
    do {
        char piece[16384];
        z.next_out = (Bytef*)piece;
        z.avail_out = sizeof piece;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(piece, sizeof piece - z.avail_out);
    } while (result == Z_OK);
    bool whole = result == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole ? out : "<not deflate data>";
}

uint32_t ZipTestCrc(const std::string& data) { return (uint32_t)crc32(0, (const Bytef*)data.data(), (uInt)data.size()); }

ZipTestEntry ZipTestFile(const std::string& name, const std::string& data, uint16_t uMethod)
{
    ZipTestEntry e;
    e.strName = name;
    e.uMethod = uMethod;
    e.strStored = uMethod == 8 ? ZipTestDeflate(data) : data;
    e.uCrc = ZipTestCrc(data);
    e.uComprSize = (uint32_t)e.strStored.size();
    e.uUncomprSize = (uint32_t)data.size();
    return e;
}

ZipTestEntry ZipTestFolder(const std::string& name)
{
    ZipTestEntry e;
    e.strName = name;
    e.uMethod = 0;
    e.uAttr = 0x10;
    return e;
}

void ZipTestPut16(std::string& bytes, size_t at, uint16_t v) { ZipPut16((uint8_t*)&bytes[at], v); }
void ZipTestPut32(std::string& bytes, size_t at, uint32_t v) { ZipPut32((uint8_t*)&bytes[at], v); }
uint16_t ZipTestGet16(const std::string& bytes, size_t at) { return ZipGet16((const uint8_t*)bytes.data() + at); }
uint32_t ZipTestGet32(const std::string& bytes, size_t at) { return ZipGet32((const uint8_t*)bytes.data() + at); }

namespace {
void Append16(std::string& out, uint16_t v)
{
    out += (char)(v & 0xFF);
    out += (char)(v >> 8);
}
void Append32(std::string& out, uint32_t v)
{
    Append16(out, (uint16_t)v);
    Append16(out, (uint16_t)(v >> 16));
}
} // namespace

ZipTestArchive ZipTestBuild(const std::vector<ZipTestEntry>& entries, const std::string& prefix,
                            const std::string& comment)
{
    ZipTestArchive a;
    std::string body;
    for (const ZipTestEntry& e : entries) {
        a.localOffsets.push_back((uint32_t)body.size());
        Append32(body, ZIP_LOCAL_SIGNATURE);
        Append16(body, 20);
        Append16(body, e.uFlag);
        Append16(body, e.uMethod);
        Append16(body, e.uTime);
        Append16(body, e.uDate);
        bool zeroLocal = (e.uFlag & 8) != 0;
        Append32(body, zeroLocal ? 0 : e.uCrc);
        Append32(body, zeroLocal ? 0 : e.uComprSize);
        Append32(body, zeroLocal ? 0 : e.uUncomprSize);
        Append16(body, (uint16_t)e.strName.size());
        Append16(body, (uint16_t)e.strLocalExtra.size());
        body += e.strName + e.strLocalExtra + e.strStored + e.strDescriptor;
    }
    a.uCentralOffset = (uint32_t)body.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ZipTestEntry& e = entries[i];
        Append32(body, ZIP_CENTRAL_SIGNATURE);
        Append16(body, 20);
        Append16(body, 20);
        Append16(body, e.uFlag);
        Append16(body, e.uMethod);
        Append16(body, e.uTime);
        Append16(body, e.uDate);
        Append32(body, e.uCrc);
        Append32(body, e.uComprSize);
        Append32(body, e.uUncomprSize);
        Append16(body, (uint16_t)e.strName.size());
        Append16(body, (uint16_t)e.strCentralExtra.size());
        Append16(body, 0);
        Append16(body, e.uDisk);
        Append16(body, 0);
        Append32(body, e.uAttr);
        Append32(body, a.localOffsets[i]);
        body += e.strName + e.strCentralExtra;
    }
    uint32_t dirSize = (uint32_t)body.size() - a.uCentralOffset;
    a.uEndOffset = (uint32_t)(prefix.size() + body.size());
    Append32(body, ZIP_END_SIGNATURE);
    Append16(body, 0);
    Append16(body, 0);
    Append16(body, (uint16_t)entries.size());
    Append16(body, (uint16_t)entries.size());
    Append32(body, dirSize);
    Append32(body, a.uCentralOffset);
    Append16(body, (uint16_t)comment.size());
    body += comment;
    a.strBytes = prefix + body;
    return a;
}

std::string ZipTestText(size_t nBytes, unsigned nSeed)
{
    static const char* const words[] = {"collar ", "sleeve ", "cuff ", "hem ", "pocket ", "yoke ", "dart ",
                                        "pleat ", "seam ", "placket ", "36 ", "38 ", "40 ", "1.25 ", "\r\n"};
    std::string out;
    out.reserve(nBytes + 16);
    unsigned x = nSeed * 2654435761u + 1;
    while (out.size() < nBytes) {
        x = x * 1103515245u + 12345u;
        out += words[(x >> 16) % (sizeof(words) / sizeof(words[0]))];
    }
    out.resize(nBytes);
    return out;
}

std::string ZipTestBitmap(int nWidth, int nHeight, unsigned nSeed)
{
    int stride = (nWidth * 3 + 3) & ~3;
    std::string out(54 + (size_t)stride * nHeight, '\0');
    out[0] = 'B';
    out[1] = 'M';
    ZipTestPut32(out, 2, (uint32_t)out.size());
    ZipTestPut32(out, 10, 54);
    ZipTestPut32(out, 14, 40);
    ZipTestPut32(out, 18, (uint32_t)nWidth);
    ZipTestPut32(out, 22, (uint32_t)nHeight);
    ZipTestPut16(out, 26, 1);
    ZipTestPut16(out, 28, 24);
    unsigned x = nSeed + 7;
    // Flat regions with soft gradients and a little noise, like a scanned fabric.
    for (int y = 0; y < nHeight; ++y)
        for (int i = 0; i < nWidth; ++i) {
            x = x * 1664525u + 1013904223u;
            size_t at = 54 + (size_t)y * stride + (size_t)i * 3;
            int band = ((i / 37) + (y / 23) + (int)nSeed) % 5;
            out[at] = (char)(band * 40 + (i & 15) + ((x >> 28) & 3));
            out[at + 1] = (char)(band * 30 + (y & 31));
            out[at + 2] = (char)(200 - band * 35);
        }
    return out;
}
