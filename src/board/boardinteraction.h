#pragma once

#include "board/geometry.h"
#include "board/markers.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace tavlo {

class PracticeDrill;
class RandomSource;
class Sounds;
struct MatchState;
class SharedState;

// What the board asks of the modes that do not live here.
struct BoardHooks {
    // Review mode: a click on a scoring area (ring, segment number).
    std::function<void(Ring ring, int number)> reviewPlot;
    // Review mode: recorded darts aimed at an area (number index 0 bull,
    // 1 = 20 ... 20 = 1; ring index 0 single or any, 1 double, 2 triple).
    std::function<int(int numberIndex, int ringIndex)> reviewAreaCount;
    // Review mode: a read-out of its own for the point under the pointer,
    // in place of the area count (the Coach view's expected score); none
    // for the count.
    std::function<std::optional<QString>(BoardPoint at)> reviewPointText;
    // Play mode: a click that places the cork dart or the next dart of a
    // turn, with the flight picture drawn for it.
    std::function<void(BoardPoint at, int picture)> playClick;
    // Play mode: a dart of the turn was moved; the live turn text is redone.
    std::function<void()> playDartsMoved;
};

// Every pointer event on the board picture and on what lies on it: placing
// darts by clicks, dragging markers, and the hover read-out. Positions are
// picture pixels. The board picture widget forwards its events here and
// shows what this reports.
class BoardInteraction : public QObject {
    Q_OBJECT
public:
    BoardInteraction(SharedState& state, MatchState& match, MarkerSets& markers, RandomSource& random,
                     Sounds& sounds, QObject* parent = nullptr);

    void setPracticeDrill(PracticeDrill* drill) { m_drill = drill; }
    void setHooks(BoardHooks hooks) { m_hooks = std::move(hooks); }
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
    // Whose dart markers a click places and a drag moves.
    MarkerSet currentMarkers() const;

    // The hover read-out for a point on a marker: kind -N "Dart N: ...",
    // 1 the distance from the bull, 2 "Target: ...", 3 the dart text.
    void showPipHover(QPoint p, int kind);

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

    void setPointer(QPoint p);
    void boardHover(QPoint p);
    void markerHover(QPoint p);
    void reviewHover(double r, double a, QPoint p);
    void click();
    void drop(QPoint p);
    bool overLabel(QPoint p) const;
    HitScope scope(bool withTargets) const;
    std::optional<MarkerRef> markerUnder(QPoint p) const;

    SharedState& m_state;
    MatchState& m_match;
    MarkerSets& m_markers;
    RandomSource& m_random;
    Sounds& m_sounds;
    PracticeDrill* m_drill = nullptr;
    BoardHooks m_hooks;
    std::function<std::array<QRect, 4>()> m_labelRects;

    BoardPoint m_pointer;
    std::optional<Drag> m_drag;
    bool m_clickPending = false;
};

} // namespace tavlo
