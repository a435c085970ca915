#pragma once

#include "board/geometry.h"

#include <QPointer>
#include <QWidget>

class QImage;
class QLabel;
class QPainter;
class QPushButton;

namespace tavlo {

class CoachCheckouts;
struct Scatter;
struct ScoreMap;

// What the Coach view shows for a player with enough darts.
struct CoachFigures {
    Scatter const* scatter = nullptr;
    ScoreMap const* map = nullptr;
    // Expected score per dart when aiming at the centre of treble 20.
    double treble20 = 0.0;
};

// The Coach view inside the Review panel: where to aim with the scatter the
// player has, and which way all their darts drift; or how many more darts
// it needs.
class CoachPanel : public QWidget {
    Q_OBJECT
public:
    explicit CoachPanel(QWidget* parent = nullptr);
    ~CoachPanel() override;

    // Fewer darts than the coach needs: says how many more, hides the rest.
    void showTooFewDarts(int darts);
    // While a lifetime of darts is being read for the fit.
    void showReading();
    void showFigures(const CoachFigures& figures, bool useCentimeters);

    QLabel* noticeLabel() const { return m_notice; }
    QLabel* bestAreaLabel() const { return m_bestArea; }
    QLabel* bestScoreLabel() const { return m_bestScore; }
    QLabel* treble20Label() const { return m_treble20; }
    QLabel* legendTopLabel() const { return m_legendTop; }
    QLabel* driftLabel() const { return m_drift; }
    QLabel* spreadLabel() const { return m_spread; }
    QLabel* wildLabel() const { return m_wild; }
    QLabel* dartCountLabel() const { return m_dartCount; }
    // The figures, and the button that shows the Checkouts page: a window
    // beside the main window with the table of every finish.
    QWidget* pages() const { return m_figures; }
    QPushButton* checkoutsButton() const { return m_checkoutsButton; }
    CoachCheckouts* checkoutsPage() const;
    void showCheckoutsPage(bool shown);
    bool checkoutsPageShown() const;

private:
    QLabel* m_notice = nullptr;
    QWidget* m_figures = nullptr;
    QPushButton* m_checkoutsButton = nullptr;
    QPointer<CoachCheckouts> m_checkouts;
    QLabel* m_bestArea = nullptr;
    QLabel* m_bestScore = nullptr;
    QLabel* m_treble20 = nullptr;
    QLabel* m_legendTop = nullptr;
    QLabel* m_drift = nullptr;
    QLabel* m_spread = nullptr;
    QLabel* m_wild = nullptr;
    QLabel* m_dartCount = nullptr;
};

// The colour of an expected score, share 0 (nothing) to 1 (the best point).
QColor heatColour(double share);

// Paints the map over the board, see-through so the board shows beneath,
// with the drift of darts aimed at the best point, and the best point and
// the centre of treble 20 marked.
void paintScoreMap(QImage& layer, const ScoreMap& map, const Scatter& scatter);

// The drift of darts aimed at a point: the arrow from the aim point to the
// mean landing point, and the ellipses that hold half and 95% of the darts.
void paintDrift(QPainter& painter, BoardPoint aim, const Scatter& scatter);

} // namespace tavlo
