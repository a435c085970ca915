#pragma once

// Makes the program's next write to one table fail as it would on a full disk
// or while another program holds the file, and lifts the trouble again, so a
// test can check what a failed write leaves and that a retry stores once.

#include "store/database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace tavlo::test {

class WriteTrouble {
public:
    enum Kind { FullDisk, Lock };

    WriteTrouble(Database& db, Kind kind) : m_db(db), m_kind(kind) {}
    ~WriteTrouble() { end(); }
    WriteTrouble(const WriteTrouble&) = delete;
    WriteTrouble& operator=(const WriteTrouble&) = delete;

    // Full disk: the file may not grow, and the pages of `table` and its
    // indexes are filled with rows of nothing (no player's) until not a byte
    // more fits. Lock: a second connection holds the file's write lock.
    bool begin(const QString& table)
    {
        m_active = true;
        return m_kind == FullDisk ? fill(table) : lock();
    }

    void end()
    {
        if (!m_active)
            return;
        m_active = false;
        if (m_kind == FullDisk) {
            QSqlQuery(m_db.connection()).exec(QStringLiteral("pragma max_page_count = 1073741823"));
        } else {
            {
                QSqlDatabase other = QSqlDatabase::database(otherName(), false);
                QSqlQuery(other).exec(QStringLiteral("rollback"));
                other.close();
            }
            QSqlDatabase::removeDatabase(otherName());
        }
    }

    // What the message says about the trouble.
    QString reasonWords() const { return m_kind == FullDisk ? QStringLiteral("disk is full") : QStringLiteral("locked"); }

private:
    static QString otherName() { return QStringLiteral("write-trouble"); }

    bool lock()
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherName());
        other.setDatabaseName(m_db.fileName());
        return other.open() && QSqlQuery(other).exec(QStringLiteral("begin immediate"));
    }

    bool fill(const QString& table)
    {
        QSqlQuery query(m_db.connection());
        if (!query.exec(QStringLiteral("pragma page_count")) || !query.next())
            return false;
        const int pages = query.value(0).toInt();
        query.finish();
        if (!query.exec(QStringLiteral("pragma max_page_count = %1").arg(pages)))
            return false;

        // The smallest row the table takes: zero in every column that must
        // have a value. Rows are added until one no longer fits.
        QStringList columns;
        if (!query.exec(QStringLiteral("select name from pragma_table_info('%1') "
                                       "where \"notnull\" = 1 and dflt_value is null and pk = 0")
                            .arg(table)))
            return false;
        while (query.next())
            columns << query.value(0).toString();
        query.finish();
        if (columns.isEmpty())
            return false;
        QStringList zeros;
        for (qsizetype i = 0; i < columns.size(); ++i)
            zeros << QStringLiteral("0");
        const QString insert = QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(table, columns.join(QLatin1Char(',')), zeros.join(QLatin1Char(',')));
        if (!query.exec(QStringLiteral("select coalesce(max(rowid), 0) from %1").arg(table)) || !query.next())
            return false;
        const qint64 before = query.value(0).toLongLong();
        query.finish();
        int added = 0;
        while (added < 100000 && query.exec(insert))
            ++added;
        if (added == 0 || added == 100000)
            return false;
        // The room left in the last page is smaller than a row; the last row
        // grows until it takes that room too, so that no row can grow either.
        const QString lastRow = QStringLiteral("(select max(rowid) from %1)").arg(table);
        for (int bytes = 64; bytes > 0; --bytes) {
            query.prepare(QStringLiteral("update %1 set %2 = ? where rowid = %3").arg(table, columns[0], lastRow));
            query.addBindValue(QString(bytes, QLatin1Char('x')));
            if (query.exec())
                break;
        }
        // Pages the table filled before its last keep room where the
        // layout left it (beside the real rows, whose own rows could grow
        // into it): each row of nothing grows until its page is full.
        QList<qint64> rows;
        if (!query.exec(QStringLiteral("select rowid from %1 where rowid > %2 order by rowid").arg(table).arg(before)))
            return false;
        while (query.next())
            rows << query.value(0).toLongLong();
        query.finish();
        for (const qint64 row : rows) {
            int length = 0;
            for (int bytes = 64; bytes > 0;) {
                query.prepare(QStringLiteral("update %1 set %2 = ? where rowid = ?").arg(table, columns[0]));
                query.addBindValue(QString(length + bytes, QLatin1Char('x')));
                query.addBindValue(row);
                if (query.exec())
                    length += bytes;
                else
                    bytes /= 2;
            }
        }
        return true;
    }

    Database& m_db;
    Kind m_kind;
    bool m_active = false;
};

} // namespace tavlo::test
