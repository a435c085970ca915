#include "review/reviewfigures.h"

#include "practice/runningtotals.h"

#include <QCoreApplication>
#include <QPainter>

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
    if (dart.number != area.number)
        return false;
    switch (area.ring) {
    case TargetRing::Single:
        return true;
    case TargetRing::Double:
        return dart.multiplier == 2;
    case TargetRing::Triple:
        return dart.multiplier == 3;
    }
    return false;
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

void paintAreaCells(QImage& layer, const std::vector<KeptCell>& cells, const QColor& colour)
{
    if (cells.empty() || layer.isNull())
        return;
    // A disc centred in one of a pixel's 16 squares covers the same pixels
    // about that pixel wherever the pixel lies: what each of them covers is
    // painted once, as bits of the 8 x 8 pixels from 3 up and left of it.
    constexpr int reach = 3;
    const QPointF middle = boardToPicture({0.5, 0.5});
    const int originX = int(std::floor(middle.x()));
    const int originY = int(std::floor(middle.y()));
    static const std::array<quint64, 16> covers = [originX, originY] {
        std::array<quint64, 16> masks{};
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
                        masks[std::size_t(square)] |= quint64(1) << (y * 8 + x);
        }
        return masks;
    }();
    if (layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb pixel = qPremultiply(colour.rgba());
    const int width = layer.width();
    const int height = layer.height();
    uchar* const bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    for (const KeptCell& cell : cells) {
        quint64 covered = 0;
        for (unsigned squares = cell.squares; squares != 0; squares &= squares - 1)
            covered |= covers[std::size_t(std::countr_zero(squares))];
        // Board y runs upwards, picture y downwards.
        const int left = originX + cell.pixel.x() - reach;
        const int top = originY - cell.pixel.y() - reach;
        for (; covered != 0; covered &= covered - 1) {
            const int at = std::countr_zero(covered);
            const int x = left + at % 8;
            const int y = top + at / 8;
            if (x >= 0 && y >= 0 && x < width && y < height)
                reinterpret_cast<QRgb*>(bits + y * stride)[x] = pixel;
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
