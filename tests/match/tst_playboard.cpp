// Play mode on the board: what the read-out tells during a game, which
// markers a press picks up and where a dropped one goes, with the board's
// own state and no window.

#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/boardinteraction.h"
#include "board/geometry.h"
#include "board/markers.h"
#include "match/matchstate.h"
#include "match/playboard.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavlo;

namespace {

// The rect is built from whole pixels around the centre: with the default size of 60, a centre at
// 300 gives a rect from 270 to 329. The marker is set visible, as one that is already on the
// board.
Marker markerAt(QPoint centre, int size = 60)
{
    Marker m;
    m.rect = QRect(centre.x() - size / 2, centre.y() - size / 2, size, size);
    m.visible = true;
    return m;
}

// Turns board coordinates, with the bull at 0, 0, into the picture pixels that the pointer calls
// take. toPoint() rounds to the nearest whole pixel, so a point may come back slightly moved when
// it is converted to the board again.
QPoint picture(double x, double y)
{
    return boardToPicture({x, y}).toPoint();
}

// The rules every mode shares, with nothing of a mode's own.
class Marking : public MarkingMode {
public:
    using MarkingMode::MarkingMode;
    // Left empty, like click() below, so that what a test sees of the hover comes from the base
    // class and the board.
    void hoverBoard(BoardInteraction&, QPoint) override {}
    void click(BoardInteraction&, QPoint) override {}
};

} // namespace

class TestPlayBoard : public QObject {
    Q_OBJECT

private slots:
    void init();

    void playHoverShowsTheDartOrTheDistanceFromTheBull_data();
    void playHoverShowsTheDartOrTheDistanceFromTheBull();
    void aDroppedTargetSnapsToTheMiddleOfItsArea_data();
    void aDroppedTargetSnapsToTheMiddleOfItsArea();
    void aCorkDartDraggedShowsItsDistanceFromTheBull();
    void leavingTheBoardHidesTheHoverUnlessTheSetIsComplete();
    void aPressReleasedOffThePicturePlacesNothing_data();
    void aPressReleasedOffThePicturePlacesNothing();

private:
    // Called after a test has set the phase, darts and markers it needs, so that the board starts
    // from that state.
    std::unique_ptr<BoardInteraction> make();

    SharedState m_state;
    MatchState m_match;
    MarkerSets m_markers;
    RandomSource m_random{7};
    // Declared last because members are built in order of declaration, and this one is built from
    // the four above. The tests change m_match and m_markers afterwards and rely on m_play seeing
    // the change.
    PlayBoard m_play{m_state, m_match, m_markers, m_random};
};

// Qt Test runs this before each data row. The members are assigned in place rather than replaced,
// so what m_play was built with stays valid.
void TestPlayBoard::init()
{
    m_state.reset();
    m_state.currentMode = Mode::Play;
    m_match = MatchState{};
    m_markers = MarkerSets{};
    // A test may have left a placer that captures one of its local variables by reference; it must
    // not outlive that test.
    m_play.setDartPlacer({});
}

std::unique_ptr<BoardInteraction> TestPlayBoard::make()
{
    auto board = std::make_unique<BoardInteraction>(m_state, m_markers);
    // The board gets a plain pointer to m_play, which is a member of the test object and so
    // outlives the board of each test.
    board->setMode(Mode::Play, &m_play);
    return board;
}

void TestPlayBoard::playHoverShowsTheDartOrTheDistanceFromTheBull_data()
{
    QTest::addColumn<MatchPhase>("phase");
    QTest::addColumn<int>("dartsPlaced");
    QTest::addColumn<QString>("expected"); // empty: hidden
    // All rows hover at 100, 0. While the cork dart is awaited the read-out is the distance, 100
    // board units being 3.217 inches; in a turn the same point reads as its area, Single 6.
    QTest::newRow("cork dart awaited") << MatchPhase::CorkAwaited << 0 << "3.217\" from bull.";
    QTest::newRow("turn") << MatchPhase::Marking << 1 << "Single 6";
    QTest::newRow("cork dart placed") << MatchPhase::CorkPlaced << 1 << "";
    QTest::newRow("three darts placed") << MatchPhase::Marking << 3 << "";
}

void TestPlayBoard::playHoverShowsTheDartOrTheDistanceFromTheBull()
{
    QFETCH(MatchPhase, phase);
    QFETCH(int, dartsPlaced);
    QFETCH(QString, expected);
    m_match.phase = phase;
    m_match.dartsPlaced = dartsPlaced;
    auto board = make();
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    QSignalSpy hidden(board.get(), &BoardInteraction::hoverHidden);
    board->pointerMoved(picture(100, 0));
    if (expected.isEmpty()) {
        // A hidden read-out must be reported once by hoverHidden, even though none was shown
        // before; silence alone would not pass.
        QCOMPARE(shown.count(), 0);
        QCOMPARE(hidden.count(), 1);
    } else {
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown[0][0].toString(), expected);
        QCOMPARE(shown[0][2].toBool(), true);
    }
    // The pointer's place is followed in board coordinates in every row, including those that hide
    // the read-out.
    QCOMPARE(board->pointer(), (BoardPoint{100, 0}));
}

void TestPlayBoard::aDroppedTargetSnapsToTheMiddleOfItsArea_data()
{
    QTest::addColumn<QPoint>("dropAt");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("triple 20") << picture(4, 120) << 0.0 << 118.0;
    QTest::newRow("single 6") << picture(160, 3) << 150.0 << 0.0;
    // Equal x and y lie at 45 degrees, halfway between the sector middles at 36 and 54 degrees, so
    // the point is on the wire between two numbers. There is no area to snap to, and the target
    // goes to the bull, as it does from off the board.
    QTest::newRow("a wire") << picture(80, 80) << 0.0 << 0.0;
    QTest::newRow("off the board") << picture(0, 240) << 0.0 << 0.0;
}

void TestPlayBoard::aDroppedTargetSnapsToTheMiddleOfItsArea()
{
    QFETCH(QPoint, dropAt);
    QFETCH(double, x);
    QFETCH(double, y);
    m_match.phase = MatchPhase::Marking;
    m_match.dartsPlaced = 3;
    m_match.options.keepStats = true;
    m_markers.targets[0] = markerAt(picture(150, 0), 16);
    auto board = make();
    // The press is at the exact centre of the target's marker, so it picks the target up instead
    // of clicking the board.
    board->pressed(picture(150, 0), Qt::LeftButton);
    QVERIFY(board->dragging());
    board->pointerMoved(dropAt);
    board->released(dropAt, Qt::LeftButton);
    QVERIFY(!board->dragging());
    const BoardPoint snapped = markerPoint(m_markers.targets[0].rect);
    // Half a unit is allowed because the marker's rect is held in whole pixels, which the middle
    // of an area need not match.
    QVERIFY2(std::abs(snapped.x - x) <= 0.5 && std::abs(snapped.y - y) <= 0.5,
             qPrintable(QStringLiteral("%1, %2").arg(snapped.x).arg(snapped.y)));
}

void TestPlayBoard::aCorkDartDraggedShowsItsDistanceFromTheBull()
{
    m_match.phase = MatchPhase::CorkPlaced;
    m_match.dartsPlaced = 1;
    m_markers.playerDarts[0] = markerAt(picture(50, 0));
    auto board = make();
    QSignalSpy shown(board.get(), &BoardInteraction::hoverShown);
    board->pressed(picture(50, 0), Qt::LeftButton);
    QVERIFY(board->dragging());
    board->pointerMoved(picture(0, 100));
    QCOMPARE(shown.count(), 0); // no read-out while dragging
    board->released(picture(0, 100), Qt::LeftButton);
    // Unlike a target, a cork dart stays exactly where it is dropped, since its distance from the
    // bull is what counts.
    QCOMPARE(markerPoint(m_markers.playerDarts[0].rect), (BoardPoint{0, 100}));
    QCOMPARE(shown.count(), 1);
    // The dart began at 50, 0 and ends 100 units from the bull, so a figure left over from the
    // start of the drag would differ. The direction does not matter: 0, 100 reads the same as 100,
    // 0.
    QCOMPARE(shown[0][0].toString(), QStringLiteral("3.217\" from bull."));
}

void TestPlayBoard::leavingTheBoardHidesTheHoverUnlessTheSetIsComplete()
{
    // The rule every mode shares, here as Practice mode has it.
    m_state.currentMode = Mode::Practice;
    // Declared before the board, which keeps a pointer to it, so that it is destroyed after the
    // board.
    Marking practice(m_match);
    BoardInteraction board(m_state, m_markers);
    board.setMode(Mode::Practice, &practice);
    QSignalSpy hidden(&board, &BoardInteraction::hoverHidden);
    m_match.dartsPlaced = 2;
    // A negative x is left of the picture, so this move counts as leaving the board although
    // pointerLeft() is not called.
    board.pointerMoved({-5, 100});
    QCOMPARE(hidden.count(), 1);
    m_match.dartsPlaced = 3;
    board.pointerLeft();
    // The spy's count adds up over the whole test: staying at 1 means that this leave hid nothing.
    QCOMPARE(hidden.count(), 1);
    // So does a cork dart on the board.
    m_match.dartsPlaced = 1;
    m_match.phase = MatchPhase::CorkPlaced;
    board.pointerLeft();
    QCOMPARE(hidden.count(), 1);
}

void TestPlayBoard::aPressReleasedOffThePicturePlacesNothing_data()
{
    QTest::addColumn<MatchPhase>("phase");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::newRow("a turn dart is not placed past the right edge") << MatchPhase::Marking << QPoint(521, 300);
    QTest::newRow("a cork dart is not placed above the picture") << MatchPhase::CorkAwaited << QPoint(300, -8);
}

void TestPlayBoard::aPressReleasedOffThePicturePlacesNothing()
{
    QFETCH(MatchPhase, phase);
    QFETCH(QPoint, releasedAt);
    m_match.phase = phase;
    auto board = make();
    int placed = 0;
    // This placer only counts its calls and puts no dart on the board, so the count shows whether
    // a dart would have been placed.
    m_play.setDartPlacer([&](BoardPoint, int) { ++placed; });
    const QPoint inside = picture(0, 118);
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->pointerMoved(releasedAt);
    // The press was good, at the middle of the triple 20; only the place of the release makes the
    // click void.
    board->released(releasedAt, Qt::LeftButton);
    QCOMPARE(placed, 0);
    QCOMPARE(m_match.dartsPlaced, 0);
    QVERIFY(!m_markers.playerDarts[0].visible);

    // The next press and release on the picture is an ordinary click again.
    board->pointerMoved(inside);
    board->pressed(inside, Qt::LeftButton);
    board->released(inside, Qt::LeftButton);
    // The count runs from the start of the test, so 1 is the second click alone.
    QCOMPARE(placed, 1);
}

QTEST_GUILESS_MAIN(TestPlayBoard)
#include "tst_playboard.moc"
