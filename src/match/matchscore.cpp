/*
 * Works out where a match stands from the format, the cork winner and the ordered list of leg
 * winners. The questions about the score replay that list through standing(), so there are no
 * running totals to keep in step, and taking a leg back just drops the last entry.
 */
#include "match/matchscore.h"

#include <QCoreApplication>

namespace tavlo {

MatchScore::MatchScore(MatchFormat format, Side corkWinner) : m_format(format), m_corkWinner(corkWinner) {}

MatchScore::Standing MatchScore::standing() const
{
    Standing s;
    for (const Side w : m_winners) {
        const int i = sideIndex(w);
        ++s.legs[i];
        ++s.totalLegs[i];
        if (s.legs[i] < m_format.legs)
            continue;
        if (m_format.sets == 0) {
            s.winner = w;
            break;
        }
        // First to 2 legs and 2 sets, with legs won A A B B A A: the sets go A, B, A, and the
        // sixth leg ends the match. The deciding set's legs are not cleared, so the final score
        // still shows them.
        ++s.sets[i];
        if (s.sets[i] >= m_format.sets) {
            s.winner = w;
            break;
        }
        ++s.set;
        s.legs = {};
    }
    return s;
}

int MatchScore::set() const
{
    return standing().set + 1;
}

int MatchScore::leg() const
{
    const Standing s = standing();
    // At 1-1 this is leg 3; a match won 2-1 also stays at leg 3.
    return s.legs[0] + s.legs[1] + (s.winner ? 0 : 1);
}

Side MatchScore::starter() const
{
    const Standing s = standing();
    // Within a set the throw alternates from the set's first leg, whose
    // thrower alternates from set to set.
    const int legInSet = s.legs[0] + s.legs[1];
    // The second set (s.set 1) at 0-0 is one turn away, so the cork loser begins it, however many
    // legs the first set took.
    const int turnsAway = m_format.sets == 0 ? legInSet : s.set + legInSet;
    return turnsAway % 2 == 0 ? m_corkWinner : otherSide(m_corkWinner);
}

void MatchScore::legWon(Side winner)
{
    if (!over())
        m_winners.push_back(winner);
}

void MatchScore::legTakenBack()
{
    if (!m_winners.empty())
        m_winners.pop_back();
}

std::optional<Side> MatchScore::winner() const
{
    return standing().winner;
}

int MatchScore::legs(Side side) const
{
    return standing().legs[sideIndex(side)];
}

int MatchScore::sets(Side side) const
{
    return standing().sets[sideIndex(side)];
}

int MatchScore::totalLegs(Side side) const
{
    return standing().totalLegs[sideIndex(side)];
}

QString MatchScore::scoreText(Side first) const
{
    const Standing s = standing();
    const int a = sideIndex(first);
    const int b = sideIndex(otherSide(first));
    if (m_format.sets == 0)
        return QCoreApplication::translate("MatchScore", "Legs %1-%2").arg(s.legs[a]).arg(s.legs[b]);
    return QCoreApplication::translate("MatchScore", "Sets %1-%2, legs %3-%4")
        .arg(s.sets[a])
        .arg(s.sets[b])
        .arg(s.legs[a])
        .arg(s.legs[b]);
}

} // namespace tavlo
