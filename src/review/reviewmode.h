#pragma once

#include "board/geometry.h"
#include "review/areaplot.h"
#include "review/coach.h"
#include "review/reviewboard.h"
#include "store/reviewstore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class AdviceKeeper;
struct AreaFigures;
class BackgroundJob;
class BoardPicture;
struct Coaching;
class Database;
class ReviewPanel;
class SharedState;
struct SkillProfile;

// Review mode: a click on a scoring area plots every dart aimed at it with
// its figures and drift, the Coach view maps the expected score, and the
// hover tells how many darts were aimed at the area under the pointer. It
// starts the background reads these need and cancels them when they are no
// longer wanted.
class ReviewMode : public QObject {
    Q_OBJECT
public:
    ReviewMode(SharedState& state, const MatchState& match, Database& db, ReviewPanel& panel, BoardPicture& board,
               QObject* parent = nullptr);
    ~ReviewMode() override;

    // The player's skill profile, built afresh from the database for every
    // view of it, so that darts recorded since count at once.
    void setProfileSource(std::function<SkillProfile()> source) { m_profileSource = std::move(source); }

    // Where the Coach's Checkouts page gets the player's advice.
    void setAdviceKeeper(AdviceKeeper* keeper);

    // The mode is entered, or entered again for another player's record.
    void enter();
    // The plot on the board and its figures were the previous player's.
    void playerChanged();
    // Another mode is entered: a reading under way is no longer wanted.
    void leave();

    // Plots every dart aimed at the clicked area and shows its figures.
    void plot(Ring ring, int number);
    // Review mode's Coach view, and back to the scoring areas.
    void showCoach();
    void showScoringAreas();

    // What the board's events mean in this mode.
    BoardMode* boardMode() { return &m_boardMode; }

    // The Coach view's read-out for a point under the pointer: its expected
    // score; none outside the Coach view and off the picture.
    std::optional<QString> coachPointText(BoardPoint at) const;

private:
    struct Plot;
    // The recorded darts aimed at the area, as read on entering the mode.
    int areaDarts(ReviewArea area) const;
    static Plot makePlot(ReviewArea area, const AreaSpots& spots, const AreaFigures& practice,
                         const AreaFigures& game, QSize layerSize, qreal ratio);
    // The darts of the area on the board and its figures in the panel.
    void showPlot(ReviewArea area, const Plot& plot);
    void showProfile();
    void showCoaching(const Coaching& coaching);
    // The Coach's reading, when one runs, is no longer wanted.
    void stopCoaching();
    // The Checkouts page shows the kept advice, if any, while it is brought
    // up to date.
    void showCheckouts();
    void adviceReady(int player);

    SharedState& m_state;
    Database& m_db;
    ReviewPanel& m_panel;
    BoardPicture& m_board;
    std::function<SkillProfile()> m_profileSource;
    ReviewBoard m_boardMode;

    // The darts aimed at each target, read on entering the mode.
    AreaCounts m_areaCounts{};
    // The Coach view's map while it is shown, for the hover.
    std::optional<ScoreMap> m_coachMap;
    // Plots and Coach views asked for so far: only the latest one is shown.
    int m_plotsAsked = 0;
    int m_coachAsked = 0;
    std::shared_ptr<BackgroundJob> m_coachJob;
    AdviceKeeper* m_adviceKeeper = nullptr;
    // Every plot of the player, drawn on a worker from the darts on
    // entering the mode; the job drawing them, and the one drawing a busy
    // plot from the file before they are there.
    std::shared_ptr<const DrawnPlots> m_drawnPlots;
    std::shared_ptr<BackgroundJob> m_drawPlotsJob;
    std::shared_ptr<BackgroundJob> m_plotJob;
};

} // namespace tavlo
