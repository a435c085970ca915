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
class QLayout;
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
    // The finished games of one training game and variant; the kinds and
    // variants the player has finished games of, and which one is shown
    // (none before the first game is finished).
    ProgressChartData training;
    QList<PlayedTraining> trainings;
    std::optional<StoredTrainingKind> trainingShown;
};

// Reads and computes every chart; the practice charts narrowed to area
// when one is given, the training chart of the training game given or of
// the one last finished. False when a statement failed (the database has
// said why).
bool loadProgress(Database& db, int playerId, std::optional<PracticeArea> area, bool useCentimeters,
                  ProgressData* data, std::optional<StoredTrainingKind> training = std::nullopt);
// The parts of it: the two practice charts, the charts of games, and the
// training chart.
bool loadPracticeProgress(Database& db, int playerId, std::optional<PracticeArea> area, bool useCentimeters,
                          ProgressData* data);
bool loadGameProgress(Database& db, int playerId, ProgressData* data);
bool loadTrainingProgress(Database& db, int playerId, std::optional<StoredTrainingKind> training,
                          ProgressData* data);

// The name of a training game and variant as the charts give it.
QString trainingChartName(StoredTrainingKind kind);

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
    // The training games and variants the player has finished games of,
    // above the Training chart.
    QComboBox* trainingList() const { return m_trainings; }
    // The tab of the Training chart.
    int trainingTab() const;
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
    // A chart's page, with a row of choices above the chart where one is
    // given.
    void addPage(const QString& tab, const QString& valueTitle, QLayout* above = nullptr);
    QHBoxLayout* buildTrainingChoice();
    void addMatchesPage();

    struct Page {
        QStackedWidget* stack = nullptr;
        QLabel* message = nullptr;
        QLabel* note = nullptr;
        QString valueTitle;
    };
    // What a reading reads: the practice charts, the charts of games, the
    // training chart.
    enum Part { PracticePart = 1, GamesPart = 2, TrainingPart = 4, AllParts = 7 };
    // Reads the figures of the parts on a worker while the window answers,
    // the practice charts narrowed to the area chosen, the training chart
    // of the game chosen. A reading still running is cancelled: only the
    // last one shows, and it reads again what the cancelled one had not
    // shown yet.
    void load(int parts);
    void showRead(const ProgressData& data, int parts);
    void showTrainingChoice(const ProgressData& data);
    // The part a chart's tab belongs to.
    static int partOf(int tab);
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
    std::optional<PracticeArea> m_area;
    QComboBox* m_trainings = nullptr;
    QList<StoredTrainingKind> m_trainingKinds;
    std::optional<StoredTrainingKind> m_training;
    // The parts the running reading reads.
    int m_readingParts = 0;
    int m_readings = 0;
    bool m_reading = false;
    bool m_areasListed = false;
};

} // namespace tavlo
