#include "FixedText.h"

#include "core/gbk.h"

#include <cstring>

std::string CutOnCharBoundary(const std::string& strText, size_t nMaxBytes)
{
    return strText.substr(0, gbk::BoundaryAtOrBefore(strText.data(), strText.size(), nMaxBytes));
}

std::string SlotText(const unsigned char* pSlot, size_t nSlot)
{
    const void* zero = std::memchr(pSlot, 0, nSlot);
    if (zero != nullptr)
        return std::string(reinterpret_cast<const char*>(pSlot), (size_t)(static_cast<const unsigned char*>(zero) - pSlot));
    return CutOnCharBoundary(std::string(reinterpret_cast<const char*>(pSlot), nSlot), nSlot);
}

void PutSlotText(unsigned char* pSlot, size_t nSlot, const std::string& strText)
{
    std::string text = CutOnCharBoundary(strText.substr(0, strText.find('\0')), nSlot - 1);
    std::memset(pSlot, 0, nSlot);
    std::memcpy(pSlot, text.data(), text.size());
}
