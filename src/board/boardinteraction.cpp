#include "board/boardinteraction.h"

#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/markerpictures.h"
#include "match/matchstate.h"
#include "practice/practicedrill.h"
#include "sound/sounds.h"

namespace tavlo {

namespace {

bool onPicture(QPoint p)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() <= boardPictureSize && p.y() <= boardPictureSize;
}

} // namespace

BoardInteraction::BoardInteraction(SharedState& state, MatchState& match, MarkerSets& markers, RandomSource& random,
                                   Sounds& sounds, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_match(match)
    , m_markers(markers)
    , m_random(random)
    , m_sounds(sounds)
{
}

MarkerSet BoardInteraction::currentMarkers() const
{
    if (m_state.currentMode == Mode::Play && m_match.side == Side::Opponent)
        return MarkerSet::CPips;
    return MarkerSet::Pips;
}

HitScope BoardInteraction::scope(bool withTargets) const
{
    return {currentMarkers(), m_match.dartsPlaced, withTargets};
}

void BoardInteraction::setPointer(QPoint p)
{
    m_pointer = pictureToBoard(QPointF(p));
}

bool BoardInteraction::overLabel(QPoint p) const
{
    if (!m_labelRects)
        return false;
    for (const QRect& r : m_labelRects()) {
        if (!r.isNull() && r.contains(p))
            return true;
    }
    return false;
}

// The visible marker the pointer is on, whichever set it belongs to.
std::optional<MarkerRef> BoardInteraction::markerUnder(QPoint p) const
{
    return closestPip(m_markers, scope(true), p);
}

void BoardInteraction::pointerMoved(QPoint p)
{
    if (m_drag) {
        // The marker follows the pointer directly; no read-out while dragging.
        Marker& m = m_markers.at(m_drag->marker);
        m.rect.moveCenter(QPointF(p));
        emit markersChanged();
        return;
    }
    if (!onPicture(p)) {
        pointerLeft();
        return;
    }
    if (overPip(m_markers, currentMarkers(), m_match.dartsPlaced, p)) {
        markerHover(p);
        return;
    }
    if (overLabel(p)) {
        // A statistics label: the read-out of the board point beneath it.
        setPointer(p);
        if (m_match.dartsPlaced < 3 && m_state.currentMode == Mode::Play) {
            if (m_match.corkDartAwaited())
                showPipHover(p, 1);
            else if (m_match.turnUnderWay())
                showPipHover(p, 3);
        }
        return;
    }
    boardHover(p);
}

void BoardInteraction::pointerLeft()
{
    if (m_drag)
        return;
    if (m_match.dartsPlaced != 3 && !m_match.corkDartDown())
        emit hoverHidden();
}

void BoardInteraction::boardHover(QPoint p)
{
    setPointer(p);
    const double r = pointRadius(m_pointer.x, m_pointer.y);
    const double a = pointAngle(m_pointer.x, m_pointer.y);
    switch (m_state.currentMode) {
    case Mode::Practice:
        if (m_match.dartsPlaced < 3) {
            if (m_drill)
                m_drill->previewDart(m_match.dartsPlaced, m_pointer);
            emit hoverShown(dartText(r, a), p, true);
        }
        break;
    case Mode::Review:
        reviewHover(r, a, p);
        break;
    case Mode::Play:
        if (m_match.dartsPlaced < 3 && !m_match.corkDartDown()) {
            const QString text = m_match.corkDartAwaited()
                ? formatDistance(r, m_state.useCentimeters) + QStringLiteral(" from bull.")
                : dartText(r, a);
            emit hoverShown(text, p, true);
        } else {
            emit hoverHidden();
        }
        break;
    }
}

void BoardInteraction::reviewHover(double r, double a, QPoint p)
{
    if (m_hooks.reviewPointText) {
        if (const std::optional<QString> text = m_hooks.reviewPointText(m_pointer)) {
            emit hoverShown(*text, p, true);
            return;
        }
    }
    const Ring ring = ringOfRadius(r);
    QString area;
    int numberIndex = -1;
    int ringIndex = -1;
    if (r <= 19.0) {
        if (ring == Ring::OuterBull || ring == Ring::InnerBull) {
            area = tr("25/Bull");
            numberIndex = 0;
            ringIndex = 0;
        }
    } else if (ring == Ring::Single || ring == Ring::Double || ring == Ring::Triple) {
        const int n = segmentOfAngle(a);
        if (n != 0) {
            static const QString names[] = {tr("Single/Any "), tr("Double "), tr("Triple ")};
            ringIndex = ring == Ring::Single ? 0 : ring == Ring::Double ? 1 : 2;
            numberIndex = 21 - n;
            area = names[ringIndex] + QString::number(n);
        }
    }
    const int count = numberIndex >= 0 && m_hooks.reviewAreaCount ? m_hooks.reviewAreaCount(numberIndex, ringIndex) : 0;
    if (count > 0)
        emit hoverShown((count > 1 ? tr("%1 -- %2 darts.") : tr("%1 -- %2 dart.")).arg(area).arg(count), p, true);
    else
        emit hoverHidden();
}

void BoardInteraction::markerHover(QPoint p)
{
    setPointer(p);
    const std::optional<MarkerRef> under = markerUnder(p);
    if (!under)
        return;
    if (under->set == MarkerSet::TargetPips) {
        showPipHover(p, 2);
        return;
    }
    if (m_state.currentMode == Mode::Practice) {
        if (m_match.dartsPlaced < 3) {
            if (m_drill)
                m_drill->previewDart(m_match.dartsPlaced, m_pointer);
            emit hoverShown(pointText(m_pointer.x, m_pointer.y), p, true);
        }
        return;
    }
    if (m_state.currentMode == Mode::Play) {
        const int i = closestPipIndex(m_markers.of(under->set), m_match.dartsPlaced, p);
        showPipHover(p, -(i + 1));
    }
}

void BoardInteraction::showPipHover(QPoint p, int kind)
{
    setPointer(p);
    const double r = pointRadius(m_pointer.x, m_pointer.y);
    const double a = pointAngle(m_pointer.x, m_pointer.y);
    QString text;
    if (kind < 0)
        text = tr("Dart %1: %2").arg(-kind).arg(dartText(r, a));
    else if (kind == 1)
        text = formatDistance(r, m_state.useCentimeters) + QStringLiteral(" from bull.");
    else if (kind == 2)
        text = tr("Target: ") + dartText(r, a);
    else
        text = dartText(r, a);
    emit hoverShown(text, p, false);
}

void BoardInteraction::pressed(QPoint p, Qt::MouseButton button)
{
    m_clickPending = false;
    if (m_drag)
        return;
    const std::optional<MarkerRef> under =
        overPip(m_markers, currentMarkers(), m_match.dartsPlaced, p) ? markerUnder(p) : std::nullopt;
    if (under) {
        bool drags = false;
        if (under->set == MarkerSet::TargetPips) {
            drags = m_state.currentMode == Mode::Play
                && ((m_match.turnUnderWay() && button == Qt::RightButton) || m_match.dartsPlaced >= 3);
        } else {
            drags = button == Qt::RightButton || m_match.corkDartDown() || m_match.dartsPlaced >= 3;
        }
        if (drags) {
            setPointer(p);
            const bool targetsMovable = m_match.keepTargetStats() && m_match.side == Side::Player;
            if (const std::optional<MarkerRef> dragged = closestPip(m_markers, scope(targetsMovable), p)) {
                m_drag = Drag{*dragged, m_markers.at(*dragged).rect};
                emit hoverHidden();
            }
            return;
        }
    }
    if (button != Qt::LeftButton)
        return;
    // A left press that drags nothing is a click; the read-out and the
    // practice preview are first brought to this very point.
    pointerMoved(p);
    m_clickPending = true;
}

void BoardInteraction::released(QPoint p, Qt::MouseButton button)
{
    if (m_drag) {
        if (onPicture(p)) {
            drop(p);
        } else {
            // Dropped outside the picture: the marker goes back where it was.
            m_markers.at(m_drag->marker).rect = m_drag->startRect;
            m_drag.reset();
            emit markersChanged();
        }
        return;
    }
    if (m_clickPending && button == Qt::LeftButton) {
        m_clickPending = false;
        // Sliding off the picture before letting go takes the click back.
        if (onPicture(p))
            click();
    }
}

void BoardInteraction::click()
{
    const double r = pointRadius(m_pointer.x, m_pointer.y);
    const double a = pointAngle(m_pointer.x, m_pointer.y);
    switch (m_state.currentMode) {
    case Mode::Practice: {
        if (m_match.dartsPlaced >= 3)
            return;
        Marker& m = m_markers.pips[m_match.dartsPlaced];
        m.picture = m_random.below(flightPictureCount);
        m.rect = markerRect(m_pointer, dartMarkerSize, dartMarkerSize);
        m.visible = true;
        emit markersChanged();
        ++m_match.dartsPlaced;
        // The set goes on once the dart's sound is over.
        m_sounds.playAndWait(bouncesOut(m_pointer) ? Sound::Boing : Sound::Splat, this, [this] {
            if (m_match.dartsPlaced == 3 && m_drill)
                m_drill->dartsComplete();
        });
        break;
    }
    case Mode::Review: {
        emit hoverHidden();
        const Ring ring = ringOfRadius(r);
        if (ring != Ring::Wire && ring != Ring::OffBoard && m_hooks.reviewPlot)
            m_hooks.reviewPlot(ring, segmentOfAngle(a));
        break;
    }
    case Mode::Play:
        if (m_hooks.playClick)
            m_hooks.playClick(m_pointer, m_random.below(flightPictureCount));
        break;
    }
}

void BoardInteraction::drop(QPoint p)
{
    const MarkerRef ref = m_drag->marker;
    m_drag.reset();
    Marker& m = m_markers.at(ref);
    m.rect.moveCenter(QPointF(p));
    setPointer(p);
    const double r = pointRadius(m_pointer.x, m_pointer.y);
    const double a = pointAngle(m_pointer.x, m_pointer.y);

    switch (m_state.currentMode) {
    case Mode::Practice:
        if (m_drill) {
            const int i = closestPipIndex(m_markers.pips, m_match.dartsPlaced, p);
            m_drill->previewDart(i, pipPoint(m_markers.pips[i].rect));
            if (m_match.dartsPlaced == 3)
                m_drill->doAverageDist();
        }
        break;
    case Mode::Play:
        if (ref.set == MarkerSet::TargetPips) {
            // A target snaps to the middle of the area it was dropped on.
            const BoardPoint middle = aimPoint(pipScore(m.rect));
            m.rect = markerRect(middle, int(m.rect.width()), int(m.rect.height()));
        } else {
            const QString text = m_match.corkDartDown()
                ? formatDistance(r, m_state.useCentimeters) + QStringLiteral(" from bull.")
                : dartText(r, a);
            if (m_match.turnUnderWay() && m_hooks.playDartsMoved)
                m_hooks.playDartsMoved();
            emit hoverShown(text, p, true);
        }
        break;
    default:
        break;
    }
    emit markersChanged();
}

} // namespace tavlo
