#pragma once

#include "store/dartexportstore.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

namespace tavlo {

// One text field of a CSV line (RFC 4180): quoted when it holds a comma, a
// quote or a line break, its quotes doubled; a text that begins with =, +,
// -, @, a tab or a carriage return is written after an apostrophe, so that
// a spreadsheet shows it rather than runs it. Every text column goes
// through here: the player, the opponent, the target and the dart's text.
QByteArray csvField(const QString& text);

// The first line: the names of the columns; the unit's columns are named
// for the unit.
QByteArray csvHeader(bool useCentimeters);

// Writes the lines of one player's darts, each ending in CR LF. What many
// lines share (the player, a target, a date, a dart's text) is written out
// once and then copied.
class DartCsvFormatter {
public:
    DartCsvFormatter(const QString& player, bool useCentimeters);
    // practiceSet counts the player's practice sets from 1 and is written as
    // the turn of a practice dart.
    void append(QByteArray& out, const StoredDart& dart, int practiceSet);

private:
    QByteArray m_player;
    double m_perPixel;
    QString m_date;
    QByteArray m_dateField;
    QString m_opponent;
    QByteArray m_opponentField;
    QHash<qint64, QByteArray> m_targets;   // the target and aim point fields
    QHash<int, QByteArray> m_texts;        // a dart's text by its ring and number
};

QByteArray csvLine(const StoredDart& dart, const QString& player, bool useCentimeters, int practiceSet);

struct DartExportOutcome {
    enum Kind { Written, Cancelled, Failed } kind = Failed;
    qint64 darts = 0;
    QString reason; // Failed: why, in the words of the system or the engine
};

// Writes every recorded dart of the player in the database file to
// target: a header line, then one line per dart in date order, UTF-8. The
// text goes to a file beside target that takes its name only once complete,
// so a failure or a cancel leaves target as it was. progress is told how
// many darts are written of how many, now and then; it returns false to
// cancel. stopped cancels too, and is asked also while the darts are read,
// so that the export ends at once.
DartExportOutcome exportDarts(const QString& databaseFile, int playerId, const QString& playerName,
                              bool useCentimeters, const QString& target,
                              const std::function<bool(qint64 done, qint64 total)>& progress,
                              const std::function<bool()>& stopped = {});

} // namespace tavlo
