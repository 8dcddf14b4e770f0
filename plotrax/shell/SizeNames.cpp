#include "SizeNames.h"

#include "SizeTable.h"

#include <cstring>

std::vector<std::string> SizeNamesOfTable(const void* pBytes, size_t nBytes)
{
    const SizeTableForm form = SizeTableFormOf(pBytes, nBytes);
    CSizeTableBlock block(form);
    const size_t nSkip = form == kSizeTableCurrent ? kSizeTableMagicBytes : 0;
    const size_t nCells = block.Bytes().size();
    // Whole cells only; the rest of the block stays empty.
    size_t nKeep = nBytes > nSkip ? nBytes - nSkip : 0;
    if (nKeep > nCells)
        nKeep = nCells;
    nKeep -= nKeep % (size_t)block.CellBytes();
    std::string file(nSkip + nCells, '\0');
    if (nSkip + nKeep > 0)
        memcpy(&file[0], pBytes, nSkip + nKeep);
    ParseSizeTable(file.data(), file.size(), form, block);

    std::vector<std::string> names;
    for (int c = 1; c < block.CellsPerRow(); ++c) {
        std::string name = block.CellText(0, c);
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}
