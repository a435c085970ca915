/*
 * Compares the triggers, views and indexes of a file with those that the program's own schema
 * steps write. The steps are run once, in a database in memory, and the entries read back after
 * each version serve as the reference for later calls. inspectSchema goes over the file's entries
 * to refuse what no version wrote, then over the reference to find what is missing and which steps
 * restore it. differenceFromCurrentSchema accepts only the current entries, and lacksSchemaEntries
 * looks at names alone. Tables are left out of these comparisons.
 */
#include "store/schemacheck.h"

#include "store/database.h"
#include "store/schemasteps.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace tavlo {

namespace {

// The schema of each version, written once per run into a database in
// memory by the same statements that write it into files. A step added
// later is covered with no change here.
struct References {
    QList<QList<SchemaEntry>> byVersion; // index = version
    QString failure;
};

// Rows without sql are the indexes SQLite makes by itself for unique and primary key constraints,
// which have no statement to compare. Entries are appended to what the list already holds.
bool readEntries(const QSqlDatabase& db, QList<SchemaEntry>* entries)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select type, name, sql from sqlite_master where sql is not null order by rowid")))
        return false;
    while (query.next())
        entries->append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    return true;
}

References buildReferences()
{
    static QAtomicInt counter;
    const QString name = QStringLiteral("tavlo-schema-%1").arg(counter.fetchAndAddRelaxed(1));
    References built;
    built.byVersion.resize(Database::schemaVersion + 1);
    {
        // The inner block ends the life of db and query before removeDatabase, which needs the
        // connection to be out of use. A :memory: database lasts only as long as its connection,
        // so all versions are written and read on this one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open()) {
            built.failure = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // Called after each version is written, so one growing database yields a snapshot per
            // version; returning false stops the writing.
            const bool written = writeSchemaStepByStep(query, [&](int version) {
                return version >= 0 && version <= Database::schemaVersion
                    && readEntries(db, &built.byVersion[version]);
            });
            if (!written)
                built.failure = query.lastError().text();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return built;
}

const References& references()
{
    static QMutex mutex;
    static std::optional<References> built;
    // The first caller builds while others wait. The result, a failed one included, is kept for
    // the rest of the run and not changed again, so the returned reference stays good after the
    // lock is released.
    QMutexLocker lock(&mutex);
    if (!built)
        built = buildReferences();
    return *built;
}

bool isChecked(const SchemaEntry& entry)
{
    return entry.type == QLatin1String("trigger") || entry.type == QLatin1String("view")
        || entry.type == QLatin1String("index");
}

// Entries by name (SQLite's names ignore letter case), triggers, views and
// indexes only.
QHash<QString, SchemaEntry> checkedByName(const QList<SchemaEntry>& entries)
{
    QHash<QString, SchemaEntry> byName;
    for (const SchemaEntry& entry : entries) {
        if (isChecked(entry))
            byName.insert(entry.name.toLower(), entry);
    }
    return byName;
}

// SQLite keeps a statement's text as given after "create <kind>"; spacing
// is all another build of the engine could change.
bool sameEntry(const SchemaEntry& a, const SchemaEntry& b)
{
    // simplified() shrinks runs of spaces but adds none: "a,  b" equals "a, b", while "a,b" does
    // not. Letter case in the text counts, and names are left to the caller, who looks entries up
    // by them.
    return a.type == b.type && a.sql.simplified() == b.sql.simplified();
}

QString entryWords(const SchemaEntry& entry)
{
    if (entry.type == QLatin1String("trigger"))
        return QCoreApplication::translate("Database", "the trigger %1").arg(entry.name);
    if (entry.type == QLatin1String("view"))
        return QCoreApplication::translate("Database", "the view %1").arg(entry.name);
    return QCoreApplication::translate("Database", "the index %1").arg(entry.name);
}

std::optional<QList<SchemaEntry>> fileEntries(const QSqlDatabase& db)
{
    QList<SchemaEntry> entries;
    if (!readEntries(db, &entries))
        return std::nullopt;
    entries.removeIf([](const SchemaEntry& entry) { return !isChecked(entry); });
    return entries;
}

QString unreadableText(const QSqlDatabase& db)
{
    return QCoreApplication::translate("Database", "The list of the file's contents cannot be read: %1")
        .arg(db.lastError().databaseText());
}

} // namespace

QList<SchemaEntry> schemaOfVersion(int version)
{
    const References& refs = references();
    if (version < 1 || version >= refs.byVersion.size())
        return {};
    return refs.byVersion[version];
}

SchemaFindings inspectSchema(const QSqlDatabase& db, int version)
{
    SchemaFindings findings;
    // The file's own version means that no step needs to run again; missing entries can only lower
    // it.
    findings.stepsAfter = version;
    const References& refs = references();
    if (!refs.failure.isEmpty() || version < 1 || version > Database::schemaVersion) {
        findings.refusal = QCoreApplication::translate("Database", "The schema of this version of Tavlo! cannot be "
                                                                   "written to compare the file with: %1")
                               .arg(refs.failure);
        return findings;
    }
    const std::optional<QList<SchemaEntry>> inFile = fileEntries(db);
    if (!inFile) {
        findings.refusal = unreadableText(db);
        return findings;
    }
    QList<QHash<QString, SchemaEntry>> byVersion;
    for (const QList<SchemaEntry>& entries : refs.byVersion)
        byVersion << checkedByName(entries);
    const QHash<QString, SchemaEntry>& own = byVersion[version];

    for (const SchemaEntry& entry : *inFile) {
        const QString key = entry.name.toLower();
        if (own.contains(key) && sameEntry(own[key], entry))
            continue;
        // An older file may hold what a later version wrote before the
        // file was marked older again: the steps put all of it right.
        const bool ofAnotherVersion = version < Database::schemaVersion
            && std::any_of(byVersion.cbegin(), byVersion.cend(), [&](const QHash<QString, SchemaEntry>& entries) {
                   return entries.contains(key) && sameEntry(entries[key], entry);
               });
        // This way out is closed to a file at the current version, since no step follows to put
        // the entry right.
        if (ofAnotherVersion)
            continue;
        const bool ourName = std::any_of(byVersion.cbegin(), byVersion.cend(),
                                         [&](const QHash<QString, SchemaEntry>& entries) { return entries.contains(key); });
        findings.refusal =
            (ourName ? QCoreApplication::translate("Database", "The file has been altered by another program: %1 "
                                                               "is not as Tavlo! wrote it.")
                     : QCoreApplication::translate("Database", "The file has been altered by another program: it "
                                                               "holds %1, which Tavlo! did not write."))
                .arg(entryWords(entry));
        return findings;
    }

    // Names are enough here, because the loop above has already settled the texts; an entry as
    // another version wrote it counts as present.
    QHash<QString, SchemaEntry> present;
    for (const SchemaEntry& entry : *inFile)
        present.insert(entry.name.toLower(), entry);
    for (const SchemaEntry& entry : refs.byVersion[version]) {
        if (!isChecked(entry) || present.contains(entry.name.toLower()))
            continue;
        findings.missing << entry;
        // The step that wrote it as it stands in this version.
        int first = version;
        // Goes back while the previous version holds the same text. For an index missing from a
        // version 6 file, alike in 4, 5 and 6 but absent from 3, first ends at 4 and stepsAfter
        // becomes 3, so step 4 runs again.
        while (first > 1) {
            const QHash<QString, SchemaEntry>& earlier = byVersion[first - 1];
            const QString key = entry.name.toLower();
            if (!earlier.contains(key) || !sameEntry(earlier[key], entry))
                break;
            --first;
        }
        // applySchemaSteps starts at step 2 at the earliest, so entries of the first schema are
        // listed apart. For the rest the lowest version wins, so that the steps after it cover
        // them all.
        if (first == 1)
            findings.missingFromFirstSchema << entry;
        else
            findings.stepsAfter = std::min(findings.stepsAfter, first - 1);
    }
    return findings;
}

// The file's entries must each match the current schema, then none of the current ones may be
// absent. An entry in another version's wording, which inspectSchema may let pass, counts as a
// difference here.
QString differenceFromCurrentSchema(const QSqlDatabase& db)
{
    const std::optional<QList<SchemaEntry>> inFile = fileEntries(db);
    if (!inFile)
        return unreadableText(db);
    const QHash<QString, SchemaEntry> current = checkedByName(schemaOfVersion(Database::schemaVersion));
    QHash<QString, SchemaEntry> present;
    for (const SchemaEntry& entry : *inFile) {
        const QString key = entry.name.toLower();
        if (!current.contains(key) || !sameEntry(current[key], entry))
            return QCoreApplication::translate("Database", "%1 is not as this version writes it.").arg(entryWords(entry));
        present.insert(key, entry);
    }
    // A QHash has no fixed order, so with several entries missing, which one is named can vary.
    for (const SchemaEntry& entry : current) {
        if (!present.contains(entry.name.toLower()))
            return QCoreApplication::translate("Database", "%1 is missing.").arg(entryWords(entry));
    }
    return {};
}

bool lacksSchemaEntries(const QSqlDatabase& db, int version)
{
    const std::optional<QList<SchemaEntry>> inFile = fileEntries(db);
    // An unreadable list gives false, the same answer as a complete file.
    if (!inFile)
        return false;
    QHash<QString, SchemaEntry> present;
    for (const SchemaEntry& entry : *inFile)
        present.insert(entry.name.toLower(), entry);
    const QList<SchemaEntry> own = schemaOfVersion(version);
    return std::any_of(own.cbegin(), own.cend(), [&](const SchemaEntry& entry) {
        return isChecked(entry) && !present.contains(entry.name.toLower());
    });
}

} // namespace tavlo
