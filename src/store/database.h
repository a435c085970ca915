#pragma once

#include "store/upgradesafety.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

struct sqlite3;

namespace tavlo {

// The engine's own connection behind the driver's, if it is SQLite's.
sqlite3* engineHandle(const QSqlDatabase& db);

class FailureReport;

// The statistics database: one SQLite file, tavlo.db in the user's data
// folder, created with the full schema on first start. Every statement runs
// through run(), which binds its values and tells the user of a failure
// through the FailureReport it is given; the program stays up.
class Database {
public:
    // Version of the schema written by this program, kept in PRAGMA user_version.
    // 1: the first schema. Each later version is one step, a numbered file
    // of SQL in src/store/schema (see schemasteps.h), applied in order to
    // older files on open and to new files after the first schema. 2: the
    // same tables, the file marked with applicationId, and the checkout
    // chart rewritten by the caller. 3: sums of the darts per player, kept
    // by triggers, and indexes on distances.
    // 4: games.marks, and the weekly sums and indexes of the figures over
    // time. 5: what a Review plot shows per player and area, kept the same
    // way as the sums of 3. 6: the painted tiles of those plots. 7: the ids
    // of cleared players whose rows are still being removed. 8: a dart that
    // scores nothing is no hit in the kept sums of hits. 9: the kept plots
    // and tiles of 5 and 6 dropped (plots are drawn from the darts), and the
    // game darts of a target counted once. 10: matches of legs and sets,
    // with each side's figures of each leg; every game kept before them a
    // match of its own. 11: scored training games, their darts practice
    // darts linked to the game. 12: the version of the checkout chart the
    // file holds.
    static constexpr int schemaVersion = 12;
    // PRAGMA application_id of every Tavlo! statistics database: "TAVL".
    static constexpr int applicationId = 0x5441564C;

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // AppDataLocation/tavlo.db.
    static QString defaultFileName();

    // Opens the file, creating the folder, the file and the schema when they
    // do not exist; an empty file (no bytes, or no schema at all) is given the
    // schema too. An existing file is never overwritten: when it is not a
    // Tavlo! database, lacks a table or column, is locked, read-only or from a
    // newer version, open() leaves it alone, returns false and says why in
    // reason; so it does when the file holds a trigger, view or index that
    // the schema of its version does not (naming it), and before writing
    // anything. A file of an older version is upgraded in one transaction,
    // and one that lacks a trigger, view or index of ours gets it back with
    // the sums it keeps built afresh, both only when the disk has room; after
    // such a write failed, the file is put back as it was before open()
    // returns (see fileLeftAsItWas()).
    bool open(const QString& fileName, QString* reason);
    // Opens a further connection to a file that open() has made ready, for
    // work in a thread of its own: none of open()'s checks, no write lock
    // taken, the file's settings left as open() made them. A connection
    // that does not write cannot: it is opened read-only.
    bool openForWork(const QString& fileName, bool writes, QString* reason);
    // What open() would write into the file before it can be used, as far
    // as a glance at it tells: bring it up to date from an older version, or
    // write again a trigger, view or index of ours that it lacks and build
    // the sums that depends on afresh. None for a missing or foreign file.
    enum class Upgrade { None, OlderVersion, Repair };
    static Upgrade upgradeNeeded(const QString& fileName);
    // Tells open() that another connection just brought the file up to date,
    // so that upgradedFromOlderVersion() says so after it.
    void noteUpgradedElsewhere() { m_upgradedElsewhere = true; }
    bool isOpen() const;
    void close();
    QString fileName() const { return m_fileName; }
    // True when open() found a file of an older version of Tavlo! and brought
    // it up to schemaVersion; what the older versions stored may need
    // rewriting.
    bool upgradedFromOlderVersion() const { return m_upgraded || m_upgradedElsewhere; }

    // A connection that gives way announces none of its writes (see
    // announcedwrites.h), and the tidying up done on it lets the writes that
    // other connections announce go first.
    void setGivesWay(bool givesWay) { m_givesWay = givesWay; }
    bool givesWay() const { return m_givesWay; }

    // Where statement failures are reported; none means silently.
    void setFailureReport(FailureReport* report) { m_failureReport = report; }
    // The text of the last failure reported (or that would have been, had
    // there been somewhere to report it), so that work done on another
    // connection can be told where the user sees it; and telling such a text.
    QString lastFailureText() const { return m_lastFailureText; }
    void reportFailureText(const QString& text);

    // Runs one statement with the values bound in order. Returns the active
    // query (positioned before its first row), or nothing after reporting the
    // failure. Inside inTransaction() the report waits for the rollback.
    std::optional<QSqlQuery> run(const QString& sql, const QVariantList& values = {});

    // Runs body in one transaction: committed when body returns true, rolled
    // back (leaving nothing half done) when it returns false or a statement
    // fails. A failure is reported only once the rollback has freed the file,
    // so nothing that runs while the box is open can write into the
    // transaction or wait for its lock.
    [[nodiscard]] bool inTransaction(const std::function<bool()>& body);

    QSqlDatabase connection() const;

    // After open() failed: false when it had begun to write into the file
    // and could not bring it back as it was (the reason then says how the
    // file stands).
    bool fileLeftAsItWas() const { return m_leftAsItWas; }

    // The message shown when the database cannot be opened; it says that
    // the file has not been changed when it was left as it was.
    static QString openFailureText(const QString& fileName, const QString& reason, bool leftAsItWas = true);

private:
    // False when already open; otherwise forgets what an earlier opening
    // recorded, before a new one.
    bool readyToOpen();
    // Opens this connection on the file with the engine's options, and
    // lets a statement kept waiting by another connection try again every
    // millisecond.
    bool connectTo(const QString& absolutePath, const QString& options, QString* reason);
    bool createSchema(QString* reason);
    bool checkExisting(QString* reason);
    void report(const QString& reasonText, bool write);
    void failed(const QString& sql, const QSqlError& error);

    QString m_connectionName;
    QString m_fileName;
    FailureReport* m_failureReport = nullptr;
    bool m_upgraded = false;
    bool m_upgradedElsewhere = false;
    bool m_leftAsItWas = true;
    // Set by checkExisting() once it begins to write into the file, with
    // the file's bytes as they were before.
    std::optional<FileFingerprint> m_beforeWriting;
    bool m_inTransaction = false;
    bool m_givesWay = false;
    // The first failure inside the running transaction, not yet reported.
    std::optional<QString> m_heldFailure;
    QString m_lastFailureText;
};

// The reason told for a failure the engine reported.
QString reasonForSqliteError(const QSqlError& error);

// A column of the current row by name, whatever the letter case of the name.
QVariant column(const QSqlQuery& query, const QString& name);

} // namespace tavlo
