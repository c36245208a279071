/*
 * Checks printf-like formatting that compares a text's conversions with the arguments before using
 * it. FormatChecked takes the text if it fits, otherwise the fallback, and gives an empty string
 * if neither does. FormatFits answers the same question without formatting, and FormatSignature
 * reduces a text to the kinds of argument it asks for.
 */
#include "platform/text/CheckedFormat.h"

#include <gtest/gtest.h>
#include <limits>

using fw::FormatArg;
using fw::FormatChecked;

namespace {

// The arguments are the same for each case, a real and a text, so only the two format texts decide
// the result.
struct Case {
    const char* text;
    const char* fallback;
    QString expected;
};

} // namespace

TEST(CheckedFormat, TemperatureTextsUseTheTableTextOnlyWhenItFits)
{
    const Case cases[] = {
        {"%0.01f %s", "%0.01f %s", QStringLiteral("36.5 °C")},
        {"Temp %5.2f %s", "%0.01f %s", QStringLiteral("Temp 36.54 °C")}, // another precision still fits
        {"%d %d", "%0.01f %s", QStringLiteral("36.5 °C")},               // integers for a real and a text
        {"%s %0.01f", "%0.01f %s", QStringLiteral("36.5 °C")},           // swapped
        {"%0.01f", "%0.01f %s", QStringLiteral("36.5 °C")},              // one conversion short
        {"%0.01f %s %d", "%0.01f %s", QStringLiteral("36.5 °C")},        // one too many
        {"%0.01f %n", "%0.01f %s", QStringLiteral("36.5 °C")},           // %n is never written
        {"%0.01f %*s", "%0.01f %s", QStringLiteral("36.5 °C")},          // no '*' widths
        {"%999.1f %s", "%0.01f %s", QStringLiteral("36.5 °C")},          // widths of three digits
        {"%0.01f %s", "", QStringLiteral("36.5 °C")},
        {"%d", "%d", QString()}, // neither fits: nothing
        {"", "%0.01f %s", QStringLiteral("36.5 °C")},
    };
    // The value 36.54 tells the two texts apart: the fallback shows 36.5, while a fitting text
    // with two decimals shows 36.54.
    for (const Case& c : cases)
        EXPECT_EQ(
            FormatChecked(QString::fromUtf8(c.text), QString::fromUtf8(c.fallback), {36.54, QStringLiteral("°C")}),
            c.expected)
            << c.text;
}

TEST(CheckedFormat, ConversionsOfTheProgramsTexts)
{
    // The fallback is empty here, so a result can only come from the text itself.
    EXPECT_EQ(FormatChecked("X %d Y %d", {}, {12, 30}), "X 12 Y 30");
    EXPECT_EQ(FormatChecked("Diff %0.01f %s", {}, {3.21, "°C"}), "Diff 3.2 °C");
    EXPECT_EQ(FormatChecked("%0.01f %s to %0.01f %s", {}, {20.0, "°F", 99.95, "°F"}), "20.0 °F to 100.0 °F");
    EXPECT_EQ(FormatChecked("%0.03f, ", {}, {-1.5f}), "-1.500, ");
    // A doubled percent sign prints one and takes no argument, so a single number is enough.
    EXPECT_EQ(FormatChecked("100%% %i%%", {}, {5}), "100% 5%");
    EXPECT_EQ(FormatChecked("%x %X %o %u %c", {}, {255, 255, 8, 7u, 65}), "ff FF 10 7 A");
    // Length letters are accepted without having to match the C++ type of the argument.
    EXPECT_EQ(FormatChecked("%ld %hd %lf", {}, {4L, 5, 1.25}), "4 5 1.250000");
    EXPECT_EQ(FormatChecked("%e|%g", {}, {1234.5, 0.0001}), "1.234500e+03|0.0001");
}

TEST(CheckedFormat, TextWidthAndPrecisionCountCharacters)
{
    // The degree sign is one character but two bytes in UTF-8. Counting bytes would pad "°C" with
    // one space instead of two, and a precision of 1 would cut the sign in half.
    EXPECT_EQ(FormatChecked("[%4s][%-4s][%.1s]", {}, {"°C", "°F", "°K"}), "[  °C][°F  ][°]");
}

TEST(CheckedFormat, FitsChecksKindsAndCount)
{
    EXPECT_TRUE(fw::FormatFits("X %d Y %d", {1, 2}));
    EXPECT_FALSE(fw::FormatFits("X %d Y %d", {1}));
    // An integer is not converted for a real conversion; the kinds have to agree.
    EXPECT_FALSE(fw::FormatFits("X %d Y %f", {1, 2}));
    EXPECT_FALSE(fw::FormatFits("%q", {1}));
    EXPECT_FALSE(fw::FormatFits("trailing %", {}));
    EXPECT_TRUE(fw::FormatFits("plain", {}));
}

TEST(CheckedFormat, SignatureNamesTheArgumentKindsInOrder)
{
    // The letters are r for a real, t for a text and i for an integer, which includes %c. An empty
    // signature is a valid text without arguments, while nullopt marks a text that cannot be used.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"%0.01f %s to %0.01f %s", "rtrt"}, {"X %d Y %d", "ii"},   {"100%% done", ""},          {"%lu %c %G", "iir"},
        {"%0.01f %n", std::nullopt},        {"%*d", std::nullopt}, {"ends in %", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fw::FormatSignature(QString::fromUtf8(text)), expected) << text;
}

TEST(CheckedFormat, ARealThatIsNotFiniteShowsAsTwoDashes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The dashes replace the number with its sign and precision; the unit and the words around it
    // stay.
    EXPECT_EQ(FormatChecked("%0.01f %s to %0.01f %s", {}, {nan, "°C", -inf, "°C"}), "-- °C to -- °C");
    EXPECT_EQ(FormatChecked("%0.03f, ", {}, {static_cast<float>(inf)}), "--, ");
}
