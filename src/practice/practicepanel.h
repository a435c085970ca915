#pragma once

#include "practice/practicedrill.h"
#include "practice/trainingflow.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tavlo {

class DoublesWindow;

// The Practice panel: greeting, instruction, the set results, the running
// totals and the target selection with its one button.
class PracticePanel : public QGroupBox, public PracticeView, public TrainingView {
    Q_OBJECT
public:
    explicit PracticePanel(QWidget* parent = nullptr);

    // What the drill shows here.
    void setGeneralText(const QString& text) override;
    void setGoButton(const QString& caption, bool enabled) override;
    void setListsEnabled(bool enabled) override;
    void setTargetFrameEnabled(bool enabled) override;
    void showResults() override;
    void setDartFigures(int index, const QString& distance, const QString& angle, const QString& score) override;
    void setSummary(const QString& average, const QString& geometric, const QString& grouping) override;
    void setRunningTotals(const RunningTotals& totals) override;
    void setTakeBackEnabled(bool enabled) override;
    // The notice stays a few seconds, or until it is cleared.
    void showNotice(const QString& text) override;
    RingChoice selectedRing() const override;
    NumberChoice selectedNumber() const override;

    // What a training game shows here.
    void setTrainingButton(const QString& caption, bool enabled) override;
    void setInstruction(const QString& text) override;
    void setTrainingStatus(const QString& status) override;
    void setTrainingRoute(const QString& route) override;
    void setTrainingBest(const QString& best) override;
    void setQuitEnabled(bool enabled) override;
    void setTrainingTakeBackEnabled(bool enabled) override;
    void setTrainingDartFigures(int index, const QString& distance, const QString& angle,
                                const QString& score) override;
    void setTrainingSummary(const QString& average, const QString& geometric, const QString& grouping) override;
    void showTrainingNotice(const QString& text, bool lasting) override;
    void showDoublesDarts(const QList<TrainingDart>& darts, bool useCentimeters) override;
    void hideDoubles() override;

    // The training game chosen, or none for the drills.
    std::optional<TrainingChoice> selectedTraining() const;

    void setPlayerName(const QString& name);

    // The controls the window and its tests read and drive.
    QLabel* practiceGreeting() const { return m_practiceGreeting; }
    QLabel* instructionLabel() const { return m_instructionLabel; }
    // Dart 0 to 2 of the set.
    QLabel* distanceLabel(int dart) const { return m_distanceLabels[dart]; }
    QLabel* angleLabel(int dart) const { return m_angleLabels[dart]; }
    QLabel* scoreLabel(int dart) const { return m_scoreLabels[dart]; }
    QLabel* averageDistanceLabel() const { return m_averageDistanceLabel; }
    QLabel* geometricDistanceLabel() const { return m_geometricDistanceLabel; }
    QLabel* allHitLabel() const { return m_allHitLabel; }
    QLabel* anysHitLabel() const { return m_anysHitLabel; }
    QLabel* triplesHitLabel() const { return m_triplesHitLabel; }
    QLabel* thisHitLabel() const { return m_thisHitLabel; }
    QLabel* averageToAnyLabel() const { return m_averageToAnyLabel; }
    QLabel* averageToThisLabel() const { return m_averageToThisLabel; }
    QComboBox* ringList() const { return m_ringList; }
    QComboBox* numberList() const { return m_numberList; }
    QPushButton* goButton() const { return m_goButton; }
    QPushButton* takeBackButton() const { return m_takeBackButton; }
    QLabel* noticeLabel() const { return m_noticeLabel; }
    QComboBox* trainingList() const { return m_trainingList; }
    QComboBox* variantList() const { return m_variantList; }
    QLabel* trainingStatusLabel() const { return m_trainingStatusLabel; }
    QLabel* trainingRouteLabel() const { return m_trainingRouteLabel; }
    QLabel* trainingBestLabel() const { return m_trainingBestLabel; }
    QLabel* trainingNoticeLabel() const { return m_trainingNoticeLabel; }
    QPushButton* quitGameButton() const { return m_quitGameButton; }
    // The Doubles window, once a Doubles game has shown it.
    DoublesWindow* doublesWindow() const { return m_doublesWindow; }

signals:
    void goPressed();
    void takeBackPressed();
    // A stage of the drill is shown on the button.
    void goButtonShown();
    // Another training game, or none, was chosen.
    void trainingChosen();
    void quitGamePressed();

private:
    // The panel's frames, top to bottom.
    QGroupBox* buildSetResults();
    QGroupBox* buildRunningTotals();
    QGroupBox* buildTargetChoice();
    QGroupBox* buildTrainingGame();
    // The choice's variants, and the frames a training game or the drill uses.
    void showTrainingChoice();

    QLabel* m_practiceGreeting = nullptr;
    QLabel* m_instructionLabel = nullptr;
    QGroupBox* m_resultsGroup = nullptr;
    std::array<QLabel*, 3> m_distanceLabels{};
    std::array<QLabel*, 3> m_angleLabels{};
    std::array<QLabel*, 3> m_scoreLabels{};
    QLabel* m_averageDistanceLabel = nullptr;
    QLabel* m_geometricDistanceLabel = nullptr;
    QLabel* m_groupingDistanceLabel = nullptr;
    QGroupBox* m_runningTotalsGroup = nullptr;
    QLabel* m_allHitLabel = nullptr;
    QLabel* m_anysHitLabel = nullptr;
    QLabel* m_doublesHitLabel = nullptr;
    QLabel* m_triplesHitLabel = nullptr;
    QLabel* m_thisHitLabel = nullptr;
    QLabel* m_averageToAnyLabel = nullptr;
    QLabel* m_averageToThisLabel = nullptr;
    QGroupBox* m_targetGroup = nullptr;
    QComboBox* m_ringList = nullptr;
    QComboBox* m_numberList = nullptr;
    QPushButton* m_goButton = nullptr;
    QPushButton* m_takeBackButton = nullptr;
    QLabel* m_noticeLabel = nullptr;
    QTimer* m_noticeTimer = nullptr;
    QComboBox* m_trainingList = nullptr;
    QLabel* m_variantCaption = nullptr;
    QComboBox* m_variantList = nullptr;
    QList<QWidget*> m_drillChoice;
    QGroupBox* m_trainingGroup = nullptr;
    QLabel* m_trainingStatusLabel = nullptr;
    QLabel* m_trainingRouteLabel = nullptr;
    QLabel* m_trainingBestLabel = nullptr;
    QLabel* m_trainingNoticeLabel = nullptr;
    QPushButton* m_quitGameButton = nullptr;
    DoublesWindow* m_doublesWindow = nullptr;
};

} // namespace tavlo
