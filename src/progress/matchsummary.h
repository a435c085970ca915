#pragma once

#include "store/matchstore.h"

#include <QDialog>
#include <QString>
#include <QWidget>

class QLabel;
class QTableWidget;

namespace tavlo {

// The words the summary and the list of matches show for a match.
QString gameName(GameType game);
// "Single game", "First to 3 legs", "First to 2 sets of 3 legs".
QString matchFormatText(MatchFormat format);
// "Won, Legs 3-1", "Lost, Sets 1-2", "Under way, Legs 1-1".
QString matchResultText(const MatchEntry& entry);
// When the match was started, as the list and the summary show it.
QString matchDateText(const MatchEntry& entry);
// The figure shown where a value is not known (games kept before matches).
QString unknownFigure();

// A match at a glance: a heading (game, format, date, result and score),
// the two sides' figures over the match side by side, and a row per leg.
class MatchSummary : public QWidget {
    Q_OBJECT
public:
    MatchSummary(const StoredMatch& match, const QString& playerName, const QString& opponentName,
                 QWidget* parent = nullptr);

    QLabel* heading() const { return m_heading; }
    // Rows are the figures, columns the player then the opponent.
    QTableWidget* figures() const { return m_figures; }
    // A row per leg: the leg, who threw first, the winner, and each side's
    // darts and average (cricket: rounds and marks per round).
    QTableWidget* legs() const { return m_legs; }

private:
    void fillFigures(const StoredMatch& match);
    void fillLegs(const StoredMatch& match, const QString& playerName, const QString& opponentName);

    QLabel* m_heading = nullptr;
    QTableWidget* m_figures = nullptr;
    QTableWidget* m_legs = nullptr;
};

// The summary in a window of its own, shown beside the one that opened it
// (show(), never exec()); it deletes itself when closed.
class MatchSummaryWindow : public QDialog {
    Q_OBJECT
public:
    MatchSummaryWindow(const StoredMatch& match, const QString& playerName, const QString& opponentName,
                       QWidget* parent = nullptr);
    MatchSummary* summary() const { return m_summary; }

private:
    MatchSummary* m_summary = nullptr;
};

} // namespace tavlo
