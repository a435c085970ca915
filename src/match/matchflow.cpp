/*
 * Drives a match as a chain of phases, where m_match.phase decides what the main button and a
 * click on the board mean. startGame() picks the opponent, beginGame() writes the match, and
 * beginLeg() sets up each leg's record and rules. Turns then loop from gameTurn() through marking,
 * confirmTurn(), settleTurn() and passTurn() back to gameTurn(), until an outcome wins the leg.
 * Work that waits for a sound carries the value of m_generation and is dropped once a new or reset
 * game has raised it.
 */
#include "match/matchflow.h"

#include "base/prompter.h"
#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/markerpictures.h"
#include "board/markers.h"
#include "match/corkthrow.h"
#include "match/cricketgame.h"
#include "match/x01game.h"
#include "opponent/opponent.h"
#include "sound/sounds.h"
#include "store/playerstore.h"

namespace tavlo {

// Holds messages back while code that may open a box runs; they are handled
// once it is done.
class BusyGuard {
public:
    // The pointer is copied here, so hold and release reach the same object even if the flow's own
    // pointer changes meanwhile. Without a remote opponent the guard does nothing.
    explicit BusyGuard(MatchFlow& flow) : m_remote(flow.m_remote)
    {
        if (m_remote)
            m_remote->holdMessages();
    }
    ~BusyGuard()
    {
        if (m_remote)
            m_remote->releaseMessages();
    }
    // A copy would release the messages a second time.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    RemoteOpponent* m_remote;
};

PlayView::~PlayView() = default;

// The marker's picture is left alone; callers that need another one set it themselves.
void MatchFlow::placeMarker(Marker& m, BoardPoint at, int size)
{
    m.rect = markerRect(at, size, size);
    m.visible = true;
}

MatchFlow::MatchFlow(SharedState& state, MatchState& match, MarkerSets& markers, Database& db,
                     const CheckoutChart& chart, RandomSource& random, Sounds& sounds, Prompter& prompter,
                     PlayView& view, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_match(match)
    , m_markers(markers)
    , m_chart(chart)
    , m_random(random)
    , m_sounds(sounds)
    , m_prompter(prompter)
    , m_view(view)
    , m_recorder(db)
    , m_matchStore(db)
{
}

MatchFlow::~MatchFlow() = default;

void MatchFlow::setThrowInterval(int ms)
{
    // Kept for computer opponents made later, while the cast below reaches one that is playing
    // now. The cast gives null for a person or for no opponent.
    m_throwInterval = ms;
    if (auto* computer = qobject_cast<ComputerOpponent*>(m_ownOpponent.get()))
        computer->setThrowInterval(ms);
}

void MatchFlow::useOpponent(std::unique_ptr<Opponent> opponent)
{
    // The assignment destroys the former opponent, and its signal connections go with it, so
    // m_opponent must be renewed right after.
    m_ownOpponent = std::move(opponent);
    m_opponent = m_ownOpponent.get();
}

bool MatchFlow::computerThrowing() const
{
    return m_opponent && m_opponent->throwing();
}

int MatchFlow::bestSetThisGame() const
{
    return m_game ? m_game->bestSet() : 0;
}

std::array<QList<int>, 2> MatchFlow::scoreHistory() const
{
    return m_x01 ? m_x01->scoreHistory() : std::array<QList<int>, 2>{};
}

// Empty when no '01 game is being played; otherwise the rules work it out from the darts marked so
// far, without confirming them.
std::optional<std::pair<int, bool>> MatchFlow::x01LeftAfterMarked(Side side) const
{
    if (!m_x01)
        return std::nullopt;
    return m_x01->afterDarts(side, darts(side), m_match.dartsPlaced);
}

const CricketMarks& MatchFlow::cricketMarks() const
{
    // Static, because the method returns a reference that must outlive the call even when there is
    // no cricket game.
    static const CricketMarks none;
    return m_cricket ? m_cricket->marks() : none;
}

const Markers& MatchFlow::darts(Side side) const
{
    return side == Side::Opponent ? m_markers.opponentDarts : m_markers.playerDarts;
}

Markers& MatchFlow::darts(Side side)
{
    return side == Side::Opponent ? m_markers.opponentDarts : m_markers.playerDarts;
}

QString MatchFlow::noticeName(Side side) const
{
    if (m_opponent && m_opponent->speaksAsI())
        return m_state.sideNames.value(sideIndex(side));
    return m_view.sideName(side);
}

// gameTurn() uses this to choose between marking a turn by hand and having it thrown, and
// settleTurn() to decide whether to wait for the applause.
bool MatchFlow::markedAtThisBoard(Side side) const
{
    return side == Side::Player || (m_opponent && m_opponent->marksAtThisBoard());
}

// ---- Phases and the buttons --------------------------------------------------

void MatchFlow::moveTo(MatchPhase phase)
{
    // The phase is set first, since showButtons() reads it.
    m_match.phase = phase;
    showButtons();
}

void MatchFlow::showButtons()
{
    // A disabled OK button is the starting point; the cases change only what differs, so phases
    // that wait for the other side just break.
    QString caption = okCaption();
    bool enabled = false;
    switch (m_match.phase) {
    case MatchPhase::Idle:
        caption = startGameCaption();
        enabled = true;
        break;
    case MatchPhase::Starting:
    case MatchPhase::Connecting:
        caption = startGameCaption();
        break;
    case MatchPhase::CorkAwaited:
        caption = confirmDartCaption();
        break;
    case MatchPhase::CorkPlaced:
        caption = confirmDartCaption();
        enabled = true;
        break;
    case MatchPhase::OpponentCork:
    case MatchPhase::PeerCork:
    case MatchPhase::PeerOk:
    case MatchPhase::OpponentThrowing:
        break;
    case MatchPhase::CorkResult:
    case MatchPhase::TurnReview:
        enabled = true;
        break;
    case MatchPhase::Marking:
        // An empty turn cannot be confirmed; startPressed() holds to the same rule.
        enabled = m_match.dartsPlaced > 0;
        break;
    case MatchPhase::Typing:
        enabled = true;
        break;
    case MatchPhase::LegOver:
        caption = nextLegCaption();
        enabled = true;
        break;
    case MatchPhase::GameOver:
    case MatchPhase::RematchOffered:
        caption = playAgainCaption();
        enabled = true;
        break;
    case MatchPhase::RematchAwaited:
        caption = playAgainCaption();
        break;
    }
    const bool quit = m_match.phase != MatchPhase::Idle && m_match.phase != MatchPhase::Starting
        && m_match.phase != MatchPhase::Connecting;
    m_view.setButtons(caption, enabled, quit);
    m_view.setTakeBackEnabled(canTakeBackDart());
    emit peerAwaited(awaitingPeer());
    emit undoChanged();
}

void MatchFlow::afterSound(Sound sound, std::function<void()> then)
{
    // Sound played in generation 4 whose game is quit finds generation 5 when it ends, and the
    // step that was to follow is skipped.
    const quint64 generation = m_generation;
    m_sounds.playAndWait(sound, this, [this, generation, then = std::move(then)] {
        if (generation == m_generation)
            then();
    });
}

void MatchFlow::startPressed()
{
    emit hoverHidden();
    switch (m_match.phase) {
    case MatchPhase::Idle:
    case MatchPhase::GameOver:
    case MatchPhase::RematchOffered:
        startGame();
        break;
    case MatchPhase::CorkPlaced:
        corkConfirmed();
        break;
    case MatchPhase::CorkResult:
        corkAccepted();
        break;
    case MatchPhase::Marking:
        if (m_match.dartsPlaced > 0)
            confirmTurn();
        break;
    case MatchPhase::TurnReview:
        confirmTurn();
        break;
    case MatchPhase::Typing:
        confirmTypedTurn();
        break;
    case MatchPhase::LegOver:
        nextLeg();
        break;
    // In these phases the game waits for something other than the button, so a press changes
    // nothing.
    case MatchPhase::Starting:
    case MatchPhase::Connecting:
    case MatchPhase::CorkAwaited:
    case MatchPhase::OpponentCork:
    case MatchPhase::PeerCork:
    case MatchPhase::PeerOk:
    case MatchPhase::OpponentThrowing:
    case MatchPhase::RematchAwaited:
        break;
    }
}

void MatchFlow::quitPressed()
{
    // Declared first, so that messages are held during the question box and the reset, and
    // released on each way out.
    BusyGuard busy(*this);
    // With the peer gone there is nobody to tell and no question to ask.
    if (m_peerGone) {
        m_remote->disengage();
        resetGame();
        emit boardTakesClicks(false);
        return;
    }
    if (!confirmLeaving())
        return;
    // Must run before resetGame(), which moves the phase to Idle, where this test fails and the
    // peer would not be told.
    if (remoteGame() && m_match.phase != MatchPhase::Idle && m_match.phase != MatchPhase::Starting
        && m_match.phase != MatchPhase::Connecting)
        m_remote->gameLeft();
    resetGame();
    emit boardTakesClicks(false);
}

bool MatchFlow::confirmLeaving()
{
    // Nothing would be lost, so no question is asked.
    if (!m_match.gameUnderWay())
        return true;
    const bool leave = m_score.format().singleGame()
        ? m_prompter.askYesNo(tr("Quit Game?"), tr("Quit game in progress?"))
        : m_prompter.askYesNo(tr("Abandon Match?"), tr("Abandon the match in progress?"));
    if (!leave)
        return false;
    // The match is told abandoned when that can be stored; a match left
    // under way in the file tells the same.
    if (matchId() > 0)
        static_cast<void>(m_matchStore.finishMatch(m_matchId, m_matchPlayerId, MatchResult::Abandoned));
    return true;
}

int MatchFlow::matchId() const
{
    // A match belongs to the player who began it. After a change of player this gives 0, and
    // confirmLeaving() then leaves the match's row alone.
    return m_matchPlayerId == m_state.currentPlayerId ? m_matchId : 0;
}

void MatchFlow::resetGame()
{
    // Raised before anything else is undone, so that steps still waiting for a sound cannot act on
    // the game that replaces this one.
    ++m_generation;
    m_peerGone = false;
    // A computer turn still throwing belongs to the game being left.
    if (m_opponent)
        m_opponent->stop();
    m_view.showOptions(displayName(m_state.currentPlayerName));
    moveTo(MatchPhase::Idle);
    m_markers.hideAll();
    emit markersChanged();
    m_match.dartsPlaced = 0;
    emit hoverHidden();
    emit summaryHidden();
}

// ---- Starting a game -------------------------------------------------------

void MatchFlow::startGame()
{
    // A finished remote game is not simply started again: askRematch() takes over.
    if (m_match.gameOver() && remoteGame()) {
        askRematch();
        return;
    }
    // Read now, because moveTo(MatchPhase::Starting) below overwrites the phase.
    const bool playAgain = m_match.phase == MatchPhase::GameOver;
    ++m_generation;
    GameOptions options = m_view.gameOptions();
    // "You" is the player's profile; without one the computer throws as an
    // "A-Player", and the game is recorded and headed as one.
    std::optional<SkillModel> profile;
    if (options.opponent == OpponentKind::Computer && options.skill == SkillLevel::You) {
        if (m_profileSource)
            profile = m_profileSource().model;
        // This covers both a missing source and a source without a model. It must happen before
        // the options are copied to m_match, from which the leg's record takes its skill.
        if (!profile)
            options.skill = SkillLevel::APlayer;
    }
    m_markers.hideAll();
    emit markersChanged();
    moveTo(MatchPhase::Starting);
    m_match.options = options;

    if (options.opponent == OpponentKind::Computer) {
        m_view.setOpponentName(tr("Computer"));
        auto computer = std::make_unique<ComputerOpponent>(options.skill, m_random, profile);
        computer->setThrowInterval(m_throwInterval);
        useOpponent(std::move(computer));
        m_match.side = Side::Player;
        if (m_remote)
            m_remote->disengage();
    } else {
        // Playing again keeps the opponent already named, without asking. When the choice returns
        // false, nothing more is done here.
        if (!playAgain && !chooseHumanOpponent(options))
            return;
        // A name of spaces alone counts as none, and the game goes back to Idle.
        if (m_state.opponentDisplayName.trimmed().isEmpty()) {
            resetGame();
            return;
        }
        m_state.humanOpponentName = m_state.opponentDisplayName;
        m_view.setOpponentName(m_state.opponentDisplayName);
        useOpponent(std::make_unique<PersonOpponent>());
        m_match.side = Side::Opponent;
    }
    beginGame(options);
}

QString MatchFlow::storedOpponentName() const
{
    // The file names the computer in English whatever language the window
    // speaks, so the records of one opponent stay together.
    if (m_match.options.opponent == OpponentKind::Computer)
        return QStringLiteral("Computer");
    return m_view.sideName(Side::Opponent);
}

void MatchFlow::beginGame(const GameOptions& options)
{
    // The opponent must be in place before this. Qt::UniqueConnection keeps a second game with the
    // same opponent object from connecting twice, which would handle each dart twice.
    connect(m_opponent, &Opponent::dartThrown, this, &MatchFlow::computerDartThrown, Qt::UniqueConnection);
    connect(m_opponent, &Opponent::turnThrown, this, &MatchFlow::computerTurnThrown, Qt::UniqueConnection);

    m_view.hideOptions();
    const std::optional<int> matchId = m_matchStore.insertMatch(m_state.currentPlayerId, options.game, options.skill,
                                                                storedOpponentName(), options.format);
    if (!matchId) {
        resetGame(); // the database has said why; no match without its record
        return;
    }
    m_matchId = *matchId;
    m_matchPlayerId = m_state.currentPlayerId;
    // Set before beginLeg(), which reads the leg number and the starter from it.
    m_score = MatchScore(options.format, m_match.side);
    m_legsOver = {};
    beginLeg();
}

void MatchFlow::beginLeg()
{
    const GameOptions& options = m_match.options;
    // Turn numbers start over with each leg, as each leg has a game row of its own.
    m_markedTurns = 0;
    m_legCounted = false;
    clearTurnLog();
    // Comes before refreshSummary(), because begin() may clear the round's figures that the
    // summary shows.
    if (!m_recorder.begin(m_state.currentPlayerId, options, storedOpponentName())) {
        resetGame(); // the database has said why; no leg without its record
        return;
    }
    refreshSummary();

    rebuildGame();
    m_game->start();
    showMatchFigures();
    // Only the first leg is thrown for at the cork; in later legs m_score names the starter and
    // the turns begin at once.
    if (m_score.legNumber() == 1) {
        corkTurn();
        return;
    }
    m_match.side = m_legStarter = m_score.starter();
    m_markers.hideAll();
    emit markersChanged();
    gameTurn();
}

// ---- Turns -----------------------------------------------------------------

void MatchFlow::gameTurn()
{
    refreshSummary();
    // The rules learn whose turn it is before either kind of turn starts.
    m_game->turnBegins(m_match.side);
    if (markedAtThisBoard(m_match.side))
        personTurn();
    else
        computerTurn();
}

void MatchFlow::personTurn()
{
    const Side side = m_match.side;
    // Counts the turns of both sides marked here, and the player's darts are stored under this
    // number. When two people share the board and the opponent starts, the player's turns are
    // numbered 2, 4, 6.
    ++m_markedTurns;
    m_match.dartsPlaced = 0;
    if (typesAtThisBoard(side)) {
        typedTurn();
        return;
    }
    moveTo(MatchPhase::Marking);
    m_view.setGameText(m_game->turnPrompt(side, m_view.sideName(side)));
    showRecommendation();
    emit boardTakesClicks(true);
}

void MatchFlow::showRecommendation()
{
    const int placed = m_match.dartsPlaced;
    // There are targets for darts 0 to 2 only; with three darts down nothing is left to aim at.
    if (placed > 2)
        return;
    const std::optional<DartAim> aim = m_game->recommendation(m_match.side, darts(m_match.side), placed);
    if (!aim)
        return;
    // Shown or not, the marker is the recommended target of the dart.
    Marker& target = m_markers.targets[placed];
    // The place is set even for a hidden marker, since cheer() and storePlayerTurn() read it.
    target.rect = markerRect(aim->point, targetMarkerSize, targetMarkerSize);
    target.visible = m_match.keepTargetStats();
    emit markersChanged();
}

void MatchFlow::boardClicked(BoardPoint at, int picture)
{
    if (!m_game)
        return;
    if (m_match.phase == MatchPhase::CorkAwaited) {
        Marker& cork = darts(m_match.side)[0];
        placeMarker(cork, at, dartMarkerSize);
        cork.picture = picture;
        emit markersChanged();
        // The cork dart counts at once, but it can be confirmed only after its sound, when the
        // phase moves on.
        m_match.dartsPlaced = 1;
        afterSound(Sound::Splat, [this] { moveTo(MatchPhase::CorkPlaced); });
        return;
    }
    if (m_match.phase != MatchPhase::Marking || m_match.dartsPlaced >= 3)
        return;
    // The dart is counted after its sound, so a click during the sound gets the same index and
    // moves the same marker.
    const int index = m_match.dartsPlaced;
    Marker& dart = darts(m_match.side)[index];
    placeMarker(dart, at, dartMarkerSize);
    dart.picture = picture;
    emit markersChanged();
    afterSound(bouncesOut(at) ? Sound::Boing : Sound::Splat, [this, index] { turnDartPlaced(index); });
}

void MatchFlow::turnDartPlaced(int index)
{
    // A dart taken back while its sound played is not counted.
    if (index != m_match.dartsPlaced || !darts(m_match.side)[index].visible)
        return;
    // Raised before showButtons(), which enables the button from the first dart on.
    ++m_match.dartsPlaced;
    showButtons();
    const Side side = m_match.side;
    if (const std::optional<Sound> cheer = m_game->cheer(side, darts(side), index, m_markers.targets[index]))
        m_sounds.play(*cheer);
    showLiveText();
    if (m_match.dartsPlaced < 3)
        showRecommendation();
}

void MatchFlow::showLiveText()
{
    const Side side = m_match.side;
    m_view.setGameText(m_game->liveText(side, m_view.sideName(side), darts(side), m_match.dartsPlaced));
}

void MatchFlow::dartsMoved()
{
    // The number of darts is unchanged, but their places are not, so the text is worked out afresh
    // from the markers.
    if (m_game && m_match.turnUnderWay())
        showLiveText();
}

// ---- Confirming a turn -------------------------------------------------------

void MatchFlow::confirmTurn()
{
    BusyGuard busy(*this);
    const Side side = m_match.side;
    // A turn whose darts could not be stored is not confirmed: it stays on
    // the board, to be confirmed again.
    if (side == Side::Player && !storePlayerTurn(m_game->countedDarts(side, darts(side))))
        return;
    // Sent while the darts still lie on the board; settling the turn may lead to passTurn(), which
    // hides them.
    if (remoteGame() && side == Side::Player)
        m_remote->turnConfirmed(darts(Side::Player));
    logTurn(side);
    settleTurn(side, m_game->confirm(side, noticeName(side), darts(side)));
}

void MatchFlow::settleTurn(Side side, const TurnOutcome& outcome)
{
    showMatchFigures();
    // A won leg goes to legEnd() and is neither called nor passed on from here.
    if (outcome.won) {
        legEnd(outcome);
        return;
    }
    emit turnCalled(turnCall(side, outcome));
    if (outcome.applause) {
        // The players wait for the applause of a turn marked at this board.
        if (markedAtThisBoard(side)) {
            // Through afterSound(), so quitting during the applause keeps the turn from being
            // passed in a game already left.
            afterSound(*outcome.applause, [this, side] {
                m_game->turnShown(side);
                passTurn();
            });
            return;
        }
        // A turn from elsewhere is applauded while the game goes straight on.
        m_sounds.play(*outcome.applause);
    }
    m_game->turnShown(side);
    passTurn();
}

bool MatchFlow::storePlayerTurn(const QList<int>& countedDarts)
{
    QList<GameRecorder::TurnDart> counted;
    // The rules choose which darts count: for {0, 1} the third marker is neither stored nor added
    // to the throws.
    for (int i : countedDarts)
        counted.append({i, markerPoint(darts(Side::Player)[i].rect), markerScore(m_markers.targets[i].rect)});
    // The store has told the user why a write failed; a game whose player
    // is gone goes on without storing.
    return m_recorder.playerTurn(m_state.currentPlayerId, m_markedTurns, counted) || m_recorder.playerGone();
}

void MatchFlow::passTurn()
{
    m_match.side = otherSide(m_match.side);
    // Hidden before gameTurn(), which may already show the target for the next side's first dart.
    m_markers.hideAll();
    emit markersChanged();
    gameTurn();
}

void MatchFlow::refreshSummary()
{
    // The recorder reads the overall figures again on each call, and this runs at the start of
    // each leg and turn.
    const auto [thisRound, overall] =
        m_recorder.summary(m_state.currentPlayerId, m_state.currentPlayerName, m_state.opponentDisplayName);
    emit summaryShown(thisRound, overall);
}

} // namespace tavlo
