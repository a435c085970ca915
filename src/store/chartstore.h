#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

class Database;

// One row of `outchart`: a score and its route under each out rule, as route
// codes ("T20,T19,D12"; "" for none).
struct ChartRow {
    int points = 0;
    QString singleOut;
    QString doubleOut;
    friend bool operator==(const ChartRow&, const ChartRow&) = default;
};

// The statements on `outchart`. A write that fails has reported the failure
// and leaves the table as it was (see WriteResult for the rule every write
// keeps).
class ChartStore {
public:
    explicit ChartStore(Database& db) : m_db(db) {}

    // Number of rows, or nothing when the statement failed.
    std::optional<int> rowCount();
    // Adds the rows, all of them or none, in one transaction.
    [[nodiscard]] bool insertRows(const QList<ChartRow>& rows);
    // Removes every row and adds these, in one transaction.
    [[nodiscard]] bool replaceRows(const QList<ChartRow>& rows);
    // Every row, by score.
    std::optional<QList<ChartRow>> rows();

    // The version of the chart the rows are, as chartversion keeps it: 0
    // when the file names none, nothing when the statement failed.
    std::optional<int> chartVersion();
    // Removes every row, adds these and records their chart version, in one
    // transaction.
    [[nodiscard]] bool replaceChart(const QList<ChartRow>& rows, int version);

private:
    // Inside the caller's transaction.
    bool insertEach(const QList<ChartRow>& rows);

    Database& m_db;
};

} // namespace tavlo
