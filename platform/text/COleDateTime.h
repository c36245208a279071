// A date and time as the framework's date-time value holds it: valid only for a real calendar date
// from the year 100 to 9999 and a time of day, shown in a locale's date or time format.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace fw {

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1 };
    // What Format shows of the value.
    enum FormatFlags : unsigned { VAR_TIMEVALUEONLY = 1u, VAR_DATEVALUEONLY = 2u };

    // The text Format gives for a value that is not valid.
    static QString InvalidText() { return QStringLiteral("Invalid DateTime"); }

    // Valid when every part is in range (month 1-12, a day of that month, hour 0-23, minute and
    // second 0-59); returns the status.
    DateTimeStatus SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);
    DateTimeStatus GetStatus() const { return m_Status; }

    // The time with seconds, or the short date, in the locale's own format.
    QString Format(unsigned nFlags, const QLocale& locale = QLocale()) const;

private:
    QDate m_Date; // kept apart: a time of day is shown as it is, whatever the clock change
    QTime m_Time;
    DateTimeStatus m_Status = invalid;
};

} // namespace fw
