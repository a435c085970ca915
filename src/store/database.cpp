#include "store/database.h"

#include "app/prompter.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <QCoreApplication>

namespace tavlo {

namespace {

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

struct TableColumns {
    QString table;
    QStringList columns; // in lower case
};

// The tables and columns that the schema statements above create, which are
// the ones the program's statements use.
QList<TableColumns> schemaColumns()
{
    const QString prefix = QStringLiteral("create table ");
    QList<TableColumns> tables;
    for (const char* statement : schemaStatements) {
        const QString sql = QString::fromLatin1(statement);
        if (!sql.startsWith(prefix))
            continue;
        const qsizetype open = sql.indexOf(QLatin1Char('('));
        TableColumns table{sql.mid(prefix.size(), open - prefix.size()).trimmed(), {}};
        const QString body = sql.mid(open + 1, sql.lastIndexOf(QLatin1Char(')')) - open - 1);
        for (const QString& definition : body.split(QLatin1Char(',')))
            table.columns << definition.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
        tables << table;
    }
    return tables;
}

const char* const notOursText = QT_TRANSLATE_NOOP("Database", "The file is not a Tavlo! statistics database.");
const char* const newerText = QT_TRANSLATE_NOOP("Database", "The file was written by a newer version of Tavlo!.");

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

// Reads and pragmas without a value leave the file as it was.
bool isWrite(const QString& sql)
{
    const QString statement = sql.trimmed().toLower();
    if (statement.startsWith(QLatin1String("select")))
        return false;
    return !(statement.startsWith(QLatin1String("pragma")) && !statement.contains(QLatin1Char('=')));
}

// One numbered step of the schema: what brings a file of the version before
// it to `version`, run inside the transaction that opened the file. A fresh
// file gets the first schema, then every step after it, so that new and
// upgraded files always end up the same.
struct SchemaStep {
    int version;
    bool (*apply)(QSqlQuery& query, QString* reason);
};

// 2: the file is marked with applicationId (done for every step below) and
// the caller rewrites the checkout chart.
bool markOnly(QSqlQuery&, QString*)
{
    return true;
}

// The Monday of the week of a stored date and time, as "yyyy-MM-dd"; '' for a
// date the engine cannot read.
#define TAVLO_WEEK_OF(date) "coalesce(date(" date ", 'weekday 0', '-6 days'), '')"

// 1 when a practice dart (score, ring) hits its target (value, ring): the bull
// by either bull, "Any" by the number, a double or triple by number and ring.
#define TAVLO_PRACTICE_HIT(score, ring, value, targetRing)                                                       \
    "(case when " value " = 25 then " score " in (25, 50) when " targetRing " = 1 then " score " = " value          \
    " else " score " = " value " and " ring " = " targetRing " end)"

// The practiceweeks row of the dart `old` of statsthrows, and of the target
// `old` of statstargets.
#define TAVLO_WEEK_ROW_OF_DART                                                                                    \
    " where players_id = (select t.players_id from statstargets t where t.id = old.statstargets_id)"             \
    " and targetValue = (select t.targetValue from statstargets t where t.id = old.statstargets_id)"             \
    " and targetRing = (select t.targetRing from statstargets t where t.id = old.statstargets_id)"               \
    " and weekstart = (select " TAVLO_WEEK_OF("t.creationdate") " from statstargets t where t.id = old.statstargets_id)"
#define TAVLO_WEEK_ROW_OF_TARGET                                                                                  \
    " where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing"        \
    " and weekstart = " TAVLO_WEEK_OF("old.creationdate")

// 4: a cricket game keeps its player's marks (null in the games of older
// files, which knew no marks); practiceweeks sums each player's practice darts
// by week and target, kept by triggers as darts come and go, so that figures
// over time need not read every dart; and an index finds a player's games of
// one type in date order.
const char* const practiceWeeksStatements[] = {
    "create index if not exists games_player_type_date on games "
    "(players_id, gametype, creationdate, result, throws, points, marks)",
    "create table if not exists practiceweeks ("
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null,"
    " weekstart text not null,"
    " darts integer not null,"
    " hits integer not null,"
    " distsum real not null,"
    " primary key (players_id, targetValue, targetRing, weekstart))",
    "create index if not exists practiceweeks_player_week on practiceweeks (players_id, weekstart)",
    "delete from practiceweeks",
    "insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum) "
    "select t.players_id, t.targetValue, t.targetRing, " TAVLO_WEEK_OF("t.creationdate") ", count(*), "
    "sum(" TAVLO_PRACTICE_HIT("d.score", "d.ring", "t.targetValue", "t.targetRing") "), sum(d.dist) "
    "from statsthrows d join statstargets t on t.id = d.statstargets_id "
    "group by t.players_id, t.targetValue, t.targetRing, 4",
    "create trigger if not exists practiceweeks_dart_added after insert on statsthrows begin "
    "insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum) "
    "select t.players_id, t.targetValue, t.targetRing, " TAVLO_WEEK_OF("t.creationdate") ", 1, "
    TAVLO_PRACTICE_HIT("new.score", "new.ring", "t.targetValue", "t.targetRing") ", new.dist "
    "from statstargets t where t.id = new.statstargets_id "
    "on conflict (players_id, targetValue, targetRing, weekstart) do update set "
    "darts = darts + excluded.darts, hits = hits + excluded.hits, distsum = distsum + excluded.distsum; "
    "end",
    // A dart leaves the sums with its target: whichever of the two goes first
    // takes the dart out, so that each dart is taken out once.
    "create trigger if not exists practiceweeks_dart_removed after delete on statsthrows "
    "when exists (select 1 from statstargets t where t.id = old.statstargets_id) begin "
    "update practiceweeks set darts = darts - 1, "
    "hits = hits - (select " TAVLO_PRACTICE_HIT("old.score", "old.ring", "t.targetValue", "t.targetRing")
    " from statstargets t where t.id = old.statstargets_id), distsum = distsum - old.dist "
    TAVLO_WEEK_ROW_OF_DART "; "
    "delete from practiceweeks " TAVLO_WEEK_ROW_OF_DART " and darts <= 0; "
    "end",
    "create trigger if not exists practiceweeks_target_removed after delete on statstargets "
    "when exists (select 1 from statsthrows d where d.statstargets_id = old.id) begin "
    "update practiceweeks set "
    "darts = darts - (select count(*) from statsthrows d where d.statstargets_id = old.id), "
    "hits = hits - (select coalesce(sum(" TAVLO_PRACTICE_HIT("d.score", "d.ring", "old.targetValue", "old.targetRing")
    "), 0) from statsthrows d where d.statstargets_id = old.id), "
    "distsum = distsum - (select coalesce(sum(d.dist), 0) from statsthrows d where d.statstargets_id = old.id) "
    TAVLO_WEEK_ROW_OF_TARGET "; "
    "delete from practiceweeks " TAVLO_WEEK_ROW_OF_TARGET " and darts <= 0; "
    "end",
};

#undef TAVLO_WEEK_OF
#undef TAVLO_PRACTICE_HIT
#undef TAVLO_WEEK_ROW_OF_DART
#undef TAVLO_WEEK_ROW_OF_TARGET

bool addMarksAndPracticeWeeks(QSqlQuery& query, QString*)
{
    // A file that went through this step before, and was then marked older,
    // has the column already; the statements below may run again.
    if (!query.exec(QStringLiteral("select count(*) from pragma_table_info('games') where name = 'marks'"))
        || !query.next())
        return false;
    const bool hasMarks = query.value(0).toInt() > 0;
    query.finish();
    if (!hasMarks && !query.exec(QStringLiteral("alter table games add column marks integer")))
        return false;
    for (const char* sql : practiceWeeksStatements) {
        if (!query.exec(QString::fromLatin1(sql)))
            return false;
    }
    return true;
}

constexpr SchemaStep schemaSteps[] = {
    {2, markOnly},
    {4, addMarksAndPracticeWeeks},
};

constexpr int lastStepVersion()
{
    int last = 1;
    for (const SchemaStep& step : schemaSteps)
        last = step.version;
    return last;
}
static_assert(lastStepVersion() == Database::schemaVersion, "every schema version has its step");

// The steps after fromVersion, in order, then the marks of a current file.
bool applySchemaSteps(QSqlQuery& query, int fromVersion, QString* reason)
{
    for (const SchemaStep& step : schemaSteps) {
        if (step.version <= fromVersion)
            continue;
        if (!step.apply(query, reason)) {
            if (reason->isEmpty())
                *reason = reasonForSqliteError(query.lastError());
            return false;
        }
    }
    // Pragmas take no bound values; both numbers are this program's constants.
    if (!query.exec(QStringLiteral("pragma application_id = %1").arg(Database::applicationId))
        || !query.exec(QStringLiteral("pragma user_version = %1").arg(Database::schemaVersion))) {
        *reason = reasonForSqliteError(query.lastError());
        return false;
    }
    return true;
}

// The first schema's statements, then every step, inside the transaction the
// caller holds.
bool writeSchema(QSqlQuery& query, QString* reason)
{
    for (const char* sql : schemaStatements) {
        if (!query.exec(QString::fromLatin1(sql))) {
            *reason = reasonForSqliteError(query.lastError());
            return false;
        }
    }
    return applySchemaSteps(query, 1, reason);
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

bool Database::open(const QString& fileName, QString* reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    if (isOpen())
        return true;
    m_upgraded = false;

    const QFileInfo file(fileName);
    const bool existed = file.exists();
    if (existed && !file.isFile()) {
        *reason = QCoreApplication::translate("Database", "That name belongs to a folder, not a database file.");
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

    if (mark == applicationId && version == schemaVersion) {
        query.exec(QStringLiteral("rollback"));
        return true;
    }
    // An older Tavlo! file: marked and brought to this version in the one
    // transaction that also held the checks.
    QString why;
    if (!applySchemaSteps(query, std::max(version, 1), &why))
        return fail(why);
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
    if (!query.exec()) {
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
    if (!control.exec(QStringLiteral("begin"))) {
        report(reasonForSqliteError(control.lastError()), true);
        return false;
    }
    m_inTransaction = true;
    m_heldFailure.reset();
    bool done = body();
    if (done && !control.exec(QStringLiteral("commit"))) {
        done = false;
        m_heldFailure = reasonForSqliteError(control.lastError());
    }
    m_inTransaction = false;
    const std::optional<QString> failure = std::exchange(m_heldFailure, std::nullopt);
    if (done)
        return true;
    QSqlQuery(db).exec(QStringLiteral("rollback"));
    // A transaction is a request that writes, and the rollback has undone it.
    if (failure)
        report(*failure, true);
    return false;
}

void Database::report(const QString& reasonText, bool write)
{
    if (!m_prompter)
        return;
    QString text = QCoreApplication::translate(
                       "Database", "The statistics database could not carry out a request.\n\n%1\n\nFile: %2")
                       .arg(reasonText.trimmed(), QDir::toNativeSeparators(m_fileName));
    if (write)
        text += QCoreApplication::translate("Database", "\n\nNothing of this request was stored.");
    m_prompter->error(applicationTitle, text);
}

QVariant column(const QSqlQuery& query, const QString& name)
{
    // QSqlRecord::indexOf compares field names without regard to case.
    const int index = query.record().indexOf(name);
    return index < 0 ? QVariant() : query.value(index);
}

} // namespace tavlo
