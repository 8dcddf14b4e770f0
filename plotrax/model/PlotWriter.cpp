#include "PlotWriter.h"

#include "Geometry.h"
#include "SheetLayoutCore.h"

#include <cstdio>
#include <cstring>

bool IsSimplePlotType(int nType) { return nType == 0 || nType == 5 || nType == 6 || (nType >= 9 && nType <= 11); }

bool IsBandedPlotType(int nType) { return (nType >= 1 && nType <= 4) || nType == 7 || nType == 8; }

bool IsCutterPlotType(int nType) { return nType != 0 && IsSimplePlotType(nType); }

namespace {
SheetPoint ToUnits(int32_t x, int32_t y, double dUnitMm, double dXScale, double dYScale)
{
    return SheetPoint{TruncToInt(x / 1000.0 / dUnitMm * dXScale), TruncToInt(y / 1000.0 / dUnitMm * dYScale)};
}

void AppendCommand(std::string& out, const char* pszFormat, SheetPoint p)
{
    char text[32];
    const int n = snprintf(text, sizeof text, pszFormat, (int)p.x, (int)p.y);
    out.append(text, n > 0 ? (size_t)n : 0);
}
} // namespace

SheetPoint ToPlotterUnits(int32_t x, int32_t y, double dXScale, double dYScale)
{
    return ToUnits(x, y, 0.025, dXScale, dYScale);
}

SheetPoint ToDmplUnits(int32_t x, int32_t y, double dXScale, double dYScale) { return ToUnits(x, y, 0.1, dXScale, dYScale); }

void FormatPenUp(std::string& out, SheetPoint p) { AppendCommand(out, "PU%d,%d;", p); }
void FormatPenDown(std::string& out, SheetPoint p) { AppendCommand(out, "PD%d,%d;", p); }
void FormatDmplUp(std::string& out, SheetPoint p) { AppendCommand(out, "U%d,%d,", p); }
void FormatDmplDown(std::string& out, SheetPoint p) { AppendCommand(out, "D%d,%d,", p); }

const char* LineTypeCommand(int nClass)
{
    switch (nClass) {
    case PointFlags::classSolid:
        return "LT;";
    case PointFlags::classDashed1:
        return "LT2,3,1;";
    case PointFlags::classDashed2:
        return "LT1,3,1;";
    default:
        return "";
    }
}

namespace {
// Commands gathered into one write; after a refused write nothing more goes out.
class CPlotCommands {
public:
    explicit CPlotCommands(CPlotOutput& out) : m_out(out), m_bFailed(false) { m_text.reserve(64); }

    std::string& Text() { return m_text; }
    CPlotCommands& operator<<(const char* psz)
    {
        m_text += psz;
        return *this;
    }
    void Write()
    {
        if (!m_bFailed && !m_text.empty() && !m_out.Write(m_text.data(), m_text.size()))
            m_bFailed = true;
        m_text.clear();
    }
    void Write(const char* psz)
    {
        m_text += psz;
        Write();
    }
    bool Failed() const { return m_bFailed; }

private:
    CPlotOutput& m_out;
    std::string m_text;
    bool m_bFailed;
};

SheetPoint Offset(int32_t x0, int32_t y0, int32_t x, int32_t y)
{
    return SheetPoint{ClampToInt((int64_t)x0 + x), ClampToInt((int64_t)y0 + y)};
}

// The band writer's walk over one piece within one band.
class CBandWalk {
public:
    CBandWalk(CPlotCommands& cmds, const PlotSettings& s, int64_t nStart, int64_t nEnd, int64_t nShift)
        : m_cmds(cmds), m_s(s), m_nStart(nStart), m_nEnd(nEnd), m_nShift(nShift), m_bDmpl(s.nType == kDmplPlotType)
    {
    }

    // Point q (sheet micrometres) of class nClass, after the point prev of class nPrevClass;
    // bMove for a move and for a piece's first point.
    void Point(SheetPoint q, int nClass, bool bMove, SheetPoint prev, int nPrevClass)
    {
        const int side = Side(q);
        if (bMove) {
            if (side == 0)
                MoveTo(nClass, Convert(q));
            return;
        }
        const int prevSide = Side(prev);
        if (side == 0) {
            if (prevSide != 0)
                MoveTo(nPrevClass, Crossing(prevSide < 0 ? m_nStart : m_nEnd, q, prev));
            DrawTo(Convert(q));
            // Type 1 changes its line type where the class changes, from this point on.
            if (m_s.nType == 1 && nClass != nPrevClass)
                AppendMove(nClass, Convert(q));
            m_cmds.Write();
        } else if (prevSide == 0) {
            DrawTo(Crossing(side < 0 ? m_nStart : m_nEnd, q, prev));
            m_cmds.Write();
        } else if (side != prevSide) {
            // Straight across the band.
            MoveTo(nPrevClass, Crossing(side < 0 ? m_nEnd : m_nStart, q, prev));
            DrawTo(Crossing(side < 0 ? m_nStart : m_nEnd, q, prev));
            m_cmds.Write();
        }
    }

private:
    int Side(SheetPoint p) const { return p.x < m_nStart ? -1 : (p.x > m_nEnd ? 1 : 0); }

    SheetPoint Convert(SheetPoint p) const
    {
        SheetPoint c = m_bDmpl ? ToDmplUnits(p.x, p.y, m_s.dXScale, m_s.dYScale)
                               : ToPlotterUnits(p.x, p.y, m_s.dXScale, m_s.dYScale);
        c.x = ClampToInt(c.x - m_nShift);
        return c;
    }

    // Where the segment from q to prev meets the band edge x = nEdge, converted.
    SheetPoint Crossing(int64_t nEdge, SheetPoint q, SheetPoint prev) const
    {
        const int32_t x = ClampToInt(nEdge);
        // Left as it is only for a segment beyond the edge's ends (far off any sheet).
        SheetPoint at{x, prev.y};
        int flag = 0;
        SegmentIntersection(x, -500000000, x, 500000000, q.x, q.y, prev.x, prev.y, &at, &flag);
        return Convert(at);
    }

    void AppendMove(int nClass, SheetPoint c)
    {
        m_cmds << LineTypeCommand(nClass);
        (m_bDmpl ? FormatDmplUp : FormatPenUp)(m_cmds.Text(), c);
    }
    void MoveTo(int nClass, SheetPoint c)
    {
        AppendMove(nClass, c);
        m_cmds.Write();
    }
    void DrawTo(SheetPoint c) { (m_bDmpl ? FormatDmplDown : FormatPenDown)(m_cmds.Text(), c); }

    CPlotCommands& m_cmds;
    const PlotSettings& m_s;
    int64_t m_nStart, m_nEnd, m_nShift;
    bool m_bDmpl;
};

// The inner count of a piece given back when the band is done with it.
class CInnerCountKeeper {
public:
    explicit CInnerCountKeeper(int32_t& nOther) : m_nOther(nOther), m_nSaved(nOther) {}
    ~CInnerCountKeeper() { m_nOther = m_nSaved; }

private:
    int32_t& m_nOther;
    int32_t m_nSaved;
};
} // namespace

bool CSheetLayoutCore::IsPlotted(int nSlot, int32_t nPage)
{
    const PieceRecord& piece = Piece(nSlot);
    return piece.m_nPage == nPage && (piece.m_wState & kPiecePutDown) && !(piece.m_wState & kPieceFollowsMouse);
}

int CSheetLayoutCore::PlotPointCount(int nSlot)
{
    const PieceRecord& piece = Piece(nSlot);
    if (m_pPieceX[nSlot] == nullptr || m_pPieceY[nSlot] == nullptr || m_pPieceFlags[nSlot] == nullptr)
        return 0;
    const int64_t n = (int64_t)piece.m_nOutline + piece.m_nOther;
    return n < 0 ? 0 : (n > kPiecePoints ? kPiecePoints : (int)n);
}

PlotResult CSheetLayoutCore::WritePlot(CPlotOutput& out, const PlotSettings& settings)
{
    if (IsSimplePlotType(settings.nType))
        return WriteSimplePlot(out, settings);
    if (IsBandedPlotType(settings.nType))
        return WriteBandedPlot(out, settings);
    return plotNoWriter;
}

PlotResult CSheetLayoutCore::WriteSimplePlot(CPlotOutput& out, const PlotSettings& settings)
{
    CPlotCommands cmds(out);
    const bool bCutter = IsCutterPlotType(settings.nType);
    cmds.Write("IN;PA0,0;VS50;");
    const int nPieces = m_nPieceCount < kSheetPieces ? m_nPieceCount : kSheetPieces;
    for (int i = 0; i < nPieces && !cmds.Failed(); ++i) {
        if (!IsPlotted(i, settings.nPage))
            continue;
        const PieceRecord& piece = Piece(i);
        const int nPoints = PlotPointCount(i);
        const int nOutline = piece.m_nOutline < 0 ? 0 : (piece.m_nOutline > nPoints ? nPoints : piece.m_nOutline);
        auto at = [&](int j) {
            const SheetPoint q = Offset(piece.m_nPosX, piece.m_nPosY, m_pPieceX[i][j], m_pPieceY[i][j]);
            return ToPlotterUnits(q.x, q.y, settings.dXScale, settings.dYScale);
        };
        // A piece's first point has nothing to draw from.
        auto isMove = [&](int j) { return j == 0 || m_pPieceFlags[i][j].Kind() == PointFlags::kindMove; };

        if (bCutter) {
            cmds.Write("SP1;");
            cmds.Write("SP1;");
        }
        bool bPrevKnife = false;
        for (int j = nOutline; j < nPoints; ++j) {
            const SheetPoint p = at(j);
            const bool bKnife = m_pPieceFlags[i][j].Class() == PointFlags::classCut;
            if (isMove(j)) {
                cmds.Write(bKnife ? "SP4;" : "SP1;");
                FormatPenUp(cmds.Text(), p);
                cmds.Write();
            } else {
                FormatPenDown(cmds.Text(), p);
                cmds.Write();
                if (bKnife != bPrevKnife) {
                    cmds.Write(bKnife ? "SP4;" : "SP1;");
                    FormatPenUp(cmds.Text(), p);
                    cmds.Write();
                }
            }
            bPrevKnife = bKnife;
        }
        if (bCutter) {
            if (settings.strOutlineTool == "cut")
                cmds.Write("SP4;");
            else if (settings.strOutlineTool == "draw")
                cmds.Write("SP1;");
        }
        for (int j = 0; j < nOutline; ++j) {
            (isMove(j) ? FormatPenUp : FormatPenDown)(cmds.Text(), at(j));
            cmds.Write();
        }
    }
    if (bCutter)
        cmds.Write("PU0,0;");
    return cmds.Failed() ? plotWriteFailed : plotWritten;
}

void CSheetLayoutCore::AppendPlottedTexts(int nSlot)
{
    PieceRecord& piece = Piece(nSlot);
    // Counts that do not describe the arrays get nothing appended behind them.
    if (piece.m_nOutline < 0 || piece.m_nOther < 0 || PlotPointCount(nSlot) != (int64_t)piece.m_nOutline + piece.m_nOther)
        return;
    int nTexts = m_header[nSlot].TextCount();
    nTexts = nTexts < 0 ? 0 : (nTexts > kPieceTexts ? kPieceTexts : nTexts);
    const double dAngle = piece.m_nAngle / 10;
    for (int t = 0; t < nTexts; ++t) {
        char text[kTextBytes + 1];
        memcpy(text, m_szTexts[nSlot][t], kTextBytes);
        text[kTextBytes] = 0;
        const SheetPoint anchor = Offset(piece.m_nPosX, piece.m_nPosY, m_ptTextPos[nSlot][t].x, m_ptTextPos[nSlot][t].y);
        m_nStrokeCount = 0;
        StrokeText(text, anchor.x, anchor.y, dAngle, 1);
        // Whole segments, while the piece has room.
        for (int k = 0; k + 1 < m_nStrokeCount; k += 2) {
            const int n = PlotPointCount(nSlot);
            if (n > kPiecePoints - 2)
                return;
            for (int e = 0; e < 2; ++e) {
                m_pPieceX[nSlot][n + e] = ClampToInt((int64_t)m_nStrokeX[k + e] - piece.m_nPosX);
                m_pPieceY[nSlot][n + e] = ClampToInt((int64_t)m_nStrokeY[k + e] - piece.m_nPosY);
                m_pPieceFlags[nSlot][n + e] = PointFlags{e == 0 ? (uint32_t)PointFlags::kindMove : (uint32_t)PointFlags::kindLine};
            }
            piece.m_nOther += 2;
        }
    }
}

PlotResult CSheetLayoutCore::WriteBandedPlot(CPlotOutput& out, const PlotSettings& settings)
{
    CPlotCommands cmds(out);
    switch (settings.nType) {
    case 1:
    case 2:
        cmds.Write("IN;PA0,0;VS50;");
        break;
    case 3:
        cmds.Write("IN;IP;SC0,10000,0,10000;PA0,0;VS50;");
        break;
    case 4:
        cmds.Write("IN;IP;SC0,1,0,1;PA0,0;VS50;");
        break;
    case kDmplPlotType:
        cmds.Write(";:ECMAH");
        break;
    case kPagedPlotType:
        cmds.Write("IN;");
        break;
    default:
        return plotNoWriter;
    }
    if (cmds.Failed())
        return plotWriteFailed;

    const int nPieces = m_nPieceCount < kSheetPieces ? m_nPieceCount : kSheetPieces;
    int64_t nUsed = 0;
    for (int i = 0; i < nPieces; ++i) {
        if (!IsPlotted(i, settings.nPage))
            continue;
        const int64_t nRight = (int64_t)Piece(i).m_nPosX + Piece(i).m_nWidth;
        nUsed = nRight > nUsed ? nRight : nUsed;
    }
    if (nUsed <= 0)
        return plotNoPattern;
    const std::vector<uint8_t>* pFont = settings.pStrokeFont;
    if (pFont == nullptr || !LoadStrokeFontIndex(pFont->data(), pFont->size()))
        return plotNoFont;

    const bool bDmpl = settings.nType == kDmplPlotType;
    const int64_t K = (bDmpl ? ToDmplUnits(kPlotBandWidth, 0, settings.dXScale, settings.dYScale)
                             : ToPlotterUnits(kPlotBandWidth, 0, settings.dXScale, settings.dYScale))
                          .x;
    const int64_t nBands = (int64_t)(nUsed / (double)kPlotBandWidth) + 1;
    for (int64_t b = 0; b < nBands && !cmds.Failed(); ++b) {
        const int64_t nStart = b * kPlotBandWidth, nEnd = nStart + kPlotBandWidth;
        CBandWalk walk(cmds, settings, nStart, nEnd, settings.nType == kPagedPlotType ? b * K : 0);
        for (int i = 0; i < nPieces && !cmds.Failed(); ++i) {
            if (!IsPlotted(i, settings.nPage))
                continue;
            PieceRecord& piece = Piece(i);
            if (!((int64_t)piece.m_nPosX + piece.m_nWidth > nStart && piece.m_nPosX < nEnd))
                continue;
            if (m_pPieceX[i] == nullptr || m_pPieceY[i] == nullptr || m_pPieceFlags[i] == nullptr)
                continue;
            CInnerCountKeeper keep(piece.m_nOther);
            AppendPlottedTexts(i);
            const int nPoints = PlotPointCount(i);
            const int32_t* px = m_pPieceX[i];
            const int32_t* py = m_pPieceY[i];
            const PointFlags* pf = m_pPieceFlags[i];
            for (int j = 0; j < nPoints; ++j) {
                const SheetPoint q = Offset(piece.m_nPosX, piece.m_nPosY, px[j], py[j]);
                const bool bMove = j == 0 || pf[j].Kind() == PointFlags::kindMove;
                const SheetPoint prev = j > 0 ? Offset(piece.m_nPosX, piece.m_nPosY, px[j - 1], py[j - 1]) : q;
                walk.Point(q, pf[j].Class(), bMove, prev, j > 0 ? pf[j - 1].Class() : 0);
            }
        }
        if (settings.nType == kPagedPlotType)
            cmds.Write("PG;");
    }
    cmds.Write(bDmpl ? "@;" : "PG;");
    return cmds.Failed() ? plotWriteFailed : plotWritten;
}
