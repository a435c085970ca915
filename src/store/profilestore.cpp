#include "store/profilestore.h"

#include "store/database.h"

#include <QVariant>

namespace tavlo {

std::optional<int> ProfileStore::sampleCount(int playerId)
{
    auto query = m_db.run(QStringLiteral("select count(*) as nsamptot from "
                                         "(select dist from gamesdarts where players_id = ? "
                                         "union select dist from statsthrows where players_id = ?)"),
                          {playerId, playerId});
    if (!query || !query->next())
        return std::nullopt;
    return column(*query, QStringLiteral("nsamptot")).toInt();
}

} // namespace tavlo
