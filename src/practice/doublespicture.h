#pragma once

#include "practice/doublesanalysis.h"

#include <QImage>
#include <QList>
#include <QWidget>

class QTableWidget;

namespace tavlo {

// A small board with an arrow for each double played: from the double's
// aim point along the mean offset of its darts, drawn larger than life so
// that an offset of a few millimetres can be seen.
class DoublesPicture : public QWidget {
    Q_OBJECT
public:
    // The arrow is this many times the offset.
    static constexpr double arrowScale = 3.0;
    static constexpr int side = 220;

    explicit DoublesPicture(QWidget* parent = nullptr);

    void setFigures(const QList<DoubleAnalysis>& figures);
    const QList<DoubleAnalysis>& figures() const { return m_figures; }

    // Where a board point lies on the picture, and where an arrow ends.
    static QPointF toPicture(BoardPoint p);
    static QPointF arrowEnd(const DoubleAnalysis& figure);

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_board;
    QList<DoubleAnalysis> m_figures;
};

// The Doubles picture and a table of each double's figures, in a small
// window of its own beside the main one.
class DoublesWindow : public QWidget {
    Q_OBJECT
public:
    explicit DoublesWindow(QWidget* parent = nullptr);

    // The figures, with the offsets in inches or centimetres.
    void setFigures(const QList<DoubleAnalysis>& figures, bool useCentimeters);

    DoublesPicture* picture() const { return m_picture; }
    QTableWidget* table() const { return m_table; }

private:
    DoublesPicture* m_picture = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace tavlo
