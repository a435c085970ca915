#include "review/reviewfigures.h"

#include "base/look.h"
#include "practice/runningtotals.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavlo {

std::optional<ReviewArea> reviewAreaOfClick(Ring ring, int number)
{
    switch (ring) {
    case Ring::InnerBull:
    case Ring::OuterBull:
        // Both bulls make one area, kept with ring Single. The number is not looked at for them,
        // so they are settled before the range check below.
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

// Darts that hit are included too: each one gives its offset from the aim point, the input
// fitScatter takes.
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

// The pixels of the layer that hold the colour being painted, a bit each,
// with a margin of pixels off the layer that count as holding it (painting
// there changes nothing). A disc paints only device pixels within `reach`
// columns and rows of the device pixel its centre lies in: one more than
// its radius in device pixels (3 for the dots' radius 2 at a ratio of 1).
class PaintedPixels {
public:
    static constexpr int margin = 64;

    PaintedPixels(const QImage& layer, QRgb pixel, int reach)
        : m_reach(reach), m_rowMargin(2 * reach + 1), m_width(layer.width()), m_height(layer.height()), m_pixel(pixel),
          m_words((m_width + 2 * margin + 63) / 64),
          m_bits(std::size_t(m_words) * std::size_t(m_height + 2 * m_rowMargin), ~quint64(0))
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                mark(layer, x, y);
    }

    // Whether every pixel within reach of (x, y) holds the colour.
    bool allPainted(int x, int y) const
    {
        const int column = x - m_reach + margin;
        const int bitsWide = 2 * m_reach + 1;
        const quint64 span = (quint64(1) << bitsWide) - 1;
        for (int row = y - m_reach; row <= y + m_reach; ++row) {
            const quint64* words = &m_bits[std::size_t(row + m_rowMargin) * std::size_t(m_words)];
            const int word = column / 64;
            const int shift = column % 64;
            quint64 bits = words[word] >> shift;
            if (shift > 64 - bitsWide)
                bits |= words[word + 1] << (64 - shift);
            if ((bits & span) != span)
                return false;
        }
        return true;
    }

    // Reads back the pixels within reach of (x, y) after a disc there.
    void update(const QImage& layer, int x, int y)
    {
        for (int row = std::max(0, y - m_reach); row <= std::min(m_height - 1, y + m_reach); ++row)
            for (int column = std::max(0, x - m_reach); column <= std::min(m_width - 1, x + m_reach); ++column)
                mark(layer, column, row);
    }

private:
    void mark(const QImage& layer, int x, int y)
    {
        const bool painted = reinterpret_cast<const QRgb*>(layer.constScanLine(y))[x] == m_pixel;
        const std::size_t at = std::size_t(x + margin);
        quint64& word = m_bits[std::size_t(y + m_rowMargin) * std::size_t(m_words) + at / 64];
        const quint64 bit = quint64(1) << (at % 64);
        word = painted ? word | bit : word & ~bit;
    }

    int m_reach;
    int m_rowMargin;
    int m_width;
    int m_height;
    QRgb m_pixel;
    int m_words;
    std::vector<quint64> m_bits;
};

template<typename Darts, typename PointOf>
void paintDots(QImage& layer, const Darts& darts, const QColor& colour, double radius, PointOf pointOf)
{
    if (darts.empty() || layer.isNull())
        return;
    if (layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer.convertTo(QImage::Format_ARGB32_Premultiplied);
    // An opaque colour painted over itself leaves the pixel as it was; a
    // colour that is not opaque blends, so each disc counts.
    const bool opaque = colour.alpha() == 255;
    QPainter painter(&layer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (!opaque) {
        for (const auto& d : darts)
            painter.drawEllipse(boardToPicture(pointOf(d)), radius, radius);
        return;
    }
    // The painter works in picture pixels, the test in the layer's own.
    const double ratio = layer.devicePixelRatio();
    const int reach = int(std::ceil(radius * ratio)) + 1;
    if (2 * reach + 1 > 63) {
        for (const auto& d : darts)
            painter.drawEllipse(boardToPicture(pointOf(d)), radius, radius);
        return;
    }
    PaintedPixels painted(layer, qPremultiply(colour.rgba()), reach);
    const double width = layer.width();
    const double height = layer.height();
    for (const auto& d : darts) {
        const QPointF centre = boardToPicture(pointOf(d));
        const QPointF device = centre * ratio;
        // A disc wholly off the layer paints nothing (nor does one at a
        // point that is not a number).
        if (!(device.x() > -reach && device.x() < width + reach && device.y() > -reach
              && device.y() < height + reach))
            continue;
        const int x = int(std::floor(device.x()));
        const int y = int(std::floor(device.y()));
        if (painted.allPainted(x, y))
            continue;
        painter.drawEllipse(centre, radius, radius);
        painted.update(layer, x, y);
    }
}

} // namespace

void paintAreaDots(QImage& layer, const QList<RecordedDart>& darts, const QColor& colour, double radius)
{
    paintDots(layer, darts, colour, radius, [](const RecordedDart& d) { return d.at; });
}

void paintAreaDots(QImage& layer, const std::vector<BoardPoint>& darts, const QColor& colour, double radius)
{
    paintDots(layer, darts, colour, radius, [](BoardPoint at) { return at; });
}

QColor dotOutlineColour(const QColor& dot)
{
    // Of black and white, the one that stands further from the dot.
    const double l = look::relativeLuminance(dot);
    return (1.0 + 0.05) / (l + 0.05) >= (l + 0.05) / 0.05 ? QColor(Qt::white) : QColor(Qt::black);
}

// Adding works because the distance is kept as a sum: 2 darts with 30 and 1 with 60 make 90 over
// 3, an average of 30. Averaging the averages 15 and 60 would give 37.5.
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
