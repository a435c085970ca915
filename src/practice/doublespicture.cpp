/*
 * Shows the analysed doubles as arrows on a small board and as rows of a table.
 * DoublesWindow::setFigures hands the same list to both: the picture keeps it and repaints, while
 * the table is rewritten at once. The picture works in board units throughout, and only the
 * table's offsets follow the inch or centimetre setting. The static toPicture and arrowEnd hold
 * the geometry that paintEvent draws from.
 */
#include "practice/doublespicture.h"

#include "base/look.h"
#include "board/boardimage.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tavlo {

namespace {

// Rounds to a whole percentage: 1 miss of 3 gives 33.3 and shows as 33%. Each share is rounded by
// itself, so a row's shares need not add up to 100.
QString shareText(double share)
{
    return QStringLiteral("%1%").arg(std::lround(100.0 * share));
}

QString doubleName(int value)
{
    return value == bullNumber ? DoublesWindow::tr("Bull") : DoublesWindow::tr("D%1").arg(value);
}

} // namespace

DoublesPicture::DoublesPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("doublesPicture"));
    setFixedSize(side, side);
}

void DoublesPicture::setFigures(const QList<DoubleAnalysis>& figures)
{
    m_figures = figures;
    update();
}

// Maps the point to the full-size board picture first and then shrinks the result to the widget's
// side.
QPointF DoublesPicture::toPicture(BoardPoint p)
{
    const double scale = double(side) / boardPictureSize;
    const QPointF full = boardToPicture(p);
    return {full.x() * scale, full.y() * scale};
}

// Scales only the offset, not the aim point: a mean offset of 10 units to the right ends 30 units
// right of the aim. The bull's aim is the board's centre.
QPointF DoublesPicture::arrowEnd(const DoubleAnalysis& figure)
{
    const BoardPoint aim = figure.value == bullNumber ? BoardPoint{} : aimPoint(TargetRing::Double, figure.value);
    return toPicture({aim.x + arrowScale * figure.meanOffset.x, aim.y + arrowScale * figure.meanOffset.y});
}

void DoublesPicture::paintEvent(QPaintEvent*)
{
    // The small board is painted for the screen's device pixel ratio, once
    // per ratio.
    if (m_board.isNull() || m_board.devicePixelRatio() != devicePixelRatioF())
        m_board = renderBoardIcon(side, devicePixelRatioF());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawImage(0, 0, m_board);
    for (const DoubleAnalysis& f : m_figures) {
        if (f.darts == 0)
            continue;
        const BoardPoint aim = f.value == bullNumber ? BoardPoint{} : aimPoint(TargetRing::Double, f.value);
        const QPointF from = toPicture(aim);
        const QPointF to = arrowEnd(f);
        // The aim point as a ring, the arrow in a colour the board has none of.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(from, 2.5, 2.5);
        const QColor arrow(0x20, 0xa0, 0xff);
        p.setPen(QPen(arrow, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        const double dx = to.x() - from.x();
        const double dy = to.y() - from.y();
        const double length = std::hypot(dx, dy);
        // An arrow this short keeps only its line: the head is 6 pixels long, and a length of 0
        // has no direction to divide by.
        if (length < 3)
            continue;
        const double ux = dx / length;
        const double uy = dy / length;
        QPainterPath head;
        head.moveTo(to);
        // The head's base lies 6 pixels back from the tip and 3 to either side, along the
        // perpendicular of the unit vector. For an arrow to the right (ux 1, uy 0) the corners are
        // at (-6, -3) and (-6, 3) from the tip.
        head.lineTo(to.x() - 6 * ux + 3 * uy, to.y() - 6 * uy - 3 * ux);
        head.lineTo(to.x() - 6 * ux - 3 * uy, to.y() - 6 * uy + 3 * ux);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(arrow);
        p.drawPath(head);
    }
}

DoublesWindow::DoublesWindow(QWidget* parent)
    // Owned by the window the panel lies in, not by the panel, so that it
    // takes the desktop's colours rather than the panel's.
    : QWidget(parent ? parent->window() : nullptr, Qt::Tool)
{
    setObjectName(QStringLiteral("doublesWindow"));
    setWindowTitle(tr("Doubles"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(6);
    // Made without a parent; the window's layout gives it one when it is added, so the window
    // deletes it. The table is handled the same way.
    m_picture = new DoublesPicture;
    box->addWidget(m_picture, 0, Qt::AlignHCenter);
    auto* caption = look::textLabel(tr("Arrows: mean offset of the darts, drawn %1 times as long.")
                                        .arg(DoublesPicture::arrowScale));
    caption->setWordWrap(true);
    box->addWidget(caption);
    // The seven columns here, the header labels and the cells in setFigures must agree in number
    // and order.
    m_table = new QTableWidget(0, 7);
    m_table->setObjectName(QStringLiteral("doublesTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("Double"), tr("Darts"), tr("Hits"), tr("Inside"), tr("Outside"), tr("Beside"), tr("Mean offset")});
    m_table->setToolTip(tr("Inside, Outside and Beside: the shares of the misses that landed inside the "
                           "double ring, beyond it, and in the neighbouring numbers."));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumHeight(200);
    box->addWidget(m_table, 1);
    resize(430, 560);
}

void DoublesWindow::setFigures(const QList<DoubleAnalysis>& figures, bool useCentimeters)
{
    m_picture->setFigures(figures);
    m_table->setRowCount(int(figures.size()));
    for (int row = 0; row < figures.size(); ++row) {
        const DoubleAnalysis& f = figures[row];
        const double length = std::hypot(f.meanOffset.x, f.meanOffset.y);
        // A length of 0 has no direction, so the angle is left out; an entry without darts gets an
        // empty cell.
        const QString offset = f.darts == 0 ? QString()
            : length == 0                   ? formatDistance(0, useCentimeters)
                                            : tr("%1 at %2").arg(formatDistance(length, useCentimeters),
                                                                 formatAngle(pointAngle(f.meanOffset.x, f.meanOffset.y)));
        const QString cells[] = {doubleName(f.value),
                                 QString::number(f.darts),
                                 QString::number(f.hits),
                                 shareText(f.insideShare()),
                                 shareText(f.outsideShare()),
                                 shareText(f.neighbourShare()),
                                 offset};
        for (int column = 0; column < 7; ++column) {
            // The table owns the item and deletes the one it replaces, so repeated calls do not
            // pile up items.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }
}

} // namespace tavlo
