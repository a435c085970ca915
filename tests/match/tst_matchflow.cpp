// The match flow on its own: its phases and the moves between them, the
// buttons they show, and the waits for a remote opponent, driven through a
// fake Play panel and a fake remote opponent, with no window.
#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "match/checkoutchart.h"
#include "match/matchflow.h"
#include "match/remoteopponent.h"
#include "sound/sounds.h"
#include "store/matchstore.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/markingtranslator.h"
#include "support/silentsound.h"
#include "support/testdatabase.h"
#include "support/testenv.h"
#include "support/writetrouble.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The Play panel as the flow sees it: what it was last told.
class FakePlayView : public PlayView {
public:
    // The flow takes the game, the opponent and the format from here when the button starts a
    // game, so a test sets them before its first press.
    GameOptions options;
    QString caption;
    bool startEnabled = false;
    bool quitEnabled = false;
    QString text;
    // True from the start, because the options stand open until a game begins; a test reads from
    // it whether the flow closed them and opened them again.
    bool optionsShown = true;
    QString opponentName;
    // Indexed by sideIndex(), where the opponent is 0 and the player 1. Each text is the whole
    // column, not just the latest score.
    std::array<QString, 2> columns;
    MatchFigures figures;

    GameOptions gameOptions() const override { return options; }
    // A later call overwrites the earlier one, so the checks see the buttons as they stand after a
    // press and not the steps that led there.
    void setButtons(const QString& startCaption, bool start, bool quit) override
    {
        caption = startCaption;
        startEnabled = start;
        quitEnabled = quit;
    }
    void setGameText(const QString& t) override { text = t; }
    void hideOptions() override { optionsShown = false; }
    void showOptions(const QString&) override { optionsShown = true; }
    // Both columns begin again with the start score alone, which is how a test sees that a new leg
    // of 301 has wiped the scores of the one before.
    void showX01Board(int startScore) override { columns = {QString::number(startScore), QString::number(startScore)}; }
    void showCricketBoard(bool) override {}
    void setCricketMarks(Side, int, int) override {}
    void setCricketPoints(Side, int, int) override {}
    void setCricketTotal(Side, int) override {}
    void highlightSide(std::optional<Side>) override {}
    // Must give back exactly what setScoreColumn() stored last, because the flow can read a column
    // as well as write it.
    QString scoreColumn(Side side) const override { return columns[sideIndex(side)]; }
    void setScoreColumn(Side side, const QString& t) override { columns[sideIndex(side)] = t; }
    void setOpponentName(const QString& name) override { opponentName = name; }
    // The player's name is fixed to the one init() stores, while the opponent's follows the last
    // setOpponentName(). Messages such as "Ann won!" depend on it.
    QString sideName(Side side) const override { return side == Side::Player ? QStringLiteral("Ann") : opponentName; }
    // Keeps the game type and drops the three flags, so the doubling options a test has set stay
    // as they were.
    void setGameSettings(GameType game, bool, bool, bool) override { options.game = game; }
    void showTypedEntry(const TypedTurnStart&) override {}
    void hideTypedEntry() override {}
    TypedEntry typedEntry() const override { return {}; }
    void showTypedRefusal(const QString&) override {}
    void showMatchFigures(const MatchFigures& f) override { figures = f; }
};

// A remote opponent the test speaks for: it notes what the match told it,
// and the test makes it report what the peer did.
class FakeRemote : public RemoteOpponent {
public:
    // What the flow told the peer, in order. Tests look at its last entries, at the whole list or
    // at how often an entry occurs, so a new note in one of the methods below can upset them.
    QStringList told;
    // When true, engage() agrees on the game at once and askRematch() reports a peer that can be
    // asked. When false, a test has to emit gameAgreed() itself.
    bool connected = false;
    // The answer of corkResultAccepted(): true stands for a peer that has already clicked "Ok", so
    // the flow goes on to the first turn without waiting.
    bool peerAcceptedFirst = false;
    bool isEngaged = false;
    // A rematch the peer asked for too early to be shown. gameEnded() reports it.
    bool rematchPending = false;

    // The note and the flag come before the signal, because slots on the same thread run before
    // emit returns: whatever the flow does in answer must find the peer engaged and its note after
    // "engage".
    void engage(const OpponentChoice&, const GameOptions& options) override
    {
        isEngaged = true;
        told << QStringLiteral("engage");
        if (connected)
            emit gameAgreed(options);
    }
    // Noted even if no peer was engaged, so a game against the computer leaves a "disengage" in
    // the list too.
    void disengage() override
    {
        isEngaged = false;
        told << QStringLiteral("disengage");
    }
    bool engaged() const override { return isEngaged; }
    bool listens() const override { return true; }
    void newGame() override { told << QStringLiteral("new game"); }
    void setReplayInterval(int) override {}
    void corkDartConfirmed(QPointF) override { told << QStringLiteral("cork dart"); }
    // False sends the flow into its wait for the peer's "Ok", which ends when the test emits
    // corkResultAcceptedThere().
    bool corkResultAccepted() override
    {
        told << QStringLiteral("cork ok");
        return peerAcceptedFirst;
    }
    void turnConfirmed(const Markers& darts) override
    {
        // Adding the visible flags counts the darts really placed, since a turn's markers include
        // hidden ones for darts not thrown.
        int shown = 0;
        for (const Marker& m : darts)
            shown += m.visible;
        told << QStringLiteral("turn of %1").arg(shown);
    }
    bool askRematch() override
    {
        told << QStringLiteral("rematch");
        return connected;
    }
    void gameEnded() override
    {
        told << QStringLiteral("game ended");
        // The flag is read and cleared in one step before the signal goes out, so one early
        // request is reported once, even if a slot should end a game again.
        if (std::exchange(rematchPending, false))
            emit rematchAsked();
    }
    void gameLeft() override { told << QStringLiteral("quit"); }
    void holdMessages() override {}
    void releaseMessages() override {}

    // The plan is ignored, as the test decides where the darts land. The turn counts as running
    // until throwDarts() or stop() ends it.
    void throwTurn(TurnPlan) override { m_running = true; }
    void dartShown() override {}
    void stop() override { m_running = false; }
    bool throwing() const override { return m_running; }

    // The peer's turn comes onto the board.
    void throwDarts(const QList<BoardPoint>& darts)
    {
        // Each dart is reported by its index in the turn and its point, as if they came in one by
        // one.
        for (int i = 0; i < darts.size(); ++i)
            emit dartThrown(i, darts.at(i));
        // Cleared before turnThrown(), so a slot that asks throwing() finds the turn finished.
        m_running = false;
        emit turnThrown(int(darts.size()));
    }

private:
    bool m_running = false;
};

// The centre of the board. As a cork dart it beats any dart that misses, which is how the tests
// settle who begins.
const BoardPoint bull{0, 0};
const BoardPoint outside{0, 215};
// With T17 and S10 this makes a finish: 60 + 51 + 10 = 121, just what three T20 leave of 301.
const BoardPoint T20 = aimPoint(TargetRing::Triple, 20);
const BoardPoint T17 = aimPoint(TargetRing::Triple, 17);
const BoardPoint S10 = aimPoint(TargetRing::Single, 10);
// With T20 it takes 71 off 121 and leaves 50, the finish at the bull.
const BoardPoint S11 = aimPoint(TargetRing::Single, 11);
const BoardPoint D20 = aimPoint(TargetRing::Double, 20);

} // namespace

// QtTest runs the private slots as tests, with init() before and cleanup() after each, and a slot
// ending in _data supplies the rows for the one it is named after. The helpers stand under plain
// private, as they would be run as tests if they were slots.
class TestMatchFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aComputerGameMovesFromTheCorkThrowToTheFirstTurn();
    void theComputerIsStoredByItsOwnNameInEveryLanguage();
    void theOkOfATurnWaitsForItsFirstDart();
    void aTurnIsPassedToTheOtherSideOnceConfirmed();
    void aTurnWhoseDartsCannotBeStoredStaysToBeConfirmedAgain();

    void aRemoteGameWaitsForThePeerToBeReached();
    void theCorkThrowWaitsForThePeersDartAndItsOk_data();
    void theCorkThrowWaitsForThePeersDartAndItsOk();
    void thePeersTurnIsShownAndConfirmedLikeTheComputers();
    void playAgainWaitsForTheConsentOfThePeer();
    void aRematchThePeerAskedForStartsAtOnce();
    void aRematchAskedBeforeThisSideSawTheEndIsOfferedAtTheEnd();
    void aPeerThatQuitsLeavesTheGame();
    void aPeerGoneFreezesTheGameUntilQuitGame();

    void aMatchOfLegsIsPlayedToItsEndWithTheThrowAlternating();
    void quittingBetweenLegsAsksToAbandonTheMatch();
    void aNetworkGameIsOneLegWhateverTheFormat();
    void theFiguresCountEachDartAsTheRulesDo_data();
    void theFiguresCountEachDartAsTheRulesDo();

private:
    void start(OpponentKind kind);
    // What a click means depends on the phase: the cork dart before the first turn, a dart of the
    // turn after it.
    void click(BoardPoint at) { m_flow->boardClicked(at, 0); }
    // One button drives the whole game: it starts it, confirms a dart or a turn, accepts a result,
    // and goes on to the next leg or a rematch, depending on the phase.
    void press() { m_flow->startPressed(); }
    void turn(const QList<BoardPoint>& darts);
    // A 301 game against the peer, this side's cork dart at the bull and
    // the peer's outside: this side begins.
    void startRemoteGame();
    // The remote game of 301 played to this side's win.
    void winRemoteGame();
    MatchPhase phase() const { return m_match.phase; }
    // 301 at this board: a side scores 180 and then 121 to win in six
    // darts, while the other misses the board.
    void winLegAgainstMisses(Side winner);
    // A game against Bob at this board: Bob's cork dart misses the board,
    // Ann's hits the bull, and Ann begins.
    void startAgainstBob();
    // Gives -1 if the query fails, which no expected count can equal.
    int gamesWithResult(const QString& result);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    // These plain members outlive a single test, so init() has to put each back to its starting
    // state; a new one needs a line there as well.
    SharedState m_state;
    MatchState m_match;
    MarkerSets m_markers;
    CheckoutChart m_chart;
    // Init() does not restart this source, so what it yields in one test depends on the tests run
    // before it. No check should rest on where the computer's darts land.
    RandomSource m_random{11};
    // Its sounds end at once, so a phase that waits for a sound is over within the same press.
    SilentSound m_sound;
    std::unique_ptr<Sounds> m_sounds;
    FakePlayView m_view;
    FakeRemote m_remote;
    // Declared after the objects it is built over, so that it is also destroyed before them.
    std::unique_ptr<MatchFlow> m_flow;
    // Read by the asker when a game starts, not when init() runs, so a test can still switch to
    // network play before its first press.
    OpponentChoice m_choice;
};

void TestMatchFlow::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

// Builds what the flow needs first and the flow last. If a QVERIFY fails here, QtTest does not run
// the test itself.
void TestMatchFlow::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    // The player must exist in the database, because games and darts are stored under the player's
    // id.
    const std::optional<int> ann = PlayerStore(*m_db).addPlayer(QStringLiteral("Ann"));
    QVERIFY(ann);
    m_state.reset();
    m_state.setCurrentPlayer(*ann, QStringLiteral("Ann"));
    m_match = MatchState{};
    m_markers = MarkerSets{};
    m_view = FakePlayView{};
    // Put back field by field, as a QObject cannot be assigned a fresh copy the way the view is.
    m_remote.told.clear();
    m_remote.connected = false;
    m_remote.peerAcceptedFirst = false;
    m_remote.isEngaged = false;
    m_remote.rematchPending = false;
    // Clears the running turn, a private member of the fake that cannot be set from here.
    m_remote.stop();
    m_sounds = std::make_unique<Sounds>(m_sound, QStringLiteral("resources"));
    m_flow = std::make_unique<MatchFlow>(m_state, m_match, m_markers, *m_db, m_chart, m_random, *m_sounds,
                                         *m_prompter, m_view);
    m_flow->setRemoteOpponent(&m_remote);
    m_choice = OpponentChoice{};
    // Stands in for the dialog that asks for the opponent. It also sets the display name, so "Zed"
    // in a message means a peer and "Bob" a person at this board.
    m_flow->setOpponentAsker([this]() -> std::optional<OpponentChoice> {
        m_state.opponentDisplayName = m_choice.networkPlay ? QStringLiteral("Zed") : QStringLiteral("Bob");
        return m_choice;
    });
    // Brings the panel to its state before a game, with the start caption and the button enabled,
    // which the first test checks before it starts anything.
    m_flow->resetGame();
}

// Goes in the reverse order of init(): the flow uses the sounds and the database, so it has to go
// before them.
void TestMatchFlow::cleanup()
{
    m_flow.reset();
    m_sounds.reset();
    m_db.reset();
}

void TestMatchFlow::start(OpponentKind kind)
{
    m_view.options.game = GameType::Game301;
    m_view.options.opponent = kind;
    press();
}

void TestMatchFlow::turn(const QList<BoardPoint>& darts)
{
    // Each click places one dart and the single press confirms them together. Against a peer the
    // same press also sends the turn off.
    for (const BoardPoint& at : darts)
        click(at);
    press();
}

void TestMatchFlow::startRemoteGame()
{
    // A network game is a game against a person with this flag set; there is no opponent kind of
    // its own for it.
    m_choice.networkPlay = true;
    // Makes engage() agree inside the press of start(), so the cork throw is open as soon as that
    // call returns.
    m_remote.connected = true;
    start(OpponentKind::Person);
    click(bull);
    press();
    // The peer's dart ends the wait begun by the press before. It misses the board, so the bull
    // wins the throw and this side begins.
    emit m_remote.corkThrown(QPointF(outside.x, outside.y));
    // Must be set before the next press, since the flow asks for it in that very call; otherwise
    // the game would stop in the wait for the peer's "Ok".
    m_remote.peerAcceptedFirst = true;
    press();
}

void TestMatchFlow::winRemoteGame()
{
    startRemoteGame();
    // 180 of 301 leaves 121, which the last turn below takes in three darts.
    turn({T20, T20, T20});
    m_remote.throwDarts({outside, outside, outside});
    // Accepts the peer's three misses, which stay in review until this side clicks "Ok".
    press();
    turn({T20, T17, S10});
}

void TestMatchFlow::aComputerGameMovesFromTheCorkThrowToTheFirstTurn()
{
    QCOMPARE(m_view.caption, MatchFlow::startGameCaption());
    QVERIFY(m_view.startEnabled);
    QVERIFY(!m_view.quitEnabled);
    start(OpponentKind::Computer);
    QCOMPARE(phase(), MatchPhase::CorkAwaited);
    QCOMPARE(m_view.caption, MatchFlow::confirmDartCaption());
    // Nothing can be confirmed until a cork dart lies on the board.
    QVERIFY(!m_view.startEnabled);
    QVERIFY(m_view.quitEnabled);
    QVERIFY(!m_view.optionsShown);

    click(bull);
    QCOMPARE(phase(), MatchPhase::CorkPlaced);
    QVERIFY(m_view.startEnabled);
    press();
    // The computer's cork dart lands at once, with its sound: who begins is
    // shown, to be accepted with "Ok".
    QCOMPARE(phase(), MatchPhase::CorkResult);
    QCOMPARE(m_view.caption, MatchFlow::okCaption());
    QVERIFY(m_view.startEnabled);
    QVERIFY(m_view.text.endsWith(QLatin1String("(Click \"Ok\")")));
    QVERIFY(m_markers.opponentDarts[0].visible);
    press();
    QCOMPARE(phase(), MatchPhase::Marking);
    QCOMPARE(m_match.side, Side::Player);
    // The whole list is compared: against the computer the flow lets go of the peer and sends it
    // nothing else.
    QCOMPARE(m_remote.told, QStringList{QStringLiteral("disengage")});
}

void TestMatchFlow::theComputerIsStoredByItsOwnNameInEveryLanguage()
{
    // The window names the computer in its language; the file keeps it as
    // "Computer", so every game against it stays one opponent's.
    MarkingTranslator marking;
    // The name is given while the game starts, so the translator has to be in place just around
    // start().
    QCoreApplication::installTranslator(&marking);
    start(OpponentKind::Computer);
    QCoreApplication::removeTranslator(&marking);
    // The brackets are the translator's mark. They show that the panel got a translated name while
    // the stored match below did not.
    QCOMPARE(m_view.opponentName, QStringLiteral("[Computer]"));
    const std::optional<StoredMatch> match = MatchStore(*m_db).readMatch(m_flow->matchId());
    QVERIFY(match);
    QCOMPARE(match->entry.opponent, QStringLiteral("Computer"));
}

void TestMatchFlow::theOkOfATurnWaitsForItsFirstDart()
{
    start(OpponentKind::Computer);
    click(bull);
    // The first press confirms the cork dart, the second accepts the result.
    press();
    press();
    QCOMPARE(phase(), MatchPhase::Marking);
    QCOMPARE(m_view.caption, MatchFlow::okCaption());
    QVERIFY(!m_view.startEnabled);
    // The button is disabled, yet the call is made: the flow itself must refuse a turn with no
    // darts and not rely on the panel.
    press();
    QCOMPARE(phase(), MatchPhase::Marking);
    click(T20);
    QCOMPARE(m_match.dartsPlaced, 1);
    QVERIFY(m_view.startEnabled);
}

void TestMatchFlow::aTurnIsPassedToTheOtherSideOnceConfirmed()
{
    // Against a person at this board the opponent throws the cork first.
    start(OpponentKind::Person);
    QCOMPARE(m_view.opponentName, QStringLiteral("Bob"));
    QCOMPARE(m_match.side, Side::Opponent);
    click(outside);
    // Bob's press does not end the cork throw but hands it to Ann; the result comes after both
    // darts.
    press();
    QCOMPARE(phase(), MatchPhase::CorkAwaited);
    QCOMPARE(m_match.side, Side::Player);
    click(bull);
    press();
    QCOMPARE(phase(), MatchPhase::CorkResult);
    press();
    QCOMPARE(m_match.side, Side::Player);
    turn({T20, T20, T20});
    QCOMPARE(phase(), MatchPhase::Marking);
    // Between two persons at one board the turn passes at once, with no review in between.
    QCOMPARE(m_match.side, Side::Opponent);
    QCOMPARE(m_match.dartsPlaced, 0);
    // Counts the player's own darts, not turns, and leaves the opponent's out.
    QCOMPARE(m_flow->throws(), 3);
    QCOMPARE(m_flow->scoreHistory()[1].last(), 121);
}

void TestMatchFlow::aTurnWhoseDartsCannotBeStoredStaysToBeConfirmedAgain()
{
    // A full disk; a locked file fails the same way, only after the wait
    // for the lock.
    m_view.options.keepStats = true;
    startAgainstBob();
    for (const BoardPoint& at : {T20, T20, T20})
        click(at);
    // Turns are numbered from 1, so the condition on setseq picks the darts of turns. A failed
    // query gives -1, which is neither of the counts expected below.
    const auto dartRows = [this] {
        auto q = m_db->run(QStringLiteral("select count(*) from gamesdarts where players_id = ? and setseq > 0"),
                           {m_state.currentPlayerId});
        return q && q->next() ? q->value(0).toInt() : -1;
    };
    {
        // The block bounds the trouble: when it closes, writing works again and the same turn can
        // be confirmed.
        WriteTrouble failing(*m_db, WriteTrouble::FullDisk);
        QVERIFY(failing.begin(QStringLiteral("gamesdarts")));
        // Emptied here so that the count below is the messages of this one failure.
        m_prompter->clear();
        press();
        // The store told why, once; the turn is neither stored nor counted,
        // and stays on the board with its "Ok".
        QCOMPARE(m_prompter->shown.size(), 1);
        QCOMPARE(m_prompter->shown[0].kind, Shown::Error);
        QCOMPARE(phase(), MatchPhase::Marking);
        QCOMPARE(m_match.side, Side::Player);
        QCOMPARE(m_match.dartsPlaced, 3);
        QVERIFY(m_view.startEnabled);
        // The score history still holds its start score alone: memory may not run ahead of the
        // database, or a second confirmation would count the turn twice.
        QCOMPARE(m_flow->throws(), 0);
        QCOMPARE(m_flow->scoreHistory()[1].size(), 1);
    }
    // Not one of the three rows may remain, or confirming again would store some darts twice.
    QCOMPARE(dartRows(), 0);
    // No dart is clicked again: the three still on the board are what this press stores.
    press();
    QCOMPARE(m_match.side, Side::Opponent);
    QCOMPARE(m_flow->throws(), 3);
    QCOMPARE(m_flow->scoreHistory()[1].last(), 121);
    QCOMPARE(dartRows(), 3);
    // Still the one message from the failure, so the second attempt went through silently.
    QCOMPARE(m_prompter->shown.size(), 1);
}

void TestMatchFlow::aRemoteGameWaitsForThePeerToBeReached()
{
    // Watches from before the start, so that a signal sent too early would be counted as well.
    QSignalSpy established(m_flow.get(), &MatchFlow::networkEstablished);
    m_choice.networkPlay = true;
    // The fake is not connected here, so engage() does not answer and the flow stays in
    // Connecting.
    start(OpponentKind::Person);
    QCOMPARE(phase(), MatchPhase::Connecting);
    QCOMPARE(m_view.caption, MatchFlow::startGameCaption());
    QVERIFY(!m_view.startEnabled);
    QVERIFY(!m_view.quitEnabled);
    QVERIFY(m_flow->networkGame());
    // Connecting does not count as awaiting the peer, though the game is already a network game.
    // The flag is true in the later waits, such as those for the peer's cork dart and its "Ok".
    QVERIFY(!m_flow->awaitingPeer());
    QCOMPARE(established.count(), 0);

    // The name the peer gives for itself replaces the "Zed" of the asker, both in the shared state
    // and on the panel.
    emit m_remote.greeted(QStringLiteral("Zoe"));
    QCOMPARE(m_state.opponentDisplayName, QStringLiteral("Zoe"));
    QCOMPARE(m_view.opponentName, QStringLiteral("Zoe"));
    emit m_remote.gameAgreed(m_match.options);
    QCOMPARE(established.count(), 1);
    QCOMPARE(phase(), MatchPhase::CorkAwaited);
    // Both sides throw their cork dart at once.
    QCOMPARE(m_match.side, Side::Player);
    // "new game" comes after the agreement and not with the engagement, so a peer that was never
    // reached is told of no game.
    QCOMPARE(m_remote.told, (QStringList{QStringLiteral("engage"), QStringLiteral("new game")}));
}

// Both flags change together. The first row passes through both waits, the second through neither,
// and the two must meet in the same phases.
void TestMatchFlow::theCorkThrowWaitsForThePeersDartAndItsOk_data()
{
    QTest::addColumn<bool>("peerDartFirst");
    QTest::addColumn<bool>("peerOkFirst");
    QTest::newRow("the peer throws and clicks after this side") << false << false;
    QTest::newRow("the peer throws and clicks before this side") << true << true;
}

void TestMatchFlow::theCorkThrowWaitsForThePeersDartAndItsOk()
{
    QFETCH(bool, peerDartFirst);
    QFETCH(bool, peerOkFirst);
    QSignalSpy awaited(m_flow.get(), &MatchFlow::peerAwaited);
    m_choice.networkPlay = true;
    m_remote.connected = true;
    start(OpponentKind::Person);
    // This dart comes while the flow still waits for a click here. It must be kept, as the peer
    // will not throw it again.
    if (peerDartFirst)
        emit m_remote.corkThrown(QPointF(outside.x, outside.y));
    click(bull);
    press();
    QCOMPARE(m_remote.told.last(), QStringLiteral("cork dart"));
    if (!peerDartFirst) {
        QCOMPARE(phase(), MatchPhase::PeerCork);
        QCOMPARE(m_view.text, QStringLiteral("\nWaiting for Zed's cork dart..."));
        QVERIFY(!m_view.startEnabled);
        QVERIFY(m_flow->awaitingPeer());
        // The signal carries the new state of the wait, so the latest emission has to be true
        // here.
        QCOMPARE(awaited.last().at(0).toBool(), true);
        emit m_remote.corkThrown(QPointF(outside.x, outside.y));
    }
    // Both rows meet again here, whichever dart came first.
    QCOMPARE(phase(), MatchPhase::CorkResult);
    QVERIFY(m_markers.opponentDarts[0].visible);
    QVERIFY(!m_flow->awaitingPeer());
    m_remote.peerAcceptedFirst = peerOkFirst;
    press();
    QCOMPARE(m_remote.told.last(), QStringLiteral("cork ok"));
    if (!peerOkFirst) {
        QCOMPARE(phase(), MatchPhase::PeerOk);
        QCOMPARE(m_view.text, QStringLiteral("\nWaiting for Zed to click \"Ok\"..."));
        QVERIFY(!m_view.startEnabled);
        QVERIFY(m_flow->awaitingPeer());
        emit m_remote.corkResultAcceptedThere();
    }
    QCOMPARE(phase(), MatchPhase::Marking);
    QCOMPARE(m_match.side, Side::Player);
}

void TestMatchFlow::thePeersTurnIsShownAndConfirmedLikeTheComputers()
{
    startRemoteGame();
    turn({T20, T20, T20});
    QCOMPARE(m_remote.told.last(), QStringLiteral("turn of 3"));
    QCOMPARE(phase(), MatchPhase::OpponentThrowing);
    QVERIFY(m_flow->awaitingPeer());
    // True for a peer's turn too, not just the computer's: both come in through the same
    // interface.
    QVERIFY(m_flow->computerThrowing());
    QVERIFY(m_view.text.startsWith(QLatin1String("\nWaiting for ")));
    // Two darts only, so the third marker must stay hidden in the review.
    m_remote.throwDarts({T20, outside});
    QCOMPARE(phase(), MatchPhase::TurnReview);
    QVERIFY(m_view.text.endsWith(QLatin1String("(Click \"Ok\" to continue)")));
    QVERIFY(m_view.startEnabled);
    QVERIFY(!m_markers.opponentDarts[2].visible);
    press();
    QCOMPARE(phase(), MatchPhase::Marking);
    QCOMPARE(m_match.side, Side::Player);
    // One T20 and a miss take 60 off the peer's 301.
    QCOMPARE(m_flow->scoreHistory()[0].last(), 241);
}

void TestMatchFlow::playAgainWaitsForTheConsentOfThePeer()
{
    winRemoteGame();
    QCOMPARE(phase(), MatchPhase::GameOver);
    QCOMPARE(m_prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(m_remote.told.last(), QStringLiteral("game ended"));
    QCOMPARE(m_view.caption, MatchFlow::playAgainCaption());
    QVERIFY(m_view.startEnabled);
    press();
    // The press asks and does not yet start a game; the new cork throw waits for the consent.
    QCOMPARE(m_remote.told.last(), QStringLiteral("rematch"));
    QCOMPARE(phase(), MatchPhase::RematchAwaited);
    QCOMPARE(m_view.caption, MatchFlow::playAgainCaption());
    QVERIFY(!m_view.startEnabled);
    QVERIFY(m_flow->awaitingPeer());
    QVERIFY(m_view.text.contains(QLatin1String("to consent.")));
    // A second press during the wait must not send the request again, as the count below proves.
    press();
    QCOMPARE(m_remote.told.count(QStringLiteral("rematch")), 1);
    emit m_remote.rematchConsented();
    QCOMPARE(phase(), MatchPhase::CorkAwaited);
    QCOMPARE(m_remote.told.last(), QStringLiteral("new game"));
}

void TestMatchFlow::aRematchThePeerAskedForStartsAtOnce()
{
    winRemoteGame();
    emit m_remote.rematchAsked();
    QCOMPARE(phase(), MatchPhase::RematchOffered);
    QCOMPARE(m_view.text, QStringLiteral("\nZed wants to play again.\n\nClick \"Play Again\" to consent."));
    QVERIFY(m_view.startEnabled);
    // Here it is the peer that waits, not this side.
    QVERIFY(!m_flow->awaitingPeer());
    press();
    // One press both consents and starts, so the last two notes are the answer and the new game
    // with no wait between them.
    QCOMPARE(m_remote.told.mid(m_remote.told.size() - 2),
             (QStringList{QStringLiteral("rematch"), QStringLiteral("new game")}));
    QCOMPARE(phase(), MatchPhase::CorkAwaited);
}

void TestMatchFlow::aRematchAskedBeforeThisSideSawTheEndIsOfferedAtTheEnd()
{
    // The peer asked while this side still showed its last turn: it is
    // told the moment the game ends here, after the winner.
    m_remote.rematchPending = true;
    // The final press ends the game, and gameEnded() reports the waiting request within that same
    // call.
    winRemoteGame();
    QCOMPARE(m_prompter->last().text, QStringLiteral("Ann won!"));
    QCOMPARE(phase(), MatchPhase::RematchOffered);
    QCOMPARE(m_view.text, QStringLiteral("\nZed wants to play again.\n\nClick \"Play Again\" to consent."));
    QVERIFY(m_view.startEnabled);
}

void TestMatchFlow::aPeerThatQuitsLeavesTheGame()
{
    startRemoteGame();
    emit m_remote.quit();
    QCOMPARE(m_prompter->last().title, QStringLiteral("Zed quit!"));
    QVERIFY(m_prompter->last().text.contains(QLatin1String("Set up another game")));
    // Unlike a lost connection, a peer that quits ends the game here without a press of this
    // side's.
    QCOMPARE(phase(), MatchPhase::Idle);
    QVERIFY(m_view.optionsShown);
    QCOMPARE(m_view.caption, MatchFlow::startGameCaption());
}

void TestMatchFlow::aPeerGoneFreezesTheGameUntilQuitGame()
{
    startRemoteGame();
    // With a dart placed "Ok" is enabled, so the check below that it is disabled shows the freeze
    // and not an empty turn.
    click(T20);
    emit m_remote.gone(RemoteOpponent::Gone::Disconnected);
    QCOMPARE(m_view.text, QStringLiteral("Zed disconnected.  Click \"Quit Game\"."));
    QCOMPARE(m_view.caption, MatchFlow::okCaption());
    QVERIFY(!m_view.startEnabled);
    QVERIFY(m_view.quitEnabled);
    QVERIFY(!m_flow->awaitingPeer());
    // The game stands where it was left.
    QCOMPARE(phase(), MatchPhase::Marking);
    // Emptied so that a question asked by quitting would show up.
    m_prompter->clear();
    m_flow->quitPressed();
    // No question: the game cannot go on.
    QVERIFY(m_prompter->shown.isEmpty());
    QCOMPARE(m_remote.told.last(), QStringLiteral("disengage"));
    QCOMPARE(phase(), MatchPhase::Idle);
    QCOMPARE(m_view.caption, MatchFlow::startGameCaption());
    QVERIFY(m_view.startEnabled);
    QVERIFY(m_view.optionsShown);
}

void TestMatchFlow::startAgainstBob()
{
    start(OpponentKind::Person);
    click(outside);
    press();
    click(bull);
    // One press confirms Ann's cork dart, the next accepts the result.
    press();
    press();
}

void TestMatchFlow::winLegAgainstMisses(Side winner)
{
    // Looks at whose turn it is, so the darts passed in count for the winner alone; the other side
    // misses whatever the argument says.
    const auto throwTurn = [this, winner](const QList<BoardPoint>& darts) {
        turn(m_match.side == winner ? darts : QList<BoardPoint>{outside, outside, outside});
    };
    // If the loser opens the leg, those misses come first, so that the three turns below begin
    // with the winner in either case.
    if (m_match.side != winner)
        throwTurn({});
    throwTurn({T20, T20, T20});
    throwTurn({});
    throwTurn({T20, T17, S10});
}

int TestMatchFlow::gamesWithResult(const QString& result)
{
    QSqlQuery q(m_db->connection());
    q.prepare(QStringLiteral("select count(*) from games where result = ?"));
    q.addBindValue(result);
    // The query must run and give a row; otherwise the result is -1.
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

void TestMatchFlow::aMatchOfLegsIsPlayedToItsEndWithTheThrowAlternating()
{
    // First to two legs, with no sets.
    m_view.options.format = MatchFormat{2, 0};
    startAgainstBob();
    QCOMPARE(m_match.side, Side::Player);
    QCOMPARE(m_view.figures.score, QStringLiteral("Legs 0-0"));

    winLegAgainstMisses(Side::Player);
    QCOMPARE(phase(), MatchPhase::LegOver);
    QCOMPARE(m_view.caption, MatchFlow::nextLegCaption());
    QVERIFY(m_view.startEnabled);
    QVERIFY2(m_view.text.contains(QLatin1String("Ann won leg 1.")), qPrintable(m_view.text));
    QVERIFY(m_view.text.contains(QLatin1String("Legs 0-1")));
    // The panel's score reads like its columns, the opponent first: Ann's first leg makes 0-1 and
    // her won match 1-2.
    QCOMPARE(m_view.figures.score, QStringLiteral("Legs 0-1"));
    QCOMPARE(m_prompter->shown.size(), 0); // no box between legs

    // The next leg needs no cork throw: Bob throws first.
    press();
    QCOMPARE(phase(), MatchPhase::Marking);
    QCOMPARE(m_match.side, Side::Opponent);
    QCOMPARE(m_view.columns, (std::array<QString, 2>{QStringLiteral("301"), QStringLiteral("301")}));
    winLegAgainstMisses(Side::Opponent);
    QCOMPARE(m_view.figures.score, QStringLiteral("Legs 1-1"));

    press();
    QCOMPARE(m_match.side, Side::Player);
    winLegAgainstMisses(Side::Player);
    QCOMPARE(phase(), MatchPhase::GameOver);
    QCOMPARE(m_view.caption, MatchFlow::playAgainCaption());
    QCOMPARE(m_prompter->last().text, QStringLiteral("Ann won the match!"));
    QVERIFY(m_view.text.contains(QLatin1String("Legs 1-2")));
    // Each leg is a game of its own in the database, with its result seen from Ann's side.
    QCOMPARE(gamesWithResult(QStringLiteral("W")), 2);
    QCOMPARE(gamesWithResult(QStringLiteral("L")), 1);

    // Ann: 301 in six darts twice and three misses in the leg she lost;
    // Bob: three misses in each of the legs he lost and 301 in six darts.
    QCOMPARE(m_view.figures.match[sideIndex(Side::Player)], QStringLiteral("120.40"));
    // Averages are points per three darts over the whole match: Ann has 602 points in 15 darts,
    // which is 120.40, and Bob 301 in 12 darts, which is 75.25.
    QCOMPARE(m_view.figures.match[sideIndex(Side::Opponent)], QStringLiteral("75.25"));
    // Measured in darts, so a lower number is better.
    QCOMPARE(m_flow->matchFigures(Side::Player).x01.bestLeg, std::optional<int>(6));
    QCOMPARE(m_flow->matchFigures(Side::Player).x01.legsWon, 2);
    QCOMPARE(m_flow->matchFigures(Side::Player).x01.oneEighties, 2);
}

void TestMatchFlow::quittingBetweenLegsAsksToAbandonTheMatch()
{
    // First to three, so one leg won leaves a match that can be abandoned.
    m_view.options.format = MatchFormat{3, 0};
    startAgainstBob();
    winLegAgainstMisses(Side::Player);
    QCOMPARE(phase(), MatchPhase::LegOver);

    // Answers the coming question with no: the match must stay between its legs. The same click
    // with yes then ends it.
    m_prompter->answers = {false};
    m_flow->quitPressed();
    QCOMPARE(m_prompter->last().text, QStringLiteral("Abandon the match in progress?"));
    QCOMPARE(phase(), MatchPhase::LegOver);
    m_prompter->answers = {true};
    m_flow->quitPressed();
    QCOMPARE(phase(), MatchPhase::Idle);
    QVERIFY(m_view.optionsShown);
}

void TestMatchFlow::aNetworkGameIsOneLegWhateverTheFormat()
{
    m_view.options.format = MatchFormat{3, 2};
    winRemoteGame();
    QCOMPARE(phase(), MatchPhase::GameOver);
    QCOMPARE(m_prompter->last().text, QStringLiteral("Ann won!"));
    // With a format asked for but not played there is no match score to show.
    QVERIFY(m_view.figures.score.isEmpty());
}

using Turns = QList<QList<BoardPoint>>;

void TestMatchFlow::theFiguresCountEachDartAsTheRulesDo_data()
{
    QTest::addColumn<bool>("doubleIn");
    QTest::addColumn<bool>("doubleOut");
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<int>("darts");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("dartsAtDouble");
    QTest::addColumn<int>("highestCheckout");

    // The miss and the T20 come before the first double and give no points, then D20 gives 40. All
    // three darts count, but none is at a double, as the leg may end without one.
    QTest::newRow("darts before doubling in score nothing but count")
        << true << false << Turns{{outside, T20, D20}} << 3 << 40 << 0 << 0;
    // 121 left: the first T20 leaves 61, the second 1, a bust; the third
    // dart is not thrown.
    QTest::newRow("a bust turn scores nothing but its thrown darts count")
        << false << true << Turns{{T20, T20, T20}, {T20, T20, T20}} << 5 << 180 << 0 << 0;
    // 121 left: T20 and S11 leave 50, a finish on the bull's double.
    QTest::newRow("a checkout on the bull is a dart at a double and the highest checkout")
        << false << true << Turns{{T20, T20, T20}, {T20, S11, bull}} << 6 << 301 << 1 << 121;
    // The finish of 121 still counts as the highest checkout, though no double was needed and so
    // none was aimed at.
    QTest::newRow("without double out no dart is at a double")
        << false << false << Turns{{T20, T20, T20}, {T20, T17, S10}} << 6 << 301 << 0 << 121;
}

void TestMatchFlow::theFiguresCountEachDartAsTheRulesDo()
{
    QFETCH(bool, doubleIn);
    QFETCH(bool, doubleOut);
    QFETCH(Turns, turns);
    QFETCH(int, darts);
    QFETCH(int, points);
    QFETCH(int, dartsAtDouble);
    QFETCH(int, highestCheckout);

    // Set before the start, because the options are taken over with the first press.
    m_view.options.doubleIn = doubleIn;
    m_view.options.doubleOut = doubleOut;
    startAgainstBob();
    // Inside the loop "darts" is the turn being thrown; the expected number of the same name is in
    // sight again after it.
    for (const QList<BoardPoint>& darts : turns) {
        QCOMPARE(m_match.side, Side::Player);
        turn(darts);
        // After a winning turn the game is over and Bob has no turn, so his misses are thrown only
        // while the leg goes on.
        if (phase() == MatchPhase::Marking)
            turn({outside, outside, outside}); // Bob
    }
    const X01Statistics s = m_flow->matchFigures(Side::Player).x01;
    QCOMPARE(s.darts, darts);
    QCOMPARE(s.points, points);
    QCOMPARE(s.dartsAtDouble, dartsAtDouble);
    QCOMPARE(s.highestCheckout, highestCheckout);
    // Checkouts are counted under double out only: the last row has a highest checkout of 121 and
    // still expects 0 here.
    QCOMPARE(s.checkouts, doubleOut && highestCheckout > 0 ? 1 : 0);
}

// Runs under a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestMatchFlow)
#include "tst_matchflow.moc"
