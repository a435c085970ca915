// Marker hit tests, the hover read-out and dragging, on the board's own
// state without any window.

#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/boardinteraction.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "match/matchstate.h"
#include "sound/sounds.h"
#include "support/silentsound.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;
using namespace tavlo::test;

namespace {

Marker markerAt(QPoint centre, int size = 60)
{
    Marker m;
    m.rect = QRect(centre.x() - size / 2, centre.y() - size / 2, size, size);
    m.visible = true;
    return m;
}

QPoint picture(double x, double y)
{
    return boardToPicture({x, y}).toPoint();
}

} // namespace

class TestBoardInteraction : public QObject {
    Q_OBJECT

private slots:
    void init();

    void closestPipPicksTheNearestHotSpot_data();
    void closestPipPicksTheNearestHotSpot();
    void closestPipSearchesTargetsOnlyWhenTheyMayMove();
    void markersCoverTheirEdgesButNothingBeyond();
    void overPipLooksOnlyAtMarkersPlacedSoFar();
    void theHoverLabelStaysInsideTheRightEdgeWhenAsked();

    void playHoverShowsTheDartOrTheDistanceFromTheBull_data();
    void playHoverShowsTheDartOrTheDistanceFromTheBull();
    void reviewHoverNamesTheAreaAndItsDartCount_data();
    void reviewHoverNamesTheAreaAndItsDartCount();
    void reviewClickPlotsOnlyScoringAreas_data();
    void reviewClickPlotsOnlyScoringAreas();
    void pipHoverTextsNameTheDartTheTargetOrTheBullDistance_data();
    void pipHoverTextsNameTheDartTheTargetOrTheBullDistance();
    void aDroppedTargetSnapsToTheMiddleOfItsArea_data();
    void aDroppedTargetSnapsToTheMiddleOfItsArea();
    void aCorkDartDraggedShowsItsDistanceFromTheBull();
    void leavingTheBoardHidesTheHoverUnlessTheSetIsComplete();
    void aDragOutsideThePictureLeavesTheMarkerWhereItWas();
    void aPressReleasedOffThePicturePlacesNothing_data();
    void aPressReleasedOffThePicturePlacesNothing();

private:
    std::unique_ptr<BoardInteraction> make();

    SharedState m_state;
    MatchState m_match;
    MarkerSets m_markers;
    RandomSource m_random{7};
    SilentSound m_sound;
    Sounds m_sounds{m_sound, "resources"};
};

void TestBoardInteraction::init()
{
    m_state.reset();
    m_match = MatchState{};
    m_markers = MarkerSets{};
    m_sound.played.clear();
}

std::unique_ptr<BoardInteraction> TestBoardInteraction::make()
{
    return std::make_unique<BoardInteraction>(m_state, m_match, m_markers, m_random, m_sounds);
}

void TestBoardInteraction::closestPipPicksTheNearestHotSpot_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("expected");
    QTest::newRow("nearer centre wins") << QPoint(100, 100) << QPoint(130, 100) << QPoint(110, 100) << 0;
    QTest::newRow("other side") << QPoint(100, 100) << QPoint(130, 100) << QPoint(125, 100) << 1;
    QTest::newRow("tie goes to the later dart") << QPoint(100, 100) << QPoint(120, 100) << QPoint(110, 100) << 1;
    QTest::newRow("only one covers") << QPoint(100, 100) << QPoint(200, 100) << QPoint(75, 100) << 0;
    QTest::newRow("none covers") << QPoint(100, 100) << QPoint(200, 100) << QPoint(150, 300) << -1;
}

void TestBoardInteraction::closestPipPicksTheNearestHotSpot()
{
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(QPoint, press);
    QFETCH(int, expected);
    m_markers.pips[0] = markerAt(first);
    m_markers.pips[1] = markerAt(second);
    const auto found = closestPip(m_markers, {MarkerSet::Pips, 2, false}, press);
    QCOMPARE(found ? found->index : -1, expected);
    QCOMPARE(closestPipIndex(m_markers.pips, 2, press), std::max(expected, 0));
}

void TestBoardInteraction::closestPipSearchesTargetsOnlyWhenTheyMayMove()
{
    m_markers.pips[0] = markerAt({100, 100});
    m_markers.targets[0] = markerAt({100, 100}, 16);
    m_markers.targets[1] = markerAt({300, 300}, 16);
    // Equal distances: the dart wins over the target.
    auto found = closestPip(m_markers, {MarkerSet::Pips, 1, true}, {100, 100});
    QCOMPARE(found, (MarkerRef{MarkerSet::Pips, 0}));
    found = closestPip(m_markers, {MarkerSet::Pips, 1, true}, {300, 300});
    QCOMPARE(found, (MarkerRef{MarkerSet::TargetPips, 1}));
    QVERIFY(!closestPip(m_markers, {MarkerSet::Pips, 1, false}, {300, 300}));
    // The opponent's markers are not the player's.
    QVERIFY(!closestPip(m_markers, {MarkerSet::CPips, 1, false}, {100, 100}));
}

void TestBoardInteraction::markersCoverTheirEdgesButNothingBeyond()
{
    const Marker m = markerAt({100, 100}); // left 70, top 70, 60 x 60
    QVERIFY(m.covers({70, 70}));
    QVERIFY(m.covers({130, 130}));
    QVERIFY(!m.covers({131, 100}));
    QVERIFY(!m.covers({100, 69}));
}

void TestBoardInteraction::overPipLooksOnlyAtMarkersPlacedSoFar()
{
    m_markers.pips[2] = markerAt({200, 200});
    QVERIFY(!overPip(m_markers, MarkerSet::Pips, 1, {200, 200}));
    QVERIFY(overPip(m_markers, MarkerSet::Pips, 2, {200, 200}));
    m_markers.pips[2].visible = false;
    QVERIFY(!overPip(m_markers, MarkerSet::Pips, 3, {200, 200}));
}

void TestBoardInteraction::theHoverLabelStaysInsideTheRightEdgeWhenAsked()
{
    const QSize label(80, 16);
    QCOMPARE(hoverLabelTopLeft({100, 100}, label, 520, true), QPoint(99, 83));
    QCOMPARE(hoverLabelTopLeft({500, 100}, label, 520, true), QPoint(440, 83));
    QCOMPARE(hoverLabelTopLeft({500, 100}, label, 520, false), QPoint(499, 83));
}

void TestBoardInteraction::playHoverShowsTheDartOrTheDistanceFromTheBull_data()
{
    QTest::addColumn<MatchPhase>("phase");
    QTest::addColumn<int>("dartsPlaced");
    QTest::addColumn<QString>("expected"); // empty: hidden
    QTest::newRow("cork dart awaited") << MatchPhase::CorkAwaited << 0 << "3.217\" from bull.";
    QTest::newRow("turn") << MatchPhase::Marking << 1 << "Single 6";
    QTest::newRow("cork dart placed") << MatchPhase::CorkPlaced << 1 << "";
    QTest::newRow("three darts placed") << MatchPhase::Marking << 3 << "";
}

void TestBoardInteraction::playHoverShowsTheDartOrTheDistanceFromTheBull()
{
    QFETCH(MatchPhase, phase);
    QFETCH(int, dartsPlaced);
    QFETCH(QString, expected);
    m_state.currentMode = Mode::Play;
    m_match.phase = phase;
    m_match.dartsPlaced = dartsPlaced;
    auto board = make();
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    QSignalSpy hidden(board.get(), &BoardInteraction::hoverHidden);
    board->pointerMoved(picture(100, 0));
    if (expected.isEmpty()) {
        QCOMPARE(shown.count(), 0);
        QCOMPARE(hidden.count(), 1);
    } else {
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown[0][0].toString(), expected);
        QCOMPARE(shown[0][2].toBool(), true);
    }
    QCOMPARE(board->pointer(), (BoardPoint{100, 0}));
}

void TestBoardInteraction::reviewHoverNamesTheAreaAndItsDartCount_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("numberIndex");
    QTest::addColumn<int>("ringIndex");
    QTest::newRow("one dart") << picture(0, 118) << 1 << "Triple 20 -- 1 dart." << 1 << 2;
    QTest::newRow("several") << picture(150, 0) << 12 << "Single/Any 6 -- 12 darts." << 15 << 0;
    QTest::newRow("double 1") << picture(61, 187) << 2 << "Double 1 -- 2 darts." << 20 << 1;
    QTest::newRow("bull") << picture(0, 3) << 5 << "25/Bull -- 5 darts." << 0 << 0;
    QTest::newRow("no darts") << picture(0, 118) << 0 << "" << 1 << 2;
    QTest::newRow("wire") << picture(80, 80) << 9 << "" << -1 << -1;
    QTest::newRow("off the board") << picture(0, 230) << 9 << "" << -1 << -1;
}

void TestBoardInteraction::reviewHoverNamesTheAreaAndItsDartCount()
{
    QFETCH(QPoint, at);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QFETCH(int, numberIndex);
    QFETCH(int, ringIndex);
    m_state.currentMode = Mode::Review;
    auto board = make();
    int askedNumber = -1, askedRing = -1;
    BoardHooks hooks;
    hooks.reviewAreaCount = [&](int n, int r) {
        askedNumber = n;
        askedRing = r;
        return count;
    };
    board->setHooks(hooks);
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->pointerMoved(at);
    QCOMPARE(askedNumber, numberIndex);
    QCOMPARE(askedRing, ringIndex);
    QCOMPARE(shown.isEmpty() ? QString() : shown[0][0].toString(), expected);
}

void TestBoardInteraction::reviewClickPlotsOnlyScoringAreas_data()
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

void TestBoardInteraction::reviewClickPlotsOnlyScoringAreas()
{
    QFETCH(QPoint, at);
    QFETCH(bool, plots);
    QFETCH(Ring, ring);
    QFETCH(int, number);
    m_state.currentMode = Mode::Review;
    auto board = make();
    bool plotted = false;
    Ring plottedRing = Ring::OffBoard;
    int plottedNumber = 0;
    BoardHooks hooks;
    hooks.reviewPlot = [&](Ring r, int n) {
        plotted = true;
        plottedRing = r;
        plottedNumber = n;
    };
    board->setHooks(hooks);
    board->pressed(at, Qt::LeftButton);
    board->released(at, Qt::LeftButton);
    QCOMPARE(plotted, plots);
    if (plots) {
        QCOMPARE(plottedRing, ring);
        QCOMPARE(plottedNumber, number);
    }
}

void TestBoardInteraction::pipHoverTextsNameTheDartTheTargetOrTheBullDistance_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dart 2") << -2 << "Dart 2: Triple 20";
    QTest::newRow("bull distance") << 1 << "3.797\" from bull.";
    QTest::newRow("target") << 2 << "Target: Triple 20";
    QTest::newRow("dart text") << 3 << "Triple 20";
}

void TestBoardInteraction::pipHoverTextsNameTheDartTheTargetOrTheBullDistance()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    auto board = make();
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->showPipHover(picture(0, 118), kind);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].toString(), expected);
    QCOMPARE(shown[0][2].toBool(), false); // placed from a marker: not held inside
}

void TestBoardInteraction::aDroppedTargetSnapsToTheMiddleOfItsArea_data()
{
    QTest::addColumn<QPoint>("dropAt");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("triple 20") << picture(4, 120) << 0.0 << 118.0;
    QTest::newRow("single 6") << picture(160, 3) << 150.0 << 0.0;
    QTest::newRow("a wire") << picture(80, 80) << 0.0 << 0.0;
    QTest::newRow("off the board") << picture(0, 240) << 0.0 << 0.0;
}

void TestBoardInteraction::aDroppedTargetSnapsToTheMiddleOfItsArea()
{
    QFETCH(QPoint, dropAt);
    QFETCH(double, x);
    QFETCH(double, y);
    m_state.currentMode = Mode::Play;
    m_match.phase = MatchPhase::Marking;
    m_match.dartsPlaced = 3;
    m_match.options.keepStats = true;
    m_markers.targets[0] = markerAt(picture(150, 0), 16);
    auto board = make();
    board->pressed(picture(150, 0), Qt::LeftButton);
    QVERIFY(board->dragging());
    board->pointerMoved(dropAt);
    board->released(dropAt, Qt::LeftButton);
    QVERIFY(!board->dragging());
    const BoardPoint snapped = pipPoint(m_markers.targets[0].rect);
    QVERIFY2(std::abs(snapped.x - x) <= 0.5 && std::abs(snapped.y - y) <= 0.5,
             qPrintable(QStringLiteral("%1, %2").arg(snapped.x).arg(snapped.y)));
}

void TestBoardInteraction::aCorkDartDraggedShowsItsDistanceFromTheBull()
{
    m_state.currentMode = Mode::Play;
    m_match.phase = MatchPhase::CorkPlaced;
    m_match.dartsPlaced = 1;
    m_markers.pips[0] = markerAt(picture(50, 0));
    auto board = make();
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->pressed(picture(50, 0), Qt::LeftButton);
    QVERIFY(board->dragging());
    board->pointerMoved(picture(0, 100));
    QCOMPARE(shown.count(), 0); // no read-out while dragging
    board->released(picture(0, 100), Qt::LeftButton);
    QCOMPARE(pipPoint(m_markers.pips[0].rect), (BoardPoint{0, 100}));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].toString(), QStringLiteral("3.217\" from bull."));
}

void TestBoardInteraction::leavingTheBoardHidesTheHoverUnlessTheSetIsComplete()
{
    m_state.currentMode = Mode::Practice;
    auto board = make();
    QSignalSpy hidden(board.get(), &BoardInteraction::hoverHidden);
    m_match.dartsPlaced = 2;
    board->pointerMoved({-5, 100});
    QCOMPARE(hidden.count(), 1);
    m_match.dartsPlaced = 3;
    board->pointerLeft();
    QCOMPARE(hidden.count(), 1);
}

void TestBoardInteraction::aDragOutsideThePictureLeavesTheMarkerWhereItWas()
{
    m_state.currentMode = Mode::Practice;
    m_match.dartsPlaced = 1;
    m_markers.pips[0] = markerAt({200, 200});
    const QRectF before = m_markers.pips[0].rect;
    auto board = make();
    board->pressed({200, 200}, Qt::RightButton);
    QVERIFY(board->dragging());
    board->pointerMoved({600, 200});
    QVERIFY(m_markers.pips[0].rect != before); // it follows the pointer
    board->released({600, 200}, Qt::RightButton);
    QCOMPARE(m_markers.pips[0].rect, before);
    QVERIFY(m_sound.played.isEmpty());
}

void TestBoardInteraction::aPressReleasedOffThePicturePlacesNothing_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<MatchPhase>("phase");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::newRow("a practice dart is not placed past the left edge") << Mode::Practice << MatchPhase::Idle << QPoint(-1, 300);
    QTest::newRow("a practice dart is not placed below the picture") << Mode::Practice << MatchPhase::Idle << QPoint(300, 540);
    QTest::newRow("a turn dart is not placed past the right edge") << Mode::Play << MatchPhase::Marking << QPoint(521, 300);
    QTest::newRow("a cork dart is not placed above the picture") << Mode::Play << MatchPhase::CorkAwaited << QPoint(300, -8);
    QTest::newRow("a review area is not plotted past the left edge") << Mode::Review << MatchPhase::Idle << QPoint(-30, 300);
}

void TestBoardInteraction::aPressReleasedOffThePicturePlacesNothing()
{
    QFETCH(Mode, mode);
    QFETCH(MatchPhase, phase);
    QFETCH(QPoint, releasedAt);
    m_state.currentMode = mode;
    m_match.phase = phase;
    auto board = make();
    int placed = 0;
    BoardHooks hooks;
    hooks.playClick = [&](BoardPoint, int) { ++placed; };
    hooks.reviewPlot = [&](Ring, int) { ++placed; };
    board->setHooks(hooks);
    const QPoint inside = picture(0, 118);
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->pointerMoved(releasedAt);
    board->released(releasedAt, Qt::LeftButton);
    QCOMPARE(placed, 0);
    QCOMPARE(m_match.dartsPlaced, 0);
    QVERIFY(!m_markers.pips[0].visible);
    QVERIFY(m_sound.played.isEmpty());

    // The next press and release on the picture is an ordinary click again.
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->released(inside, Qt::LeftButton);
    QCOMPARE(placed + m_match.dartsPlaced, 1);
}

QTEST_GUILESS_MAIN(TestBoardInteraction)
#include "tst_boardinteraction.moc"
