#include "board/markerpictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavlo {

namespace {

constexpr double pi = 3.14159265358979323846;

// The middle of the hot-spot pixel: a marker's hot spot lies on the pixel at
// half its width and height, so that pixel is where the shaft end is centred.
constexpr double dartCentre = dartMarkerSize / 2 + 0.5;
constexpr double targetCentre = targetMarkerSize / 2 + 0.5;

struct FlightColours {
    QColor face;
    QColor deepFace;   // the face towards the board, away from the light
    QColor outline;
    QColor rim;        // the trailing edge nearest the eye
};

FlightColours flightColours(Flights set)
{
    if (set == Flights::Blue)
        return {QColor(0x2e, 0x72, 0xe6), QColor(0x14, 0x3e, 0x9a), QColor(0x08, 0x1c, 0x4c),
                QColor(0xb4, 0xd2, 0xff)};
    return {QColor(0x2a, 0x2a, 0x2e), QColor(0x06, 0x06, 0x08), QColor(0xd8, 0xd8, 0xd8),
            QColor(0xff, 0xff, 0xff)};
}

// A flight seen from the side: it stands out from the shaft by `span` at the
// trailing edge, keeps that for `straight` along the shaft and then narrows to
// `waist` at `length`, where it meets the shaft towards the point.
struct FlightProfile {
    double span;
    double straight;
    double length;
    double waist;
    double hollow;     // how far the sloping edge curves in towards the shaft
};

// How a picture is turned and shaped; the index picks small differences so
// that consecutive darts do not look stamped out.
struct DartPose {
    double turn;       // degrees, the first flight's direction
    double lean;       // degrees, the direction the dart's point lies in
    double leanAmount; // picture pixels of sideways shift per pixel of depth
    FlightProfile profile;
};

DartPose dartPose(Flights set, int index)
{
    static constexpr std::array<double, 4> spans{18.0, 20.0, 19.0, 21.0};
    static constexpr std::array<double, 3> straights{6.0, 9.0, 4.0};
    static constexpr std::array<double, 5> leanShifts{0.0, 9.0, -7.0, 4.0, -11.0};
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, flightPictureCount - 1));
    const double setTurn = set == Flights::Blue ? 0.0 : 3.75;

    DartPose pose;
    pose.turn = 45.0 + setTurn + 7.5 * static_cast<double>(i);
    pose.lean = -62.0 + leanShifts[i % leanShifts.size()];
    pose.leanAmount = 0.30 + 0.03 * static_cast<double>(i % 3);
    pose.profile.span = spans[i % spans.size()];
    pose.profile.straight = straights[i % straights.size()];
    pose.profile.length = 25.0 + static_cast<double>((i * 5) % 4);
    pose.profile.waist = 2.0 + 0.5 * static_cast<double>(i % 2);
    pose.profile.hollow = (i % 4 == 1) ? 3.5 : 1.5;
    return pose;
}

// Screen direction of an angle counter-clockwise from 3 o'clock; y grows down.
QPointF direction(double degrees)
{
    const double a = degrees * pi / 180.0;
    return {std::cos(a), -std::sin(a)};
}

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Looking along a leaning dart: the flights' spread across the lean is seen
// in full, along the lean it is foreshortened, and depth along the shaft
// slides sideways in the direction of the lean.
class DartView {
public:
    explicit DartView(const DartPose& pose)
        : leanDir_(direction(pose.lean)), leanAmount_(pose.leanAmount)
    {
    }

    // r out from the shaft in screen direction u, z along the shaft from the
    // trailing end towards the board.
    QPointF project(QPointF u, double r, double z) const
    {
        constexpr double foreshortening = 0.82;
        const QPointF spread = u * r;
        const QPointF squeezed = spread - leanDir_ * ((1.0 - foreshortening) * dot(spread, leanDir_));
        return QPointF(dartCentre, dartCentre) + squeezed + leanDir_ * (leanAmount_ * z);
    }

    QPointF leanDirection() const { return leanDir_; }

private:
    QPointF leanDir_;
    double leanAmount_;
};

constexpr double shaftRadius = 1.5;

QPainterPath flightOutline(const DartView& view, QPointF u, const FlightProfile& p)
{
    QPainterPath path;
    path.moveTo(view.project(u, shaftRadius, 0.0));
    path.lineTo(view.project(u, p.span, 0.0));
    path.lineTo(view.project(u, p.span - 0.5, p.straight));
    const double midZ = (p.straight + p.length) / 2.0;
    const double midR = (p.span + p.waist) / 2.0 - p.hollow;
    path.quadTo(view.project(u, midR, midZ), view.project(u, p.waist, p.length));
    path.lineTo(view.project(u, shaftRadius, p.length));
    path.closeSubpath();
    return path;
}

void paintFlight(QPainter& painter, const DartView& view, QPointF u, const FlightProfile& p,
                 const FlightColours& colours)
{
    // Flights facing the light (from the upper left) are a little brighter.
    const QPointF light = direction(125.0);
    const QPointF faceNormal(-u.y(), u.x());
    const double lit = std::abs(dot(faceNormal, light));
    const int lighter = 100 + static_cast<int>(std::lround(28.0 * lit));

    constexpr int faceAlpha = 195;
    QColor face = colours.face.lighter(lighter);
    QColor deep = colours.deepFace;
    face.setAlpha(faceAlpha);
    deep.setAlpha(faceAlpha);

    QLinearGradient shade(view.project(u, p.span * 0.5, 0.0), view.project(u, p.span * 0.5, p.length));
    shade.setColorAt(0.0, face);
    shade.setColorAt(1.0, deep);

    const QPainterPath outline = flightOutline(view, u, p);
    QColor edge = colours.outline;
    edge.setAlpha(220);
    painter.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(outline);

    // The trailing edge is nearest the eye and catches the light.
    QColor rim = colours.rim;
    rim.setAlpha(150 + static_cast<int>(std::lround(90.0 * lit)));
    painter.setPen(QPen(rim, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(view.project(u, shaftRadius + 1.5, 0.0), view.project(u, p.span - 0.5, 0.0));
}

void paintShaftEnd(QPainter& painter)
{
    const QPointF centre(dartCentre, dartCentre);
    constexpr double radius = 3.6;

    QRadialGradient metal(centre - QPointF(1.2, 1.2), radius * 1.6);
    metal.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    metal.setColorAt(0.45, QColor(0xc8, 0xcc, 0xd2));
    metal.setColorAt(1.0, QColor(0x60, 0x64, 0x6a));
    painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.0));
    painter.setBrush(metal);
    painter.drawEllipse(centre, radius, radius);

    // The hollow of the shaft marks the exact point.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x18, 0x18, 0x18));
    painter.drawEllipse(centre, 0.9, 0.9);
}

QImage transparentImage(int width, int height, qreal ratio)
{
    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage flightPicture(Flights set, int index, qreal ratio)
{
    QImage image = transparentImage(dartMarkerSize, dartMarkerSize, ratio);
    const DartPose pose = dartPose(set, index);
    const DartView view(pose);
    const FlightColours colours = flightColours(set);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The shaft behind the flights, running down towards the point.
    const QPointF centre(dartCentre, dartCentre);
    const QPointF shaftFar = centre + view.leanDirection() * (pose.leanAmount * pose.profile.length);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x34, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, shaftFar);

    // Far flights first: those whose depth slides away from their spread.
    std::array<QPointF, 4> spreads;
    for (int k = 0; k < 4; ++k)
        spreads[static_cast<std::size_t>(k)] = direction(pose.turn + 90.0 * k);
    std::sort(spreads.begin(), spreads.end(), [&](QPointF a, QPointF b) {
        return dot(a, view.leanDirection()) > dot(b, view.leanDirection());
    });
    for (const QPointF& u : spreads)
        paintFlight(painter, view, u, pose.profile, colours);

    paintShaftEnd(painter);
    return image;
}

QImage targetPicture(int index, qreal ratio)
{
    QImage image = transparentImage(targetMarkerSize, targetMarkerSize, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    static const std::array<QColor, 3> colours{QColor(0xff, 0xe0, 0x20), QColor(0x20, 0xe8, 0xff),
                                               QColor(0xff, 0x3c, 0xf0)};
    const int i = std::clamp(index, 0, 2);
    const QPointF centre(targetCentre, targetCentre);

    // Each mark has its own colour and its own shape: ring, diamond, square.
    QPainterPath mark;
    if (i == 0) {
        mark.addEllipse(centre, 5.0, 5.0);
    } else if (i == 1) {
        constexpr double r = 6.0;
        mark.moveTo(centre + QPointF(0, -r));
        mark.lineTo(centre + QPointF(r, 0));
        mark.lineTo(centre + QPointF(0, r));
        mark.lineTo(centre + QPointF(-r, 0));
        mark.closeSubpath();
    } else {
        mark.addRect(QRectF(centre - QPointF(4.5, 4.5), centre + QPointF(4.5, 4.5)));
    }

    const QColor dark(0x10, 0x10, 0x10);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    painter.setPen(QPen(colours[static_cast<std::size_t>(i)], 2.0, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(mark);

    painter.setPen(QPen(dark, 0.8));
    painter.setBrush(colours[static_cast<std::size_t>(i)]);
    painter.drawEllipse(centre, 1.7, 1.7);
    return image;
}

QImage cricketHashPicture(int count, qreal ratio)
{
    constexpr int width = 24;
    constexpr int height = 20;
    QImage image = transparentImage(width, height, ratio);

    const int marks = std::clamp(count, 1, 3);
    const QPointF centre(width / 2.0, height / 2.0);
    // Half a stroke's length along each axis; inside the circle the cross is
    // smaller so that it stays clear of the ring.
    const double reach = marks == 3 ? 3.9 : 5.5;
    const QPointF rising(reach, -reach);
    const QPointF falling(reach, reach);

    QPainterPath mark;
    mark.moveTo(centre - rising);
    mark.lineTo(centre + rising);
    if (marks >= 2) {
        mark.moveTo(centre - falling);
        mark.lineTo(centre + falling);
    }
    if (marks == 3)
        mark.addEllipse(centre, 8.2, 8.2);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // A thin dark edge under the light stroke keeps the mark readable on the
    // olive score panel.
    painter.setPen(QPen(QColor(0x20, 0x20, 0x00), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    painter.setPen(QPen(QColor(0xff, 0xff, 0x80), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    return image;
}

} // namespace tavlo
