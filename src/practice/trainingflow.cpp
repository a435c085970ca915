/*
 * Runs a training game from choice to stored score. The phase decides what the one button does,
 * and setPhase passes each change on to the panel and the board. Darts reach m_marked through the
 * player markers; the game is asked, with the darts marked so far, for the next target and for how
 * many darts count. A confirmed set goes to the store first and only then to the game, and when
 * the game is over its score is stored and compared with the earlier best. The game object exists
 * from startGame until the score is stored or the game is dropped.
 */
#include "practice/trainingflow.h"

#include "base/sharedstate.h"
#include "board/markerpictures.h"
#include "board/markers.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace tavlo {

namespace {

// Shown for a figure that has no dart behind it.
const QString unset = QStringLiteral("??");

// The one button's caption in each phase; Off leaves the button to the
// drill.
QString captionOf(TrainingFlow::Phase phase)
{
    switch (phase) {
    case TrainingFlow::Phase::Off:
    case TrainingFlow::Phase::Chosen:
    case TrainingFlow::Phase::Over:
        return QCoreApplication::translate("TrainingFlow", "Go");
    case TrainingFlow::Phase::Marking:
    case TrainingFlow::Phase::SetReady:
        return QCoreApplication::translate("TrainingFlow", "Confirm Darts");
    case TrainingFlow::Phase::ScorePending:
        return QCoreApplication::translate("TrainingFlow", "Store Score");
    }
    return {};
}

// The board takes darts only while a set is open.
bool boardTakesDarts(TrainingFlow::Phase phase)
{
    return phase == TrainingFlow::Phase::Marking || phase == TrainingFlow::Phase::SetReady;
}

// Around the Clock counts the darts needed, fewer is better; every other
// game counts what was made.
bool lowerIsBetter(TrainingKind kind)
{
    return kind == TrainingKind::AroundTheClock;
}

// A score as the game counts it: "23 darts", "87", "7 finishes", "12 hits".
QString scoreText(TrainingKind kind, int score)
{
    switch (kind) {
    case TrainingKind::AroundTheClock:
        return QCoreApplication::translate("TrainingFlow", "%n darts", nullptr, score);
    case TrainingKind::Bobs27:
        return QString::number(score);
    case TrainingKind::Checkout:
        return QCoreApplication::translate("TrainingFlow", "%n finishes", nullptr, score);
    case TrainingKind::Doubles:
        return QCoreApplication::translate("TrainingFlow", "%n hits", nullptr, score);
    }
    return QString::number(score);
}

// The bull is aimed at the default point whatever its ring, so aimPoint is asked for the other
// numbers only.
BoardPoint aimOf(TrainingTarget target)
{
    return target.value == bullNumber ? BoardPoint{} : aimPoint(target.ring, target.value);
}

double distance(BoardPoint a, BoardPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Where no dart can score: the probe for whether the game would count
// another dart of the set.
constexpr BoardPoint offBoard{0, -250};

} // namespace

TrainingView::~TrainingView() = default;

// An empty best means that no score exists; a failed read is handled by the callers, which then
// show an empty line instead.
QString bestText(TrainingKind kind, std::optional<int> best)
{
    if (!best)
        return QCoreApplication::translate("TrainingFlow", "Best: none yet");
    return QCoreApplication::translate("TrainingFlow", "Best: %1").arg(scoreText(kind, *best));
}

TrainingFlow::TrainingFlow(SharedState& state, MarkerSets& markers, Database& db, GameMaker makeGame,
                           TrainingView& view)
    : m_state(state)
    , m_markers(markers)
    , m_store(db)
    , m_makeGame(std::move(makeGame))
    , m_view(view)
{
}

// The one place the phase moves: the button, the board and the panel's
// controls follow from it.
void TrainingFlow::setPhase(Phase phase)
{
    // Assigned first, because canTakeBackDart below reads m_phase. Callers likewise bring m_game
    // and m_marked up to date before they change the phase, since the quit and take-back controls
    // are worked out from them.
    m_phase = phase;
    // Only quitting is switched off here; the button, the take-back control and the board are left
    // as they are for the drill to set.
    if (phase == Phase::Off) {
        m_view.setQuitEnabled(false);
        return;
    }
    m_view.setTrainingButton(captionOf(phase), phase != Phase::Marking);
    m_view.setQuitEnabled(m_game != nullptr);
    m_view.setTrainingTakeBackEnabled(canTakeBackDart());
    if (m_enableBoard)
        m_enableBoard(boardTakesDarts(phase));
}

bool TrainingFlow::canTakeBackDart() const
{
    return boardTakesDarts(m_phase) && !m_marked.isEmpty();
}

void TrainingFlow::choose(std::optional<TrainingChoice> choice)
{
    // Quitting comes before m_choice changes, so the old game is wound up under its own choice.
    // The phase it leaves is replaced further down.
    if (m_game)
        quit();
    m_choice = choice;
    m_view.hideDoubles();
    if (!choice) {
        setPhase(Phase::Off);
        return;
    }
    // Two levels of optional: the outer one is empty when the read failed, which blanks the line,
    // and the inner one when there is no best yet, which shows "Best: none yet".
    const std::optional<std::optional<int>> best
        = m_store.personalBest(m_state.currentPlayerId, storedTrainingKind(*choice), lowerIsBetter(choice->kind));
    m_view.setTrainingBest(best ? bestText(choice->kind, *best) : QString());
    m_view.setTrainingStatus(QString());
    m_view.setTrainingRoute(QString());
    m_view.setInstruction(QCoreApplication::translate("TrainingFlow", "Click \"Go\" to begin"));
    setPhase(Phase::Chosen);
}

namespace {

QString quitNotice()
{
    return QCoreApplication::translate("TrainingFlow", "Game quit: darts kept, no score.");
}

} // namespace

// Also works while a score is still pending, since the game is kept until its score is stored;
// that score is then given up.
void TrainingFlow::quit()
{
    if (!m_game)
        return;
    dropGame();
    m_view.showTrainingNotice(quitNotice(), true);
    m_view.setInstruction(QCoreApplication::translate("TrainingFlow", "Click \"Go\" to begin"));
    setPhase(Phase::Chosen);
}

void TrainingFlow::leave()
{
    // Noted before dropGame clears m_game. The old value is kept in the condition, so a second
    // call without a game does not lose the notice still to be given.
    m_quitWithMode = m_quitWithMode || m_game != nullptr;
    dropGame();
    if (m_phase != Phase::Off)
        setPhase(Phase::Chosen);
}

void TrainingFlow::enter()
{
    // Read and cleared in one step, so the notice appears once at most, and is dropped if there is
    // no choice any more.
    const bool gameWasQuit = std::exchange(m_quitWithMode, false);
    if (!m_choice) {
        setPhase(Phase::Off);
        return;
    }
    // Choosing the same game again reads the best anew for the current player, and quits a game
    // still under way.
    choose(m_choice);
    if (gameWasQuit)
        m_view.showTrainingNotice(quitNotice(), true);
}

// Clears the game from memory and from the panel without touching the store, so sets already
// confirmed stay there. The phase is left to the caller, which must set it afterwards.
void TrainingFlow::dropGame()
{
    clearSet();
    m_game.reset();
    m_trainingId.reset();
    m_gameDarts.clear();
    m_view.setTrainingStatus(QString());
    m_view.setTrainingRoute(QString());
}

void TrainingFlow::goPressed()
{
    switch (m_phase) {
    case Phase::Off:
        break;
    case Phase::Chosen:
    case Phase::Over:
        startGame();
        break;
    case Phase::Marking:
    case Phase::SetReady:
        confirmSet();
        break;
    case Phase::ScorePending:
        storeScore();
        break;
    }
}

void TrainingFlow::startGame()
{
    if (!m_choice)
        return;
    // Made before anything is stored, so a choice for which no game can be made leaves no row
    // behind.
    std::unique_ptr<TrainingGame> game = m_makeGame(*m_choice);
    if (!game)
        return;
    const StoredTrainingKind kind = storedTrainingKind(*m_choice);
    const std::optional<std::optional<int>> best
        = m_store.personalBest(m_state.currentPlayerId, kind, lowerIsBetter(m_choice->kind));
    // A game whose row cannot be stored does not start (the database has
    // said why).
    const std::optional<int> id = m_store.startTraining(m_state.currentPlayerId, kind);
    if (!id)
        return;
    // Kept for the whole game, so that storeScore compares with the best as it stood before this
    // game began.
    m_bestBefore = best ? *best : std::nullopt;
    m_view.setTrainingBest(best ? bestText(m_choice->kind, *best) : QString());
    m_game = std::move(game);
    m_trainingId = id;
    m_gameDarts.clear();
    m_view.showTrainingNotice(QString(), false);
    // Empties m_marked before the phase changes, so the take-back control starts disabled.
    clearSet();
    if (m_choice->kind == TrainingKind::Doubles)
        m_view.showDoublesDarts(m_gameDarts, m_state.useCentimeters);
    setPhase(Phase::Marking);
    // Comes after setPhase, because showTarget hides the target marker in a phase where the board
    // takes no darts.
    showGame();
}

// Reads the positions again from the markers, which hold the truth after a drag. The number of
// darts stays the same and is taken before the list is cleared.
void TrainingFlow::readMarked()
{
    const int count = std::min<int>(m_marked.size(), 3);
    m_marked.clear();
    for (int i = 0; i < count; ++i)
        m_marked.append(markerPoint(m_markers.playerDarts[i].rect));
}

// The target of a dart depends on the darts of the set before it: dart 2 is worked out from darts
// 0 and 1, and dart 0 from none. Needs a game.
TrainingTarget TrainingFlow::targetOf(int dart) const
{
    return m_game->target(m_marked.mid(0, dart));
}

bool TrainingFlow::setComplete() const
{
    if (!m_game || m_marked.isEmpty())
        return false;
    if (m_marked.size() >= 3)
        return true;
    QList<BoardPoint> probe = m_marked;
    probe.append(offBoard);
    // A miss is added to see whether the game would still count it. With two darts marked the
    // probe has three: if the game counts 3 the set is still open, if it counts 2 the set has
    // ended early.
    return m_game->countedDarts(probe) <= m_marked.size();
}

void TrainingFlow::dartPlaced()
{
    if (!m_game || m_marked.size() >= 3)
        return;
    const int index = int(m_marked.size());
    // The marker at this index must already be in place when this is called, since the position is
    // read from it.
    m_marked.append(markerPoint(m_markers.playerDarts[index].rect));
    // A dart put down on the target marker was never previewed: the
    // pointer over a marker reads the marker.
    previewDart(index, m_marked.last());
    m_view.showTrainingNotice(QString(), false);
    m_view.setTrainingTakeBackEnabled(canTakeBackDart());
    showTarget();
}

void TrainingFlow::dartSettled()
{
    // The set becomes ready here and not in dartPlaced, so the button stays disabled until the
    // last dart has settled.
    if (m_phase == Phase::Marking && setComplete()) {
        setPhase(Phase::SetReady);
        m_view.setInstruction(QCoreApplication::translate("PracticeDrill", "Adjust Darts and \"Confirm\""));
        showSummary();
    }
}

void TrainingFlow::dartsMoved()
{
    if (!boardTakesDarts(m_phase))
        return;
    readMarked();
    // All the darts are worked out again, not just the moved one, because moving one can change
    // the targets of those after it.
    for (int i = 0; i < m_marked.size(); ++i)
        previewDart(i, m_marked[i]);
    // A moved dart may end the set early or open it again.
    if (setComplete()) {
        if (m_phase != Phase::SetReady)
            setPhase(Phase::SetReady);
        showSummary();
    } else if (m_phase != Phase::Marking) {
        setPhase(Phase::Marking);
        // The summary is for a complete set only, so it is blanked when the set opens again.
        m_view.setTrainingSummary(unset, unset, unset);
    }
    showTarget();
}

void TrainingFlow::takeBackDart()
{
    if (!canTakeBackDart())
        return;
    const int last = int(m_marked.size()) - 1;
    m_marked.removeLast();
    // The markers are filled in throwing order, so the index of the dart removed is also that of
    // its marker.
    m_markers.playerDarts[last].visible = false;
    m_view.setTrainingDartFigures(last, unset, unset, unset);
    m_view.setTrainingSummary(unset, unset, unset);
    // setPhase updates the take-back control itself; without a phase change it has to be done
    // here, as the last dart may just have gone.
    if (m_phase == Phase::SetReady && !setComplete())
        setPhase(Phase::Marking);
    else
        m_view.setTrainingTakeBackEnabled(canTakeBackDart());
    showTarget();
}

void TrainingFlow::previewDart(int index, BoardPoint dart)
{
    if (!m_game || index < 0 || index > 2)
        return;
    // The index may be that of a dart not yet marked, as when the pointer is over the board.
    // Limiting it to the number marked bases the target on the darts that exist.
    const BoardPoint aim = aimOf(targetOf(std::min<int>(index, m_marked.size())));
    m_view.setTrainingDartFigures(index, formatDistance(distance(dart, aim), m_state.useCentimeters),
                                  formatAngle(pointAngle(dart.x - aim.x, dart.y - aim.y)), pointText(dart.x, dart.y));
}

void TrainingFlow::showSummary()
{
    // Each dart is measured from its own target; the set's centre from the
    // target of the set's first dart.
    const int n = int(m_marked.size());
    if (n == 0)
        return;
    BoardPoint centre;
    double average = 0;
    for (int i = 0; i < n; ++i) {
        // Dividing each term by n adds up to the mean: distances of 10, 20 and 30 give 20.
        average += distance(m_marked[i], aimOf(targetOf(i))) / n;
        centre.x += m_marked[i].x / n;
        centre.y += m_marked[i].y / n;
    }
    double grouping = 0;
    // Grouping is the mean distance from the set's own centre, whatever the target: darts at (0,
    // 0) and (6, 0) have their centre at (3, 0) and a grouping of 3.
    for (const BoardPoint& p : m_marked)
        grouping += distance(p, centre) / n;
    const bool cm = m_state.useCentimeters;
    m_view.setTrainingSummary(formatDistance(average, cm), formatDistance(distance(centre, aimOf(targetOf(0))), cm),
                              formatDistance(grouping, cm));
}

void TrainingFlow::showTarget()
{
    Marker& marker = m_markers.targets[0];
    // The phase is tested as well as the game, so the marker also stays hidden once the score is
    // pending.
    if (!m_game || m_game->over() || !boardTakesDarts(m_phase)) {
        marker.visible = false;
    } else {
        const TrainingTarget next = targetOf(int(m_marked.size()));
        marker.rect = markerRect(aimOf(next), targetMarkerSize, targetMarkerSize);
        // A set marked in full has no next dart to aim.
        marker.visible = !setComplete();
        // In SetReady the instruction is left alone, so that the request to adjust and confirm is
        // not overwritten.
        if (m_phase == Phase::Marking)
            m_view.setInstruction(QCoreApplication::translate("TrainingFlow", "Shoot for %1").arg(trainingTargetText(next)));
        m_view.setTrainingRoute(m_game->routeText(m_marked));
    }
    if (m_refreshBoard)
        m_refreshBoard();
}

void TrainingFlow::showGame()
{
    m_view.setTrainingStatus(m_game ? m_game->statusText() : QString());
    showTarget();
}

// Resets the darts, their markers and their figures together, so that the number marked and the
// visible markers agree. The phase, the game and the stored darts are not touched.
void TrainingFlow::clearSet()
{
    m_marked.clear();
    for (Marker& m : m_markers.playerDarts)
        m.visible = false;
    m_markers.targets[0].visible = false;
    for (int i = 0; i < 3; ++i)
        m_view.setTrainingDartFigures(i, unset, unset, unset);
    m_view.setTrainingSummary(unset, unset, unset);
    if (m_refreshBoard)
        m_refreshBoard();
}

void TrainingFlow::confirmSet()
{
    if (!m_game || !setComplete())
        return;
    // The counted darts with the targets they were aimed at, as the game
    // worked them out while they were marked.
    const int counted = m_game->countedDarts(m_marked);
    QList<StoredTrainingDart> stored;
    for (int i = 0; i < counted; ++i) {
        // The targets are read before the game is given the set, while it still answers for the
        // set being marked.
        const TrainingTarget t = targetOf(i);
        stored.append({t.value, t.ring, m_marked[i]});
    }
    if (m_store.addSet(*m_trainingId, m_state.currentPlayerId, stored) != WriteResult::Stored)
        return; // nothing was stored and the user was told; the set can be confirmed again
    // Follows the successful write, so a failed one leaves the game, the markers and the phase as
    // they were for another try.
    m_gameDarts += m_game->confirmSet(m_marked);
    clearSet();
    if (m_choice->kind == TrainingKind::Doubles)
        m_view.showDoublesDarts(m_gameDarts, m_state.useCentimeters);
    if (m_game->over()) {
        m_view.setTrainingStatus(m_game->statusText());
        // The phase is still that of the marked set here; storeScore moves it to Over, or to
        // ScorePending if the write fails.
        storeScore();
        return;
    }
    m_view.showTrainingNotice(QCoreApplication::translate("PracticeDrill", "Darts Confirmed."), false);
    setPhase(Phase::Marking);
    showGame();
}

void TrainingFlow::storeScore()
{
    const TrainingScore score = m_game->score();
    if (m_store.finishTraining(*m_trainingId, m_state.currentPlayerId, score.score, score.darts)
        != WriteResult::Stored) {
        // The game is over; its score is stored when the button is pressed again.
        setPhase(Phase::ScorePending);
        m_view.setInstruction(QCoreApplication::translate("TrainingFlow", "The score is not stored yet"));
        return;
    }
    // An equal score is no new best: where fewer is better and the best is 23, a score of 23
    // leaves it standing and 22 beats it. Without an earlier best, any score is new.
    const TrainingKind kind = m_choice->kind;
    const bool newBest = !m_bestBefore
        || (score.higherIsBetter ? score.score > *m_bestBefore : score.score < *m_bestBefore);
    const std::optional<int> best = newBest ? std::optional<int>(score.score) : m_bestBefore;
    m_view.setTrainingBest(bestText(kind, best));
    QString result = QCoreApplication::translate("TrainingFlow", "Game over: %1.").arg(scoreText(kind, score.score));
    result += QLatin1Char('\n') + (newBest ? QCoreApplication::translate("TrainingFlow", "A new personal best!") : QCoreApplication::translate("TrainingFlow", "The best stays %1.").arg(scoreText(kind, *best)));
    m_view.showTrainingNotice(result, true);
    m_view.setInstruction(QCoreApplication::translate("TrainingFlow", "Click \"Go\" to play again"));
    m_view.setTrainingStatus(m_game->statusText());
    m_view.setTrainingRoute(QString());
    // The status text above is the last use of the game. It goes before setPhase, which disables
    // quitting when there is no game.
    m_game.reset();
    m_trainingId.reset();
    setPhase(Phase::Over);
}

} // namespace tavlo
