#include "StyleDrawingPath.h"

#include "StyleNames.h"
#include "core/gbk.h"

#include <vector>

bool SplitStoredDrawing(const std::string& strValue, StoredDrawing& drawing)
{
    drawing = StoredDrawing();
    std::vector<std::string> parts(1);
    const char* end = strValue.data() + strValue.size();
    for (const char* p = strValue.data(); p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (n == 1 && (*p == ',' || *p == '\\'))
            parts.emplace_back();
        else
            parts.back().append(p, n);
        p += n;
    }
    if (parts.size() < 5)
        return false;
    const std::string& kind = parts[3];
    const std::string& name = parts[4];
    if (kind.empty() || kind.size() > 9 || kind.find_first_not_of("0123456789") != std::string::npos ||
        !IsPlainFileName(name.c_str()))
        return false;
    drawing.strKind = kind;
    drawing.strDrawing = name;
    return true;
}

std::string StoredDrawingPath(int nKind, const std::string& strDrawing)
{
    return "Des\\style\\" + std::to_string(nKind) + "\\" + strDrawing + "\\style.bmp";
}

std::string ValueWithDrawing(const std::string& strValue, const std::string& strStoredPath)
{
    size_t comma = strValue.find(',');
    if (comma == std::string::npos)
        return strValue + "," + strStoredPath;
    return strValue.substr(0, comma + 1) + strStoredPath;
}
