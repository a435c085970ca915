/*
 * Paints an area's darts and their drift on a transparent layer, and keeps such layers packed for
 * every area of one player. draw() paints each area, then stores its runs of set pixels with the
 * dart counts; plot() copies those runs back onto a clear layer. The two must agree on the order
 * of numbers and rings and on how a run is written.
 */
#include "review/areaplot.h"

#include "review/coachpanel.h"
#include "review/reviewfigures.h"

#include <QPainter>

#include <cmath>
#include <cstring>
#include <utility>

namespace tavlo {

namespace {

QImage clearLayer(QSize size, qreal ratio)
{
    // Rounded up so that a fractional ratio cuts nothing off: 101 pixels at 1.5 make 152.
    QImage layer(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the packing takes a pixel of 0 for an untouched
    // one.
    layer.fill(Qt::transparent);
    return layer;
}

} // namespace

AreaPlot drawAreaPlot(ReviewArea area, const AreaSpots& spots, QSize layerSize, qreal ratio)
{
    AreaPlot plot{clearLayer(layerSize, ratio), std::nullopt, 0};
    // Each colour's rings first, then its dots over them: a cluster of dots
    // keeps its dots whole inside one ring around it all.
    for (const auto& [darts, colour] : {std::pair{&spots.practice, QColor(Qt::black)},
                                        std::pair{&spots.game, QColor(240, 0, 0)}}) {
        paintAreaDots(plot.layer, *darts, dotOutlineColour(colour), areaDotOutlineRadius);
        paintAreaDots(plot.layer, *darts, colour, areaDotRadius);
    }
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
        // Painted last, over the dots; the painter ends with this block, before the layer is
        // handed back.
        QPainter painter(&plot.layer);
        paintDrift(painter, aim, *plot.drift);
    }
    return plot;
}

std::optional<DrawnPlots> DrawnPlots::draw(const PlotDarts& darts, QSize layerSize, const std::function<bool()>& stop,
                                           qreal ratio)
{
    DrawnPlots drawn;
    drawn.m_playerId = darts.playerId();
    drawn.m_size = layerSize;
    drawn.m_ratio = ratio;
    for (int index = 0; index < 21; ++index) {
        // The bull comes first, then 20 down to 1: index 1 is 20 and index 20 is 1.
        const int number = index == 0 ? bullNumber : 21 - index;
        for (const TargetRing ring : {TargetRing::Single, TargetRing::Double, TargetRing::Triple}) {
            // The bull is an area of ring Single only.
            if (number == bullNumber && ring != TargetRing::Single)
                continue;
            // A stop gives up the areas already drawn as well.
            if (stop && stop())
                return std::nullopt;
            const ReviewArea area{ring, number};
            const AreaSpots& spots = darts.area(area);
            const AreaPlot plot = drawAreaPlot(area, spots, layerSize, ratio);
            Packed& packed = drawn.m_areas[std::size_t(index)][std::size_t(ring == TargetRing::Single ? 0
                                                                            : ring == TargetRing::Double ? 1 : 2)];
            packed.drift = plot.drift;
            packed.misses = plot.misses;
            packed.practiceDarts = spots.practice.size();
            packed.gameDarts = spots.game.size();
            for (int y = 0; y < plot.layer.height(); ++y) {
                const QRgb* row = reinterpret_cast<const QRgb*>(plot.layer.constScanLine(y));
                for (int x = 0; x < plot.layer.width();) {
                    // In a premultiplied format a fully transparent pixel is 0 in its colours too,
                    // so one comparison finds it.
                    if (row[x] == 0) {
                        ++x;
                        continue;
                    }
                    const int first = x;
                    while (x < plot.layer.width() && row[x] != 0)
                        packed.pixels.push_back(row[x++]);
                    // Row 5, column 10 packs as 5 * 65536 + 10 = 327690; the column has to stay
                    // below 65536, or it would run into the row's bits.
                    packed.runs.push_back(quint32(y) << 16 | quint32(first));
                    packed.runs.push_back(quint32(x - first));
                }
            }
            packed.runs.shrink_to_fit();
            packed.pixels.shrink_to_fit();
        }
    }
    return drawn;
}

std::size_t DrawnPlots::heldBytes() const
{
    // The Packed entries lie inside the object, so only what their vectors hold on the heap is
    // added.
    std::size_t bytes = sizeof(*this);
    for (const auto& numbers : m_areas)
        for (const Packed& packed : numbers)
            bytes += packed.runs.capacity() * sizeof(quint32) + packed.pixels.capacity() * sizeof(QRgb);
    return bytes;
}

std::optional<AreaPlot> DrawnPlots::plot(ReviewArea area, const KeptAreaFigures& kept, QSize layerSize,
                                         qreal ratio) const
{
    const int index = areaNumberIndex(area.number);
    if (index < 0 || layerSize != m_size || ratio != m_ratio || (area.number == bullNumber && area.ring != TargetRing::Single))
        return std::nullopt;
    const Packed& packed = m_areas[std::size_t(index)][std::size_t(area.ring == TargetRing::Single ? 0
                                                                   : area.ring == TargetRing::Double ? 1 : 2)];
    // Compared apart, so that one practice dart more and one game dart fewer do not pass for no
    // change.
    if (packed.practiceDarts != std::size_t(kept.practice.darts) || packed.gameDarts != std::size_t(kept.game.darts))
        return std::nullopt;
    AreaPlot plot{clearLayer(m_size, m_ratio), packed.drift, packed.misses};
    const QRgb* pixels = packed.pixels.data();
    // An area with nothing painted has no runs and comes back as the clear layer.
    for (std::size_t i = 0; i + 1 < packed.runs.size(); i += 2) {
        const int y = int(packed.runs[i] >> 16);
        const int x = int(packed.runs[i] & 0xffff);
        const std::size_t length = packed.runs[i + 1];
        std::memcpy(reinterpret_cast<QRgb*>(plot.layer.scanLine(y)) + x, pixels, length * sizeof(QRgb));
        // The pixels of the runs lie end to end in the order of the runs, so their place needs no
        // storing.
        pixels += length;
    }
    return plot;
}

} // namespace tavlo
