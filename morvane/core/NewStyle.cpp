#include "NewStyle.h"

const char kFirstPartList[] = "yipart.sys";
const char kSecondPartList[] = "kupart.sys";

const char* PartListFileOf(int nTemplate, int nFirstGroup)
{
    return nTemplate < nFirstGroup ? kFirstPartList : kSecondPartList;
}

std::string PatternTypeListBytes(const std::vector<std::string>& types)
{
    std::string bytes;
    for (const std::string& type : types) {
        bytes += type;
        bytes += '\0';
        bytes += '\r';
    }
    return bytes;
}

std::string StyleDrawingPath(int nKind, const std::string& strDrawing)
{
    return "Des\\style\\" + std::to_string(nKind) + "\\" + strDrawing + "\\style.bmp";
}

std::string NewStyleIndexValue(int nFolder, const std::string& strDrawingPath)
{
    return std::to_string(nFolder) + "," + strDrawingPath;
}

std::vector<std::string> OfferedSizeNames(CSizeListRecord& record)
{
    std::vector<std::string> sizes;
    if (record.Name(0).empty()) {
        const char* defaults[] = {"S", "M", "L"};
        for (int i = 0; i < 3; ++i) {
            record.SetName(i, defaults[i]);
            sizes.push_back(defaults[i]);
        }
        return sizes;
    }
    for (int i = 0; i < kSizeListNames; ++i)
        if (!record.Name(i).empty())
            sizes.push_back(record.Name(i));
    return sizes;
}

std::vector<std::string> PartListNames(const void* pData, size_t nSize)
{
    const char* p = static_cast<const char*>(pData);
    size_t nEnd = nSize < kPartListBytes ? nSize : kPartListBytes;
    std::vector<std::string> names;
    std::string current;
    for (size_t i = 0; i < nEnd; ++i) {
        if (p[i] == '\r' || p[i] == '\n') {
            if (!current.empty() && (int)names.size() < kSizeTableMaxParts)
                names.push_back(current);
            current.clear();
        } else {
            current += p[i];
        }
    }
    return names;
}

CSizeTableBlock NewStyleSizeTable(const std::vector<std::string>& sizes, int nBaseSize,
                                  const std::vector<std::string>& parts)
{
    CSizeTableBlock table(kSizeTableCurrent);
    table.PutBasicSizeByte(nBaseSize);
    for (size_t i = 0; i < sizes.size() && (int)i < table.MaxSizes(); ++i)
        table.PutCellText(0, (int)i + 1, sizes[i]);
    for (size_t r = 0; r < parts.size() && (int)r < kSizeTableMaxParts; ++r)
        table.PutCellText((int)r + 1, 0, parts[r]);
    return table;
}
