/*
 * Turns pointer events on the board picture into hover read-outs, marker drags and clicks, asking
 * the handler registered for the current mode what each one means. A press either starts a drag,
 * held in m_drag until the release, or, with the left button, sets m_clickPending, which the
 * release can turn into a click. While a drag runs, moves only shift the marker and leaving the
 * picture changes nothing. The markers live in the MarkerSets passed in, and changes made to them
 * here are announced by markersChanged.
 */
#include "board/boardinteraction.h"

#include "base/sharedstate.h"
#include "board/boardmode.h"

namespace tavlo {

namespace {

bool onPicture(QPoint p)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() <= boardPictureSize && p.y() <= boardPictureSize;
}

} // namespace

BoardMode::~BoardMode() = default;

void BoardMode::hoverDart(BoardInteraction&, QPoint, MarkerRef) {}

void BoardMode::hoverLabel(BoardInteraction&, QPoint) {}

bool BoardMode::picksUpTarget(Qt::MouseButton) const
{
    return false;
}

void BoardMode::dropped(BoardInteraction&, QPoint, MarkerRef) {}

BoardInteraction::BoardInteraction(SharedState& state, MarkerSets& markers, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_markers(markers)
{
}

void BoardInteraction::setMode(Mode mode, BoardMode* handler)
{
    // The enumerator is the index: Practice 0, Review 1, Play 2. A further mode needs a larger
    // m_modes, which holds three pointers and does not own them.
    m_modes[std::size_t(mode)] = handler;
}

BoardMode* BoardInteraction::mode() const
{
    return m_modes[std::size_t(m_state.currentMode)];
}

HitScope BoardInteraction::scope(const BoardMode& mode, bool withTargets) const
{
    return {mode.dartMarkers(), mode.dartsPlaced(), withTargets};
}

void BoardInteraction::setPointer(QPoint p)
{
    m_pointer = pictureToBoard(QPointF(p));
}

bool BoardInteraction::overLabel(QPoint p) const
{
    // Calling an empty std::function throws, so until labels are registered the answer is false.
    if (!m_labelRects)
        return false;
    for (const QRect& r : m_labelRects()) {
        if (!r.isNull() && r.contains(p))
            return true;
    }
    return false;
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
    BoardMode* current = mode();
    if (!current)
        return;
    if (!onPicture(p)) {
        // A move reported from beyond the picture counts as leaving it.
        pointerLeft();
        return;
    }
    // Markers are tested before labels, so a marker lying over a label gets the hover.
    if (overMarker(m_markers, current->dartMarkers(), current->dartsPlaced(), p)) {
        markerHover(*current, p);
        return;
    }
    setPointer(p);
    if (overLabel(p)) {
        // A statistics label: the read-out of the board point beneath it.
        current->hoverLabel(*this, p);
        return;
    }
    current->hoverBoard(*this, p);
}

void BoardInteraction::pointerLeft()
{
    if (m_drag)
        return;
    if (BoardMode* current = mode(); current && !current->keepsReadoutOnLeaving())
        emit hoverHidden();
}

void BoardInteraction::markerHover(BoardMode& mode, QPoint p)
{
    setPointer(p);
    // The visible marker the pointer is on, whichever set it belongs to.
    const std::optional<MarkerRef> under = closestMarker(m_markers, scope(mode, true), p);
    if (!under)
        return;
    if (under->set == MarkerSet::Targets) {
        showMarkerHover(p, MarkerReadout::Target);
        return;
    }
    mode.hoverDart(*this, p, *under);
}

void BoardInteraction::showMarkerHover(QPoint p, MarkerReadout readout, int dart)
{
    setPointer(p);
    // Radius and angle come from the board point just set, not from the marker's centre, so the
    // text describes the pointer's position.
    const double r = pointRadius(m_pointer.x, m_pointer.y);
    const double a = pointAngle(m_pointer.x, m_pointer.y);
    QString text;
    switch (readout) {
    case MarkerReadout::Dart:
        text = tr("Dart %1: %2").arg(QString::number(dart), dartText(r, a));
        break;
    case MarkerReadout::BullDistance:
        text = bullDistanceText(r, m_state.useCentimeters);
        break;
    case MarkerReadout::Target:
        text = tr("Target: %1").arg(dartText(r, a));
        break;
    case MarkerReadout::Landing:
        text = dartText(r, a);
        break;
    }
    emit hoverShown(text, p, false);
}

void BoardInteraction::pressed(QPoint p, Qt::MouseButton button)
{
    // A second press before the release cancels the click: left down, right down, left up clicks
    // nothing.
    m_clickPending = false;
    BoardMode* current = mode();
    if (m_drag || !current)
        return;
    const std::optional<MarkerRef> under = overMarker(m_markers, current->dartMarkers(), current->dartsPlaced(), p)
        ? closestMarker(m_markers, scope(*current, true), p)
        : std::nullopt;
    if (under) {
        const bool drags = under->set == MarkerSet::Targets ? current->picksUpTarget(button)
                                                               : current->picksUpDart(button);
        if (drags) {
            setPointer(p);
            // The search runs again because targets count here only when targetsMovable() says so;
            // a dart beside the target can then be taken instead. If nothing is found, the press
            // still ends without becoming a click.
            if (const std::optional<MarkerRef> dragged =
                    closestMarker(m_markers, scope(*current, current->targetsMovable()), p)) {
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
        BoardMode* current = mode();
        if (onPicture(p) && current)
            current->click(*this, p);
    }
}

void BoardInteraction::drop(QPoint p)
{
    const MarkerRef ref = m_drag->marker;
    // Cleared before the mode is told, so dropped() finds dragging() false; ref is copied first
    // because the reset destroys the drag.
    m_drag.reset();
    m_markers.at(ref).rect.moveCenter(QPointF(p));
    setPointer(p);
    if (BoardMode* current = mode())
        current->dropped(*this, p, ref);
    // Emitted after dropped(), so listeners also see the marker changes the mode made there.
    emit markersChanged();
}

} // namespace tavlo
