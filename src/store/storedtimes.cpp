/*
 * Picks dates and times out of fixed character positions; the date-time reader builds on the date
 * reader, and an unreadable day makes either result invalid.
 */
#include "store/storedtimes.h"

#include <QTime>

namespace tavlo::stored {

QDate storedDate(QStringView text)
{
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return {};
    // Non-digits read as 0, which QDate takes as invalid.
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

QDateTime storedDateTime(const QString& text)
{
    const QDate day = storedDate(text);
    if (!day.isValid())
        return {};
    // Under 19 characters, as in "2024-05-01 18:30", the time is dropped for midnight.
    const QTime time = text.size() >= 19
        ? QTime(QStringView(text).mid(11, 2).toInt(), QStringView(text).mid(14, 2).toInt(),
                QStringView(text).mid(17, 2).toInt())
        : QTime(0, 0);
    return QDateTime(day, time.isValid() ? time : QTime(0, 0), Qt::UTC);
}

} // namespace tavlo::stored
