#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>

#include <array>
#include <optional>

namespace tavlo {

// The three marker sets lying on the board picture, three markers each: the
// darts of the player at this board (held as MarkerSets::playerDarts), the
// opponent's darts (MarkerSets::opponentDarts) and the targets of a turn.
enum class MarkerSet { PlayerDarts, OpponentDarts, Targets };

struct Marker {
    // Picture pixels; the hot spot is its centre. A computer's dart lies
    // where it landed, between whole pixels as often as not.
    QRectF rect;
    bool visible = false;
    int picture = 0;      // flight picture 0 to 11 (dart markers)

    // The marker's rectangle contains the point, edges included.
    bool covers(QPoint p) const
    {
        return p.x() >= rect.left() && p.x() <= rect.left() + rect.width() && p.y() >= rect.top()
            && p.y() <= rect.top() + rect.height();
    }
};

using Markers = std::array<Marker, 3>;

struct MarkerRef {
    MarkerSet set;
    int index;
    friend bool operator==(const MarkerRef&, const MarkerRef&) = default;
};

struct MarkerSets {
    Markers playerDarts;
    Markers opponentDarts;
    Markers targets;

    Markers& of(MarkerSet s)
    {
        return s == MarkerSet::PlayerDarts ? playerDarts : s == MarkerSet::OpponentDarts ? opponentDarts : targets;
    }
    const Markers& of(MarkerSet s) const
    {
        return s == MarkerSet::PlayerDarts ? playerDarts : s == MarkerSet::OpponentDarts ? opponentDarts : targets;
    }
    Marker& at(MarkerRef r) { return of(r.set)[r.index]; }
    const Marker& at(MarkerRef r) const { return of(r.set)[r.index]; }

    // Hides all nine markers.
    void hideAll();
};

// Where the hit tests look: the current player's dart markers, and the target
// markers too when the player at the board may move them.
struct HitScope {
    MarkerSet current = MarkerSet::PlayerDarts;
    int dartsPlaced = 0;
    bool includeTargets = false;
};

// The marker under the point whose hot spot is nearest: current markers
// first, then targets; indexes from min(dartsPlaced, 2) down to 0; only a
// strictly nearer marker replaces the best, so on a tie the higher index, and
// a dart over a target, wins.
std::optional<MarkerRef> closestMarker(const MarkerSets& sets, const HitScope& scope, QPoint p);
// The same search over one set; 0 when no marker qualifies.
int closestMarkerIndex(const Markers& set, int dartsPlaced, QPoint p);
// The point lies on a visible current marker or target marker.
bool overMarker(const MarkerSets& sets, MarkerSet current, int dartsPlaced, QPoint p);

// Where the hover read-out goes: its bottom-left just above and left of the
// pointer; kept inside the picture's right edge when asked.
QPoint hoverLabelTopLeft(QPoint pointer, QSize label, int pictureWidth, bool keepInside);

} // namespace tavlo
