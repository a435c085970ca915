#pragma once

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavlo {

// The statistics file's schema: the first schema and the numbered steps
// that bring a file of each older version up to Database::schemaVersion.
// What a step once wrote is never rewritten, so that a file is compared
// with what its own version wrote.

struct TableColumns {
    QString table;
    QStringList columns; // in lower case
};

// The tables and columns of the first schema, which are the ones the
// program's statements use.
QList<TableColumns> schemaColumns();

// The first schema's statements, then every step, inside the transaction
// the caller holds; reason says why on failure.
bool writeSchema(QSqlQuery& query, QString* reason);

// The steps after fromVersion, in order, then the marks of a current file.
bool applySchemaSteps(QSqlQuery& query, int fromVersion, QString* reason);

// The statements that create the triggers keeping the sums of the darts on
// statsthrows, statstargets and gamesdarts, each "create trigger <name> ...".
// Work that replaces most of those rows at once drops them meanwhile and
// builds the sums of the players it touched afresh.
QStringList keptSumTriggers();
// The statement that builds one player's weekly practice sums (the player's
// id bound) from the darts at the player's targets.
QString practiceWeeksOfPlayerStatement();

// Writes the first schema on query's connection, then applies each schema
// step in turn, calling reached with the version the file's schema is at
// after the first schema and after each step; false when a statement fails
// or reached returns false.
bool writeSchemaStepByStep(QSqlQuery& query, const std::function<bool(int version)>& reached);

} // namespace tavlo
