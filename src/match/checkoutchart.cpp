#include "match/checkoutchart.h"

#include "store/chartstore.h"

#include <QStringList>

#include <compare>

namespace tavlo {

namespace {

constexpr int lowestScore = 1;
constexpr int highestScore = 180;
constexpr int maxDarts = 3;

// How the solver chooses a route.
//
// Single out: the fewest darts, then the lowest sum of the dart costs below,
// and the darts are thrown the higher-scoring first, then the higher
// multiplier first ("T20, S1" rather than "S1, T20").
//
// Double out:
// 1. A route that finishes on the bull only when no other double finishes
//    the score in three darts or fewer.
// 2. The fewest darts.
// 3. The finishing double, in the order of finishingDoubles.
// 4. The set-up darts, which are singles and trebles (the doubles are kept
//    for the finish), thrown the higher-scoring first:
//    a. as few trebles as the route needs;
//    b. when the first dart is a treble, one that lands in its single still
//       leaves a finish for the darts that remain;
//    c. the larger set-up darts first.
//
// Under both rules, after the first dart of a route the rest of it is the
// route for the score then left, unless the route finishes on the bull.

// The doubles players are taught to leave, best first.
constexpr std::array<int, 20> finishingDoubles{20, 16, 8, 10, 12, 18, 4, 14, 6, 2,
                                               19, 17, 15, 13, 11, 9, 7, 5, 3, 1};

int finishingDoublePlace(int number)
{
    for (int i = 0; i < int(finishingDoubles.size()); ++i) {
        if (finishingDoubles[i] == number)
            return i;
    }
    return int(finishingDoubles.size());
}

// Single out: the big trebles first; a single, the easiest bed to hit when a
// small score is wanted, costs about as much as treble 16, a small single
// more than a big one; the bulls and the doubles last.
int dartCost(DartScore dart)
{
    if (dart.number == bullNumber)
        return dart.multiplier == 1 ? 200 : 240;
    const int below20 = 20 - dart.number;
    switch (dart.multiplier) {
    case 3: return 20 * below20;
    case 1: return 80 + 3 * below20;
    default: return 240 + 3 * below20;
    }
}

// Every dart the board can score: S, D and T of 1 to 20, the outer and the inner bull.
const QList<DartScore>& boardDarts()
{
    static const QList<DartScore> darts = [] {
        QList<DartScore> list;
        for (int number = 1; number <= 20; ++number) {
            for (int multiplier = 1; multiplier <= 3; ++multiplier)
                list.append({multiplier, number});
        }
        list.append({1, bullNumber});
        list.append({2, bullNumber});
        return list;
    }();
    return darts;
}

// The fewest darts that finish each score on a double (the bull included);
// 0 when three darts cannot.
const std::array<int, highestScore + 1>& fewestDoubleOutDarts()
{
    static const std::array<int, highestScore + 1> fewest = [] {
        std::array<int, highestScore + 1> table{};
        for (DartScore last : boardDarts()) {
            if (last.multiplier == 2)
                table[last.points()] = 1;
        }
        for (int darts = 2; darts <= maxDarts; ++darts) {
            std::array<int, highestScore + 1> next = table;
            for (int left = lowestScore; left <= highestScore; ++left) {
                if (table[left] != darts - 1)
                    continue;
                for (DartScore first : boardDarts()) {
                    const int points = left + first.points();
                    if (points <= highestScore && next[points] == 0)
                        next[points] = darts;
                }
            }
            table = next;
        }
        return table;
    }();
    return fewest;
}

bool finishesWithin(int left, int darts)
{
    if (left < lowestScore || left > highestScore)
        return false;
    const int fewest = fewestDoubleOutDarts()[left];
    return fewest > 0 && fewest <= darts;
}

// Orders routes of the same number of darts: the smaller key is the better route.
struct RouteKey {
    int finishingDouble = 0;
    int setUpTrebles = 0;
    bool missLeavesNoFinish = false;
    int cost = 0;
    std::array<int, 2 * maxDarts> throwingOrder{};
    auto operator<=>(const RouteKey&) const = default;
};

RouteKey routeKey(const Route& route, OutRule outRule)
{
    RouteKey key;
    for (qsizetype i = 0; i < route.size(); ++i) {
        key.throwingOrder[2 * i] = -route[i].points();
        key.throwingOrder[2 * i + 1] = -route[i].multiplier;
    }
    if (outRule != OutRule::Double) {
        for (DartScore dart : route)
            key.cost += dartCost(dart);
        return key;
    }
    key.finishingDouble = finishingDoublePlace(route.last().number);
    for (qsizetype i = 0; i + 1 < route.size(); ++i)
        key.setUpTrebles += route[i].multiplier == 3 ? 1 : 0;
    const DartScore first = route.first();
    if (route.size() > 1 && first.multiplier == 3) {
        int points = 0;
        for (DartScore dart : route)
            points += dart.points();
        key.missLeavesNoFinish = !finishesWithin(points - first.number, int(route.size()) - 1);
    }
    return key;
}

// Which darts may finish a route.
enum class Finish { anyDart, doubleOffTheBull, bull };

bool mayFinish(DartScore dart, Finish finish)
{
    switch (finish) {
    case Finish::anyDart: return true;
    case Finish::doubleOffTheBull: return dart.multiplier == 2 && dart.number != bullNumber;
    case Finish::bull: return dart.multiplier == 2 && dart.number == bullNumber;
    }
    return false;
}

// Darts are thrown the higher-scoring first, then the higher multiplier first.
bool throwsBefore(DartScore earlier, DartScore later)
{
    return earlier.points() > later.points()
           || (earlier.points() == later.points() && earlier.multiplier >= later.multiplier);
}

// Keeps in `best` the best of the routes of exactly `darts` darts that
// finish `left` after the set-up darts already in `setUp`.
void searchRoutes(int left, int darts, OutRule outRule, Finish finish, Route& setUp, Route& best, RouteKey& bestKey)
{
    if (setUp.size() == darts - 1) {
        for (DartScore last : boardDarts()) {
            if (last.points() != left || !mayFinish(last, finish))
                continue;
            if (outRule != OutRule::Double && !setUp.isEmpty() && !throwsBefore(setUp.last(), last))
                continue;
            Route route = setUp;
            route.append(last);
            const RouteKey key = routeKey(route, outRule);
            if (best.isEmpty() || key < bestKey) {
                best = route;
                bestKey = key;
            }
        }
        return;
    }
    for (DartScore dart : boardDarts()) {
        if (dart.points() >= left || (outRule == OutRule::Double && dart.multiplier == 2))
            continue;
        if (!setUp.isEmpty() && !throwsBefore(setUp.last(), dart))
            continue;
        setUp.append(dart);
        searchRoutes(left - dart.points(), darts, outRule, finish, setUp, best, bestKey);
        setUp.removeLast();
    }
}

Route shortestRoute(int points, OutRule outRule, Finish finish)
{
    for (int darts = 1; darts <= maxDarts; ++darts) {
        Route setUp;
        Route best;
        RouteKey bestKey;
        searchRoutes(points, darts, outRule, finish, setUp, best, bestKey);
        if (!best.isEmpty())
            return best;
    }
    return {};
}

QChar multiplierLetter(int multiplier)
{
    switch (multiplier) {
    case 1: return QLatin1Char('S');
    case 2: return QLatin1Char('D');
    case 3: return QLatin1Char('T');
    default: return QLatin1Char('X'); // read back with multiplier 0
    }
}

int letterMultiplier(QChar letter)
{
    if (letter == QLatin1Char('S'))
        return 1;
    if (letter == QLatin1Char('D'))
        return 2;
    if (letter == QLatin1Char('T'))
        return 3;
    return 0;
}

bool validOutRule(OutRule outRule) { return outRule == OutRule::Single || outRule == OutRule::Double; }

std::size_t column(OutRule outRule) { return static_cast<std::size_t>(outRule); }

} // namespace

Route solveCheckout(int points, OutRule outRule)
{
    if (points < lowestScore || points > highestScore)
        return {};
    if (outRule != OutRule::Double)
        return shortestRoute(points, outRule, Finish::anyDart);
    const Route offTheBull = shortestRoute(points, outRule, Finish::doubleOffTheBull);
    return offTheBull.isEmpty() ? shortestRoute(points, outRule, Finish::bull) : offTheBull;
}

QString routeCode(const Route& route)
{
    QStringList parts;
    for (DartScore dart : route)
        parts.append(multiplierLetter(dart.multiplier) + QString::number(dart.number));
    return parts.join(QLatin1Char(','));
}

Route parseRouteCode(const QString& code)
{
    Route route;
    if (code.isEmpty())
        return route;
    for (const QString& part : code.split(QLatin1Char(','))) {
        const int multiplier = part.isEmpty() ? 0 : letterMultiplier(part.front());
        route.append({multiplier, part.mid(1).toInt()});
    }
    return route;
}

// The program's routes for every score, as the chart stores them.
static QList<ChartRow> chartRows()
{
    QList<ChartRow> rows;
    for (int points = lowestScore; points <= highestScore; ++points)
        rows.append({points, routeCode(solveCheckout(points, OutRule::Single)), standardCheckoutCode(points)});
    return rows;
}

bool ensureCheckoutChart(Database& db)
{
    ChartStore store(db);
    const std::optional<int> count = store.rowCount();
    if (!count)
        return false;
    const std::optional<int> version = store.chartVersion();
    if (!version)
        return false;
    if (*count > 0 && *version >= checkoutChartVersion)
        return true;
    return store.replaceChart(chartRows(), checkoutChartVersion);
}

bool replaceCheckoutChart(Database& db)
{
    return ChartStore(db).replaceChart(chartRows(), checkoutChartVersion);
}

bool CheckoutChart::load(Database& db)
{
    m_routes = {};
    m_texts = {};
    const auto rows = ChartStore(db).rows();
    if (!rows)
        return false;
    for (const ChartRow& row : *rows) {
        if (row.points < lowestScore || row.points > highestScore)
            continue;
        for (OutRule outRule : {OutRule::Single, OutRule::Double}) {
            const QString& code = outRule == OutRule::Single ? row.singleOut : row.doubleOut;
            m_routes[column(outRule)][row.points] = parseRouteCode(code);
            if (!code.isEmpty())
                m_texts[column(outRule)][row.points] = code.split(QLatin1Char(',')).join(QStringLiteral(", "));
        }
    }
    return true;
}

Route CheckoutChart::route(OutRule outRule, int points) const
{
    if (!validOutRule(outRule) || points < lowestScore || points > highestScore)
        return {};
    return m_routes[column(outRule)][points];
}

QString CheckoutChart::text(OutRule outRule, int points) const
{
    if (!validOutRule(outRule) || points < lowestScore || points > highestScore)
        return {};
    return m_texts[column(outRule)][points];
}

Route CheckoutChart::checkoutRoute(int left, OutRule outRule) const
{
    const Route treble20{{3, 20}};
    if (left > highestScore || (outRule == OutRule::Double && left > 170))
        return treble20;
    if (left > 1) {
        const Route stored = route(outRule, left);
        return stored.isEmpty() ? treble20 : stored;
    }
    return {{0, 0}};
}

} // namespace tavlo
