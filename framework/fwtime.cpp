#include "fwtime.h"

namespace {
__time64_t MakeLocal(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm t = {};
    t.tm_year = nYear - 1900;
    t.tm_mon = nMonth - 1;
    t.tm_mday = nDay;
    t.tm_hour = nHour;
    t.tm_min = nMin;
    t.tm_sec = nSec;
    t.tm_isdst = nDST;
    __time64_t r = _mktime64(&t);
    return r == (__time64_t)-1 ? 0 : r;
}

int Field(const CTime& t, int tm::*field)
{
    struct tm parts;
    return t.GetLocalTm(&parts) ? parts.*field : 0;
}
} // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
    : m_time(MakeLocal(nYear, nMonth, nDay, nHour, nMin, nSec, nDST)) {}

CTime::CTime(WORD wDosDate, WORD wDosTime, int nDST)
    : m_time(MakeLocal((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0xF, wDosDate & 0x1F, wDosTime >> 11,
                       (wDosTime >> 5) & 0x3F, (wDosTime & 0x1F) * 2, nDST)) {}

CTime::CTime(const SYSTEMTIME& st, int nDST)
    : m_time(MakeLocal(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST)) {}

CTime::CTime(const FILETIME& ft, int nDST) : m_time(0)
{
    FILETIME local;
    SYSTEMTIME st;
    if (FileTimeToLocalFileTime(&ft, &local) && FileTimeToSystemTime(&local, &st))
        m_time = MakeLocal(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST);
}

CTime CTime::GetCurrentTime() { return CTime(_time64(nullptr)); }

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    struct tm* p = _localtime64(&m_time);
    if (p == nullptr)
        return nullptr;
    *ptm = *p;
    return ptm;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    struct tm* p = _gmtime64(&m_time);
    if (p == nullptr)
        return nullptr;
    *ptm = *p;
    return ptm;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm t;
    if (!GetLocalTm(&t))
        return FALSE;
    st.wYear = (WORD)(t.tm_year + 1900);
    st.wMonth = (WORD)(t.tm_mon + 1);
    st.wDay = (WORD)t.tm_mday;
    st.wHour = (WORD)t.tm_hour;
    st.wMinute = (WORD)t.tm_min;
    st.wSecond = (WORD)t.tm_sec;
    st.wDayOfWeek = (WORD)t.tm_wday;
    st.wMilliseconds = 0;
    return TRUE;
}

int CTime::GetYear() const { return Field(*this, &tm::tm_year) + 1900; }
int CTime::GetMonth() const { return Field(*this, &tm::tm_mon) + 1; }
int CTime::GetDay() const { return Field(*this, &tm::tm_mday); }
int CTime::GetHour() const { return Field(*this, &tm::tm_hour); }
int CTime::GetMinute() const { return Field(*this, &tm::tm_min); }
int CTime::GetSecond() const { return Field(*this, &tm::tm_sec); }
int CTime::GetDayOfWeek() const { return Field(*this, &tm::tm_wday) + 1; }

CString CTime::Format(LPCTSTR pszFormat) const
{
    struct tm t;
    char buf[256];
    if (!GetLocalTm(&t) || strftime(buf, sizeof(buf), pszFormat, &t) == 0)
        return CString();
    return CString(buf);
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const
{
    struct tm t;
    char buf[256];
    if (!GetGmtTm(&t) || strftime(buf, sizeof(buf), pszFormat, &t) == 0)
        return CString();
    return CString(buf);
}
