#include "match/matchflow.h"

#include "app/prompter.h"
#include "app/randomsource.h"
#include "app/sharedstate.h"
#include "board/markerpictures.h"
#include "board/markers.h"
#include "match/checkoutchart.h"
#include "match/matchstate.h"
#include "match/x01rules.h"
#include "sound/sounds.h"
#include "store/playerstore.h"

#include <cmath>

namespace tavlo {

namespace {

double distanceBetween(BoardPoint a, BoardPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

MarkedDarts markedDarts(const Markers& markers)
{
    MarkedDarts darts;
    for (int i = 0; i < 3; ++i) {
        darts[i].shown = markers[i].visible;
        darts[i].parked = markers[i].rect.left() < 0 && markers[i].rect.top() < 0;
        darts[i].point = pipPoint(markers[i].rect);
    }
    return darts;
}

// The match state numbers game types and skill levels from 1, in the order
// of the typed values.
GameType gameTypeOf(int gameType) { return static_cast<GameType>(gameType - 1); }
SkillLevel skillLevelOf(int skillLevel) { return static_cast<SkillLevel>(skillLevel - 1); }

void placeMarker(Marker& m, BoardPoint at, int size)
{
    m.rect = markerRect(at, size, size);
    m.visible = true;
    m.enabled = true;
}

} // namespace

PlayView::~PlayView() = default;

MatchFlow::MatchFlow(SharedState& state, MatchState& match, MarkerSets& markers, Database& db,
                     const CheckoutChart& chart, RandomSource& random, Sounds& sounds, Prompter& prompter,
                     PlayView& view, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_match(match)
    , m_markers(markers)
    , m_db(db)
    , m_chart(chart)
    , m_random(random)
    , m_sounds(sounds)
    , m_prompter(prompter)
    , m_view(view)
    , m_records(db)
    , m_model(fixedSkillModel(2))
{
    m_throwTimer.setInterval(1000);
    m_throwTimer.setSingleShot(false);
    connect(&m_throwTimer, &QTimer::timeout, this, &MatchFlow::computerTick);
}

void MatchFlow::loadSkillModel(int level, double moodFactor)
{
    // The mood factor is carried along; no model uses it.
    m_moodFactor = moodFactor;
    if (level >= 1 && level <= 3)
        m_model = fixedSkillModel(level);
    // Level 4 is built from the player's own recorded darts once the
    // profile exists; until then the model stays as it is.
}

int MatchFlow::outRule() const
{
    return m_view.playOptions().doubleOut ? doubleOut : singleOut;
}

int MatchFlow::truncatedDistance(double pixels) const
{
    const double factor = m_state.useCentimeters ? cmPerPixel : inchesPerPixel;
    return static_cast<int>(std::floor(1000.0 * factor * pixels));
}

QString MatchFlow::pickTitle(const QStringList& titles)
{
    return titles.isEmpty() ? QString() : titles.at(m_random.below(int(titles.size())));
}

// The name in the '01 notices: "I" or "You" against the computer, the name
// label otherwise.
QString MatchFlow::noticeName(int side) const
{
    if (m_match.opponentKind == 1)
        return m_state.sideNames.value(side - 1);
    return m_view.sideName(side);
}

QString MatchFlow::winnerName() const
{
    return noticeName(m_match.currentPlayer);
}

// ---- The button ------------------------------------------------------------

void MatchFlow::startPressed()
{
    m_view.hideHover();
    const QString caption = m_view.startCaption();
    if (caption == startGameCaption || caption == playAgainCaption)
        startGame(caption == playAgainCaption);
    else if (caption == confirmDartCaption)
        corkConfirmed();
    else if (caption == okCaption)
        m_turnCount > 0 ? confirmTurn() : corkAccepted();
}

void MatchFlow::quitPressed()
{
    if (m_match.markPhase != 0
        && !m_prompter.askYesNo(QStringLiteral("Quit Game?"), QStringLiteral("Quit game in progress?")))
        return;
    resetGame();
    m_view.setBoardTakesClicks(false);
}

void MatchFlow::resetGame()
{
    // A computer turn still throwing belongs to the game being left.
    m_throwTimer.stop();
    m_computer.running = false;
    m_view.showOptions();
    m_match.markPhase = 0;
    m_markers.hideAll();
    m_view.repaintMarkers();
    m_match.dartsPlaced = 0;
    m_view.hideHover();
    m_view.hideSummary();
}

// ---- Starting a game -------------------------------------------------------

void MatchFlow::startGame(bool playAgain)
{
    const PlayOptions options = m_view.playOptions();
    m_markers.hideAll();
    m_view.repaintMarkers();
    m_view.setStartEnabled(false);
    m_match.previousOptions = {m_match.gameType, m_match.skillLevel, m_match.opponentKind};
    m_match.gameType = options.game;
    m_match.skillLevel = options.skill;
    m_match.opponentKind = options.opponent;

    if (m_match.opponentKind == 1) {
        m_view.setOpponentName(QStringLiteral("Computer"));
        m_match.currentPlayer = 2;
    } else {
        if (!playAgain) {
            const std::optional<OpponentChoice> choice = m_view.askOpponent();
            if (!choice) {
                m_state.opponentDisplayName.clear();
            } else if (choice->networkPlay) {
                m_prompter.message(applicationTitle,
                                   QStringLiteral("Network play cannot be started in this version of Tavlo! yet.\n\n"
                                                  "Untick \"Network Play\" to play a person at this board."));
                resetGame();
                return;
            }
        }
        if (m_state.opponentDisplayName.trimmed().isEmpty()) {
            resetGame();
            return;
        }
        m_state.humanOpponentName = m_state.opponentDisplayName;
        m_view.setOpponentName(m_state.opponentDisplayName);
        m_match.currentPlayer = 1;
    }
    continueStartGame();
}

void MatchFlow::continueStartGame()
{
    const PlayOptions options = m_view.playOptions();
    m_view.setStartButton(confirmDartCaption, false);
    loadSkillModel(m_match.skillLevel, -options.mood / 100.0);
    m_view.hideOptions();
    m_turnCount = 0;
    m_turnNum = 0;
    m_throws = 0;
    const MatchState::Options& previous = m_match.previousOptions;
    if (m_match.gameType != previous.gameType || m_match.skillLevel != previous.skillLevel
        || m_match.opponentKind != previous.opponentKind)
        m_stats.clearLocal();
    m_bestSet = 0;
    setGameStats();
    m_view.setQuitEnabled(true);

    const std::optional<int> id = m_records.insertGame(m_state.currentPlayerId, gameTypeOf(m_match.gameType),
                                                       skillLevelOf(m_match.skillLevel), m_view.sideName(1));
    if (!id) {
        resetGame(); // the database has said why; no game without its record
        return;
    }
    m_gameId = *id;
    if (m_match.gameType == 1) {
        m_match.keepTargetStats = options.keepCricketStats;
        startCricket();
    } else {
        m_match.keepTargetStats = options.keep01Stats;
        start01(m_match.gameType == 2 ? 301 : 501);
    }
}

void MatchFlow::start01(int startScore)
{
    m_startScore = startScore;
    m_scoreHistory = {QList<int>{startScore}, QList<int>{startScore}};
    const bool doubleIn = m_view.playOptions().doubleIn;
    m_doubledIn = {!doubleIn, !doubleIn};
    m_view.showX01Board(startScore);
    m_remaining = startScore;
    closestToBull();
}

// ---- The cork throw --------------------------------------------------------

void MatchFlow::closestToBull()
{
    const QString name =
        displayName(m_match.currentPlayer == 1 ? m_state.opponentDisplayName : m_state.currentPlayerName);
    if (m_match.keepTargetStats) {
        placeMarker(m_markers.targets[0], BoardPoint{}, targetMarkerSize);
        m_view.repaintMarkers();
    }
    m_view.setGameText(QStringLiteral("\n%1: Throw the cork.  Mark where your dart went on the board, adjust if "
                                      "necessary, and click \"Confirm Dart\"")
                           .arg(name));
    m_match.markPhase = 1;
    m_match.dartsPlaced = 0;
    m_view.setBoardTakesClicks(true);
}

void MatchFlow::corkConfirmed()
{
    if (m_match.opponentKind == 1) {
        m_view.setStartButton(okCaption, false);
        throwForBull();
        return;
    }
    if (m_match.currentPlayer == 1) {
        m_view.setStartEnabled(false);
        m_match.currentPlayer = 2;
        closestToBull();
    } else {
        setFirstPlayer();
    }
}

void MatchFlow::throwForBull()
{
    if (m_match.opponentKind != 1)
        return;
    const ThrowResult t = simulateThrow(m_model, m_random, 0, 0);
    m_sounds.playDefaultSound(true);
    const BoardPoint landed = placeComputerDart(0, t.x, t.y);
    const double dc = std::hypot(landed.x, landed.y);
    const BoardPoint mine = pipPoint(m_markers.pips[0].rect);
    const double dp = std::hypot(mine.x, mine.y);
    const bool cm = m_state.useCentimeters;
    QString verdict;
    if (truncatedDistance(dp) < truncatedDistance(dc)) {
        verdict = QStringLiteral("You go first.");
        m_match.currentPlayer = 2;
    } else {
        verdict = QStringLiteral("I go first");
        m_match.currentPlayer = 1;
    }
    m_view.setGameText(QStringLiteral("\nMy dart: %1\nYour dart: %2\n\n%3\n(Click \"Ok\")")
                           .arg(formatDistance(dc, cm), formatDistance(dp, cm), verdict));
    m_view.setStartEnabled(true);
    if (m_match.keepTargetStats)
        recordCorkDart(mine);
}

void MatchFlow::setFirstPlayer()
{
    const BoardPoint a = pipPoint(m_markers.cpips[0].rect);
    const BoardPoint b = pipPoint(m_markers.pips[0].rect);
    const double d1 = std::hypot(a.x, a.y);
    const double d2 = std::hypot(b.x, b.y);
    const bool cm = m_state.useCentimeters;
    QString first;
    if (truncatedDistance(d1) < truncatedDistance(d2)) {
        m_match.currentPlayer = 1;
        first = m_view.sideName(1);
    } else {
        m_match.currentPlayer = 2;
        first = m_view.sideName(2);
    }
    m_view.setGameText(QStringLiteral("\n%1's dart: %2\n%3's dart: %4\n\n%5 goes first.\n(Click \"Ok\")")
                           .arg(m_view.sideName(1), formatDistance(d1, cm), m_view.sideName(2),
                                formatDistance(d2, cm), first));
    m_view.setStartButton(okCaption, true);
    if (m_match.keepTargetStats)
        recordCorkDart(b);
}

void MatchFlow::recordCorkDart(BoardPoint dart)
{
    m_records.insertGameDart(m_gameId, m_state.currentPlayerId, 0, 1, dart, std::hypot(dart.x, dart.y),
                             pointScore(dart.x, dart.y), DartScore{1, bullNumber});
}

void MatchFlow::corkAccepted()
{
    m_view.setStartEnabled(false);
    m_match.markPhase = 3;
    m_markers.hideAll();
    m_view.repaintMarkers();
    gameTurn();
}

// ---- Turns -----------------------------------------------------------------

void MatchFlow::gameTurn()
{
    setGameStats();
    ++m_turnCount;
    if (m_match.gameType == 1)
        cricketTurn();
    else
        x01Turn();
}

void MatchFlow::x01Turn()
{
    const QString name = m_view.sideName(m_match.currentPlayer);
    if (m_match.opponentKind == 1 && m_match.currentPlayer == 1) {
        m_view.setBoardTakesClicks(false);
        m_view.hideHover();
        computerTurnStart();
    } else {
        goHuman01(name);
    }
}

void MatchFlow::goHuman01(const QString& name)
{
    const int side = m_match.currentPlayer;
    ++m_turnNum;
    m_view.setGameText(QStringLiteral("\n%1: Throw your darts, mark the board, adjust if necessary, and click \"Ok\"")
                           .arg(name)
                       + turnStartHints(m_scoreHistory[side - 1].last(), m_doubledIn[side - 1], outRule(), m_chart));
    m_view.setStartEnabled(false);
    m_match.dartsPlaced = 0;
    showNext01Target();
    m_view.setBoardTakesClicks(true);
}

void MatchFlow::showNext01Target()
{
    const int side = m_match.currentPlayer;
    const Markers& darts = side == 1 ? m_markers.cpips : m_markers.pips;
    int left = m_scoreHistory[side - 1].last();
    bool in = m_doubledIn[side - 1];
    for (int i = 0; i < m_match.dartsPlaced; ++i) {
        const DartScore s = pipScore(darts[i].rect);
        if (s.multiplier == 2)
            in = true;
        if (in)
            left -= s.points();
    }
    const DartScore next = in ? m_chart.checkoutRoute(left, outRule()).first() : DartScore{2, 20};
    Marker& target = m_markers.targets[m_match.dartsPlaced];
    target.rect = markerRect(aimPoint(next), targetMarkerSize, targetMarkerSize);
    // Hidden or not, the marker is the recommended target of the dart.
    target.visible = m_match.keepTargetStats;
    target.enabled = m_match.keepTargetStats;
    m_view.repaintMarkers();
}

void MatchFlow::show301Scores()
{
    const int side = m_match.currentPlayer;
    const Markers& darts = side == 1 ? m_markers.cpips : m_markers.pips;
    m_view.setGameText(liveTurnText(m_view.sideName(side), markedDarts(darts), m_match.dartsPlaced,
                                    m_doubledIn[side - 1], m_scoreHistory[side - 1].last(), outRule(), m_chart));
}

void MatchFlow::boardClicked(BoardPoint at, int picture)
{
    if (m_match.gameType < 1 || m_match.gameType > 3)
        return;
    Markers& darts = m_match.currentPlayer == 1 ? m_markers.cpips : m_markers.pips;
    if (m_match.markPhase == 1) {
        placeMarker(darts[0], at, dartMarkerSize);
        darts[0].picture = picture;
        m_view.repaintMarkers();
        m_match.dartsPlaced = 1;
        m_sounds.playDefaultSound(true);
        m_view.setStartEnabled(true);
        m_match.markPhase = 2;
        return;
    }
    if (m_match.markPhase != 3 || m_match.dartsPlaced >= 3)
        return;
    Marker& dart = darts[m_match.dartsPlaced];
    placeMarker(dart, at, dartMarkerSize);
    dart.picture = picture;
    m_view.repaintMarkers();
    if (pointText(at.x, at.y) == QLatin1String("Bounce-out"))
        m_sounds.playBoing(true);
    else
        m_sounds.playDefaultSound(true);
    ++m_match.dartsPlaced;
    m_view.setStartEnabled(true);
    const DartScore score = pipScore(dart.rect);
    if (m_match.gameType == 1) {
        // A double or treble on a target the other side has not closed.
        const int index = cricketIndex(score.number);
        if (index >= 0 && m_marks.at(index, 3 - m_match.currentPlayer) < 3) {
            if (score.multiplier == 2)
                m_sounds.playHarp(false);
            else if (score.multiplier == 3)
                m_sounds.playFanfare(false);
        }
        showCricketScores();
        if (m_match.dartsPlaced < 3)
            showNextCricketTarget();
        return;
    }
    // A dart on the recommended target (shown or not) is cheered.
    if (score == pipScore(m_markers.targets[m_match.dartsPlaced - 1].rect)) {
        if (score.multiplier == 3)
            m_sounds.playFanfare(false);
        else
            m_sounds.playHarp(false);
    }
    show301Scores();
    if (m_match.dartsPlaced < 3)
        showNext01Target();
}

void MatchFlow::dartsMoved()
{
    if (m_match.markPhase != 3)
        return;
    if (m_match.gameType == 1)
        showCricketScores();
    else
        show301Scores();
}

void MatchFlow::confirmTurn()
{
    if (m_match.gameType == 1) {
        confirmCricketTurn();
        return;
    }
    const int side = m_match.currentPlayer;
    const Markers& darts = side == 1 ? m_markers.cpips : m_markers.pips;
    const PlayOptions options = m_view.playOptions();

    int firstCounting = 0;
    if (!m_doubledIn[side - 1]) {
        const int k = firstDoubleDart(markedDarts(darts));
        if (k < 0) {
            m_prompter.alert(noticeName(side) + QStringLiteral(" didn't double in."), pickTitle(didNotDoubleInTitles()));
            firstCounting = 3;
        } else {
            m_prompter.alert(noticeName(side) + QStringLiteral(" doubled in!"), pickTitle(doubledInTitles()));
            m_doubledIn[side - 1] = true;
            firstCounting = k;
        }
    }
    m_remaining = m_scoreHistory[side - 1].last();
    m_turnPoints = 0;

    int lastMultiplier = 0;
    for (int i = 0; i < 3; ++i) {
        const Marker& m = darts[i];
        if (!m.visible)
            continue;
        const DartScore score = pipScore(m.rect);
        lastMultiplier = score.multiplier;
        countPlayerDart(i, m);
        if (i >= firstCounting) {
            m_remaining -= score.points();
            m_turnPoints += score.points();
            if (m_remaining <= 1)
                break;
        }
    }

    const X01Outcome outcome = checkBustOrWin01(m_remaining, options.doubleOut, lastMultiplier);
    // A busted turn is no set of the game, however many points it counted.
    if (side == 2 && outcome != X01Outcome::Bust && countsForBestSet(m_remaining, options.doubleOut))
        m_bestSet = std::max(m_bestSet, m_turnPoints);
    if (outcome == X01Outcome::Bust) {
        m_sounds.playAwwww(false);
        m_prompter.alert(noticeName(side) + QStringLiteral(" busted."), pickTitle(bustTitles()));
        m_remaining = m_scoreHistory[side - 1].last();
    }
    if (outcome == X01Outcome::Win) {
        gameEnd();
        return;
    }

    // Points decide the applause: 60, 100 and 140.
    applaudTurn(m_turnPoints >= 140 ? 3 : m_turnPoints >= 100 ? 2 : m_turnPoints >= 60 ? 1 : 0);

    const int before = m_scoreHistory[side - 1].last();
    m_scoreHistory[side - 1].append(m_remaining);
    m_view.setScoreColumn(side, extendScoreColumn(m_view.scoreColumn(side), before, m_remaining));
    passTurn();
}

void MatchFlow::applaudTurn(int level)
{
    // The players wait for the applause of a turn marked at this board.
    const bool wait = m_match.currentPlayer == 2 || m_match.opponentKind == 2;
    if (level == 3)
        m_sounds.playApplause140(wait);
    else if (level == 2)
        m_sounds.playApplause100(wait);
    else if (level == 1)
        m_sounds.playApplause60(wait);
}

void MatchFlow::passTurn()
{
    m_match.currentPlayer = 3 - m_match.currentPlayer;
    m_view.setStartEnabled(false);
    m_match.markPhase = 3;
    m_markers.hideAll();
    m_view.repaintMarkers();
    gameTurn();
}

// A confirmed dart of the player at this board is counted, and with "Keep
// Target Stats" recorded with the target of its index.
void MatchFlow::countPlayerDart(int index, const Marker& dart)
{
    if (m_match.currentPlayer != 2)
        return;
    if (m_match.keepTargetStats) {
        const BoardPoint at = pipPoint(dart.rect);
        const RecordedTarget target = recordedTarget(pipScore(m_markers.targets[index].rect));
        m_records.insertGameDart(m_gameId, m_state.currentPlayerId, m_turnNum, index, at,
                                 distanceBetween(at, target.point), pipScore(dart.rect), target.target);
    }
    ++m_throws;
}

void MatchFlow::gameEnd()
{
    const int side = m_match.currentPlayer;
    const QString winner = winnerName();
    m_sounds.playApplauseWin(false);
    m_prompter.alert(winner + QStringLiteral(" won!"), QStringLiteral("Good Game!"));
    QString result;
    int outset = 0;
    m_view.setScoreColumn(side, m_view.scoreColumn(side) + QStringLiteral("\nWinner!"));
    if (side == 1) {
        ++m_stats.localLosses;
        result = QStringLiteral("L");
    } else {
        ++m_stats.localWins;
        m_stats.localBestOut = std::max(m_stats.localBestOut, m_turnPoints);
        m_stats.localBestLeg = std::min(m_stats.localBestLeg, m_throws);
        result = QStringLiteral("W");
        outset = m_turnPoints;
    }
    int points = 0;
    if (m_match.gameType == 1) {
        points = m_cricketSimple ? 0 : cricketPoints(m_marks, 2);
        m_bestSet = 0;
    } else {
        points = m_startScore - (side == 2 ? 0 : m_scoreHistory[1].last());
    }
    m_records.finishGame(m_gameId, result, m_throws, points, m_bestSet, outset);
    setGameStats();
    gameOver();
}

void MatchFlow::gameOver()
{
    m_match.markPhase = 0;
    m_view.setGameText(QStringLiteral("\n%1 won that one.\n\nClick \"Play Again\" to play the same game, or "
                                      "\"Quit Game\" to change options.")
                           .arg(winnerName()));
    m_view.setStartButton(playAgainCaption, true);
    m_view.setQuitEnabled(true);
}

void MatchFlow::setGameStats()
{
    if (const auto overall = m_records.readOverall(m_state.currentPlayerId, gameTypeOf(m_match.gameType),
                                                   skillLevelOf(m_match.skillLevel)))
        m_stats.setOverall(*overall);
    const QString opponent = m_match.opponentKind == 1
        ? QStringLiteral("Virtual ") + skillWord(m_match.skillLevel, displayName(m_state.currentPlayerName))
        : displayName(m_state.opponentDisplayName);
    const auto [thisRound, overall] = summaryTexts(m_stats, m_match.gameType, opponent);
    m_view.showSummary(thisRound, overall);
}

// ---- The computer's turn ---------------------------------------------------

// From here on the dart is its marker: what the turn text names, what the
// sounds cheer and what "Ok" scores are all read from the marker's hot spot.
BoardPoint MatchFlow::placeComputerDart(int index, double x, double y)
{
    Marker& m = m_markers.cpips[index];
    m.picture = m_random.below(flightPictureCount);
    placeMarker(m, BoardPoint{x, y}, dartMarkerSize);
    // Shown the moment it lands, before its sound.
    m_view.repaintMarkers();
    return pipPoint(m.rect);
}

void MatchFlow::computerTurnStart()
{
    m_computer = ComputerTurn{};
    m_computer.running = true;
    m_computer.in = m_doubledIn[0];
    m_computer.working = m_scoreHistory[0].last();
    for (Marker& m : m_markers.cpips)
        m.rect.moveTopLeft(QPoint(-1, -1));
    m_throwTimer.start();
}

void MatchFlow::computerTick()
{
    m_throwTimer.stop();
    if (!m_computer.running)
        return;
    if (m_match.gameType == 1) {
        cricketComputerTick();
        return;
    }
    if (m_computer.thrown < 3) {
        const int i = m_computer.thrown;
        const DartScore target =
            m_computer.in ? m_chart.checkoutRoute(m_computer.working, outRule()).first() : DartScore{2, 20};
        const BoardPoint aim = aimPoint(target);
        const ThrowResult t = simulateThrow(m_model, m_random, aim.x, aim.y);
        const BoardPoint landed = placeComputerDart(i, t.x, t.y);
        const DartScore score = pointScore(landed.x, landed.y);
        const QString text = pointText(landed.x, landed.y);
        if (score.multiplier == 2)
            m_computer.in = true;
        if (m_computer.in) {
            m_computer.working -= score.points();
            m_computer.points += score.points();
        }
        m_computer.texts.append(text);
        if (text == QLatin1String("Bounce-out")) {
            m_sounds.playBoing(true);
        } else {
            m_sounds.playDefaultSound(true);
            if (score == target) {
                if (score.multiplier == 3)
                    m_sounds.playFanfare(true);
                else if (score.multiplier == 2)
                    m_sounds.playHarp(true);
            }
        }
        ++m_computer.thrown;
        // The game may have been left while a sound played.
        if (!m_computer.running)
            return;
    }
    if (m_computer.thrown == 3 || m_computer.working < 2) {
        m_computer.running = false;
        m_view.setGameText(QStringLiteral("\n") + throwSummary(QStringLiteral("I"), m_computer.texts, m_computer.points)
                           + QStringLiteral("\n\n(Click \"Ok\" to continue)"));
        m_view.setStartEnabled(true);
        return;
    }
    m_throwTimer.start();
}

// ---- Cricket ----------------------------------------------------------------

namespace {

// "A, B, and C": the darts of a turn as the texts name them.
QString joinDarts(const QStringList& texts)
{
    QString list;
    for (int i = 0; i < texts.size(); ++i) {
        if (i == 0)
            list = texts[i];
        else if (i == texts.size() - 1)
            list += QStringLiteral(", and ") + texts[i];
        else
            list += QStringLiteral(", ") + texts[i];
    }
    return list;
}

} // namespace

void MatchFlow::startCricket()
{
    m_cricketSimple = m_view.playOptions().cricketSimple;
    m_marks = CricketMarks{};
    m_view.showCricketBoard(m_cricketSimple);
    m_turnCount = 0;
    m_view.highlightSide(0);
    closestToBull();
}

void MatchFlow::cricketTurn()
{
    const int side = m_match.currentPlayer;
    m_view.highlightSide(side);
    if (m_match.opponentKind == 1 && side == 1) {
        m_view.setBoardTakesClicks(false);
        m_view.hideHover();
        m_computer = ComputerTurn{};
        m_computer.running = true;
        m_throwTimer.start();
    } else {
        goHuman(m_view.sideName(side));
    }
}

void MatchFlow::goHuman(const QString& name)
{
    ++m_turnNum;
    m_view.setGameText(
        QStringLiteral("\n%1: Throw your darts, mark the board, adjust if necessary, and click \"Ok\"").arg(name));
    m_match.dartsPlaced = 0;
    m_view.setBoardTakesClicks(true);
    if (m_match.currentPlayer == 2)
        showNextCricketTarget();
    m_view.setStartEnabled(false);
}

std::array<std::optional<DartScore>, 3> MatchFlow::turnDarts(int side) const
{
    const Markers& darts = side == 1 ? m_markers.cpips : m_markers.pips;
    std::array<std::optional<DartScore>, 3> scores;
    for (int i = 0; i < 3; ++i) {
        if (darts[i].visible)
            scores[i] = pipScore(darts[i].rect);
    }
    return scores;
}

void MatchFlow::showNextCricketTarget()
{
    const int side = m_match.currentPlayer;
    const std::optional<BoardPoint> aim = nextCricketTarget(m_marks, m_cricketSimple, side, turnDarts(side));
    if (!aim || m_match.dartsPlaced > 2)
        return;
    Marker& target = m_markers.targets[m_match.dartsPlaced];
    target.rect = markerRect(*aim, targetMarkerSize, targetMarkerSize);
    if (m_match.keepTargetStats) {
        target.visible = true;
        target.enabled = true;
    }
    m_view.repaintMarkers();
}

void MatchFlow::showCricketScores()
{
    const int side = m_match.currentPlayer;
    const Markers& darts = side == 1 ? m_markers.cpips : m_markers.pips;
    QString threw;
    for (int i = 0; i < 3; ++i) {
        if (!darts[i].visible)
            continue;
        const BoardPoint p = pipPoint(darts[i].rect);
        const QString text = pointText(p.x, p.y);
        const bool parkedLast = darts[2].rect.left() < 0 && darts[2].rect.top() < 0;
        if (i == 0)
            threw = text;
        else if (i == 2 || (i == 1 && parkedLast))
            threw += QStringLiteral(", and ") + text;
        else
            threw += QStringLiteral(", ") + text;
    }
    m_view.setGameText(QStringLiteral("\n%1 threw: %2\n\nAdjust darts if necessary and click \"Ok\" to continue.")
                           .arg(m_view.sideName(side), threw));
}

void MatchFlow::confirmCricketTurn()
{
    const int side = m_match.currentPlayer;
    const Markers& darts = side == 1 ? m_markers.cpips : m_markers.pips;
    m_turnPoints = 0;
    m_turnMarks = 0;
    for (int i = 0; i < 3; ++i) {
        const Marker& m = darts[i];
        if (!m.visible)
            continue;
        const DartScore score = pipScore(m.rect);
        countPlayerDart(i, m);
        if (score.multiplier <= 0 || score.number <= 0)
            continue;
        const MarkResult result = markCricketScore(m_marks, m_cricketSimple, side, score.multiplier, score.number);
        if (result.index < 0)
            continue;
        m_turnMarks += result.added;
        m_view.setCricketMarks(side, result.index, result.marks);
        if (!m_cricketSimple && result.pointsChanged) {
            m_view.setCricketPoints(side, result.index, cricketValue(result.index) * (result.marks - 3));
            m_view.setCricketTotal(side, cricketPoints(m_marks, side));
        }
    }
    if (cricketWon(m_marks, m_cricketSimple, side)) {
        gameEnd();
        return;
    }
    // Marks decide the applause: 3, 6 and 8.
    applaudTurn(m_turnMarks >= 8 ? 3 : m_turnMarks >= 6 ? 2 : m_turnMarks >= 3 ? 1 : 0);
    passTurn();
}

void MatchFlow::cricketComputerTick()
{
    bool thrown = false;
    if (m_computer.thrown < 3) {
        const int i = m_computer.thrown;
        if (const std::optional<BoardPoint> aim = nextCricketTarget(m_marks, m_cricketSimple, 1, turnDarts(1))) {
            const ThrowResult t = simulateThrow(m_model, m_random, aim->x, aim->y);
            const BoardPoint landed = placeComputerDart(i, t.x, t.y);
            const QString text = pointText(landed.x, landed.y);
            m_computer.texts.append(text);
            if (text == QLatin1String("Bounce-out"))
                m_sounds.playBoing(true);
            else
                m_sounds.playDefaultSound(true);
            ++m_computer.thrown;
            thrown = true;
            if (!m_computer.running)
                return; // the game was left while the sound played
        } else {
            // Closed everywhere and ahead: the rest of the turn is withheld.
            for (int j = i; j < 3; ++j) {
                m_markers.cpips[j].rect.moveTopLeft(QPoint(-1, -1));
                m_markers.cpips[j].visible = false;
            }
        }
    }
    if (!thrown || m_computer.thrown == 3) {
        m_computer.running = false;
        // The summary names every dart thrown, wherever it landed.
        QString sentence = joinDarts(m_computer.texts);
        if (m_computer.thrown < 3)
            sentence += QStringLiteral(" (dart(s) withheld)");
        m_view.setGameText(QStringLiteral("\nI threw: ") + sentence + QStringLiteral("\n\n(Click \"Ok\" to continue)"));
        m_view.setStartEnabled(true);
        return;
    }
    m_throwTimer.start();
}

} // namespace tavlo
