/*
 * Checks that numbers are formatted and parsed with a decimal point whatever the C locale is.
 * Results() puts the helpers' output for fixed inputs into one string, which is compared under "C"
 * and again under German. The last two tests cover the special values and how much of the text a
 * number uses up.
 */
#include "platform/text/CNumbers.h"
#include "platform/text/CheckedFormat.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Everything the helpers give for a fixed set of inputs, as one text.
std::string Results()
{
    std::string s;
    s += fw::FormatC("%0.01f|%0.03f, |%g|%e|", 37.45, -1.5, 1234.5, 0.25);
    s += fw::FormatChecked("%0.01f %s", {}, {36.54, "°C"}).toStdString() + "|";
    for (const char* text : {"37.5", "  -1.25e1x", "1,5", "abc", "", "+.5"})
        s += fw::FormatC("%.17g", fw::ParseDouble(std::string_view(text))) + "|";
    s += fw::FormatC("%.17g|", fw::ParseDouble(QStringLiteral("2.75")));
    // Only a whole number that fits 32 bits counts, blanks around it allowed: " -7 " gives -7,
    // while "1.5" and 99999999999 give none.
    for (const char* text : {"12", " -7 ", "+3", "abc", "99999999999", "", "1.5", "2147483647", "-2147483648"}) {
        const auto n = fw::ParseInt32(text);
        s += n ? std::to_string(*n) + "|" : std::string("none|");
    }
    return s;
}

class CLocaleGuard {
public:
    // The name is copied because a later setlocale() call may overwrite the string it returned.
    CLocaleGuard() : m_saved(std::setlocale(LC_ALL, nullptr)) {}
    ~CLocaleGuard() { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

} // namespace

TEST(Numbers, SameTextUnderTheGermanLocaleAsUnderC)
{
    CLocaleGuard guard;
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::string underC = Results();
    EXPECT_EQ(underC, "37.5|-1.500, |1234.5|2.500000e-01|36.5 °C|"
                      "37.5|-12.5|1|0|0|0.5|2.75|"
                      "12|-7|3|none|none|none|none|2147483647|-2147483648|");

    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale (locales-all) is missing";
    ASSERT_EQ(fw::FormatC("%d", 1), "1");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0.1f", 1.5);
    // Shows that the locale took effect: the plain run-time function must write a comma where the
    // helpers write a point.
    ASSERT_STREQ(buffer, "1,5") << "the locale does not write decimal commas, so the test shows nothing";
    EXPECT_EQ(Results(), underC);
}

TEST(Numbers, ParseDoubleAcceptsWhatTheRunTimeDoes)
{
    EXPECT_TRUE(std::isnan(fw::ParseDouble(std::string_view("nan"))));
    EXPECT_TRUE(std::isinf(fw::ParseDouble(std::string_view("inf"))));
    EXPECT_DOUBLE_EQ(fw::ParseDouble(std::string_view("\t 98.6 °F")), 98.6);
}

TEST(Numbers, ParseDoubleSaysWhereTheNumberEnds)
{
    struct Row {
        const char* text;
        double value;
        size_t nUsed;
    } rows[] = {
        {"37.5", 37.5, 4}, {" 37.5 °C", 37.5, 5}, {"38,9", 38.0, 2}, {"37x", 37.0, 2},  {"", 0.0, 0},
        {"abc", 0.0, 0},   {"  ", 0.0, 0},        {"-", 0.0, 0},     {"+.5e1", 5.0, 5}, {"1e", 1.0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // 99 matches no row, so a call that leaves nUsed unset fails, even where 0 is expected.
        size_t nUsed = 99;
        EXPECT_DOUBLE_EQ(fw::ParseDouble(std::string_view(r.text), nUsed), r.value);
        EXPECT_EQ(nUsed, r.nUsed);
    }
}
