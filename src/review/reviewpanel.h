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

// The three columns of a plotted area's figures: its practice darts, its
// darts in games, and both together.
enum class FigureColumn { Practice, Play, Totals };
inline constexpr std::array<FigureColumn, 3> figureColumns{FigureColumn::Practice, FigureColumn::Play,
                                                           FigureColumn::Totals};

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
    void showFigures(FigureColumn column, const AreaFigureTexts& texts);

    QGroupBox* areaGroup(FigureColumn column) const { return m_areaGroups[indexOf(column)]; }
    QLabel* dartCountLabel(FigureColumn column) const { return m_dartCountLabels[indexOf(column)]; }
    QLabel* hitCountLabel(FigureColumn column) const { return m_hitCountLabels[indexOf(column)]; }
    QLabel* hitPercentLabel(FigureColumn column) const { return m_hitPercentLabels[indexOf(column)]; }
    QLabel* areaDistanceLabel(FigureColumn column) const { return m_areaDistanceLabels[indexOf(column)]; }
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
    static constexpr std::size_t indexOf(FigureColumn column) { return static_cast<std::size_t>(column); }
    // The panel's frames, top to bottom.
    QGroupBox* buildAreaFrame(FigureColumn column);
    QGroupBox* buildMoreInfo();
    QGroupBox* buildDrift();

    QLabel* m_reviewGreeting = nullptr;
    // In the order of FigureColumn.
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
    // The scoring-area figures' page, and the Coach's, in one place.
    QStackedWidget* m_pages = nullptr;
    QWidget* m_areaPage = nullptr;
    CoachPanel* m_coach = nullptr;
    QPushButton* m_coachButton = nullptr;
};

} // namespace tavlo
