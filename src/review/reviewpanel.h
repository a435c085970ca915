#pragma once

#include <QGroupBox>

#include <array>

class QLabel;

namespace tavlo {

// The Review panel: greeting and hint, the three "Scoring
// Area" figures (practice, play, total) and "More Info" with the skill factors.
class ReviewPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ReviewPanel(QWidget* parent = nullptr);

    void setPlayerName(const QString& name);

    QLabel* nameLabel = nullptr;
    // Index 0 practice, 1 play, 2 total.
    std::array<QGroupBox*, 3> areaFrames{};
    std::array<QLabel*, 3> numThrowsText{};
    std::array<QLabel*, 3> numHitsText{};
    std::array<QLabel*, 3> pctHitsText{};
    std::array<QLabel*, 3> avgDistText_review{};
    QGroupBox* moreInfoFrame = nullptr;
    QLabel* lblNsamp = nullptr;
    std::array<QLabel*, 4> lblSkillRadii{};
    QLabel* lblWildness = nullptr;
    QWidget* fraLowSamples = nullptr;

    // Shows the radii and the wildness, or in their place the notice that
    // there are too few samples (the figures then keep their old texts).
    void showSkillFactors(bool enoughSamples);

private:
    QWidget* m_factors = nullptr;
};

} // namespace tavlo
