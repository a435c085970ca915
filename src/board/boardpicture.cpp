#include "board/boardpicture.h"

#include "app/look.h"
#include "board/boardimage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace tavlo {

namespace {

QLabel* boardLabel(QWidget* parent, const QString& objectName, const QString& text, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(look::text.name()));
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

    // The product name and version near the top-left corner.
    auto* brand = boardLabel(this, QStringLiteral("lblBrand"), QStringLiteral("\"Tavlo!\""), look::brandFont());
    brand->move(8, 6);
    auto* version = boardLabel(this, QStringLiteral("lblVersion"), QStringLiteral("v1.0"), look::brandFont());
    version->move(8, 6 + brand->height());

    lblNetworkActive = boardLabel(this, QStringLiteral("lblNetworkActive"), QStringLiteral("Network Connection Active"),
                                  look::captionFont());
    lblNetworkActive->move(520 - lblNetworkActive->width() - 6, 520 - lblNetworkActive->height() - 4);
    lblNetworkActive->hide();

    ScoreHoverText = new QLabel(this);
    ScoreHoverText->setObjectName(QStringLiteral("ScoreHoverText"));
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

void BoardPicture::showSummaryLabels(bool shown)
{
    for (QLabel* l : {rstatTitleLabel, rstatsText, ostatTitleLabel, ostatsText}) {
        l->setVisible(shown);
        l->setEnabled(shown);
    }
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
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    if (m_takesClicks && event->button() == Qt::LeftButton)
        emit pressed(event->position().toPoint());
}

void BoardPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_takesClicks && event->button() == Qt::LeftButton)
        emit released(event->position().toPoint());
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->position().toPoint());
}

} // namespace tavlo
