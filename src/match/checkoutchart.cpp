#include "match/checkoutchart.h"

#include "store/database.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <compare>

namespace tavlo {

namespace {

constexpr int lowestScore = 1;
constexpr int highestScore = 180;
constexpr int maxDarts = 3;

// How the solver chooses among the routes with the fewest darts.
//
// 1. A route whose last dart is on the bull (S25 or D25) only when no other
//    route of that many darts finishes.
// 2. The lowest cost. Every dart has a cost (lower is better):
//      treble n          20 x (20 - n)      T20 0, T19 20, T18 40, ...
//      single n          80 + 3 x (20 - n)  S20 80 ... S1 137
//      outer bull        200
//      inner bull        240
//      double n          240 + 3 x (20 - n)
//    The big trebles come first; a single, the easiest bed to hit when a
//    small score is wanted, costs about as much as treble 16, a small single
//    more than a big one; the bull and the doubles are set-up darts of last
//    resort.
//    Double out: the finishing double costs 20 x its place in
//    finishingDoubles; the set-up dart just before it counts once and, in a
//    three-dart route, the first dart counts twice, so that a route starts
//    on treble 20 unless treble 20 leaves a clearly worse two-dart finish.
//    One step down the doubles order weighs as much as one step down the
//    trebles, or about seven numbers down the singles.
//    Single out: the sum of the costs of the darts, wherever they stand.
// 3. The higher-scoring dart first, then the higher multiplier first: with
//    single out "T20, S1" rather than "S1, T20" and "T20, T20, T17" rather
//    than "T17, T20, T20".
//
// Under both rules this makes the chart consistent: after the first dart of
// a route, the rest of it is the route for the score then left.

// The doubles players are taught to leave, best first; the bull last (it is
// only used when rule 1 allows it).
constexpr std::array<int, 21> finishingDoubles{20, 16, 8, 10, 12, 18, 4, 14, 6, 2, 19,
                                               17, 15, 13, 11, 9,  7, 5, 3,  1, bullNumber};

int finishingDoublePlace(int number)
{
    for (int i = 0; i < int(finishingDoubles.size()); ++i) {
        if (finishingDoubles[i] == number)
            return i;
    }
    return int(finishingDoubles.size());
}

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

int routeCost(const Route& route, int outRule)
{
    if (outRule != doubleOut) {
        int cost = 0;
        for (DartScore dart : route)
            cost += dartCost(dart);
        return cost;
    }
    const qsizetype last = route.size() - 1;
    int cost = 20 * finishingDoublePlace(route[last].number);
    if (last >= 1)
        cost += dartCost(route[last - 1]);
    if (last == 2)
        cost += 2 * dartCost(route[0]);
    return cost;
}

// Orders routes of the same number of darts: the smaller key is the better route.
struct RouteKey {
    bool endsOnBull = false;
    int cost = 0;
    std::array<int, 2 * maxDarts> throwingOrder{};
    auto operator<=>(const RouteKey&) const = default;
};

RouteKey routeKey(const Route& route, int outRule)
{
    RouteKey key;
    key.endsOnBull = route.last().number == bullNumber;
    key.cost = routeCost(route, outRule);
    for (qsizetype i = 0; i < route.size(); ++i) {
        key.throwingOrder[2 * i] = -route[i].points();
        key.throwingOrder[2 * i + 1] = -route[i].multiplier;
    }
    return key;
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

// Keeps in `best` the best of the routes of exactly `darts` darts that
// finish `left` after the set-up darts already in `setUp`.
void searchRoutes(int left, int darts, int outRule, Route& setUp, Route& best, RouteKey& bestKey)
{
    if (setUp.size() == darts - 1) {
        for (DartScore last : boardDarts()) {
            if (last.points() != left || (outRule == doubleOut && last.multiplier != 2))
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
        if (dart.points() >= left)
            continue;
        setUp.append(dart);
        searchRoutes(left - dart.points(), darts, outRule, setUp, best, bestKey);
        setUp.removeLast();
    }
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

bool validOutRule(int outRule) { return outRule == singleOut || outRule == doubleOut; }

// The column text of a score: never null, which the table would refuse.
QString storedCode(int points, int outRule)
{
    const QString code = routeCode(solveCheckout(points, outRule));
    return code.isNull() ? QStringLiteral("") : code;
}

} // namespace

Route solveCheckout(int points, int outRule)
{
    if (points < lowestScore || points > highestScore)
        return {};
    for (int darts = 1; darts <= maxDarts; ++darts) {
        Route setUp;
        Route best;
        RouteKey bestKey;
        searchRoutes(points, darts, outRule, setUp, best, bestKey);
        if (!best.isEmpty())
            return best;
    }
    return {};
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

// The solver's routes for every score; inside the caller's transaction.
static bool insertSolvedRoutes(Database& db)
{
    for (int points = lowestScore; points <= highestScore; ++points) {
        const auto inserted =
            db.run(QStringLiteral("insert into outchart (points, singleout, doubleout) values (?, ?, ?)"),
                   {points, storedCode(points, singleOut), storedCode(points, doubleOut)});
        if (!inserted)
            return false;
    }
    return true;
}

bool ensureCheckoutChart(Database& db)
{
    auto count = db.run(QStringLiteral("select count(*) as nrows from outchart"));
    if (!count || !count->next())
        return false;
    if (column(*count, QStringLiteral("nrows")).toInt() > 0)
        return true;
    count.reset();
    return db.inTransaction([&db] { return insertSolvedRoutes(db); });
}

bool replaceCheckoutChart(Database& db)
{
    return db.inTransaction([&db] {
        return db.run(QStringLiteral("delete from outchart")) && insertSolvedRoutes(db);
    });
}

bool CheckoutChart::load(Database& db)
{
    m_routes = {};
    m_texts = {};
    auto query = db.run(QStringLiteral("select * from outchart order by points"));
    if (!query)
        return false;
    const std::array<QString, 2> columns{QStringLiteral("singleout"), QStringLiteral("doubleout")};
    while (query->next()) {
        const int points = column(*query, QStringLiteral("points")).toInt();
        if (points < lowestScore || points > highestScore)
            continue;
        for (int outRule : {singleOut, doubleOut}) {
            const QString code = column(*query, columns[outRule]).toString();
            m_routes[outRule][points] = parseRouteCode(code);
            if (!code.isEmpty())
                m_texts[outRule][points] = code.split(QLatin1Char(',')).join(QStringLiteral(", "));
        }
    }
    return true;
}

Route CheckoutChart::route(int outRule, int points) const
{
    if (!validOutRule(outRule) || points < lowestScore || points > highestScore)
        return {};
    return m_routes[outRule][points];
}

QString CheckoutChart::text(int outRule, int points) const
{
    if (!validOutRule(outRule) || points < lowestScore || points > highestScore)
        return {};
    return m_texts[outRule][points];
}

Route CheckoutChart::checkoutRoute(int left, int outRule) const
{
    const Route treble20{{3, 20}};
    if (left > highestScore || (outRule == doubleOut && left > 170))
        return treble20;
    if (left > 1) {
        const Route stored = route(outRule, left);
        return stored.isEmpty() ? treble20 : stored;
    }
    return {{0, 0}};
}

} // namespace tavlo
