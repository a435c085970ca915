#pragma once

// A fresh statistics database in the test's own folders, and fixture
// statements that run beside the program's own error reporting.

#include "base/prompter.h"
#include "store/database.h"
#include "support/testenv.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace tavlo::test {

// Wipes the test folders and opens a new database whose failures go to the
// prompter; nothing when it cannot be opened.
inline std::unique_ptr<Database> freshDatabase(const TestEnvironment& env, Prompter& prompter)
{
    env.wipe();
    auto db = std::make_unique<Database>();
    db->setFailureReport(&prompter);
    QString reason;
    if (!db->open(env.databaseFile(), &reason)) {
        qWarning("database: %s", qPrintable(reason));
        return nullptr;
    }
    return db;
}

// Runs a fixture statement with its values bound; a failure is a warning in
// the test log, and the query comes back inactive.
inline QSqlQuery runFixture(Database& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db.connection());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query;
}

// A second connection to a file, beside the program's own.
class OtherConnection {
public:
    explicit OtherConnection(const QString& fileName, const QString& options = {})
        : m_name(QStringLiteral("other-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(fileName);
        db.setConnectOptions(options);
        db.open();
    }
    ~OtherConnection()
    {
        connection().close();
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }
    bool exec(const QString& sql) const
    {
        QSqlQuery query(connection());
        if (query.exec(sql))
            return true;
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

// Rows that point at nothing: practice darts of a target that is gone, game
// darts of a game that is gone, and rows of any table recorded for a player
// who is gone. -1 when a count cannot be read.
inline int orphanDartRows(Database& db)
{
    const char* const counts[] = {
        "select count(*) from statsthrows where statstargets_id not in (select id from statstargets)",
        "select count(*) from gamesdarts where games_id not in (select id from games)",
        "select count(*) from games where players_id not in (select id from players)",
        "select count(*) from gamesdarts where players_id not in (select id from players)",
        "select count(*) from statstargets where players_id not in (select id from players)",
        "select count(*) from statsthrows where players_id not in (select id from players)",
    };
    int total = 0;
    for (const char* sql : counts) {
        QSqlQuery query = runFixture(db, QString::fromLatin1(sql));
        if (!query.next())
            return -1;
        total += query.value(0).toInt();
    }
    return total;
}

// The SHA-1 of a file's bytes, to tell whether anything wrote to it;
// empty when it cannot be read.
inline QByteArray hashOf(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result();
}

// Which of the engine's files lie beside the file.
inline QStringList companions(const QString& fileName)
{
    QStringList present;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFileInfo::exists(fileName + QLatin1String(suffix)))
            present << QLatin1String(suffix);
    }
    return present;
}

} // namespace tavlo::test
