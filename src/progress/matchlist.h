#pragma once

#include "store/matchstore.h"

#include <QAbstractTableModel>
#include <QList>

namespace tavlo {

class Database;

// The player's matches and single games, newest first, read a page at a
// time as the view scrolls to them: a lifetime of games is never read at
// once on the window's thread.
class MatchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, OpponentColumn, FormatColumn, ResultColumn, AverageColumn, CheckoutColumn,
                  ColumnCount };
    // How many matches one read takes.
    static constexpr int pageSize = 200;

    MatchListModel(Database& db, int playerId, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The match of a row; 0 for none.
    int matchId(int row) const;
    const MatchEntry* entry(int row) const;

private:
    Database& m_db;
    int m_playerId;
    QList<MatchEntry> m_entries;
    bool m_atEnd = false;
};

} // namespace tavlo
