// One piece file onto the next free slot of the sheet: the record, texts, notch table and
// the geometry of a load, and the further sizes of a nested piece. The caller opens the files
// and shows the messages. Portable: no Windows headers.
#pragma once
#include "PieceFile.h"
#include "PieceGeometry.h"

#include <string>

struct PieceLoadNames {
    std::string strPiece;
    std::string strPattern; // the pattern list's current item
    std::string strSize;    // the size list's current item
};

enum PieceLoadStatus {
    pieceLoadDone,
    pieceLoadSkipped, // not a piece file, or one without points: passed over silently
    pieceLoadFailed,  // m_strMessage says why, naming the file
};

// The message of a load refused because every slot of the sheet is used.
std::string SheetFullMessage(bool bEnglish);

class CPieceLoader {
public:
    CPieceLoader(CSheetLayoutCore& sheet, const PieceLoadOptions& options) : m_sheet(sheet), m_options(options) {}

    bool m_bCapitals = false; // STOB: file texts in capitals
    TextStrokeFn m_textStrokes;
    StrokeFontReader m_readStrokeFont;
    std::string m_strMessage; // of the last failed call

    // The slot a load writes is the sheet's piece count; none left once it reaches the room.
    bool SheetFull() const { return m_sheet.m_nPieceCount < 0 || m_sheet.m_nPieceCount >= kSheetPieces; }
    // The head of a file: its header into the slot, its width and height, and the minimum
    // corner lowered to its reference corner. False for no piece file or a short head.
    bool Probe(const uint8_t* p, size_t nBytes, int32_t& nMinX, int32_t& nMinY);
    // A whole file into the slot. A nest member leaves the count; bShift moves every point
    // by the nest offset (the reference corner minus the minimum corner).
    PieceLoadStatus LoadFile(const uint8_t* p, size_t nBytes, const std::string& strPath, const PieceLoadNames& names,
                             int32_t nMinX, int32_t nMinY, bool bShift, bool bNestMember);
    // The outline and lines of one more size after the slot's points, moved by its offset.
    PieceLoadStatus AddNestSize(const uint8_t* p, size_t nBytes, const std::string& strPath, int32_t nMinX, int32_t nMinY);

private:
    PieceLoadStatus Fail(const std::string& strMessage)
    {
        m_strMessage = strMessage;
        return pieceLoadFailed;
    }
    void Shift(int nSlot, int nFrom, int nTo, int32_t dx, int32_t dy);

    CSheetLayoutCore& m_sheet;
    PieceLoadOptions m_options;
};
