#include "board/elidedlabel.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

// A tooltip shows markup when its text looks like markup; a typed text is
// escaped so that it is always shown as typed.
QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The layout gives the room; the text never widens it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    setToolTip(text.isEmpty() ? QString() : plainToolTip(text));
    elide();
}

int ElidedLabel::fullTextWidth() const
{
    // The style sheet may set the font; it is read once polished.
    ensurePolished();
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& line : m_fullText.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins margins = contentsMargins();
    return int(std::ceil(widest)) + 1 + margins.left() + margins.right() + 2 * margin();
}

void ElidedLabel::fitWidth(int room)
{
    // A hidden label is told of its new size only when shown: it is cut now.
    resize(std::min(fullTextWidth(), room), sizeHint().height());
    elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide()
{
    ensurePolished();
    const QFontMetricsF metrics(font());
    const qreal room = std::max(0, contentsRect().width() - 2 * margin());
    QStringList lines = m_fullText.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room)
            line = metrics.elidedText(line, Qt::ElideRight, room);
    }
    const QString shown = lines.join(QLatin1Char('\n'));
    if (shown != text())
        setText(shown);
}

} // namespace tavlo
