#include "review/areaplot.h"

#include "review/coachpanel.h"
#include "review/reviewfigures.h"

#include <QPainter>

namespace tavlo {

AreaPlot drawAreaPlot(ReviewArea area, const AreaSpots& spots, QSize layerSize)
{
    AreaPlot plot{QImage(layerSize, QImage::Format_ARGB32_Premultiplied), std::nullopt, 0};
    plot.layer.fill(Qt::transparent);
    paintAreaDots(plot.layer, spots.practice, Qt::black);
    paintAreaDots(plot.layer, spots.game, QColor(240, 0, 0));
    // Where each dart landed less the aim point, practice darts first.
    const BoardPoint aim = reviewAimPoint(area);
    std::vector<BoardPoint> misses;
    misses.reserve(spots.practice.size() + spots.game.size());
    for (const std::vector<BoardPoint>* darts : {&spots.practice, &spots.game})
        for (const BoardPoint& at : *darts)
            misses.push_back({at.x - aim.x, at.y - aim.y});
    plot.misses = int(misses.size());
    if (misses.size() >= std::size_t(driftDartsNeeded))
        plot.drift = fitScatter(misses);
    if (plot.drift) {
        QPainter painter(&plot.layer);
        paintDrift(painter, aim, *plot.drift);
    }
    return plot;
}

} // namespace tavlo
