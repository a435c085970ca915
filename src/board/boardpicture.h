#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace tavlo {

// The board picture (Picture1): the painted 520 x 520 dartboard that all three
// modes share, the layer that Review mode plots on, and the labels lying on
// it. It only shows and forwards; what a click means belongs to the mode.
class BoardPicture : public QWidget {
    Q_OBJECT
public:
    explicit BoardPicture(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {520, 520}; }

    // Whether clicks on the board reach the mode (the picture itself stays
    // visible and keeps its labels either way).
    void setTakesClicks(bool takes) { m_takesClicks = takes; }
    bool takesClicks() const { return m_takesClicks; }

    // Removes everything drawn over the board (the plots of Review mode).
    void clearDrawings();
    // The layer drawn over the board, for plotting.
    QImage& drawingLayer() { return m_drawings; }

    QLabel* ScoreHoverText = nullptr;
    QLabel* lblNetworkActive = nullptr;
    QLabel* rstatTitleLabel = nullptr;
    QLabel* rstatsText = nullptr;
    QLabel* ostatTitleLabel = nullptr;
    QLabel* ostatsText = nullptr;

    // The four summary labels of a game (This Round, Overall).
    void showSummaryLabels(bool shown);

signals:
    // Picture pixel positions of the pointer.
    void pressed(QPoint picturePoint);
    void released(QPoint picturePoint);
    void pointerMoved(QPoint picturePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_board;
    QImage m_drawings;
    bool m_takesClicks = false;
};

} // namespace tavlo
