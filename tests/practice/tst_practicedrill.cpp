// The practice drill with a view of the test's own in place of the Practice
// panel, and its darts placed through the board as clicks place them: the
// target sequence, the figures of each dart, the counts and what reaches the
// database, without any window.

#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/boardinteraction.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "match/matchstate.h"
#include "practice/practiceboard.h"
#include "practice/practicedrill.h"
#include "practice/practicestate.h"
#include "sound/sounds.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/playerwrites.h"
#include "support/fakeprompter.h"
#include "support/silentsound.h"
#include "support/testdatabase.h"
#include "support/testenv.h"
#include "support/writetrouble.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

// Plays practice sessions against an SQL database and checks what comes out. init() gives each
// test its own database, player, drill and board over shared state objects; choose() leaves a ring
// and number in FakeView, pressGo() presses the drill's one button, and click() sends mouse events
// through BoardInteraction and PracticeBoard to the drill. A set runs in a fixed order: Go records
// the target, three darts are placed, and the same button then stores them. Results are read back
// from FakeView, the prompter, the shared counting and markers, and the tables statstargets and
// statsthrows.
Q_DECLARE_METATYPE(tavlo::BoardPoint)
Q_DECLARE_METATYPE(tavlo::RingChoice)

namespace {

// Board coordinates have the centre at (0, 0) and y growing upwards. toPoint() rounds to the
// nearest whole pixel, so a dart can land a fraction off the point asked for; the exact distances
// expected below need board points that survive this rounding.
QPoint picture(double x, double y)
{
    return boardToPicture({x, y}).toPoint();
}

// What the Practice panel would show, as the drill last told it.
class FakeView : public PracticeView {
public:
    // Like most setters here it overwrites, so a test sees where a step ended, not the calls that
    // led there.
    void setGeneralText(const QString& text) override { general = text; }
    void setGoButton(const QString& caption, bool enabled) override
    {
        goCaption = caption;
        goEnabled = enabled;
    }
    void setListsEnabled(bool enabled) override { listsEnabled = enabled; }
    void setTargetFrameEnabled(bool enabled) override { targetFrameEnabled = enabled; }
    void showResults() override { ++resultsShown; }
    void setDartFigures(int index, const QString& distance, const QString& angle, const QString& score) override
    {
        // The index has to be 0 to 2, one slot for each dart of a set; operator[] on std::array
        // does not check it.
        figures[index] = {distance, angle, score};
    }
    void setSummary(const QString& average, const QString& geometric, const QString& grouping) override
    {
        summary = {average, geometric, grouping};
    }
    void setRunningTotals(const RunningTotals& shown) override { totals = shown; }
    void setTakeBackEnabled(bool enabled) override { takeBackEnabled = enabled; }
    void showNotice(const QString& text) override { notice = text; }
    // The choice flows the other way: the drill has to ask for it here and in selectedNumber(). A
    // test changes it by writing the two fields, and nothing tells the drill that they changed.
    RingChoice selectedRing() const override { return ring; }
    NumberChoice selectedNumber() const override { return number; }

    struct Figures {
        QString distance, angle, score;
    };
    QString general;
    QString goCaption;
    // The flags start out false, so a true seen by a test was put there by the drill.
    bool goEnabled = false;
    bool listsEnabled = false;
    bool targetFrameEnabled = false;
    int resultsShown = 0;
    std::array<Figures, 3> figures;
    std::array<QString, 3> summary;
    RunningTotals totals;
    bool takeBackEnabled = false;
    QString notice;

    RingChoice ring = RingChoice::Random;
    NumberChoice number;
};

// Maps the words of the number list to a NumberChoice. The match is exact, capitals and spaces
// included, and the kinds without a number of their own carry 0.
NumberChoice numberOf(const QString& text)
{
    using Kind = NumberChoice::Kind;
    if (text == QLatin1String("Bull"))
        return {Kind::Bull, 0};
    if (text == QLatin1String("Count Down"))
        return {Kind::CountDown, 0};
    if (text == QLatin1String("Count Up"))
        return {Kind::CountUp, 0};
    if (text == QLatin1String("Random"))
        return {Kind::Random, 0};
    // Whatever is not one of the four words is taken for a number. toInt() gives 0 for text it
    // can't read, so a misspelt word becomes the number 0 and not an error.
    return {Kind::Number, text.toInt()};
}

} // namespace

class TestPracticeDrill : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aChosenTargetIsRecordedAndAimedAt_data();
    void aChosenTargetIsRecordedAndAimedAt();
    void dartsStraightOffAnAxisTargetReadWholeAngles_data();
    void dartsStraightOffAnAxisTargetReadWholeAngles();
    void aCountDownRunsFromTheBullToOne();
    void aCountUpRunsFromOneToTheBull();
    void quittingACountAsksForPracticeModeAfresh();
    void randomTargetsAreValidTargets();
    void aPressReleasedOffThePicturePlacesNoDart_data();
    void aPressReleasedOffThePicturePlacesNoDart();
    void aSetWhosePlayerAnotherCopyClearedIsNotConfirmed();
    void aWriteThatFailsStoresNothingAndTheRetryStoresOnce_data();
    void aWriteThatFailsStoresNothingAndTheRetryStoresOnce();
    void aCountedSetThatIsNotStoredLeavesTheCountWhereItWas_data();
    void aCountedSetThatIsNotStoredLeavesTheCountWhereItWas();

private:
    void choose(RingChoice ring, const QString& number);
    void pressGo();
    void click(double x, double y);
    void throwSet(const std::array<BoardPoint, 3>& darts);
    QList<std::pair<int, int>> targets();
    int rows(const QString& sql);

    std::unique_ptr<TestEnvironment> m_env;
    FakePrompter m_prompter;
    // Set up in init() and torn down in cleanup() for each test and each data row, unlike m_env,
    // which is made once and serves them all.
    std::unique_ptr<Database> m_db;
    SharedState m_state;
    MatchState m_match;
    MarkerSets m_markers;
    PracticeCounting m_counting;
    std::unique_ptr<RandomSource> m_random;
    SilentSound m_sound;
    // Built from m_sound, so m_sound has to stay declared above it: members are constructed in the
    // order of their declaration. What is played through m_sounds shows up in m_sound.played.
    Sounds m_sounds{m_sound, "resources"};
    FakeView m_view;
    std::unique_ptr<PracticeDrill> m_drill;
    std::unique_ptr<PracticeBoard> m_practiceBoard;
    std::unique_ptr<BoardInteraction> m_board;
    // Holds the last answer the drill gave about clicks. click() does not look at it and reaches
    // the board either way, so a test that cares has to check the flag itself.
    bool m_boardTakesClicks = false;
    QList<Mode> m_modesAsked;
};

void TestPracticeDrill::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestPracticeDrill::init()
{
    m_prompter.clear();
    // A new database for each run lets the tests compare whole tables and exact row counts. If a
    // check in init() fails, Qt Test skips the test function itself.
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
    m_state.reset();
    m_state.currentMode = Mode::Practice;
    m_state.currentPlayerName = QStringLiteral("Ann");
    // An id of 0 stands for a player who could not be added, which the next check catches before a
    // test stores darts under it.
    m_state.currentPlayerId = PlayerStore(*m_db).addPlayer(m_state.currentPlayerName).value_or(0);
    QVERIFY(m_state.currentPlayerId != 0);
    m_match = MatchState{};
    m_markers = MarkerSets{};
    m_counting.reset();
    // The fixed seed makes each run draw the same random targets, so a failure can be repeated.
    m_random = std::make_unique<RandomSource>(20261218);
    m_sound.played.clear();
    // Assigned in place, not replaced: the drill made below is given this same object, and the
    // tests read it directly.
    m_view = FakeView{};
    m_boardTakesClicks = false;
    m_modesAsked.clear();
    m_drill = std::make_unique<PracticeDrill>(m_state, m_markers, m_counting, *m_db, *m_random, m_prompter,
                                              m_view);
    // The two callbacks only take notes. They are set before reset(), so that whatever the drill
    // asks from then on is caught.
    m_drill->setBoardEnabler([this](bool takes) { m_boardTakesClicks = takes; });
    m_drill->setModeSwitcher([this](Mode mode) { m_modesAsked.append(mode); });
    m_practiceBoard = std::make_unique<PracticeBoard>(m_match, m_markers, *m_random, m_sounds, *m_drill);
    m_board = std::make_unique<BoardInteraction>(m_state, m_markers);
    // The board gets a bare pointer, so m_practiceBoard has to live as long as m_board may use it.
    // cleanup() keeps to that by dropping the board first.
    m_board->setMode(Mode::Practice, m_practiceBoard.get());
    // Comes last, when everything is wired. The tests press Go straight after init(), and
    // pressGo() insists on an enabled button, while a new FakeView starts with it disabled.
    m_drill->reset();
}

void TestPracticeDrill::cleanup()
{
    // Taken down in the reverse order of init(), so no object is left pointing at one already
    // gone; the database goes last because the drill was built on it.
    m_board.reset();
    m_practiceBoard.reset();
    m_drill.reset();
    m_db.reset();
}

// Has to come before pressGo(), since it only prepares the answers FakeView will give.
void TestPracticeDrill::choose(RingChoice ring, const QString& number)
{
    m_view.ring = ring;
    m_view.number = numberOf(number);
}

void TestPracticeDrill::pressGo()
{
    // Calling goPressed() directly would bypass a disabled button, so the enabled state is checked
    // first. A failed QVERIFY returns from this helper only: the test is marked failed, but its
    // next lines still run.
    QVERIFY(m_view.goEnabled);
    m_drill->goPressed();
}

void TestPracticeDrill::click(double x, double y)
{
    const QPoint at = picture(x, y);
    // A full click is move, press and release at one pixel. The release matters: a press let go
    // outside the picture places no dart, as a test below shows.
    m_board->pointerMoved(at);
    m_board->pressed(at, Qt::LeftButton);
    m_board->released(at, Qt::LeftButton);
}

void TestPracticeDrill::throwSet(const std::array<BoardPoint, 3>& points)
{
    for (const BoardPoint& p : points)
        click(p.x, p.y);
}

QList<std::pair<int, int>> TestPracticeDrill::targets()
{
    QList<std::pair<int, int>> out;
    // Ordering by id gives the targets in the order they were stored, which the count tests rely
    // on. The rows of all players are included, and a failed query reads as an empty list.
    auto q = m_db->run("select targetValue, targetRing from statstargets order by id");
    while (q && q->next())
        out.append({q->value(0).toInt(), q->value(1).toInt()});
    return out;
}

int TestPracticeDrill::rows(const QString& sql)
{
    auto q = m_db->run(sql);
    // A failed query gives -1, which can't be mistaken for a count of 0.
    return q && q->next() ? q->value(0).toInt() : -1;
}

void TestPracticeDrill::aChosenTargetIsRecordedAndAimedAt_data()
{
    QTest::addColumn<RingChoice>("ring");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("ringType");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The 20 is at the top of the board, so its aim points lie on the y axis: the double at 196
    // from the centre, the triple at 118, a plain number at 150. The stored ring type is 2 for a
    // double.
    QTest::newRow("double 20") << RingChoice::Double << "20" << "Shoot for Double 20" << 20 << 2 << 0.0 << 196.0;
    // Eight sectors of 18 degrees clockwise from the 20 make 144 degrees. At radius 150 that gives
    // x = 150 sin 144 = 88.168 and y = 150 cos 144 = -121.353.
    QTest::newRow("any 2") << RingChoice::Any << "2" << "Shoot for Any 2" << 2 << 1 << 88.168 << -121.353;
    // The bull ignores the ring selected: Triple is chosen here, yet the target is stored with
    // ring 1 and the text names no ring.
    QTest::newRow("bull whatever the ring") << RingChoice::Triple << "Bull" << "Shoot for 25 or Bull" << 25 << 1 << 0.0
                                            << 0.0;
}

void TestPracticeDrill::aChosenTargetIsRecordedAndAimedAt()
{
    QFETCH(RingChoice, ring);
    QFETCH(QString, number);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, ringType);
    QFETCH(double, x);
    QFETCH(double, y);
    choose(ring, number);
    pressGo();
    QCOMPARE(m_view.general, text);
    QCOMPARE(m_view.goCaption, QStringLiteral("Confirm Darts"));
    // The button already names its next job but stays disabled until the darts are there. In a
    // count it is enabled at this point, because there it offers to quit.
    QVERIFY(!m_view.goEnabled);
    QVERIFY(!m_view.listsEnabled);
    QVERIFY(m_boardTakesClicks);
    // The target row is written at Go, before the first dart, so a target without darts is a
    // normal state of the database.
    QCOMPARE(targets(), (QList<std::pair<int, int>>{{value, ringType}}));
    const BoardPoint aim = m_drill->target().point;
    // The expected points are written to three decimals, so the comparison allows for that
    // rounding.
    QVERIFY(std::abs(aim.x - x) < 1e-3 && std::abs(aim.y - y) < 1e-3);
    // A target without darts yet: every running figure is "N/A".
    QCOMPARE(m_view.totals.allHit, QStringLiteral("N/A"));
    QCOMPARE(m_view.totals.averageToThis, QStringLiteral("N/A"));
    QCOMPARE(m_view.figures[0].distance, QStringLiteral("??"));
}

void TestPracticeDrill::dartsStraightOffAnAxisTargetReadWholeAngles_data()
{
    // Every dart but the last lies 30 units from its aim point, such as 118 - 88 for the first,
    // and reads 0.965 inches. The angle runs from the target to the dart, counterclockwise: 0 is
    // right, 90 up, 180 left, 270 down.
    QTest::addColumn<RingChoice>("ring");
    QTest::addColumn<QString>("number");
    QTest::addColumn<BoardPoint>("dart");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("angle");
    QTest::newRow("a dart straight below triple 20 points down")
        << RingChoice::Triple << "20" << BoardPoint{0, 88} << "0.965\"" << "270 deg.";
    QTest::newRow("a dart straight above triple 20 points up")
        << RingChoice::Triple << "20" << BoardPoint{0, 148} << "0.965\"" << "90 deg.";
    QTest::newRow("a dart straight left of double 6 points left")
        << RingChoice::Double << "6" << BoardPoint{166, 0} << "0.965\"" << "180 deg.";
    QTest::newRow("a dart straight above double 6 points up")
        << RingChoice::Double << "6" << BoardPoint{196, 30} << "0.965\"" << "90 deg.";
    QTest::newRow("a dart straight above triple 3 points up")
        << RingChoice::Triple << "3" << BoardPoint{0, -88} << "0.965\"" << "90 deg.";
    QTest::newRow("a dart straight below triple 3 points down")
        << RingChoice::Triple << "3" << BoardPoint{0, -148} << "0.965\"" << "270 deg.";
    QTest::newRow("a dart straight right of single 11 points right")
        << RingChoice::Any << "11" << BoardPoint{-120, 0} << "0.965\"" << "0 deg.";
    QTest::newRow("a dart straight left of single 11 points left")
        << RingChoice::Any << "11" << BoardPoint{-180, 0} << "0.965\"" << "180 deg.";
    // With no offset there is no direction to work out, and the angle reads 0. That is also the
    // angle of a dart straight to the right, so only the distance tells the two apart.
    QTest::newRow("a dart exactly on triple 20 has no distance and no direction")
        << RingChoice::Triple << "20" << BoardPoint{0, 118} << "0\"" << "0 deg.";
}

void TestPracticeDrill::dartsStraightOffAnAxisTargetReadWholeAngles()
{
    QFETCH(RingChoice, ring);
    QFETCH(QString, number);
    QFETCH(BoardPoint, dart);
    QFETCH(QString, distance);
    QFETCH(QString, angle);
    choose(ring, number);
    pressGo();
    // One dart is enough: its figures appear when it is placed, without waiting for the set to be
    // complete or confirmed.
    click(dart.x, dart.y);
    QCOMPARE(m_view.figures[0].distance, distance);
    QCOMPARE(m_view.figures[0].angle, angle);
}

void TestPracticeDrill::aCountDownRunsFromTheBullToOne()
{
    choose(RingChoice::Any, "Count Down");
    pressGo();
    QCOMPARE(m_prompter.last().text, QStringLiteral("Starting countdown with bull"));
    QCOMPARE(m_prompter.last().title, QStringLiteral("Starting Countdown"));
    QCOMPARE(m_view.general, QStringLiteral("Shoot for Any 25 or Bull"));
    QCOMPARE(m_view.goCaption, QStringLiteral("Quit\nCount\nDown"));
    QVERIFY(m_view.goEnabled);
    // The bull and 20 down to 1 make 21 sets. Each press confirms one set and opens the next
    // target, so the loop needs no separate Go. All the darts land in the 20, which shows that the
    // count moves on whether or not the target was hit.
    for (int set = 0; set < 21; ++set) {
        throwSet({{{0, 150}, {0, 160}, {0, 170}}});
        // The third dart turns the button from quitting into confirming. Were that to fail, the
        // next press would end the count.
        QCOMPARE(m_view.goCaption, QStringLiteral("Confirm Darts"));
        pressGo();
    }
    QCOMPARE(m_prompter.last().text, QStringLiteral("Countdown Complete."));
    QCOMPARE(m_prompter.last().title, QStringLiteral("Whew!"));
    QCOMPARE(m_prompter.shown.size(), 2); // the start and the end
    QList<std::pair<int, int>> expected{{25, 1}};
    for (int n = 20; n >= 1; --n)
        expected.append({n, 1});
    QCOMPARE(targets(), expected);
    // 21 sets of three darts. Together with the list of targets this shows that the last press
    // stored the 1 and opened no further target.
    QCOMPARE(rows("select count(*) from statsthrows"), 63);
    QCOMPARE(m_view.goCaption, QStringLiteral("Go"));
    // The next press starts a new count-down.
    pressGo();
    QCOMPARE(m_prompter.last().text, QStringLiteral("Starting countdown with bull"));
}

void TestPracticeDrill::aCountUpRunsFromOneToTheBull()
{
    choose(RingChoice::Double, "Count Up");
    pressGo();
    QCOMPARE(m_prompter.last().text, QStringLiteral("Starting count-up with 1"));
    QCOMPARE(m_prompter.last().title, QStringLiteral("Starting Count-up"));
    QCOMPARE(m_view.general, QStringLiteral("Shoot for Double 1"));
    QCOMPARE(m_view.goCaption, QStringLiteral("Quit\nCount\nUp"));
    // The count goes from 1 to 20 and ends at the bull, again 21 sets.
    for (int set = 0; set < 21; ++set) {
        throwSet({{{0, 150}, {0, 160}, {0, 170}}});
        pressGo();
    }
    QCOMPARE(m_prompter.last().text, QStringLiteral("Count-up Complete."));
    QList<std::pair<int, int>> expected;
    for (int n = 1; n <= 20; ++n)
        expected.append({n, 2});
    // Although Double was chosen for the whole count, the closing bull is stored with ring 1,
    // because it has no double target of its own.
    expected.append({25, 1});
    QCOMPARE(targets(), expected);
}

void TestPracticeDrill::quittingACountAsksForPracticeModeAfresh()
{
    choose(RingChoice::Any, "Count Down");
    pressGo();
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    pressGo(); // the bull confirmed; the 20 is next
    // A single dart does not complete the set, so the button still quits.
    click(0, 150);
    QCOMPARE(m_view.goCaption, QStringLiteral("Quit\nCount\nDown"));
    pressGo();
    QCOMPARE(m_view.goCaption, QStringLiteral("Go"));
    QVERIFY(m_view.listsEnabled);
    QCOMPARE(m_modesAsked, QList<Mode>{Mode::Practice});
    // The 20 keeps its target row, as that was written when the bull was confirmed. Its one dart
    // was not stored, so only the bull's three are in the table.
    QCOMPARE(targets(), (QList<std::pair<int, int>>{{25, 1}, {20, 1}}));
    QCOMPARE(rows("select count(*) from statsthrows"), 3);
    // 21 is the starting value and stands for the bull, one step above the 20. Quitting puts it
    // back, so the next count-down starts from the top.
    QCOMPARE(m_counting.countdownNext, 21);
    QVERIFY(!m_counting.countingDown);
}

void TestPracticeDrill::randomTargetsAreValidTargets()
{
    // No choice is made here, so FakeView's default selection applies. The test asks only that
    // each target is a possible one, not which one is drawn.
    for (int set = 0; set < 30; ++set) {
        pressGo();
        const PracticeTarget t = m_drill->target();
        if (t.value == 25) {
            // The bull is valid with the single ring only; numbers may come with any of the three.
            QCOMPARE(t.ring, TargetRing::Single);
            QCOMPARE(m_view.general, QStringLiteral("Shoot for 25 or Bull"));
        } else {
            QVERIFY(t.value >= 1 && t.value <= 20);
            QVERIFY(t.ring == TargetRing::Single || t.ring == TargetRing::Double || t.ring == TargetRing::Triple);
            // The space in front keeps a longer number from passing for a shorter one: "Double 12"
            // ends in "2" but not in " 2".
            QVERIFY(m_view.general.endsWith(QLatin1Char(' ') + QString::number(t.value)));
        }
        throwSet({{{0, 150}, {0, 160}, {0, 170}}});
        pressGo();
    }
    QCOMPARE(rows("select count(*) from statstargets"), 30);
}

void TestPracticeDrill::aPressReleasedOffThePicturePlacesNoDart_data()
{
    // These are picture pixels, not board coordinates, and go to the board as they are. The x of
    // -1 is the first column past the left edge.
    QTest::addColumn<QPoint>("releasedAt");
    QTest::newRow("a practice dart is not placed past the left edge") << QPoint(-1, 300);
    QTest::newRow("a practice dart is not placed below the picture") << QPoint(300, 540);
}

void TestPracticeDrill::aPressReleasedOffThePicturePlacesNoDart()
{
    QFETCH(QPoint, releasedAt);
    choose(RingChoice::Any, "20");
    pressGo();
    const QPoint inside = picture(0, 118);
    m_board->pointerMoved(inside);
    // The press is on triple 20, a good spot for a dart, so only the place of the release can be
    // the reason that none is placed.
    m_board->pressed(inside, Qt::LeftButton);
    m_board->pointerMoved(releasedAt);
    m_board->released(releasedAt, Qt::LeftButton);
    // The drill's count, the marker and the sound are checked separately, since a dart could be
    // left half placed in any of them.
    QCOMPARE(m_drill->dartsPlaced(), 0);
    QVERIFY(!m_markers.playerDarts[0].visible);
    QVERIFY(m_sound.played.isEmpty());

    // The next press and release on the picture is an ordinary click again.
    click(0, 118);
    QCOMPARE(m_drill->dartsPlaced(), 1);
    QCOMPARE(m_sound.files(), QStringList{"splat.wav"});
}

void TestPracticeDrill::aSetWhosePlayerAnotherCopyClearedIsNotConfirmed()
{
    choose(RingChoice::Any, "20");
    pressGo();
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    // Another copy of Tavlo! on the same file clears Ann's statistics while
    // her set is open; her old rows are removed in the background.
    Database other;
    QVERIFY(other.open(m_env->databaseFile(), nullptr));
    PlayerStore otherStore(other);
    // An empty starter keeps the removal of the old rows from running by itself, so the first
    // press meets the state between clearing and removal. The removal is run by hand further down.
    otherStore.setPurgeStarter([] {});
    QVERIFY(otherStore.resetStats(m_state.currentPlayerId));
    m_prompter.clear();

    pressGo();
    QCOMPARE(m_prompter.texts(), QStringList{playerGoneMessage()});
    QCOMPARE(m_prompter.last().kind, Shown::Error);
    QCOMPARE(rows("select count(*) from statsthrows"), 0);
    // The set stays, to be confirmed again.
    QCOMPARE(m_view.goCaption, QStringLiteral("Confirm Darts"));
    QVERIFY(m_view.goEnabled);

    // Once the old rows are gone the set is still refused, and nothing of
    // it was stored to be removed.
    QCOMPARE(purgeRetiredPlayers(other), PurgeOutcome::Finished);
    pressGo();
    QCOMPARE(m_prompter.texts(), (QStringList{playerGoneMessage(), playerGoneMessage()}));
    QCOMPARE(rows("select count(*) from statsthrows"), 0);
    // Ann's target row went with the removal. A dart stored by either press would now have no
    // target, which is what the orphan count looks for.
    QCOMPARE(targets().size(), 0);
    QCOMPARE(orphanDartRows(*m_db), 0);
}

void TestPracticeDrill::aWriteThatFailsStoresNothingAndTheRetryStoresOnce_data()
{
    // The kind travels as an int, which Qt Test can store without a metatype declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("trouble");
    QTest::addColumn<bool>("atGo"); // else at "Confirm Darts"
    QTest::newRow("a full disk at Go") << int(WriteTrouble::FullDisk) << true;
    QTest::newRow("a file locked by another program at Go") << int(WriteTrouble::Lock) << true;
    QTest::newRow("a full disk at Confirm Darts") << int(WriteTrouble::FullDisk) << false;
    QTest::newRow("a file locked by another program at Confirm Darts") << int(WriteTrouble::Lock) << false;
}

void TestPracticeDrill::aWriteThatFailsStoresNothingAndTheRetryStoresOnce()
{
    QFETCH(int, trouble);
    QFETCH(bool, atGo);
    const int ann = m_state.currentPlayerId;
    // Counts only Ann's rows, because WriteTrouble can add rows of its own to the tables.
    const QString targetsOfAnn = QStringLiteral("select count(*) from statstargets where players_id = %1").arg(ann);
    const QString dartsOfAnn = QStringLiteral("select count(*) from statsthrows where players_id = %1").arg(ann);
    WriteTrouble failing(*m_db, WriteTrouble::Kind(trouble));
    choose(RingChoice::Triple, "20");
    // For trouble at "Confirm Darts" the target has to be stored and the darts thrown first, so
    // this part runs before the trouble begins.
    if (!atGo) {
        pressGo();
        throwSet({{{0, 118}, {10, 148}, {0, -200}}});
    }
    // The table named is the one the next press writes to: the target at Go, the darts at "Confirm
    // Darts".
    QVERIFY(failing.begin(atGo ? QStringLiteral("statstargets") : QStringLiteral("statsthrows")));
    m_prompter.clear();
    pressGo();

    QCOMPARE(m_prompter.shown.size(), 1);
    const Shown told = m_prompter.last();
    QCOMPARE(told.kind, Shown::Error);
    QVERIFY2(told.text.contains(failing.reasonWords()), qPrintable(told.text));
    QVERIFY2(told.text.contains(QLatin1String("Nothing of this request was stored.")), qPrintable(told.text));
    // In the second case the target was stored by the earlier Go and is rightly still there; only
    // the darts are missing.
    QCOMPARE(rows(targetsOfAnn), atGo ? 0 : 1);
    QCOMPARE(rows(dartsOfAnn), 0);
    if (atGo) {
        QCOMPARE(m_view.goCaption, QStringLiteral("Go"));
        QVERIFY(!m_boardTakesClicks);
    } else {
        // The set waits, darts and all, to be confirmed again.
        QCOMPARE(m_view.goCaption, QStringLiteral("Confirm Darts"));
        for (const Marker& m : m_markers.playerDarts)
            QVERIFY(m.visible);
    }

    failing.end();
    m_prompter.clear();
    // pressGo() also checks that the button is enabled, so a failure that left it disabled would
    // show here.
    pressGo();
    if (atGo) {
        QVERIFY(m_prompter.shown.isEmpty());
        QCOMPARE(m_view.goCaption, QStringLiteral("Confirm Darts"));
        throwSet({{{0, 118}, {10, 148}, {0, -200}}});
        pressGo();
    }
    // The stored set is told without a box to close.
    QVERIFY(m_prompter.shown.isEmpty());
    QCOMPARE(m_view.notice, QStringLiteral("Darts Confirmed."));
    QCOMPARE(rows(targetsOfAnn), 1);
    // Three and not six: the failed attempt left nothing behind that the retry could double.
    QCOMPARE(rows(dartsOfAnn), 3);
}

void TestPracticeDrill::aCountedSetThatIsNotStoredLeavesTheCountWhereItWas_data()
{
    QTest::addColumn<int>("trouble");
    QTest::addColumn<bool>("atNextTarget"); // else at the set's darts
    QTest::newRow("a full disk at the set's darts") << int(WriteTrouble::FullDisk) << false;
    QTest::newRow("a file locked by another program at the set's darts") << int(WriteTrouble::Lock) << false;
    QTest::newRow("a full disk at the next target") << int(WriteTrouble::FullDisk) << true;
    QTest::newRow("a file locked by another program at the next target") << int(WriteTrouble::Lock) << true;
}

void TestPracticeDrill::aCountedSetThatIsNotStoredLeavesTheCountWhereItWas()
{
    QFETCH(int, trouble);
    QFETCH(bool, atNextTarget);
    using Targets = QList<std::pair<int, int>>;
    // A reference, not a copy, so each check sees the count as the last press left it.
    const PracticeCounting& count = m_counting;
    // Ann's rows only: a full disk is made of rows of no player.
    const int ann = m_state.currentPlayerId;
    const auto annTargets = [&] {
        Targets out;
        auto q = m_db->run("select targetValue, targetRing from statstargets where players_id = ? order by id", {ann});
        while (q && q->next())
            out.append({q->value(0).toInt(), q->value(1).toInt()});
        return out;
    };
    const QString annDarts = QStringLiteral("select count(*) from statsthrows where players_id = %1").arg(ann);
    WriteTrouble failing(*m_db, WriteTrouble::Kind(trouble));
    choose(RingChoice::Any, "Count Down");
    pressGo();
    throwSet({{{0, 8}, {0, 160}, {0, 170}}});
    // Drops the box that announced the count-down, so that only boxes from the failing press are
    // counted.
    m_prompter.clear();
    // Confirming a set in a count writes twice, first the darts and then the next target. The
    // board is cleared between the two, which gives the test a point at which only the second
    // write fails.
    if (atNextTarget) {
        // The trouble begins once the bull's darts are stored, before the
        // count's next target is.
        m_drill->setBoardClearer([&] { QVERIFY(failing.begin(QStringLiteral("statstargets"))); });
    } else {
        QVERIFY(failing.begin(QStringLiteral("statsthrows")));
    }
    pressGo();

    QCOMPARE(m_prompter.shown.size(), 1);
    QCOMPARE(m_prompter.last().kind, Shown::Error);
    QVERIFY2(m_prompter.last().text.contains(failing.reasonWords()), qPrintable(m_prompter.last().text));
    QCOMPARE(annTargets(), (Targets{{25, 1}}));
    if (atNextTarget) {
        // The bull is counted; the 20 waits for "Go".
        QCOMPARE(rows(annDarts), 3);
        QCOMPARE(count.countdownNext, 20);
        QCOMPARE(m_view.goCaption, QStringLiteral("Go"));
    } else {
        // The bull's set waits, darts and all, to be confirmed again.
        QCOMPARE(rows(annDarts), 0);
        QCOMPARE(count.countdownNext, 21);
        QCOMPARE(m_view.goCaption, QStringLiteral("Confirm Darts"));
        for (const Marker& m : m_markers.playerDarts)
            QVERIFY(m.visible);
    }
    QVERIFY(count.countingDown);

    failing.end();
    // Without this the next clearing would start the trouble again. The callback also refers to a
    // local of this function and must not outlive it.
    m_drill->setBoardClearer({});
    m_prompter.clear();
    // Both cases meet here: one press either stores the waiting darts and opens the 20, or only
    // opens the 20.
    pressGo();
    // The count goes on at the 20, told nothing more and started afresh by
    // nothing.
    QVERIFY(m_prompter.shown.isEmpty());
    QCOMPARE(annTargets(), (Targets{{25, 1}, {20, 1}}));
    QCOMPARE(rows(annDarts), 3);
    QCOMPARE(count.countdownNext, 20);
    QCOMPARE(m_view.general, QStringLiteral("Shoot for Any 20"));
    QCOMPARE(m_view.goCaption, QStringLiteral("Quit\nCount\nDown"));
    QVERIFY(m_modesAsked.isEmpty());
    throwSet({{{0, 150}, {0, 160}, {0, 170}}});
    pressGo();
    QCOMPARE(rows(annDarts), 6);
    // The second set adds three darts and takes the count from 20 to 19, so no number was skipped
    // or repeated.
    QCOMPARE(count.countdownNext, 19);
}

// Runs on a QCoreApplication, so no display is needed. The .moc file is included below because the
// class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestPracticeDrill)
#include "tst_practicedrill.moc"
