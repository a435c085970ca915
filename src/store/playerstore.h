#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

class Database;

struct Player {
    int id = 0;
    QString name;
};

// Outcome of checking a name typed for a new player or a new name.
enum class NameCheck { Accepted, Blank, InUse, Failed };

inline const QString blankNameMessage = QStringLiteral("Please enter at least one letter in the \"Name\" field");
inline const QString nameInUseMessage = QStringLiteral("Sorry.  That name is already in use.");
// Shown when the player to rename is no longer in the database.
inline const QString renamedPlayerGoneMessage =
    QStringLiteral("The name was not changed: this player is no longer in the statistics database.");

// Outcome of renaming a player; Failed when the statement failed (the
// database has reported it).
enum class RenameResult { Renamed, PlayerGone, Failed };

// The statements on players and on everything recorded for one player.
class PlayerStore {
public:
    explicit PlayerStore(Database& db) : m_db(db) {}

    // Number of players, or nothing when the statement failed.
    std::optional<int> countPlayers();
    // Every player, in the order the database returns them.
    std::optional<QList<Player>> allPlayers();
    std::optional<Player> firstPlayer();

    // A name is blank when nothing but blanks remain once its surrounding
    // blanks are removed; it is in use when an existing name equals it, both
    // without their surrounding blanks, ignoring letter case.
    NameCheck checkName(const QString& typed);

    // Inserts a player named exactly as typed; returns its id.
    std::optional<int> addPlayer(const QString& typed);
    RenameResult renamePlayer(int id, const QString& typed);
    // Removes the player's practice darts and targets, game darts, games and
    // finally the player, in one transaction.
    bool deletePlayer(int id);
    // Removes everything recorded for the player and keeps the player, in one
    // transaction.
    bool resetStats(int id);

private:
    Database& m_db;
};

// "yyyy-MM-dd hh:mm:ss" of the local time now: the creation date of new rows.
QString localTimestamp();

} // namespace tavlo
