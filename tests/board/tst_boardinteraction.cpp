// Marker hit tests, the hover read-out and dragging, on the board's own
// state without any window, with a mode of the test's own behind it.

#include "base/sharedstate.h"
#include "board/boardinteraction.h"
#include "board/boardmode.h"
#include "board/geometry.h"
#include "board/markers.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

// The rectangle is centred on the point: with the size of 60, centre (100, 100) gives left and top
// 70, so the marker reaches from 70 to 130.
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

// A mode that counts what the board hands it: darts are picked up by a
// right press, and the read-out stays once three are down.
class FakeMode : public BoardMode {
public:
    // The tests set placed themselves, also after make(), to stand for darts already thrown;
    // clicks and drops only count calls.
    int placed = 0;
    int clicks = 0;
    int drops = 0;

    int dartsPlaced() const override { return placed; }
    bool keepsReadoutOnLeaving() const override { return placed == 3; }
    void hoverBoard(BoardInteraction& board, QPoint p) override { board.showReadout(QStringLiteral("board"), p); }
    bool picksUpDart(Qt::MouseButton button) const override { return button == Qt::RightButton; }
    bool targetsMovable() const override { return false; }
    void click(BoardInteraction&, QPoint) override { ++clicks; }
    void dropped(BoardInteraction&, QPoint, MarkerRef) override { ++drops; }
};

} // namespace

// A test sets up m_markers and m_mode, gets a fresh board from make() and sends it pointer events
// as a window would. The board's signals, the counters of FakeMode and the marker rectangles then
// show the outcome. The tests of the free functions for markers and labels need no board.
class TestBoardInteraction : public QObject {
    Q_OBJECT

private slots:
    void init();

    void closestMarkerPicksTheNearestHotSpot_data();
    void closestMarkerPicksTheNearestHotSpot();
    void closestMarkerSearchesTargetsOnlyWhenTheyMayMove();
    void markersCoverTheirEdgesButNothingBeyond();
    void overMarkerLooksOnlyAtMarkersPlacedSoFar();
    void theHoverLabelStaysInsideTheRightEdgeWhenAsked();

    void markerHoverTextsNameTheDartTheTargetOrTheBullDistance_data();
    void markerHoverTextsNameTheDartTheTargetOrTheBullDistance();
    void leavingTheBoardHidesTheHoverUnlessTheModeKeepsIt();
    void aDragOutsideThePictureLeavesTheMarkerWhereItWas();
    void aPressReleasedOffThePicturePlacesNothing_data();
    void aPressReleasedOffThePicturePlacesNothing();
    void theModeShowingTakesTheEvents();

private:
    std::unique_ptr<BoardInteraction> make();

    // The board works on these three objects and not on copies: tests change currentMode and
    // placed after make() and read back the rectangle that a drag has moved.
    SharedState m_state;
    MarkerSets m_markers;
    FakeMode m_mode;
};

void TestBoardInteraction::init()
{
    // Runs before every test and every data row, so markers, counters and the mode showing never
    // carry over.
    m_state.reset();
    m_markers = MarkerSets{};
    m_mode = FakeMode{};
}

std::unique_ptr<BoardInteraction> TestBoardInteraction::make()
{
    auto board = std::make_unique<BoardInteraction>(m_state, m_markers);
    // Registers the fake only for the mode showing at this moment, so currentMode has to be right
    // before the call. Other modes have no handler until a test adds one.
    board->setMode(m_state.currentMode, &m_mode);
    return board;
}

void TestBoardInteraction::closestMarkerPicksTheNearestHotSpot_data()
{
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("expected");
    // Distance decides between markers that both cover the press: 10 against 20 here, 25 against 5
    // in the next row, and 10 against 10 in the tie, which the higher index wins.
    QTest::newRow("nearer centre wins") << QPoint(100, 100) << QPoint(130, 100) << QPoint(110, 100) << 0;
    QTest::newRow("other side") << QPoint(100, 100) << QPoint(130, 100) << QPoint(125, 100) << 1;
    QTest::newRow("tie goes to the later dart") << QPoint(100, 100) << QPoint(120, 100) << QPoint(110, 100) << 1;
    QTest::newRow("only one covers") << QPoint(100, 100) << QPoint(200, 100) << QPoint(75, 100) << 0;
    QTest::newRow("none covers") << QPoint(100, 100) << QPoint(200, 100) << QPoint(150, 300) << -1;
}

void TestBoardInteraction::closestMarkerPicksTheNearestHotSpot()
{
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(QPoint, press);
    QFETCH(int, expected);
    m_markers.playerDarts[0] = markerAt(first);
    m_markers.playerDarts[1] = markerAt(second);
    const auto found = closestMarker(m_markers, {MarkerSet::PlayerDarts, 2, false}, press);
    QCOMPARE(found ? found->index : -1, expected);
    // closestMarkerIndex has no way to say none: for a press that nothing covers it gives 0, where
    // closestMarker gives an empty result.
    QCOMPARE(closestMarkerIndex(m_markers.playerDarts, 2, press), std::max(expected, 0));
}

void TestBoardInteraction::closestMarkerSearchesTargetsOnlyWhenTheyMayMove()
{
    // Dart 0 and target 0 share a centre, so a press there is a tie between the two sets. Target 1
    // lies alone, where only a search that includes targets can find it.
    m_markers.playerDarts[0] = markerAt({100, 100});
    m_markers.targets[0] = markerAt({100, 100}, 16);
    m_markers.targets[1] = markerAt({300, 300}, 16);
    // Equal distances: the dart wins over the target.
    auto found = closestMarker(m_markers, {MarkerSet::PlayerDarts, 1, true}, {100, 100});
    QCOMPARE(found, (MarkerRef{MarkerSet::PlayerDarts, 0}));
    found = closestMarker(m_markers, {MarkerSet::PlayerDarts, 1, true}, {300, 300});
    QCOMPARE(found, (MarkerRef{MarkerSet::Targets, 1}));
    QVERIFY(!closestMarker(m_markers, {MarkerSet::PlayerDarts, 1, false}, {300, 300}));
    // The opponent's markers are not the player's.
    QVERIFY(!closestMarker(m_markers, {MarkerSet::OpponentDarts, 1, false}, {100, 100}));
}

void TestBoardInteraction::markersCoverTheirEdgesButNothingBeyond()
{
    const Marker m = markerAt({100, 100}); // left 70, top 70, 60 x 60
    QVERIFY(m.covers({70, 70}));
    QVERIFY(m.covers({130, 130}));
    QVERIFY(!m.covers({131, 100}));
    QVERIFY(!m.covers({100, 69}));
}

void TestBoardInteraction::overMarkerLooksOnlyAtMarkersPlacedSoFar()
{
    m_markers.playerDarts[2] = markerAt({200, 200});
    // The marker at index 2 is out of reach with 1 and found with 2, so the number acts as the
    // last index looked at. An invisible marker is not found even within that range.
    QVERIFY(!overMarker(m_markers, MarkerSet::PlayerDarts, 1, {200, 200}));
    QVERIFY(overMarker(m_markers, MarkerSet::PlayerDarts, 2, {200, 200}));
    m_markers.playerDarts[2].visible = false;
    QVERIFY(!overMarker(m_markers, MarkerSet::PlayerDarts, 3, {200, 200}));
}

void TestBoardInteraction::theHoverLabelStaysInsideTheRightEdgeWhenAsked()
{
    const QSize label(80, 16);
    // The label goes one pixel left of and above the pointer: 100 - 1 = 99 and 100 - 16 - 1 = 83.
    // At 500 it would end at 499 + 80 = 579, so holding it inside 520 moves it to 520 - 80 = 440.
    QCOMPARE(hoverLabelTopLeft({100, 100}, label, 520, true), QPoint(99, 83));
    QCOMPARE(hoverLabelTopLeft({500, 100}, label, 520, true), QPoint(440, 83));
    QCOMPARE(hoverLabelTopLeft({500, 100}, label, 520, false), QPoint(499, 83));
}

void TestBoardInteraction::markerHoverTextsNameTheDartTheTargetOrTheBullDistance_data()
{
    QTest::addColumn<BoardInteraction::MarkerReadout>("readout");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dart 2") << BoardInteraction::MarkerReadout::Dart << "Dart 2: Triple 20";
    QTest::newRow("bull distance") << BoardInteraction::MarkerReadout::BullDistance << "3.797\" from bull.";
    QTest::newRow("target") << BoardInteraction::MarkerReadout::Target << "Target: Triple 20";
    QTest::newRow("dart text") << BoardInteraction::MarkerReadout::Landing << "Triple 20";
}

void TestBoardInteraction::markerHoverTextsNameTheDartTheTargetOrTheBullDistance()
{
    QFETCH(BoardInteraction::MarkerReadout, readout);
    QFETCH(QString, expected);
    auto board = make();
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->showMarkerHover(picture(0, 118), readout, 2);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].toString(), expected);
    QCOMPARE(shown[0][2].toBool(), false); // placed from a marker: not held inside
}

void TestBoardInteraction::leavingTheBoardHidesTheHoverUnlessTheModeKeepsIt()
{
    auto board = make();
    QSignalSpy hidden(board.get(), &BoardInteraction::hoverHidden);
    m_mode.placed = 2;
    // Moving to a point off the picture counts as leaving, just as pointerLeft() does. The mode is
    // asked at that moment, so with three darts down the second leaving adds no signal.
    board->pointerMoved({-5, 100});
    QCOMPARE(hidden.count(), 1);
    m_mode.placed = 3;
    board->pointerLeft();
    QCOMPARE(hidden.count(), 1);
}

void TestBoardInteraction::aDragOutsideThePictureLeavesTheMarkerWhereItWas()
{
    m_mode.placed = 1;
    m_markers.playerDarts[0] = markerAt({200, 200});
    const QRectF before = m_markers.playerDarts[0].rect;
    auto board = make();
    board->pressed({200, 200}, Qt::RightButton);
    QVERIFY(board->dragging());
    board->pointerMoved({600, 200});
    QVERIFY(m_markers.playerDarts[0].rect != before); // it follows the pointer
    // 600 is beyond the 520 pixels of the picture, so the release cancels the drag: the mode hears
    // neither of a drop nor of a click.
    board->released({600, 200}, Qt::RightButton);
    QCOMPARE(m_markers.playerDarts[0].rect, before);
    QCOMPARE(m_mode.drops, 0);
    QCOMPARE(m_mode.clicks, 0);
}

void TestBoardInteraction::aPressReleasedOffThePicturePlacesNothing_data()
{
    QTest::addColumn<QPoint>("releasedAt");
    QTest::newRow("past the left edge") << QPoint(-1, 300);
    QTest::newRow("below the picture") << QPoint(300, 540);
    QTest::newRow("past the right edge") << QPoint(521, 300);
    QTest::newRow("above the picture") << QPoint(300, -8);
}

void TestBoardInteraction::aPressReleasedOffThePicturePlacesNothing()
{
    QFETCH(QPoint, releasedAt);
    auto board = make();
    const QPoint inside = picture(0, 118);
    // The press starts on the triple 20, where a release would count as a click; only the place of
    // the release makes the difference.
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->pointerMoved(releasedAt);
    board->released(releasedAt, Qt::LeftButton);
    QCOMPARE(m_mode.clicks, 0);

    // The next press and release on the picture is an ordinary click again.
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->released(inside, Qt::LeftButton);
    QCOMPARE(m_mode.clicks, 1);
}

void TestBoardInteraction::theModeShowingTakesTheEvents()
{
    auto board = make(); // the fake for Play, the mode showing
    FakeMode review;
    board->setMode(Mode::Review, &review);
    const QPoint inside = picture(0, 118);
    board->pressed(inside, Qt::LeftButton);
    board->released(inside, Qt::LeftButton);
    // Changing the shared state is enough to switch handlers, without a call to the board. The
    // first click went to m_mode, and the next one goes to review.
    m_state.currentMode = Mode::Review;
    board->pressed(inside, Qt::LeftButton);
    board->released(inside, Qt::LeftButton);
    QCOMPARE(m_mode.clicks, 1);
    QCOMPARE(review.clicks, 1);
    // A mode without a handler takes nothing.
    m_state.currentMode = Mode::Practice;
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->pressed(inside, Qt::LeftButton);
    board->released(inside, Qt::LeftButton);
    QCOMPARE(m_mode.clicks + review.clicks, 2);
    QCOMPARE(shown.count(), 0);
}

QTEST_GUILESS_MAIN(TestBoardInteraction)
#include "tst_boardinteraction.moc"
