// Undo in Play mode, driven through the match flow with a fake Play panel:
// which turns it takes back against the computer and between two persons,
// a leg reopened after a wrong checkout, what a network game and a failed
// delete leave, and, for random games, that a game with turns taken back
// ends up exactly where the same game without them stands.
#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/geometry.h"
#include "board/markerpictures.h"
#include "board/markers.h"
#include "match/checkoutchart.h"
#include "match/cricketrules.h"
#include "match/matchflow.h"
#include "match/remoteopponent.h"
#include "match/typedturn.h"
#include "sound/sounds.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/silentsound.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSignalSpy>
#include <QTest>

#include <map>
#include <random>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The Play panel as the flow sees it: everything it was last told.
class FakePlayView : public PlayView {
public:
    GameOptions options;
    QString text;
    QString opponentName;
    std::array<QString, 2> columns;
    // Cricket: (side, index) -> marks, points; side -> total.
    std::map<std::pair<int, int>, int> marks;
    // Map equality tells a missing entry from a 0, so two boards are equal only if the flow told
    // both of the same targets.
    std::map<std::pair<int, int>, int> points;
    std::map<int, int> totals;
    std::optional<Side> highlighted;

    GameOptions gameOptions() const override { return options; }
    void setButtons(const QString&, bool, bool) override {}
    void setGameText(const QString& t) override { text = t; }
    void hideOptions() override {}
    void showOptions(const QString&) override {}
    void showX01Board(int startScore) override { columns = {QString::number(startScore), QString::number(startScore)}; }
    // Drops what was told for an earlier leg, so the maps describe the current board alone when
    // two standings are compared.
    void showCricketBoard(bool) override
    {
        marks.clear();
        points.clear();
        totals.clear();
    }
    void setCricketMarks(Side side, int index, int m) override { marks[{sideIndex(side), index}] = m; }
    void setCricketPoints(Side side, int index, int p) override { points[{sideIndex(side), index}] = p; }
    void setCricketTotal(Side side, int total) override { totals[sideIndex(side)] = total; }
    void highlightSide(std::optional<Side> side) override { highlighted = side; }
    QString scoreColumn(Side side) const override { return columns[sideIndex(side)]; }
    void setScoreColumn(Side side, const QString& t) override { columns[sideIndex(side)] = t; }
    void setOpponentName(const QString& name) override { opponentName = name; }
    // "Ann" whoever owns the board. The random games compare a board of Ann's with one of Bea's,
    // and their texts can be equal only if the player has the same name on both.
    QString sideName(Side side) const override { return side == Side::Player ? QStringLiteral("Ann") : opponentName; }
    void setGameSettings(GameType game, bool, bool, bool) override { options.game = game; }
    void showMatchFigures(const MatchFigures& f) override { figures = f; }
    // Opening the entry empties it and the last refusal. A test must therefore fill in its entry
    // after the turn has opened, or it is lost.
    void showTypedEntry(const TypedTurnStart& start) override
    {
        entryShown = true;
        typedStart = start;
        entry = {};
        refusal.clear();
    }
    // Lowers the flag alone; the entry and its start values stay until the next opening.
    void hideTypedEntry() override { entryShown = false; }
    TypedEntry typedEntry() const override { return entry; }
    void showTypedRefusal(const QString& why) override { refusal = why; }
    MatchFigures figures;
    bool entryShown = false;
    // What the flow said about the turn being typed. The random games hand it to the entry's own
    // rules to find an entry those will accept.
    TypedTurnStart typedStart;
    TypedEntry entry;
    QString refusal;
};

// The peer at another board, as far as Undo needs one: engaged, and its
// turns brought onto the board by the test.
class FakeRemote : public RemoteOpponent {
public:
    bool isEngaged = false;
    // Agrees at once, so the press that starts a network game already opens the cork throw.
    void engage(const OpponentChoice&, const GameOptions& options) override
    {
        isEngaged = true;
        emit gameAgreed(options);
    }
    void disengage() override { isEngaged = false; }
    bool engaged() const override { return isEngaged; }
    bool listens() const override { return true; }
    void newGame() override {}
    void setReplayInterval(int) override {}
    void corkDartConfirmed(QPointF) override {}
    // The peer counts as having clicked "Ok" first, so no wait follows the cork result.
    bool corkResultAccepted() override { return true; }
    void turnConfirmed(const Markers&) override {}
    bool askRematch() override { return true; }
    void gameEnded() override {}
    void gameLeft() override {}
    void holdMessages() override {}
    void releaseMessages() override {}
    void throwTurn(TurnPlan) override {}
    void dartShown() override {}
    void stop() override {}
    bool throwing() const override { return false; }
};

const BoardPoint bull{0, 0};
// Off the board, so it scores nothing.
const BoardPoint outside{0, 215};
const BoardPoint T20 = aimPoint(TargetRing::Triple, 20);
const BoardPoint T17 = aimPoint(TargetRing::Triple, 17);
const BoardPoint S10 = aimPoint(TargetRing::Single, 10);
// Put in the place of S10 in a finish of 121, it leaves 9: 60 + 51 + 1 = 112.
const BoardPoint S1 = aimPoint(TargetRing::Single, 1);

// The darts of a turn as its markers hold them: hot spots, or nothing for a
// marker not shown.
QList<std::optional<BoardPoint>> spots(const Markers& darts)
{
    // A hidden marker gives an empty place instead of the spot it last had, so the list keeps its
    // length and two hidden markers are equal wherever they once lay.
    QList<std::optional<BoardPoint>> out;
    for (const Marker& m : darts)
        out << (m.visible ? std::optional<BoardPoint>(markerPoint(m.rect)) : std::nullopt);
    return out;
}

// Where darts clicked at the points lie.
QList<std::optional<BoardPoint>> clicked(const QList<BoardPoint>& points)
{
    // The points go through a marker's rectangle and back, as those of clicked darts do, so
    // whatever that trip changes is changed on both sides of a comparison.
    QList<std::optional<BoardPoint>> out;
    for (const BoardPoint& p : points)
        out << markerPoint(markerRect(p, dartMarkerSize, dartMarkerSize));
    return out;
}

// One game at one board: a flow over its own panel, state and sounds, for
// its own player in a shared database.
struct Board {
    // The flow gets references to the members of this same board, and the lambdas below capture
    // its address, so a Board has to stay where it was built.
    Board(Database& db, const CheckoutChart& chart, int playerId, const QString& name, quint64 seed)
        : random(seed)
        , sounds(sound, QStringLiteral("resources"))
        , flow(state, match, markers, db, chart, random, sounds, prompter, view)
    {
        state.setCurrentPlayer(playerId, name);
        flow.setOpponentAsker([this]() -> std::optional<OpponentChoice> {
            state.opponentDisplayName = QStringLiteral("Bob");
            return OpponentChoice{};
        });
        // Takes out the pause between the computer's darts. They still come in later through the
        // event loop, so a test has to wait for the review of its turn.
        flow.setThrowInterval(0);
        // Connected before resetGame(), so that a summary sent by the reset is caught as well.
        // Only the latest one is kept.
        QObject::connect(&flow, &MatchFlow::summaryShown, &flow, [this](const QString& round, const QString& all) {
            summary = round + QLatin1Char('|') + all;
        });
        flow.resetGame();
    }

    void click(BoardPoint at) { flow.boardClicked(at, 0); }
    void press() { flow.startPressed(); }
    // Drags dart `index` of the side to throw to the point.
    void drag(int index, BoardPoint at)
    {
        // The side to throw decides whose dart moves, so a test must know whose turn is open. The
        // index is not checked and has to be a dart of the turn.
        Marker& m = (match.side == Side::Player ? markers.playerDarts : markers.opponentDarts)[index];
        // Moves the marker itself, then tells the flow, which has no other way to learn of the
        // change and score the dart anew.
        m.rect = markerRect(at, dartMarkerSize, dartMarkerSize);
        flow.dartsMoved();
    }
    void turn(const QList<BoardPoint>& darts)
    {
        for (const BoardPoint& at : darts)
            click(at);
        press();
    }
    // A game against a person at this board (or the computer) in which
    // Ann throws first.
    void start(GameOptions options)
    {
        // Replaces the options as a whole, so they must be complete before this call.
        view.options = options;
        press();
        // A person at this board throws a cork dart first and misses; the computer's comes by
        // itself after Ann's.
        if (options.opponent == OpponentKind::Person) {
            click(outside);
            press();
        }
        click(bull);
        // The first press confirms Ann's bull, the second accepts the result, and her first turn
        // is open.
        press();
        press();
    }

    // Members are built in the order they are declared, whatever the constructor's list says.
    // Everything the flow's constructor is given must therefore stand above it, and the sound
    // above the Sounds made from it.
    FakePrompter prompter;
    SharedState state;
    MatchState match;
    MarkerSets markers;
    RandomSource random;
    SilentSound sound;
    Sounds sounds;
    FakePlayView view;
    MatchFlow flow;
    QString summary;
};

// What a board shows and keeps of its game.
struct Standing {
    // standing() fills these fields by position, so a field added or moved here needs the same
    // change there.
    MatchPhase phase;
    Side side;
    int dartsPlaced;
    QString text;
    std::array<QString, 2> columns;
    std::map<std::pair<int, int>, int> marks;
    std::map<std::pair<int, int>, int> points;
    std::map<int, int> totals;
    std::optional<Side> highlighted;
    MatchFigures figures;
    bool entryShown;
    std::array<QList<int>, 2> scoreHistory;
    std::array<std::array<int, 2>, cricketTargets> cricketMarks;
    int throws;
    int bestSet;
    QString summary;
    QList<std::optional<BoardPoint>> playerDarts;
    QList<std::optional<BoardPoint>> opponentDarts;
    // The stored rows as text, without ids, so that the games of two players in one database can
    // be equal.
    QStringList game;
    QStringList darts;
    QStringList match;

    // Compares every field, so a new one is checked without further work, provided its type can be
    // compared.
    friend bool operator==(const Standing&, const Standing&) = default;
};

// The number of columns must match the select, as the caller gives both.
QStringList rows(Database& db, const QString& sql, const QVariantList& values, int columns)
{
    QStringList out;
    QSqlQuery q = runFixture(db, sql, values);
    while (q.next()) {
        // Null is spelled out to tell it from an empty text: a game just begun reads " 0 0 0 0
        // null", with its result empty and its marks null.
        QStringList row;
        for (int i = 0; i < columns; ++i)
            row << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
        out << row.join(QLatin1Char(' '));
    }
    return out;
}

// Gathers what is on the panel, what the flow keeps and what is stored into one value. Ids serve
// to select and sort the rows but are not among the columns read. The left join keeps a match
// without legs, as one row with nulls for the leg.
Standing standing(Board& b, Database& db)
{
    // Boards share one database, so the rows are picked by player.
    const int player = b.state.currentPlayerId;
    return {b.match.phase,
            b.match.side,
            b.match.dartsPlaced,
            b.view.text,
            b.view.columns,
            b.view.marks,
            b.view.points,
            b.view.totals,
            b.view.highlighted,
            b.view.figures,
            b.view.entryShown,
            b.flow.scoreHistory(),
            b.flow.cricketMarks().marks,
            b.flow.throws(),
            b.flow.bestSetThisGame(),
            b.summary,
            spots(b.markers.playerDarts),
            spots(b.markers.opponentDarts),
            rows(db,
                 QStringLiteral("select result, throws, points, bestset, outset, marks from games "
                                "where players_id = ? order by id"),
                 {player}, 6),
            rows(db,
                 QStringLiteral("select setseq, dartseq, x, y, dist, score, ring, targetscore, targetring "
                                "from gamesdarts where players_id = ? order by games_id, setseq, dartseq"),
                 {player}, 9),
            rows(db,
                 QStringLiteral("select m.result, m.legswon, m.legslost, m.darts, m.points, m.checkouts, m.rounds, "
                                "m.marks, l.setnum, l.legnum, l.side, l.starter, l.won, l.darts, l.points, "
                                "l.checkouts, l.dartsatdouble, l.highestcheckout, l.rounds, l.marks "
                                "from matches m left join matchlegs l on l.matches_id = m.id "
                                "where m.players_id = ? order by m.id, l.id"),
                 {player}, 20)};
}

// The text for a failed comparison. It holds a part of the fields only, so two standings can
// differ although their descriptions read the same; the cricket points and totals, for instance,
// are not in it.
QByteArray described(const Standing& s)
{
    QStringList out;
    out << QStringLiteral("phase %1 side %2 placed %3").arg(int(s.phase)).arg(int(s.side)).arg(s.dartsPlaced);
    out << s.text << s.columns[0] << s.columns[1];
    for (const auto& [key, value] : s.marks)
        out << QStringLiteral("marks %1/%2 = %3").arg(key.first).arg(key.second).arg(value);
    out << QStringLiteral("throws %1 best %2").arg(s.throws).arg(s.bestSet) << s.summary << s.game << s.darts << s.match;
    return out.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

class TestMatchUndo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Against the computer one Undo goes back to the player's own last turn, and so may take two
    // turns; between two persons it takes one.
    void undoAgainstTheComputerTakesBackThePlayersTurnAndTheComputersAfterIt();
    void undoBetweenTwoPersonsTakesBackTheLastTurnWhoeverThrewIt();
    void undoAfterAWrongCheckoutReopensTheLeg();
    void undoAfterTheWinningTurnOfALegReopensItInTheMatch();
    void redoConfirmsAgainTheTurnsJustTakenBack();
    void aTypedTurnTakenBackIsTypedAgain();
    void undoIsNotAvailableInANetworkGame();
    void undoWaitsWhileASoundIsWaitedFor();
    void aDeleteThatFailsUndoesNothingAndIsToldOnce();
    void turnsTakenBackLeaveTheGameAsIfTheyHadNeverBeenThrown_data();
    void turnsTakenBackLeaveTheGameAsIfTheyHadNeverBeenThrown();

private:
    // The seed goes to the board's own random source. Boards that are to be compared get the same
    // one.
    Board& newBoard(const QString& name, quint64 seed = 11);
    int dartRows(Board& b, int turn);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    CheckoutChart m_chart;
    // Held by pointer, because a board may not move when the list grows: the flow and the
    // references the tests hold point into it.
    std::vector<std::unique_ptr<Board>> m_boards;
};

void TestMatchUndo::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestMatchUndo::init()
{
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
}

void TestMatchUndo::cleanup()
{
    // The boards go first, as their flows work on the database.
    m_boards.clear();
    m_db.reset();
}

Board& TestMatchUndo::newBoard(const QString& name, quint64 seed)
{
    const std::optional<int> id = PlayerStore(*m_db).addPlayer(name);
    Q_ASSERT(id);
    // The reference returned stays valid when another board is added, which the random games rely
    // on.
    m_boards.push_back(std::make_unique<Board>(*m_db, m_chart, *id, name, seed));
    return *m_boards.back();
}

// Counts the darts stored for one turn of the board's current game; a query that gives no row
// yields -1.
int TestMatchUndo::dartRows(Board& b, int turn)
{
    QSqlQuery q = runFixture(*m_db, QStringLiteral("select count(*) from gamesdarts where games_id = ? and setseq = ?"),
                             {b.flow.gameId(), turn});
    return q.next() ? q.value(0).toInt() : -1;
}

void TestMatchUndo::undoAgainstTheComputerTakesBackThePlayersTurnAndTheComputersAfterIt()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game301;
    options.opponent = OpponentKind::Computer;
    options.keepStats = true;
    b.start(options);
    QCOMPARE(b.match.side, Side::Player);
    QVERIFY(!b.flow.undoState().available); // nothing confirmed yet

    // Each round of the player's and the computer's turn is taken back to
    // where the board stood at the start of the player's turn.
    for (int round = 0; round < 2; ++round) {
        // Taken before the first dart, with none placed. That is why it is compared field by field
        // further down and not as a whole.
        const Standing before = standing(b, *m_db);
        // Worth 121, so two rounds leave Ann 59 of 301 and the leg cannot end on her darts.
        for (const BoardPoint& at : {T20, S10, T17})
            b.click(at);
        // Copied before the press, since the confirmed turn leaves the board and these are the
        // positions Undo has to restore.
        const Markers marked = b.markers.playerDarts;
        const Markers targets = b.markers.targets;
        b.press();
        // Against the computer the player's turns are numbered one after the other, so round 0 is
        // stored as turn 1 and round 1 as turn 2.
        QCOMPARE(dartRows(b, round + 1), 3);
        // The computer throws: nothing can be taken back meanwhile.
        QVERIFY(!b.flow.undoState().available);
        // Waits in the event loop, which the computer's darts need in order to come in.
        QTRY_COMPARE(b.match.phase, MatchPhase::TurnReview);
        QVERIFY(b.flow.undoState().available);
        // Round 0 undoes from the review of the computer's turn. Round 1 goes one step further, so
        // the computer's turn is confirmed and a dart of the player's next turn lies on the board;
        // that dart must vanish too.
        if (round == 1) {
            // Its turn confirmed, the player's next is under way.
            b.press();
            QCOMPARE(b.match.phase, MatchPhase::Marking);
            b.click(S1);
        }
        b.prompter.clear();
        // Emptied so that the checks after Undo catch a sound or a box of its own: taking back is
        // silent.
        b.sound.played.clear();
        b.flow.undoTurn();
        QVERIFY(b.prompter.shown.isEmpty());
        QVERIFY(b.sound.played.isEmpty());
        QCOMPARE(b.match.phase, MatchPhase::Marking);
        QCOMPARE(b.match.side, Side::Player);
        // The darts lie where they were, to be dragged or confirmed.
        QCOMPARE(b.match.dartsPlaced, 3);
        QCOMPARE(spots(b.markers.playerDarts), spots(marked));
        QCOMPARE(spots(b.markers.targets), spots(targets));
        // The computer's darts are gone with its turn, though one Undo was asked for.
        QCOMPARE(spots(b.markers.opponentDarts), (QList<std::optional<BoardPoint>>{{}, {}, {}}));
        // The rows have to go as well, or confirming the turn again would store it twice under one
        // number.
        QCOMPARE(dartRows(b, round + 1), 0);
        Standing after = standing(b, *m_db);
        QCOMPARE(after.columns, before.columns);
        QCOMPARE(after.scoreHistory, before.scoreHistory);
        QCOMPARE(after.throws, before.throws);
        QCOMPARE(after.game, before.game);
        QCOMPARE(after.darts, before.darts);
        QVERIFY(b.view.text.startsWith(QLatin1String("\nAnn threw: Triple 20, Single 10, and Triple 17")));
        // Confirmed again, the turn is stored under its own number.
        b.press();
        QCOMPARE(dartRows(b, round + 1), 3);
        // Six darts after the second round, not nine or more: a turn taken back leaves no count
        // behind.
        QCOMPARE(b.flow.throws(), 3 * (round + 1));
        // Lets the computer finish and accepts its turn, so that the next round starts with the
        // player to throw.
        QTRY_COMPARE(b.match.phase, MatchPhase::TurnReview);
        b.press();
    }
}

void TestMatchUndo::undoBetweenTwoPersonsTakesBackTheLastTurnWhoeverThrewIt()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game501;
    options.opponent = OpponentKind::Person;
    options.keepStats = true;
    b.start(options);
    b.turn({T20, T20, T20});
    b.turn({S10, S1, S1});
    // The opponent's column is index 0: 501 less 10 + 1 + 1 leaves 489.
    QCOMPARE(b.view.columns[0], QStringLiteral("501\n489"));
    QCOMPARE(b.match.side, Side::Player);

    // Takes back one turn and not Ann's before it, because both sides enter their own darts here.
    b.flow.undoTurn();
    // Bob's turn is back, Ann's stands.
    QCOMPARE(b.match.side, Side::Opponent);
    QCOMPARE(spots(b.markers.opponentDarts), clicked({S10, S1, S1}));
    QCOMPARE(b.view.columns[0], QStringLiteral("501"));
    QCOMPARE(b.view.columns[1], QStringLiteral("501\n321"));
    // Ann's three stored darts must survive the undoing of Bob's turn.
    QCOMPARE(dartRows(b, 1), 3);

    b.flow.undoTurn();
    QCOMPARE(b.match.side, Side::Player);
    QCOMPARE(spots(b.markers.playerDarts), clicked({T20, T20, T20}));
    QCOMPARE(b.view.columns[1], QStringLiteral("501"));
    QCOMPARE(b.flow.throws(), 0);
    QCOMPARE(dartRows(b, 1), 0);
    // Her first turn is open again and nothing was confirmed before it.
    QVERIFY(!b.flow.undoState().available);

    // Moved and confirmed again, the turn counts as it now lies.
    b.drag(2, S1);
    // Scored from where the darts lie now: 60 + 60 + 1 = 121, so 380 remains and not the 321 of
    // the first time.
    b.press();
    QCOMPARE(b.view.columns[1], QStringLiteral("501\n380"));
    QCOMPARE(dartRows(b, 1), 3);
    QCOMPARE(b.match.side, Side::Opponent);
}

void TestMatchUndo::undoAfterAWrongCheckoutReopensTheLeg()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game301;
    options.opponent = OpponentKind::Person;
    options.keepStats = true;
    b.start(options);
    // Kept from before the win, to check that the figures of the finished game are taken out of
    // the summary again.
    const QString summaryAtStart = b.summary;
    b.turn({T20, T20, T20});
    b.turn({outside, outside, outside});
    b.turn({T20, T17, S10}); // 121 checked out: but the last dart was a 1
    QCOMPARE(b.match.phase, MatchPhase::GameOver);
    QCOMPARE(b.prompter.last().text, QStringLiteral("Ann won!"));
    QVERIFY(b.view.columns[1].endsWith(QLatin1String("Winner!")));
    // In the order of the select: the result, six darts, 301 points, a best turn of 180, a finish
    // of 121, and no cricket marks.
    QCOMPARE(standing(b, *m_db).game, QStringList{QStringLiteral("W 6 301 180 121 null")});
    QVERIFY(b.flow.undoState().available);

    b.prompter.clear();
    b.flow.undoTurn();
    QVERIFY(b.prompter.shown.isEmpty());
    QCOMPARE(b.match.phase, MatchPhase::Marking);
    QCOMPARE(b.match.side, Side::Player);
    QCOMPARE(b.match.dartsPlaced, 3);
    // Both the last score and the "Winner!" below it have left the column.
    QCOMPARE(b.view.columns[1], QStringLiteral("301\n121"));
    // The row stays but is open again: its result is empty and its totals are 0, as they were
    // before the win.
    QCOMPARE(standing(b, *m_db).game, QStringList{QStringLiteral(" 0 0 0 0 null")});
    // Against a person the opponent's turn is counted in between, so Ann's second turn is number
    // 3.
    QCOMPARE(dartRows(b, 3), 0);
    QCOMPARE(b.flow.throws(), 3);
    // The round's figures are as before the game's end.
    QCOMPARE(b.summary, summaryAtStart);

    // The game goes on from the turn as it really was.
    b.drag(2, S1);
    b.press();
    QCOMPARE(b.match.phase, MatchPhase::Marking);
    QCOMPARE(b.match.side, Side::Opponent);
    // With a 1 for the last dart the turn is worth 112, which leaves 9 of 121.
    QCOMPARE(b.view.columns[1], QStringLiteral("301\n121\n9"));
    // The totals are still 0 although Ann has thrown six darts: they are written at the end of a
    // game, while the darts are stored turn by turn.
    QCOMPARE(standing(b, *m_db).game, QStringList{QStringLiteral(" 0 0 0 0 null")});
    QCOMPARE(dartRows(b, 3), 3);
}

void TestMatchUndo::undoAfterTheWinningTurnOfALegReopensItInTheMatch()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game301;
    options.opponent = OpponentKind::Person;
    // First to two, so the win below ends a leg and not the match.
    options.format.legs = 2;
    b.start(options);
    b.turn({T20, T20, T20});
    b.turn({outside, outside, outside});
    for (const BoardPoint& at : {T20, T17, S10})
        b.click(at);
    // Taken with the winning darts placed but not confirmed, which is exactly where Undo must lead
    // back to; so the two standings can be compared as a whole.
    const Standing beforeTheEnd = standing(b, *m_db);
    b.press();
    QCOMPARE(b.match.phase, MatchPhase::LegOver);
    QCOMPARE(b.flow.matchScore().totalLegs(Side::Player), 1);
    QVERIFY(b.flow.undoState().available);
    // Counts games and not rows, because the table has a side column and a leg may take more than
    // one row.
    const auto matchLegs = [&] {
        QSqlQuery q = runFixture(*m_db, QStringLiteral("select count(distinct games_id) from matchlegs where matches_id = ?"),
                                 {b.flow.matchId()});
        return q.next() ? q.value(0).toInt() : -1;
    };
    QCOMPARE(matchLegs(), 1);

    // The leg among the match's legs and the game's row go back together,
    // or neither does.
    QVERIFY(runFixture(*m_db, QStringLiteral("create temp trigger failing before delete on matchlegs "
                                             "begin select raise(abort, 'disk I/O error'); end"))
                .isActive());
    // The trigger makes the coming delete fail, so this is the state that must still stand after
    // it.
    const Standing won = standing(b, *m_db);
    m_prompter->clear();
    b.flow.undoTurn();
    // The message comes through the database's own prompter, not the board's.
    QCOMPARE(m_prompter->shown.size(), 1);
    // Neither the leg nor the game's row nor anything on the board may have changed, as a leg half
    // taken back would leave the match and its games at odds.
    QCOMPARE(standing(b, *m_db), won);
    QCOMPARE(matchLegs(), 1);
    // The trigger would stay with the connection and make the next Undo fail too.
    runFixture(*m_db, QStringLiteral("drop trigger temp.failing"));

    b.flow.undoTurn();
    QCOMPARE(matchLegs(), 0);
    QCOMPARE(b.flow.matchScore().totalLegs(Side::Player), 0);
    QCOMPARE(b.flow.matchScore().legNumber(), 1);
    // The whole standing is the same, down to the darts on the board, the text and the stored
    // rows.
    QCOMPARE(standing(b, *m_db), beforeTheEnd);

    // Won again, the leg counts once.
    b.press();
    QCOMPARE(b.match.phase, MatchPhase::LegOver);
    QCOMPARE(b.flow.matchScore().totalLegs(Side::Player), 1);
    QCOMPARE(b.flow.matchScore().legNumber(), 2);
    QCOMPARE(matchLegs(), 1);
}

void TestMatchUndo::redoConfirmsAgainTheTurnsJustTakenBack()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game301;
    options.opponent = OpponentKind::Person;
    options.keepStats = true;
    b.start(options);
    QVERIFY(!b.flow.redoState().available);
    b.turn({T20, T20, T20});
    b.turn({S10, S1, S1});
    // Both turns will be taken back and brought again, and the board must then equal this one.
    const Standing twoTurns = standing(b, *m_db);
    b.flow.undoTurn();
    b.flow.undoTurn();
    QVERIFY(b.flow.redoState().available);
    // Redo starts with the turn taken back last. That is Ann's, since Bob's was undone first, so
    // the turns return in the order they were thrown.
    b.flow.redoTurn();
    QCOMPARE(b.match.side, Side::Opponent);
    QCOMPARE(b.view.columns[1], QStringLiteral("301\n121"));
    b.flow.redoTurn();
    QCOMPARE(standing(b, *m_db), twoTurns);
    // Nothing is left to redo once both turns are back.
    QVERIFY(!b.flow.redoState().available);

    // The leg's end comes again with its turn.
    b.turn({T20, T17, S10});
    QCOMPARE(b.match.phase, MatchPhase::GameOver);
    const Standing won = standing(b, *m_db);
    b.flow.undoTurn();
    b.prompter.clear();
    // Ends the leg again with all that goes with it, including the box that names the winner,
    // which is why the prompter was emptied just before.
    b.flow.redoTurn();
    QCOMPARE(standing(b, *m_db), won);
    QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("Ann won!")});

    // A turn confirmed instead ends what can be redone.
    b.flow.undoTurn();
    b.drag(2, S1);
    b.press();
    // Confirming the dragged turn drops the one that could be redone, as that no longer follows
    // from the game as it stands.
    QVERIFY(!b.flow.redoState().available);
    QCOMPARE(b.view.columns[1], QStringLiteral("301\n121\n9"));
}

void TestMatchUndo::aTypedTurnTakenBackIsTypedAgain()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game501;
    options.opponent = OpponentKind::Person;
    // Only Ann types; Bob still clicks his darts, so the two kinds of turn alternate in this game.
    options.typedScores[std::size_t(sideIndex(Side::Player))] = true;
    b.start(options);
    QCOMPARE(b.match.phase, MatchPhase::Typing);
    // Set after start(), which opened the turn and with that emptied the entry.
    b.view.entry.total = 100;
    b.press();
    QCOMPARE(b.view.columns[1], QStringLiteral("501\n401"));
    b.turn({S10, S1, S1});
    QCOMPARE(b.match.phase, MatchPhase::Typing);
    // A typed turn counts as three darts here, although the entry holds just a total.
    QCOMPARE(b.flow.throws(), 3);

    b.flow.undoTurn();
    // Bob's marked turn is back on the board; the entry is gone.
    QCOMPARE(b.match.phase, MatchPhase::Marking);
    QCOMPARE(b.match.side, Side::Opponent);
    // Ann's next entry was already open when Bob's turn was taken back, so Undo has to close it.
    QVERIFY(!b.view.entryShown);
    QCOMPARE(b.view.columns[1], QStringLiteral("501\n401"));
    b.flow.undoTurn();
    // Ann's typed turn opens again with its entry empty.
    QCOMPARE(b.match.phase, MatchPhase::Typing);
    QCOMPARE(b.match.side, Side::Player);
    QVERIFY(b.view.entryShown);
    QCOMPARE(b.view.columns[1], QStringLiteral("501"));
    QCOMPARE(b.view.columns[0], QStringLiteral("501"));
    QCOMPARE(b.flow.throws(), 0);
    QVERIFY(!b.flow.undoState().available);

    // A total other than the 100 of before, so the column shows which of the two turns counted:
    // 501 - 140 = 361.
    b.view.entry.total = 140;
    b.press();
    QCOMPARE(b.view.columns[1], QStringLiteral("501\n361"));
    QCOMPARE(b.flow.throws(), 3);
    // Redo is over once another turn is confirmed; Undo takes the typed
    // turn back again.
    QVERIFY(!b.flow.redoState().available);
    // A typed turn leaves no darts to confirm again, so Redo must bring back the entry itself; the
    // column has to read 361 once more.
    b.flow.undoTurn();
    b.flow.redoTurn();
    QCOMPARE(b.view.columns[1], QStringLiteral("501\n361"));
    QCOMPARE(b.match.side, Side::Opponent);
    QCOMPARE(b.match.phase, MatchPhase::Marking);
}

void TestMatchUndo::undoIsNotAvailableInANetworkGame()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    FakeRemote remote;
    b.flow.setRemoteOpponent(&remote);
    // Replaces the asker the Board set up, which knows no network play.
    b.flow.setOpponentAsker([&b]() -> std::optional<OpponentChoice> {
        b.state.opponentDisplayName = QStringLiteral("Zed");
        OpponentChoice choice;
        choice.networkPlay = true;
        return choice;
    });
    b.view.options.game = GameType::Game301;
    b.view.options.opponent = OpponentKind::Person;
    b.press();
    b.click(bull);
    b.press();
    // The peer's miss gives Ann the first turn, and as the fake accepts the result at once, the
    // press that follows opens it.
    emit remote.corkThrown(QPointF(outside.x, outside.y));
    b.press();
    QCOMPARE(b.match.phase, MatchPhase::Marking);
    b.turn({T20, T20, T20});
    const MatchFlow::UndoState undo = b.flow.undoState();
    QVERIFY(!undo.available);
    // A refusal comes with its reason, which must be the one for network games.
    QCOMPARE(undo.reason, MatchFlow::networkUndoReason());
    QVERIFY(undo.reason.endsWith(QLatin1Char('.')));
    // Called in spite of the refusal: undoTurn() itself must do nothing, as the turn has already
    // gone to the peer.
    b.flow.undoTurn();
    // The turn is logged in a network game as well, so an empty log is not what prevents Undo.
    QCOMPARE(b.flow.turnLog().size(), 1);
    QCOMPARE(b.flow.scoreHistory()[1].last(), 121);
}

void TestMatchUndo::undoWaitsWhileASoundIsWaitedFor()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game301;
    options.opponent = OpponentKind::Person;
    b.start(options);
    b.turn({T20, T20, S1});
    QVERIFY(b.flow.undoState().available);
    // From here on a sound ends when the test says so, which holds the flow in its wait.
    b.sound.endsLate = true;
    // Bob's first dart starts the sound that is then waited for.
    b.click(S10);
    QVERIFY(b.sound.endPending());
    QVERIFY(!b.flow.undoState().available);
    // Has to leave the game alone during the wait, not just be reported as unavailable.
    b.flow.undoTurn();
    QCOMPARE(b.match.side, Side::Opponent);
    QVERIFY(b.sound.endSound());
    QVERIFY(b.flow.undoState().available);
    // Bob's single dart was not confirmed, so this takes back Ann's turn and drops his dart.
    b.flow.undoTurn();
    QCOMPARE(b.match.side, Side::Player);
}

void TestMatchUndo::aDeleteThatFailsUndoesNothingAndIsToldOnce()
{
    Board& b = newBoard(QStringLiteral("Ann"));
    GameOptions options;
    options.game = GameType::Game301;
    options.opponent = OpponentKind::Person;
    options.keepStats = true;
    b.start(options);
    b.turn({T20, T20, T20});
    b.turn({S1, S1, S1});
    b.flow.undoTurn(); // Bob's turn: nothing stored to take back
    // Ann's turn is the next to go, and with three stored darts it needs the delete that is made
    // to fail.
    const Standing before = standing(b, *m_db);
    QVERIFY(runFixture(*m_db, QStringLiteral("create temp trigger failing before delete on gamesdarts "
                                             "begin select raise(abort, 'disk I/O error'); end"))
                .isActive());
    m_prompter->clear();
    b.prompter.clear();
    // Counts redraws of the board. A failed Undo may cause none, which shows that nothing is moved
    // before the delete has succeeded.
    QSignalSpy markers(&b.flow, &MatchFlow::markersChanged);
    b.flow.undoTurn();
    // Adds up both prompters, so a second message from the flow on top of the database's would be
    // noticed.
    QCOMPARE(m_prompter->shown.size() + b.prompter.shown.size(), 1);
    QCOMPARE(m_prompter->shown.value(0).kind, Shown::Error);
    QCOMPARE(standing(b, *m_db), before);
    QCOMPARE(markers.count(), 0);
    QCOMPARE(b.flow.turnLog().size(), 1);
    // The turn can still be taken back, so the user may try again once the trouble is over.
    QVERIFY(b.flow.undoState().available);

    runFixture(*m_db, QStringLiteral("drop trigger temp.failing"));
    b.flow.undoTurn();
    QCOMPARE(b.match.side, Side::Player);
    // The same Undo now succeeds and leaves no dart of the turn behind.
    QCOMPARE(dartRows(b, 1), 0);
}

void TestMatchUndo::turnsTakenBackLeaveTheGameAsIfTheyHadNeverBeenThrown_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("variant"); // "Standard" cricket; '01: double in and out
    QTest::addColumn<bool>("keepStats");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("legs");
    QTest::addColumn<int>("typing"); // '01: 1 Ann types her turns, 2 both sides do
    // Fixed seeds, so a row that fails can be run again by its name with the same choices.
    for (quint32 seed = 1; seed <= 3; ++seed) {
        const int x01 = int(GameType::Game301);
        const int cricket = int(GameType::Cricket);
        QTest::addRow("301 to 2 legs, seed %u", seed) << x01 << false << true << seed << 2 << 0;
        QTest::addRow("simple cricket to 2 legs, seed %u", seed) << cricket << false << true << seed << 2 << 0;
        QTest::addRow("simple cricket, seed %u", seed) << cricket << false << true << seed << 1 << 0;
        // Seed 2 here, and seed 3 of the 501 rows, play with keepStats off, so Undo is also tried
        // in games that do not ask for it.
        QTest::addRow("standard cricket, seed %u", seed) << cricket << true << (seed != 2) << seed << 1 << 0;
        QTest::addRow("301, seed %u", seed) << x01 << false << true << seed << 1 << 0;
        QTest::addRow("301 double in and out, seed %u", seed) << x01 << true << true << seed << 1 << 0;
        QTest::addRow("501 double in and out, seed %u", seed) << int(GameType::Game501) << true << (seed != 3)
                                                             << seed << 1 << 0;
        QTest::addRow("301 typed by Ann, seed %u", seed) << x01 << false << true << seed << 2 << 1;
        QTest::addRow("301 double in and out typed by both, seed %u", seed) << x01 << true << true << seed << 1
                                                                           << 2;
    }
}

void TestMatchUndo::turnsTakenBackLeaveTheGameAsIfTheyHadNeverBeenThrown()
{
    QFETCH(int, game);
    QFETCH(bool, variant);
    QFETCH(bool, keepStats);
    QFETCH(quint32, seed);
    QFETCH(int, legs);
    QFETCH(int, typing);
    GameOptions options;
    options.format.legs = legs;
    options.game = GameType(game);
    options.opponent = OpponentKind::Person;
    options.keepStats = keepStats;
    options.cricketSimple = !variant;
    options.doubleIn = variant;
    options.doubleOut = variant;
    // Indexed by side with the opponent first, so 1 turns on typing for Ann alone and 2 for both
    // sides.
    options.typedScores = {typing >= 2, typing >= 1};

    // One generator feeds each choice of darts and of steps, so an extra draw anywhere changes the
    // rest of the game. The distributions are not the same in every standard library, so a seed
    // may give another game elsewhere.
    std::mt19937 random(seed);
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    // Anywhere on the board or off it, or where a player aims: now and
    // then at a finish, so that games end.
    const auto boardPoint = [&](Board& b) -> BoardPoint {
        if (chance(0.4)) {
            std::uniform_real_distribution<double> c(-230, 230);
            // Braces evaluate from left to right, so the two draws come in a fixed order.
            return {c(random), c(random)};
        }
        // What the side had before this turn. It does not fall between the three darts, as the
        // history grows when a turn is confirmed. Cricket has no such score; the 0 skips both
        // tries at a finish.
        const int left = isX01(options.game) ? b.flow.scoreHistory()[sideIndex(b.match.side)].last() : 0;
        // Aims at the double that finishes, for example D16 with 32 left.
        if (left > 0 && left <= 40 && left % 2 == 0 && chance(0.5))
            return aimPoint(TargetRing::Double, left / 2);
        // Aims at the single that finishes, for example S9 with 9 left. Where a double is needed
        // this is one more way to a bust.
        if (left > 0 && left <= 20 && chance(0.5))
            return aimPoint(TargetRing::Single, left);
        static const TargetRing rings[] = {TargetRing::Single, TargetRing::Double, TargetRing::Triple};
        // Mostly 15 to 20, the numbers cricket is played on, otherwise any number from 1 to 20.
        const int number = chance(0.6) ? 15 + int(random() % 6) : 1 + int(random() % 20);
        return chance(0.1) ? BoardPoint{0, 3} : aimPoint(chance(0.5) ? TargetRing::Triple : rings[random() % 3], number);
    };
    // What three darts at those points would have scored, typed with the
    // answers asked; a total the entry refuses is typed as 0.
    const auto typedEntry = [&](Board& b) {
        // The start values of the open entry, which decide what may be typed and what is asked.
        const TypedTurnStart start = b.view.typedStart;
        TypedEntry entry;
        int total = 0;
        bool doubled = false;
        for (int i = 0; i < 3; ++i) {
            const BoardPoint p = boardPoint(b);
            const DartScore score = pointScore(p.x, p.y);
            total += score.points();
            // Overwritten by each dart, so what remains is whether the last one was a double.
            doubled = score.multiplier == 2;
        }
        const bool in = chance(0.5);
        const bool lastDouble = doubled || chance(0.5);
        // Tries the thrown total first, then all that is left or 40 less than that, and at last 0.
        // With 100 left and a total of 37 these are 37, then 100 or 60, then 0.
        for (const int tried : {total, std::max(0, start.left - (chance(0.5) ? 40 : 0)), 0}) {
            // The drawn answers come first and their opposites after, so a total is given up only
            // if none of the combinations is accepted.
            for (const bool answer : {in, !in}) {
                for (const bool last : {lastDouble, !lastDouble}) {
                    entry = TypedEntry{};
                    entry.total = tried;
                    // Asked again after each answer, because the questions depend on what the
                    // entry holds so far.
                    if (typedQuestions(start, entry).doubledIn)
                        entry.doubledIn = answer;
                    if (typedQuestions(start, entry).lastDouble)
                        entry.lastDouble = last;
                    // Comes after both answers, as they may settle which numbers of darts are
                    // possible; the first one offered is taken.
                    const TypedQuestions asked = typedQuestions(start, entry);
                    if (asked.dartsAsked())
                        entry.darts = asked.dartCounts.first();
                    // Holds a turn when the entry is accepted. The real rules judge it here, so
                    // the press later should not be refused.
                    if (judgeTypedEntry(start, entry).turn)
                        return entry;
                }
            }
        }
        return entry;
    };
    // A turn as it was entered: its darts clicked first, then dragged; or
    // typed; or nothing at all for the step to the next leg.
    struct Step {
        // The first placing is clicked, and each further one is a drag of all three darts after
        // the turn had been taken back.
        QList<QList<BoardPoint>> placings;
        std::optional<TypedEntry> typed;
        bool nextLeg() const { return placings.isEmpty() && !typed; }
    };

    Board& withUndo = newBoard(QStringLiteral("Ann"), seed);
    withUndo.start(options);
    // The turns that stand, kept alongside the flow: Undo takes from its end, Redo and confirming
    // add to it. It is the game the second board will play.
    QList<Step> kept;
    // The turn taken back last while it is open again. Its earlier placings are needed, because
    // its darts already lie on the board.
    std::optional<Step> reopened;
    // The turns taken back, for Redo.
    QList<Step> undone;
    int undos = 0;
    // An upper bound for games that do not come to an end. The comparison holds for an unfinished
    // game too.
    for (int step = 0; step < 150; ++step) {
        const MatchFlow::UndoState undo = withUndo.flow.undoState();
        const bool over = withUndo.match.phase == MatchPhase::GameOver;
        // Likelier at the end of the game, so that a won game is mostly reopened instead of
        // stopping there.
        if (undo.available && chance(over ? 0.8 : 0.3)) {
            withUndo.flow.undoTurn();
            ++undos;
            // If the flow offers Undo there must be a turn standing here; otherwise the two
            // records have parted.
            QVERIFY(!kept.isEmpty());
            reopened = kept.takeLast();
            // A copy, so the turn can be brought back either by Redo or by confirming it from the
            // board.
            undone.append(*reopened);
            continue;
        }
        if (withUndo.flow.redoState().available && chance(0.3)) {
            // Confirmed again as it was: the next turn starts afresh.
            withUndo.flow.redoTurn();
            QVERIFY(!undone.isEmpty());
            kept.append(undone.takeLast());
            // The redone turn is confirmed, so no turn taken back lies on the board now.
            reopened.reset();
            continue;
        }
        // Comes after the chances to undo and redo, so a finished game ends the loop only when
        // neither was chosen.
        if (over)
            break;
        if (withUndo.match.phase == MatchPhase::LegOver) {
            // On to the next leg: what was before can no longer be undone.
            withUndo.press();
            // An empty step, so that the second board also presses its button between the legs.
            kept.append(Step{});
            undone.clear();
            continue;
        }
        if (withUndo.match.phase == MatchPhase::Typing) {
            // A typed turn taken back opens empty: it is typed afresh.
            const TypedEntry entry = typedEntry(withUndo);
            withUndo.view.entry = entry;
            withUndo.press();
            // A refused entry would leave the turn open while the list counts it as played, so the
            // test stops here.
            QVERIFY2(withUndo.view.refusal.isEmpty(), qPrintable(withUndo.view.refusal));
            kept.append(Step{{}, entry});
            reopened.reset();
            undone.clear();
            continue;
        }
        QCOMPARE(withUndo.match.phase, MatchPhase::Marking);
        // Drawn even if the turn taken back is then confirmed as it lies and these points are not
        // used.
        QList<BoardPoint> darts{boardPoint(withUndo), boardPoint(withUndo), boardPoint(withUndo)};
        if (reopened) {
            // A turn taken back is confirmed as it lies, or dragged first.
            if (chance(0.3)) {
                darts = reopened->placings.last();
            } else {
                for (int i = 0; i < 3; ++i)
                    withUndo.drag(i, darts[i]);
                // Adds to the placings instead of replacing them, so the second board goes through
                // the same click and drags.
                reopened->placings.append(darts);
            }
            withUndo.press();
            // Hands the turn over and empties the variable, so the next turn starts with clicks.
            kept.append(*std::exchange(reopened, std::nullopt));
        } else {
            withUndo.turn(darts);
            kept.append(Step{{darts}, {}});
        }
        // Any confirmed turn ends what can be redone, and this list has to follow the flow in
        // that.
        undone.clear();
    }
    // A row whose seed led to no Undo would prove nothing.
    QVERIFY(undos > 0);

    // The same game without the turns taken back, on a board of its own.
    Board& without = newBoard(QStringLiteral("Bea"), seed);
    without.start(options);
    // Enters a step but does not confirm it. The press is left to the caller, because the last
    // turn may have to stay open.
    const auto place = [&without](const Step& turn) {
        if (turn.typed) {
            without.view.entry = *turn.typed;
            return;
        }
        if (turn.nextLeg())
            return;
        for (const BoardPoint& at : turn.placings.first())
            without.click(at);
        // Starts at 1, as placing 0 has just been clicked.
        for (qsizetype k = 1; k < turn.placings.size(); ++k) {
            for (int i = 0; i < 3; ++i)
                without.drag(i, turn.placings[k][i]);
        }
    };
    for (const Step& turn : std::as_const(kept)) {
        // One press follows each step, the empty ones included, where it goes on to the next leg.
        place(turn);
        without.press();
    }
    // A marked turn taken back lies on the board; a typed one is open.
    if (reopened && !reopened->typed)
        place(*reopened);

    // Both standings are taken after the last step, one from the game with turns taken back and
    // one from the plain game, and they must agree on the panel, in the flow and in the stored
    // rows.
    const Standing a = standing(withUndo, *m_db);
    const Standing b = standing(without, *m_db);
    QVERIFY2(a == b, described(a) + "\n-- without the turns taken back --\n" + described(b));
}

// The application object made here also runs the event loop in which the computer's darts come in.
QTEST_GUILESS_MAIN(TestMatchUndo)
#include "tst_matchundo.moc"
