#include "board/boardimage.h"

#include "board/geometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace tavlo {

namespace {

constexpr double boardEdgeRadius = 202.0;
constexpr double surroundRadius = 259.0;
constexpr double numberRadius = 230.0;
constexpr int numberPixelSize = 20;

// Going round the board the beds alternate, and the 20 is black. In the
// counter-clockwise order from 3 o'clock (6, 13, 4, 18, 1, 20, ...) the 20 has
// an odd index, so every number at an odd index has a black bed.
const std::array<bool, 21>& darkNumbers()
{
    static const std::array<bool, 21> dark = [] {
        std::array<bool, 21> d{};
        const auto& order = boardNumbersCounterClockwise();
        for (std::size_t k = 0; k < order.size(); ++k)
            d[static_cast<std::size_t>(order[k])] = (k % 2) == 1;
        return d;
    }();
    return dark;
}

bool hasDarkBed(int number)
{
    return number >= 1 && number <= 20 && darkNumbers()[static_cast<std::size_t>(number)];
}

// The picture point at the centre of the pixel that holds board point (x, y).
QPointF pixelCentre(double x, double y)
{
    return {boardCentre + x + 0.5, boardCentre - y + 0.5};
}

void paintSurroundAndNumbers(QImage& image)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    painter.setPen(Qt::NoPen);
    painter.setBrush(boardcolour::surround);
    painter.drawEllipse(pixelCentre(0.0, 0.0), surroundRadius, surroundRadius);

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(numberPixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(boardcolour::numbers);
    const QFontMetricsF metrics(font);

    for (int number = 1; number <= 20; ++number) {
        const double angle = numberAimAngle(number) * radiansPerDegree;
        const QPointF centre = pixelCentre(numberRadius * std::cos(angle), numberRadius * std::sin(angle));
        const QString text = QString::number(number);
        // Centre the inked shape of the digits, not the text line with its
        // ascent and descent.
        const QRectF ink = metrics.tightBoundingRect(text);
        painter.drawText(centre - ink.center(), text);
    }
}

} // namespace

QColor boardAreaColour(double x, double y)
{
    const DartScore score = pointScore(x, y);
    const Ring ring = pointRing(x, y);
    if (ring == Ring::OffBoard)
        return boardcolour::surround;
    if (score.points() == 0)
        return boardcolour::wire;
    if (ring == Ring::InnerBull)
        return boardcolour::red;
    if (ring == Ring::OuterBull)
        return boardcolour::green;

    const bool dark = hasDarkBed(pointSegment(x, y));
    if (ring == Ring::Single)
        return dark ? boardcolour::darkBed : boardcolour::lightBed;
    return dark ? boardcolour::red : boardcolour::green;
}

QImage renderBoardImage()
{
    QImage image(boardPictureSize, boardPictureSize, QImage::Format_RGB32);
    image.fill(boardcolour::backdrop);
    paintSurroundAndNumbers(image);

    // The scoring area is written pixel by pixel, without any blending, over
    // whatever the painter left there.
    const int reach = static_cast<int>(std::ceil(boardEdgeRadius)) + 1;
    const int first = std::max(0, boardCentre - reach);
    const int last = std::min(boardPictureSize - 1, boardCentre + reach);
    for (int py = first; py <= last; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = first; px <= last; ++px) {
            const BoardPoint p = pictureToBoard(QPointF(px, py));
            if (pointRadius(p.x, p.y) < boardEdgeRadius)
                line[px] = boardAreaColour(p.x, p.y).rgb();
        }
    }
    return image;
}

void paintBoardBeds(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    // The centre of the pixel that shows board point (0, 0).
    const QPointF centre = pixelCentre(0.0, 0.0);
    const auto square = [&](double radius) {
        return QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
    };
    const auto disc = [&](double radius, const QColor& fill) {
        painter.setBrush(fill);
        painter.drawEllipse(centre, radius, radius);
    };
    // Everything the beds leave uncovered inside the board is wire.
    disc(boardEdgeRadius, boardcolour::wire);

    // Both the board's angles and the painter's arcs turn counter-clockwise
    // on the screen from 3 o'clock.
    const auto& segments = segmentBands();
    for (const RingBand& ring : ringBands()) {
        if (ring.ring != Ring::Single && ring.ring != Ring::Double && ring.ring != Ring::Triple)
            continue;
        for (const SegmentBand& band : segments) {
            // The 6 is split at 0 degrees; its last part is painted with its first.
            if (band.number == 0 || band.lower == 0.0)
                continue;
            const double lower = band.lower;
            const double upper = band.upper == 360.0 ? 360.0 + segments.front().upper : band.upper;
            const double sweep = upper - lower;
            const double middle = (lower + upper) / 2.0 * radiansPerDegree;
            const double mid = (ring.lower + ring.upper) / 2.0;
            QPainterPath bed;
            bed.arcMoveTo(square(ring.upper), lower);
            bed.arcTo(square(ring.upper), lower, sweep);
            bed.arcTo(square(ring.lower), upper, -sweep);
            bed.closeSubpath();
            painter.fillPath(bed, boardAreaColour(mid * std::cos(middle), mid * std::sin(middle)));
        }
    }
    // The outer bull, its inner wire, then the inner bull on top.
    const auto band = [](Ring ring) {
        return *std::find_if(ringBands().begin(), ringBands().end(), [&](const RingBand& b) { return b.ring == ring; });
    };
    disc(band(Ring::OuterBull).upper, boardcolour::green);
    disc(band(Ring::OuterBull).lower, boardcolour::wire);
    disc(band(Ring::InnerBull).upper, boardcolour::red);
    painter.restore();
}

QImage renderBoardImage(qreal ratio)
{
    if (ratio == 1.0)
        return renderBoardImage();
    const int device = int(std::ceil(boardPictureSize * ratio));
    QImage image(device, device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(boardcolour::backdrop);
    paintSurroundAndNumbers(image);
    QPainter painter(&image);
    paintBoardBeds(painter);
    return image;
}

const QImage& boardImage(qreal ratio)
{
    if (ratio == 1.0)
        return boardImage();
    // A screen of another ratio is painted for once, when the board first
    // shows on it; the images are kept for the run (a QImage shares its
    // pixels, so the references handed out stay valid).
    static std::mutex guard;
    static std::map<qreal, QImage> painted;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = painted.find(ratio);
    if (found == painted.end())
        found = painted.emplace(ratio, renderBoardImage(ratio)).first;
    return found->second;
}

QImage renderBoardIcon(int size, qreal ratio)
{
    if (ratio == 1.0)
        return renderBoardIcon(size);
    QImage board = boardImage(ratio);
    board.setDevicePixelRatio(1.0);
    QImage round(board.size(), QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    {
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(board));
        painter.drawEllipse(QPointF(boardCentre, boardCentre) * ratio, surroundRadius * ratio, surroundRadius * ratio);
    }
    const int device = int(std::lround(size * ratio));
    QImage icon = round.scaled(device, device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    icon.setDevicePixelRatio(ratio);
    return icon;
}

QImage renderBoardIcon(int size)
{
    // Drawn at full size and scaled down once, so the small icons average the
    // picture's pixels rather than pick some of them.
    QImage round(boardPictureSize, boardPictureSize, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    {
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(boardImage()));
        painter.drawEllipse(QPointF(boardCentre, boardCentre), surroundRadius, surroundRadius);
    }
    return round.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray boardSvg()
{
    // SVG's y axis points down, the board's up.
    const auto at = [](double radius, double degrees) {
        const double a = degrees * radiansPerDegree;
        return QStringLiteral("%1 %2").arg(boardCentre + radius * std::cos(a), 0, 'f', 3)
            .arg(boardCentre - radius * std::sin(a), 0, 'f', 3);
    };
    const auto circle = [](double radius, const QColor& fill) {
        return QStringLiteral("  <circle cx=\"%1\" cy=\"%1\" r=\"%2\" fill=\"%3\"/>\n")
            .arg(boardCentre).arg(radius).arg(fill.name());
    };

    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
               .arg(boardPictureSize);
    svg += circle(surroundRadius, boardcolour::surround);
    // Everything the beds leave uncovered inside the board is wire.
    svg += circle(boardEdgeRadius, boardcolour::wire);

    const auto& segments = segmentBands();
    for (const RingBand& ring : ringBands()) {
        if (ring.ring != Ring::Single && ring.ring != Ring::Double && ring.ring != Ring::Triple)
            continue;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            const SegmentBand& band = segments[k];
            // The 6 is split at 0 degrees; its last part is drawn with its first.
            if (band.number == 0 || band.lower == 0.0)
                continue;
            const double lower = band.lower;
            const double upper = band.upper == 360.0 ? 360.0 + segments.front().upper : band.upper;
            const double middle = (lower + upper) / 2.0 * radiansPerDegree;
            const double mid = (ring.lower + ring.upper) / 2.0;
            const QColor fill = boardAreaColour(mid * std::cos(middle), mid * std::sin(middle));
            svg += QStringLiteral("  <path fill=\"%1\" d=\"M %2 A %3 %3 0 0 0 %4 L %5 A %6 %6 0 0 1 %7 Z\"/>\n")
                       .arg(fill.name(), at(ring.upper, lower))
                       .arg(ring.upper)
                       .arg(at(ring.upper, upper), at(ring.lower, upper))
                       .arg(ring.lower)
                       .arg(at(ring.lower, lower));
        }
    }
    // The outer bull, its inner wire, then the inner bull on top.
    const auto band = [](Ring ring) {
        return *std::find_if(ringBands().begin(), ringBands().end(), [&](const RingBand& b) { return b.ring == ring; });
    };
    svg += circle(band(Ring::OuterBull).upper, boardcolour::green);
    svg += circle(band(Ring::OuterBull).lower, boardcolour::wire);
    svg += circle(band(Ring::InnerBull).upper, boardcolour::red);

    // The digits' middle sits on the number's point, as in the picture: the
    // baseline lies about a third of the size below it.
    for (int number = 1; number <= 20; ++number) {
        const double a = numberAimAngle(number) * radiansPerDegree;
        svg += QStringLiteral("  <text x=\"%1\" y=\"%2\" fill=\"%3\" font-family=\"Liberation Sans, Arial, "
                              "Helvetica, sans-serif\" font-weight=\"bold\" font-size=\"%4\" "
                              "text-anchor=\"middle\">%5</text>\n")
                   .arg(boardCentre + numberRadius * std::cos(a), 0, 'f', 3)
                   .arg(boardCentre - numberRadius * std::sin(a) + 0.36 * numberPixelSize, 0, 'f', 3)
                   .arg(boardcolour::numbers.name())
                   .arg(numberPixelSize)
                   .arg(number);
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

const QImage& boardImage()
{
    static const QImage image = renderBoardImage();
    return image;
}

} // namespace tavlo
