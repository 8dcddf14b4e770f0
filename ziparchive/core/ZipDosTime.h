// DOS date and time as the archive headers hold them, and local calendar time.
#pragma once
#include <cstdint>
#include <ctime>

struct ZipDateTime {
    int nYear;   // e.g. 2024
    int nMonth;  // 1-12
    int nDay;    // 1-31
    int nHour;
    int nMinute;
    int nSecond;
};

// Years before 1980 keep their month and day in year 1980; years after 2107 become 2107,
// the last one the 7-bit year field holds.
void ZipDosFromDateTime(const ZipDateTime& t, uint16_t& uDate, uint16_t& uTime);
// A month or day of 0 (and so a date of 0, which some writers leave) reads as the first.
ZipDateTime ZipDateTimeFromDos(uint16_t uDate, uint16_t uTime);

// Local time conversions; the system decides about daylight saving time.
void ZipDosFromTime(time_t t, uint16_t& uDate, uint16_t& uTime);
time_t ZipTimeFromDos(uint16_t uDate, uint16_t uTime);
