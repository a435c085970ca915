#pragma once

#include "practice/practicedrill.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tavlo {

// The Practice panel: greeting, instruction, the set
// results, the running totals and the target selection with its one button.
class PracticePanel : public QGroupBox, public PracticeView {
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
    int selectedRing() const override;
    int selectedNumber() const override;

    void setPlayerName(const QString& name);

    QLabel* nameLabel = nullptr;
    QLabel* GeneralText = nullptr;
    QGroupBox* resultsFrame = nullptr;
    std::array<QLabel*, 3> rdisttext{};
    std::array<QLabel*, 3> angleText{};
    std::array<QLabel*, 3> scoreText{};
    QLabel* avgDistText = nullptr;
    QLabel* geomDistText = nullptr;
    QLabel* groupingDistText = nullptr;
    QGroupBox* runningTotalsFrame = nullptr;
    QLabel* PctAllHitText = nullptr;
    QLabel* pctAnysHitText = nullptr;
    QLabel* PctDoublesHitText = nullptr;
    QLabel* PctTriplesHitText = nullptr;
    QLabel* PctThisHitText = nullptr;
    QLabel* AvgDistAnyText = nullptr;
    QLabel* AvgDistThisText = nullptr;
    QGroupBox* targetFrame = nullptr;
    QComboBox* RingDrop = nullptr;
    QComboBox* ScoreDrop = nullptr;
    QPushButton* goButton = nullptr;

signals:
    void goPressed();
};

} // namespace tavlo
