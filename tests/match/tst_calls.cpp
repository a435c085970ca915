// What the caller says: the texts of each confirmed turn of a game played
// through the match flow, the leg and match results, the number words, and
// that the game never waits for the voice.
#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "match/calls.h"
#include "match/checkoutchart.h"
#include "match/matchflow.h"
#include "sound/caller.h"
#include "sound/sounds.h"
#include "store/playerstore.h"
#include "support/fakeprompter.h"
#include "support/fakespeech.h"
#include "support/silentsound.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The Play panel as the flow sees it; only the names matter here.
class NamesView : public PlayView {
public:
    // startAgainstBob() fills this before its first press, and gameOptions() hands the flow a
    // copy, so a change made here later shows only when the flow asks again.
    GameOptions options;
    GameOptions gameOptions() const override { return options; }
    void setButtons(const QString&, bool, bool) override {}
    void setGameText(const QString&) override {}
    void hideOptions() override {}
    void showOptions(const QString&) override {}
    // Both sides start from the same text, and after that the view only gives back what
    // setScoreColumn() last stored. It does no arithmetic of its own.
    void showX01Board(int startScore) override { columns = {QString::number(startScore), QString::number(startScore)}; }
    void showCricketBoard(bool) override {}
    void setCricketMarks(Side, int, int) override {}
    void setCricketPoints(Side, int, int) override {}
    void setCricketTotal(Side, int) override {}
    void highlightSide(std::optional<Side>) override {}
    QString scoreColumn(Side side) const override { return columns[sideIndex(side)]; }
    void setScoreColumn(Side side, const QString& t) override { columns[sideIndex(side)] = t; }
    void setOpponentName(const QString&) override {}
    QString sideName(Side side) const override
    {
        // These two names turn up in the expected texts, such as "Ann wins!" or "Bob leads by
        // three legs to one". Any side other than Player is Bob.
        return side == Side::Player ? QStringLiteral("Ann") : QStringLiteral("Bob");
    }
    void setGameSettings(GameType, bool, bool, bool) override {}
    void showTypedEntry(const TypedTurnStart&) override {}
    void hideTypedEntry() override {}
    TypedEntry typedEntry() const override { return {}; }
    void showTypedRefusal(const QString&) override {}
    void showMatchFigures(const MatchFigures&) override {}

    // Indexed by sideIndex(), which therefore has to give 0 or 1.
    std::array<QString, 2> columns;
};

// The origin of the board's coordinates. A dart here counts as the double bull: it is worth 50 as
// a finish under double out, and two marks in cricket.
const BoardPoint bull{0, 0};
// Off the centre along one axis only, and far enough out that the tests count it as a dart that
// misses the board.
const BoardPoint outside{0, 215};

// Takes the point from the program's own aimPoint(), so the tables below can name darts without
// holding coordinates that would have to follow the board's geometry.
BoardPoint at(TargetRing ring, int number)
{
    return aimPoint(ring, number);
}
BoardPoint S(int n) { return at(TargetRing::Single, n); }
BoardPoint D(int n) { return at(TargetRing::Double, n); }
BoardPoint T(int n) { return at(TargetRing::Triple, n); }

// Bob's usual turn: it passes the throw back to Ann and leaves his score where it was.
const QList<BoardPoint> misses{outside, outside, outside};

using Turns = QList<QList<BoardPoint>>;

} // namespace

class TestCalls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachTurnIsCalledAsTheCallerSaysIt_data();
    void eachTurnIsCalledAsTheCallerSaysIt();
    void theEndOfAMatchIsCalledWithItsResult();
    void aTurnUndoneAndConfirmedAgainIsCalledAgainOnly();

    void theStandingIsSaidFromTheLeadersSide_data();
    void theStandingIsSaidFromTheLeadersSide();
    void numbersAreSaidInWords_data();
    void numbersAreSaidInWords();

    void theGameNeverWaitsForTheVoice();

private:
    // The default format is a single game, with no legs or sets to count.
    void startAgainstBob(GameType game, MatchFormat format = {});
    void turn(const QList<BoardPoint>& darts);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompter> m_prompter;
    std::unique_ptr<Database> m_db;
    SharedState m_state;
    MatchState m_match;
    MarkerSets m_markers;
    CheckoutChart m_chart;
    // The fixed seed gives each run of the program the same draws. init() does not seed it again,
    // so the sequence carries on from one test to the next.
    RandomSource m_random{11};
    // Unlike the Sounds object built on it, this is not rebuilt by init(), so a setting such as
    // endsLate lasts into the tests that run after it.
    SilentSound m_sound;
    std::unique_ptr<Sounds> m_sounds;
    NamesView m_view;
    std::unique_ptr<MatchFlow> m_flow;
    // Every call the flow made, as the caller says it.
    QList<QStringList> m_calls;
};

void TestCalls::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestCalls::init()
{
    // The order matters from here on: the database is opened with the prompter, the chart is read
    // from the database, and the flow takes all of them.
    m_prompter = std::make_unique<FakePrompter>();
    m_db = freshDatabase(*m_env, *m_prompter);
    QVERIFY(m_db);
    // The chart is stored first and loaded second. With an empty chart there would be no "You
    // require ..." text for the tests to find.
    QVERIFY(ensureCheckoutChart(*m_db));
    QVERIFY(m_chart.load(*m_db));
    // Ann is a real row in the players' table, so the id given to the current player is one the
    // database knows.
    const std::optional<int> ann = PlayerStore(*m_db).addPlayer(QStringLiteral("Ann"));
    QVERIFY(ann);
    m_state.reset();
    m_state.setCurrentPlayer(*ann, QStringLiteral("Ann"));
    // The match, the markers and the view are members that outlive a test, so they are set back to
    // their defaults here, before the new flow is given them.
    m_match = MatchState{};
    m_markers = MarkerSets{};
    m_view = NamesView{};
    m_sounds = std::make_unique<Sounds>(m_sound, QStringLiteral("resources"));
    m_flow = std::make_unique<MatchFlow>(m_state, m_match, m_markers, *m_db, m_chart, m_random, *m_sounds,
                                         *m_prompter, m_view);
    // Answers at once where the program would ask who the opponent is. The name goes into the
    // shared state, and the returned choice is a default one.
    m_flow->setOpponentAsker([this]() -> std::optional<OpponentChoice> {
        m_state.opponentDisplayName = QStringLiteral("Bob");
        return OpponentChoice{};
    });
    m_calls.clear();
    // One list is added for each signal, so m_calls.size() counts calls and not texts: "No score"
    // followed by "You require ..." is one entry of two texts. The connection is made before
    // resetGame(), so a call made by the reset would be counted too and upset the sizes the tests
    // compare.
    connect(m_flow.get(), &MatchFlow::turnCalled, this,
            [this](const TurnCall& call) { m_calls << turnCallTexts(call); });
    m_flow->resetGame();
}

void TestCalls::cleanup()
{
    // The flow goes first because it was built on the sounds and the database; they must still be
    // there while it is taken down.
    m_flow.reset();
    m_sounds.reset();
    m_db.reset();
}

// Bob's cork dart misses the board, Ann's hits the bull: Ann begins.
void TestCalls::startAgainstBob(GameType game, MatchFormat format)
{
    // The options are complete before the first press, so it makes no difference at which step of
    // the start the flow reads them.
    m_view.options.game = game;
    m_view.options.opponent = OpponentKind::Person;
    m_view.options.doubleIn = false;
    // With double out, a leg can only end on a double. The winning turns in these tests end on the
    // bull, which counts as one.
    m_view.options.doubleOut = true;
    m_view.options.format = format;
    m_flow->startPressed();
    m_flow->boardClicked(outside, 0);
    m_flow->startPressed();
    m_flow->boardClicked(bull, 0);
    m_flow->startPressed();
    m_flow->startPressed();
    // Makes sure that the presses above really led to Ann's first turn. A failing QCOMPARE leaves
    // only this helper: the test is marked as failed, but its caller still runs on.
    QCOMPARE(m_match.phase, MatchPhase::Marking);
    QCOMPARE(m_match.side, Side::Player);
}

// The darts are only clicked in the loop; the single press at the end confirms them as a turn, and
// that is when the call is made.
void TestCalls::turn(const QList<BoardPoint>& darts)
{
    for (const BoardPoint& dart : darts)
        m_flow->boardClicked(dart, 0);
    m_flow->startPressed();
}

void TestCalls::eachTurnIsCalledAsTheCallerSaysIt_data()
{
    // Each row plays a game from its start, but only the call of the last turn is compared, so the
    // turns before it just set up the score.
    QTest::addColumn<GameType>("game");
    QTest::addColumn<MatchFormat>("format");
    // Ann's turn first, then Bob's, and so on.
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<QStringList>("lastCall");

    const MatchFormat single;
    // Takes plain literals, so that a row can list one or several texts of the same call.
    const auto texts = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* t : list)
            out << QString::fromUtf8(t);
        return out;
    };

    QTest::newRow("a maximum is one hundred and eighty, with feeling")
        << GameType::Game501 << single << Turns{{T(20), T(20), T(20)}} << texts({"One hundred and eighty!"});
    // 10 + 11 + 5 = 26.
    QTest::newRow("a score is said in words")
        << GameType::Game501 << single << Turns{{S(10), S(11), S(5)}} << texts({"Twenty-six"});
    QTest::newRow("a turn that misses the board is no score")
        << GameType::Game501 << single << Turns{misses} << texts({"No score"});
    // 121 left after the first turn: T20 and T20 leave 1, a bust.
    QTest::newRow("a bust is no score, whatever its darts counted")
        << GameType::Game301 << single << Turns{{T(20), T(20), T(20)}, misses, {T(20), T(20), S(1)}}
        << texts({"No score"});
    // 301 - 180 leaves Ann 121. The finish is told in the call of Bob's turn, after his own score,
    // because she is the next to throw.
    QTest::newRow("the person to throw is told the finish they require")
        << GameType::Game301 << single << Turns{{T(20), T(20), T(20)}, misses}
        << texts({"No score", "You require one hundred and twenty-one"});
    // 301 less 132 leaves 169, which no three darts finish.
    QTest::newRow("a score the chart cannot finish is not called")
        << GameType::Game301 << single << Turns{{T(20), T(20), S(12)}, misses} << texts({"No score"});
    // The winning turn is 60 + 11 + 50 = 121, exactly what the first turn left, with the double
    // bull as its last dart. A won game says no score, only the result.
    QTest::newRow("a single game won is game shot and its winner")
        << GameType::Game301 << single << Turns{{T(20), T(20), T(20)}, misses, {T(20), S(11), bull}}
        << texts({"Game shot!", "Ann wins!"});
    // MatchFormat{2, 0} needs two legs and has no sets, so the first leg won leaves the match open
    // and the standing is counted in legs.
    QTest::newRow("a leg of a match is game shot, and the leg, and the score")
        << GameType::Game301 << MatchFormat{2, 0} << Turns{{T(20), T(20), T(20)}, misses, {T(20), S(11), bull}}
        << texts({"Game shot, and the leg!", "Ann leads by one leg to nil"});
    // MatchFormat{1, 2} makes each set a single leg, so the same three turns now win a set and the
    // standing is counted in sets.
    QTest::newRow("the leg that wins a set is game shot, and the set")
        << GameType::Game301 << MatchFormat{1, 2} << Turns{{T(20), T(20), T(20)}, misses, {T(20), S(11), bull}}
        << texts({"Game shot, and the set!", "Ann leads by one set to nil"});

    QTest::newRow("a treble that makes every mark is named")
        << GameType::Cricket << single << Turns{{T(20), outside, outside}} << texts({"Treble twenty"});
    // Three marks, as many as the treble above makes, but from three darts, so they are counted
    // and not named.
    QTest::newRow("marks of several darts are counted")
        << GameType::Cricket << single << Turns{{S(20), S(20), S(20)}} << texts({"Three marks"});
    // The treble 19 gives three marks and the single 18 one. The 3 is not a cricket number and
    // adds nothing.
    QTest::newRow("a treble and a single are four marks")
        << GameType::Cricket << single << Turns{{T(19), S(18), S(3)}} << texts({"Four marks"});
    QTest::newRow("one mark")
        << GameType::Cricket << single << Turns{{S(15), S(2), outside}} << texts({"One mark"});
    QTest::newRow("the bull's double is named")
        << GameType::Cricket << single << Turns{{bull, outside, outside}} << texts({"Double bull"});
    // Darts that hit the board but none of 15 to 20 or the bull are called just like a miss,
    // although a 501 game would have scored them.
    QTest::newRow("a turn off the cricket numbers is no score")
        << GameType::Cricket << single << Turns{{T(14), S(1), D(2)}} << texts({"No score"});
    // The same turns in a 301 game would add a second text with the finish required.
    QTest::newRow("cricket has no finish to call")
        << GameType::Cricket << single << Turns{{T(20), T(20), T(20)}, misses} << texts({"No score"});
}

void TestCalls::eachTurnIsCalledAsTheCallerSaysIt()
{
    QFETCH(GameType, game);
    QFETCH(MatchFormat, format);
    QFETCH(Turns, turns);
    QFETCH(QStringList, lastCall);

    startAgainstBob(game, format);
    for (const QList<BoardPoint>& darts : turns)
        turn(darts);
    // One call for each turn and no more, which also shows that the cork darts and the presses of
    // the start called nothing. The check stands before last(), which needs a list that is not
    // empty.
    QCOMPARE(m_calls.size(), turns.size());
    QCOMPARE(m_calls.last(), lastCall);
}

void TestCalls::theEndOfAMatchIsCalledWithItsResult()
{
    startAgainstBob(GameType::Game301, MatchFormat{2, 0});
    const QList<BoardPoint> win{T(20), S(11), bull};
    // The first leg: Ann's 180, Bob's misses, then Ann's 121, which makes it one leg to nil.
    for (const QList<BoardPoint>& darts : Turns{{T(20), T(20), T(20)}, misses, win})
        turn(darts);
    m_flow->startPressed(); // "Next Leg": Bob throws first
    // Bob begins this leg, so the list opens with his misses and Ann's darts move to the second
    // and fourth place. Her second leg reaches the two the format asks for.
    for (const QList<BoardPoint>& darts : Turns{misses, {T(20), T(20), T(20)}, misses, win})
        turn(darts);
    QCOMPARE(m_calls.last(), (QStringList{QStringLiteral("Game shot, and the match!"),
                                          QStringLiteral("Ann wins by two legs to nil")}));
}

void TestCalls::aTurnUndoneAndConfirmedAgainIsCalledAgainOnly()
{
    startAgainstBob(GameType::Game501);
    turn({T(20), T(20), T(20)});
    turn(misses);
    QCOMPARE(m_calls.size(), 2);
    // The leg worked out again without Bob's turn calls nothing.
    m_flow->undoTurn();
    QCOMPARE(m_calls.size(), 2);
    // No dart is clicked before this press: the undone turn still has its darts, and confirming it
    // once more is enough to have it called again.
    m_flow->startPressed();
    QCOMPARE(m_calls.size(), 3);
    QCOMPARE(m_calls.last(), QStringList{QStringLiteral("No score")});
}

void TestCalls::theStandingIsSaidFromTheLeadersSide_data()
{
    // TurnCall::End travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("winnerCount");
    QTest::addColumn<int>("otherCount");
    QTest::addColumn<bool>("sets");
    QTest::addColumn<QString>("standing");

    const int leg = int(TurnCall::End::Leg);
    const int match = int(TurnCall::End::Match);
    // When the counts are level there is no leader, so neither name is said and the number is
    // given once.
    QTest::newRow("level") << leg << 1 << 1 << false << "One leg all";
    QTest::newRow("level at two") << leg << 2 << 2 << false << "Two legs all";
    // Bob took this leg but stands at 1 against Ann's 2, so the text names Ann and turns the
    // counts round: the larger one always comes first.
    QTest::newRow("the winner of the leg still behind") << leg << 1 << 2 << false << "Ann leads by two legs to one";
    QTest::newRow("the winner ahead") << leg << 3 << 1 << false << "Bob leads by three legs to one";
    QTest::newRow("a match of sets") << match << 2 << 1 << true << "Bob wins by two sets to one";
}

void TestCalls::theStandingIsSaidFromTheLeadersSide()
{
    QFETCH(int, end);
    QFETCH(int, winnerCount);
    QFETCH(int, otherCount);
    QFETCH(bool, sets);
    QFETCH(QString, standing);

    // Filled by hand, without a game, which allows standings that would take many turns to reach.
    TurnCall call;
    call.end = TurnCall::End(end);
    call.winner = QStringLiteral("Bob");
    call.other = QStringLiteral("Ann");
    call.winnerCount = winnerCount;
    call.otherCount = otherCount;
    call.countsSets = sets;
    // The first text is the "Game shot" line and the standing is the second. value(1) gives an
    // empty string if there is no second text, so the comparison fails in the ordinary way instead
    // of stopping the program.
    QCOMPARE(turnCallTexts(call).value(1), standing);
}

void TestCalls::numbersAreSaidInWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("words");

    const QString en = QStringLiteral("en");
    const QString de = QStringLiteral("de");
    QTest::newRow("en 0") << en << 0 << "zero";
    QTest::newRow("en 7") << en << 7 << "seven";
    QTest::newRow("en 19") << en << 19 << "nineteen";
    QTest::newRow("en 20") << en << 20 << "twenty";
    QTest::newRow("en 26") << en << 26 << "twenty-six";
    QTest::newRow("en 100") << en << 100 << "one hundred";
    // English puts "and" before what follows the hundreds, and in 1001 also straight after the
    // thousand. A round 100 or 1000 has none.
    QTest::newRow("en 101") << en << 101 << "one hundred and one";
    QTest::newRow("en 121") << en << 121 << "one hundred and twenty-one";
    QTest::newRow("en 180") << en << 180 << "one hundred and eighty";
    QTest::newRow("en 501") << en << 501 << "five hundred and one";
    QTest::newRow("en 1000") << en << 1000 << "one thousand";
    QTest::newRow("en 1001") << en << 1001 << "one thousand and one";
    QTest::newRow("de 0") << de << 0 << "null";
    // A German one is "eins" only at the end of the number, as in 101. In front of another part it
    // is "ein", as in 21 or 100.
    QTest::newRow("de 1") << de << 1 << "eins";
    // 16 and 17 shorten their first part (sech-, sieb-), so they cannot be made by joining "sechs"
    // or "sieben" to "zehn".
    QTest::newRow("de 16") << de << 16 << "sechzehn";
    QTest::newRow("de 17") << de << 17 << "siebzehn";
    QTest::newRow("de 21") << de << 21 << "einundzwanzig";
    QTest::newRow("de 30") << de << 30 << QString::fromUtf8("dreißig");
    QTest::newRow("de 100") << de << 100 << "einhundert";
    QTest::newRow("de 101") << de << 101 << "einhunderteins";
    QTest::newRow("de 121") << de << 121 << "einhunderteinundzwanzig";
    QTest::newRow("de 180") << de << 180 << "einhundertachtzig";
    QTest::newRow("de 501") << de << 501 << QString::fromUtf8("fünfhunderteins");
    QTest::newRow("de 1000") << de << 1000 << "eintausend";
}

void TestCalls::numbersAreSaidInWords()
{
    QFETCH(QString, language);
    QFETCH(int, number);
    QFETCH(QString, words);
    QCOMPARE(numberWords(number, language), words);
}

void TestCalls::theGameNeverWaitsForTheVoice()
{
    // A voice that is still saying its first text when the game goes on.
    FakeSpeech speech;
    // Declared after the speech it speaks through, so it is destroyed before it.
    Caller caller(&speech);
    caller.setOn(true);
    // The caller is the context of this connection, so the connection ends with it when the test
    // returns, while the flow lives on until cleanup().
    connect(m_flow.get(), &MatchFlow::turnCalled, &caller,
            [&caller](const TurnCall& call) { caller.call(turnCallTexts(call)); });
    startAgainstBob(GameType::Game301);
    // From here on the sounds end when the test says so, as a device's do.
    m_sound.endsLate = true;
    // Each dart's sound is ended before the next dart is thrown, so that the sound still waiting
    // after the press can only be the applause.
    for (const BoardPoint& dart : {T(20), T(20), T(20)}) {
        m_flow->boardClicked(dart, 0);
        QVERIFY(m_sound.endSound());
    }
    m_flow->startPressed();
    // The applause of 180 holds the input, as it always has; the voice
    // holds nothing.
    QVERIFY(m_sounds->waiting());
    QVERIFY(m_sound.endSound());
    QVERIFY(!m_sounds->waiting());
    QVERIFY(!m_sounds->heldInput().holding());
    QCOMPARE(speech.saying, QStringLiteral("One hundred and eighty!"));
    QCOMPARE(m_match.phase, MatchPhase::Marking);
    QCOMPARE(m_match.side, Side::Opponent);

    // Bob's turn comes and goes while the voice still speaks of Ann's.
    for (const BoardPoint& dart : misses) {
        m_flow->boardClicked(dart, 0);
        QVERIFY(m_sound.endSound());
    }
    // The voice has not been told to finish anything yet, so the turn passes back to Ann with the
    // first text still being said.
    m_flow->startPressed();
    QCOMPARE(m_match.side, Side::Player);
    QCOMPARE(speech.said, QStringList{QStringLiteral("One hundred and eighty!")});
    QCOMPARE(caller.queued(),
             (QStringList{QStringLiteral("No score"), QStringLiteral("You require one hundred and twenty-one")}));
    // The voice ends late; the calls follow in order.
    QVERIFY(speech.finish());
    // The first finish() ends the 180 and lets "No score" begin, the second ends that and lets the
    // finish begin, which is why the last text said is the third one.
    QVERIFY(speech.finish());
    QCOMPARE(speech.said.last(), QStringLiteral("You require one hundred and twenty-one"));
}

QTEST_GUILESS_MAIN(TestCalls)
#include "tst_calls.moc"
