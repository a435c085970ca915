#include "store/matchstore.h"

// Placeholder until the statements are written: every write stores nothing
// and succeeds, every read finds nothing.
namespace tavlo {

std::optional<int> MatchStore::insertMatch(int, GameType, SkillLevel, const QString&, MatchFormat)
{
    return 1;
}

WriteResult MatchStore::addLeg(int, int, const StoredLeg&)
{
    return WriteResult::Stored;
}

WriteResult MatchStore::removeLastLeg(int, int)
{
    return WriteResult::Stored;
}

WriteResult MatchStore::finishMatch(int, int, MatchResult)
{
    return WriteResult::Stored;
}

std::optional<int> MatchStore::matchCount(int)
{
    return 0;
}

std::optional<QList<MatchEntry>> MatchStore::matchPage(int, std::optional<int>, int)
{
    return QList<MatchEntry>{};
}

std::optional<StoredMatch> MatchStore::readMatch(int)
{
    return std::nullopt;
}

std::optional<QList<X01Week>> MatchStore::x01Weeks(int)
{
    return QList<X01Week>{};
}

} // namespace tavlo
