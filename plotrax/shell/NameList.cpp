#include "NameList.h"

NameListContent ParseNameList(const void* pBytes, size_t nBytes)
{
    NameListContent list{{}, 0};
    const unsigned char* p = static_cast<const unsigned char*>(pBytes);
    bool bCounting = true;
    std::string name;
    auto endName = [&] {
        if (name.empty())
            return;
        list.names.push_back(name);
        if (bCounting)
            ++list.nCounted;
        name.clear();
    };
    for (size_t i = 0; i < nBytes; ++i) {
        const unsigned char c = p[i];
        // Bytes with the high bit set are GBK halves, never line ends or the marker.
        if (c & 0x80)
            name += (char)c;
        else if (c == '\r' || c == '\n')
            endName();
        else if (c == '*')
            bCounting = false;
        else if (c != 0)
            name += (char)c;
    }
    endName();
    return list;
}
