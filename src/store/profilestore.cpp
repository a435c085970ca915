#include "store/profilestore.h"

#include "store/database.h"

#include <QVariant>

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

} // namespace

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
