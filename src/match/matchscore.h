#pragma once

#include "base/gametypes.h"
#include "store/matchstore.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tavlo {

// Where a match of legs, or of sets of legs, stands: the legs won so far,
// who throws first in the leg being played, and whether the match is over.
// The cork throw decides who begins the first leg; after that the throw
// alternates leg by leg, and the first leg of each set alternates too.
class MatchScore {
public:
    MatchScore() = default;
    MatchScore(MatchFormat format, Side corkWinner);

    const MatchFormat& format() const { return m_format; }
    // The leg being played, or the last one once the match is over: its set
    // and its number in the set, both from 1 (set 1 without sets).
    int set() const;
    int leg() const;
    // The number of the leg in the whole match, from 1.
    int legNumber() const { return int(m_winners.size()) + (over() ? 0 : 1); }
    Side starter() const;

    void legWon(Side winner);
    // The last leg is taken back: it is played again.
    void legTakenBack();

    bool over() const { return winner().has_value(); }
    std::optional<Side> winner() const;
    // Legs won in the set being played (without sets: in the match), and
    // sets won, by side.
    int legs(Side side) const;
    int sets(Side side) const;
    // Legs won over the whole match.
    int totalLegs(Side side) const;

    // "Legs 2-1", or with sets "Sets 1-0, legs 1-2": first the side
    // given, then the other.
    QString scoreText(Side first) const;

private:
    struct Standing {
        int set = 0; // from 0
        std::array<int, 2> legs{};
        std::array<int, 2> sets{};
        std::array<int, 2> totalLegs{};
        std::optional<Side> winner;
    };
    Standing standing() const;

    MatchFormat m_format;
    Side m_corkWinner = Side::Player;
    std::vector<Side> m_winners;
};

} // namespace tavlo
