/*
 * Draws the dartboard as a stack of layers and passes the pointer on as signals. The board and
 * marker pictures are painted once for a device pixel ratio and kept, so a repaint just copies
 * them: board, drawings, targets, then darts. Markers are read through a borrowed pointer at each
 * repaint, while the texts are child labels lying above the picture. Those labels let the mouse
 * through, so the board also answers for their tooltips.
 */
#include "board/boardpicture.h"

#include "base/look.h"
#include "base/version.h"
#include "board/boardimage.h"
#include "board/elidedlabel.h"
#include "board/geometry.h"
#include "board/markerpictures.h"

#include <QLabel>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavlo {

namespace {

QLabel* boardLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText); // the summaries name the opponent as typed
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(look::text.name()));
    // Everything lying on the board leaves the pointer to the board itself.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // No layout sizes these labels and the constructor places some by their height, so the size
    // must fit the text already here.
    l->adjustSize();
    return l;
}

// The widest a summary may lie over the board; a longer line, a long name,
// is cut with "…".
constexpr int summaryRoom = 160;

ElidedLabel* summaryLabel(QWidget* parent, const QString& objectName)
{
    auto* l = new ElidedLabel(parent);
    l->setObjectName(objectName);
    l->setFont(look::controlFont());
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(look::text.name()));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The size is rounded up at a fractional ratio: 520 x 1.33 = 691.6 gives 692 device pixels. With
// the ratio set, painters on the layer work in picture pixels. The fill is needed because a new
// QImage holds uninitialised pixels.
QImage transparentLayer(qreal ratio)
{
    const int device = int(std::ceil(boardPictureSize * ratio));
    QImage layer(device, device, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    return layer;
}

} // namespace

void BoardPicture::paintPicturesFor(qreal ratio)
{
    // m_ratio starts at 0, so the constructor's call gets past this and paints the first set.
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    m_board = boardImage(ratio);
    // Both flight arrays have 12 places, so flightPictureCount must not exceed 12.
    for (int i = 0; i < flightPictureCount; ++i) {
        m_blueFlights[i] = flightPicture(Flights::Blue, i, ratio);
        m_blackFlights[i] = flightPicture(Flights::Black, i, ratio);
    }
    for (int i = 0; i < 3; ++i)
        m_targetPictures[i] = targetPicture(i, ratio);
}

BoardPicture::BoardPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("boardPicture"));
    setAccessibleName(tr("Dartboard"));
    setFixedSize(520, 520);
    setMouseTracking(true);
    // Qt then skips clearing the background, so the board image that paintEvent draws first has to
    // cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    paintPicturesFor(devicePixelRatioF());
    // Has to follow paintPicturesFor, which sets m_ratio; with the initial 0 the layer would have
    // no pixels.
    m_drawings = transparentLayer(m_ratio);

    // The product name and version near the top-left corner.
    auto* brand = boardLabel(this, QStringLiteral("brandLabel"), QStringLiteral("\"Tavlo!\""), look::brandFont());
    brand->move(8, 6);
    auto* version = boardLabel(this, QStringLiteral("versionLabel"), QStringLiteral("v") + QLatin1String(versionString), look::brandFont());
    version->move(8, 6 + brand->height());

    m_networkActiveLabel
        = boardLabel(this, QStringLiteral("networkActiveLabel"), tr("Network Connection Active"), look::captionFont());
    m_networkActiveLabel->move(6, 520 - m_networkActiveLabel->height() - 4);
    m_networkActiveLabel->hide();

    m_hoverLabel = new QLabel(this);
    m_hoverLabel->setObjectName(QStringLiteral("hoverLabel"));
    m_hoverLabel->setTextFormat(Qt::PlainText);
    m_hoverLabel->setFont(look::captionFont());
    m_hoverLabel->setStyleSheet(QStringLiteral("color: black; background: #ffffe1; border: 1px solid black;"
                                               " padding: 0px 2px;"));
    m_hoverLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hoverLabel->hide();

    m_roundTitleLabel = boardLabel(this, QStringLiteral("roundTitleLabel"), tr("This Round"), look::captionFont());
    m_roundSummaryLabel = summaryLabel(this, QStringLiteral("roundSummaryLabel"));
    m_overallTitleLabel = boardLabel(this, QStringLiteral("overallTitleLabel"), tr("Overall"), look::captionFont());
    m_overallSummaryLabel = summaryLabel(this, QStringLiteral("overallSummaryLabel"));
    m_roundTitleLabel->move(520 - 110, 6);
    m_roundSummaryLabel->move(520 - 110, 6 + m_roundTitleLabel->height());
    m_overallTitleLabel->move(520 - 110, 520 - 90);
    m_overallSummaryLabel->move(520 - 110, 520 - 90 + m_overallTitleLabel->height());
    showSummaryLabels(false);
}

void BoardPicture::showSummary(const QString& thisRound, const QString& overall)
{
    m_roundSummaryLabel->setFullText(thisRound);
    m_overallSummaryLabel->setFullText(overall);
    // Sizes come first, because the places below are worked out from them. The right edge is 520 -
    // 6 = 514, so a summary 160 wide starts at x = 354.
    for (ElidedLabel* l : {m_roundSummaryLabel, m_overallSummaryLabel})
        l->fitWidth(summaryRoom);
    for (QLabel* l : {m_roundTitleLabel, m_overallTitleLabel})
        l->adjustSize();
    const int right = width() - 6;
    m_roundTitleLabel->move(right - m_roundTitleLabel->width(), 6);
    m_roundSummaryLabel->move(right - m_roundSummaryLabel->width(), m_roundTitleLabel->geometry().bottom() + 1);
    // The lower pair is built upwards from the bottom edge: the summary first, then its title, so
    // a taller summary pushes the title up.
    m_overallSummaryLabel->move(right - m_overallSummaryLabel->width(), height() - 4 - m_overallSummaryLabel->height());
    m_overallTitleLabel->move(right - m_overallTitleLabel->width(),
                              m_overallSummaryLabel->y() - m_overallTitleLabel->height() - 1);
    showSummaryLabels(true);
}

bool BoardPicture::event(QEvent* event)
{
    // The labels on the board let the pointer through to it; the board
    // shows their tooltips, the whole of a cut summary.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (ElidedLabel* l : {m_roundSummaryLabel, m_overallSummaryLabel}) {
            if (l->isVisible() && l->geometry().contains(help->pos())) {
                QToolTip::showText(help->globalPos(), l->toolTip(), this, l->geometry());
                return true;
            }
        }
        // Over neither summary, an old tip is taken down and the ignored event goes on to the
        // parent widget.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void BoardPicture::showSummaryLabels(bool shown)
{
    for (QLabel* l : std::initializer_list<QLabel*>{m_roundTitleLabel, m_roundSummaryLabel, m_overallTitleLabel,
                                                     m_overallSummaryLabel}) {
        l->setVisible(shown);
        l->setEnabled(shown);
    }
}

std::array<QRect, 4> BoardPicture::statisticsLabelRects() const
{
    // isVisibleTo disregards whether the board itself is on screen, so labels switched on count as
    // shown even before the window is.
    auto shown = [this](const QLabel* l) { return l->isVisibleTo(this) ? l->geometry() : QRect(); };
    return {shown(m_roundTitleLabel), shown(m_roundSummaryLabel), shown(m_overallTitleLabel),
            shown(m_overallSummaryLabel)};
}

// Keeps the pointer, not a copy: the set must live as long as it is set here, and null draws no
// markers. After a change inside the set, a repaint has to be asked for again.
void BoardPicture::setMarkers(const MarkerSets* markers)
{
    m_markers = markers;
    update();
}

void BoardPicture::showHover(const QString& text, QPoint pointer, bool keepInside)
{
    m_hoverLabel->setText(text);
    m_hoverLabel->adjustSize();
    m_hoverLabel->move(hoverLabelTopLeft(pointer, m_hoverLabel->size(), width(), keepInside));
    m_hoverLabel->show();
    m_hoverLabel->raise();
}

void BoardPicture::hideHover()
{
    m_hoverLabel->hide();
}

void BoardPicture::clearDrawings()
{
    // drawingLayer lets a caller replace the layer, and paintEvent leaves it alone when the screen
    // changes, so the layer's own ratio is compared, not m_ratio.
    if (m_drawings.devicePixelRatio() == drawingRatio())
        m_drawings.fill(Qt::transparent);
    else
        m_drawings = transparentLayer(drawingRatio());
    update();
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    // Moved to a screen of another ratio, the board is painted for it once.
    paintPicturesFor(devicePixelRatioF());
    QPainter p(this);
    p.drawImage(0, 0, m_board);
    p.drawImage(0, 0, m_drawings);
    if (!m_markers)
        return;
    // Targets lie under the darts; the player's darts over the opponent's.
    for (int i = 0; i < 3; ++i) {
        if (m_markers->targets[i].visible)
            p.drawImage(m_markers->targets[i].rect.topLeft(), m_targetPictures[i]);
    }
    for (const auto& [set, pictures] : {std::pair{&m_markers->opponentDarts, &m_blackFlights},
                                        std::pair{&m_markers->playerDarts, &m_blueFlights}}) {
        for (const Marker& m : *set) {
            // A picture index out of range is held to the nearest valid one, so -1 draws picture 0
            // instead of reading outside the array.
            if (m.visible)
                p.drawImage(m.rect.topLeft(), (*pictures)[std::clamp(m.picture, 0, flightPictureCount - 1)]);
        }
    }
}

// The base handler is not called, so the press stays accepted and does not reach the parent, even
// with clicks off. toPoint rounds: 259.6 becomes 260.
void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    if (m_takesClicks)
        emit pressed(event->position().toPoint(), event->button());
}

// Qt keeps sending the mouse here from press to release, so the point may lie outside 0 to 519.
void BoardPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_takesClicks)
        emit released(event->position().toPoint(), event->button());
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (m_takesClicks)
        emit pointerMoved(event->position().toPoint());
}

// The hover label is not hidden here; it stays until hideHover is called.
void BoardPicture::leaveEvent(QEvent*)
{
    if (m_takesClicks)
        emit pointerLeft();
}

} // namespace tavlo
