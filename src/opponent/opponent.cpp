/*
 * Throws the computer's darts in step with its caller: a turn starts the timer, a timeout throws
 * one dart, and the next one waits until the caller reports the last as shown. The turn ends after
 * three darts, when the plan calls it over, or when the plan gives no aim.
 */
#include "opponent/opponent.h"

#include "base/randomsource.h"

namespace tavlo {

namespace {

SkillModel modelFor(SkillLevel level, const std::optional<SkillModel>& profile)
{
    if (level == SkillLevel::You && profile)
        return *profile;
    return fixedSkillModel(level);
}

} // namespace

ComputerOpponent::ComputerOpponent(SkillLevel level, RandomSource& random, std::optional<SkillModel> profile,
                                   QObject* parent)
    : Opponent(parent)
    , m_random(random)
    , m_model(modelFor(level, profile))
{
    m_timer.setInterval(1000);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ComputerOpponent::tick);
}

std::optional<BoardPoint> ComputerOpponent::throwCork()
{
    const ThrowResult t = simulateThrow(m_model, m_random, 0, 0);
    return BoardPoint{t.x, t.y};
}

void ComputerOpponent::throwTurn(TurnPlan plan)
{
    m_plan = std::move(plan);
    m_thrown = 0;
    m_running = true;
    // The first dart follows a tick later.
    m_timer.start();
}

void ComputerOpponent::tick()
{
    if (!m_running)
        return;
    const std::optional<BoardPoint> aim = m_plan.aim ? m_plan.aim(m_thrown) : std::nullopt;
    if (!aim) {
        finish(); // the rest of the turn is withheld
        return;
    }
    const ThrowResult t = simulateThrow(m_model, m_random, aim->x, aim->y);
    // The count is raised before any slot runs, so a slot that calls dartShown() directly finds
    // m_thrown at 1 for the dart sent as index 0.
    emit dartThrown(m_thrown++, BoardPoint{t.x, t.y});
}

void ComputerOpponent::dartShown()
{
    if (!m_running)
        return;
    if (m_thrown >= 3 || (m_plan.over && m_plan.over(m_thrown)))
        finish();
    else
        m_timer.start();
}

void ComputerOpponent::finish()
{
    // Cleared before the signal goes out, so a slot of turnThrown can start the next turn without
    // it being switched off here.
    m_running = false;
    m_timer.stop();
    emit turnThrown(m_thrown);
}

void ComputerOpponent::stop()
{
    m_running = false;
    m_timer.stop();
}

} // namespace tavlo
