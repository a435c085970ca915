/*
 * Works out a player's checkout advice on a background job and holds the latest result for each
 * player. By default the job gets its own copy of the chart's routes, reads the store, fits the
 * scatter and solves; the completion step then puts the result in m_kept and emits adviceReady.
 * While a job runs, readers go on getting the earlier advice through a shared pointer to a const
 * object.
 */
#include "review/advicekeeper.h"

#include "store/backgroundwork.h"
#include "store/database.h"
#include "store/reviewstore.h"

namespace tavlo {

ChartRoutes doubleOutRoutes(const CheckoutChart& chart)
{
    // Sized 171 so that a score is its own index up to 170; slots 0 and 1 keep empty routes.
    ChartRoutes routes(171);
    for (int s = 2; s <= 170; ++s)
        routes[std::size_t(s)] = chart.route(OutRule::Double, s);
    return routes;
}

CheckoutAdviceOptions chartOptions(const ChartRoutes& routes)
{
    CheckoutAdviceOptions options;
    // Captured by value, so the options stay usable after the caller's routes are gone.
    options.chartRoute = [routes](int score) {
        return score >= 0 && std::size_t(score) < routes.size() ? routes[std::size_t(score)] : Route{};
    };
    options.preferredFirstDart = [routes](int score) -> std::optional<DartScore> {
        if (score < 0 || std::size_t(score) >= routes.size() || routes[std::size_t(score)].isEmpty())
            return std::nullopt;
        return routes[std::size_t(score)].first();
    };
    return options;
}

std::optional<PlayerAdvice> makePlayerAdvice(Database& db, int player, const ChartRoutes& routes,
                                             const PlayerAdvice* known, const std::function<bool()>& stop)
{
    const auto stopped = [&] { return stop && stop(); };
    AdviceStore store(db);
    const std::optional<FitKey> key = store.fitKey(player);
    // Without a key the legs stay empty too, so the one test of legs below also guards the later
    // uses of *key.
    const std::optional<LegDarts> legs = key ? store.won501Legs(player) : std::nullopt;
    if (!legs || stopped())
        return std::nullopt;
    if (known && known->player == player && known->key == *key) {
        // The same key means the same fit, so the misses are not read again; the copy shares the
        // solution by pointer and only the legs are renewed.
        PlayerAdvice same = *known;
        same.legs = *legs;
        return same;
    }
    PlayerAdvice made;
    made.player = player;
    made.key = *key;
    made.legs = *legs;
    made.routes = routes;
    const std::optional<std::vector<BoardPoint>> misses = ReviewStore(db).misses(player);
    if (!misses || stopped())
        return std::nullopt;
    // Set before the early returns, so a result without a scatter still tells how many darts there
    // are.
    made.darts = int(misses->size());
    if (misses->size() < std::size_t(coachDartsNeeded))
        return made;
    made.scatter = fitScatter(*misses);
    if (stopped())
        return std::nullopt;
    if (!made.scatter)
        return made;
    CheckoutAdviceOptions options = chartOptions(routes);
    options.stop = stop;
    auto advice = std::make_shared<CheckoutAdvice>(checkoutAdvice(*made.scatter, options));
    // A stopped solution comes back with at most part of its scores filled, so it must not be
    // kept.
    if (stopped())
        return std::nullopt;
    made.advice = std::move(advice);
    return made;
}

AdviceKeeper::AdviceKeeper(Database& db, const CheckoutChart& chart, QObject* parent)
    : QObject(parent)
    , m_db(db)
    , m_chart(chart)
{
}

AdviceKeeper::~AdviceKeeper()
{
    cancelAll();
}

void AdviceKeeper::refresh(int player)
{
    if (player <= 0 || working(player))
        return;
    const std::shared_ptr<const PlayerAdvice> known = advice(player);
    auto result = std::make_shared<std::optional<PlayerAdvice>>();
    Maker maker = m_maker;
    if (!maker) {
        maker = [routes = doubleOutRoutes(m_chart)](Database& db, int p, const PlayerAdvice* k,
                                                    const std::function<bool()>& stop) {
            return makePlayerAdvice(db, p, routes, k, stop);
        };
    }
    // Fitting and solving take most of a second at a million darts: on a
    // worker, while the window answers; quitting cancels it.
    m_jobs[player] = startJob(
        m_db, this,
        [maker, player, known, result](Database& db, BackgroundJob& job) {
            *result = maker(db, player, known.get(), [&job] { return job.cancelled(); });
            // An empty result is a failure only if the job was not cancelled.
            return result->has_value() || job.cancelled();
        },
        [this, player, result](bool done, const QString& failure) {
            // Dropped first, so that a slot of adviceReady sees working() false and may call
            // refresh again.
            m_jobs.erase(player);
            if (!done) {
                m_db.reportFailureText(failure);
                return;
            }
            if (*result)
                m_kept[player] = std::make_shared<const PlayerAdvice>(std::move(**result));
            emit adviceReady(player);
        });
}

std::shared_ptr<const PlayerAdvice> AdviceKeeper::advice(int player) const
{
    const auto found = m_kept.find(player);
    return found == m_kept.end() ? nullptr : found->second;
}

bool AdviceKeeper::working(int player) const
{
    const auto found = m_jobs.find(player);
    return found != m_jobs.end() && found->second && !found->second->ended();
}

void AdviceKeeper::cancelAll()
{
    for (auto& [player, job] : m_jobs)
        if (job)
            job->cancel();
    m_jobs.clear();
}

} // namespace tavlo
