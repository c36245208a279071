// The auto font as text is drawn with it: through the drawing context, in the installed faces.
#include "display/cAutoFont.h"

#include "platform/gdi/FontMapping.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

QFont QtFontOf(const cAutoFont& font)
{
    fw::LOGFONT lf;
    font.GetLogFont(&lf);
    return fw::ToQFont(lf);
}

} // namespace

TEST(AutoFontText, TheDefaultIsATwelvePixelSerifAndArialTheSansTwin)
{
    cAutoFont font;
    const QFontInfo info(QtFontOf(font));
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(info.pixelSize(), 12);

    // As the panes set their fonts up: face, bold, a positive (cell) height.
    font.SetFaceName(L"Arial");
    font.SetBold(true);
    font.SetHeight(30);
    const QFontInfo arial(QtFontOf(font));
    EXPECT_EQ(arial.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(arial.bold());
    EXPECT_NEAR(QFontMetrics(QtFontOf(font)).height(), 30, 1);
}
