#pragma once

#include "review/coach.h"
#include "store/plotdarts.h"

#include <QImage>
#include <QSize>

#include <optional>

namespace tavlo {

// An area's plot on a layer of its own (of layerSize, cleared first): the
// practice darts black, then the game darts red, and the drift of their
// misses once there are driftDartsNeeded of them. It touches nothing but
// what it is given, so it may be drawn on any thread.
struct AreaPlot {
    QImage layer;
    std::optional<Scatter> drift;
    int misses = 0;
};
AreaPlot drawAreaPlot(ReviewArea area, const AreaSpots& spots, QSize layerSize);

} // namespace tavlo
