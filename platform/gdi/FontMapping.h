// A font description as the QFont that draws it. Needs the Qt application (its font database).
#pragma once

#include "platform/gdi/LogFont.h"

#include <QFont>

namespace fw {

// Face: the family name as fontconfig resolves it ("Arial" finds Liberation Sans), with a sans-serif
// hint so that an unknown face never falls back to a serif one; the pitch-and-family field is not
// used. Height: negative = pixel (em) size, positive = the pixel size whose ascent + descent comes
// closest to it (the smaller on a tie), 0 = the application font's size. Weight on Qt's 1..1000
// scale (0 is normal); italic, underline and strike-out as given.
QFont ToQFont(const LOGFONT& lf);

} // namespace fw
