// Review mode on the board: the read-out names the area under the pointer
// with its darts, and a click asks for the plot of a scoring area; with the
// board's own state and no window.

#include "base/sharedstate.h"
#include "board/boardinteraction.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "match/matchstate.h"
#include "review/reviewboard.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

// Lets an optional area be stored in a QVariant, which is how a test table column carries its
// values to QFETCH. The macro has to stand outside any namespace, so the type is written with its
// full name.
Q_DECLARE_METATYPE(std::optional<tavlo::ReviewArea>)

using namespace tavlo;

namespace {

// Turns a board point into the whole pixel the pointer calls take. As the tables below use it, the
// origin is the bull, 20 lies along positive y and 6 along positive x. toPoint() rounds, so a test
// point should lie clear of the edge of its area.
QPoint picture(double x, double y)
{
    return boardToPicture({x, y}).toPoint();
}

} // namespace

// The fixture is one object for the whole run, so its state outlives a single test. Each test
// builds its own board over that state with make() and hangs its own callbacks on m_review.
class TestReviewBoard : public QObject {
    Q_OBJECT

private slots:
    void init();

    void reviewHoverNamesTheAreaAndItsDartCount_data();
    void reviewHoverNamesTheAreaAndItsDartCount();
    void theViewsOwnReadOutTakesThePlaceOfTheCount();
    void reviewClickPlotsOnlyScoringAreas_data();
    void reviewClickPlotsOnlyScoringAreas();
    void aReviewAreaIsNotPlottedWhenThePressIsReleasedOffThePicture();

private:
    std::unique_ptr<BoardInteraction> make();

    SharedState m_state;
    MatchState m_match;
    MarkerSets m_markers;
    // Built from m_match, so it must stay declared after it.
    ReviewBoard m_review{m_match};
};

// Qt Test runs this before each test function and again before each row of a table. The callbacks
// must be cleared, because the tests install lambdas that capture their locals by reference and
// those are gone once the test returns.
void TestReviewBoard::init()
{
    m_state.reset();
    m_state.currentMode = Mode::Review;
    m_match = MatchState{};
    m_markers = MarkerSets{};
    m_review.setAreaCount({});
    m_review.setPlotter({});
    m_review.setPointText({});
}

// The board is given the fixture's members by reference and by pointer, so it must not outlive
// them. Call it after init(), which has already put the shared state in review mode.
std::unique_ptr<BoardInteraction> TestReviewBoard::make()
{
    auto board = std::make_unique<BoardInteraction>(m_state, m_markers);
    board->setMode(Mode::Review, &m_review);
    return board;
}

// "asked" is kept apart from "expected" because an empty read-out has two causes. With no darts
// the area is asked for and the count of 0 leaves the text empty; on a wire or off the board no
// area is asked for. Those two rows use a count of 9, so a zero count cannot explain their empty
// text.
void TestReviewBoard::reviewHoverNamesTheAreaAndItsDartCount_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<std::optional<ReviewArea>>("asked");
    QTest::newRow("one dart") << picture(0, 118) << 1 << "Triple 20 -- 1 dart."
                              << std::optional(ReviewArea{TargetRing::Triple, 20});
    QTest::newRow("several") << picture(150, 0) << 12 << "Single/Any 6 -- 12 darts."
                             << std::optional(ReviewArea{TargetRing::Single, 6});
    // The point is about 197 from the centre and 18 degrees clockwise from the 20, which is the
    // middle of the next of the twenty sectors, the 1.
    QTest::newRow("double 1") << picture(61, 187) << 2 << "Double 1 -- 2 darts."
                              << std::optional(ReviewArea{TargetRing::Double, 1});
    QTest::newRow("bull") << picture(0, 3) << 5 << "25/Bull -- 5 darts."
                          << std::optional(ReviewArea{TargetRing::Single, bullNumber});
    QTest::newRow("no darts") << picture(0, 118) << 0 << "" << std::optional(ReviewArea{TargetRing::Triple, 20});
    QTest::newRow("wire") << picture(80, 80) << 9 << "" << std::optional<ReviewArea>();
    QTest::newRow("off the board") << picture(0, 230) << 9 << "" << std::optional<ReviewArea>();
}

void TestReviewBoard::reviewHoverNamesTheAreaAndItsDartCount()
{
    QFETCH(QPoint, at);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QFETCH(std::optional<ReviewArea>, asked);
    auto board = make();
    std::optional<ReviewArea> askedFor;
    m_review.setAreaCount([&](ReviewArea area) {
        askedFor = area;
        return count;
    });
    // The spy must be connected before the pointer moves, or the signal would be missed.
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->pointerMoved(at);
    QCOMPARE(askedFor, asked);
    // No signal at all and a signal with an empty text both count as an empty read-out here.
    QCOMPARE(shown.isEmpty() ? QString() : shown[0][0].toString(), expected);
}

// In the rows that do not plot, ring and number are only fillers, since the test compares them
// only when a plot is expected. The exact centre still comes with a sector number, 6, so the ring
// is what tells the bull.
void TestReviewBoard::reviewClickPlotsOnlyScoringAreas_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("plots");
    QTest::addColumn<Ring>("ring");
    QTest::addColumn<int>("number");
    QTest::newRow("triple 20") << picture(0, 118) << true << Ring::Triple << 20;
    QTest::newRow("inner bull") << picture(0, 0) << true << Ring::InnerBull << 6;
    QTest::newRow("ring wire") << picture(80, 80) << false << Ring::Wire << 0;
    QTest::newRow("off the board") << picture(0, 230) << false << Ring::OffBoard << 0;
}

void TestReviewBoard::reviewClickPlotsOnlyScoringAreas()
{
    QFETCH(QPoint, at);
    QFETCH(bool, plots);
    QFETCH(Ring, ring);
    QFETCH(int, number);
    auto board = make();
    bool plotted = false;
    // Starts as values no plotting row expects, so a plotter that was never called cannot pass for
    // a match.
    Ring plottedRing = Ring::OffBoard;
    int plottedNumber = 0;
    m_review.setPlotter([&](Ring r, int n) {
        plotted = true;
        plottedRing = r;
        plottedNumber = n;
    });
    board->pressed(at, Qt::LeftButton);
    board->released(at, Qt::LeftButton);
    QCOMPARE(plotted, plots);
    if (plots) {
        QCOMPARE(plottedRing, ring);
        QCOMPARE(plottedNumber, number);
    }
}

// The point text is tried first and the count is the fallback. Both moves go to the same pixel,
// and two signals are expected, so the read-out has to be worked out anew on each move even when
// the pointer has not changed place.
void TestReviewBoard::theViewsOwnReadOutTakesThePlaceOfTheCount()
{
    auto board = make();
    m_review.setAreaCount([](ReviewArea) { return 4; });
    bool own = true;
    m_review.setPointText([&](BoardPoint) -> std::optional<QString> {
        if (own)
            return QStringLiteral("own");
        // An empty optional, unlike an empty string, says that the view has no text of its own for
        // this point.
        return std::nullopt;
    });
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->pointerMoved(picture(0, 118));
    // The lambda holds this flag by reference, so the change takes effect on the next move.
    own = false;
    board->pointerMoved(picture(0, 118));
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown[0][0].toString(), QStringLiteral("own"));
    QCOMPARE(shown[1][0].toString(), QStringLiteral("Triple 20 -- 4 darts."));
}

void TestReviewBoard::aReviewAreaIsNotPlottedWhenThePressIsReleasedOffThePicture()
{
    auto board = make();
    int placed = 0;
    m_review.setPlotter([&](Ring, int) { ++placed; });
    const QPoint inside = picture(0, 118);
    // The negative x puts the release to the left of the picture, while the press was inside the
    // triple 20.
    const QPoint releasedAt(-30, 300);
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->pointerMoved(releasedAt);
    board->released(releasedAt, Qt::LeftButton);
    QCOMPARE(placed, 0);

    // The next press and release on the picture is an ordinary click again.
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->released(inside, Qt::LeftButton);
    QCOMPARE(placed, 1);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestReviewBoard)
#include "tst_reviewboard.moc"
