// Mailboxes in named page-file mappings. A mapping lives while some process holds a handle to
// it, so the poster keeps its handle and view for the rest of its life; receivers open, copy
// and close.
#include "AccessKeys.h"
#include "Velmora.h"
#include "core/gbk.h"

#include <cstring>
#include <map>
#include <string>

namespace {

const size_t kTextBytes = kVelmoraMailboxText;

// The text as it goes into the mailbox: cut at a character boundary, zeros after it.
char sModule[kTextBytes];

// One writable view per name, made at its first post and reused by every later one.
void* PostView(const char* name)
{
    // Never freed: the mailboxes must outlive anything that runs at unload.
    static std::map<std::string, void*>* s_pViews = new std::map<std::string, void*>;
    if (name == nullptr || *name == '\0')
        return nullptr;
    const auto it = s_pViews->find(name);
    if (it != s_pViews->end())
        return it->second;
    HANDLE h = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kVelmoraMailboxBytes,
                                    AfxGbkToWide(name).c_str());
    if (h == nullptr)
        return nullptr;
    // A mapping that another program made under the name may be smaller: a view of the whole
    // of it still spans the first page, and nothing beyond the text is touched.
    void* pView = ::MapViewOfFile(h, FILE_MAP_WRITE, 0, 0, 0);
    if (pView == nullptr) {
        ::CloseHandle(h);
        return nullptr;
    }
    (*s_pViews)[name] = pView;
    return pView;
}

// Copies the first n bytes of the mailbox; false when no process holds it.
bool Receive(const char* name, void* pOut, size_t n)
{
    if (name == nullptr || *name == '\0')
        return false;
    HANDLE h = ::OpenFileMappingW(FILE_MAP_READ, FALSE, AfxGbkToWide(name).c_str());
    if (h == nullptr)
        return false;
    const void* pView = ::MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0);
    if (pView != nullptr) {
        memcpy(pOut, pView, n);
        ::UnmapViewOfFile(pView);
    }
    ::CloseHandle(h);
    return pView != nullptr;
}

int PostValue(int value, const char* name)
{
    void* pView = PostView(name);
    if (pView == nullptr)
        return -1;
    memcpy(pView, &value, sizeof value);
    return value;
}

int ReceiveValue(const char* name)
{
    int value;
    return Receive(name, &value, sizeof value) ? value : -1;
}

bool KeyMatches(const char* key) { return VelmoraKeyMatches(keyMailboxes, key); }

} // namespace

int VELMORAAPI _kzr_PostMSG(int value, const char* key)
{
    return KeyMatches(key) ? PostValue(value, kVelmoraResultMailbox) : kVelmoraWrongKey;
}

int VELMORAAPI _kzr_PostMSG_Ex(int value, const char* key, const char* name)
{
    return KeyMatches(key) ? PostValue(value, name) : kVelmoraWrongKey;
}

int VELMORAAPI _kzr_ReceiveMSG(const char* key)
{
    return KeyMatches(key) ? ReceiveValue(kVelmoraResultMailbox) : kVelmoraWrongKey;
}

int VELMORAAPI _kzr_ReceiveMSG_Ex(const char* key, const char* name)
{
    return KeyMatches(key) ? ReceiveValue(name) : kVelmoraWrongKey;
}

int VELMORAAPI _kzr_PostMSG_String(const char* text, const char* key)
{
    if (!KeyMatches(key))
        return kVelmoraWrongKeyText;
    if (text == nullptr)
        return -1;
    void* pView = PostView(kVelmoraTextMailbox);
    if (pView == nullptr)
        return -1;
    // A longer text earlier must leave nothing behind a shorter one.
    memset(sModule, 0, sizeof sModule);
    memcpy(sModule, text, gbk::BoundaryAtOrBefore(text, strlen(text), kTextBytes - 1));
    memcpy(pView, sModule, sizeof sModule);
    return 1;
}

int VELMORAAPI _kzr_ReceiveMSG_String(char*& text, const char* key)
{
    if (!KeyMatches(key))
        return kVelmoraWrongKey;
    char buf[kTextBytes];
    if (text == nullptr || !Receive(kVelmoraTextMailbox, buf, sizeof buf))
        return -1;
    // Another program may have left a text without its end.
    const size_t n = gbk::BoundaryAtOrBefore(buf, strnlen(buf, sizeof buf), kTextBytes - 1);
    memcpy(text, buf, n);
    text[n] = '\0';
    return 1;
}
