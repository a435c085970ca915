#include "match/x01rules.h"

#include "match/checkoutchart.h"

namespace tavlo {

namespace {

const QString lineBreak = QStringLiteral("\n");

// "S20", "D16", "T19"; "" for a dart that recommends nothing.
QString recommendationCode(const DartScore& dart)
{
    static const char* const letters[] = {"S", "D", "T"};
    if (dart.multiplier < 1 || dart.multiplier > 3)
        return QString();
    return QLatin1String(letters[dart.multiplier - 1]) + QString::number(dart.number);
}

} // namespace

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
    if (remaining < 0 || remaining == 1 || (remaining == 0 && doubleOut && lastMultiplier != 2))
        return X01Outcome::Bust;
    if (remaining == 0 && (lastMultiplier == 2 || !doubleOut))
        return X01Outcome::Win;
    return X01Outcome::Continue;
}

bool countsForBestSet(int remaining, bool doubleOut)
{
    return remaining > 1 || remaining == 0 || (remaining == 1 && !doubleOut);
}

QString extendScoreColumn(const QString& column, int before, int after)
{
    if (after == before)
        return column + QLatin1Char('*');
    return column + lineBreak + QString::number(after);
}

QString liveTurnText(const QString& name, const MarkedDarts& darts, int dartsPlaced, bool doubledIn, int left,
                     int outRule, const CheckoutChart& chart)
{
    int total = 0;
    QString threw;
    QString recommendation;
    bool doubled = doubledIn;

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
        if (i == 0)
            threw = text;
        else if (i == 2 || (i == 1 && darts[2].parked))
            threw += QStringLiteral(", and ") + text;
        else
            threw += QStringLiteral(", ") + text;

        if (dartsPlaced == 3)
            continue;
        if (doubled) {
            left -= score.points();
            recommendation = recommendationCode(chart.checkoutRoute(left, outRule).constFirst());
        } else {
            recommendation = QStringLiteral("D20");
        }
    }

    QString result = lineBreak + name + QStringLiteral(" threw: ") + threw + QStringLiteral(" for ")
                     + QString::number(total) + QStringLiteral(" points.");
    result += lineBreak + lineBreak;
    if (dartsPlaced == 3)
        result += QStringLiteral("Adjust darts if necessary and click \"Ok\" to continue.");
    else if (!recommendation.isEmpty())
        result += QStringLiteral("Recommend ") + recommendation + QStringLiteral(" next.");
    else if (left == 0)
        result += QStringLiteral("Game over?");
    else
        result += QStringLiteral("No recommendations.");
    return result;
}

QString turnStartHints(int left, bool doubledIn, int outRule, const CheckoutChart& chart)
{
    QString hints;
    const QString best = (left >= 1 && left <= 180) ? chart.text(outRule, left) : QString();
    if (!best.isEmpty())
        hints += lineBreak + lineBreak + QStringLiteral("Best Out: ") + best;
    else if (doubledIn)
        hints += lineBreak + lineBreak + QStringLiteral("Recommend T20 next.");
    if (!doubledIn)
        hints += lineBreak + lineBreak + QStringLiteral("You have not yet doubled in.");
    return hints;
}

const QStringList& didNotDoubleInTitles()
{
    static const QStringList titles = {QStringLiteral("Too bad..."), QStringLiteral("Nuts!"), QStringLiteral("Doh!"),
                                       QStringLiteral("Oh well..."), QStringLiteral("Ha-ha!")};
    return titles;
}

const QStringList& doubledInTitles()
{
    static const QStringList titles = {QStringLiteral("Hooray!"), QStringLiteral("Great!"),
                                       QStringLiteral("Faaan-tastic!"), QStringLiteral("Game on!"),
                                       QStringLiteral("Yes!")};
    return titles;
}

const QStringList& bustTitles()
{
    static const QStringList titles = {QStringLiteral("Too bad"), QStringLiteral("Rats!"), QStringLiteral("NOOO!!!"),
                                       QStringLiteral("Oh well..."), QStringLiteral("Ugh.")};
    return titles;
}

QString throwSummary(const QString& name, const QStringList& dartTexts, int points)
{
    QString list;
    for (qsizetype j = 0; j < dartTexts.size(); ++j) {
        if (j > 0)
            list += (j == dartTexts.size() - 1) ? QStringLiteral(", and ") : QStringLiteral(", ");
        list += dartTexts[j];
    }
    QString sentence = list + QStringLiteral(" for ") + QString::number(points) + QStringLiteral(" points.");
    if (dartTexts.size() < 3)
        sentence += QStringLiteral(" (dart(s) withheld)");
    return name + QStringLiteral(" threw: ") + sentence;
}

} // namespace tavlo
