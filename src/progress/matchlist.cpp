/*
 * Feeds a table view with one player's matches, read from the database a page at a time. The model
 * starts empty; the view asks whether more can be fetched, and each fetch appends a page after the
 * last entry held until a short or failed read marks the end. Cells are worked out from the held
 * entries on request, so showing them needs no further query for the rows.
 */
#include "progress/matchlist.h"

#include "progress/matchsummary.h"

#include <QCoreApplication>

namespace tavlo {

MatchListModel::MatchListModel(Database& db, int playerId, QObject* parent)
    : QAbstractTableModel(parent), m_db(db), m_playerId(playerId)
{
}

int MatchListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so any valid parent has no rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int MatchListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MatchListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    // Columns from the average on are figures and align right; this rests on the order of the
    // column enum.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= AverageColumn ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                               : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    const MatchEntry& e = m_entries[index.row()];
    switch (index.column()) {
    case DateColumn:
        return matchDateText(e);
    case OpponentColumn:
        return e.opponent;
    case FormatColumn:
        return QCoreApplication::translate("MatchSummary", "%1, %2").arg(gameName(e.game), matchFormatText(e.format));
    case ResultColumn:
        return matchResultText(e);
    case AverageColumn:
        // An x01 average is points per three darts: 501 points in 18 darts give 83.50. Other games
        // show marks per round, so 20 marks in 8 rounds give 2.50. With no darts or rounds the
        // placeholder avoids a division by zero.
        if (isX01(e.game))
            return e.darts > 0 ? QString::number(3.0 * e.points / e.darts, 'f', 2) : unknownFigure();
        return e.rounds > 0 ? QString::number(double(e.marks) / e.rounds, 'f', 2) : unknownFigure();
    case CheckoutColumn:
        // The rate needs both counts and at least one dart at a double: 3 checkouts from 8 such
        // darts show 37.5%.
        if (!isX01(e.game) || !e.checkouts || !e.dartsAtDouble || *e.dartsAtDouble == 0)
            return unknownFigure();
        return QStringLiteral("%1%").arg(QString::number(100.0 * *e.checkouts / *e.dartsAtDouble, 'f', 1));
    default:
        return {};
    }
}

QVariant MatchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DateColumn:
        return QCoreApplication::translate("MatchList", "Date");
    case OpponentColumn:
        return QCoreApplication::translate("MatchList", "Opponent");
    case FormatColumn:
        return QCoreApplication::translate("MatchList", "Format");
    case ResultColumn:
        return QCoreApplication::translate("MatchList", "Result");
    case AverageColumn:
        return QCoreApplication::translate("MatchList", "Average");
    case CheckoutColumn:
        return QCoreApplication::translate("MatchList", "Checkouts");
    default:
        return {};
    }
}

bool MatchListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void MatchListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_atEnd)
        return;
    // The last entry's match id marks where the next page begins; the first fetch has none.
    const std::optional<int> after =
        m_entries.isEmpty() ? std::nullopt : std::optional<int>(m_entries.last().matchId);
    const std::optional<QList<MatchEntry>> page = MatchStore(m_db).matchPage(m_playerId, after, pageSize);
    // A failed read has been told by the database; the list ends there.
    if (!page || page->size() < pageSize)
        m_atEnd = true;
    // When the matches fill the last page exactly, one more fetch comes back empty. It must stop
    // here, because an insertion of no rows would give an invalid range.
    if (!page || page->isEmpty())
        return;
    // The last row is inclusive: with 50 rows held and 20 fetched, rows 50 to 69 are announced
    // before they are appended.
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size() + page->size() - 1));
    m_entries.append(*page);
    endInsertRows();
}

int MatchListModel::matchId(int row) const
{
    // A row outside the list gives 0.
    return row >= 0 && row < m_entries.size() ? m_entries[row].matchId : 0;
}

const MatchEntry* MatchListModel::entry(int row) const
{
    // The pointer leads into the model's own list, and a later fetch may move the entries, so it
    // should not be kept across one.
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

} // namespace tavlo
