#pragma once

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavlo {

// The statistics file's schema: numbered files of SQL built into the
// program, ":/schema/NNNN-what-it-does.sql", each bringing a file to the
// version NNNN. 0001 is the first schema; each later one is the step from
// the version before it. What a step once wrote is never rewritten, so that
// a file is compared with what its own version wrote. Adding a step is
// adding its file in src/store/schema and raising Database::schemaVersion.
//
// A file's statements each end with a semicolon at the end of a line.
// Lines that start with "--" and blank lines are left out; the other lines
// of a statement are joined as they stand, without their line breaks, so
// that a line that continues a statement starts with the blank that parts
// it from the line before. The text the engine keeps of a trigger, view or
// index is then the one earlier versions wrote, which the schema check
// compares files with.
//
// Every step rebuilds what it writes: it drops each trigger, view, index
// and table of sums it creates before creating it, so that a step run again
// on a file that holds them (one being repaired) writes them afresh. Only
// what holds the program's records is kept: a table or a column that a step
// adds is passed over when the file has it already.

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

// The statements of the file of `version`, as they are run: 1 the first
// schema, 2 to the last step's version the steps; empty for any other.
QStringList schemaStepStatements(int version);

// The version the last of the files brings a file to; 0 when the files are
// not numbered 1, 2, ... in turn.
int lastSchemaStepVersion();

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
