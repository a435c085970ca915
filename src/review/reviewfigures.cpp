#include "review/reviewfigures.h"

#include "practice/runningtotals.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace tavlo {

std::optional<ReviewArea> reviewAreaOfClick(Ring ring, int number)
{
    switch (ring) {
    case Ring::InnerBull:
    case Ring::OuterBull:
        return ReviewArea{TargetRing::Single, bullNumber};
    case Ring::Single:
    case Ring::Double:
    case Ring::Triple:
        break;
    case Ring::Wire:
    case Ring::OffBoard:
        return std::nullopt;
    }
    // Number 0 is the wire between two numbers.
    if (number < 1 || number > 20)
        return std::nullopt;
    const TargetRing target = ring == Ring::Single ? TargetRing::Single
                              : ring == Ring::Double ? TargetRing::Double
                                                     : TargetRing::Triple;
    return ReviewArea{target, number};
}

BoardPoint reviewAimPoint(ReviewArea area)
{
    return aimPoint(area.ring, area.number);
}

bool reviewHit(ReviewArea area, DartScore dart)
{
    return hitsTarget(dart, area.ring, area.number);
}

QString reviewAreaName(ReviewArea area)
{
    if (area.number == bullNumber)
        return QStringLiteral(" ") + QCoreApplication::translate("ReviewFigures", "25/Bull");
    QString ringWord;
    switch (area.ring) {
    case TargetRing::Single:
        ringWord = QCoreApplication::translate("ReviewFigures", "Any");
        break;
    case TargetRing::Double:
        ringWord = QCoreApplication::translate("ReviewFigures", "Double");
        break;
    case TargetRing::Triple:
        ringWord = QCoreApplication::translate("ReviewFigures", "Triple");
        break;
    }
    return ringWord + QLatin1Char(' ') + QString::number(area.number);
}

AreaFigures areaFigures(ReviewArea area, const QList<RecordedDart>& darts)
{
    const BoardPoint aim = reviewAimPoint(area);
    AreaFigures figures;
    for (const RecordedDart& d : darts) {
        ++figures.darts;
        if (reviewHit(area, d.score))
            ++figures.hits;
        figures.distanceSum += std::hypot(d.at.x - aim.x, d.at.y - aim.y);
    }
    return figures;
}

std::vector<BoardPoint> areaMisses(ReviewArea area, const AreaRecord& record)
{
    const BoardPoint aim = reviewAimPoint(area);
    std::vector<BoardPoint> misses;
    misses.reserve(std::size_t(record.practice.size() + record.game.size()));
    for (const QList<RecordedDart>* darts : {&record.practice, &record.game})
        for (const RecordedDart& d : *darts)
            misses.push_back({d.at.x - aim.x, d.at.y - aim.y});
    return misses;
}

AreaFigures areaFigures(const KeptAreaColumn& kept)
{
    return {kept.darts, kept.hits, kept.distanceSum};
}

namespace {

constexpr double dotRadius = 2.0;

void paintDot(QPainter& painter, BoardPoint at)
{
    painter.drawEllipse(boardToPicture(at), dotRadius, dotRadius);
}

} // namespace

void paintAreaDots(QImage& layer, const QList<RecordedDart>& darts, const QColor& colour)
{
    QPainter painter(&layer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const RecordedDart& d : darts)
        paintDot(painter, d.at);
}

const DotStamps& dotStamps()
{
    // A disc centred in one of a pixel's 16 squares covers the same pixels
    // about that pixel wherever the pixel lies: what each of them covers is
    // worked out once, as bits of the 8 x 8 pixels from 3 up and left of it.
    constexpr int reach = 3;
    static const DotStamps stamps = [] {
        DotStamps made;
        const QPointF middle = boardToPicture({0.5, 0.5});
        const int originX = int(std::floor(middle.x()));
        const int originY = int(std::floor(middle.y()));
        made.left = originX - reach;
        made.top = originY - reach;
        for (int square = 0; square < 16; ++square) {
            QImage stamp(8, 8, QImage::Format_ARGB32_Premultiplied);
            stamp.fill(Qt::transparent);
            const QPointF centre = boardToPicture({((square % 4) + 0.5) / 4.0, ((square / 4) + 0.5) / 4.0});
            QPainter painter(&stamp);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QPointF(reach + centre.x() - originX, reach + centre.y() - originY), dotRadius,
                                dotRadius);
            painter.end();
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (qAlpha(stamp.pixel(x, y)) != 0)
                        made.covers[std::size_t(square)] |= quint64(1) << (y * 8 + x);
        }
        return made;
    }();
    return stamps;
}

namespace {

constexpr int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

std::vector<TileStamp> tileStamps()
{
    const DotStamps& dots = dotStamps();
    std::vector<TileStamp> stamps;
    for (int phase = 0; phase < plotTileSize * plotTileSize; ++phase) {
        // Picture x of the stamp's left column less 16 x (numbered x / 16),
        // and picture y of its top row plus 16 x (numbered y / 16).
        const int left = dots.left - keptCellOffset + phase / plotTileSize;
        const int top = dots.top + keptCellOffset - phase % plotTileSize;
        for (int square = 0; square < 16; ++square) {
            const std::size_t first = stamps.size();
            for (quint64 covered = dots.covers[std::size_t(square)]; covered != 0; covered &= covered - 1) {
                const int at = std::countr_zero(covered);
                const int x = left + at % 8;
                const int y = top + at / 8;
                const int across = floorDiv(x, plotTileSize);
                const int down = floorDiv(y, plotTileSize);
                const int row = y - down * plotTileSize;
                auto same = std::find_if(stamps.begin() + qsizetype(first), stamps.end(), [&](const TileStamp& s) {
                    return s.across == across && s.down == down;
                });
                if (same == stamps.end()) {
                    stamps.push_back({phase, square, across, down, {}});
                    same = stamps.end() - 1;
                }
                same->pixels[std::size_t(row / 4)] |= quint64(1) << ((row % 4) * 16 + (x - across * plotTileSize));
            }
        }
    }
    return stamps;
}

namespace {

// One colour written straight into the pixels of a layer, leaving those off
// it alone.
class LayerPixels {
public:
    LayerPixels(QImage& layer, const QColor& colour)
    {
        if (layer.format() != QImage::Format_ARGB32_Premultiplied)
            layer.convertTo(QImage::Format_ARGB32_Premultiplied);
        m_pixel = qPremultiply(colour.rgba());
        m_width = layer.width();
        m_height = layer.height();
        m_bits = layer.bits();
        m_stride = layer.bytesPerLine();
    }
    void set(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            reinterpret_cast<QRgb*>(m_bits + y * m_stride)[x] = m_pixel;
    }

private:
    QRgb m_pixel = 0;
    int m_width = 0;
    int m_height = 0;
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
};

} // namespace

void paintAreaCells(QImage& layer, const std::vector<KeptCell>& cells, const QColor& colour)
{
    if (cells.empty() || layer.isNull())
        return;
    const DotStamps& dots = dotStamps();
    LayerPixels pixels(layer, colour);
    for (const KeptCell& cell : cells) {
        quint64 covered = 0;
        for (unsigned squares = cell.squares; squares != 0; squares &= squares - 1)
            covered |= dots.covers[std::size_t(std::countr_zero(squares))];
        // Board y runs upwards, picture y downwards.
        const int left = dots.left + cell.pixel.x();
        const int top = dots.top - cell.pixel.y();
        for (; covered != 0; covered &= covered - 1) {
            const int at = std::countr_zero(covered);
            pixels.set(left + at % 8, top + at / 8);
        }
    }
}

void paintAreaTiles(QImage& layer, const std::vector<KeptTile>& tiles, const QColor& colour)
{
    if (tiles.empty() || layer.isNull())
        return;
    LayerPixels pixels(layer, colour);
    for (const KeptTile& tile : tiles) {
        const int left = (tile.tile % plotTilesAcross) * plotTileSize;
        const int top = (tile.tile / plotTilesAcross) * plotTileSize;
        for (int quarter = 0; quarter < plotTileQuarters; ++quarter) {
            for (quint64 painted = tile.pixels[std::size_t(quarter)]; painted != 0; painted &= painted - 1) {
                const int at = std::countr_zero(painted);
                pixels.set(left + at % 16, top + quarter * 4 + at / 16);
            }
        }
    }
}

AreaFigures operator+(const AreaFigures& a, const AreaFigures& b)
{
    return {a.darts + b.darts, a.hits + b.hits, a.distanceSum + b.distanceSum};
}

AreaFigureTexts areaFigureTexts(const AreaFigures& figures, bool useCentimeters)
{
    AreaFigureTexts texts;
    texts.darts = QString::number(figures.darts);
    texts.hits = QString::number(figures.hits);
    texts.hitPercent = hitPercentText(figures.hits, figures.darts, true);
    texts.distance = figures.darts > 0 ? formatDistance(figures.distanceSum / figures.darts, useCentimeters)
                                       : QCoreApplication::translate("ReviewFigures", "N/A");
    return texts;
}

} // namespace tavlo
