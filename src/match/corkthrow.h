#pragma once

#include "board/geometry.h"
#include "base/gametypes.h"

#include <QString>

namespace tavlo {

// Who begins a game: the side whose cork dart lies nearer the bull, as
// distances are shown (cut to three decimals in the unit).
struct CorkVerdict {
    Side first = Side::Player;
    QString text;  // the Play panel's text, ending in "(Click "Ok")"
};

struct CorkNames {
    QString opponent;
    QString player;
    // The opponent is the computer, which speaks of itself as "I".
    bool opponentSpeaksAsI = false;
};

CorkVerdict corkVerdict(BoardPoint opponentDart, BoardPoint playerDart, const CorkNames& names,
                        bool useCentimeters);

// Between two copies of the program over the network: as between two
// persons, except that a tie goes to the server's player on both sides, so
// the two copies agree on who begins.
CorkVerdict networkCorkVerdict(BoardPoint peerDart, BoardPoint ownDart, const CorkNames& names, bool useCentimeters,
                               bool ownIsServer);

// The prompt of a side that throws its cork dart.
QString corkPrompt(const QString& name);

} // namespace tavlo
