#include "store/playerstore.h"

#include "store/database.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace tavlo {

namespace {

const QString deleteGameDartsOfPlayer = QStringLiteral(
    "delete from gamesdarts where exists "
    "(select 1 from games where games.id = gamesdarts.games_id and games.players_id = ?)");

} // namespace

QString localTimestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

std::optional<int> PlayerStore::countPlayers()
{
    auto query = m_db.run(QStringLiteral("select count(*) as nplayers from players"));
    if (!query || !query->next())
        return std::nullopt;
    return column(*query, QStringLiteral("nplayers")).toInt();
}

std::optional<QList<Player>> PlayerStore::allPlayers()
{
    auto query = m_db.run(QStringLiteral("select * from players"));
    if (!query)
        return std::nullopt;
    QList<Player> players;
    while (query->next())
        players.append({column(*query, QStringLiteral("id")).toInt(), column(*query, QStringLiteral("name")).toString()});
    return players;
}

std::optional<Player> PlayerStore::firstPlayer()
{
    auto query = m_db.run(QStringLiteral("select id, name from players"));
    if (!query || !query->next())
        return std::nullopt;
    return Player{column(*query, QStringLiteral("id")).toInt(), column(*query, QStringLiteral("name")).toString()};
}

NameCheck checkNameText(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return NameCheck::Blank;
    if (typed.size() > maxNameLength)
        return NameCheck::TooLong;
    for (const QChar c : typed) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return NameCheck::ControlCharacters;
    }
    return NameCheck::Accepted;
}

QString nameCheckMessage(NameCheck check)
{
    switch (check) {
    case NameCheck::Blank:
        return blankNameMessage();
    case NameCheck::TooLong:
        return nameTooLongMessage();
    case NameCheck::ControlCharacters:
        return nameControlCharactersMessage();
    case NameCheck::InUse:
        return nameInUseMessage();
    case NameCheck::Accepted:
    case NameCheck::Failed:
        break;
    }
    return {};
}

QString displayName(const QString& name)
{
    if (name.size() <= maxNameLength)
        return name;
    qsizetype kept = maxNameLength;
    if (name.at(kept - 1).isHighSurrogate() && name.at(kept).isLowSurrogate())
        --kept;
    return name.left(kept) + QChar(0x2026);
}

NameCheck PlayerStore::checkName(const QString& typed)
{
    if (const NameCheck text = checkNameText(typed); text != NameCheck::Accepted)
        return text;
    const QString trimmed = typed.trimmed();
    // Compared here rather than in SQL so that letter case is ignored for every
    // alphabet, not only for ASCII letters.
    const auto players = allPlayers();
    if (!players)
        return NameCheck::Failed;
    for (const Player& p : *players) {
        if (p.name.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return NameCheck::InUse;
    }
    return NameCheck::Accepted;
}

std::optional<int> PlayerStore::addPlayer(const QString& typed)
{
    auto query = m_db.run(QStringLiteral("insert into players (creationdate, name) values (?, ?)"),
                          {localTimestamp(), typed});
    if (!query)
        return std::nullopt;
    return query->lastInsertId().toInt();
}

RenameResult PlayerStore::renamePlayer(int id, const QString& typed)
{
    const auto query = m_db.run(QStringLiteral("update players set name = ? where id = ?"), {typed, id});
    if (!query)
        return RenameResult::Failed;
    return query->numRowsAffected() > 0 ? RenameResult::Renamed : RenameResult::PlayerGone;
}

bool PlayerStore::deletePlayer(int id)
{
    ++m_deletions;
    return m_db.inTransaction([&] {
        return m_db.run(QStringLiteral("delete from statsthrows where players_id = ?"), {id})
            && m_db.run(QStringLiteral("delete from statstargets where players_id = ?"), {id})
            && m_db.run(deleteGameDartsOfPlayer, {id})
            && m_db.run(QStringLiteral("delete from games where players_id = ?"), {id})
            && m_db.run(QStringLiteral("delete from players where id = ?"), {id});
    });
}

bool PlayerStore::resetStats(int id)
{
    ++m_deletions;
    return m_db.inTransaction([&] {
        return m_db.run(QStringLiteral("delete from statstargets where players_id = ?"), {id})
            && m_db.run(QStringLiteral("delete from statsthrows where players_id = ?"), {id})
            && m_db.run(deleteGameDartsOfPlayer, {id})
            && m_db.run(QStringLiteral("delete from games where players_id = ?"), {id});
    });
}

} // namespace tavlo
