/*
 * Checks which dates and times SetDateTime() accepts and how Format() writes them. The table goes
 * to both sides of each limit, and the result must agree with the status the object keeps
 * afterwards. The second test formats one moment in two locales, passed in explicitly so that the
 * machine's own settings play no part.
 */
#include "platform/text/COleDateTime.h"

#include <gtest/gtest.h>

using fw::COleDateTime;

TEST(OleDateTime, OnlyRealDatesAndTimesOfDayAreValid)
{
    const struct {
        int y, mo, d, h, mi, s;
        bool bValid;
    } cases[] = {
        {2000, 1, 1, 0, 0, 0, true},      {2000, 2, 29, 23, 59, 59, true}, // a leap day
        {1900, 2, 29, 0, 0, 0, false},                                     // no leap day in 1900
        {2021, 2, 30, 10, 11, 12, false}, {2021, 0, 5, 10, 11, 12, false},
        {2021, 13, 5, 10, 11, 12, false}, {2021, 6, 0, 10, 11, 12, false},
        {2021, 6, 5, 24, 0, 0, false},    {2021, 6, 5, 255, 0, 0, false}, // a clock that failed
        {2021, 6, 5, 10, 60, 0, false},   {2021, 6, 5, 10, 0, 60, false},
        {99, 6, 5, 10, 0, 0, false},      {100, 1, 1, 0, 0, 0, true},
        {9999, 12, 31, 23, 59, 59, true}, {10000, 1, 1, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        COleDateTime value;
        EXPECT_EQ(value.SetDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s) == COleDateTime::valid, c.bValid)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
        // The status is checked apart from the return value, since Format() is called later
        // without that value at hand.
        EXPECT_EQ(value.GetStatus() == COleDateTime::valid, c.bValid);
    }
}

TEST(OleDateTime, DateAndTimeInTheLocalesFormatsTheTimeWithSecondsAndNoZone)
{
    COleDateTime value;
    value.SetDateTime(2021, 6, 5, 14, 7, 9);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(value.Format(COleDateTime::VAR_DATEVALUEONLY, us), "6/5/21");
    EXPECT_EQ(value.Format(COleDateTime::VAR_TIMEVALUEONLY, us), "2:07:09 PM");
    EXPECT_EQ(value.Format(COleDateTime::VAR_DATEVALUEONLY, german), "05.06.21");
    EXPECT_EQ(value.Format(COleDateTime::VAR_TIMEVALUEONLY, german), "14:07:09");

    COleDateTime bad;
    // The result is ignored on purpose: the object stays usable, and Format() gives a fixed text
    // for it in place of a date or a time.
    bad.SetDateTime(2021, 2, 30, 10, 0, 0);
    EXPECT_EQ(bad.Format(COleDateTime::VAR_DATEVALUEONLY, us), "Invalid DateTime");
    EXPECT_EQ(bad.Format(COleDateTime::VAR_TIMEVALUEONLY, us), "Invalid DateTime");
}
