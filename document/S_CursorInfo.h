// One measurement cursor of the document: the sensor pixel it sits on, whether it is in use and drawn,
// and the temperature last read there.
#pragma once

#include <QString>
#include <cstdint>

struct S_CursorInfo {
    bool shown = false;  // in use: its temperature is read on every refresh
    bool marker = false; // drawn on the image (together with shown)
    QString name;
    int32_t x = 0;            // sensor column 0..46
    int32_t y = 0;            // sensor row 0..46, row 0 at the bottom
    double temperature = 0.0; // in the display unit
    uint8_t emissivity = 100; // percent, with which temperature was read
};
