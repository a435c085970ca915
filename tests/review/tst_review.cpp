// Review mode through the real window: recorded darts seeded into the
// database, the board clicked and hovered, then the panel, the hover read-out
// and the board picture read back.

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/modeswitch.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "opponent/skillprofile.h"
#include "review/areaplot.h"
#include "review/reviewfigures.h"
#include "review/reviewpanel.h"
#include "store/backgroundwork.h"
#include "store/plotdarts.h"
#include "store/reviewstore.h"
#include "support/windowundertest.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <random>
#include <tuple>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Turns a board point into the nearest whole picture pixel. Board coordinates have the bull at (0,
// 0) and y growing upwards, so the 20 lies at positive y and the 3 at negative y.
QPoint picture(double x, double y)
{
    return boardToPicture({x, y}).toPoint();
}

// One practice target (value 1 to 20 or 25, ring type 1 Any, 2 Double,
// 3 Triple) with the darts thrown at it.
struct PracticeSet {
    int value;
    int ring;
    // Landing points on the board, not offsets from the aim. The list may be empty, and it may be
    // longer than three: the whole list goes under one target.
    QList<BoardPoint> darts;
};

// One game dart with the target it was aimed at.
struct GameDart {
    int value;
    int ring;
    // Where the dart landed; value and ring above tell where it was meant to go, and the two need
    // not agree.
    BoardPoint at;
};

} // namespace

// Lets the lists travel through QTest's data columns, which keep their values by meta type. The
// macro specialises a Qt template and so stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<PracticeSet>)
Q_DECLARE_METATYPE(QList<GameDart>)

class TestReview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyFigureReadsQuestionMarksBeforeTheFirstPlot();
    void aPlotCountsTheDartsAimedAtTheArea_data();
    void aPlotCountsTheDartsAimedAtTheArea();
    void aPlotDrawsPracticeDartsBlackAndGameDartsRed();
    void aClickOnAWireOrOffTheBoardLeavesThePlot_data();
    void aClickOnAWireOrOffTheBoardLeavesThePlot();
    void aPlayerWithoutDartsReadsZeroAndNotApplicable();
    void theHoverTellsHowManyDartsWereAimedAtTheArea_data();
    void theHoverTellsHowManyDartsWereAimedAtTheArea();
    void dartsRecordedInReviewModeAreCountedOnTheNextEntry();
    void everyPlotShowsTheProfileAgain();
    void theProfileShowsItsFiguresOnlyFromTwoHundredSamples_data();
    void theProfileShowsItsFiguresOnlyFromTwoHundredSamples();
    void aFailedStatementLeavesThePlotAndTheFiguresAsTheyWere();
    void aBusyAreaIsPlottedAtOnceAndItsDriftFollows();
    void theDotsAreThoseEveryDartPaintedGives();
    void everyDotIsRingedInTheColourThatStandsOutFromIt_data();
    void everyDotIsRingedInTheColourThatStandsOutFromIt();
    void aPlotDrawnInAdvanceIsTheOneDrawnAtTheClick();
    void theGreetingShowsTheNameAsTyped();
    void anotherPlayerStartsWithoutThePreviousPlot();

private:
    // Fetched through the window at each call, since every test has a new one and an old pointer
    // would dangle.
    ReviewPanel* panel() { return m_w.main->parts().review; }
    BoardPicture* board() { return m_w.main->parts().board; }
    void enterReview() { m_w.main->menus().reviewMode->trigger(); }
    void click(double x, double y);
    void hover(double x, double y);
    QStringList column(FigureColumn c);
    QColor pixel(double x, double y);
    int addPlayer(const QString& name);
    void addPractice(int player, const PracticeSet& set);
    void addGameDart(int player, const GameDart& dart);

    // Must outlive the window opened on it, hence its place before m_w: members are destroyed in
    // reverse order.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
    // Id of the player the window was opened with, kept because some tests change the current
    // player or seed darts for a second one.
    int m_ann = 0;
    int m_game = 0;
    // Every seeded dart gets a stored distance of its own that no plot may
    // use: the figures measure from the area's aim point.
    int m_storedDistance = 900;
};

// Runs once for the whole class; the application object already exists by then, made by
// QTEST_MAIN.
void TestReview::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

// Runs before each test and each data row, giving it a new window and player.
void TestReview::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    m_ann = m_w.state->currentPlayerId;
    m_game = 0;
    // Starts the stored distances over, so the first dart of any test is recorded with 900, the
    // next with 901. An average built from these would be far from every figure the tests expect.
    m_storedDistance = 900;
}

void TestReview::cleanup()
{
    m_w.reset();
}

// The pointer moves to the spot before the press, so the hover label is brought up to date by a
// click as well. One test relies on that when it checks that no label shows over a wire.
void TestReview::click(double x, double y)
{
    QTest::mouseMove(board(), picture(x, y));
    QTest::mouseClick(board(), Qt::LeftButton, {}, picture(x, y));
}

// A single move: when the pointer already rests on this pixel the board hears nothing, so two
// hovers in a row need different points.
void TestReview::hover(double x, double y)
{
    QTest::mouseMove(board(), picture(x, y));
}

// The order is darts, hits, hit percentage, average distance. The expected lists throughout the
// tests are written in this order.
QStringList TestReview::column(FigureColumn c)
{
    return {panel()->dartCountLabel(c)->text(), panel()->hitCountLabel(c)->text(),
            panel()->hitPercentLabel(c)->text(), panel()->areaDistanceLabel(c)->text()};
}

// Each call grabs the entire board. Where several pixels of one state are wanted, a test may grab
// once and read them from the same image.
QColor TestReview::pixel(double x, double y)
{
    return QColor(board()->grab().toImage().pixel(picture(x, y)));
}

// Writes the row straight to the table and returns its id. The current player stays who it was,
// which is what lets a test seed another player's darts beside Ann's.
int TestReview::addPlayer(const QString& name)
{
    return runFixture(*m_w.db, "insert into players (creationdate, name) values (?, ?)",
                      {QDateTime::currentDateTime(), name})
        .lastInsertId()
        .toInt();
}

// Writes one target row and then a throw for each dart, numbered from 0. With no darts the target
// row is still written, which is how the tests get a target that was never thrown at.
void TestReview::addPractice(int player, const PracticeSet& set)
{
    const int target = runFixture(*m_w.db,
                                  "insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                                  " values (?, ?, ?, ?)",
                                  {QDateTime::currentDateTime(), player, set.value, set.ring})
                           .lastInsertId()
                           .toInt();
    int seq = 0;
    for (const BoardPoint& at : set.darts) {
        // Recorded as a practice set records it: either bull in ring 1,
        // told apart by the score 50 or 25.
        const DartScore s = pointScore(at.x, at.y);
        const bool bull = s.number == bullNumber;
        const bool off = pointRing(at.x, at.y) == Ring::OffBoard;
        // Worked through: (0, 0) scores 50 with ring 1, the outer bull at (0, 12) 25 with ring 1,
        // a dart at (0, 196) 20 with ring 2. Only for the bulls does the score carry the
        // multiplier.
        const int score = bull ? (s.multiplier == 2 ? 50 : 25) : s.number;
        // The check for a dart off the board comes first, so its -999 wins over whatever
        // multiplier pointScore() gave.
        const int ring = off ? -999 : bull ? 1 : s.multiplier;
        runFixture(*m_w.db,
                   "insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                   " values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {player, target, seq++, at.x, at.y, double(m_storedDistance++), score, ring});
    }
}

// Each dart gets a game of its own, so its place within the set is fixed. Unlike a practice throw,
// the row holds the target next to the landing point, and a bull keeps its number and multiplier:
// a dart at (3, 4) is stored as 25 with ring 2.
void TestReview::addGameDart(int player, const GameDart& dart)
{
    const int game = runFixture(*m_w.db,
                                "insert into games (creationdate, players_id, gametype, skill, opponent)"
                                " values (?, ?, 3, 1, 'Computer')",
                                {QDateTime::currentDateTime(), player})
                         .lastInsertId()
                         .toInt();
    const DartScore s = pointScore(dart.at.x, dart.at.y);
    runFixture(*m_w.db,
               "insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, x, y, dist, score,"
               " ring, targetscore, targetring) values (?, ?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?)",
               {QDateTime::currentDateTime(), game, player, dart.at.x, dart.at.y, double(m_storedDistance++),
                s.number, s.multiplier, dart.value, dart.ring});
}

void TestReview::everyFigureReadsQuestionMarksBeforeTheFirstPlot()
{
    // A dart at the 20 exists from the start, so the question marks must come from nothing having
    // been plotted and not from an empty record.
    addPractice(m_ann, {20, 1, {{0, 150}}});
    enterReview();
    for (FigureColumn c : figureColumns) {
        QCOMPARE(column(c), (QStringList{"??", "??", "??", "??"}));
        QCOMPARE(panel()->areaGroup(c)->title(), QStringLiteral("Scoring Area"));
    }
}

// Any 20, worked through: the practice darts miss (0, 150) by 0, 46 and 300 pixels, 115.33 on
// average or 3.711". The third landed in the 3, so 2 of 3 hit. The game dart is 32 pixels off.
// Together that is 378 / 4 = 94.5 pixels, or 3.04", with 3 of 4 hits. Figures are cut and not
// rounded, hence 66.66%, and trailing zeros are dropped.
void TestReview::aPlotCountsTheDartsAimedAtTheArea_data()
{
    QTest::addColumn<BoardPoint>("clicked");
    QTest::addColumn<QList<PracticeSet>>("practice");
    QTest::addColumn<QList<GameDart>>("game");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("practiceFigures");
    QTest::addColumn<QStringList>("gameFigures");
    QTest::addColumn<QStringList>("totalFigures");

    // Measured from the outer single bed (0, 150) wherever the click was.
    QTest::newRow("any 20 counts the double and the triple of 20 as hits")
        << BoardPoint{0, 80}
        << QList<PracticeSet>{{20, 1, {{0, 150}, {0, 196}}}, {20, 1, {{0, -150}}}}
        << QList<GameDart>{{20, 1, {0, 118}}} << "Any 20" << QStringList{"3", "2", "66.66%", "3.711\""}
        << QStringList{"1", "1", "100%", "1.029\""} << QStringList{"4", "3", "75%", "3.04\""};
    // The misses are 0, 46 and 36 pixels, on average 27.33 or 0.879". Without game darts the
    // counts read 0, while percentage and distance, which would divide by zero, read N/A; the
    // totals then equal the practice figures.
    QTest::newRow("double 20 does not count a single 20, and no game darts read N/A")
        << BoardPoint{0, 196} << QList<PracticeSet>{{20, 2, {{0, 196}, {0, 150}, {0, 160}}}} << QList<GameDart>{}
        << "Double 20" << QStringList{"3", "1", "33.33%", "0.879\""} << QStringList{"0", "0", "N/A", "N/A"}
        << QStringList{"3", "1", "33.33%", "0.879\""};
    // All three practice darts lie in the triple, missing by 0, 2 and about 3.6 pixels. The game
    // dart in the single bed is no hit but still counts for the distance: (5.6 + 32) / 4 is about
    // 9.4 pixels, or 0.302".
    QTest::newRow("triple 20 counts only the triple")
        << BoardPoint{0, 118} << QList<PracticeSet>{{20, 3, {{0, 118}, {2, 118}, {-3, 120}}}}
        << QList<GameDart>{{20, 3, {0, 150}}} << "Triple 20" << QStringList{"3", "3", "100%", "0.06\""}
        << QStringList{"1", "0", "0%", "1.029\""} << QStringList{"4", "3", "75%", "0.302\""};
    // The misses are 0, 12 and 30 pixels, 14 on average or 0.45"; the dart at (0, 30) is outside
    // both bulls, so 2 of 3 hit. The game dart at (3, 4) is 5 pixels off, which makes 47 / 4 =
    // 11.75 for the totals, or 0.378".
    const QList<PracticeSet> bullPractice{{25, 1, {{0, 0}, {0, 12}, {0, 30}}}};
    const QList<GameDart> bullGame{{25, 1, {3, 4}}};
    QTest::newRow("the inner bull plots the bull with either bull a hit")
        << BoardPoint{0, 0} << bullPractice << bullGame << " 25/Bull" << QStringList{"3", "2", "66.66%", "0.45\""}
        << QStringList{"1", "1", "100%", "0.16\""} << QStringList{"4", "3", "75%", "0.378\""};
    // Same darts and same expected figures as the row before; only the click differs. The two
    // bulls are one area, measured from the centre whichever of them was clicked.
    QTest::newRow("the outer bull plots the same bull")
        << BoardPoint{0, -12} << bullPractice << bullGame << " 25/Bull" << QStringList{"3", "2", "66.66%", "0.45\""}
        << QStringList{"1", "1", "100%", "0.16\""} << QStringList{"4", "3", "75%", "0.378\""};
}

void TestReview::aPlotCountsTheDartsAimedAtTheArea()
{
    QFETCH(BoardPoint, clicked);
    QFETCH(QList<PracticeSet>, practice);
    QFETCH(QList<GameDart>, game);
    QFETCH(QString, area);
    QFETCH(QStringList, practiceFigures);
    QFETCH(QStringList, gameFigures);
    QFETCH(QStringList, totalFigures);
    for (const PracticeSet& set : practice)
        addPractice(m_ann, set);
    for (const GameDart& dart : game)
        addGameDart(m_ann, dart);
    // Ann's darts at other areas, and another player's at every area of the
    // rows, count for none of them.
    addPractice(m_ann, {19, 3, {{0, 150}, {0, 0}}});
    // Aimed at the 1 but landed in double 20. The target alone decides which area a dart belongs
    // to, so no row may count it.
    addGameDart(m_ann, {1, 1, {0, 196}});
    const int bob = addPlayer("Bob");
    for (const auto& [value, ring] : {std::pair{20, 1}, {20, 2}, {20, 3}, {25, 1}}) {
        addPractice(bob, {value, ring, {{0, 118}, {0, 196}}});
        addGameDart(bob, {value, ring, {0, 0}});
    }

    enterReview();
    click(clicked.x, clicked.y);
    // The area name is appended as it stands. The bull's begins with a space, so its title holds
    // two spaces after the colon, while the hover text for the bull has none in front.
    QCOMPARE(panel()->areaGroup(FigureColumn::Practice)->title(), "Practice: " + area);
    QCOMPARE(panel()->areaGroup(FigureColumn::Play)->title(), "Play: " + area);
    QCOMPARE(panel()->areaGroup(FigureColumn::Totals)->title(), "Totals: " + area);
    QCOMPARE(column(FigureColumn::Practice), practiceFigures);
    QCOMPARE(column(FigureColumn::Play), gameFigures);
    QCOMPARE(column(FigureColumn::Totals), totalFigures);
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// Covers what is drawn rather than counted: the colour and size of the dots, the absence of
// another player's darts, and the removal of the old plot when a new one comes.
void TestReview::aPlotDrawsPracticeDartsBlackAndGameDartsRed()
{
    const QColor black(0, 0, 0);
    const QColor red(240, 0, 0);
    addPractice(m_ann, {20, 1, {{0, 150}, {-30, 140}}});
    addGameDart(m_ann, {20, 1, {20, 100}});
    addPractice(addPlayer("Bob"), {20, 1, {{30, 140}}});
    enterReview();
    for (const BoardPoint& p : {BoardPoint{0, 150}, {-30, 140}, {20, 100}, {30, 140}}) {
        // Checked before the click so that the colours found later can only be dots: even the dark
        // 20 bed is not pure black.
        QVERIFY(pixel(p.x, p.y) != black);
        QVERIFY(pixel(p.x, p.y) != red);
    }

    click(0, 150);
    const QImage shown = board()->grab().toImage();
    QCOMPARE(QColor(shown.pixel(picture(0, 150))), black);
    QCOMPARE(QColor(shown.pixel(picture(-30, 140))), black);
    // A dot of radius 2 around the dart.
    QCOMPARE(QColor(shown.pixel(picture(-31, 141))), black);
    // Four pixels away, past the dot's radius of 2 and the ring of one pixel around it; (-31, 141)
    // above is only about 1.4 away and so still inside the dot.
    QVERIFY(QColor(shown.pixel(picture(-34, 140))) != black);
    QCOMPARE(QColor(shown.pixel(picture(20, 100))), red);
    // Bob's dart is not drawn.
    QVERIFY(QColor(shown.pixel(picture(30, 140))) != black);

    // The next plot starts on a clean board.
    click(0, 118);
    // Nothing was aimed at triple 20, so this plot has no dots at all and both earlier ones must
    // be gone.
    QVERIFY(pixel(0, 150) != black);
    QVERIFY(pixel(20, 100) != red);
}

// The points sit on the wires by their distance from the centre or their angle: (80, 80) is about
// 113 pixels out, (5, 5) about 7, and (-23, 148) leans almost 9 degrees left, half the width of an
// 18 degree bed.
void TestReview::aClickOnAWireOrOffTheBoardLeavesThePlot_data()
{
    QTest::addColumn<BoardPoint>("at");
    QTest::newRow("a ring wire") << BoardPoint{80, 80};
    QTest::newRow("the wire between the 20 and the 5") << BoardPoint{-23, 148};
    QTest::newRow("the wire between the bulls") << BoardPoint{5, 5};
    QTest::newRow("off the board") << BoardPoint{0, 230};
}

void TestReview::aClickOnAWireOrOffTheBoardLeavesThePlot()
{
    QFETCH(BoardPoint, at);
    addPractice(m_ann, {20, 1, {{0, 150}}});
    addGameDart(m_ann, {20, 1, {0, 100}});
    enterReview();
    click(0, 150);
    const QStringList before = column(FigureColumn::Practice) + column(FigureColumn::Play) + column(FigureColumn::Totals);
    // Pins the figures down before the second click, so that an unchanged column is known to be a
    // filled one. The game dart is 50 pixels from (0, 150), or 1.608", and averaged with the
    // practice dart's 0 that gives 25 pixels, or 0.804".
    QCOMPARE(before, (QStringList{"1", "1", "100%", "0\"", "1", "1", "100%", "1.608\"", "2", "2", "100%", "0.804\""}));

    click(at.x, at.y);
    QCOMPARE(column(FigureColumn::Practice) + column(FigureColumn::Play) + column(FigureColumn::Totals), before);
    QCOMPARE(panel()->areaGroup(FigureColumn::Practice)->title(), QStringLiteral("Practice: Any 20"));
    QCOMPARE(pixel(0, 150), QColor(0, 0, 0));
    QCOMPARE(pixel(0, 100), QColor(240, 0, 0));
    // The click moved the pointer onto the wire first, and a wire belongs to no area, so there is
    // nothing to read out.
    QVERIFY(!board()->hoverLabel()->isVisible());
}

void TestReview::aPlayerWithoutDartsReadsZeroAndNotApplicable()
{
    // A target whose set was never confirmed.
    addPractice(m_ann, {20, 1, {}});
    enterReview();
    QCOMPARE(panel()->sampleCountLabel()->text(), QStringLiteral("(0 samples)"));
    QVERIFY(panel()->lowSamplesNotice()->isVisible());
    // An area without darts gives no hover text at all instead of a count of 0. The click below
    // does plot it, with zeros.
    hover(0, 150);
    QVERIFY(!board()->hoverLabel()->isVisible());

    click(0, 150);
    for (FigureColumn c : figureColumns)
        QCOMPARE(column(c), (QStringList{"0", "0", "N/A", "N/A"}));
    QCOMPARE(panel()->areaGroup(FigureColumn::Totals)->title(), QStringLiteral("Totals: Any 20"));
    QCOMPARE(panel()->sampleCountLabel()->text(), QStringLiteral("(0 samples)"));
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// Double 20 adds up over two practice targets with two darts each and two game darts, making 6.
// Either bull reads the same count of 1 + 1. The point (150, 0) lies in the 6, which has a target
// but no dart, and (0, 150) has only Bob's.
void TestReview::theHoverTellsHowManyDartsWereAimedAtTheArea_data()
{
    QTest::addColumn<BoardPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::newRow("one dart at triple 20") << BoardPoint{0, 118} << "Triple 20 -- 1 dart.";
    QTest::newRow("practice and game darts at double 20 together")
        << BoardPoint{0, 196} << "Double 20 -- 6 darts.";
    QTest::newRow("the inner bull") << BoardPoint{0, 0} << "25/Bull -- 2 darts.";
    QTest::newRow("the outer bull") << BoardPoint{12, 0} << "25/Bull -- 2 darts.";
    QTest::newRow("any 3 from its inner single bed") << BoardPoint{0, -60} << "Single/Any 3 -- 1 dart.";
    QTest::newRow("only another player's darts show nothing") << BoardPoint{0, 150} << QString();
    QTest::newRow("a target without darts shows nothing") << BoardPoint{150, 0} << QString();
}

// All rows share one set of darts and differ only in the point hovered. An empty expected text
// means that the label must stay hidden, in which case its text is not looked at.
void TestReview::theHoverTellsHowManyDartsWereAimedAtTheArea()
{
    QFETCH(BoardPoint, at);
    QFETCH(QString, text);
    // Counted by the target aimed at, wherever the darts landed.
    addPractice(m_ann, {20, 3, {{40, 40}}});
    addPractice(m_ann, {20, 2, {{0, 196}, {0, 150}}});
    addPractice(m_ann, {20, 2, {{0, 196}, {0, -150}}});
    addGameDart(m_ann, {20, 2, {0, 196}});
    addGameDart(m_ann, {20, 2, {0, 0}});
    addPractice(m_ann, {25, 1, {{0, 0}}});
    addGameDart(m_ann, {25, 1, {0, 30}});
    addPractice(m_ann, {3, 1, {{0, -150}}});
    addPractice(m_ann, {6, 1, {}});
    addPractice(addPlayer("Bob"), {20, 1, {{0, 150}, {0, 150}}});
    enterReview();

    hover(at.x, at.y);
    QCOMPARE(board()->hoverLabel()->isVisible(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(board()->hoverLabel()->text(), text);
}

void TestReview::dartsRecordedInReviewModeAreCountedOnTheNextEntry()
{
    enterReview();
    // Written after Review mode was entered, when the counts had already been built. The hover
    // must stay silent here, and only leaving and entering again builds them anew.
    addPractice(m_ann, {20, 3, {{0, 118}}});
    hover(0, 118);
    QVERIFY(!board()->hoverLabel()->isVisible());
    m_w.main->menus().practiceMode->trigger();
    enterReview();
    // One pixel above the earlier hover, since a move to the pixel where the pointer rests would
    // not reach the board. The point is still inside the triple.
    hover(0, 119);
    QVERIFY(board()->hoverLabel()->isVisible());
    QCOMPARE(board()->hoverLabel()->text(), QStringLiteral("Triple 20 -- 1 dart."));
}

// The profile behaves differently from the hover counts: it is read again at each plot, so darts
// recorded since entering show in the sample count without leaving the mode.
void TestReview::everyPlotShowsTheProfileAgain()
{
    enterReview();
    QCOMPARE(panel()->sampleCountLabel()->text(), QStringLiteral("(0 samples)"));
    addPractice(m_ann, {20, 1, {{0, 150}, {0, 140}, {0, 130}}});
    click(0, 150);
    QCOMPARE(panel()->sampleCountLabel()->text(), QStringLiteral("(3 samples)"));
    QVERIFY(panel()->lowSamplesNotice()->isVisible());
}

// Samples of 199 and 200 stand on both sides of the limit. The radii are the outer edges of the
// four bands: 10, 20.5, 40 and 80 pixels give 0.321", 0.659", 1.287" and 2.574". These figures too
// are cut and not rounded, so a wildness of 0.0123456789 reads 0.01234.
void TestReview::theProfileShowsItsFiguresOnlyFromTwoHundredSamples_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("centimetres");
    QTest::addColumn<QStringList>("radii");
    QTest::addColumn<QString>("wildness");
    const QStringList earlier{"0.032\"", "0.064\"", "0.096\"", "0.128\""};
    QTest::newRow("199 samples keep the earlier figures behind the notice") << 199 << false << earlier << "0.5";
    QTest::newRow("200 samples show the radii and the wildness in inches")
        << 200 << false << QStringList{"0.321\"", "0.659\"", "1.287\"", "2.574\""} << "0.01234";
    QTest::newRow("the radii follow the unit")
        << 5000 << true << QStringList{"0.817 cm", "1.675 cm", "3.269 cm", "6.538 cm"} << "0.01234";
}

// Calls showProfile() directly with made-up models, so a sample count can be chosen without
// seeding that many darts.
void TestReview::theProfileShowsItsFiguresOnlyFromTwoHundredSamples()
{
    QFETCH(int, samples);
    QFETCH(bool, centimetres);
    QFETCH(QStringList, radii);
    QFETCH(QString, wildness);
    enterReview();
    SkillModel earlier;
    earlier.bands = {{{0, 1}, {1, 2}, {2, 3}, {3, 4}}};
    earlier.wildness = 0.5;
    // With 300 samples this first profile is sure to be shown, leaving known figures in the
    // labels. The row with 199 samples can then prove that they are kept; the other rows prove
    // that they are replaced.
    panel()->showProfile({300, earlier}, false);

    SkillModel model;
    model.bands = {{{0, 10}, {10, 20.5}, {20.5, 40}, {40, 80}}};
    model.wildness = 0.0123456789;
    panel()->showProfile({samples, model}, centimetres);
    QCOMPARE(panel()->sampleCountLabel()->text(), QStringLiteral("(%1 samples)").arg(samples));
    QCOMPARE(panel()->lowSamplesNotice()->isVisible(), samples < 200);
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        shown << panel()->skillRadiusLabel(i)->text();
    QCOMPARE(shown, radii);
    QCOMPARE(panel()->wildnessLabel()->text(), wildness);
}

void TestReview::aFailedStatementLeavesThePlotAndTheFiguresAsTheyWere()
{
    // One dart at each of two areas: the first is plotted successfully, the second would show a
    // new dot if the failing click got as far as drawing.
    addPractice(m_ann, {20, 1, {{0, 150}}});
    addPractice(m_ann, {20, 3, {{0, 118}}});
    enterReview();
    click(0, 150);
    const QStringList before = column(FigureColumn::Practice) + column(FigureColumn::Play) + column(FigureColumn::Totals);
    // The game darts and their kept sums, which a plot reads the one or the
    // other of.
    runFixture(*m_w.db, "alter table gamesdarts rename to gamesdarts_elsewhere");
    runFixture(*m_w.db, "alter table gameareatotals rename to gameareatotals_elsewhere");

    click(0, 118);
    // One failed click gives one message, however many statements the plot needed.
    QCOMPARE(m_w.prompter->shown.size(), 1);
    QCOMPARE(m_w.prompter->last().kind, Shown::Error);
    QVERIFY(m_w.prompter->last().text.startsWith("The statistics database could not carry out a request."));
    QCOMPARE(column(FigureColumn::Practice) + column(FigureColumn::Play) + column(FigureColumn::Totals), before);
    QCOMPARE(panel()->areaGroup(FigureColumn::Practice)->title(), QStringLiteral("Practice: Any 20"));
    QCOMPARE(pixel(0, 150), QColor(0, 0, 0));
    // The dart at triple 20 must not be painted: the failed plot may change neither the panel nor
    // the board.
    QVERIFY(pixel(0, 118) != QColor(0, 0, 0));

    // Counts that cannot be built tell nothing rather than old numbers.
    m_w.main->menus().practiceMode->trigger();
    // Emptied so that the first message found below belongs to entering Review mode and not to the
    // failed click.
    m_w.prompter->clear();
    enterReview();
    QVERIFY(!m_w.prompter->shown.isEmpty());
    QCOMPARE(m_w.prompter->shown.first().kind, Shown::Error);
    hover(0, 118);
    QVERIFY(!board()->hoverLabel()->isVisible());
}

// Checks in turn that the figures come before the dots and the drift, that a plot prepared in the
// background shows whole at the click, and that a result arriving late does not replace a newer
// plot.
void TestReview::aBusyAreaIsPlottedAtOnceAndItsDriftFollows()
{
    // More darts at the single 20 than are read while the click waits.
    QVERIFY(m_w.db->inTransaction([&] {
        for (int i = 0; i < 3400; ++i)
            addPractice(m_ann, {20, 1, {{0, 150}, {-30, 140}, {60, 0}}});
        return true;
    }));
    // One game dart beside 3400 sets of three, so the columns must read 10200, 1 and 10201. Its
    // place, (20, 100), is away from the practice dots and shows red.
    addGameDart(m_ann, {20, 1, {20, 100}});
    enterReview();

    // The figures show at once, from the sums the file keeps; the dots and
    // the drift, which needs every miss, follow from the darts. (The dots
    // at (0, 150) lie under the drift's arrow; those at (60, 0) lie on a
    // cream bed of the 6, far from it.)
    click(0, 150);
    QCOMPARE(panel()->areaGroup(FigureColumn::Practice)->title(), QStringLiteral("Practice: Any 20"));
    QCOMPARE(column(FigureColumn::Practice).first(), QStringLiteral("10200"));
    QCOMPARE(column(FigureColumn::Play).first(), QStringLiteral("1"));
    QCOMPARE(column(FigureColumn::Totals).first(), QStringLiteral("10201"));
    // Polled, unlike the counts above: the drift has to wait for the reading of the darts. Once it
    // shows, the dots are expected to be there as well.
    QTRY_VERIFY(panel()->areaDriftLabel()->text().endsWith(QStringLiteral("From 10201 darts.")));
    QCOMPARE(pixel(60, 0), QColor(0, 0, 0));
    QCOMPARE(pixel(20, 100), QColor(240, 0, 0));

    // Once every plot has been drawn from the darts on entering Review
    // mode, the same plot, drift and all, shows at once.
    waitForBackgroundWork();
    // The finished work still has to be handed to the window, which happens in the event loop.
    QCoreApplication::processEvents();
    // Goes to another area first, so that the next click has to put up the busy plot anew and not
    // just leave it standing.
    click(0, 118);
    click(0, 150);
    // Checked without polling: this time the drift must be there when the click returns.
    QVERIFY(panel()->areaDriftLabel()->text().endsWith(QStringLiteral("From 10201 darts.")));
    QCOMPARE(column(FigureColumn::Totals).first(), QStringLiteral("10201"));
    QCOMPARE(pixel(60, 0), QColor(0, 0, 0));
    QCOMPARE(pixel(20, 100), QColor(240, 0, 0));

    // A plot asked for meanwhile is the one that stays.
    click(0, 150);
    // Follows the click on the busy area at once, so anything still to come for that one would
    // arrive after this plot is up.
    click(0, 118);
    QCOMPARE(panel()->areaGroup(FigureColumn::Practice)->title(), QStringLiteral("Practice: Triple 20"));
    // Gives a late result time to arrive before the same title is checked again.
    QTest::qWait(300);
    QCOMPARE(panel()->areaGroup(FigureColumn::Practice)->title(), QStringLiteral("Practice: Triple 20"));
    QCOMPARE(panel()->areaDriftLabel()->text(), QStringLiteral("Too few darts for a drift: 0 of 10."));
    QVERIFY(pixel(0, 150) != QColor(0, 0, 0));
    QVERIFY(m_w.prompter->shown.isEmpty());
}

// Compares paintAreaDots() pixel by pixel with a plain reference in which each dart is drawn as an
// ellipse of its own. Any shortcut for crowded darts has to end in the same image.
void TestReview::theDotsAreThoseEveryDartPaintedGives()
{
    // Darts in dense clusters, where most discs fall on pixels painted
    // already, and scattered all over the picture and past its edges, on
    // a layer that holds pixels of both colours already.
    std::mt19937 random(5);
    // A spread of 6 pixels against a dot radius of 2 makes the thousands of discs in a cluster
    // overlap heavily.
    std::normal_distribution<double> near(0.0, 6.0);
    std::uniform_real_distribution<double> anywhere(-268.0, 268.0);
    QImage layer(boardPictureSize, boardPictureSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        // Red and black pixels from before, so that a pixel already in the dot's colour, or in the
        // other one, is met from the very first dart.
        painter.fillRect(QRect(100, 100, 40, 3), QColor(240, 0, 0));
        painter.fillRect(QRect(300, 250, 3, 30), Qt::black);
    }
    std::vector<BoardPoint> practice;
    QList<RecordedDart> game;
    for (int i = 0; i < 20000; ++i) {
        const BoardPoint cluster = i % 2 == 0 ? BoardPoint{0, 118} : BoardPoint{-40, -160};
        // Every tenth practice dart is scattered, 2000 of the 20000; the others alternate between
        // two clusters. A game dart goes with every fourth, 5000 in all, and half of those are
        // scattered.
        practice.push_back(i % 10 == 0 ? BoardPoint{anywhere(random), anywhere(random)}
                                       : BoardPoint{cluster.x + near(random), cluster.y + near(random)});
        if (i % 4 == 0)
            game.append({i % 8 == 0 ? BoardPoint{anywhere(random), anywhere(random)}
                                    : BoardPoint{near(random), 118 + near(random)},
                         DartScore{}});
    }
    // Copied before any dot is painted, so both ways start from the same pixels. QImage shares its
    // data until written to, and painting on the copy leaves the layer as it is.
    QImage every = layer;
    {
        QPainter painter(&every);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const BoardPoint& at : practice)
            painter.drawEllipse(boardToPicture(at), 2.0, 2.0);
        painter.setBrush(QColor(240, 0, 0));
        for (const RecordedDart& d : game)
            painter.drawEllipse(boardToPicture(d.at), 2.0, 2.0);
    }
    // Practice first and game second, as in the reference: where dots overlap the later colour
    // stays on top, so another order would give another picture.
    paintAreaDots(layer, practice, Qt::black);
    paintAreaDots(layer, game, QColor(240, 0, 0));
    QCOMPARE(layer, every);
}

// The second row stands for a screen with two device pixels to each picture pixel, where dots and
// rings must keep their size as measured in picture pixels.
void TestReview::everyDotIsRingedInTheColourThatStandsOutFromIt_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestReview::everyDotIsRingedInTheColourThatStandsOutFromIt()
{
    QFETCH(double, ratio);
    QCOMPARE(dotOutlineColour(Qt::black), QColor(Qt::white));
    QCOMPARE(dotOutlineColour(QColor(240, 0, 0)), QColor(Qt::black));
    // A black practice dart on the black 20 bed, a red game dart on the red
    // treble 20.
    const AreaSpots spots{{{-30, 150}}, {{20, 118}}};
    // One practice and one game dart are too few for a drift, so no arrow can cover the pixels
    // tested.
    const AreaPlot plot = drawAreaPlot({TargetRing::Single, 20}, spots, QSize(boardPictureSize, boardPictureSize), ratio);
    QCOMPARE(plot.layer.devicePixelRatio(), ratio);
    // The layer holds device pixels: at ratio 2 it is twice as wide and twice as high as the
    // picture it is shown in.
    QCOMPARE(plot.layer.size(), QSize(boardPictureSize, boardPictureSize) * ratio);
    // The colour at a distance (picture pixels) from the dart, to its right.
    const auto at = [&](BoardPoint dart, double distance) {
        const QPointF p = (boardToPicture(dart) + QPointF(distance, 0.0)) * ratio;
        // Rounding down finds the pixel that contains the point. A coordinate of 10.7 lies in
        // pixel 10, where rounding to the nearest would read pixel 11.
        return QColor(plot.layer.pixel(int(std::floor(p.x())), int(std::floor(p.y()))));
    };
    for (const auto& [dart, colour, ring] : {std::tuple{BoardPoint{-30, 150}, QColor(Qt::black), QColor(Qt::white)},
                                             std::tuple{BoardPoint{20, 118}, QColor(240, 0, 0), QColor(Qt::black)}}) {
        // The dot keeps its colour and its radius of 2...
        QCOMPARE(at(dart, 0.0), colour);
        // The distances follow from a radius of 2 and a ring one pixel wide: 0 and 1.25 are inside
        // the dot, 2.5 is in the middle of the ring on either side, and 4 is outside both, where
        // the layer must be fully transparent.
        QCOMPARE(at(dart, 1.25), colour);
        // ...and a ring one pixel wide lies around it...
        QCOMPARE(at(dart, 2.5), ring);
        QCOMPARE(at(dart, -2.5), ring);
        // ...and nothing beyond.
        QCOMPARE(qAlpha(plot.layer.pixel(((boardToPicture(dart) + QPointF(4.0, 0.0)) * ratio).toPoint())), 0);
    }
}

// Draws all plots from one reading of the darts and compares three of them with plots drawn on the
// spot. It then checks when a prepared plot must be refused: after a new dart at its area, or for
// another picture size.
void TestReview::aPlotDrawnInAdvanceIsTheOneDrawnAtTheClick()
{
    std::mt19937 random(8);
    std::normal_distribution<double> near(0.0, 9.0);
    for (int i = 0; i < 40; ++i) {
        // Two practice darts and one game dart in each round put 120 darts at triple 20, enough
        // for a drift.
        addPractice(m_ann, {20, 3, {{near(random), 118 + near(random)}, {near(random), 118 + near(random)}}});
        addGameDart(m_ann, {20, 3, {near(random), 118 + near(random)}});
    }
    addPractice(m_ann, {25, 1, {{1, 2}}});
    const QSize size(boardPictureSize, boardPictureSize);
    const std::optional<PlotDarts> darts = PlotDarts::read(*m_w.db, m_ann);
    QVERIFY(darts);
    const std::optional<DrawnPlots> drawn = DrawnPlots::draw(*darts, size);
    QVERIFY(drawn);
    // Three different cases: an area with many darts, the bull with a single one, and double 5
    // with none. Even the empty area must have a prepared plot.
    for (const ReviewArea area : {ReviewArea{TargetRing::Triple, 20}, ReviewArea{TargetRing::Single, bullNumber},
                                  ReviewArea{TargetRing::Double, 5}}) {
        const std::optional<KeptAreaFigures> kept = ReviewStore(*m_w.db).keptAreaFigures(m_ann, area);
        QVERIFY(kept);
        // The kept figures are handed over with the request, so the prepared plot can be checked
        // against the present number of darts before it is given out.
        const std::optional<AreaPlot> held = drawn->plot(area, *kept, size);
        QVERIFY(held);
        const AreaPlot now = drawAreaPlot(area, darts->area(area), size);
        QCOMPARE(held->layer, now.layer);
        QCOMPARE(held->misses, now.misses);
        QCOMPARE(held->drift.has_value(), now.drift.has_value());
    }
    // A dart recorded since shows by the number of darts: that plot is drawn
    // afresh, the others stand.
    addGameDart(m_ann, {20, 3, {0, 118}});
    // Read again after the insert: the figures now count 121 darts while the plot was drawn from
    // 120, and so it is refused.
    const std::optional<KeptAreaFigures> kept = ReviewStore(*m_w.db).keptAreaFigures(m_ann, {TargetRing::Triple, 20});
    QVERIFY(kept);
    QVERIFY(!drawn->plot({TargetRing::Triple, 20}, *kept, size));
    const ReviewArea bull{TargetRing::Single, bullNumber};
    const std::optional<KeptAreaFigures> keptBull = ReviewStore(*m_w.db).keptAreaFigures(m_ann, bull);
    QVERIFY(keptBull);
    // The bull got no new dart, so its count still agrees; one stale area does not spoil the whole
    // collection.
    QVERIFY(drawn->plot(bull, *keptBull, size));
    // Nor is a plot drawn for a picture of another size.
    QVERIFY(!drawn->plot(bull, *keptBull, QSize(100, 100)));
}

void TestReview::theGreetingShowsTheNameAsTyped()
{
    m_w.state->currentPlayerName = QStringLiteral("<b>Ann</b>");
    // Called by hand because the name was assigned directly to the state, without going through
    // setCurrentPlayer().
    m_w.main->parts().modes->setPlayerName();
    enterReview();
    // With automatic format detection a QLabel would take the tags for markup and show the name in
    // bold. The text alone wouldn't reveal that, so the format is checked too.
    QCOMPARE(panel()->reviewGreeting()->textFormat(), Qt::PlainText);
    QCOMPARE(panel()->reviewGreeting()->text(), QStringLiteral("Hey, <b>Ann</b>!"));
}

void TestReview::anotherPlayerStartsWithoutThePreviousPlot()
{
    addPractice(m_ann, {20, 1, {{0, 150}}});
    const int bob = addPlayer("Bob");
    enterReview();
    click(0, 150);
    // Makes sure that Ann's dot is on the board before the switch, otherwise its absence
    // afterwards would prove nothing.
    QCOMPARE(pixel(0, 150), QColor(0, 0, 0));
    // The switch happens while Review mode stays on, so board and panel must be cleared by the
    // change of player itself and not by a new entry.
    m_w.state->setCurrentPlayer(bob, QStringLiteral("Bob"));
    QVERIFY(pixel(0, 150) != QColor(0, 0, 0));
    for (FigureColumn c : figureColumns) {
        QCOMPARE(column(c), (QStringList{"??", "??", "??", "??"}));
        QCOMPARE(panel()->areaGroup(c)->title(), QStringLiteral("Scoring Area"));
    }
}

// Creates the application and runs the private slots in the order in which they are declared. The
// .moc below is included here because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestReview)
#include "tst_review.moc"
