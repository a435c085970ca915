/*
 * Writes a player's recorded darts as CSV, reading them one at a time and gathering the lines in a
 * buffer that goes to disk in large blocks. The formatter keeps the last date and opponent and
 * caches target and landing texts, so one formatter should serve a whole run. The export writes
 * through a QSaveFile, whose commit is the last step that can fail; until then target is
 * untouched. Stopping is asked for both through the progress callback and through a separate
 * check.
 */
#include "progress/dartcsv.h"

#include "board/geometry.h"
#include "store/storedvalues.h"

#include <QSaveFile>

#include <cmath>

namespace tavlo {

namespace {

// value with exactly `decimals` decimals, rounded half away from zero; a
// value that rounds to zero is written without a sign.
void appendFixed(QByteArray& out, double value, int decimals)
{
    // The table limits decimals to 0 through 5. Rounding is done on the scaled magnitude: -1.23456
    // with 3 decimals becomes 1235 and is written -1.235, while -0.0004 scales to 0 and gets no
    // sign.
    static constexpr double scales[] = {1, 10, 100, 1000, 10000, 100000};
    const long long scaled = std::llround(std::abs(value) * scales[decimals]);
    if (value < 0 && scaled != 0)
        out += '-';
    const long long scale = (long long)scales[decimals];
    out += QByteArray::number(scaled / scale);
    out += '.';
    char digits[8];
    long long rest = scaled % scale;
    // Filled from the right so that leading zeros survive: 2.05 with 3 decimals leaves a rest of
    // 50, written as 050.
    for (int i = decimals - 1; i >= 0; --i) {
        digits[i] = char('0' + rest % 10);
        rest /= 10;
    }
    out.append(digits, decimals);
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
    // For the bull only the multiplier 2 is told apart; any other gives 25.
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

// A training game's kind as the file names it, in the words of the file's
// other columns, which are never translated.
QByteArray trainingField(int kind)
{
    switch (kind) {
    case 1:
        return "Around the Clock";
    case 2:
        return "Bob's 27";
    case 3:
        return "Checkout Practice";
    case 4:
        return "Doubles";
    default:
        return QByteArray("Training ") + QByteArray::number(kind);
    }
}

// The first counts darts between two progress reports, the second the bytes gathered before a
// write.
constexpr qint64 progressEvery = 4096;
constexpr qsizetype writeEvery = 1 << 20;

} // namespace

QByteArray csvField(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    // A spreadsheet opening the file would run a text that starts like a
    // formula (a name such as "=HYPERLINK(...)"); the apostrophe makes it
    // read as text. Numbers are never written through here, so a negative
    // coordinate stays a number.
    if (!utf8.isEmpty() && QByteArrayView("=+-@\t\r").contains(utf8.front()))
        utf8.prepend('\'');
    // The quoting test runs after the apostrophe is in place, so a guarded text is still quoted
    // when it needs to be: =A,"B" ends up as "'=A,""B""".
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    // Inner quotes are doubled before the outer pair is added; the other way round the enclosing
    // quotes would be doubled too.
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

QByteArray csvHeader(bool useCentimeters)
{
    // The unit must be chosen with the same flag as the formatter's scale, or the column names
    // would not match the figures. The columns here and the fields in append must keep the same
    // order.
    const QByteArray unit = useCentimeters ? "cm" : "in";
    return "date,mode,player,opponent,game_id,turn,dart,target,aim_x_px,aim_y_px,x_px,y_px,x_" + unit + ",y_" + unit
        + ",text,score,distance_px,distance_" + unit + ",training,training_id\r\n";
}

DartCsvFormatter::DartCsvFormatter(const QString& player, bool useCentimeters)
    : m_player(csvField(player)), m_perPixel(useCentimeters ? cmPerPixel : inchesPerPixel)
{
}

void DartCsvFormatter::append(QByteArray& out, const StoredDart& dart, int practiceSet)
{
    // Date and opponent are formatted again only when they change, which pays off because
    // neighbouring darts mostly share them.
    if (dart.date != m_date || m_dateField.isEmpty()) {
        m_date = dart.date;
        m_dateField = csvField(dart.date);
    }
    if (dart.opponent != m_opponent) {
        m_opponent = dart.opponent;
        m_opponentField = csvField(dart.opponent);
    }
    // The value takes the low 20 bits, the ring the 16 bits from bit 20 and the practice flag bit
    // 40. The flag is needed because the same pair reads differently: ring 1 with value 20 is "Any
    // 20" in practice but "Single 20" in a game.
    const qint64 targetKey = (qint64(dart.practice) << 40) | (qint64(dart.targetRing & 0xffff) << 20)
        | qint64(dart.targetValue & 0xfffff);
    auto target = m_targets.constFind(targetKey);
    if (target == m_targets.constEnd()) {
        QString text;
        BoardPoint aim;
        if (dart.practice) {
            text = dart.targetValue == bullNumber
                ? QStringLiteral("25/Bull")
                : ringWord(dart.targetRing) + QLatin1Char(' ') + QString::number(dart.targetValue);
            // A ring number without a known ring is aimed as a single, while the text still shows
            // the stored number.
            aim = aimPoint(stored::targetRingOfNumber(dart.targetRing).value_or(TargetRing::Single),
                           dart.targetValue);
        } else {
            text = markerText(dart.targetRing, dart.targetValue);
            aim = aimPoint(DartScore{dart.targetRing, dart.targetValue});
        }
        QByteArray fields = csvField(text) + ',';
        appendFixed(fields, aim.x, 3);
        fields += ',';
        appendFixed(fields, aim.y, 3);
        target = m_targets.insert(targetKey, fields);
    }
    // The text is cached by where the dart landed, not by its coordinates. Multiplying the ring by
    // 64 keeps the keys apart as long as the numbers stay below 64.
    const RingAndNumber landed = ringAndNumber(pointRadius(dart.x, dart.y), pointAngle(dart.x, dart.y));
    const int textKey = int(landed.ring) * 64 + landed.number;
    auto text = m_texts.constFind(textKey);
    if (text == m_texts.constEnd())
        text = m_texts.insert(textKey, csvField(pointText(dart.x, dart.y, TextLanguage::English)));

    int points = 0;
    int turn = 0;
    int dartNumber = 0;
    if (dart.practice) {
        // A practice dart's points come from its own stored form; a game dart's are multiplier
        // times number, so 3 and 20 give 60.
        points = stored::practiceDartScore(dart.ring, dart.score).points();
        turn = practiceSet;
        // Darts are stored from 0 and written from 1.
        dartNumber = dart.dart + 1;
    } else {
        points = dart.ring * dart.score;
        turn = dart.turn;
        // The cork dart is the one dart of turn 0.
        dartNumber = dart.turn == 0 ? 1 : dart.dart + 1;
    }
    out += m_dateField;
    out += dart.practice ? ",practice," : ",game,";
    out += m_player;
    out += ',';
    out += m_opponentField;
    out += ',';
    // A practice dart leaves game_id empty, but the comma after it is still written so that later
    // columns stay in place.
    if (!dart.practice)
        out += QByteArray::number(dart.setId);
    out += ',';
    out += QByteArray::number(turn);
    out += ',';
    out += QByteArray::number(dartNumber);
    out += ',';
    out += *target;
    out += ',';
    appendFixed(out, dart.x, 3);
    out += ',';
    appendFixed(out, dart.y, 3);
    out += ',';
    appendFixed(out, dart.x * m_perPixel, 4);
    out += ',';
    appendFixed(out, dart.y * m_perPixel, 4);
    out += ',';
    out += *text;
    out += ',';
    out += QByteArray::number(points);
    out += ',';
    appendFixed(out, dart.dist, 3);
    out += ',';
    appendFixed(out, dart.dist * m_perPixel, 4);
    // The training game a practice dart was thrown in; empty for the others.
    out += ',';
    // Both branches write the comma between the two training columns, so each line has as many
    // fields as the header.
    if (dart.trainingId != 0) {
        out += trainingField(dart.trainingKind);
        out += ',';
        out += QByteArray::number(dart.trainingId);
    } else {
        out += ',';
    }
    out += "\r\n";
}

QByteArray csvLine(const StoredDart& dart, const QString& player, bool useCentimeters, int practiceSet)
{
    QByteArray line;
    DartCsvFormatter(player, useCentimeters).append(line, dart, practiceSet);
    return line;
}

DartExportOutcome exportDarts(const QString& databaseFile, int playerId, const QString& playerName,
                              bool useCentimeters, const QString& target,
                              const std::function<bool(qint64, qint64)>& progress,
                              const std::function<bool()>& stopped)
{
    DartExportOutcome outcome;
    DartExportReader reader;
    const auto isStopped = [&] { return stopped && stopped(); };
    // The outcome starts as Failed, so an early return needs only a reason. A stop can also make
    // opening fail; that is told as a cancel, without a reason.
    if (!reader.open(databaseFile, playerId, &outcome.reason, stopped)) {
        if (isStopped()) {
            outcome.reason.clear();
            outcome.kind = DartExportOutcome::Cancelled;
        }
        return outcome;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.reason = file.errorString();
        return outcome;
    }
    const qint64 total = reader.total();
    QByteArray buffer = csvHeader(useCentimeters);
    buffer.reserve(writeEvery + 4096);
    // A short write counts as a failure, and the buffer is cleared only after all of it was
    // accepted.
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
    if ((progress && !progress(0, total)) || isStopped())
        return cancel();

    DartCsvFormatter formatter(playerName, useCentimeters);
    StoredDart dart;
    qlonglong lastSet = -1;
    int practiceSet = 0;
    while (reader.next(&dart)) {
        // Practice sets are numbered as their ids change: ids 7, 7, 9 give 1, 1, 2. Game darts in
        // between do not disturb the count, but a set's darts must not be split by another
        // practice set's.
        if (dart.practice && dart.setId != lastSet) {
            lastSet = dart.setId;
            ++practiceSet;
        }
        formatter.append(buffer, dart, practiceSet);
        ++outcome.darts;
        // After a failed write the loop ends, and the final flush or commit below reports the
        // failure.
        if (buffer.size() >= writeEvery && !flush())
            break;
        if (outcome.darts % progressEvery == 0 && progress && !progress(outcome.darts, total))
            return cancel();
    }
    // A stop can end the reading early and look like the end of the data or a read error, so it is
    // checked before both.
    if (isStopped())
        return cancel();
    if (!reader.error().isEmpty()) {
        file.cancelWriting();
        outcome.reason = reader.error();
        return outcome;
    }
    // The rest of the buffer must be written before commit gives the file its final name. The
    // error text is taken before the writing is cancelled.
    if (!flush() || !file.commit()) {
        outcome.reason = file.errorString();
        file.cancelWriting();
        return outcome;
    }
    // The answer is ignored here, since the file is already in place and can no longer be
    // cancelled.
    if (progress)
        progress(outcome.darts, total);
    outcome.kind = DartExportOutcome::Written;
    return outcome;
}

} // namespace tavlo
