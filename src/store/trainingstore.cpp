#include "store/trainingstore.h"

#include "store/database.h"
#include "store/playerstore.h"
#include "store/storedtimes.h"
#include "store/storedvalues.h"

#include <QVariant>

#include <cmath>

namespace tavlo {

using stored::storedDateTime;
using stored::targetRingNumber;
using stored::targetRingOfNumber;

namespace {

// The ring a target row is kept under: the bull as practice keeps it (25 in
// ring 1, hit by either bull), whatever ring of it the game aimed at; the
// link row keeps the ring the game aimed at.
int targetRowRing(const StoredTrainingDart& dart)
{
    return dart.targetValue == bullNumber ? targetRingNumber(TargetRing::Single) : targetRingNumber(dart.targetRing);
}

// The distance from the target's aim point, as the practice drill measures
// its darts: from the middle of the target, the centre for the bull.
double distanceFromAim(const StoredTrainingDart& dart)
{
    const BoardPoint aim = dart.targetValue == bullNumber ? BoardPoint{} : aimPoint(dart.targetRing, dart.targetValue);
    return std::hypot(dart.at.x - aim.x, dart.at.y - aim.y);
}

bool sameTarget(const StoredTrainingDart& a, const StoredTrainingDart& b)
{
    return a.targetValue == b.targetValue && a.targetRing == b.targetRing;
}

// A write that finds no unfinished game of the player's: when the player has
// gone (the game going with them) it leaves the rollback and the telling to
// the policy of writes for a player, which finds them gone; otherwise it
// fails.
bool noTraining(Database& db, int playerId)
{
    auto present = db.run(QStringLiteral("select exists (select 1 from players where id = ?) and not exists "
                                         "(select 1 from retiredplayers where players_id = ?)"),
                          {playerId, playerId});
    return present && present->next() && !present->value(0).toBool();
}

// Whether the game is the player's and under way; failed says a statement
// failed.
bool underWay(Database& db, int trainingId, int playerId, bool* failed)
{
    auto game = db.run(QStringLiteral("select 1 from trainings where id = ? and players_id = ? and score is null"),
                       {trainingId, playerId});
    *failed = !game;
    return game && game->next();
}

// One target row with its darts, numbered from 0, and its link to the game.
bool insertRun(Database& db, int trainingId, int playerId, const QString& now, const QList<StoredTrainingDart>& darts,
               qsizetype first, qsizetype end)
{
    const StoredTrainingDart& aimedAt = darts[first];
    auto target = db.run(QStringLiteral("insert into statstargets (creationdate, players_id, targetValue, targetRing) "
                                        "values (?, ?, ?, ?)"),
                         {now, playerId, aimedAt.targetValue, targetRowRing(aimedAt)});
    if (!target)
        return false;
    const int targetId = target->lastInsertId().toInt();
    target.reset();
    if (!db.run(QStringLiteral("insert into trainingtargets (trainings_id, statstargets_id, targetring) "
                               "values (?, ?, ?)"),
                {trainingId, targetId, targetRingNumber(aimedAt.targetRing)}))
        return false;
    for (qsizetype i = first; i < end; ++i) {
        const StoredTrainingDart& d = darts[i];
        const stored::RingAndScore landed =
            stored::practiceRingAndScore(ringAndNumber(pointRadius(d.at.x, d.at.y), pointAngle(d.at.x, d.at.y)));
        if (!db.run(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, "
                                   "ring) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {playerId, targetId, int(i - first), d.at.x, d.at.y, distanceFromAim(d), landed.score,
                     landed.ring}))
            return false;
    }
    return true;
}

} // namespace

std::optional<int> TrainingStore::startTraining(int playerId, StoredTrainingKind kind)
{
    return insertForPlayer(m_db, playerId,
                           QStringLiteral("insert into trainings (creationdate, players_id, kind, variant) "
                                          "values (?, ?, ?, ?)"),
                           {localTimestamp(), playerId, kind.kind, kind.variant});
}

WriteResult TrainingStore::addSet(int trainingId, int playerId, const QList<StoredTrainingDart>& darts)
{
    return writeForPlayer(m_db, playerId, [&] {
        bool failed = false;
        if (!underWay(m_db, trainingId, playerId, &failed))
            return !failed && noTraining(m_db, playerId);
        // One time for the whole set, as a practice set's target has.
        const QString now = localTimestamp();
        for (qsizetype first = 0; first < darts.size();) {
            qsizetype end = first + 1;
            while (end < darts.size() && sameTarget(darts[end], darts[first]))
                ++end;
            if (!insertRun(m_db, trainingId, playerId, now, darts, first, end))
                return false;
            first = end;
        }
        auto counted = m_db.run(QStringLiteral("update trainings set darts = darts + ? where id = ?"),
                                {int(darts.size()), trainingId});
        return counted && counted->numRowsAffected() == 1;
    });
}

WriteResult TrainingStore::finishTraining(int trainingId, int playerId, int score, int darts)
{
    return writeForPlayer(m_db, playerId, [&] {
        auto updated = m_db.run(QStringLiteral("update trainings set score = ?, darts = ? "
                                               "where id = ? and players_id = ? and score is null"),
                                {score, darts, trainingId, playerId});
        return updated && (updated->numRowsAffected() == 1 || noTraining(m_db, playerId));
    });
}

std::optional<std::optional<int>> TrainingStore::personalBest(int playerId, StoredTrainingKind kind,
                                                              bool lowerIsBetter)
{
    // The games under way have no score, which min and max pass over: the
    // index gives the first or last score of the kind at once.
    auto query = m_db.run(QStringLiteral("select %1(score) from trainings where players_id = ? and kind = ? "
                                         "and variant = ?")
                              .arg(lowerIsBetter ? QLatin1String("min") : QLatin1String("max")),
                          {playerId, kind.kind, kind.variant});
    if (!query || !query->next())
        return std::nullopt;
    const QVariant best = query->value(0);
    return std::make_optional(best.isNull() ? std::nullopt : std::optional<int>(best.toInt()));
}

std::optional<QList<TrainingRecord>> TrainingStore::finishedGames(int playerId, StoredTrainingKind kind)
{
    auto query = m_db.run(QStringLiteral("select id, creationdate, score, darts from trainings where players_id = ? "
                                         "and kind = ? and variant = ? and score is not null order by id"),
                          {playerId, kind.kind, kind.variant});
    if (!query)
        return std::nullopt;
    QList<TrainingRecord> games;
    while (query->next()) {
        games.append({query->value(0).toInt(), storedDateTime(query->value(1).toString()), query->value(2).toInt(),
                      query->value(3).toInt()});
    }
    return games;
}

std::optional<QList<StoredTrainingDart>> TrainingStore::trainingDarts(int trainingId)
{
    // The link rows by the game, in the order of their target rows, and each
    // target's darts in the order they were thrown. A cleared player's games
    // have no darts to read, as none of their figures has.
    auto query = m_db.run(QStringLiteral("select t.targetValue, l.targetring, d.x, d.y from trainings g "
                                         "cross join trainingtargets l on l.trainings_id = g.id "
                                         "cross join statstargets t on t.id = l.statstargets_id "
                                         "cross join statsthrows d on d.statstargets_id = t.id "
                                         "where g.id = ? and g.players_id not in "
                                         "(select players_id from retiredplayers) "
                                         "order by l.statstargets_id, d.seq, d.id"),
                          {trainingId});
    if (!query)
        return std::nullopt;
    QList<StoredTrainingDart> darts;
    while (query->next()) {
        StoredTrainingDart dart;
        dart.targetValue = query->value(0).toInt();
        dart.targetRing = targetRingOfNumber(query->value(1).toInt()).value_or(TargetRing::Single);
        dart.at = {query->value(2).toDouble(), query->value(3).toDouble()};
        darts.append(dart);
    }
    return darts;
}

std::optional<QList<PlayedTraining>> TrainingStore::playedTrainings(int playerId)
{
    auto query = m_db.run(QStringLiteral("select kind, variant, count(*), max(id) from trainings "
                                         "where players_id = ? and score is not null "
                                         "group by kind, variant order by kind, variant"),
                          {playerId});
    if (!query)
        return std::nullopt;
    QList<PlayedTraining> played;
    while (query->next()) {
        played.append({{query->value(0).toInt(), query->value(1).toInt()}, query->value(2).toInt(),
                       query->value(3).toInt()});
    }
    return played;
}

} // namespace tavlo
