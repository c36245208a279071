// A time stamp of the thermal record: the capture and save times of an image.
#pragma once

#include <cstdint>

struct S_RecordTime {
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
    uint8_t day = 1;   // day of the month
    uint8_t month = 1; // 1-12
    uint16_t year = 2000;

    bool operator==(const S_RecordTime&) const = default;
};
