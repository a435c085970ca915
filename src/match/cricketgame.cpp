/*
 * Runs a leg of cricket on top of the marking rules. While a turn is being thrown, the const
 * methods read its markers together with the marks of earlier turns to give prompts, aims, cheers
 * and text. Only confirm writes a turn's darts into the marks, updates the view and records the
 * round, so it must run once per turn. The rounds collected there later supply the leg's
 * statistics.
 */
#include "match/cricketgame.h"

#include "match/matchflow.h"
#include <QCoreApplication>

namespace tavlo {

namespace {

// Slot i stands for marker i; a hidden marker leaves its slot empty instead of shifting the later
// ones forward.
std::array<std::optional<DartScore>, 3> turnDarts(const Markers& darts)
{
    std::array<std::optional<DartScore>, 3> scores;
    for (int i = 0; i < 3; ++i) {
        if (darts[i].visible)
            scores[i] = markerScore(darts[i].rect);
    }
    return scores;
}

// "A, B, and C": the darts of a turn as the texts name them.
QString joinDarts(const QStringList& texts)
{
    // Two darts give "A, and B", a single dart stands alone, and an empty list gives an empty
    // string.
    QString list;
    for (int i = 0; i < texts.size(); ++i) {
        list = i == 0 ? texts[i] : withNextDart(list, texts[i], i == texts.size() - 1);
    }
    return list;
}

} // namespace

CricketGame::CricketGame(bool simple, PlayView& view)
    : m_simple(simple)
    , m_view(view)
{
}

// Clears the marks and rounds of the leg before, so the object can serve another leg; the kind of
// cricket stays as constructed.
void CricketGame::start()
{
    m_marks = CricketMarks{};
    m_rounds = {};
    m_view.showCricketBoard(m_simple);
    m_view.highlightSide(std::nullopt);
}

void CricketGame::turnBegins(Side side)
{
    m_view.highlightSide(side);
}

QString CricketGame::turnPrompt(Side, const QString& name) const
{
    return QCoreApplication::translate("CricketGame",
                                       "\n%1: Throw your darts, mark the board, adjust if necessary, and click \"Ok\"")
        .arg(name);
}

std::optional<DartAim> CricketGame::recommendation(Side side, const Markers& darts, int placed) const
{
    // The player is shown a target from the first dart on; the person across
    // the board once their first dart is down.
    if (placed == 0 && side == Side::Opponent)
        return std::nullopt;
    // The marks hold confirmed turns only, so the darts already on the board are passed along for
    // the target to take them into account.
    const std::optional<BoardPoint> aim = nextCricketTarget(m_marks, m_simple, side, turnDarts(darts));
    if (!aim)
        return std::nullopt;
    // No target score is given: cheer judges a cricket dart by its bed and the other side's marks
    // instead.
    return DartAim{*aim, std::nullopt};
}

std::optional<Sound> CricketGame::cheer(Side side, const Markers& darts, int index, const Marker&) const
{
    // A double or treble on a target the other side has not closed.
    const DartScore score = markerScore(darts[index].rect);
    // The index has to be tested before it is used: -1 would read outside the marks array. With
    // the other side at two marks on 20 a treble 20 is cheered, at three it is not.
    const int target = cricketIndex(score.number);
    if (target < 0 || m_marks.at(target, otherSide(side)) >= 3)
        return std::nullopt;
    if (score.multiplier == 2)
        return Sound::Harp;
    if (score.multiplier == 3)
        return Sound::Fanfare;
    return std::nullopt;
}

QString CricketGame::liveText(Side, const QString& name, const Markers& darts, int) const
{
    QString threw;
    // When the third marker holds no dart, the second one ends the list: "A, and B" instead of "A,
    // B".
    const bool parkedLast = markerHoldsNoDart(darts[2].rect);
    for (int i = 0; i < 3; ++i) {
        if (!darts[i].visible)
            continue;
        const BoardPoint p = markerPoint(darts[i].rect);
        const QString text = pointText(p.x, p.y);
        threw = i == 0 ? text : withNextDart(threw, text, i == 2 || (i == 1 && parkedLast));
    }
    return QCoreApplication::translate("CricketGame",
                                       "\n%1 threw: %2\n\nAdjust darts if necessary and click \"Ok\" to continue.")
        .arg(name, threw);
}

std::optional<DartAim> CricketGame::computerAim(const Markers& darts, int) const
{
    // Closed everywhere and ahead: nothing to aim at, the rest is withheld.
    const std::optional<BoardPoint> aim = nextCricketTarget(m_marks, m_simple, Side::Opponent, turnDarts(darts));
    if (!aim)
        return std::nullopt;
    return DartAim{*aim, std::nullopt};
}

// Ends the turn by count alone; a turn that stops sooner does so because computerAim returns
// nothing.
bool CricketGame::computerTurnOver(const Markers&, int thrown) const
{
    return thrown >= 3;
}

QString CricketGame::computerSummary(const QString& subject, const QStringList& dartTexts, const Markers&) const
{
    if (dartTexts.isEmpty())
        return QCoreApplication::translate("CricketGame", "%1 threw no dart this turn.").arg(subject);
    // The summary names every dart thrown, wherever it landed.
    const QString sentence = dartTexts.size() < 3
        ? QCoreApplication::translate("CricketGame", "%1 threw: %2 (dart(s) withheld)")
        : QCoreApplication::translate("CricketGame", "%1 threw: %2");
    return sentence.arg(subject, joinDarts(dartTexts));
}

// Cricket has no bust that cuts a turn short, so every visible marker counts, even one that lies
// on no target.
QList<int> CricketGame::countedDarts(Side, const Markers& darts) const
{
    QList<int> counted;
    for (int i = 0; i < 3; ++i) {
        if (darts[i].visible)
            counted << i;
    }
    return counted;
}

TurnOutcome CricketGame::confirm(Side side, const QString&, const Markers& darts)
{
    TurnOutcome outcome;
    outcome.countedDarts = countedDarts(side, darts);
    int turnMarks = 0;
    for (int i : outcome.countedDarts) {
        // The zero is appended before any continue, which keeps dartMarks the same length and
        // order as countedDarts; a scoring dart then overwrites it.
        outcome.dartMarks << 0;
        const DartScore score = markerScore(darts[i].rect);
        if (score.multiplier <= 0 || score.number <= 0)
            continue;
        // Darts are applied in throwing order, so each one meets the marks left by those before it
        // in the same turn.
        const MarkResult result = markCricketScore(m_marks, m_simple, side, score.multiplier, score.number);
        if (result.index < 0)
            continue;
        turnMarks += result.added;
        outcome.dartMarks.last() = result.added;
        m_view.setCricketMarks(side, result.index, result.marks);
        if (!m_simple && result.pointsChanged) {
            // Only marks beyond the three that close a target are worth points: five marks on 20
            // show 20 * (5 - 3) = 40.
            m_view.setCricketPoints(side, result.index, cricketValue(result.index) * (result.marks - 3));
            m_view.setCricketTotal(side, cricketPoints(m_marks, side));
        }
    }
    outcome.won = cricketWon(m_marks, m_simple, side);
    // A turn without marks is stored as 0, so it still counts as a round in the statistics. The
    // highest threshold is tested first: T20, T19, S18 on fresh targets make 3 + 3 + 1 = 7 marks
    // and earn Applause100.
    m_rounds[sideIndex(side)].push_back(turnMarks);
    // Marks decide the applause: 3, 6 and 8.
    if (turnMarks >= 8)
        outcome.applause = Sound::Applause140;
    else if (turnMarks >= 6)
        outcome.applause = Sound::Applause100;
    else if (turnMarks >= 3)
        outcome.applause = Sound::Applause60;
    return outcome;
}

// The '01 half stays at its defaults, since cricket fills only its own.
LegFigures CricketGame::legFigures(Side side) const
{
    return {{}, cricketStatistics(m_rounds[sideIndex(side)])};
}

// Reports the player's points whichever side won; "Simple" keeps no points and gives 0.
int CricketGame::playerPoints(Side) const
{
    return m_simple ? 0 : cricketPoints(m_marks, Side::Player);
}

} // namespace tavlo
