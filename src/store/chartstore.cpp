/*
 * Reads and rewrites the checkout chart and the version number kept beside it. The public writes
 * each run in one transaction and share insertEach for adding rows. Reads return an empty optional
 * on failure, which callers must tell apart from an empty table or a missing version.
 */
#include "store/chartstore.h"

#include "store/database.h"

#include <QVariant>

namespace tavlo {

namespace {

// A null QString binds as NULL, which the route columns refuse.
QString notNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

std::optional<int> ChartStore::rowCount()
{
    auto count = m_db.run(QStringLiteral("select count(*) as nrows from outchart"));
    if (!count || !count->next())
        return std::nullopt;
    return column(*count, QStringLiteral("nrows")).toInt();
}

// Stops at the first row that fails and leaves the rows already added to the caller's transaction,
// which has to undo them.
bool ChartStore::insertEach(const QList<ChartRow>& rows)
{
    for (const ChartRow& row : rows) {
        const auto inserted =
            m_db.run(QStringLiteral("insert into outchart (points, singleout, doubleout) values (?, ?, ?)"),
                     {row.points, notNull(row.singleOut), notNull(row.doubleOut)});
        if (!inserted)
            return false;
    }
    return true;
}

bool ChartStore::insertRows(const QList<ChartRow>& rows)
{
    return m_db.inTransaction([&] { return insertEach(rows); });
}

// The stored chart version stays as it is; replaceChart changes both.
bool ChartStore::replaceRows(const QList<ChartRow>& rows)
{
    return m_db.inTransaction([&] { return m_db.run(QStringLiteral("delete from outchart")) && insertEach(rows); });
}

std::optional<int> ChartStore::chartVersion()
{
    auto query = m_db.run(QStringLiteral("select version from chartversion where id = 1"));
    if (!query)
        return std::nullopt;
    // No row means that no version was ever recorded, which is an answer (0) and not a failure.
    return query->next() ? column(*query, QStringLiteral("version")).toInt() : 0;
}

// Rows and version change together, so the version cannot come to name a chart that was not
// stored. The version lives in the row with id 1: the first call inserts it, and later calls run
// into that id and update it instead.
bool ChartStore::replaceChart(const QList<ChartRow>& rows, int version)
{
    return m_db.inTransaction([&] {
        return m_db.run(QStringLiteral("delete from outchart")) && insertEach(rows)
               && m_db.run(QStringLiteral("insert into chartversion (id, version) values (1, ?) "
                                          "on conflict (id) do update set version = excluded.version"),
                           {version});
    });
}

std::optional<QList<ChartRow>> ChartStore::rows()
{
    auto query = m_db.run(QStringLiteral("select * from outchart order by points"));
    if (!query)
        return std::nullopt;
    QList<ChartRow> rows;
    while (query->next()) {
        rows.append({column(*query, QStringLiteral("points")).toInt(),
                     column(*query, QStringLiteral("singleout")).toString(),
                     column(*query, QStringLiteral("doubleout")).toString()});
    }
    return rows;
}

} // namespace tavlo
