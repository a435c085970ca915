#pragma once

#include "board/geometry.h"

#include <QList>
#include <QString>

#include <array>

namespace tavlo {

class Database;

// Out rules: any dart may finish ("singleout"), or the last dart must be a
// double, the bull counting as D25 ("doubleout"); numbered as the chart's
// two columns.
enum class OutRule { Single = 0, Double = 1 };

using Route = QList<DartScore>;

// The best route of at most three darts that finishes exactly `points`
// (1 to 180) under the out rule; empty when there is none. Fewest darts
// first. With double out a finish on the bull only when no other double
// finishes in three darts or fewer, then the double players are taught to
// finish on (D20, D16, D8, D10, D12, D18, D4, ...), then the set-up darts:
// singles where they do, larger trebles first. With single out the darts
// are thrown the higher-scoring first.
Route solveCheckout(int points, OutRule outRule);

// "T20,T19,D12": the route as the chart stores it; "" for none.
QString routeCode(const Route& route);
// The darts of a stored route ("S", "D" or "T" and the number), in order;
// a part with any other first letter gets multiplier 0.
Route parseRouteCode(const QString& code);

// The double-out route of the printed checkout tables players learn from
// (2 to 170; see standardcheckouts.cpp): fewest darts, on the bull only
// where no other double finishes in three darts or fewer, or where the bull
// alone finishes (50). Empty for a score no three darts finish on a double.
Route standardCheckout(int points);
// The same route as the chart stores it; "" for none.
QString standardCheckoutCode(int points);

// The program's chart: for 1 to 180 the solver's single-out route and the
// standard double-out route. Its version grows whenever a route of it
// changes, so that a file holding an older chart gets this one.
constexpr int checkoutChartVersion = 1;

// Writes the program's chart into `outchart` when the table is empty or
// holds an older version of the chart (the file records which); leaves a
// chart of this version alone. False when a statement failed (the database
// has reported it).
bool ensureCheckoutChart(Database& db);
// Replaces every row of `outchart` by the program's chart, in one
// transaction: for files whose chart an older version wrote.
bool replaceCheckoutChart(Database& db);

// The chart read from the database at start-up.
class CheckoutChart {
public:
    // Reads every row of `outchart`; false when the statement failed.
    bool load(Database& db);

    // The stored route and its text ("T20, T19, D12"); empty for none.
    Route route(OutRule outRule, int points) const;
    QString text(OutRule outRule, int points) const;

    // The recommended darts for a score left, never empty: treble 20 above
    // 180 (above 170 with double out) or when the chart has no route,
    // (0, 0) for 1 or less.
    Route checkoutRoute(int left, OutRule outRule) const;

private:
    std::array<std::array<Route, 181>, 2> m_routes;
    std::array<std::array<QString, 181>, 2> m_texts;
};

} // namespace tavlo
