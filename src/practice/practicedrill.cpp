/*
 * Runs the practice drill set by set, from the press of Go to the stored darts. startSet settles
 * the target and stores its row, the board then reports darts through previewDart and dartPlaced,
 * dartsComplete opens the set for adjusting, and confirmSet stores the darts. m_stage decides what
 * goPressed does. m_counting holds how far a count down or up has come, and a count that goes on
 * starts its next set without another press. Positions are read from the shared markers, while the
 * drill keeps the number of darts placed.
 */
#include "practice/practicedrill.h"

#include "base/prompter.h"
#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/markers.h"
#include "match/matchstate.h"
#include "practice/practicestate.h"

#include <cmath>
#include <QCoreApplication>

namespace tavlo {

namespace {

// Stands in a figure's place until a dart or a full set gives it a value.
const QString unset = QStringLiteral("??");

// The target as the drill names it: "Any 20", "Triple 5", "Any 25 or Bull".
QString targetName(TargetRing ring, const QString& number)
{
    switch (ring) {
    case TargetRing::Single:
        return QCoreApplication::translate("PracticeDrill", "Any %1").arg(number);
    case TargetRing::Double:
        return QCoreApplication::translate("PracticeDrill", "Double %1").arg(number);
    case TargetRing::Triple:
        return QCoreApplication::translate("PracticeDrill", "Triple %1").arg(number);
    }
    return number;
}

// Marking and Ready share a caption and differ only in whether setStage enables the button. During
// a count the button quits the count until the third dart brings Ready.
QString captionOf(PracticeDrill::Stage stage)
{
    switch (stage) {
    case PracticeDrill::Stage::Idle:
        return QCoreApplication::translate("PracticeDrill", "Go");
    case PracticeDrill::Stage::Marking:
    case PracticeDrill::Stage::Ready:
        return QCoreApplication::translate("PracticeDrill", "Confirm Darts");
    case PracticeDrill::Stage::CountingDown:
        return QCoreApplication::translate("PracticeDrill", "Quit\nCount\nDown");
    case PracticeDrill::Stage::CountingUp:
        return QCoreApplication::translate("PracticeDrill", "Quit\nCount\nUp");
    }
    return QString();
}

// A random ring is drawn for each set.
TargetRing targetRingOf(RingChoice choice, RandomSource& random)
{
    switch (choice) {
    case RingChoice::Any:
        return TargetRing::Single;
    case RingChoice::Double:
        return TargetRing::Double;
    case RingChoice::Triple:
        return TargetRing::Triple;
    case RingChoice::Random:
        break;
    }
    static constexpr TargetRing drawn[] = {TargetRing::Single, TargetRing::Double, TargetRing::Triple};
    return drawn[random.below(3)];
}

double distance(BoardPoint a, BoardPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

PracticeView::~PracticeView() = default;

// The average is the mean distance to the target, the geometric figure the distance of the darts'
// centre from it, the grouping the mean distance to that centre. Darts at (10, 0), (10, 6) and
// (10, -6) with the target at (0, 0) have their centre at (10, 0): the figures are about 11.1, 10
// and 4.
SetDistances setDistances(const std::array<BoardPoint, 3>& darts, BoardPoint target)
{
    const BoardPoint centroid{(darts[0].x + darts[1].x + darts[2].x) / 3.0, (darts[0].y + darts[1].y + darts[2].y) / 3.0};
    SetDistances d;
    for (const BoardPoint& p : darts) {
        d.average += distance(p, target) / 3.0;
        d.grouping += distance(p, centroid) / 3.0;
    }
    d.geometric = distance(centroid, target);
    return d;
}

PracticeDrill::PracticeDrill(SharedState& state, MarkerSets& markers, PracticeCounting& counting, Database& db,
                             RandomSource& random, Prompter& prompter, PracticeView& view)
    : m_state(state)
    , m_markers(markers)
    , m_counting(counting)
    , m_store(db)
    , m_random(random)
    , m_prompter(prompter)
    , m_view(view)
{
}

bool PracticeDrill::counting() const
{
    return m_counting.countingDown || m_counting.countingUp;
}

void PracticeDrill::setStage(Stage stage)
{
    m_stage = stage;
    // While the darts are being marked a set cannot be confirmed yet.
    m_view.setGoButton(captionOf(stage), stage != Stage::Marking);
    m_view.setTakeBackEnabled(canTakeBackDart());
}

// confirmSet leaves m_dartsPlaced at 3, so without the stage test a dart of a stored set could be
// taken back.
bool PracticeDrill::canTakeBackDart() const
{
    return m_stage != Stage::Idle && m_dartsPlaced > 0;
}

void PracticeDrill::dartPlaced()
{
    ++m_dartsPlaced;
    m_view.showNotice(QString());
    m_view.setTakeBackEnabled(canTakeBackDart());
}

void PracticeDrill::takeBackDart()
{
    if (!canTakeBackDart())
        return;
    // The lowered count is also the index of the last dart: from 3 placed it becomes 2, the third
    // marker.
    const int last = --m_dartsPlaced;
    m_markers.playerDarts[last].visible = false;
    m_view.setDartFigures(last, unset, unset, unset);
    if (m_stage == Stage::Ready) {
        // The set is open again: back to marking, or to the count it is part of.
        m_view.setSummary(unset, unset, unset);
        m_view.setGeneralText(QCoreApplication::translate("PracticeDrill", "Shoot for %1").arg(m_target.text));
        if (m_counting.countingDown || m_counting.countingUp) {
            setStage(m_counting.countingDown ? Stage::CountingDown : Stage::CountingUp);
        } else {
            m_view.setTargetFrameEnabled(false);
            setStage(Stage::Marking);
        }
    } else {
        m_view.setTakeBackEnabled(canTakeBackDart());
    }
    if (m_clearBoard)
        m_clearBoard();
}

// Puts only the stage and the controls back to Idle; the darts, the target and the counts keep
// their values. startAfresh clears the darts and the target as well.
void PracticeDrill::reset()
{
    m_view.showNotice(QString());
    setStage(Stage::Idle);
    m_view.setListsEnabled(true);
    m_view.setTargetFrameEnabled(true);
}

void PracticeDrill::startAfresh()
{
    reset();
    for (Marker& m : m_markers.playerDarts) {
        m.visible = false;
    }
    m_dartsPlaced = 0;
    m_target = PracticeTarget{};
    for (int i = 0; i < 3; ++i)
        m_view.setDartFigures(i, unset, unset, unset);
    m_view.setSummary(unset, unset, unset);
    // Comes after m_target is cleared, since the totals are looked up by its value and ring.
    showRunningTotals();
}

void PracticeDrill::goPressed()
{
    switch (m_stage) {
    case Stage::Idle:
        startSet();
        break;
    case Stage::Marking:
    case Stage::Ready:
        confirmSet();
        break;
    case Stage::CountingDown:
    case Stage::CountingUp:
        quitCount();
        break;
    }
}

void PracticeDrill::startSet()
{
    m_view.setListsEnabled(false);

    using Kind = NumberChoice::Kind;
    NumberChoice number = m_view.selectedNumber();
    if (number.kind == Kind::Random) {
        // One draw among the twenty numbers and the bull.
        const int drawn = m_random.below(21) + 1;
        // The draw runs from 1 to 21: 1 to 20 are the numbers themselves and 21 the bull.
        number = drawn == 21 ? NumberChoice{Kind::Bull, 0} : NumberChoice{Kind::Number, drawn};
    }
    PracticeTarget t;
    bool bull = false;
    if (number.kind == Kind::Bull) {
        bull = true;
        t.text = QCoreApplication::translate("PracticeDrill", "25 or Bull");
    } else {
        t.ring = targetRingOf(m_view.selectedRing(), m_random);
        bool countBull = false;
        if (number.kind == Kind::CountDown) {
            // 21 stands for the bull and marks the start of a countdown: the sets run bull, 20, 19
            // and so on to 1. In this method only that value turns countingDown on.
            if (m_counting.countdownNext == 21) {
                m_prompter.alert(QCoreApplication::translate("PracticeDrill", "Starting countdown with bull"),
                                 QCoreApplication::translate("PracticeDrill", "Starting Countdown"));
                m_counting.countingDown = true;
                m_counting.countingUp = false;
                countBull = true;
            } else {
                t.value = m_counting.countdownNext;
            }
        } else if (number.kind == Kind::CountUp) {
            // A count-up starts at 1 and ends with the bull as its 21st set.
            if (m_counting.countupNext == 1) {
                m_prompter.alert(QCoreApplication::translate("PracticeDrill", "Starting count-up with 1"),
                                 QCoreApplication::translate("PracticeDrill", "Starting Count-up"));
                m_counting.countingUp = true;
                m_counting.countingDown = false;
            }
            if (m_counting.countupNext == 21)
                countBull = true;
            else
                t.value = m_counting.countupNext;
        } else {
            t.value = number.number;
        }
        // The bull of a count overrides the ring chosen or drawn above.
        if (countBull) {
            t.value = bullNumber;
            t.ring = TargetRing::Single;
            t.text = targetName(t.ring, QCoreApplication::translate("PracticeDrill", "25 or Bull"));
        } else {
            t.text = targetName(t.ring, QString::number(t.value));
        }
    }
    if (bull) {
        t.value = bullNumber;
        t.ring = TargetRing::Single;
    }
    // The bull's aim is the board's centre, the origin.
    t.point = t.value == bullNumber ? BoardPoint{} : aimPoint(t.ring, t.value);

    // The target's row comes first; a set whose target cannot be stored does
    // not start.
    const std::optional<int> id = m_store.insertTarget(m_state.currentPlayerId, t.value, t.ring);
    if (!id) {
        reset();
        return;
    }
    t.id = *id;
    // Set only after the row is stored, so that recordDarts has its id to store the darts under.
    m_target = t;

    if (counting()) {
        setStage(m_counting.countingDown ? Stage::CountingDown : Stage::CountingUp);
        m_view.setTargetFrameEnabled(true);
    } else {
        m_view.setTargetFrameEnabled(false);
        setStage(Stage::Marking);
    }
    m_view.setGeneralText(QCoreApplication::translate("PracticeDrill", "Shoot for %1").arg(t.text));
    if (m_enableBoard)
        m_enableBoard(true);
    m_view.showResults();
    m_dartsPlaced = 0;
    // setStage above still saw the last set's count and may have enabled this, so it is turned off
    // once the count is 0.
    m_view.setTakeBackEnabled(false);
    showRunningTotals();
    for (int i = 0; i < 3; ++i)
        m_view.setDartFigures(i, unset, unset, unset);
    m_view.setSummary(unset, unset, unset);
}

// Called when the third dart's sound is over. Ready replaces the counting stage for the rest of
// the set, so that Go confirms the darts instead of quitting the count.
void PracticeDrill::dartsComplete()
{
    setStage(Stage::Ready);
    m_view.setTargetFrameEnabled(true);
    m_view.setGeneralText(QCoreApplication::translate("PracticeDrill", "Adjust Darts and \"Confirm\""));
    showSetSummary();
}

bool PracticeDrill::recordDarts()
{
    // The three darts of a set are stored together or not at all.
    QList<PracticeDart> darts;
    for (int i = 0; i < 3; ++i) {
        // Read from the marker now rather than when the dart was placed, so a dart dragged since
        // is stored where it lies.
        const BoardPoint p = markerPoint(m_markers.playerDarts[i].rect);
        const RingAndNumber rn = ringAndNumber(pointRadius(p.x, p.y), pointAngle(p.x, p.y));
        darts.append({p, distance(p, m_target.point), rn});
    }
    return m_store.insertDarts(m_state.currentPlayerId, m_target.id, darts);
}

void PracticeDrill::confirmSet()
{
    if (m_dartsPlaced < 3 || !recordDarts())
        return; // nothing was stored; the set can be confirmed again

    if (m_counting.countingDown) {
        // From 21 the countdown reaches 0 after 21 stored sets. Going back to 21 lets startSet
        // begin the next countdown anew.
        if (--m_counting.countdownNext == 0) {
            m_prompter.alert(QCoreApplication::translate("PracticeDrill", "Countdown Complete."),
                             QCoreApplication::translate("PracticeDrill", "Whew!"));
            m_counting.countingDown = false;
            m_counting.countdownNext = 21;
        }
    } else if (m_counting.countingUp) {
        // After the set at 21 the value becomes 22, which ends the count; 1 is where startSet
        // begins a new one.
        if (++m_counting.countupNext > 21) {
            m_prompter.alert(QCoreApplication::translate("PracticeDrill", "Count-up Complete."),
                             QCoreApplication::translate("PracticeDrill", "Whew!"));
            m_counting.countingUp = false;
            m_counting.countupNext = 1;
        }
    } else {
        // Said without a box to close: the next set starts at once.
        m_view.showNotice(QCoreApplication::translate("PracticeDrill", "Darts Confirmed."));
    }

    m_view.setListsEnabled(true);
    setStage(Stage::Idle);
    m_view.setGeneralText(QCoreApplication::translate("PracticeDrill", "Click \"Go\" to begin"));
    for (Marker& m : m_markers.playerDarts) {
        m.visible = false;
    }
    if (m_clearBoard)
        m_clearBoard();
    showRunningTotals();
    // A finished count has cleared its flag above, so only one still running goes on by itself.
    // The new set reads the selected number from the view again.
    if (counting())
        startSet();
}

// Both counts return to their start values, since startSet begins a count only at 21 for down or 1
// for up. The open set's darts are not stored.
void PracticeDrill::quitCount()
{
    m_view.setListsEnabled(true);
    m_counting.countingDown = false;
    m_counting.countingUp = false;
    setStage(Stage::Idle);
    m_counting.countupNext = 1;
    m_counting.countdownNext = 21;
    if (m_switchMode)
        m_switchMode(Mode::Practice);
}

// The distance and angle are measured from the target, while the last text is worked out from the
// dart's place on the board. Indexes outside 0 to 2 are ignored.
void PracticeDrill::previewDart(int index, BoardPoint dart)
{
    if (index < 0 || index > 2)
        return;
    const BoardPoint fromTarget{dart.x - m_target.point.x, dart.y - m_target.point.y};
    m_view.setDartFigures(index, formatDistance(distance(dart, m_target.point), m_state.useCentimeters),
                          formatAngle(pointAngle(fromTarget.x, fromTarget.y)), pointText(dart.x, dart.y));
}

// Reads all three markers whether or not they are visible, so callers wait for the third dart.
void PracticeDrill::showSetSummary()
{
    const std::array<BoardPoint, 3> darts{markerPoint(m_markers.playerDarts[0].rect), markerPoint(m_markers.playerDarts[1].rect),
                                          markerPoint(m_markers.playerDarts[2].rect)};
    const SetDistances d = setDistances(darts, m_target.point);
    const bool cm = m_state.useCentimeters;
    m_view.setSummary(formatDistance(d.average, cm), formatDistance(d.geometric, cm), formatDistance(d.grouping, cm));
}

void PracticeDrill::showRunningTotals()
{
    // Without a result the view is left as it is.
    if (const auto totals = computeRunningTotals(m_store, m_state.currentPlayerId, m_target.value, m_target.ring,
                                                 m_state.useCentimeters))
        m_view.setRunningTotals(*totals);
}

} // namespace tavlo
