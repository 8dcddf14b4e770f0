#include "scene/Object.h"

#include "api/Library.h"

#include <cstring>

namespace {

char* copyText(const char* text)
{
    if (text == nullptr)
        return nullptr;
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

} // namespace

cObject::cObject(int type) : m_nType(type), m_pszName(nullptr) {}

cObject::cObject(int type, const char* name) : m_nType(type), m_pszName(copyText(name)) {}

cObject::~cObject() { delete[] m_pszName; }

void cObject::setName(const char* text)
{
    if (text == nullptr)
        return;
    char* copy = copyText(text);
    delete[] m_pszName;
    m_pszName = copy;
}

cNode::cNode(int type) : cNode(type, g_pCurrentScene) {}

cNode::cNode(int type, cScene* owner)
    : cObject(type), m_pNext(nullptr), m_bSelectable(0), m_pScene(owner), m_pContainer(nullptr), m_bRoot(false)
{
    // Nodes of console mode are made in the caller's thread while the GUI thread draws.
    static volatile LONG s_nSerials = 0;
    m_nSerial = unsigned(::InterlockedIncrement(&s_nSerials));
}
