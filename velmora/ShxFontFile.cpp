// Reading a font file for CShxFont::Load: the path is GBK and reaches Windows through the
// class library.
#include "ShxFont.h"

#include "fw.h"

bool CShxFont::Load(const char* path, int* pLoadedSlot)
{
    std::vector<unsigned char> bytes;
    CFileStatus status;
    std::string data;
    // An unreadable or oversized file is recognised as nothing, like a missing one.
    if (path != nullptr && CFile::GetStatus(path, status) && !(status.m_attribute & CFile::directory) &&
        status.m_size <= kMaxFontFileBytes && AfxReadWholeFile(path, data))
        bytes.assign(data.begin(), data.end());
    return LoadFromMemory(path, std::move(bytes), pLoadedSlot);
}
