// The notifications that dialog controls send their dialog, by the system's codes, and the record of
// an up-down control's step.
#pragma once

namespace fw {

inline constexpr int BN_CLICKED = 0;       // a push button, radio button or check box was clicked
inline constexpr int CBN_SELCHANGE = 1;    // the user chose an item of a combo box
inline constexpr int EN_KILLFOCUS = 0x200; // an edit lost the focus
inline constexpr int EN_CHANGE = 0x300;    // the user changed an edit's text
inline constexpr int UDN_DELTAPOS = -722;  // an up-down control is about to step

struct NMUPDOWN {
    int iPos = 0;
    int iDelta = 0;
};

} // namespace fw
