#pragma once

#include "progress/progressfigures.h"
#include "store/progressstore.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tavlo {

class BackgroundJob;
class Database;
class MatchListModel;

// What one chart shows.
struct ProgressChartData {
    ProgressLine line;
    bool perGame = false;     // a point per game rather than per week
    QString tooLittle;        // shown instead of the chart when there are fewer than two points
    QString note;             // under the chart; empty for none
};

// The charts of a player's progress, computed from the store.
struct ProgressData {
    ProgressChartData hits;
    ProgressChartData distance; // in the unit chosen
    ProgressChartData x01Average;
    ProgressChartData x01Won;
    ProgressChartData cricketMarks;
    ProgressChartData x01FirstNine;
    ProgressChartData x01Checkouts;
};

// Reads and computes every chart; the practice charts narrowed to area
// when one is given. False when a statement failed (the database has said
// why).
bool loadProgress(Database& db, int playerId, std::optional<PracticeArea> area, bool useCentimeters,
                  ProgressData* data);

// The Progress window: line charts over time of the current player's
// practice and games, each with its moving average over four weeks, and
// the list of the player's matches, each opening its summary.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(Database& db, int playerId, const QString& playerName, bool useCentimeters,
                   QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Whether the figures are still being read, or the charts still being
    // drawn one by one.
    bool reading() const { return m_reading; }
    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* areaList() const { return m_areas; }
    // The page of a tab: its chart, or its message when there is too little.
    bool showsChart(int tab) const;
    QString message(int tab) const;
    QString note(int tab) const;
    // How many tabs are charts; the list of matches comes after them.
    int chartCount() const { return int(m_pages.size()); }
    QTableView* matchList() const { return m_matchList; }
    QPushButton* openMatchButton() const { return m_openMatch; }
    // Opens the summary of the match in the list's row, in a window of its
    // own beside this one.
    void openMatch(int row);

signals:
    // Every chart the last reading asked for is shown.
    void chartsShown();

private:
    // The window is built part by part: the practice area above, the tabs
    // of the charts below.
    QHBoxLayout* buildAreaChoice();
    QTabWidget* buildTabs();
    void addPage(const QString& tab, const QString& valueTitle);
    void addMatchesPage();

    struct Page {
        QStackedWidget* stack = nullptr;
        QLabel* message = nullptr;
        QLabel* note = nullptr;
        QString valueTitle;
    };
    // Reads the figures on a worker while the window answers, the practice
    // charts narrowed to area; only the practice charts when practiceOnly.
    // A reading still running is cancelled: only the last one shows.
    void load(std::optional<PracticeArea> area, bool practiceOnly);
    void showRead(const ProgressData& data, bool practiceOnly);
    // Draws the next chart waiting, one per turn of the event loop, so
    // that no turn of the window's thread draws them all.
    void showNextChart();
    void showChart(int tab, const ProgressChartData& data);

    Database& m_db;
    int m_playerId;
    QString m_playerName;
    MatchListModel* m_matches = nullptr;
    QTableView* m_matchList = nullptr;
    QPushButton* m_openMatch = nullptr;
    bool m_useCentimeters;
    QList<PracticeArea> m_areaList;
    QComboBox* m_areas = nullptr;
    QTabWidget* m_tabs = nullptr;
    QList<Page> m_pages;
    std::shared_ptr<BackgroundJob> m_job;
    QList<std::pair<int, ProgressChartData>> m_waiting;
    int m_readings = 0;
    bool m_reading = false;
    bool m_areasListed = false;
};

} // namespace tavlo
