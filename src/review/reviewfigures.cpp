#include "review/reviewfigures.h"

#include "practice/runningtotals.h"

#include <QCoreApplication>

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
