#pragma once

#include "match/markingmode.h"
#include "store/reviewstore.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace tavlo {

// Review mode on the board: a click on a scoring area asks for its plot,
// and the read-out names the area under the pointer with the darts aimed at
// it, or shows what the view on the board tells of the point.
class ReviewBoard : public MarkingMode {
    Q_DECLARE_TR_FUNCTIONS(tavlo::ReviewBoard)
public:
    explicit ReviewBoard(const MatchState& match)
        : MarkingMode(match)
    {
    }

    // A click on a scoring area (ring, segment number).
    void setPlotter(std::function<void(Ring ring, int number)> plot) { m_plot = std::move(plot); }
    // Recorded darts aimed at an area.
    void setAreaCount(std::function<int(ReviewArea area)> count) { m_count = std::move(count); }
    // A read-out of its own for the point under the pointer, in place of the
    // area count (the Coach view's expected score); none for the count.
    void setPointText(std::function<std::optional<QString>(BoardPoint at)> text) { m_pointText = std::move(text); }

    void hoverBoard(BoardInteraction& board, QPoint p) override;
    void click(BoardInteraction& board, QPoint p) override;

private:
    // The area as the hover names it: "Single/Any 6", "Triple 20", "25/Bull".
    static QString hoverName(ReviewArea area);

    std::function<void(Ring, int)> m_plot;
    std::function<int(ReviewArea)> m_count;
    std::function<std::optional<QString>(BoardPoint)> m_pointText;
};

} // namespace tavlo
