/*
 * Holds the rules of doubling in, busting and winning, and builds the texts that tell a turn. The
 * functions keep no game state: score, darts and rules come in as arguments, and X01Game stores
 * what results. On a confirmed turn firstDoubleDart finds where counting begins, checkBustOrWin01
 * judges the score left and extendScoreColumn writes it down. The live text does its own running
 * count, because it must follow darts that are still being placed.
 */
#include "match/x01rules.h"

#include "match/checkoutchart.h"
#include "match/game.h"
#include <QCoreApplication>

namespace tavlo {

namespace {

const QString lineBreak = QStringLiteral("\n");

// "S20", "D16", "T19"; "" for a dart that recommends nothing.
QString recommendationCode(const DartScore& dart)
{
    static const char* const letters[] = {"S", "D", "T"};
    // Keeps the index into the letters within 0 to 2; a multiplier of 2 with number 16 gives
    // "D16".
    if (dart.multiplier < 1 || dart.multiplier > 3)
        return QString();
    return QLatin1String(letters[dart.multiplier - 1]) + QString::number(dart.number);
}

} // namespace

// The result is a marker's index, not a count of shown darts: with the first marker hidden and the
// second on D5 it is 1.
int firstDoubleDart(const MarkedDarts& darts)
{
    for (std::size_t i = 0; i < darts.size(); ++i) {
        const MarkedDart& dart = darts[i];
        if (!dart.shown)
            continue;
        const Ring ring = pointRing(dart.point.x, dart.point.y);
        if (ring == Ring::InnerBull || (ring == Ring::Double && pointSegment(dart.point.x, dart.point.y) > 0))
            return static_cast<int>(i);
    }
    return -1;
}

X01Outcome checkBustOrWin01(int remaining, bool doubleOut, int lastMultiplier)
{
    // A score of 1 busts under either out rule. On 0 with double out the last dart decides: D10
    // from 20 wins, S20 from 20 busts.
    if (remaining < 0 || remaining == 1 || (remaining == 0 && doubleOut && lastMultiplier != 2))
        return X01Outcome::Bust;
    if (remaining == 0 && (lastMultiplier == 2 || !doubleOut))
        return X01Outcome::Win;
    return X01Outcome::Continue;
}

// On 1 without double out this says yes although checkBustOrWin01 calls it a bust, so the outcome
// has to be tested as well.
bool countsForBestSet(int remaining, bool doubleOut)
{
    return remaining > 1 || remaining == 0 || (remaining == 1 && !doubleOut);
}

// Scoreless turns pile up on one line: "301" becomes "301*", then "301**", and a turn of 40 starts
// a new line with 261.
QString extendScoreColumn(const QString& column, int before, int after)
{
    if (after == before)
        return column + QLatin1Char('*');
    return column + lineBreak + QString::number(after);
}

QString liveTurnText(const QString& name, const MarkedDarts& darts, int dartsPlaced, bool doubledIn, int left,
                     OutRule outRule, const CheckoutChart& chart)
{
    int total = 0;
    QString threw;
    QString recommendation;
    bool doubled = doubledIn;

    // The recommendation is overwritten dart by dart, so the one for the last shown dart stands at
    // the end.
    for (std::size_t i = 0; i < darts.size(); ++i) {
        const MarkedDart& dart = darts[i];
        if (!dart.shown)
            continue;
        const DartScore score = pointScore(dart.point.x, dart.point.y);
        // Any dart in the double ring, a wire wedge included, doubles in here.
        if (score.multiplier == 2)
            doubled = true;
        if (doubled)
            total += score.points();

        const QString text = pointText(dart.point.x, dart.point.y);
        // The flag tells withNextDart that this dart closes the list: the third does, and so does
        // the second when no third is there.
        threw = i == 0 ? text : withNextDart(threw, text, i == 2 || (i == 1 && darts[2].parked));

        // With all three placed there is no next dart to advise, so the chart is not asked.
        if (dartsPlaced == 3)
            continue;
        // The score drops only once the side is in: from 100 a T20 leaves 40 to look up, while a
        // side still out keeps its score and is sent to D20.
        if (doubled) {
            left -= score.points();
            recommendation = recommendationCode(chart.checkoutRoute(left, outRule).constFirst());
        } else {
            recommendation = QStringLiteral("D20");
        }
    }

    // The translation fills in %n first; both texts then go in with a single arg call, so a "%2"
    // inside a name is not taken for a placeholder.
    QString result = lineBreak
        + QCoreApplication::translate("X01Rules", "%1 threw: %2 for %n points.", nullptr, total).arg(name, threw);
    result += lineBreak + lineBreak;
    // Asked first, because with three darts placed the recommendation is empty and the score was
    // not lowered, so the later branches would mislead.
    if (dartsPlaced == 3)
        result += QCoreApplication::translate("X01Rules", "Adjust darts if necessary and click \"Ok\" to continue.");
    else if (!recommendation.isEmpty())
        result += QCoreApplication::translate("X01Rules", "Recommend %1 next.").arg(recommendation);
    else if (left == 0)
        result += QCoreApplication::translate("X01Rules", "Game over?");
    else
        result += QCoreApplication::translate("X01Rules", "No recommendations.");
    return result;
}

QString turnStartHints(int left, bool doubledIn, OutRule outRule, const CheckoutChart& chart)
{
    QString hints;
    // Scores outside 1 to 180 never reach the chart. At 301 a side that is in is told T20, and one
    // that is not gets just the last hint.
    const QString best = (left >= 1 && left <= 180) ? chart.text(outRule, left) : QString();
    if (!best.isEmpty())
        hints += lineBreak + lineBreak + QCoreApplication::translate("X01Rules", "Best Out: %1").arg(best);
    else if (doubledIn)
        hints += lineBreak + lineBreak + QCoreApplication::translate("X01Rules", "Recommend T20 next.");
    if (!doubledIn)
        hints += lineBreak + lineBreak + QCoreApplication::translate("X01Rules", "You have not yet doubled in.");
    return hints;
}

const QStringList& didNotDoubleInTitles()
{
    // Translated at the first call and kept, so a language change later in the run does not reach
    // it; the other two lists work the same way.
    static const QStringList titles
        = {QCoreApplication::translate("X01Rules", "Too bad..."), QCoreApplication::translate("X01Rules", "Nuts!"),
           QCoreApplication::translate("X01Rules", "Doh!"), QCoreApplication::translate("X01Rules", "Oh well..."),
           QCoreApplication::translate("X01Rules", "Ha-ha!")};
    return titles;
}

const QStringList& doubledInTitles()
{
    static const QStringList titles
        = {QCoreApplication::translate("X01Rules", "Hooray!"), QCoreApplication::translate("X01Rules", "Great!"),
           QCoreApplication::translate("X01Rules", "Faaan-tastic!"),
           QCoreApplication::translate("X01Rules", "Game on!"), QCoreApplication::translate("X01Rules", "Yes!")};
    return titles;
}

const QStringList& bustTitles()
{
    // The number of titles may change freely, as pickTitle draws by the size of the list.
    static const QStringList titles
        = {QCoreApplication::translate("X01Rules", "Too bad"), QCoreApplication::translate("X01Rules", "Rats!"),
           QCoreApplication::translate("X01Rules", "NOOO!!!"), QCoreApplication::translate("X01Rules", "Oh well..."),
           QCoreApplication::translate("X01Rules", "Ugh.")};
    return titles;
}

QString throwSummary(const QString& name, const QStringList& dartTexts, int points)
{
    // Returned early, since there is no list of darts to put into the sentence.
    if (dartTexts.isEmpty())
        return QCoreApplication::translate("X01Rules", "%1 threw no dart this turn.").arg(name);
    QString list;
    // The first text starts the list and the last is joined as its end; a single dart stands
    // alone.
    for (qsizetype j = 0; j < dartTexts.size(); ++j)
        list = j == 0 ? dartTexts[j] : withNextDart(list, dartTexts[j], j == dartTexts.size() - 1);
    const QString sentence = dartTexts.size() < 3
        ? QCoreApplication::translate("X01Rules", "%1 threw: %2 for %n points. (dart(s) withheld)", nullptr, points)
        : QCoreApplication::translate("X01Rules", "%1 threw: %2 for %n points.", nullptr, points);
    return sentence.arg(name, list);
}

} // namespace tavlo
