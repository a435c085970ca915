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

namespace {

void placeMarker(Marker& m, BoardPoint at, int size)
{
    m.rect = markerRect(at, size, size);
    m.visible = true;
}

} // namespace

// Holds messages back while code that may open a box runs; they are handled
// once it is done.
class BusyGuard {
public:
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
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    RemoteOpponent* m_remote;
};

PlayView::~PlayView() = default;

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
{
}

MatchFlow::~MatchFlow() = default;

void MatchFlow::setThrowInterval(int ms)
{
    m_throwInterval = ms;
    if (auto* computer = qobject_cast<ComputerOpponent*>(m_ownOpponent.get()))
        computer->setThrowInterval(ms);
}

void MatchFlow::setReplayInterval(int ms)
{
    if (m_remote)
        m_remote->setReplayInterval(ms);
}

void MatchFlow::setRemoteOpponent(RemoteOpponent* remote)
{
    m_remote = remote;
    connect(remote, &RemoteOpponent::greeted, this, &MatchFlow::peerGreeted);
    connect(remote, &RemoteOpponent::gameAgreed, this, &MatchFlow::beginNetworkGame);
    connect(remote, &RemoteOpponent::settingsArrived, this, &MatchFlow::peerSettingsArrived);
    connect(remote, &RemoteOpponent::corkThrown, this, &MatchFlow::peerCorkThrown);
    connect(remote, &RemoteOpponent::corkResultAcceptedThere, this, &MatchFlow::peerCorkAccepted);
    connect(remote, &RemoteOpponent::rematchAsked, this, &MatchFlow::peerAsksRematch);
    connect(remote, &RemoteOpponent::rematchConsented, this, [this] { beginNetworkGame(m_match.options); });
    connect(remote, &RemoteOpponent::quit, this, &MatchFlow::peerQuit);
    connect(remote, &RemoteOpponent::gone, this, &MatchFlow::peerGone);
    connect(remote, &RemoteOpponent::abandoned, this, &MatchFlow::resetGame);
}

void MatchFlow::useOpponent(std::unique_ptr<Opponent> opponent)
{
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

const CricketMarks& MatchFlow::cricketMarks() const
{
    static const CricketMarks none;
    return m_cricket ? m_cricket->marks() : none;
}

const Markers& MatchFlow::darts(Side side) const
{
    return side == Side::Opponent ? m_markers.cpips : m_markers.pips;
}

Markers& MatchFlow::darts(Side side)
{
    return side == Side::Opponent ? m_markers.cpips : m_markers.pips;
}

QString MatchFlow::noticeName(Side side) const
{
    if (m_opponent && m_opponent->speaksAsI())
        return m_state.sideNames.value(sideIndex(side));
    return m_view.sideName(side);
}

bool MatchFlow::markedAtThisBoard(Side side) const
{
    return side == Side::Player || (m_opponent && m_opponent->marksAtThisBoard());
}

// ---- Phases and the buttons --------------------------------------------------

void MatchFlow::moveTo(MatchPhase phase)
{
    m_match.phase = phase;
    showButtons();
}

void MatchFlow::showButtons()
{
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
        enabled = m_match.dartsPlaced > 0;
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
    emit peerAwaited(awaitingPeer());
}

void MatchFlow::afterSound(Sound sound, std::function<void()> then)
{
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
    BusyGuard busy(*this);
    if (m_peerGone) {
        m_remote->disengage();
        resetGame();
        emit boardTakesClicks(false);
        return;
    }
    if (m_match.gameUnderWay() && !m_prompter.askYesNo(tr("Quit Game?"), tr("Quit game in progress?")))
        return;
    if (remoteGame() && m_match.phase != MatchPhase::Idle && m_match.phase != MatchPhase::Starting
        && m_match.phase != MatchPhase::Connecting)
        m_remote->gameLeft();
    resetGame();
    emit boardTakesClicks(false);
}

void MatchFlow::resetGame()
{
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
    if (m_match.gameOver() && remoteGame()) {
        askRematch();
        return;
    }
    const bool playAgain = m_match.phase == MatchPhase::GameOver;
    ++m_generation;
    GameOptions options = m_view.gameOptions();
    // "You" is the player's profile; without one the computer throws as an
    // "A-Player", and the game is recorded and headed as one.
    std::optional<SkillModel> profile;
    if (options.opponent == OpponentKind::Computer && options.skill == SkillLevel::You) {
        if (m_profileSource)
            profile = m_profileSource().model;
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
        if (!playAgain && !chooseHumanOpponent(options))
            return;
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

// Asks who the human opponent is; false when the game waits for a remote
// one instead, or none came.
bool MatchFlow::chooseHumanOpponent(const GameOptions& options)
{
    const std::optional<OpponentChoice> choice = m_askOpponent ? m_askOpponent() : std::nullopt;
    if (!choice) {
        m_state.opponentDisplayName.clear();
        return true;
    }
    if (!choice->networkPlay) {
        if (m_remote)
            m_remote->disengage();
        return true;
    }
    if (!m_remote) {
        resetGame();
        return false;
    }
    moveTo(MatchPhase::Connecting);
    m_remote->engage(*choice, options);
    return false;
}

void MatchFlow::beginNetworkGame(const GameOptions& options)
{
    ++m_generation;
    if (m_opponent)
        m_opponent->stop();
    m_markers.hideAll();
    emit markersChanged();
    emit summaryHidden();
    moveTo(MatchPhase::Starting);
    m_match.options = options;
    m_view.setOpponentName(peerName());
    // The set-up is over once a game begins: the client's set-up waits for
    // the server's settings as well as its greeting.
    emit networkEstablished();
    m_remote->newGame();
    m_ownOpponent.reset();
    m_opponent = m_remote;
    m_match.side = Side::Player;
    m_peerGone = false;
    m_opponentCork.reset();
    beginGame(options);
}

void MatchFlow::askRematch()
{
    if (m_match.phase == MatchPhase::RematchAwaited || !m_remote->askRematch())
        return;
    if (m_match.phase == MatchPhase::RematchOffered) {
        beginNetworkGame(m_match.options);
        return;
    }
    moveTo(MatchPhase::RematchAwaited);
    m_view.setGameText(tr("\nStand By...\n\nWaiting for %1 to consent.").arg(peerName()));
}

void MatchFlow::beginGame(const GameOptions& options)
{
    connect(m_opponent, &Opponent::dartThrown, this, &MatchFlow::computerDartThrown, Qt::UniqueConnection);
    connect(m_opponent, &Opponent::turnThrown, this, &MatchFlow::computerTurnThrown, Qt::UniqueConnection);

    m_view.hideOptions();
    m_turnNum = 0;
    if (!m_recorder.begin(m_state.currentPlayerId, options, m_view.sideName(Side::Opponent))) {
        resetGame(); // the database has said why; no game without its record
        return;
    }
    refreshSummary();

    m_x01 = nullptr;
    m_cricket = nullptr;
    if (isX01(options.game)) {
        auto game = std::make_unique<X01Game>(options, m_chart, m_view, m_prompter, m_sounds, m_random);
        m_x01 = game.get();
        m_game = std::move(game);
    } else {
        auto game = std::make_unique<CricketGame>(options.cricketSimple, m_view);
        m_cricket = game.get();
        m_game = std::move(game);
    }
    m_game->start();
    corkTurn();
}

// ---- The cork throw --------------------------------------------------------

void MatchFlow::corkTurn()
{
    const QString name =
        displayName(m_match.side == Side::Opponent ? m_state.opponentDisplayName : m_state.currentPlayerName);
    if (m_match.keepTargetStats()) {
        placeMarker(m_markers.targets[0], BoardPoint{}, targetMarkerSize);
        emit markersChanged();
    }
    m_view.setGameText(corkPrompt(name));
    m_match.dartsPlaced = 0;
    moveTo(MatchPhase::CorkAwaited);
    emit boardTakesClicks(true);
}

void MatchFlow::corkConfirmed()
{
    if (remoteGame()) {
        m_remote->corkDartConfirmed(m_markers.pips[0].rect.topLeft());
        emit boardTakesClicks(false);
        moveTo(MatchPhase::PeerCork);
        m_view.setGameText(tr("\nWaiting for %1's cork dart...").arg(peerName()));
        if (m_opponentCork)
            corkDecided(*m_opponentCork, pipPoint(m_markers.pips[0].rect));
        return;
    }
    // The computer answers the player's cork dart with its own.
    if (const std::optional<BoardPoint> cork = m_opponent->throwCork()) {
        moveTo(MatchPhase::OpponentCork);
        afterSound(Sound::Splat, [this, at = *cork] { opponentCorkLanded(at); });
        return;
    }
    if (m_match.side == Side::Opponent) {
        m_match.side = Side::Player;
        corkTurn();
    } else {
        corkDecided(pipPoint(m_markers.cpips[0].rect), pipPoint(m_markers.pips[0].rect));
    }
}

void MatchFlow::opponentCorkLanded(BoardPoint at)
{
    Marker& m = m_markers.cpips[0];
    m.picture = m_random.below(flightPictureCount);
    placeMarker(m, at, dartMarkerSize);
    emit markersChanged();
    corkDecided(pipPoint(m.rect), pipPoint(m_markers.pips[0].rect));
}

void MatchFlow::corkDecided(BoardPoint opponentDart, BoardPoint playerDart)
{
    const CorkNames names{m_view.sideName(Side::Opponent), m_view.sideName(Side::Player), m_opponent->speaksAsI()};
    const CorkVerdict verdict =
        remoteGame() ? networkCorkVerdict(opponentDart, playerDart, names, m_state.useCentimeters, m_remote->listens())
                  : corkVerdict(opponentDart, playerDart, names, m_state.useCentimeters);
    m_match.side = verdict.first;
    m_view.setGameText(verdict.text);
    moveTo(MatchPhase::CorkResult);
    // A cork dart that cannot be stored is let go: who begins is decided on
    // the board, the game goes on, and the user has been told why.
    static_cast<void>(m_recorder.corkDart(m_state.currentPlayerId, playerDart));
}

void MatchFlow::corkAccepted()
{
    m_markers.hideAll();
    emit markersChanged();
    if (remoteGame() && !m_remote->corkResultAccepted()) {
        moveTo(MatchPhase::PeerOk);
        m_view.setGameText(tr("\nWaiting for %1 to click \"Ok\"...").arg(peerName()));
        return;
    }
    gameTurn();
}

// ---- Turns -----------------------------------------------------------------

void MatchFlow::gameTurn()
{
    refreshSummary();
    m_game->turnBegins(m_match.side);
    if (markedAtThisBoard(m_match.side))
        personTurn();
    else
        computerTurn();
}

void MatchFlow::personTurn()
{
    const Side side = m_match.side;
    ++m_turnNum;
    m_match.dartsPlaced = 0;
    moveTo(MatchPhase::Marking);
    m_view.setGameText(m_game->turnPrompt(side, m_view.sideName(side)));
    showRecommendation();
    emit boardTakesClicks(true);
}

void MatchFlow::showRecommendation()
{
    const int placed = m_match.dartsPlaced;
    if (placed > 2)
        return;
    const std::optional<DartAim> aim = m_game->recommendation(m_match.side, darts(m_match.side), placed);
    if (!aim)
        return;
    // Shown or not, the marker is the recommended target of the dart.
    Marker& target = m_markers.targets[placed];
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
        m_match.dartsPlaced = 1;
        afterSound(Sound::Splat, [this] { moveTo(MatchPhase::CorkPlaced); });
        return;
    }
    if (m_match.phase != MatchPhase::Marking || m_match.dartsPlaced >= 3)
        return;
    const int index = m_match.dartsPlaced;
    Marker& dart = darts(m_match.side)[index];
    placeMarker(dart, at, dartMarkerSize);
    dart.picture = picture;
    emit markersChanged();
    afterSound(bouncesOut(at) ? Sound::Boing : Sound::Splat, [this, index] { turnDartPlaced(index); });
}

void MatchFlow::turnDartPlaced(int index)
{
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
    if (m_game && m_match.turnUnderWay())
        showLiveText();
}

// ---- The computer's turn -----------------------------------------------------

void MatchFlow::computerTurn()
{
    emit boardTakesClicks(false);
    emit hoverHidden();
    m_computerTexts.clear();
    m_game->computerTurnStarts(m_markers.cpips);
    moveTo(MatchPhase::OpponentThrowing);
    if (remoteGame())
        m_view.setGameText(tr("\nWaiting for %1's darts...").arg(peerName()));
    Opponent::TurnPlan plan;
    plan.aim = [this](int thrown) -> std::optional<BoardPoint> {
        const std::optional<DartAim> aim = m_game->computerAim(m_markers.cpips, thrown);
        return aim ? std::optional<BoardPoint>(aim->point) : std::nullopt;
    };
    plan.over = [this](int thrown) { return m_game->computerTurnOver(m_markers.cpips, thrown); };
    m_opponent->throwTurn(std::move(plan));
}

// From here on the dart is its marker: what the turn text names, what the
// sounds cheer and what "Ok" scores are all read from the marker's hot spot.
void MatchFlow::computerDartThrown(int index, BoardPoint at)
{
    if (index < 0 || index > 2)
        return;
    // A peer's dart has no aim known here, so nothing to cheer.
    const std::optional<DartAim> aim =
        remoteGame() ? std::nullopt : m_game->computerAim(m_markers.cpips, index);
    Marker& m = m_markers.cpips[index];
    m.picture = m_random.below(flightPictureCount);
    placeMarker(m, at, dartMarkerSize);
    // Shown the moment it lands, before its sound.
    emit markersChanged();
    const BoardPoint landed = pipPoint(m.rect);
    m_computerTexts << pointText(landed.x, landed.y);

    const DartScore score = pointScore(landed.x, landed.y);
    std::optional<Sound> cheer;
    if (aim && aim->target && score == *aim->target && score.multiplier >= 2)
        cheer = score.multiplier == 3 ? Sound::Fanfare : Sound::Harp;
    const auto shown = [this] { m_opponent->dartShown(); };
    if (bouncesOut(landed)) {
        afterSound(Sound::Boing, shown);
    } else {
        afterSound(Sound::Splat, [this, cheer, shown] {
            if (cheer)
                afterSound(*cheer, shown);
            else
                shown();
        });
    }
}

void MatchFlow::computerTurnThrown(int thrown)
{
    // The darts not thrown are withheld.
    for (int j = thrown; j < 3; ++j) {
        m_markers.cpips[j].rect.moveTopLeft(QPointF(-1, -1));
        m_markers.cpips[j].visible = false;
    }
    m_view.setGameText(
        QStringLiteral("\n")
        + m_game->computerSummary(noticeName(Side::Opponent), m_computerTexts, m_markers.cpips)
        + tr("\n\n(Click \"Ok\" to continue)"));
    moveTo(MatchPhase::TurnReview);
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
    if (remoteGame() && side == Side::Player)
        m_remote->turnConfirmed(m_markers.pips);
    const TurnOutcome outcome = m_game->confirm(side, noticeName(side), darts(side));
    if (outcome.won) {
        gameEnd(outcome);
        return;
    }
    if (outcome.applause) {
        // The players wait for the applause of a turn marked at this board.
        if (markedAtThisBoard(side)) {
            afterSound(*outcome.applause, [this, side] {
                m_game->turnShown(side);
                passTurn();
            });
            return;
        }
        m_sounds.play(*outcome.applause);
    }
    m_game->turnShown(side);
    passTurn();
}

bool MatchFlow::storePlayerTurn(const QList<int>& countedDarts)
{
    QList<GameRecorder::TurnDart> counted;
    for (int i : countedDarts)
        counted.append({i, pipPoint(m_markers.pips[i].rect), pipScore(m_markers.targets[i].rect)});
    // The store has told the user why a write failed; a game whose player
    // is gone goes on without storing.
    return m_recorder.playerTurn(m_state.currentPlayerId, m_turnNum, counted) || m_recorder.playerGone();
}

void MatchFlow::passTurn()
{
    m_match.side = otherSide(m_match.side);
    m_markers.hideAll();
    emit markersChanged();
    gameTurn();
}

void MatchFlow::gameEnd(const TurnOutcome& lastTurn)
{
    const Side side = m_match.side;
    const QString winner = noticeName(side);
    m_sounds.play(Sound::ApplauseWin);
    m_prompter.alert(winner + tr(" won!"), tr("Good Game!"));
    m_game->showWinner(side);
    // The game's result is asked to be stored until it is, or the player
    // lets it go; the database has said why each try failed.
    bool stored = m_recorder.finish(side, m_game->playerPoints(side), m_game->bestSet(), lastTurn.points);
    while (!stored
           && m_prompter.askYesNo(applicationTitle,
                                  tr("The result of this game could not be stored.\n\nTry again?")))
        stored = m_recorder.finishAgain();
    refreshSummary();
    moveTo(MatchPhase::GameOver);
    m_view.setGameText(tr("\n%1 won that one.\n\nClick \"Play Again\" to play the same game, or "
                          "\"Quit Game\" to change options.")
                           .arg(winner));
    if (remoteGame())
        m_remote->gameEnded();
}

void MatchFlow::refreshSummary()
{
    const auto [thisRound, overall] =
        m_recorder.summary(m_state.currentPlayerId, m_state.currentPlayerName, m_state.opponentDisplayName);
    emit summaryShown(thisRound, overall);
}

// ---- The remote opponent ------------------------------------------------------

QString MatchFlow::peerName() const
{
    return m_state.opponentDisplayName;
}

bool MatchFlow::awaitingPeer() const
{
    if (!networkGame() || m_peerGone)
        return false;
    switch (m_match.phase) {
    case MatchPhase::PeerCork:
    case MatchPhase::PeerOk:
    case MatchPhase::OpponentThrowing:
    case MatchPhase::RematchAwaited:
        return true;
    default:
        return false;
    }
}

void MatchFlow::peerGreeted(const QString& name)
{
    m_state.opponentDisplayName = name;
    m_view.setOpponentName(name);
}

void MatchFlow::peerSettingsArrived(const PeerSettings& settings)
{
    m_view.setGameSettings(settings.game, settings.simpleCricket, settings.doubleIn, settings.doubleOut);
    GameOptions options = m_view.gameOptions();
    options.game = settings.game;
    options.cricketSimple = settings.simpleCricket;
    options.doubleIn = settings.doubleIn;
    options.doubleOut = settings.doubleOut;
    options.opponent = OpponentKind::Person;
    beginNetworkGame(options);
}

void MatchFlow::peerCorkThrown(QPointF corner)
{
    Marker& m = m_markers.cpips[0];
    m.picture = m_random.below(flightPictureCount);
    m.rect = QRectF(corner, QSizeF(dartMarkerSize, dartMarkerSize));
    m.visible = true;
    emit markersChanged();
    const BoardPoint at = pipPoint(m.rect);
    afterSound(bouncesOut(at) ? Sound::Boing : Sound::Splat, [this, at] {
        m_opponentCork = at;
        if (m_match.phase == MatchPhase::PeerCork)
            corkDecided(at, pipPoint(m_markers.pips[0].rect));
    });
}

void MatchFlow::peerCorkAccepted()
{
    if (m_match.phase == MatchPhase::PeerOk)
        gameTurn();
}

void MatchFlow::peerAsksRematch()
{
    moveTo(MatchPhase::RematchOffered);
    m_view.setGameText(tr("\n%1 wants to play again.\n\nClick \"Play Again\" to consent.").arg(peerName()));
}

void MatchFlow::peerQuit()
{
    const QString text = tr("\n%1 quit the game abruptly.\n\n").arg(peerName())
        + (m_remote->listens() ? tr("Set up another game, or use chat to sync up.")
                               : tr("Click \"OK\" and stand by...\n(you may use chat)"));
    ++m_generation;
    if (m_opponent)
        m_opponent->stop();
    m_prompter.message(peerName() + tr(" quit!"), text);
    resetGame();
    emit boardTakesClicks(false);
}

void MatchFlow::peerGone(RemoteOpponent::Gone why)
{
    const QString text = why == RemoteOpponent::Gone::Disconnected
        ? tr("%1 disconnected.  Click \"Quit Game\".").arg(peerName())
        : tr("Nothing has come from %1 for a long time: the connection was closed.  "
             "Click \"Quit Game\".")
              .arg(peerName());
    ++m_generation;
    if (m_opponent)
        m_opponent->stop();
    m_peerGone = true;
    emit boardTakesClicks(false);
    // Before a game and between games the options are shown: the text
    // takes their place until "Quit Game" brings them back.
    const MatchPhase phase = m_match.phase;
    if (phase == MatchPhase::Idle || phase == MatchPhase::Starting || phase == MatchPhase::Connecting)
        m_view.hideOptions();
    m_view.setButtons(m_match.gameOver() ? playAgainCaption() : okCaption(), false, true);
    m_view.setGameText(text);
}

} // namespace tavlo
