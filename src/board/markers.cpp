/*
 * Finds which marker lies under a point of the board picture and places the hover read-out. Both
 * closest-marker functions run the same search, which hands the best distance and its marker on
 * from one set to the next, while overMarker only asks whether anything visible covers the point.
 * Nothing is remembered between calls.
 */
#include "board/markers.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

double hotSpotDistance(const Marker& m, QPoint p)
{
    const QPointF centre = m.rect.center();
    return std::hypot(p.x() - centre.x(), p.y() - centre.y());
}

// Searches one set from the highest index placed so far down to 0.
void searchSet(const Markers& set, MarkerSet which, int dartsPlaced, QPoint p, double& best,
               std::optional<MarkerRef>& found)
{
    // The cap at 2 keeps the index inside the three-marker array once dartsPlaced reaches 3; a
    // negative count searches nothing.
    for (int i = std::min(dartsPlaced, 2); i >= 0; --i) {
        const Marker& m = set[i];
        if (!m.visible || !m.covers(p))
            continue;
        const double d = hotSpotDistance(m, p);
        if (d < best) {
            best = d;
            found = MarkerRef{which, i};
        }
    }
}

} // namespace

void MarkerSets::hideAll()
{
    for (Markers* set : {&playerDarts, &opponentDarts, &targets}) {
        for (Marker& m : *set) {
            m.visible = false;
        }
    }
}

std::optional<MarkerRef> closestMarker(const MarkerSets& sets, const HitScope& scope, QPoint p)
{
    double best = 999.0;
    std::optional<MarkerRef> found;
    searchSet(sets.of(scope.current), scope.current, scope.dartsPlaced, p, best, found);
    if (scope.includeTargets)
        searchSet(sets.targets, MarkerSet::Targets, scope.dartsPlaced, p, best, found);
    return found;
}

int closestMarkerIndex(const Markers& set, int dartsPlaced, QPoint p)
{
    double best = 999.0;
    std::optional<MarkerRef> found;
    // The set named here only fills the MarkerRef, of which just the index is returned, so it need
    // not match the set passed in.
    searchSet(set, MarkerSet::PlayerDarts, dartsPlaced, p, best, found);
    return found ? found->index : 0;
}

bool overMarker(const MarkerSets& sets, MarkerSet current, int dartsPlaced, QPoint p)
{
    for (int i = 0; i <= std::min(dartsPlaced, 2); ++i) {
        const Marker& dart = sets.of(current)[i];
        const Marker& target = sets.targets[i];
        if ((dart.visible && dart.covers(p)) || (target.visible && target.covers(p)))
            return true;
    }
    return false;
}

QPoint hoverLabelTopLeft(QPoint pointer, QSize label, int pictureWidth, bool keepInside)
{
    int left = pointer.x() - 1;
    const int top = pointer.y() - label.height() - 1;
    // With a picture 300 wide and a label 40 wide, a pointer at x 280 first gives 279, which is
    // pulled back to 260.
    if (keepInside && pointer.x() > pictureWidth - label.width())
        left = pictureWidth - label.width();
    return {left, top};
}

} // namespace tavlo
