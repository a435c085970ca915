#pragma once

// A player's checkout advice as the window keeps it: worked out on a worker
// from every recorded dart, and kept until new darts change the fit.

#include "match/checkoutchart.h"
#include "review/checkoutadvice.h"
#include "review/coach.h"
#include "store/advicestore.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

class BackgroundJob;
class Database;

// The chart's double-out routes by score (2 to 170), copied on the window's
// thread so that a worker reads its own.
using ChartRoutes = std::vector<Route>;

struct PlayerAdvice {
    int player = 0;
    // What the fit was made from, and the darts it counted.
    FitKey key;
    int darts = 0;
    // None below the darts the coach needs.
    std::optional<Scatter> scatter;
    std::shared_ptr<const CheckoutAdvice> advice;
    // The legs of 501 the player won and their darts.
    LegDarts legs;
    // The chart the advice was worked out against.
    ChartRoutes routes;
    Route chartRoute(int score) const
    {
        return score >= 0 && std::size_t(score) < routes.size() ? routes[std::size_t(score)] : Route{};
    }
};
ChartRoutes doubleOutRoutes(const CheckoutChart& chart);
// The solver's options that keep to the chart where it costs next to nothing.
CheckoutAdviceOptions chartOptions(const ChartRoutes& routes);

// The worker's whole job for one player: the kept sums that say whether
// `known` still holds, and if not the player's misses, their fit and the
// solution; and the won legs either way. stop is asked between the steps
// and within the solution; when it says so, or a statement failed, nothing
// comes back.
std::optional<PlayerAdvice> makePlayerAdvice(Database& db, int player, const ChartRoutes& routes,
                                             const PlayerAdvice* known, const std::function<bool()>& stop);

class AdviceKeeper : public QObject {
    Q_OBJECT
public:
    // How a job makes the advice: makePlayerAdvice unless told otherwise.
    using Maker = std::function<std::optional<PlayerAdvice>(Database& db, int player, const PlayerAdvice* known,
                                                            const std::function<bool()>& stop)>;

    AdviceKeeper(Database& db, const CheckoutChart& chart, QObject* parent = nullptr);
    ~AdviceKeeper() override;

    void setMaker(Maker maker) { m_maker = std::move(maker); }

    // Brings the player's advice up to date on a worker, unless a job for
    // the player runs already; what is kept stays readable meanwhile.
    void refresh(int player);
    // The kept advice of a player; none before the first job has ended.
    std::shared_ptr<const PlayerAdvice> advice(int player) const;
    bool working(int player) const;
    // Stops every job (another player's file, or the window closes).
    void cancelAll();

signals:
    // A job for the player has ended and what is kept is up to date.
    void adviceReady(int player);

private:
    Database& m_db;
    const CheckoutChart& m_chart;
    Maker m_maker;
    std::map<int, std::shared_ptr<const PlayerAdvice>> m_kept;
    std::map<int, std::shared_ptr<BackgroundJob>> m_jobs;
};

} // namespace tavlo
