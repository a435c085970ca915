#include "store/schemasteps.h"

#include "store/database.h"
#include "store/hitrule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>

namespace tavlo {

namespace {

// The statements of one file of the schema, read as schemasteps.h tells;
// false when its last statement lacks its semicolon.
bool readStatements(const QString& path, QStringList* statements)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray statement;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith("--"))
            continue;
        statement += line.endsWith('\r') ? line.chopped(1) : line;
        // The engine's own test of a whole statement: the semicolons inside
        // a trigger's body end none.
        if (sqlite3_complete(statement.constData())) {
            while (statement.endsWith(';') || statement.endsWith(' '))
                statement.chop(1);
            *statements << QString::fromUtf8(statement);
            statement.clear();
        }
    }
    return statement.trimmed().isEmpty();
}

// The statements of every file, by the version it brings a file to (index
// 0 unused); empty when the files are not numbered 1, 2, ... in turn or one
// cannot be read. Read once: they are built into the program.
QList<QStringList> readSteps()
{
    const QStringList names =
        QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QList<QStringList> steps{QStringList()};
    static const QRegularExpression numbered(QStringLiteral("^(\\d{4})-[a-z0-9-]+\\.sql$"));
    for (const QString& name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        QStringList statements;
        if (!match.hasMatch() || match.captured(1).toInt() != steps.size()
            || !readStatements(QStringLiteral(":/schema/") + name, &statements))
            return {};
        steps << statements;
    }
    return steps;
}

const QList<QStringList>& steps()
{
    static const QList<QStringList> read = readSteps();
    return read;
}

QString unreadableStepsText()
{
    return QCoreApplication::translate("Database", "The schema steps built into this program end at version %1, "
                                                   "not at version %2.")
        .arg(QString::number(lastSchemaStepVersion()), QString::number(Database::schemaVersion));
}

// Whether the file holds the table, or the table's column, that a step
// adds: both hold the program's records and are kept as they are.
bool holdsAlready(QSqlQuery& query, const QString& statement, bool* holds)
{
    static const QRegularExpression addsTable(QStringLiteral("^create table (\\w+) "),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression addsColumn(QStringLiteral("^alter table (\\w+) add column (\\w+) "),
                                               QRegularExpression::CaseInsensitiveOption);
    *holds = false;
    if (const QRegularExpressionMatch table = addsTable.match(statement); table.hasMatch()) {
        if (!query.prepare(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ?"
                                          " collate nocase")))
            return false;
        query.addBindValue(table.captured(1));
    } else if (const QRegularExpressionMatch column = addsColumn.match(statement); column.hasMatch()) {
        if (!query.prepare(QStringLiteral("select count(*) from pragma_table_info(?) where name = ? collate nocase")))
            return false;
        query.addBindValue(column.captured(1));
        query.addBindValue(column.captured(2));
    } else {
        return true;
    }
    if (!query.exec() || !query.next())
        return false;
    *holds = query.value(0).toInt() > 0;
    query.finish();
    return true;
}

// Runs the statements of the file of `version`; false at the first that fails.
bool runStep(QSqlQuery& query, int version)
{
    for (const QString& statement : steps()[version]) {
        bool holds = false;
        if (!holdsAlready(query, statement, &holds))
            return false;
        if (!holds && !query.exec(statement))
            return false;
    }
    return true;
}

bool stepsAreWhole()
{
    return lastSchemaStepVersion() == Database::schemaVersion;
}

} // namespace

QStringList schemaStepStatements(int version)
{
    return version >= 1 && version < steps().size() ? steps()[version] : QStringList();
}

int lastSchemaStepVersion()
{
    return std::max(int(steps().size()) - 1, 0);
}

// The tables and columns that the first schema creates, which are the ones
// the program's statements use.
QList<TableColumns> schemaColumns()
{
    const QString prefix = QStringLiteral("create table ");
    QList<TableColumns> tables;
    for (const QString& sql : schemaStepStatements(1)) {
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

// The steps after fromVersion, in order, then the marks of a current file.
bool applySchemaSteps(QSqlQuery& query, int fromVersion, QString* reason)
{
    if (!stepsAreWhole()) {
        *reason = unreadableStepsText();
        return false;
    }
    for (int version = std::max(fromVersion + 1, 2); version <= Database::schemaVersion; ++version) {
        if (!runStep(query, version)) {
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
    if (!stepsAreWhole()) {
        *reason = unreadableStepsText();
        return false;
    }
    if (!runStep(query, 1)) {
        *reason = reasonForSqliteError(query.lastError());
        return false;
    }
    return applySchemaSteps(query, 1, reason);
}

// The triggers on the darts' tables that the steps leave in a current file,
// in the order they were last created.
QStringList keptSumTriggers()
{
    static const QRegularExpression creates(
        QStringLiteral("^create trigger (\\w+) (?:before|after) (?:insert|delete|update(?: of [\\w, ]+)?) on (\\w+) "));
    static const QRegularExpression drops(QStringLiteral("^drop trigger (?:if exists )?(\\w+)$"));
    QStringList names;
    QHash<QString, QString> byName;
    for (int version = 1; version <= lastSchemaStepVersion(); ++version) {
        for (const QString& statement : steps()[version]) {
            if (const QRegularExpressionMatch created = creates.match(statement); created.hasMatch()) {
                const QString table = created.captured(2);
                if (table != QLatin1String("statsthrows") && table != QLatin1String("statstargets")
                    && table != QLatin1String("gamesdarts"))
                    continue;
                names.removeAll(created.captured(1));
                names << created.captured(1);
                byName.insert(created.captured(1), statement);
            } else if (const QRegularExpressionMatch dropped = drops.match(statement); dropped.hasMatch()) {
                names.removeAll(dropped.captured(1));
            }
        }
    }
    QStringList triggers;
    for (const QString& name : names)
        triggers << byName.value(name);
    return triggers;
}

// By the rule of hits, as step 8 wrote it into the file's views and
// triggers.
QString practiceWeeksOfPlayerStatement()
{
    return QStringLiteral(
        "insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum) "
        "select t.players_id, t.targetValue, t.targetRing, coalesce(date(t.creationdate, 'weekday 0', '-6 days'), ''),"
        " count(*), sum(" TAVLO_SQL_PRACTICE_HIT("d.ring", "d.score", "t.targetValue", "t.targetRing") "), sum(d.dist) "
        "from statsthrows d join statstargets t on t.id = d.statstargets_id where t.players_id = ? "
        "group by t.players_id, t.targetValue, t.targetRing, 4");
}

bool writeSchemaStepByStep(QSqlQuery& query, const std::function<bool(int version)>& reached)
{
    if (!stepsAreWhole())
        return false;
    for (int version = 1; version <= Database::schemaVersion; ++version) {
        if (!runStep(query, version) || !reached(version))
            return false;
    }
    return true;
}

} // namespace tavlo
