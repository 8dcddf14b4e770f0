#include "fwstring.h"
#include "fwmodule.h"
#include "fwtext.h"
#include "core/gbk.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
struct EmptyString {
    int nDataLength;
    int nAllocLength;
    char ch;
};
EmptyString g_empty = {0, 0, 0};

inline bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Character-set membership for the span, trim and search functions: single bytes and
// whole double-byte characters of the set.
bool InCharSet(const char* p, size_t n, const char* set)
{
    size_t len = strlen(set);
    for (size_t i = 0; i < len;) {
        size_t m = gbk::CharLength(set + i, set + len);
        if (m == n && memcmp(set + i, p, n) == 0)
            return true;
        i += m;
    }
    return false;
}
} // namespace

CString::CString() : m_pchData(&g_empty.ch) {}

CString::CString(const CString& src) : m_pchData(&g_empty.ch) { AssignCopy(src.m_pchData, src.GetLength()); }

CString::CString(CString&& src) noexcept : m_pchData(src.m_pchData) { src.m_pchData = &g_empty.ch; }

CString::CString(char ch, int nRepeat) : m_pchData(&g_empty.ch)
{
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        memset(m_pchData, ch, (size_t)nRepeat);
    }
}

CString::CString(LPCSTR psz) : m_pchData(&g_empty.ch)
{
    // MFC also takes a resource id in the low word of a pointer.
    if (psz != nullptr && HIWORD(reinterpret_cast<ULONG_PTR>(psz)) == 0)
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(psz)));
    else
        AssignCopy(psz, SafeStrlen(psz));
}

CString::CString(LPCSTR pch, int nLength) : m_pchData(&g_empty.ch)
{
    if (pch != nullptr && nLength > 0)
        AssignCopy(pch, nLength);
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz)) {}

CString::CString(LPCWSTR pwsz) : m_pchData(&g_empty.ch)
{
    std::string s = AfxWideToGbk(pwsz);
    AssignCopy(s.data(), (int)s.size());
}

CString::~CString() { Release(); }

// The shared empty string is never freed (its capacity is 0); the compiler can't see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
void CString::Release()
{
    if (GetData()->nAllocLength != 0)
        free(GetData());
    m_pchData = &g_empty.ch;
}
#pragma GCC diagnostic pop

void CString::AllocBuffer(int nLen)
{
    Release();
    if (nLen <= 0)
        return;
    if (nLen > INT_MAX - (int)sizeof(Data) - 1)
        throw std::bad_alloc();
    Data* d = static_cast<Data*>(malloc(sizeof(Data) + (size_t)nLen + 1));
    if (d == nullptr)
        throw std::bad_alloc();
    d->nAllocLength = nLen;
    d->nDataLength = nLen;
    d->chars()[nLen] = '\0';
    m_pchData = d->chars();
}

void CString::Reserve(int nLen)
{
    Data* old = GetData();
    if (nLen <= old->nAllocLength)
        return;
    if (nLen > INT_MAX - (int)sizeof(Data) - 1)
        throw std::bad_alloc();
    Data* d = static_cast<Data*>(malloc(sizeof(Data) + (size_t)nLen + 1));
    if (d == nullptr)
        throw std::bad_alloc();
    d->nAllocLength = nLen;
    d->nDataLength = old->nDataLength;
    memcpy(d->chars(), m_pchData, (size_t)old->nDataLength + 1);
    if (old->nAllocLength != 0)
        free(old);
    m_pchData = d->chars();
}

void CString::AssignCopy(const char* pch, int nLen)
{
    if (nLen <= 0) {
        Empty();
        return;
    }
    if (pch >= m_pchData && pch <= m_pchData + GetLength()) {
        CString tmp(pch, nLen); // source inside this string
        *this = std::move(tmp);
        return;
    }
    if (nLen > GetData()->nAllocLength)
        AllocBuffer(nLen);
    memcpy(m_pchData, pch, (size_t)nLen);
    GetData()->nDataLength = nLen;
    m_pchData[nLen] = '\0';
}

void CString::Append(const char* pch, int nLen)
{
    if (nLen <= 0)
        return;
    int cur = GetLength();
    if (cur + nLen > GetData()->nAllocLength) {
        if (pch >= m_pchData && pch <= m_pchData + cur) {
            CString tmp(pch, nLen);
            Append(tmp.m_pchData, nLen);
            return;
        }
        int want = cur + nLen;
        Reserve(want + want / 2 > want ? want + want / 2 : want);
    }
    memmove(m_pchData + cur, pch, (size_t)nLen);
    GetData()->nDataLength = cur + nLen;
    m_pchData[cur + nLen] = '\0';
}

void CString::Empty()
{
    if (GetData()->nAllocLength != 0) {
        GetData()->nDataLength = 0;
        m_pchData[0] = '\0';
    }
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex >= 0 && nIndex < GetLength())
        m_pchData[nIndex] = ch;
}

CString& CString::operator=(const CString& src)
{
    if (this != &src)
        AssignCopy(src.m_pchData, src.GetLength());
    return *this;
}

CString& CString::operator=(CString&& src) noexcept
{
    if (this != &src) {
        Release();
        m_pchData = src.m_pchData;
        src.m_pchData = &g_empty.ch;
    }
    return *this;
}

CString& CString::operator=(char ch)
{
    AssignCopy(&ch, 1);
    return *this;
}

CString& CString::operator=(LPCSTR psz)
{
    AssignCopy(psz, SafeStrlen(psz));
    return *this;
}

CString& CString::operator=(const unsigned char* psz) { return *this = reinterpret_cast<LPCSTR>(psz); }

CString& CString::operator=(LPCWSTR pwsz)
{
    std::string s = AfxWideToGbk(pwsz);
    AssignCopy(s.data(), (int)s.size());
    return *this;
}

CString& CString::operator+=(const CString& s)
{
    Append(s.m_pchData, s.GetLength());
    return *this;
}

CString& CString::operator+=(char ch)
{
    Append(&ch, 1);
    return *this;
}

CString& CString::operator+=(LPCSTR psz)
{
    Append(psz, SafeStrlen(psz));
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char ch)
{
    CString r(a);
    r += ch;
    return r;
}
CString operator+(char ch, const CString& a)
{
    CString r(ch);
    r += a;
    return r;
}
CString operator+(const CString& a, LPCSTR b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(LPCSTR a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

int CString::Compare(LPCTSTR psz) const { return strcmp(m_pchData, psz ? psz : ""); }

int CString::CompareNoCase(LPCTSTR psz) const
{
    if (psz == nullptr)
        psz = "";
    return gbk::CompareNoCase(m_pchData, strlen(m_pchData), psz, strlen(psz));
}

int CString::Collate(LPCTSTR psz) const
{
    std::wstring a = AfxGbkToWide(m_pchData), b = AfxGbkToWide(psz);
    return CompareStringW(LOCALE_USER_DEFAULT, 0, a.c_str(), -1, b.c_str(), -1) - 2;
}

int CString::CollateNoCase(LPCTSTR psz) const
{
    std::wstring a = AfxGbkToWide(m_pchData), b = AfxGbkToWide(psz);
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) - 2;
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - nFirst); }

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    int len = GetLength();
    if (nFirst > len)
        nFirst = len;
    if (nCount > len - nFirst)
        nCount = len - nFirst;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const
{
    int len = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount > len)
        nCount = len;
    return CString(m_pchData + len - nCount, nCount);
}

CString CString::SpanIncluding(LPCTSTR pszCharSet) const
{
    const char* end = m_pchData + GetLength();
    const char* p = m_pchData;
    while (p < end) {
        size_t n = gbk::CharLength(p, end);
        if (!InCharSet(p, n, pszCharSet))
            break;
        p += n;
    }
    return Left((int)(p - m_pchData));
}

CString CString::SpanExcluding(LPCTSTR pszCharSet) const
{
    const char* end = m_pchData + GetLength();
    const char* p = m_pchData;
    while (p < end) {
        size_t n = gbk::CharLength(p, end);
        if (InCharSet(p, n, pszCharSet))
            break;
        p += n;
    }
    return Left((int)(p - m_pchData));
}

CString& CString::MakeUpper()
{
    char* end = m_pchData + GetLength();
    for (char* p = m_pchData; p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (n == 1)
            *p = gbk::AsciiUpper(*p);
        p += n;
    }
    return *this;
}

CString& CString::MakeLower()
{
    char* end = m_pchData + GetLength();
    for (char* p = m_pchData; p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (n == 1)
            *p = gbk::AsciiLower(*p);
        p += n;
    }
    return *this;
}

CString& CString::MakeReverse()
{
    // Reverse by characters, so a double-byte character keeps its byte order.
    int len = GetLength();
    if (len < 2)
        return *this;
    CString r;
    r.GetBuffer(len);
    const char* end = m_pchData + len;
    int out = len;
    for (const char* p = m_pchData; p < end;) {
        size_t n = gbk::CharLength(p, end);
        out -= (int)n;
        memcpy(r.m_pchData + out, p, n);
        p += n;
    }
    r.ReleaseBuffer(len);
    *this = std::move(r);
    return *this;
}

bool CString::IsCharStart(int nIndex) const
{
    const char* end = m_pchData + GetLength();
    const char* p = m_pchData;
    while (p < m_pchData + nIndex)
        p += gbk::CharLength(p, end);
    return p == m_pchData + nIndex;
}

int CString::Replace(char chOld, char chNew)
{
    int count = 0;
    if (chOld == chNew)
        return 0;
    char* end = m_pchData + GetLength();
    for (char* p = m_pchData; p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (n == 1 && *p == chOld) {
            *p = chNew;
            ++count;
        }
        p += n;
    }
    return count;
}

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew)
{
    int oldLen = SafeStrlen(pszOld);
    if (oldLen == 0)
        return 0;
    CString out;
    int count = 0;
    int pos = 0;
    for (;;) {
        int at = Find(pszOld, pos);
        if (at < 0)
            break;
        out.Append(m_pchData + pos, at - pos);
        out += pszNew;
        pos = at + oldLen;
        ++count;
    }
    if (count == 0)
        return 0;
    out.Append(m_pchData + pos, GetLength() - pos);
    *this = std::move(out);
    return count;
}

int CString::Remove(char ch)
{
    int len = GetLength();
    char* end = m_pchData + len;
    char* dst = m_pchData;
    int removed = 0;
    for (char* p = m_pchData; p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (n == 1 && *p == ch) {
            ++removed;
        } else {
            memmove(dst, p, n);
            dst += n;
        }
        p += n;
    }
    if (removed) {
        *dst = '\0';
        GetData()->nDataLength = len - removed;
    }
    return removed;
}

int CString::Insert(int nIndex, char ch)
{
    char s[2] = {ch, 0};
    if (ch == 0)
        return GetLength();
    return Insert(nIndex, s);
}

int CString::Insert(int nIndex, LPCTSTR psz)
{
    int len = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > len)
        nIndex = len;
    int n = SafeStrlen(psz);
    if (n == 0)
        return len;
    CString out(m_pchData, nIndex);
    out.Append(psz, n);
    out.Append(m_pchData + nIndex, len - nIndex);
    *this = std::move(out);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    int len = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > 0 && nIndex < len) {
        if (nCount > len - nIndex)
            nCount = len - nIndex;
        memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, (size_t)(len - nIndex - nCount) + 1);
        GetData()->nDataLength = len - nCount;
    }
    return GetLength();
}

void CString::FormatV(LPCTSTR pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n <= 0) {
        Empty();
        return;
    }
    CString out;
    out.GetBuffer(n);
    vsnprintf(out.m_pchData, (size_t)n + 1, pszFormat, args);
    out.ReleaseBuffer(n);
    *this = std::move(out);
}

void CString::Format(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...)
{
    CString fmt;
    fmt.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(LPCTSTR pszFormat, ...)
{
    CString part;
    va_list args;
    va_start(args, pszFormat);
    part.FormatV(pszFormat, args);
    va_end(args);
    *this += part;
}

// Cuts the trailing run of characters (whole GBK characters) for which trim() holds.
template <class Pred> static int TrailingRunStart(const char* text, int len, Pred trim)
{
    const char* end = text + len;
    const char* last = nullptr; // first character of the trailing run
    for (const char* p = text; p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (trim(p, n)) {
            if (last == nullptr)
                last = p;
        } else {
            last = nullptr;
        }
        p += n;
    }
    return last != nullptr ? (int)(last - text) : len;
}

void CString::CutAt(int nLength)
{
    if (nLength < GetLength()) {
        GetData()->nDataLength = nLength;
        m_pchData[nLength] = '\0';
    }
}

CString& CString::TrimRight()
{
    CutAt(TrailingRunStart(m_pchData, GetLength(), [](const char* p, size_t n) { return n == 1 && IsSpace(*p); }));
    return *this;
}

CString& CString::TrimRight(char chTarget)
{
    char set[2] = {chTarget, 0};
    return TrimRight(set);
}

CString& CString::TrimRight(LPCTSTR pszTargets)
{
    CutAt(TrailingRunStart(m_pchData, GetLength(),
                           [pszTargets](const char* p, size_t n) { return InCharSet(p, n, pszTargets); }));
    return *this;
}

CString& CString::TrimLeft()
{
    int i = 0, len = GetLength();
    while (i < len && IsSpace(m_pchData[i]))
        ++i;
    if (i > 0)
        Delete(0, i);
    return *this;
}

CString& CString::TrimLeft(char chTarget)
{
    char set[2] = {chTarget, 0};
    return TrimLeft(set);
}

CString& CString::TrimLeft(LPCTSTR pszTargets)
{
    const char* end = m_pchData + GetLength();
    const char* p = m_pchData;
    while (p < end) {
        size_t n = gbk::CharLength(p, end);
        if (!InCharSet(p, n, pszTargets))
            break;
        p += n;
    }
    if (p > m_pchData)
        Delete(0, (int)(p - m_pchData));
    return *this;
}

int CString::Find(char ch, int nStart) const
{
    int len = GetLength();
    if (nStart < 0)
        nStart = 0;
    const char* end = m_pchData + len;
    const char* p = m_pchData;
    while (p < end && p < m_pchData + nStart)
        p += gbk::CharLength(p, end);
    while (p < end) {
        size_t n = gbk::CharLength(p, end);
        if (n == 1 && *p == ch)
            return (int)(p - m_pchData);
        p += n;
    }
    return -1;
}

int CString::Find(LPCTSTR pszSub, int nStart) const
{
    int len = GetLength();
    int sub = SafeStrlen(pszSub);
    if (nStart < 0)
        nStart = 0;
    if (nStart > len)
        return -1;
    const char* end = m_pchData + len;
    const char* p = m_pchData;
    while (p < end && p < m_pchData + nStart)
        p += gbk::CharLength(p, end);
    for (; p + sub <= end; p += gbk::CharLength(p, end)) {
        if (memcmp(p, pszSub, (size_t)sub) == 0)
            return (int)(p - m_pchData);
        if (p == end)
            break;
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    const char* end = m_pchData + GetLength();
    int found = -1;
    for (const char* p = m_pchData; p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (n == 1 && *p == ch)
            found = (int)(p - m_pchData);
        p += n;
    }
    return found;
}

int CString::FindOneOf(LPCTSTR pszCharSet) const
{
    const char* end = m_pchData + GetLength();
    for (const char* p = m_pchData; p < end;) {
        size_t n = gbk::CharLength(p, end);
        if (InCharSet(p, n, pszCharSet))
            return (int)(p - m_pchData);
        p += n;
    }
    return -1;
}

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > GetData()->nAllocLength) {
        int len = GetLength();
        Reserve(nMinBufLength);
        GetData()->nDataLength = len;
    }
    if (GetData()->nAllocLength == 0) {
        // Callers may write a terminator into an empty buffer.
        Reserve(1);
        GetData()->nDataLength = 0;
        m_pchData[0] = '\0';
    }
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (GetData()->nAllocLength == 0)
        return;
    if (nNewLength < 0)
        nNewLength = (int)strnlen(m_pchData, (size_t)GetData()->nAllocLength);
    if (nNewLength > GetData()->nAllocLength)
        nNewLength = GetData()->nAllocLength;
    GetData()->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    GetBuffer(nNewLength);
    if (GetData()->nAllocLength != 0) {
        GetData()->nDataLength = nNewLength;
        m_pchData[nNewLength] = '\0';
    }
    return m_pchData;
}

void CString::FreeExtra()
{
    if (GetData()->nAllocLength > GetLength()) {
        CString tmp(m_pchData, GetLength());
        *this = std::move(tmp);
    }
}

BOOL CString::LoadString(UINT nID)
{
    // String tables are UTF-16; the wide call gets the text whatever the code page.
    const wchar_t* p = nullptr;
    int n = LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&p), 0);
    if (n <= 0 || p == nullptr) {
        Empty();
        return FALSE;
    }
    std::string s = AfxWideToGbk(p, n);
    AssignCopy(s.data(), (int)s.size());
    return TRUE;
}

void CString::AnsiToOem()
{
    if (GetLength() > 0) {
        CString tmp(*this);
        CharToOemBuffA(tmp.m_pchData, m_pchData, (DWORD)GetLength());
    }
}

void CString::OemToAnsi()
{
    if (GetLength() > 0) {
        CString tmp(*this);
        OemToCharBuffA(tmp.m_pchData, m_pchData, (DWORD)GetLength());
    }
}

CString AfxLoadString(UINT nID)
{
    CString s;
    s.LoadString(nID);
    return s;
}
