#include "platform/text/COleDateTime.h"

namespace fw {

namespace {

// A time format without its time-zone fields ("t" outside quoted text).
QString WithoutTimeZone(const QString& format)
{
    QString result;
    bool bQuoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            bQuoted = !bQuoted;
        else if (c == QLatin1Char('t') && !bQuoted)
            continue;
        result += c;
    }
    return result.simplified();
}

} // namespace

COleDateTime::DateTimeStatus COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMinute,
                                                       int nSecond)
{
    const QDate date(nYear, nMonth, nDay);
    const QTime time(nHour, nMinute, nSecond);
    const bool bValid = nYear >= 100 && nYear <= 9999 && date.isValid() && time.isValid();
    m_Date = bValid ? date : QDate();
    m_Time = bValid ? time : QTime();
    m_Status = bValid ? valid : invalid;
    return m_Status;
}

QString COleDateTime::Format(unsigned nFlags, const QLocale& locale) const
{
    if (m_Status != valid)
        return InvalidText();
    if ((nFlags & VAR_DATEVALUEONLY) != 0)
        return locale.toString(m_Date, QLocale::ShortFormat);
    // The long time format has the seconds, and in many locales a time zone, which a record's time
    // does not have.
    return locale.toString(m_Time, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace fw
