#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace tavlo::stored {

// A stored "yyyy-MM-dd" (and " hh:mm:ss") read by hand: thousands of rows
// are read at a time, and the figures count in days and weeks of the
// recorded local times, so they are held as UTC, which shifts no hour.
QDate storedDate(QStringView text);
QDateTime storedDateTime(const QString& text);

} // namespace tavlo::stored
