#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tavlo {

class Prompter;

// The statistics database: one SQLite file, tavlo.db in the user's data
// folder, created with the full schema on first start. Every statement runs
// through run(), which binds its values and reports a failure to the user in a
// message box; the program stays up.
class Database {
public:
    // Version of the schema written by this program, kept in PRAGMA user_version.
    static constexpr int schemaVersion = 1;

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // AppDataLocation/tavlo.db.
    static QString defaultFileName();

    // Opens the file, creating the folder, the file and the schema when they
    // do not exist. An existing file is never overwritten: when it is not a
    // Tavlo! database, is damaged, locked, read-only or from a newer version,
    // open() leaves it alone, returns false and says why in reason.
    bool open(const QString& fileName, QString* reason);
    bool isOpen() const;
    void close();
    QString fileName() const { return m_fileName; }

    // Where statement failures are reported; none means silently.
    void setPrompter(Prompter* prompter) { m_prompter = prompter; }

    // Runs one statement with the values bound in order. Returns the active
    // query (positioned before its first row), or nothing after reporting the
    // failure.
    std::optional<QSqlQuery> run(const QString& sql, const QVariantList& values = {});

    // Runs body in one transaction: committed when body returns true, rolled
    // back (leaving nothing half done) when it returns false or a statement
    // fails.
    bool inTransaction(const std::function<bool()>& body);

    QSqlDatabase connection() const;

    // The message shown when the database cannot be opened.
    static QString openFailureText(const QString& fileName, const QString& reason);

private:
    bool createSchema(QString* reason);
    bool checkExisting(QString* reason);
    void report(const QString& errorText);

    QString m_connectionName;
    QString m_fileName;
    Prompter* m_prompter = nullptr;
};

// A column of the current row by name, whatever the letter case of the name.
QVariant column(const QSqlQuery& query, const QString& name);

} // namespace tavlo
