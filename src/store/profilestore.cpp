#include "store/profilestore.h"

#include "store/database.h"

#include <QVariant>

#include <algorithm>
#include <map>

namespace tavlo {

namespace {

// Every recorded dart of the player once: the game darts and the practice
// darts whose target still exists. UNION ALL keeps equal distances apart, so
// each dart weighs the same in the profile.
const QString playerDistances = QStringLiteral(
    "select g.dist as dist from gamesdarts g where g.players_id = ? "
    "union all "
    "select s.dist as dist from statsthrows s join statstargets t on t.id = s.statstargets_id "
    "where s.players_id = ?");

// distcounts.bucket of a distance: its 1/16 pixels, which a product by a
// power of two gives exactly.
constexpr double bucketsPerPixel = 16.0;

long long bucketOf(double dist)
{
    return static_cast<long long>(dist * bucketsPerPixel);
}

// The player's distances as the kept counts give them: per bucket the
// number and sum, and a bucket's distances read in order when the profile
// asks for one of them.
class KeptDistances : public OrderedDistances {
public:
    struct Bucket {
        long long bucket;
        std::size_t count;
        std::size_t before; // distances in the buckets below
    };

    KeptDistances(Database& db, int playerId) : m_db(db), m_playerId(playerId) {}

    bool read()
    {
        auto rows = m_db.run(QStringLiteral("select bucket, nsamp, distsum from distcounts"
                                            " where players_id = ? and nsamp > 0 order by bucket"),
                             {m_playerId});
        if (!rows)
            return false;
        while (rows->next()) {
            const std::size_t count = rows->value(1).toULongLong();
            m_buckets.push_back({rows->value(0).toLongLong(), count, m_size});
            m_size += count;
            m_sum += rows->value(2).toDouble();
        }
        return true;
    }
    bool failed() const { return m_failed; }

    std::size_t size() const override { return m_size; }
    double sum() const override { return m_sum; }
    double at(std::size_t index) const override
    {
        const auto b = std::upper_bound(m_buckets.begin(), m_buckets.end(), index,
                                        [](std::size_t i, const Bucket& x) { return i < x.before; })
            - 1;
        const std::vector<double>& values = valuesOf(*b);
        const std::size_t within = index - b->before;
        return within < values.size() ? values[within] : 0.0;
    }
    std::size_t countAtMost(double value) const override
    {
        return countUpTo(value, [](const std::vector<double>& v, double x) {
            return std::size_t(std::upper_bound(v.begin(), v.end(), x) - v.begin());
        });
    }
    std::size_t countBelow(double value) const override
    {
        return countUpTo(value, [](const std::vector<double>& v, double x) {
            return std::size_t(std::lower_bound(v.begin(), v.end(), x) - v.begin());
        });
    }

private:
    template<typename Within>
    std::size_t countUpTo(double value, Within within) const
    {
        const long long bucket = bucketOf(value);
        const auto b = std::lower_bound(m_buckets.begin(), m_buckets.end(), bucket,
                                        [](const Bucket& x, long long k) { return x.bucket < k; });
        if (b == m_buckets.end())
            return m_size;
        if (b->bucket != bucket)
            return b->before;
        return b->before + within(valuesOf(*b), value);
    }

    // The distances of one bucket, game and practice darts together, in
    // ascending order; the same darts distcounts counts.
    const std::vector<double>& valuesOf(const Bucket& b) const
    {
        auto found = m_values.find(b.bucket);
        if (found != m_values.end())
            return found->second;
        std::vector<double>& values = m_values[b.bucket];
        const double low = double(b.bucket) / bucketsPerPixel;
        const double high = double(b.bucket + 1) / bucketsPerPixel;
        // The program never leaves a practice dart without its target, so
        // the distances are first read from the index alone; only when they
        // are more than the bucket counts are the targets looked up.
        const QString game = QStringLiteral("select dist from gamesdarts where players_id = ? and dist >= ? and dist < ?");
        const QString practice = QStringLiteral(" union all select d.dist from statsthrows d");
        const QString where = QStringLiteral(" where d.players_id = ? and d.dist >= ? and d.dist < ?");
        const QVariantList bounds{m_playerId, low, high, m_playerId, low, high};
        if (!read(game + practice + where, bounds, values))
            return values;
        if (values.size() != b.count) {
            values.clear();
            if (!read(game + practice + QStringLiteral(" join statstargets t on t.id = d.statstargets_id") + where,
                      bounds, values))
                return values;
        }
        std::sort(values.begin(), values.end());
        if (values.size() != b.count)
            m_failed = true;
        return values;
    }

    bool read(const QString& sql, const QVariantList& bounds, std::vector<double>& values) const
    {
        auto rows = m_db.run(sql, bounds);
        if (!rows) {
            m_failed = true;
            return false;
        }
        while (rows->next())
            values.push_back(rows->value(0).toDouble());
        return true;
    }

    Database& m_db;
    int m_playerId;
    std::vector<Bucket> m_buckets;
    std::size_t m_size = 0;
    double m_sum = 0.0;
    mutable std::map<long long, std::vector<double>> m_values;
    mutable bool m_failed = false;
};

} // namespace

bool ProfileStore::readKeptDistances(int playerId, const std::function<void(const OrderedDistances&)>& use)
{
    KeptDistances kept(m_db, playerId);
    if (!kept.read())
        return false;
    use(kept);
    return !kept.failed();
}

std::optional<int> ProfileStore::sampleCount(int playerId)
{
    auto query = m_db.run(QStringLiteral("select count(*) as nsamptot from (") + playerDistances
                              + QStringLiteral(")"),
                          {playerId, playerId});
    if (!query || !query->next())
        return std::nullopt;
    return column(*query, QStringLiteral("nsamptot")).toInt();
}

std::optional<std::vector<double>> ProfileStore::distances(int playerId)
{
    auto query = m_db.run(playerDistances + QStringLiteral(" order by dist"), {playerId, playerId});
    if (!query)
        return std::nullopt;
    std::vector<double> result;
    while (query->next())
        result.push_back(column(*query, QStringLiteral("dist")).toDouble());
    return result;
}

} // namespace tavlo
