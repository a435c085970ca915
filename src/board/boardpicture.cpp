#include "board/boardpicture.h"

#include "app/look.h"
#include "app/version.h"
#include "board/boardimage.h"
#include "board/markerpictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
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
    l->adjustSize();
    return l;
}

} // namespace

BoardPicture::BoardPicture(QWidget* parent)
    : QWidget(parent)
    , m_board(boardImage())
    , m_drawings(520, 520, QImage::Format_ARGB32_Premultiplied)
{
    setObjectName(QStringLiteral("Picture1"));
    setAccessibleName(QStringLiteral("Dartboard"));
    setFixedSize(520, 520);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_drawings.fill(Qt::transparent);
    for (int i = 0; i < flightPictureCount; ++i) {
        m_blueFlights[i] = flightPicture(Flights::Blue, i);
        m_blackFlights[i] = flightPicture(Flights::Black, i);
    }
    for (int i = 0; i < 3; ++i)
        m_targetPictures[i] = targetPicture(i);

    // The product name and version near the top-left corner.
    auto* brand = boardLabel(this, QStringLiteral("lblBrand"), QStringLiteral("\"Tavlo!\""), look::brandFont());
    brand->move(8, 6);
    auto* version = boardLabel(this, QStringLiteral("lblVersion"), QStringLiteral("v") + QLatin1String(versionString), look::brandFont());
    version->move(8, 6 + brand->height());

    lblNetworkActive = boardLabel(this, QStringLiteral("lblNetworkActive"), QStringLiteral("Network Connection Active"),
                                  look::captionFont());
    lblNetworkActive->move(6, 520 - lblNetworkActive->height() - 4);
    lblNetworkActive->hide();

    ScoreHoverText = new QLabel(this);
    ScoreHoverText->setObjectName(QStringLiteral("ScoreHoverText"));
    ScoreHoverText->setTextFormat(Qt::PlainText);
    ScoreHoverText->setFont(look::captionFont());
    ScoreHoverText->setStyleSheet(QStringLiteral("color: black; background: #ffffe1; border: 1px solid black;"
                                                 " padding: 0px 2px;"));
    ScoreHoverText->setAttribute(Qt::WA_TransparentForMouseEvents);
    ScoreHoverText->hide();

    rstatTitleLabel = boardLabel(this, QStringLiteral("rstatTitleLabel"), QStringLiteral("This Round"), look::captionFont());
    rstatsText = boardLabel(this, QStringLiteral("rstatsText"), QString(), look::controlFont());
    ostatTitleLabel = boardLabel(this, QStringLiteral("ostatTitleLabel"), QStringLiteral("Overall"), look::captionFont());
    ostatsText = boardLabel(this, QStringLiteral("ostatsText"), QString(), look::controlFont());
    rstatTitleLabel->move(520 - 110, 6);
    rstatsText->move(520 - 110, 6 + rstatTitleLabel->height());
    ostatTitleLabel->move(520 - 110, 520 - 90);
    ostatsText->move(520 - 110, 520 - 90 + ostatTitleLabel->height());
    showSummaryLabels(false);
}

void BoardPicture::showSummary(const QString& thisRound, const QString& overall)
{
    rstatsText->setText(thisRound);
    ostatsText->setText(overall);
    for (QLabel* l : {rstatTitleLabel, rstatsText, ostatTitleLabel, ostatsText})
        l->adjustSize();
    const int right = width() - 6;
    rstatTitleLabel->move(right - rstatTitleLabel->width(), 6);
    rstatsText->move(right - rstatsText->width(), rstatTitleLabel->geometry().bottom() + 1);
    ostatsText->move(right - ostatsText->width(), height() - 4 - ostatsText->height());
    ostatTitleLabel->move(right - ostatTitleLabel->width(), ostatsText->y() - ostatTitleLabel->height() - 1);
    showSummaryLabels(true);
}

void BoardPicture::showSummaryLabels(bool shown)
{
    for (QLabel* l : {rstatTitleLabel, rstatsText, ostatTitleLabel, ostatsText}) {
        l->setVisible(shown);
        l->setEnabled(shown);
    }
}

std::array<QRect, 4> BoardPicture::statisticsLabelRects() const
{
    auto shown = [this](const QLabel* l) { return l->isVisibleTo(this) ? l->geometry() : QRect(); };
    return {shown(rstatTitleLabel), shown(rstatsText), shown(ostatTitleLabel), shown(ostatsText)};
}

void BoardPicture::setMarkers(const MarkerSets* markers)
{
    m_markers = markers;
    update();
}

void BoardPicture::showHover(const QString& text, QPoint pointer, bool keepInside)
{
    ScoreHoverText->setText(text);
    ScoreHoverText->adjustSize();
    ScoreHoverText->move(hoverLabelTopLeft(pointer, ScoreHoverText->size(), width(), keepInside));
    ScoreHoverText->show();
    ScoreHoverText->raise();
}

void BoardPicture::hideHover()
{
    ScoreHoverText->hide();
}

void BoardPicture::clearDrawings()
{
    m_drawings.fill(Qt::transparent);
    update();
}

void BoardPicture::paintEvent(QPaintEvent*)
{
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
    for (const auto& [set, pictures] : {std::pair{&m_markers->cpips, &m_blackFlights},
                                        std::pair{&m_markers->pips, &m_blueFlights}}) {
        for (const Marker& m : *set) {
            if (m.visible)
                p.drawImage(m.rect.topLeft(), (*pictures)[std::clamp(m.picture, 0, flightPictureCount - 1)]);
        }
    }
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    if (m_takesClicks)
        emit pressed(event->position().toPoint(), event->button());
}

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

void BoardPicture::leaveEvent(QEvent*)
{
    if (m_takesClicks)
        emit pointerLeft();
}

} // namespace tavlo
