#include "board/boardimage.h"

#include "board/geometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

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

const QImage& boardImage()
{
    static const QImage image = renderBoardImage();
    return image;
}

} // namespace tavlo
