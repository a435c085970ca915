#include "store/database.h"

#include "app/prompter.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStringList>

namespace tavlo {

namespace {

const QStringList tableNames{
    QStringLiteral("players"),      QStringLiteral("games"),       QStringLiteral("gamesdarts"),
    QStringLiteral("statstargets"), QStringLiteral("statsthrows"), QStringLiteral("outchart"),
};

// The schema. Names compare without regard to case (SQLite column names always
// do; names of players and opponents are NOCASE text). Every column that a
// statement filters or joins on has an index.
const char* const schemaStatements[] = {
    "create table players ("
    " id integer primary key autoincrement,"
    " creationdate datetime not null,"
    " name text not null collate nocase)",
    "create index players_name on players (name)",

    "create table games ("
    " id integer primary key autoincrement,"
    " creationdate datetime not null,"
    " players_id integer not null,"
    " gametype integer not null,"
    " skill integer not null,"
    " opponent text not null collate nocase,"
    " result text not null default '' collate nocase,"
    " throws integer not null default 0,"
    " points integer not null default 0,"
    " bestset integer not null default 0,"
    " outset integer not null default 0)",
    "create index games_player_type_skill on games (players_id, gametype, skill)",

    "create table gamesdarts ("
    " id integer primary key autoincrement,"
    " creationDate datetime not null,"
    " games_id integer not null,"
    " players_id integer not null,"
    " setseq integer not null,"
    " dartseq integer not null,"
    " x real not null,"
    " y real not null,"
    " dist real not null,"
    " score integer not null,"
    " ring integer not null,"
    " targetscore integer not null,"
    " targetring integer not null)",
    "create index gamesdarts_game on gamesdarts (games_id)",
    "create index gamesdarts_player_target on gamesdarts (players_id, targetscore, targetring)",

    "create table statstargets ("
    " id integer primary key autoincrement,"
    " creationdate datetime not null,"
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null)",
    "create index statstargets_player_target on statstargets (players_id, targetValue, targetRing)",

    "create table statsthrows ("
    " id integer primary key autoincrement,"
    " players_id integer not null,"
    " statstargets_id integer not null,"
    " seq integer not null,"
    " x real not null,"
    " y real not null,"
    " dist real not null,"
    " score integer not null,"
    " ring integer not null)",
    "create index statsthrows_player on statsthrows (players_id)",
    "create index statsthrows_target on statsthrows (statstargets_id)",

    "create table outchart ("
    " points integer primary key,"
    " singleout text not null default '',"
    " doubleout text not null default '')",
};

// SQLite's primary result codes, as the driver reports them.
QString reasonForSqliteError(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("The file is locked by another program. Close it and start Tavlo! again.");
    case 8: // SQLITE_READONLY
        return QStringLiteral("The file cannot be written (it is read-only).");
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QStringLiteral("The file is not a database, or it is damaged.");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("The file cannot be opened.");
    default:
        return error.text();
    }
}

QAtomicInt connectionCounter;

} // namespace

Database::Database()
    : m_connectionName(QStringLiteral("tavlo-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

Database::~Database()
{
    close();
}

QString Database::defaultFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("tavlo.db"));
}

QString Database::openFailureText(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Tavlo! cannot open its statistics database\n%1\n\n%2\n\n"
                          "The file has not been changed.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && connection().isOpen();
}

bool Database::open(const QString& fileName, QString* reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    if (isOpen())
        return true;

    const QFileInfo file(fileName);
    const bool existed = file.exists();
    if (existed && !file.isFile()) {
        *reason = QStringLiteral("That name belongs to a folder, not a database file.");
        return false;
    }
    if (!existed && !QDir().mkpath(file.absolutePath())) {
        *reason = QStringLiteral("The folder %1 cannot be created.")
                      .arg(QDir::toNativeSeparators(file.absolutePath()));
        return false;
    }
    if (existed && !file.isWritable()) {
        *reason = QStringLiteral("The file cannot be written (it is read-only).");
        return false;
    }
    if (!QFileInfo(file.absolutePath()).isWritable()) {
        *reason = QStringLiteral("The folder %1 cannot be written.")
                      .arg(QDir::toNativeSeparators(file.absolutePath()));
        return false;
    }

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(file.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500"));
        if (!db.open()) {
            *reason = reasonForSqliteError(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            return false;
        }
    }
    m_fileName = file.absoluteFilePath();

    const bool ok = existed ? checkExisting(reason) : createSchema(reason);
    if (!ok) {
        close();
        // A file this call created and could not fill is not left behind.
        if (!existed)
            QFile::remove(file.absoluteFilePath());
        return false;
    }
    return true;
}

bool Database::checkExisting(QString* reason)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    // Taking the write lock at once tells a locked or unusable file before
    // anything is read from it.
    if (!query.exec(QStringLiteral("begin immediate"))) {
        *reason = reasonForSqliteError(query.lastError());
        return false;
    }
    auto fail = [&](const QString& why) {
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        *reason = why;
        return false;
    };
    if (!query.exec(QStringLiteral("pragma user_version")) || !query.next())
        return fail(reasonForSqliteError(query.lastError()));
    const int version = query.value(0).toInt();
    if (!query.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
        return fail(reasonForSqliteError(query.lastError()));
    QStringList present;
    while (query.next())
        present << query.value(0).toString().toLower();
    query.finish();
    QSqlQuery(db).exec(QStringLiteral("rollback"));

    if (version > schemaVersion)
        return *reason = QStringLiteral("The file was written by a newer version of Tavlo!."), false;
    if (version == 0 && present.isEmpty())
        return createSchema(reason); // an empty file: give it the schema
    for (const QString& table : tableNames) {
        if (!present.contains(table))
            return *reason = QStringLiteral("The file is not a Tavlo! statistics database."), false;
    }
    return true;
}

bool Database::createSchema(QString* reason)
{
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        *reason = reasonForSqliteError(db.lastError());
        return false;
    }
    QSqlQuery query(db);
    for (const char* sql : schemaStatements) {
        if (!query.exec(QString::fromLatin1(sql))) {
            *reason = reasonForSqliteError(query.lastError());
            db.rollback();
            return false;
        }
    }
    if (!query.exec(QStringLiteral("pragma user_version = %1").arg(schemaVersion)) || !db.commit()) {
        *reason = reasonForSqliteError(query.lastError().isValid() ? query.lastError() : db.lastError());
        db.rollback();
        return false;
    }
    return true;
}

void Database::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = connection();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::optional<QSqlQuery> Database::run(const QString& sql, const QVariantList& values)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        report(query.lastError().text());
        return std::nullopt;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        report(query.lastError().text());
        return std::nullopt;
    }
    return query;
}

bool Database::inTransaction(const std::function<bool()>& body)
{
    QSqlDatabase db = connection();
    if (!db.transaction()) {
        report(db.lastError().text());
        return false;
    }
    if (!body()) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        report(db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

void Database::report(const QString& errorText)
{
    if (!m_prompter)
        return;
    m_prompter->error(applicationTitle,
                      QStringLiteral("The statistics database could not carry out a request.\n\n%1\n\n"
                                     "File: %2\n\nNothing of this request was stored.")
                          .arg(errorText.trimmed(), QDir::toNativeSeparators(m_fileName)));
}

QVariant column(const QSqlQuery& query, const QString& name)
{
    // QSqlRecord::indexOf compares field names without regard to case.
    const int index = query.record().indexOf(name);
    return index < 0 ? QVariant() : query.value(index);
}

} // namespace tavlo
