#include "opponent/skillprofile.h"

#include "store/database.h"

#include <QSqlQuery>
#include <QVariant>

namespace tavlo {

std::optional<int> profileSampleCount(Database& db, int playerId)
{
    auto query = db.run(QStringLiteral("select count(*) as nsamptot from "
                                       "(select dist from gamesdarts where players_id = ? "
                                       "union select dist from statsthrows where players_id = ?)"),
                        {playerId, playerId});
    if (!query || !query->next())
        return std::nullopt;
    return column(*query, QStringLiteral("nsamptot")).toInt();
}

} // namespace tavlo
