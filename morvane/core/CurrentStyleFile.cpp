#include "CurrentStyleFile.h"

#include "core/LoginFiles.h"

namespace {

void AppendText(std::string& out, const std::string& text)
{
    size_t n = text.size() > 0xFFFF ? 0xFFFF : text.size();
    out += (char)(n & 0xFF);
    out += (char)(n >> 8);
    out.append(text, 0, n);
}

} // namespace

bool CurrentStyleTextsFit(const std::string& strStyleName, const std::string& strStyleType)
{
    return strStyleName.size() <= login::kMaxStyleTextLength && strStyleType.size() <= login::kMaxStyleTextLength;
}

std::string CurrentStyleFileBytes(const std::string& strStyleName, const std::string& strStyleType)
{
    std::string out;
    AppendText(out, strStyleName);
    AppendText(out, strStyleType);
    return out;
}
