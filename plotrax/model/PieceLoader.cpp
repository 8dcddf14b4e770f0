#include "PieceLoader.h"

#include "Geometry.h"

#include <cstring>

namespace {
int32_t Clamped(int64_t v) { return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : (int32_t)v); }

void CopyName(char* pszTo, const std::string& strFrom)
{
    CopyGbkText(pszTo, strFrom.c_str(), kNameBytes - 1);
}
} // namespace

std::string SheetFullMessage(bool bEnglish)
{
    return bEnglish ? "The sheet is full: it holds at most 1000 pieces." : "排料已满:最多可放1000个衣片。";
}

bool CPieceLoader::Probe(const uint8_t* p, size_t nBytes, int32_t& nMinX, int32_t& nMinY)
{
    PieceFileVersion eVersion;
    PieceHeader header;
    if (SheetFull() || ReadPieceFileHead(p, nBytes, eVersion, header) != pieceFileRead)
        return false;
    const int nSlot = m_sheet.m_nPieceCount;
    m_sheet.AllocPieceArrays(nSlot);
    m_sheet.m_header[nSlot] = header;
    if (header.ReferenceX() < nMinX)
        nMinX = header.ReferenceX();
    if (header.ReferenceY() < nMinY)
        nMinY = header.ReferenceY();
    PieceRecord& r = m_sheet.Piece(nSlot);
    r.m_nWidth = header.Width();
    r.m_nHeight = header.Height();
    return true;
}

void CPieceLoader::Shift(int nSlot, int nFrom, int nTo, int32_t dx, int32_t dy)
{
    if (nTo > kPiecePoints)
        nTo = kPiecePoints;
    for (int k = nFrom < 0 ? 0 : nFrom; k < nTo; ++k) {
        m_sheet.m_pPieceX[nSlot][k] = Clamped((int64_t)m_sheet.m_pPieceX[nSlot][k] + dx);
        m_sheet.m_pPieceY[nSlot][k] = Clamped((int64_t)m_sheet.m_pPieceY[nSlot][k] + dy);
    }
}

PieceLoadStatus CPieceLoader::LoadFile(const uint8_t* p, size_t nBytes, const std::string& strPath,
                                       const PieceLoadNames& names, int32_t nMinX, int32_t nMinY, bool bShift,
                                       bool bNestMember)
{
    if (SheetFull())
        return Fail(SheetFullMessage(m_options.bEnglish));
    PieceFileContent file;
    switch (ReadPieceFile(p, nBytes, file)) {
    case pieceFileNotPiece:
        return pieceLoadSkipped;
    case pieceFileDamaged:
        return Fail(PieceFileMessage(file.eDamage, strPath, m_options.bEnglish));
    case pieceFileNoPoints:
    case pieceFileRead:
        break;
    }
    const int i = m_sheet.m_nPieceCount;
    m_sheet.AllocPieceArrays(i);
    const PieceHeader& h = file.header;
    m_sheet.m_header[i] = h;
    const int32_t dx = Clamped((int64_t)h.ReferenceX() - nMinX), dy = Clamped((int64_t)h.ReferenceY() - nMinY);
    PieceRecord& r = m_sheet.Piece(i);
    r.m_nWidth = h.Width();
    r.m_nHeight = h.Height();
    if (file.x.empty())
        return pieceLoadSkipped;

    PieceWorkPoints work;
    if (!work.SetFilePoints(file.x.data(), file.y.data(), file.flags.data(), (int)file.x.size(), h.OutlineCount()))
        return Fail(PieceFileMessage(damageTooManyPoints, strPath, m_options.bEnglish));
    for (size_t k = 0; k < file.notches.size(); ++k)
        m_sheet.m_ptNotches[i][k] = file.notches[k];

    r.m_nOutline = h.OutlineCount();
    r.m_nOther = h.OtherCount();
    r.m_nPosX = r.m_nPosY = 0;
    r.m_wState = (uint16_t)((r.m_wState | kPieceFollowsMouse) & ~(kPieceUnderMouse | kPiecePutDown));
    r.m_nAngle = h.Rotation() / 10;
    CopyName(r.m_szPatternName, names.strPattern);
    CopyName(r.m_szSizeName, names.strSize);
    std::vector<double> angles(file.texts.size());
    for (size_t k = 0; k < file.texts.size(); ++k) {
        PieceFileText& t = file.texts[k];
        m_sheet.m_nTextAngle[i][k] = 0;
        m_sheet.m_ptTextPos[i][k] = SheetPoint{Clamped((int64_t)t.x - h.ReferenceX()), Clamped((int64_t)t.y - h.ReferenceY())};
        if (m_bCapitals)
            ToCapitals(t.szText);
        memcpy(m_sheet.m_szTexts[i][k], t.szText, kTextBytes);
        angles[k] = t.dAngle;
    }
    CopyName(r.m_szPieceName, names.strPiece);

    CPieceGeometry geometry(m_sheet, i, work, m_options);
    geometry.m_pTextAngles = angles.empty() ? nullptr : angles.data();
    geometry.m_textStrokes = m_textStrokes;
    geometry.m_readStrokeFont = m_readStrokeFont;
    geometry.m_bNestMember = bNestMember;
    const PieceBuildResult eResult = geometry.BuildLoadedPiece();
    if (eResult != pieceBuilt)
        return Fail(PieceBuildMessage(eResult, strPath, m_options.bEnglish));
    if (!bNestMember)
        ++m_sheet.m_nPieceCount;
    m_sheet.m_nNewPiece = 1;
    if (bShift)
        Shift(i, 0, r.m_nOutline + r.m_nOther, dx, dy);
    return pieceLoadDone;
}

PieceLoadStatus CPieceLoader::AddNestSize(const uint8_t* p, size_t nBytes, const std::string& strPath, int32_t nMinX,
                                          int32_t nMinY)
{
    if (SheetFull())
        return Fail(SheetFullMessage(m_options.bEnglish));
    PieceFileContent file;
    switch (ReadPieceFile(p, nBytes, file, true)) {
    case pieceFileNotPiece:
        return pieceLoadSkipped;
    case pieceFileDamaged:
        return Fail(PieceFileMessage(file.eDamage, strPath, m_options.bEnglish));
    case pieceFileNoPoints:
    case pieceFileRead:
        break;
    }
    const int i = m_sheet.m_nPieceCount;
    const PieceHeader& h = file.header;
    const int32_t dx = Clamped((int64_t)h.ReferenceX() - nMinX), dy = Clamped((int64_t)h.ReferenceY() - nMinY);
    PieceRecord& r = m_sheet.Piece(i);
    if (h.Width() > r.m_nWidth)
        r.m_nWidth = h.Width();
    if (h.Height() > r.m_nHeight)
        r.m_nHeight = h.Height();
    if (file.x.empty())
        return pieceLoadSkipped;
    PieceWorkPoints work;
    if (!work.SetFilePoints(file.x.data(), file.y.data(), file.flags.data(), (int)file.x.size(), h.OutlineCount()))
        return Fail(PieceFileMessage(damageTooManyPoints, strPath, m_options.bEnglish));
    const int nBefore = r.m_nOutline + r.m_nOther;
    CPieceGeometry geometry(m_sheet, i, work, m_options);
    geometry.m_bNestMember = true;
    const PieceBuildResult eResult = geometry.BuildNestSize();
    if (eResult != pieceBuilt)
        return Fail(PieceBuildMessage(eResult, strPath, m_options.bEnglish));
    m_sheet.m_nNewPiece = 1;
    Shift(i, nBefore, r.m_nOutline + r.m_nOther, dx, dy);
    return pieceLoadDone;
}
