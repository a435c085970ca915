#pragma once

#include "base/sharedstate.h"
#include "board/geometry.h"
#include "board/markers.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace tavlo {

class BoardMode;

// Every pointer event on the board picture and on what lies on it: placing
// darts by clicks, dragging markers, and the hover read-out. Positions are
// picture pixels. The board picture widget forwards its events here and
// shows what this reports; what an event means is asked of the mode that is
// showing.
class BoardInteraction : public QObject {
    Q_OBJECT
public:
    BoardInteraction(SharedState& state, MarkerSets& markers, QObject* parent = nullptr);

    // The handler of the board's events while `mode` is showing; none takes
    // no events.
    void setMode(Mode mode, BoardMode* handler);
    // Rectangles of the four statistics labels lying on the board, asked for
    // at each pointer event; a hidden label has a null rectangle.
    void setStatisticsLabels(std::function<std::array<QRect, 4>()> rects) { m_labelRects = std::move(rects); }

    void pointerMoved(QPoint p);
    void pointerLeft();
    void pressed(QPoint p, Qt::MouseButton button);
    void released(QPoint p, Qt::MouseButton button);

    // The last pointer position over the board, in board coordinates.
    BoardPoint pointer() const { return m_pointer; }
    bool dragging() const { return m_drag.has_value(); }

    // What the hover read-out of a point on a marker says.
    enum class MarkerReadout {
        Dart,         // "Dart N: <landing>", N from 1
        BullDistance, // the distance from the bull
        Target,       // "Target: <landing>"
        Landing,      // where the point lies
    };
    void showMarkerHover(QPoint p, MarkerReadout readout, int dart = 0);
    // What the modes show through the board.
    void showReadout(const QString& text, QPoint p, bool keepInside = true) { emit hoverShown(text, p, keepInside); }
    void hideReadout() { emit hoverHidden(); }
    void changeMarkers() { emit markersChanged(); }

signals:
    // Show the read-out with this text just above the pointer; keepInside
    // holds it inside the picture's right edge.
    void hoverShown(const QString& text, QPoint pointer, bool keepInside);
    void hoverHidden();
    // A marker was placed, moved or hidden.
    void markersChanged();

private:
    struct Drag {
        MarkerRef marker;
        QRectF startRect;
    };

    BoardMode* mode() const;
    void setPointer(QPoint p);
    void markerHover(BoardMode& mode, QPoint p);
    void drop(QPoint p);
    bool overLabel(QPoint p) const;
    HitScope scope(const BoardMode& mode, bool withTargets) const;

    SharedState& m_state;
    MarkerSets& m_markers;
    std::array<BoardMode*, 3> m_modes{};
    std::function<std::array<QRect, 4>()> m_labelRects;

    BoardPoint m_pointer;
    std::optional<Drag> m_drag;
    bool m_clickPending = false;
};

} // namespace tavlo
