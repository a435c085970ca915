#pragma once

#include "review/coach.h"
#include "store/plotdarts.h"

#include <QImage>
#include <QSize>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tavlo {

// An area's plot on a layer of its own (of layerSize picture pixels painted
// for the device pixel ratio, cleared first): the practice darts black,
// then the game darts red, each dot ringed in the colour that contrasts with
// it so that it shows on a bed of its own colour, and the drift of their
// misses once there are driftDartsNeeded of them. It touches nothing but
// what it is given, so it may be drawn on any thread.
struct AreaPlot {
    QImage layer;
    std::optional<Scatter> drift;
    int misses = 0;
};
AreaPlot drawAreaPlot(ReviewArea area, const AreaSpots& spots, QSize layerSize, qreal ratio = 1.0);

// Every area's plot of one player, drawn in advance on a worker from the
// darts read into memory (PlotDarts) and held packed, the pixels that are
// not transparent row by row, so that a click shows the plot at once: the
// layer unpacked is the one drawAreaPlot draws, pixel for pixel.
class DrawnPlots {
public:
    // Nothing when stop() returned true, which it is asked between areas.
    static std::optional<DrawnPlots> draw(const PlotDarts& darts, QSize layerSize,
                                          const std::function<bool()>& stop = {}, qreal ratio = 1.0);

    int playerId() const { return m_playerId; }
    // The bytes the packed plots hold.
    std::size_t heldBytes() const;
    // The area's plot on a layer of layerSize; nothing when it was drawn from
    // other darts than those the file keeps figures of (darts recorded or
    // removed since tell by their number), on a layer of another size or
    // ratio, or for a target no click chooses.
    std::optional<AreaPlot> plot(ReviewArea area, const KeptAreaFigures& kept, QSize layerSize,
                                 qreal ratio = 1.0) const;

private:
    struct Packed {
        // Per run of pixels: its row and column, then its length.
        std::vector<quint32> runs;
        std::vector<QRgb> pixels;
        std::optional<Scatter> drift;
        int misses = 0;
        std::size_t practiceDarts = 0;
        std::size_t gameDarts = 0;
    };
    int m_playerId = 0;
    QSize m_size;
    qreal m_ratio = 1.0;
    // [number index][ring index] as AreaCounts.
    std::array<std::array<Packed, 3>, 21> m_areas;
};

} // namespace tavlo
