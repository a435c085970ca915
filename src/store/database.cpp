#include "store/database.h"

#include "store/announcedwrites.h"

#include "base/failurereport.h"
#include "store/schemacheck.h"
#include "store/schemasteps.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <QCoreApplication>

namespace tavlo {

namespace {

const char* const notOursText = QT_TRANSLATE_NOOP("Database", "The file is not a Tavlo! statistics database.");
const char* const newerText = QT_TRANSLATE_NOOP("Database", "The file was written by a newer version of Tavlo!.");

// Reads and pragmas without a value leave the file as it was.
bool isWrite(const QString& sql)
{
    const QString statement = sql.trimmed().toLower();
    if (statement.startsWith(QLatin1String("select")))
        return false;
    return !(statement.startsWith(QLatin1String("pragma")) && !statement.contains(QLatin1Char('=')));
}

QAtomicInt connectionCounter;

} // namespace

// SQLite's primary result codes, as the driver reports them.
QString reasonForSqliteError(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QCoreApplication::translate("Database",
                                           "The file is locked by another program. Close that program and try again.");
    case 8: // SQLITE_READONLY
        return QCoreApplication::translate("Database", "The file cannot be written (it is read-only).");
    case 10: // SQLITE_IOERR
        return QCoreApplication::translate("Database",
                                           "The disk reported an error while the file was read or written.");
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QCoreApplication::translate("Database", "The file is not a database, or it is damaged.");
    case 13: // SQLITE_FULL
        return QCoreApplication::translate("Database",
                                           "The disk is full: there is no room left to store more in the file.");
    case 14: // SQLITE_CANTOPEN
        return QCoreApplication::translate("Database", "The file cannot be opened.");
    default:
        // The engine's own words say which statement went wrong; the driver's
        // added words ("Unable to fetch row") say nothing more.
        return error.databaseText().isEmpty() ? error.text() : error.databaseText();
    }
}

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

QString Database::openFailureText(const QString& fileName, const QString& reason, bool leftAsItWas)
{
    if (!leftAsItWas)
        return QCoreApplication::translate("Database", "Tavlo! cannot open its statistics database\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(fileName), reason);
    return QCoreApplication::translate("Database",
                                       "Tavlo! cannot open its statistics database\n%1\n\n%2\n\n"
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

namespace {

// While another connection writes, a statement tries again every
// millisecond, for up to 1.5 s as before. The background work writes in
// transactions of a few milliseconds with short gaps between them: the
// window's statements are then kept waiting about as long as one of them
// lasts, where ever longer sleeps between tries could keep missing the gaps.
constexpr int busyTries = 1500;

int retryEveryMillisecond(void*, int tries)
{
    if (tries >= busyTries)
        return 0;
    QThread::usleep(1000);
    return 1;
}

// The engine keeps whole paths in a buffer of its own size, the journal's
// name ("-journal" added) included; a longer one it only reports as a file
// that cannot be opened.
QString pathTooLongText(const QString& absoluteFileName)
{
    const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    if (!files)
        return {};
    const qsizetype longest = files->mxPathname - qsizetype(qstrlen("-journal"));
    const qsizetype length = QFile::encodeName(absoluteFileName).size();
    if (length <= longest)
        return {};
    return QCoreApplication::translate("Database",
                                       "The path of the folder that holds the file is too long: the database "
                                       "engine opens only files whose whole path has at most %1 bytes, and this "
                                       "one has %2. Move the folder to a place with a shorter path.\n\nFolder: %3")
        .arg(QString::number(longest), QString::number(length),
             QDir::toNativeSeparators(QFileInfo(absoluteFileName).absolutePath()));
}

} // namespace

bool Database::connectTo(const QString& absolutePath, const QString& options, QString* reason)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(absolutePath);
    db.setConnectOptions(options);
    if (!db.open()) {
        *reason = reasonForSqliteError(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        return false;
    }
    if (sqlite3* handle = engineHandle(db))
        sqlite3_busy_handler(handle, &retryEveryMillisecond, nullptr);
    m_fileName = absolutePath;
    return true;
}

bool Database::readyToOpen()
{
    if (isOpen())
        return false;
    m_upgraded = false;
    m_leftAsItWas = true;
    m_beforeWriting.reset();
    return true;
}

bool Database::open(const QString& fileName, QString* reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    if (!readyToOpen())
        return true;

    const QFileInfo file(fileName);
    const bool existed = file.exists();
    if (existed && !file.isFile()) {
        *reason = QCoreApplication::translate("Database", "That name belongs to a folder, not a database file.");
        return false;
    }
    if (const QString tooLong = pathTooLongText(file.absoluteFilePath()); !tooLong.isEmpty()) {
        *reason = tooLong;
        return false;
    }
    if (!existed && !QDir().mkpath(file.absolutePath())) {
        *reason = QCoreApplication::translate("Database", "The folder %1 cannot be created.")
                      .arg(QDir::toNativeSeparators(file.absolutePath()));
        return false;
    }
    if (existed && !file.isWritable()) {
        *reason = QCoreApplication::translate("Database", "The file cannot be written (it is read-only).");
        return false;
    }
    if (!QFileInfo(file.absolutePath()).isWritable()) {
        *reason = QCoreApplication::translate("Database", "The folder %1 cannot be written.")
                      .arg(QDir::toNativeSeparators(file.absolutePath()));
        return false;
    }

    if (!connectTo(file.absoluteFilePath(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500"), reason))
        return false;

    const bool ok = existed ? checkExisting(reason) : createSchema(reason);
    if (!ok) {
        close();
        // A file this call created and could not fill is not left behind.
        if (!existed)
            QFile::remove(file.absoluteFilePath());
        // What a failed write left (a journal, the room the file grew into)
        // is put back before the failure is told, and the file compared with
        // what it was.
        if (existed && m_beforeWriting) {
            const QString left = settleAfterFailedWrite(m_fileName, *m_beforeWriting);
            if (!left.isEmpty()) {
                *reason += QStringLiteral("\n\n") + left;
                m_leftAsItWas = false;
            }
        }
        return false;
    }
    // With a write-ahead log, the window's statements and those of the
    // connections working in the background never wait for each other's
    // reads: a Coach or drift reading a lifetime of darts does not hold up
    // a practice set being stored, nor a purge a figure being read. Where
    // the log cannot be kept, the file keeps its rollback journal and the
    // connections take turns as before.
    QSqlQuery(connection()).exec(QStringLiteral("pragma journal_mode = wal"));
    // The log is used again from its start after each checkpoint; one that a
    // large transaction (an upgrade, a purge) made long is cut back.
    QSqlQuery(connection()).exec(QStringLiteral("pragma journal_size_limit = 8388608"));
    return true;
}

bool Database::openForWork(const QString& fileName, bool writes, QString* reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    if (!readyToOpen())
        return true;
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    // The engine would make a file that is not there; this connection is
    // only ever for one the window has open.
    if (!QFileInfo(absolute).isFile()) {
        *reason = QCoreApplication::translate("Database", "The file cannot be opened.");
        return false;
    }
    if (!connectTo(absolute,
                   writes ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500")
                          : QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1500"),
                   reason))
        return false;
    return true;
}

sqlite3* engineHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

Database::Upgrade Database::upgradeNeeded(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return Upgrade::None;
    const QString name = QStringLiteral("tavlo-glance-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    Upgrade needed = Upgrade::None;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(fileName);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            int mark = -1;
            int version = -1;
            if (query.exec(QStringLiteral("pragma application_id")) && query.next())
                mark = query.value(0).toInt();
            if (query.exec(QStringLiteral("pragma user_version")) && query.next())
                version = query.value(0).toInt();
            query.finish();
            if ((mark == applicationId && version >= 1 && version < schemaVersion)
                || (mark == 0 && (version == 0 || version == 1)))
                needed = Upgrade::OlderVersion;
            else if (mark == applicationId && version == schemaVersion && lacksSchemaEntries(db, version))
                needed = Upgrade::Repair;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return needed;
}

bool Database::checkExisting(QString* reason)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    // Taking the write lock at once tells a locked or unusable file before
    // anything is read from it, and keeps the file as it was read until the
    // checks are done.
    if (!query.exec(QStringLiteral("begin immediate"))) {
        *reason = reasonForSqliteError(query.lastError());
        return false;
    }
    auto fail = [&](const QString& why) {
        query.finish();
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        *reason = why;
        return false;
    };
    auto number = [&](const QString& sql, int* out) {
        if (!query.exec(sql) || !query.next())
            return false;
        *out = query.value(0).toInt();
        query.finish();
        return true;
    };
    int mark = 0;
    int version = 0;
    int entries = 0;
    if (!number(QStringLiteral("pragma application_id"), &mark) || !number(QStringLiteral("pragma user_version"), &version)
        || !number(QStringLiteral("select count(*) from sqlite_master"), &entries))
        return fail(reasonForSqliteError(query.lastError()));

    // Only a file without any schema at all may be given ours.
    if (entries == 0 && version == 0 && (mark == 0 || mark == applicationId)) {
        QString why;
        m_beforeWriting = fingerprintOf(m_fileName);
        if (!writeSchema(query, &why) || !query.exec(QStringLiteral("commit")))
            return fail(why.isEmpty() ? reasonForSqliteError(query.lastError()) : why);
        return true;
    }
    if (mark != 0 && mark != applicationId)
        return fail(QCoreApplication::translate("Database", notOursText));
    if (mark == applicationId && version > schemaVersion)
        return fail(QCoreApplication::translate("Database", newerText));
    // Without our mark, a file is an older Tavlo! file only when it holds all
    // our tables; none of those ever went beyond schema version 1.
    if (mark == 0 && version > 1)
        return fail(QCoreApplication::translate("Database", notOursText));

    QStringList missingTables;
    QStringList missingColumns;
    for (const TableColumns& table : schemaColumns()) {
        if (!query.prepare(QStringLiteral("select name from pragma_table_info(?)")))
            return fail(reasonForSqliteError(query.lastError()));
        query.addBindValue(table.table);
        if (!query.exec())
            return fail(reasonForSqliteError(query.lastError()));
        QStringList present;
        while (query.next())
            present << query.value(0).toString().toLower();
        query.finish();
        if (present.isEmpty()) {
            missingTables << table.table;
            continue;
        }
        for (const QString& column : table.columns) {
            if (!present.contains(column))
                missingColumns << table.table + QLatin1Char('.') + column;
        }
    }
    if (mark == 0 && !missingTables.isEmpty())
        return fail(QCoreApplication::translate("Database", notOursText));
    if (!missingTables.isEmpty() || !missingColumns.isEmpty()) {
        QStringList missing;
        for (const QString& table : missingTables)
            missing << QCoreApplication::translate("Database", "the table %1").arg(table);
        for (const QString& column : missingColumns)
            missing << QCoreApplication::translate("Database", "the column %1").arg(column);
        return fail(QCoreApplication::translate("Database", "The file is damaged: it lacks %1.")
                        .arg(missing.join(QStringLiteral(", "))));
    }

    // The triggers, views and indexes, before anything is written: one that
    // is not ours leaves the file refused as it is.
    const int fileVersion = std::max(version, 1);
    const SchemaFindings schema = inspectSchema(db, fileVersion);
    if (!schema.refusal.isEmpty())
        return fail(schema.refusal);
    if (mark == applicationId && version == schemaVersion && schema.missing.isEmpty()) {
        query.exec(QStringLiteral("rollback"));
        return true;
    }
    // An older Tavlo! file, or one that lacks a trigger, view or index of
    // ours: marked, given what it lacks with the sums that depends on built
    // afresh from the darts, and brought to this version, in the one
    // transaction that also held the checks; only when the disk has room.
    const int stepsAfter = std::min(fileVersion, schema.stepsAfter);
    if (!query.exec(QStringLiteral("pragma journal_mode")) || !query.next())
        return fail(reasonForSqliteError(query.lastError()));
    const bool writeAheadLog = query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    query.finish();
    if (const QString noRoom = lackOfRoomForUpgrade(m_fileName, stepsAfter, writeAheadLog); !noRoom.isEmpty())
        return fail(noRoom);
    m_beforeWriting = fingerprintOf(m_fileName);
    QString why;
    for (const SchemaEntry& entry : schema.missingFromFirstSchema) {
        if (why.isEmpty() && !query.exec(entry.sql))
            why = reasonForSqliteError(query.lastError());
    }
    if (why.isEmpty() && applySchemaSteps(query, stepsAfter, &why))
        why = differenceFromCurrentSchema(db);
    if (!why.isEmpty())
        return fail(QCoreApplication::translate("Database",
                                                "The file could not be brought up to date for this version of "
                                                "Tavlo!: %1")
                        .arg(why));
    if (!query.exec(QStringLiteral("commit")))
        return fail(reasonForSqliteError(query.lastError()));
    m_upgraded = version < schemaVersion;
    return true;
}

bool Database::createSchema(QString* reason)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("begin immediate"))) {
        *reason = reasonForSqliteError(query.lastError());
        return false;
    }
    if (!writeSchema(query, reason)) {
        QSqlQuery(db).exec(QStringLiteral("rollback"));
        return false;
    }
    if (!query.exec(QStringLiteral("commit"))) {
        *reason = reasonForSqliteError(query.lastError());
        QSqlQuery(db).exec(QStringLiteral("rollback"));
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
        failed(sql, query.lastError());
        return std::nullopt;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    bool executed = false;
    {
        // Inside a transaction the whole transaction is announced already.
        std::optional<AnnouncedWrite> announced;
        if (!m_givesWay && !m_inTransaction && isWrite(sql))
            announced.emplace(m_fileName);
        executed = query.exec();
    }
    if (!executed) {
        failed(sql, query.lastError());
        return std::nullopt;
    }
    return query;
}

void Database::failed(const QString& sql, const QSqlError& error)
{
    const QString why = reasonForSqliteError(error);
    if (m_inTransaction) {
        if (!m_heldFailure)
            m_heldFailure = why;
        return;
    }
    report(why, isWrite(sql));
}

bool Database::inTransaction(const std::function<bool()>& body)
{
    QSqlDatabase db = connection();
    QSqlQuery control(db);
    bool begun = false;
    bool done = false;
    {
        // Announced until the file is free again, and the failure told only
        // after that.
        std::optional<AnnouncedWrite> announced;
        if (!m_givesWay)
            announced.emplace(m_fileName);
        begun = control.exec(QStringLiteral("begin"));
        if (begun) {
            m_inTransaction = true;
            m_heldFailure.reset();
            done = body();
            if (done && !control.exec(QStringLiteral("commit"))) {
                done = false;
                m_heldFailure = reasonForSqliteError(control.lastError());
            }
            m_inTransaction = false;
            if (!done)
                QSqlQuery(db).exec(QStringLiteral("rollback"));
        }
    }
    if (!begun) {
        report(reasonForSqliteError(control.lastError()), true);
        return false;
    }
    const std::optional<QString> failure = std::exchange(m_heldFailure, std::nullopt);
    if (done)
        return true;
    // A transaction is a request that writes, and the rollback has undone it.
    if (failure)
        report(*failure, true);
    return false;
}

void Database::reportFailureText(const QString& text)
{
    m_lastFailureText = text;
    if (m_failureReport)
        m_failureReport->reportFailure(applicationTitle, text);
}

void Database::report(const QString& reasonText, bool write)
{
    // A failed write says that it left nothing behind.
    const QString text = (write ? QCoreApplication::translate("Database",
                                                              "The statistics database could not carry out a request."
                                                              "\n\n%1\n\nFile: %2\n\nNothing of this request was stored.")
                                : QCoreApplication::translate(
                                      "Database", "The statistics database could not carry out a request.\n\n%1\n\nFile: %2"))
                             .arg(reasonText.trimmed(), QDir::toNativeSeparators(m_fileName));
    reportFailureText(text);
}

QVariant column(const QSqlQuery& query, const QString& name)
{
    // QSqlRecord::indexOf compares field names without regard to case.
    const int index = query.record().indexOf(name);
    return index < 0 ? QVariant() : query.value(index);
}

} // namespace tavlo
