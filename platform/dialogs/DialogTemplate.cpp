/*
 * Supplies the font and the pixel measures for laying out a dialog template. DialogFont picks the
 * font, BaseUnitsOf measures it, and DluToPixels scales dialog units by the result through MulDiv.
 */
#include "platform/dialogs/DialogTemplate.h"

#include <QFontMetrics>
#include <cstdlib>

namespace fw {

BaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The letters' whole-pixel advances added up, as the system measures the string: no kerning and
    // no sub-pixel positions. The height is the cell's, ascent plus descent.
    int nWidth = 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        nWidth += metrics.horizontalAdvance(QLatin1Char(c)) + metrics.horizontalAdvance(QLatin1Char(c - 'A' + 'a'));
    // Dividing the sum of 52 letters by 26 gives twice the average, and (n + 1) / 2 rounds it: a
    // sum of 340 gives 13, then 7; 330 gives 12, then 6.
    return {(nWidth / 26 + 1) / 2, metrics.ascent() + metrics.descent()};
}

int MulDiv(int a, int b, int c)
{
    // Widened first so that the product cannot overflow int; c must not be zero.
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool bNegative = (product < 0) != (c < 0);
    // For -5 * 3 / 2 the magnitude is (15 + 1) / 2 = 8, so the result is -8.
    const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(bNegative ? -magnitude : magnitude);
}

QRect DluToPixels(int x, int y, int cx, int cy, BaseUnits units)
{
    return {MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(cx, units.cx, 4), MulDiv(cy, units.cy, 8)};
}

QFont DialogFont(const DlgTemplate& dlgTemplate)
{
    QString face = QString::fromUtf8(dlgTemplate.fontFace != nullptr ? dlgTemplate.fontFace : "");
    if (face.isEmpty() || face == QLatin1String("MS Shell Dlg"))
        face = QStringLiteral("Liberation Sans");
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(dlgTemplate.nFontPointSize > 0 ? dlgTemplate.nFontPointSize : 8);
    return font;
}

} // namespace fw
