#pragma once

#include <QList>
#include <QString>

class QSqlDatabase;
class QSqlQuery;

namespace tavlo {

// One entry of a file's schema as SQLite lists it in sqlite_master.
struct SchemaEntry {
    QString type; // "table", "index", "trigger" or "view"
    QString name;
    QString sql;
};

// Every entry of the schema of `version` (1 to Database::schemaVersion) as
// the first schema and the schema steps write it, read back from a database
// in memory that they were written into; empty for any other version.
QList<SchemaEntry> schemaOfVersion(int version);

// How a file's triggers, views and indexes stand beside those of the schema
// of its version.
struct SchemaFindings {
    // What to tell the user when the file is not to be used: it holds an
    // entry that no schema of ours holds as it stands there, or it could
    // not be read. Empty otherwise.
    QString refusal;
    // The triggers, views and indexes of the file's version that it lacks.
    QList<SchemaEntry> missing;
    // Those of them that the first schema writes, which no step writes again.
    QList<SchemaEntry> missingFromFirstSchema;
    // The schema steps after this version write the rest of them again and
    // build the sums they keep afresh from the darts; the file's own version
    // when nothing a step writes is missing.
    int stepsAfter = 0;
};

// Reads the file's schema; nothing in the file changes.
SchemaFindings inspectSchema(const QSqlDatabase& db, int version);

// After an upgrade or repair, inside its transaction: the trigger, view or
// index in which the file still differs from the current schema, in the
// words of a message, or empty when it is the same.
QString differenceFromCurrentSchema(const QSqlDatabase& db);

// Whether the file, of the given version, lacks a trigger, view or index of
// that version's schema (read only).
bool lacksSchemaEntries(const QSqlDatabase& db, int version);

} // namespace tavlo
