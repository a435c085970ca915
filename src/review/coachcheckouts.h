#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace tavlo {

struct PlayerAdvice;

// The Coach's "Checkouts" page: for every finish from 2 to 170 the route
// players are taught, where this player should aim first, the chances to
// finish now with that aim and with the taught route, and the turns it
// takes on average; and what a leg from 501 takes by the advice against
// what the player's won legs took.
class CoachCheckouts : public QWidget {
    Q_OBJECT
public:
    explicit CoachCheckouts(QWidget* parent = nullptr);

    // While the advice is worked out.
    void showWorking();
    void showAdvice(const PlayerAdvice& advice);

    QLabel* noticeLabel() const { return m_notice; }
    QLabel* fromStartLabel() const { return m_fromStart; }
    QLabel* realLegsLabel() const { return m_realLegs; }
    QTableWidget* table() const { return m_table; }

    // The table's columns.
    enum Column { ScoreColumn, RouteColumn, AimColumn, FinishColumn, ChartFinishColumn, TurnsColumn, ColumnCount };

private:
    void fitColumns();

    QLabel* m_notice = nullptr;
    QLabel* m_legend = nullptr;
    QLabel* m_fromStart = nullptr;
    QLabel* m_realLegs = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace tavlo
