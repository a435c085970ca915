#include "review/reviewboard.h"

#include "board/boardinteraction.h"

namespace tavlo {

void ReviewBoard::hoverBoard(BoardInteraction& board, QPoint p)
{
    const BoardPoint at = board.pointer();
    if (m_pointText) {
        if (const std::optional<QString> text = m_pointText(at)) {
            board.showReadout(*text, p, true);
            return;
        }
    }
    const double r = pointRadius(at.x, at.y);
    const Ring ring = ringOfRadius(r);
    QString area;
    int numberIndex = -1;
    int ringIndex = -1;
    if (r <= 19.0) {
        if (ring == Ring::OuterBull || ring == Ring::InnerBull) {
            area = tr("25/Bull");
            numberIndex = 0;
            ringIndex = 0;
        }
    } else if (ring == Ring::Single || ring == Ring::Double || ring == Ring::Triple) {
        const int n = segmentOfAngle(pointAngle(at.x, at.y));
        if (n != 0) {
            static const QString names[] = {tr("Single/Any "), tr("Double "), tr("Triple ")};
            ringIndex = ring == Ring::Single ? 0 : ring == Ring::Double ? 1 : 2;
            numberIndex = 21 - n;
            area = names[ringIndex] + QString::number(n);
        }
    }
    const int count = numberIndex >= 0 && m_count ? m_count(numberIndex, ringIndex) : 0;
    if (count > 0)
        board.showReadout((count > 1 ? tr("%1 -- %2 darts.") : tr("%1 -- %2 dart.")).arg(area).arg(count), p, true);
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
