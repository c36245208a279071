// The system-colour table: GetSysColor by index. It starts with fixed values (what the tests see);
// the application seeds it from its palette at start-up.
#pragma once

#include "platform/gdi/Colour.h"

class QPalette;

namespace fw {

enum SysColourIndex : int {
    COLOR_WINDOWTEXT,
    COLOR_BTNFACE,
    COLOR_BTNSHADOW,
    COLOR_GRAYTEXT,
    COLOR_BTNHIGHLIGHT,
    COLOR_3DDKSHADOW,
    COLOR_3DLIGHT,
    SYS_COLOUR_COUNT
};

// The colour of that index; 0 (black) for an index outside the table.
COLORREF GetSysColor(int nIndex);

// Back to the fixed values: face F0F0F0, highlight FFFFFF, light E3E3E3, shadow A0A0A0,
// dark shadow 696969, window text 000000, grey text 6D6D6D.
void UseFixedSysColours();

// From a palette: face = Button, highlight = Light, light = Midlight, shadow = Dark,
// dark shadow = Shadow, window text = WindowText, grey text = the disabled WindowText.
void SeedSysColours(const QPalette& palette);

} // namespace fw
