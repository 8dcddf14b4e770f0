// The files of a new style, from its numbered folder to its entry in the creation log. A
// style is made whole or not at all: once its folder exists, a file the style cannot do
// without that fails to be written takes the folder and the index key with it.
#pragma once
#include "SizeTable.h"
#include "core/SaleRecord.h"
#include "fw.h"

#include <functional>
#include <string>
#include <vector>

struct CNewStyle {
    CString strType;
    CString strName;
    std::vector<std::string> patternTypes; // one piece folder each, in this order
    CString strDrawingPath;                // empty: no drawing
    CSizeTableBlock table;
    SaleRecord record; // the order; its client and contract name the client files' entries
    BOOL bMetric;
};

enum NewStyleResult {
    kNewStyleMade,
    kNewStyleNoFolder, // the folder could not be made; nothing was written
    kNewStyleFailed,   // a file could not be written; the folder and the index key are gone again
};

// Makes the folder <pattern folder>\<n>, n from NextStyleFolderNumber (StyleTransfer.h), with
// a piece folder per pattern type and D; writes ban.nam, the index ("Sum" and the style's key),
// D\size.d, sale.inf, D\config.ini, the current style file and the client, contract and log
// entries. A size table that cannot be written is told through fnTableFailed and the rest goes
// on. rFolder gets the folder number.
NewStyleResult CreateStyleFiles(const CNewStyle& style, const std::function<void()>& fnTableFailed, int& rFolder);
