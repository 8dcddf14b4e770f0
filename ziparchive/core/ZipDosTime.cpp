#include "ZipDosTime.h"

void ZipDosFromDateTime(const ZipDateTime& t, uint16_t& uDate, uint16_t& uTime)
{
    int year = t.nYear - 1980;
    if (year < 0)
        year = 0;
    if (year > 127)
        year = 127;
    uDate = (uint16_t)((year << 9) + (t.nMonth << 5) + t.nDay);
    uTime = (uint16_t)((t.nHour << 11) + (t.nMinute << 5) + t.nSecond / 2);
}

ZipDateTime ZipDateTimeFromDos(uint16_t uDate, uint16_t uTime)
{
    ZipDateTime t;
    t.nYear = (uDate >> 9) + 1980;
    t.nMonth = (uDate >> 5) & 0xF;
    t.nDay = uDate & 0x1F;
    if (t.nMonth == 0)
        t.nMonth = 1;
    if (t.nDay == 0)
        t.nDay = 1;
    t.nHour = uTime >> 11;
    t.nMinute = (uTime >> 5) & 0x3F;
    t.nSecond = (uTime & 0x1F) * 2;
    return t;
}

void ZipDosFromTime(time_t t, uint16_t& uDate, uint16_t& uTime)
{
    const struct tm* p = localtime(&t);
    if (p == nullptr) {
        uDate = uTime = 0;
        return;
    }
    ZipDateTime d = {p->tm_year + 1900, p->tm_mon + 1, p->tm_mday, p->tm_hour, p->tm_min, p->tm_sec};
    ZipDosFromDateTime(d, uDate, uTime);
}

time_t ZipTimeFromDos(uint16_t uDate, uint16_t uTime)
{
    ZipDateTime d = ZipDateTimeFromDos(uDate, uTime);
    struct tm t = {};
    t.tm_year = d.nYear - 1900;
    t.tm_mon = d.nMonth - 1;
    t.tm_mday = d.nDay;
    t.tm_hour = d.nHour;
    t.tm_min = d.nMinute;
    t.tm_sec = d.nSecond;
    t.tm_isdst = -1;
    return mktime(&t);
}
