#pragma once

#include "store/playerwrites.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tavlo {

class Database;

struct Player {
    int id = 0;
    QString name;
};

// Outcome of checking a name typed for a new player, a new name or an
// opponent.
// NothingVisible: no character that shows, as in a name of fillers only;
// HiddenCharacters: zero-width or direction-changing characters.
enum class NameCheck { Accepted, Blank, TooLong, ControlCharacters, HiddenCharacters, NothingVisible, InUse, Failed };

// The longest name that can be typed, counted as the text boxes count it
// (UTF-16 units, so a character outside the Basic Multilingual Plane counts
// twice).
inline constexpr int maxNameLength = 50;

inline QString blankNameMessage()
{
    return QCoreApplication::translate("PlayerStore", "Please enter at least one letter in the \"Name\" field");
}
inline QString nameInUseMessage()
{
    return QCoreApplication::translate("PlayerStore", "Sorry.  That name is already in use.");
}
// Shown when the player to rename is no longer in the database.
inline QString renamedPlayerGoneMessage()
{
    return QCoreApplication::translate(
        "PlayerStore", "The name was not changed: this player is no longer in the statistics database.");
}

inline QString nameTooLongMessage()
{
    return QCoreApplication::translate("PlayerStore", "Please use at most 50 characters for a name.");
}
inline QString nameControlCharactersMessage()
{
    return QCoreApplication::translate("PlayerStore",
                                       "Please use no line breaks, tabs or other control characters in a name.");
}

inline QString nameHiddenCharactersMessage()
{
    return QCoreApplication::translate("PlayerStore",
                                       "Please use no invisible characters in a name: no zero-width spaces or "
                                       "joiners, and no marks that change the direction of writing.");
}
inline QString nameNothingVisibleMessage()
{
    return QCoreApplication::translate("PlayerStore",
                                       "Please use at least one letter, digit or sign that can be seen in a name.");
}

// The checks that need no database: a name is blank when nothing but blanks
// remain once its surrounding blanks are removed; it may be at most
// maxNameLength long, hold no control characters (line and paragraph
// separators included) and no hidden format characters, and must hold at
// least one character that shows (see store/namerules.h).
NameCheck checkNameText(const QString& typed);
// What the user is told when a name is refused; empty when there is nothing
// to say (Accepted, or Failed, where the database has said it).
QString nameCheckMessage(NameCheck check);

// A name as the windows show it. Names stored before names were bounded may
// be longer than maxNameLength; they are shown cut to that length (never
// between the two halves of a surrogate pair) and end in an ellipsis.
QString displayName(const QString& name);

// The statements on players and on everything recorded for one player.
class PlayerStore {
public:
    explicit PlayerStore(Database& db) : m_db(db) {}

    // Number of players, or nothing when the statement failed.
    std::optional<int> countPlayers();
    // Every player, in the order they were created.
    std::optional<QList<Player>> allPlayers();
    std::optional<Player> firstPlayer();

    // checkNameText, then: a name is in use when an existing name equals it,
    // both without their surrounding blanks, ignoring letter case.
    NameCheck checkName(const QString& typed);

    // The writes on players keep to the rule of every write of the store
    // (see WriteResult).
    //
    // Inserts a player named exactly as typed; returns its id.
    [[nodiscard]] std::optional<int> addPlayer(const QString& typed);
    // PlayerGone when the player is no longer in the file; the user has been
    // told so in renamedPlayerGoneMessage().
    [[nodiscard]] WriteResult renamePlayer(int id, const QString& typed);
    // Removes the player and everything recorded for them (practice darts
    // and targets, games and their darts). Every figure loses them at once,
    // in one transaction; the rows themselves are then removed by
    // purgeRetiredPlayers(), started by the purge starter, or before this
    // returns when there is none. On this store's connection.
    [[nodiscard]] bool deletePlayer(int id);
    // Removes everything recorded for the player in the same way and keeps
    // the player, with the same name and creation date, under the id
    // returned. Nothing for a player who is no longer in the file (the user
    // has been told in playerGoneMessage()). On this store's connection.
    [[nodiscard]] std::optional<int> resetStats(int id);
    // The same, through the runner: then runs when the transaction has
    // ended, with whether the player was deleted, or the id they are kept
    // under. Without a runner at once, before these return.
    void deletePlayer(int id, std::function<void(bool deleted)> then);
    void resetStats(int id, std::function<void(std::optional<int> kept)> then);
    // Where the deletePlayer() and resetStats() that take a then run their
    // transaction: work() is given a connection to the same file and
    // returns whether it was done; the runner calls ended with that once
    // work has ended, and may return before.
    using Runner = std::function<void(std::function<bool(Database&)> work, std::function<void(bool done)> ended)>;
    void setRunner(Runner runner) { m_runner = std::move(runner); }
    void setPurgeStarter(std::function<void()> start) { m_purgeStarter = std::move(start); }
    // How many times deletePlayer() or resetStats() has run: whoever holds
    // darts read from the file reads them afresh when it has changed.
    int deletions() const { return m_deletions; }

private:
    bool run(const std::function<bool(Database&)>& work);
    void runThen(std::function<bool(Database&)> work, std::function<void(bool done)> then);
    bool cleared(bool done);

    Database& m_db;
    int m_deletions = 0;
    Runner m_runner;
    std::function<void()> m_purgeStarter;
};

enum class PurgeOutcome { Finished, Stopped, Failed };

// How long a purge's transactions kept the file from other connections.
struct PurgeTimes {
    int transactions = 0;
    double longestMs = 0.0;
};

// Removes the rows recorded under retired player ids, a batch of at most
// `batch` rows per transaction (fewer where a transaction would take more
// than a few milliseconds), for as long as goOn() says so (always, when it
// is empty). On a connection that gives way, each transaction waits until
// the writes other connections announce are done. The figures are the same
// before, during and after. times, when given, learns how long the
// transactions took.
[[nodiscard]] PurgeOutcome purgeRetiredPlayers(Database& db, int batch = 2000,
                                               const std::function<bool()>& goOn = {}, PurgeTimes* times = nullptr);
// Readies a connection of its own for purgeRetiredPlayers() in the
// background: it gives way to the other connections' writes, keeps a small
// page cache, and its commits do not wait for the disk (see playerstore.cpp).
void setUpPurgeConnection(Database& db);
// Whether rows of retired ids are left to remove, or nothing when the
// statement failed.
std::optional<bool> hasRetiredPlayers(Database& db);

// "yyyy-MM-dd hh:mm:ss" of the local time now: the creation date of new rows.
QString localTimestamp();

} // namespace tavlo
