#pragma once

#include <QLabel>
#include <QString>

namespace tavlo {

// A plain-text label for names and other typed texts that may be longer than
// the room it has: each line is cut with "…" to the label's width, again at
// every resize, and the whole text is its tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }
    // The width the whole text would take, margins included.
    int fullTextWidth() const;
    // Takes the whole text's width up to `room`, and its lines' height; a
    // label outside a layout is sized so, shown or not.
    void fitWidth(int room);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
};

} // namespace tavlo
