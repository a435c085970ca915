/*
 * Answers the pointer in review mode: hovering shows a read-out and a click asks for an area's
 * plot. The callbacks may be unset, so they are tested before use.
 */
#include "review/reviewboard.h"

#include "board/boardinteraction.h"
#include "review/reviewfigures.h"

namespace tavlo {

QString ReviewBoard::hoverName(ReviewArea area)
{
    // Comes before the ring, because a bull area carries the ring Single and would otherwise read
    // as a single.
    if (area.number == bullNumber)
        return tr("25/Bull");
    switch (area.ring) {
    case TargetRing::Single:
        return tr("Single/Any %1").arg(area.number);
    case TargetRing::Double:
        return tr("Double %1").arg(area.number);
    case TargetRing::Triple:
        return tr("Triple %1").arg(area.number);
    }
    return QString();
}

void ReviewBoard::hoverBoard(BoardInteraction& board, QPoint p)
{
    const BoardPoint at = board.pointer();
    // A text for the point wins over the count; without one the area is looked up as usual.
    if (m_pointText) {
        if (const std::optional<QString> text = m_pointText(at)) {
            board.showReadout(*text, p, true);
            return;
        }
    }
    const Ring ring = ringOfRadius(pointRadius(at.x, at.y));
    const std::optional<ReviewArea> area = reviewAreaOfClick(ring, segmentOfAngle(pointAngle(at.x, at.y)));
    // No area or no counter counts as 0, which hides the read-out of an earlier point.
    const int count = area && m_count ? m_count(*area) : 0;
    if (count > 0)
        board.showReadout((count > 1 ? tr("%1 -- %2 darts.") : tr("%1 -- %2 dart."))
                              .arg(hoverName(*area), QString::number(count)),
                          p, true);
    else
        board.hideReadout();
}

void ReviewBoard::click(BoardInteraction& board, QPoint)
{
    board.hideReadout();
    const BoardPoint at = board.pointer();
    const Ring ring = ringOfRadius(pointRadius(at.x, at.y));
    if (ring != Ring::Wire && ring != Ring::OffBoard && m_plot)
        m_plot(ring, segmentOfAngle(pointAngle(at.x, at.y)));
}

} // namespace tavlo
