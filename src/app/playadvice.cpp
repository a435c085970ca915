#include "app/playadvice.h"

#include "base/sharedstate.h"
#include "board/geometry.h"
#include "match/checkoutchart.h"
#include "match/matchflow.h"
#include "match/matchstate.h"
#include "match/playpanel.h"
#include "review/advicekeeper.h"
#include "review/aimoutcomes.h"
#include "review/checkoutadvice.h"
#include "review/reviewmode.h"

namespace tavlo {

PlayAdvice::PlayAdvice(const Parts& parts, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
    , m_keeper(new AdviceKeeper(parts.db, parts.chart, this))
{
    m_keeper->setObjectName(QStringLiteral("adviceKeeper"));
    parts.review.setAdviceKeeper(m_keeper);
    // After each dart marked, moved or taken back, and at every step of
    // the game.
    connect(&parts.flow, &MatchFlow::markersChanged, this, &PlayAdvice::refresh);
    connect(&parts.panel, &PlayPanel::buttonsShown, this, &PlayAdvice::refresh);
    connect(m_keeper, &AdviceKeeper::adviceReady, this, &PlayAdvice::refresh);
}

PlayAdvice::~PlayAdvice() = default;

QString PlayAdvice::adviceLine(const CheckoutAdvice& advice, const CheckoutChart& chart, int left, int dartsLeft,
                               int turnStart)
{
    if (left < 2 || left > 170 || left > turnStart || turnStart > adviceHighestScore || dartsLeft < 1
        || dartsLeft > 3)
        return {};
    const Route route = chart.route(OutRule::Double, left);
    if (route.isEmpty())
        return {};
    const int aim = advice.aimIndexAt(left, dartsLeft, turnStart);
    if (aim < 0 || std::size_t(aim) >= advice.aims().size())
        return {};
    const DartScore bed = advice.aims()[std::size_t(aim)].target.bed;
    // Where the chart's dart is as good, to a thousandth of a turn, the
    // chart stands.
    if (bed == route.first() || advice.costsNextToNothing(route.first(), left, dartsLeft, turnStart))
        return {};
    return tr("For your darts: aim %1 (finish now %2, chart route %3)")
        .arg(aimName(bed), chanceText(advice.finishChanceAt(left, dartsLeft, turnStart)),
             chanceText(std::max(advice.chartFinishChanceAt(left, dartsLeft), 0.0)));
}

void PlayAdvice::refresh()
{
    const MatchState& match = m_parts.match;
    const GameOptions& options = match.options;
    const bool x01DoubleOut = match.gameUnderWay() && isX01(options.game) && options.doubleOut;
    const int player = m_parts.state.currentPlayerId;
    // A new game or leg brings the kept advice up to date: the darts of
    // the last one may have changed the fit. Never on every dart.
    const bool starting = match.gameUnderWay() && !m_underWay;
    m_underWay = match.gameUnderWay();
    if (x01DoubleOut && (starting || m_parts.flow.gameId() != m_gameAsked || player != m_playerAsked)) {
        m_gameAsked = m_parts.flow.gameId();
        m_playerAsked = player;
        m_keeper->refresh(player);
    }
    QString line;
    const auto kept = m_keeper->advice(player);
    // Only for the player at this board, marking their own darts.
    if (x01DoubleOut && match.phase == MatchPhase::Marking && match.side == Side::Player && kept && kept->advice) {
        const QList<int> history = m_parts.flow.scoreHistory()[std::size_t(sideIndex(Side::Player))];
        const auto after = m_parts.flow.x01LeftAfterMarked(Side::Player);
        if (!history.isEmpty() && after && after->second && match.dartsPlaced < 3)
            line = adviceLine(*kept->advice, m_parts.chart, after->first, 3 - match.dartsPlaced, history.last());
    }
    m_parts.panel.setAdviceText(line);
}

} // namespace tavlo
