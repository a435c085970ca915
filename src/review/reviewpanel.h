#pragma once

#include <QGroupBox>

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace tavlo {

struct AreaFigureTexts;
class CoachPanel;
struct SkillProfile;

// The Review panel: greeting and hint, the three "Scoring Area" figures
// (practice, play, total) and "More Info" with the skill factors.
class ReviewPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ReviewPanel(QWidget* parent = nullptr);

    void setPlayerName(const QString& name);

    QLabel* reviewGreeting() const { return m_reviewGreeting; }
    QLabel* sampleCountLabel() const { return m_sampleCountLabel; }
    QWidget* lowSamplesNotice() const { return m_lowSamplesNotice; }

    // Shows the radii and the wildness, or in their place the notice that
    // there are too few samples (the figures then keep their old texts).
    void showSkillFactors(bool enoughSamples);
    // The sample count, and the profile's radii and wildness once there are
    // enough samples for one.
    void showProfile(const SkillProfile& profile, bool useCentimeters);

    // The captions of the three columns for the plotted area, named as
    // reviewAreaName() names it.
    void showArea(const QString& areaName);
    // No area plotted: the captions of the design and "??" everywhere.
    void clearPlot();
    // Column 0 practice, 1 play, 2 total.
    void showFigures(int column, const AreaFigureTexts& texts);

    QGroupBox* areaGroup(int column) const { return m_areaGroups[column]; }
    QLabel* dartCountLabel(int column) const { return m_dartCountLabels[column]; }
    QLabel* hitCountLabel(int column) const { return m_hitCountLabels[column]; }
    QLabel* hitPercentLabel(int column) const { return m_hitPercentLabels[column]; }
    QLabel* areaDistanceLabel(int column) const { return m_areaDistanceLabels[column]; }
    QLabel* skillRadiusLabel(int band) const { return m_skillRadiusLabels[band]; }
    QLabel* wildnessLabel() const { return m_wildnessLabel; }

    // The drift of the darts of the plotted area, or how many more it needs.
    QLabel* areaDriftLabel() const { return m_areaDriftLabel; }

    // The Coach view in place of the scoring-area figures, and back; the
    // button asks for the other view.
    void showCoach(bool shown);
    bool coachShown() const;
    QPushButton* coachButton() const { return m_coachButton; }
    CoachPanel* coachPanel() const { return m_coach; }

signals:
    void coachRequested(bool shown);

private:
    QLabel* m_reviewGreeting = nullptr;
    // Index 0 practice, 1 play, 2 total.
    std::array<QGroupBox*, 3> m_areaGroups{};
    std::array<QLabel*, 3> m_dartCountLabels{};
    std::array<QLabel*, 3> m_hitCountLabels{};
    std::array<QLabel*, 3> m_hitPercentLabels{};
    std::array<QLabel*, 3> m_areaDistanceLabels{};
    QGroupBox* m_moreInfoGroup = nullptr;
    QLabel* m_sampleCountLabel = nullptr;
    std::array<QLabel*, 4> m_skillRadiusLabels{};
    QLabel* m_wildnessLabel = nullptr;
    QWidget* m_skillFactors = nullptr;
    QWidget* m_lowSamplesNotice = nullptr;
    QLabel* m_areaDriftLabel = nullptr;
    QStackedWidget* m_pages = nullptr;
    CoachPanel* m_coach = nullptr;
    QPushButton* m_coachButton = nullptr;
};

} // namespace tavlo
