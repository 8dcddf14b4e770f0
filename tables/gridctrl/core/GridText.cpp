#include "GridText.h"

#include <cstring>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsFieldEnd(char c) { return c == '\t' || c == ',' || c == '\n'; }

// GBK trail bytes are 0x40 and up, so no byte tested here can be half of a character.
std::string Trimmed(const char* p, const char* end)
{
    while (p < end && IsBlank(*p))
        ++p;
    while (end > p && IsBlank(end[-1]))
        --end;
    return std::string(p, end);
}
} // namespace

std::string MakeGridText(const CGridTextCells& cells, int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    std::string text;
    for (int r = nMinRow; r <= nMaxRow; ++r) {
        if (r > nMinRow)
            text += '\n';
        for (int c = nMinCol; c <= nMaxCol; ++c) {
            if (c > nMinCol)
                text += '\t';
            if (!cells.IsCellSelected(r, c))
                continue;
            std::string cell = cells.CellText(r, c);
            text += cell.empty() ? std::string(" ") : cell;
        }
    }
    return text;
}

std::vector<CGridTextField> ReadGridText(const char* pText, size_t nBytes, int nMaxLines, int nMaxFields)
{
    std::vector<CGridTextField> fields;
    if (pText == nullptr)
        return fields;
    const void* pNul = memchr(pText, '\0', nBytes);
    const char* const end = pNul != nullptr ? static_cast<const char*>(pNul) : pText + nBytes;
    const char* line = pText;
    for (int nLine = 0; nLine < nMaxLines; ++nLine) {
        const void* pFeed = memchr(line, '\n', (size_t)(end - line));
        const char* lineEnd = pFeed != nullptr ? static_cast<const char*>(pFeed) : end;
        const char* textEnd = lineEnd;
        if (textEnd > line && textEnd[-1] == '\r')
            --textEnd;
        if (textEnd == line) {
            // An empty line between two others still gives its row one, empty, field.
            if (pFeed != nullptr && nMaxFields > 0)
                fields.push_back(CGridTextField{nLine, 0, std::string()});
        } else {
            const char* field = line;
            for (int nField = 0; nField < nMaxFields; ++nField) {
                const char* fieldEnd = field;
                while (fieldEnd < textEnd && !IsFieldEnd(*fieldEnd))
                    ++fieldEnd;
                if (fieldEnd > field)
                    fields.push_back(CGridTextField{nLine, nField, Trimmed(field, fieldEnd)});
                if (fieldEnd >= textEnd)
                    break;
                field = fieldEnd + 1;
            }
        }
        if (pFeed == nullptr)
            break;
        line = lineEnd + 1;
    }
    return fields;
}
