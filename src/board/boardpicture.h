#pragma once

#include "board/elidedlabel.h"
#include "board/markers.h"

#include <QImage>
#include <QWidget>

#include <array>

class QLabel;

namespace tavlo {

// The board picture: the painted 520 x 520 dartboard that all three modes
// share, the layer that Review mode plots on, and the labels lying on it. It
// only shows and forwards; what a click means belongs to the mode.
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
    // The layer drawn over the board, for plotting: 520 x 520 picture
    // pixels, painted for the screen's device pixel ratio (drawingRatio).
    // A layer put here of another ratio is shown scaled.
    QImage& drawingLayer() { return m_drawings; }
    // The device pixel ratio the board is painted for.
    qreal drawingRatio() const { return devicePixelRatioF(); }

    // The labels lying on the board.
    QLabel* hoverLabel() const { return m_hoverLabel; }
    QLabel* networkActiveLabel() const { return m_networkActiveLabel; }
    QLabel* roundTitleLabel() const { return m_roundTitleLabel; }
    ElidedLabel* roundSummaryLabel() const { return m_roundSummaryLabel; }
    QLabel* overallTitleLabel() const { return m_overallTitleLabel; }
    ElidedLabel* overallSummaryLabel() const { return m_overallSummaryLabel; }

    // The four summary labels of a game (This Round, Overall).
    void showSummaryLabels(bool shown);
    // Fills and shows them: "This Round" at the top right, "Overall" at the
    // bottom right.
    void showSummary(const QString& thisRound, const QString& overall);
    // Their rectangles; a null rectangle for each label that is hidden.
    std::array<QRect, 4> statisticsLabelRects() const;

    // The markers to draw; they lie over the board and its drawings.
    void setMarkers(const MarkerSets* markers);

    // The hover read-out: shown with its bottom-left just above the
    // pointer, held inside the right edge when asked.
    void showHover(const QString& text, QPoint pointer, bool keepInside);
    void hideHover();

signals:
    // Picture pixel positions of the pointer; sent only while the board takes
    // clicks.
    void pressed(QPoint picturePoint, Qt::MouseButton button);
    void released(QPoint picturePoint, Qt::MouseButton button);
    void pointerMoved(QPoint picturePoint);
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The board and the marker pictures, painted again when the screen's
    // device pixel ratio is not the one they were painted for.
    void paintPicturesFor(qreal ratio);

    qreal m_ratio = 0.0;
    QImage m_board;
    QImage m_drawings;
    bool m_takesClicks = false;
    const MarkerSets* m_markers = nullptr;
    std::array<QImage, 12> m_blueFlights;
    std::array<QImage, 12> m_blackFlights;
    std::array<QImage, 3> m_targetPictures;
    QLabel* m_hoverLabel = nullptr;
    QLabel* m_networkActiveLabel = nullptr;
    QLabel* m_roundTitleLabel = nullptr;
    ElidedLabel* m_roundSummaryLabel = nullptr;
    QLabel* m_overallTitleLabel = nullptr;
    ElidedLabel* m_overallSummaryLabel = nullptr;
};

} // namespace tavlo
