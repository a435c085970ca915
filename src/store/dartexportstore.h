#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// One recorded dart as the export reads it, with the values as stored.
struct StoredDart {
    QString date;          // "yyyy-MM-dd hh:mm:ss": the practice target's or the game dart's
    bool practice = true;
    qlonglong setId = 0;   // the practice target's id, or the game's id
    int turn = 0;          // games: setseq, 0 the cork dart
    int dart = 0;          // statsthrows.seq or gamesdarts.dartseq
    int targetValue = 0;   // practice: targetValue; games: targetscore
    int targetRing = 0;    // practice: targetRing 1 to 3; games: targetring, a multiplier
    double x = 0;
    double y = 0;
    double dist = 0;
    int score = 0;
    int ring = 0;
    QString opponent;      // games only
    // Practice darts of a training game: the game's id and its kind as the
    // file keeps it (1 Around the Clock, 2 Bob's 27, 3 checkout practice,
    // 4 Doubles); 0 for every other dart.
    qlonglong trainingId = 0;
    int trainingKind = 0;
};

// Reads every recorded dart of one player, practice and game darts merged in
// date order, on a read-only connection of its own, so that it can run in a
// thread other than the window's while the program keeps its own
// connection.
class DartExportReader {
public:
    DartExportReader();
    ~DartExportReader();
    DartExportReader(const DartExportReader&) = delete;
    DartExportReader& operator=(const DartExportReader&) = delete;

    // False with the engine's words in reason. stopped is asked while a
    // statement runs (the count of a lifetime of darts takes a fifth of a
    // second); once it says so, every statement fails at once.
    bool open(const QString& fileName, int playerId, QString* reason, std::function<bool()> stopped = {});
    // The player's darts, practice and game ones together.
    qint64 total() const { return m_total; }
    // The next dart in date order; false at the end or after a failure
    // (then error() says why).
    bool next(StoredDart* dart);
    QString error() const { return m_error; }

private:
    struct Streams;
    std::unique_ptr<Streams> m_streams;
    QString m_connectionName;
    std::function<bool()> m_stopped;
    qint64 m_total = 0;
    QString m_error;
};

} // namespace tavlo
