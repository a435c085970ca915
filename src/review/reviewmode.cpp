#include "review/reviewmode.h"

#include "base/sharedstate.h"
#include "board/boardpicture.h"
#include "opponent/skillprofile.h"
#include "review/advicekeeper.h"
#include "review/areaplot.h"
#include "review/coachcheckouts.h"
#include "review/coaching.h"
#include "review/coachpanel.h"
#include "review/reviewfigures.h"
#include "review/reviewpanel.h"
#include "store/backgroundwork.h"
#include "store/database.h"

#include <QLabel>
#include <QPainter>

namespace tavlo {

ReviewMode::ReviewMode(SharedState& state, const MatchState& match, Database& db, ReviewPanel& panel,
                       BoardPicture& board, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_db(db)
    , m_panel(panel)
    , m_board(board)
    , m_boardMode(match)
{
    m_boardMode.setPlotter([this](Ring ring, int number) { plot(ring, number); });
    m_boardMode.setAreaCount([this](ReviewArea area) { return areaDarts(area); });
    m_boardMode.setPointText([this](BoardPoint at) { return coachPointText(at); });
    connect(&m_panel, &ReviewPanel::coachRequested, this, [this](bool shown) {
        if (shown)
            showCoach();
        else
            showScoringAreas();
    });
}

ReviewMode::~ReviewMode() = default;

void ReviewMode::setAdviceKeeper(AdviceKeeper* keeper)
{
    m_adviceKeeper = keeper;
    if (keeper)
        connect(keeper, &AdviceKeeper::adviceReady, this, &ReviewMode::adviceReady);
}

void ReviewMode::showCheckouts()
{
    CoachCheckouts* page = m_panel.coachPanel()->checkoutsPage();
    if (!m_adviceKeeper)
        return;
    const int player = m_state.currentPlayerId;
    if (const auto kept = m_adviceKeeper->advice(player))
        page->showAdvice(*kept);
    else
        page->showWorking();
    m_adviceKeeper->refresh(player);
}

void ReviewMode::adviceReady(int player)
{
    if (player != m_state.currentPlayerId || m_state.currentMode != Mode::Review || !m_panel.coachShown())
        return;
    if (const auto kept = m_adviceKeeper->advice(player))
        m_panel.coachPanel()->checkoutsPage()->showAdvice(*kept);
}

void ReviewMode::enter()
{
    m_board.setTakesClicks(true);
    stopCoaching();
    m_coachMap.reset();
    m_panel.showCoach(false);
    m_panel.coachPanel()->showCheckoutsPage(false);
    m_panel.show();
    m_panel.setEnabled(true);
    // Without the counts the hover would tell another player's darts, or
    // none the player has; nothing is told instead.
    m_areaCounts = ReviewStore(m_db).keptAreaCounts(m_state.currentPlayerId).value_or(AreaCounts{});
    showProfile();
    // Every plot of the player is drawn meanwhile from the darts, read into
    // memory on a worker, so that a click shows it at once. Until then, or
    // when the darts cannot be read, plots read their darts from the file.
    if (m_drawPlotsJob)
        m_drawPlotsJob->cancel();
    const int player = m_state.currentPlayerId;
    const QSize layerSize(boardPictureSize, boardPictureSize);
    const qreal ratio = m_board.drawingRatio();
    auto drawn = std::make_shared<std::optional<DrawnPlots>>();
    m_drawPlotsJob = startJob(
        m_db, this,
        [player, layerSize, ratio, drawn](Database& db, const BackgroundJob& job) {
            const auto stop = [&job] { return job.cancelled(); };
            if (const std::optional<PlotDarts> darts = PlotDarts::read(db, player, stop))
                *drawn = DrawnPlots::draw(*darts, layerSize, stop, ratio);
            return true;
        },
        [this, player, drawn](bool, const QString&) {
            m_drawPlotsJob.reset();
            if (*drawn && m_state.currentPlayerId == player)
                m_drawnPlots = std::make_shared<const DrawnPlots>(std::move(**drawn));
        });
}

int ReviewMode::areaDarts(ReviewArea area) const
{
    const int numberIndex = areaNumberIndex(area.number);
    return numberIndex < 0 ? 0 : m_areaCounts[std::size_t(numberIndex)][targetRingIndex(area.ring)];
}

void ReviewMode::playerChanged()
{
    m_board.clearDrawings();
    m_panel.clearPlot();
    enter();
}

void ReviewMode::leave()
{
    stopCoaching();
    m_panel.coachPanel()->showCheckoutsPage(false);
}

std::optional<QString> ReviewMode::coachPointText(BoardPoint at) const
{
    if (!m_coachMap || !m_panel.coachShown())
        return std::nullopt;
    const QPoint pixel = boardToPicture(at).toPoint();
    if (!QRect(0, 0, boardPictureSize, boardPictureSize).contains(pixel))
        return std::nullopt;
    return CoachPanel::tr("%1: %2 per 3 darts")
        .arg(pointText(at.x, at.y), QString::number(3.0 * m_coachMap->at(pixel.x(), pixel.y()), 'f', 1));
}

namespace {

// Areas with up to this many darts are read and drawn while the click
// waits, well within a frame, until every plot has been drawn in advance;
// busier ones show their figures from the sums the file keeps at once, and
// their dots and drift are drawn on a worker.
constexpr int plotReadAtOnce = 2000;

} // namespace

// A plot's dots on a layer of their own, and its figures: worked out where
// the darts were read.
struct ReviewMode::Plot {
    QImage layer;
    AreaFigures practice;
    AreaFigures game;
    // The fit of the area's misses, from driftDartsNeeded darts on.
    std::optional<Scatter> drift;
    int misses = 0;
};

ReviewMode::Plot ReviewMode::makePlot(ReviewArea area, const AreaSpots& spots, const AreaFigures& practice,
                                      const AreaFigures& game, QSize layerSize, qreal ratio)
{
    AreaPlot drawn = drawAreaPlot(area, spots, layerSize, ratio);
    return Plot{std::move(drawn.layer), practice, game, drawn.drift, drawn.misses};
}

void ReviewMode::plot(Ring ring, int number)
{
    const std::optional<ReviewArea> area = reviewAreaOfClick(ring, number);
    if (!area)
        return;
    // A click on the board in the Coach view plots the area clicked.
    m_coachMap.reset();
    stopCoaching();
    m_panel.showCoach(false);
    const int asked = ++m_plotsAsked;
    if (m_plotJob)
        m_plotJob->cancel();
    m_plotJob.reset();
    const int darts = areaDarts(*area);
    const int player = m_state.currentPlayerId;
    // The plot is painted for the screen the board is on.
    const QSize layerSize(boardPictureSize, boardPictureSize);
    const qreal ratio = m_board.drawingRatio();
    std::optional<KeptAreaFigures> kept;
    if (m_drawnPlots && m_drawnPlots->playerId() == player) {
        // The plot drawn in advance, and the figures from the sums the file
        // keeps.
        kept = ReviewStore(m_db).keptAreaFigures(player, *area);
        if (!kept)
            return;
        if (std::optional<AreaPlot> drawn = m_drawnPlots->plot(*area, *kept, layerSize, ratio)) {
            showPlot(*area, Plot{std::move(drawn->layer), areaFigures(kept->practice), areaFigures(kept->game),
                                 drawn->drift, drawn->misses});
            return;
        }
    }
    if (darts <= plotReadAtOnce) {
        if (const std::optional<AreaRecord> record = ReviewStore(m_db).areaRecord(player, *area))
            showPlot(*area, makePlot(*area, areaSpots(*record), areaFigures(*area, record->practice),
                                     areaFigures(*area, record->game), layerSize, ratio));
        return;
    }
    // A busy area shows its figures at once from the sums the file keeps.
    if (!kept)
        kept = ReviewStore(m_db).keptAreaFigures(player, *area);
    if (!kept)
        return;
    const AreaFigures practice = areaFigures(kept->practice);
    const AreaFigures game = areaFigures(kept->game);
    // Its dots and drift are drawn on a worker from the darts it reads, while
    // the window answers; a later click wins.
    Plot waiting{drawAreaPlot(*area, AreaSpots{}, layerSize, ratio).layer, practice, game, {},
                 kept->practice.darts + kept->game.darts};
    showPlot(*area, waiting);
    m_panel.areaDriftLabel()->setText(tr("Reading the drift of %1 darts...").arg(waiting.misses));
    auto drawn = std::make_shared<Plot>();
    m_plotJob = startJob(
        m_db, this,
        [player, area = *area, practice, game, layerSize, ratio, drawn](Database& db, const BackgroundJob&) {
            const std::optional<AreaRecord> record = ReviewStore(db).areaRecord(player, area);
            if (!record)
                return false;
            *drawn = makePlot(area, areaSpots(*record), practice, game, layerSize, ratio);
            return true;
        },
        [this, asked, player, drawn](bool done, const QString& failure) {
            if (asked != m_plotsAsked || m_state.currentMode != Mode::Review || m_state.currentPlayerId != player)
                return;
            m_plotJob.reset();
            if (!done) {
                m_panel.areaDriftLabel()->setText(QStringLiteral("??"));
                m_db.reportFailureText(failure);
                return;
            }
            m_board.drawingLayer() = drawn->layer;
            m_board.update();
            m_panel.areaDriftLabel()->setText(
                areaDriftText(drawn->drift ? &*drawn->drift : nullptr, drawn->misses, m_state.useCentimeters));
        });
}

void ReviewMode::showPlot(ReviewArea area, const Plot& plot)
{
    m_board.drawingLayer() = plot.layer;
    m_board.update();
    m_panel.showArea(reviewAreaName(area));
    m_panel.showFigures(FigureColumn::Practice, areaFigureTexts(plot.practice, m_state.useCentimeters));
    m_panel.showFigures(FigureColumn::Play, areaFigureTexts(plot.game, m_state.useCentimeters));
    m_panel.showFigures(FigureColumn::Totals, areaFigureTexts(plot.practice + plot.game, m_state.useCentimeters));
    m_panel.areaDriftLabel()->setText(
        areaDriftText(plot.drift ? &*plot.drift : nullptr, plot.misses, m_state.useCentimeters));
    showProfile();
}

void ReviewMode::showCoach()
{
    stopCoaching();
    const int asked = m_coachAsked;
    ++m_plotsAsked;
    const int player = m_state.currentPlayerId;
    // The view opens at once and says it is reading; the misses, the fit
    // and the map are worked out on a worker, tens of milliseconds from a
    // few thousand darts on, while the window answers. A later request, a
    // click on the board, another player or another mode cancels it.
    const QImage before = m_board.drawingLayer();
    m_panel.showCoach(true);
    m_coachMap.reset();
    m_board.clearDrawings();
    m_board.update();
    m_panel.coachPanel()->showReading();
    auto coaching = std::make_shared<Coaching>();
    m_coachJob = startJob(
        m_db, this,
        [player, coaching](Database& db, const BackgroundJob& job) {
            std::optional<Coaching> made = makeCoaching(db, player, [&job] { return job.cancelled(); });
            if (made)
                *coaching = std::move(*made);
            return made.has_value() || job.cancelled();
        },
        [this, asked, player, coaching, before](bool done, const QString& failure) {
            if (asked != m_coachAsked || m_state.currentMode != Mode::Review || m_state.currentPlayerId != player
                || !m_panel.coachShown())
                return;
            m_coachJob.reset();
            if (!done) {
                // The view goes back to what it showed before.
                m_panel.showCoach(false);
                m_board.drawingLayer() = before;
                m_board.update();
                m_db.reportFailureText(failure);
                return;
            }
            showCoaching(*coaching);
        });
}

void ReviewMode::stopCoaching()
{
    ++m_coachAsked;
    if (m_coachJob)
        m_coachJob->cancel();
    m_coachJob.reset();
}

void ReviewMode::showCoaching(const Coaching& coaching)
{
    CoachPanel* panel = m_panel.coachPanel();
    if (!coaching.scatter || !coaching.map) {
        panel->showTooFewDarts(coaching.darts);
        m_board.update();
        return;
    }
    const ScoreMap& map = m_coachMap.emplace(*coaching.map);
    paintScoreMap(m_board.drawingLayer(), map, *coaching.scatter);
    m_board.update();
    panel->showFigures({&*coaching.scatter, &map, coaching.treble20}, m_state.useCentimeters);
    showCheckouts();
}

void ReviewMode::showScoringAreas()
{
    stopCoaching();
    m_panel.coachPanel()->showCheckoutsPage(false);
    m_coachMap.reset();
    m_panel.showCoach(false);
    m_board.clearDrawings();
    m_panel.clearPlot();
    m_board.update();
}

// The profile is built again for every view of it: darts recorded since
// count at once.
void ReviewMode::showProfile()
{
    m_panel.showProfile(m_profileSource ? m_profileSource() : SkillProfile{}, m_state.useCentimeters);
}

} // namespace tavlo
