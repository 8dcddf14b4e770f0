#include "PieceFile.h"

#include <cstring>

namespace {
int32_t Int32At(const uint8_t* p)
{
    return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

double DoubleAt(const uint8_t* p)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | p[i];
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

// Bytes per point after the flag block.
size_t PerPointBytes(PieceFileVersion eVersion)
{
    switch (eVersion) {
    case pieceFileTavo:
        return 240;
    case pieceFileV5:
        return 4 + 540;
    default:
        return 540;
    }
}

bool HasAngles(PieceFileVersion eVersion) { return eVersion == pieceFileV4 || eVersion == pieceFileV5; }
} // namespace

PieceFileVersion PieceFileVersionOf(const uint8_t* p, size_t nBytes)
{
    if (nBytes < kPieceMagicBytes)
        return pieceFileUnknown;
    static const struct {
        char szMagic[5];
        PieceFileVersion eVersion;
    } kMagics[] = {{"TAVO", pieceFileTavo}, {"TV03", pieceFileV3}, {"TV04", pieceFileV4}, {"TV05", pieceFileV5}};
    for (const auto& m : kMagics)
        if (memcmp(p, m.szMagic, kPieceMagicBytes) == 0)
            return m.eVersion;
    return pieceFileUnknown;
}

size_t PieceFilePointsOffset(PieceFileVersion eVersion)
{
    return kPieceMagicBytes + PieceHeader::kBytes + (eVersion == pieceFileTavo ? 0 : 2);
}

std::string PieceFileMessage(PieceFileDamage eDamage, const std::string& strPath, bool bEnglish)
{
    const char* pszWhy = "";
    switch (eDamage) {
    case damageNone:
        return std::string();
    case damageShortHeader:
        pszWhy = bEnglish ? "the file ends inside its header" : "文件在文件头中结束";
        break;
    case damageNegativeCount:
        pszWhy = bEnglish ? "a point count is below 0" : "点数小于0";
        break;
    case damageTooManyPoints:
        pszWhy = bEnglish ? "the piece has more than 20000 points" : "衣片的点数超过20000";
        break;
    case damageTextCount:
        pszWhy = bEnglish ? "its text count is below 0 or above 60" : "文字个数小于0或超过60";
        break;
    case damageShortFile:
        pszWhy = bEnglish ? "the file is shorter than its counts" : "文件比其中的个数所需要的短";
        break;
    }
    return bEnglish ? "Piece file " + strPath + " cannot be loaded: " + pszWhy + "."
                    : "衣片文件" + strPath + "无法读入:" + pszWhy + "。";
}

PieceFileStatus ReadPieceFileHead(const uint8_t* p, size_t nBytes, PieceFileVersion& eVersion, PieceHeader& header)
{
    eVersion = PieceFileVersionOf(p, nBytes);
    if (eVersion == pieceFileUnknown)
        return pieceFileNotPiece;
    if (nBytes < PieceFilePointsOffset(eVersion))
        return pieceFileDamaged;
    memcpy(header.m_bytes, p + kPieceMagicBytes, PieceHeader::kBytes);
    return pieceFileRead;
}

PieceFileStatus ReadPieceFile(const uint8_t* p, size_t nBytes, PieceFileContent& content, bool bPointsOnly)
{
    content = PieceFileContent();
    const PieceFileStatus eHead = ReadPieceFileHead(p, nBytes, content.eVersion, content.header);
    auto damaged = [&](PieceFileDamage eDamage) {
        content.eDamage = eDamage;
        return pieceFileDamaged;
    };
    if (eHead == pieceFileDamaged)
        return damaged(damageShortHeader);
    if (eHead != pieceFileRead)
        return eHead;
    const PieceHeader& h = content.header;
    const int nOutline = h.OutlineCount(), nOther = h.OtherCount();
    if (nOutline < 0 || nOther < 0)
        return damaged(damageNegativeCount);
    const int n = nOutline + nOther;
    if (n > kPiecePoints)
        return damaged(damageTooManyPoints);
    if (n < 1)
        return pieceFileNoPoints;
    const int nTexts = bPointsOnly ? 0 : h.TextCount();
    if (nTexts < 0 || nTexts > kPieceTexts)
        return damaged(damageTextCount);
    const int nNotchKind = h.NotchKind(), nNotchCount = h.NotchCount();
    const bool bNotches = !bPointsOnly && (nNotchKind == 1 || nNotchKind == 2) && nNotchCount >= 1 && nNotchCount <= kPieceNotches;
    const size_t nTextBytes = (size_t)kTextRecordBytes + (HasAngles(content.eVersion) ? 8 : 0);

    // Every count is checked above, so none of these sums can overflow.
    const size_t nPoints = (size_t)n;
    const size_t nXAt = PieceFilePointsOffset(content.eVersion);
    const size_t nTextsAt = nXAt + 12 * nPoints + PerPointBytes(content.eVersion) * nPoints;
    const size_t nNotchesAt = nTextsAt + (size_t)nTexts * nTextBytes;
    const size_t nEnd = bPointsOnly ? nXAt + 12 * nPoints : nNotchesAt + (bNotches ? 16 * (size_t)nNotchCount : 0);
    if (nBytes < nEnd)
        return damaged(damageShortFile);

    content.x.resize(nPoints);
    content.y.resize(nPoints);
    content.flags.resize(nPoints);
    for (size_t j = 0; j < nPoints; ++j) {
        content.x[j] = Int32At(p + nXAt + 4 * j);
        content.y[j] = Int32At(p + nXAt + 4 * nPoints + 4 * j);
        content.flags[j] = (uint32_t)Int32At(p + nXAt + 8 * nPoints + 4 * j);
    }
    if (bPointsOnly)
        return pieceFileRead;
    content.texts.resize((size_t)nTexts);
    for (int k = 0; k < nTexts; ++k) {
        const uint8_t* r = p + nTextsAt + (size_t)k * nTextBytes;
        PieceFileText& t = content.texts[(size_t)k];
        t.x = Int32At(r);
        t.y = Int32At(r + 4);
        memcpy(t.szText, r + 16, kTextBytes);
        t.szText[kTextBytes] = 0;
        t.dAngle = HasAngles(content.eVersion) ? DoubleAt(r + kTextRecordBytes) : 0.0;
    }
    if (bNotches) {
        content.notches.resize(2 * (size_t)nNotchCount);
        for (size_t k = 0; k < content.notches.size(); ++k)
            content.notches[k] = SheetPoint{Int32At(p + nNotchesAt + 8 * k), Int32At(p + nNotchesAt + 8 * k + 4)};
    }
    return pieceFileRead;
}
