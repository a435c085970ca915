#pragma once

#include "progress/progressfigures.h"
#include "store/progressstore.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTabWidget;

namespace tavlo {

class Database;

// What one chart shows.
struct ProgressChartData {
    ProgressLine line;
    bool perGame = false;     // a point per game rather than per week
    QString tooLittle;        // shown instead of the chart when there are fewer than two points
    QString note;             // under the chart; empty for none
};

// The five charts of a player's progress, computed from the store.
struct ProgressData {
    ProgressChartData hits;
    ProgressChartData distance; // in the unit chosen
    ProgressChartData x01Average;
    ProgressChartData x01Won;
    ProgressChartData cricketMarks;
};

// Reads and computes every chart; the practice charts narrowed to area
// when one is given. False when a statement failed (the database has said
// why).
bool loadProgress(Database& db, int playerId, std::optional<PracticeArea> area, bool useCentimeters,
                  ProgressData* data);

// The Progress window: line charts over time of the current player's
// practice and games, each with its moving average over four weeks.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(Database& db, int playerId, const QString& playerName, bool useCentimeters,
                   QWidget* parent = nullptr);
    ~ProgressWindow() override;

    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* areaList() const { return m_areas; }
    // The page of a tab: its chart, or its message when there is too little.
    bool showsChart(int tab) const;
    QString message(int tab) const;
    QString note(int tab) const;

private:
    struct Page {
        QStackedWidget* stack = nullptr;
        QLabel* message = nullptr;
        QLabel* note = nullptr;
        QString valueTitle;
    };
    void loadAll();
    void loadPractice();
    void showChart(int tab, const ProgressChartData& data);

    Database& m_db;
    int m_playerId;
    bool m_useCentimeters;
    QList<PracticeArea> m_areaList;
    QComboBox* m_areas = nullptr;
    QTabWidget* m_tabs = nullptr;
    QList<Page> m_pages;
};

} // namespace tavlo
