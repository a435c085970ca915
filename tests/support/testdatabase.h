#pragma once

// A fresh statistics database in the test's own folders, and fixture
// statements that run beside the program's own error reporting.

#include "app/prompter.h"
#include "store/database.h"
#include "support/testenv.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <memory>

namespace tavlo::test {

// Wipes the test folders and opens a new database whose failures go to the
// prompter; nothing when it cannot be opened.
inline std::unique_ptr<Database> freshDatabase(const TestEnvironment& env, Prompter& prompter)
{
    env.wipe();
    auto db = std::make_unique<Database>();
    db->setPrompter(&prompter);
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

} // namespace tavlo::test
