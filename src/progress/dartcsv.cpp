#include "progress/dartcsv.h"

#include "board/geometry.h"
#include "store/storedvalues.h"

#include <QSaveFile>

#include <cmath>

namespace tavlo {

namespace {

QByteArray number(double value, int decimals)
{
    // A negative zero reads as a plain 0.
    if (value == 0.0)
        value = 0.0;
    QByteArray text = QByteArray::number(value, 'f', decimals);
    if (text.startsWith('-') && text.count('0') == text.size() - 2)
        text.remove(0, 1);
    return text;
}

QString ringWord(int storedRing)
{
    switch (storedRing) {
    case 1:
        return QStringLiteral("Any");
    case 2:
        return QStringLiteral("Double");
    case 3:
        return QStringLiteral("Triple");
    default:
        return QStringLiteral("Ring %1").arg(storedRing);
    }
}

// A game's target marker by its DartScore.
QString markerText(int multiplier, int value)
{
    if (value == bullNumber)
        return multiplier == 2 ? QStringLiteral("Bull") : QStringLiteral("25");
    switch (multiplier) {
    case 1:
        return QStringLiteral("Single %1").arg(value);
    case 2:
        return QStringLiteral("Double %1").arg(value);
    case 3:
        return QStringLiteral("Triple %1").arg(value);
    default:
        return QStringLiteral("None");
    }
}

constexpr qint64 progressEvery = 4096;
constexpr qsizetype writeEvery = 1 << 20;

} // namespace

QByteArray csvField(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

QByteArray csvHeader(bool useCentimeters)
{
    const QByteArray unit = useCentimeters ? "cm" : "in";
    return "date,mode,player,opponent,game_id,turn,dart,target,aim_x_px,aim_y_px,x_px,y_px,x_" + unit + ",y_" + unit
        + ",text,score,distance_px,distance_" + unit + "\r\n";
}

QByteArray csvLine(const StoredDart& dart, const QString& player, bool useCentimeters, int practiceSet)
{
    const double perPixel = useCentimeters ? cmPerPixel : inchesPerPixel;
    QString target;
    BoardPoint aim;
    int points = 0;
    int turn = 0;
    int dartNumber = 0;
    if (dart.practice) {
        target = dart.targetValue == bullNumber
            ? QStringLiteral("25/Bull")
            : ringWord(dart.targetRing) + QLatin1Char(' ') + QString::number(dart.targetValue);
        const std::optional<TargetRing> ring = stored::targetRingOfNumber(dart.targetRing);
        aim = aimPoint(ring.value_or(TargetRing::Single), dart.targetValue);
        points = stored::practiceDartScore(dart.ring, dart.score).points();
        turn = practiceSet;
        dartNumber = dart.dart + 1;
    } else {
        target = markerText(dart.targetRing, dart.targetValue);
        aim = aimPoint(DartScore{dart.targetRing, dart.targetValue});
        points = dart.ring * dart.score;
        turn = dart.turn;
        // The cork dart is the one dart of turn 0.
        dartNumber = dart.turn == 0 ? 1 : dart.dart + 1;
    }
    QByteArray line;
    line.reserve(192);
    line += csvField(dart.date) + ',';
    line += dart.practice ? "practice," : "game,";
    line += csvField(player) + ',';
    line += csvField(dart.opponent) + ',';
    if (!dart.practice)
        line += QByteArray::number(dart.setId);
    line += ',' + QByteArray::number(turn) + ',' + QByteArray::number(dartNumber) + ',';
    line += csvField(target) + ',';
    line += number(aim.x, 3) + ',' + number(aim.y, 3) + ',';
    line += number(dart.x, 3) + ',' + number(dart.y, 3) + ',';
    line += number(dart.x * perPixel, 4) + ',' + number(dart.y * perPixel, 4) + ',';
    line += csvField(pointText(dart.x, dart.y)) + ',';
    line += QByteArray::number(points) + ',';
    line += number(dart.dist, 3) + ',' + number(dart.dist * perPixel, 4) + "\r\n";
    return line;
}

DartExportOutcome exportDarts(const QString& databaseFile, int playerId, const QString& playerName,
                              bool useCentimeters, const QString& target,
                              const std::function<bool(qint64, qint64)>& progress)
{
    DartExportOutcome outcome;
    DartExportReader reader;
    if (!reader.open(databaseFile, playerId, &outcome.reason))
        return outcome;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.reason = file.errorString();
        return outcome;
    }
    const qint64 total = reader.total();
    QByteArray buffer = csvHeader(useCentimeters);
    auto flush = [&] {
        if (file.write(buffer) != buffer.size())
            return false;
        buffer.clear();
        return true;
    };
    auto cancel = [&] {
        file.cancelWriting();
        outcome.kind = DartExportOutcome::Cancelled;
        return outcome;
    };
    if (progress && !progress(0, total))
        return cancel();

    StoredDart dart;
    qlonglong lastSet = -1;
    int practiceSet = 0;
    while (reader.next(&dart)) {
        if (dart.practice && dart.setId != lastSet) {
            lastSet = dart.setId;
            ++practiceSet;
        }
        buffer += csvLine(dart, playerName, useCentimeters, practiceSet);
        ++outcome.darts;
        if (buffer.size() >= writeEvery && !flush())
            break;
        if (outcome.darts % progressEvery == 0 && progress && !progress(outcome.darts, total))
            return cancel();
    }
    if (!reader.error().isEmpty()) {
        file.cancelWriting();
        outcome.reason = reader.error();
        return outcome;
    }
    if (!flush() || !file.commit()) {
        outcome.reason = file.errorString();
        file.cancelWriting();
        return outcome;
    }
    if (progress)
        progress(outcome.darts, total);
    outcome.kind = DartExportOutcome::Written;
    return outcome;
}

} // namespace tavlo
