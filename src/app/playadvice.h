#pragma once

// The personal checkout advice in Play: the line beside the chart's "Best
// Out" that tells the player at this board where their own darts should go
// when that differs from the chart, and the Coach's Checkouts page, both
// from the advice kept per player.

#include <QObject>
#include <QString>

namespace tavlo {

class AdviceKeeper;
class CheckoutAdvice;
class CheckoutChart;
class Database;
class MatchFlow;
class PlayPanel;
class ReviewMode;
class SharedState;
struct MatchState;

class PlayAdvice : public QObject {
    Q_OBJECT
public:
    struct Parts {
        const SharedState& state;
        const MatchState& match;
        MatchFlow& flow;
        PlayPanel& panel;
        ReviewMode& review;
        Database& db;
        const CheckoutChart& chart;
    };
    PlayAdvice(const Parts& parts, QObject* parent = nullptr);
    ~PlayAdvice() override;

    AdviceKeeper& keeper() { return *m_keeper; }

    // "For your darts: aim T19 (finish now 14%, chart route 11%)" with
    // dartsLeft darts of a turn begun at turnStart and `left` left; empty
    // where the chart's next dart is as good (within a thousandth of a
    // turn) or the chart has no finish.
    static QString adviceLine(const CheckoutAdvice& advice, const CheckoutChart& chart, int left, int dartsLeft,
                              int turnStart);

private:
    // The line for where the turn stands now.
    void refresh();

    Parts m_parts;
    AdviceKeeper* m_keeper = nullptr;
    int m_gameAsked = 0;
    int m_playerAsked = 0;
    bool m_underWay = false;
};

} // namespace tavlo
