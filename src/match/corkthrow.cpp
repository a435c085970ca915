/*
 * Decides who begins a game from two cork darts. Each dart's distance from the board's origin is
 * cut to whole thousandths of the chosen unit, and these integers, not the raw distances, settle
 * the order, while the text gets the distances formatted. The network variant handles equal
 * distances itself and hands every other case to the ordinary verdict.
 */
#include "match/corkthrow.h"

#include <cmath>
#include <QCoreApplication>

namespace tavlo {

namespace {

// Cutting to an integer makes the comparison exact: 1.2349 and 1.2341 in the unit both become 1234
// and so tie, though the pixel distances differ.
int shownDistance(double pixels, bool useCentimeters)
{
    const double factor = useCentimeters ? cmPerPixel : inchesPerPixel;
    return static_cast<int>(std::floor(1000.0 * factor * pixels));
}

} // namespace

CorkVerdict corkVerdict(BoardPoint opponentDart, BoardPoint playerDart, const CorkNames& names, bool useCentimeters)
{
    // Points are measured from the origin, so the distance to the bull is simply the length of the
    // vector.
    const double opponent = std::hypot(opponentDart.x, opponentDart.y);
    const double player = std::hypot(playerDart.x, playerDart.y);
    const int o = shownDistance(opponent, useCentimeters);
    const int p = shownDistance(player, useCentimeters);
    CorkVerdict verdict;
    // The player must beat the computer; between two persons a tie goes to
    // the player.
    if (names.opponentSpeaksAsI)
        verdict.first = p < o ? Side::Player : Side::Opponent;
    else
        verdict.first = o < p ? Side::Opponent : Side::Player;
    const QString opponentText = formatDistance(opponent, useCentimeters);
    const QString playerText = formatDistance(player, useCentimeters);
    if (names.opponentSpeaksAsI) {
        verdict.text = (verdict.first == Side::Player
                            ? QCoreApplication::translate("CorkThrow",
                                                          "\nMy dart: %1\nYour dart: %2\n\nYou go first.\n(Click \"Ok\")")
                            : QCoreApplication::translate("CorkThrow",
                                                          "\nMy dart: %1\nYour dart: %2\n\nI go first\n(Click \"Ok\")"))
                           .arg(opponentText, playerText);
    } else {
        const QString who = verdict.first == Side::Player ? names.player : names.opponent;
        // One arg call fills all five places in a single pass, so a name that itself contains "%2"
        // is not substituted again.
        verdict.text = QCoreApplication::translate("CorkThrow",
                                                   "\n%1's dart: %2\n%3's dart: %4\n\n%5 goes first.\n(Click \"Ok\")")
                           .arg(names.opponent, opponentText, names.player, playerText, who);
    }
    return verdict;
}

CorkVerdict networkCorkVerdict(BoardPoint peerDart, BoardPoint ownDart, const CorkNames& names, bool useCentimeters,
                               bool ownIsServer)
{
    const double peer = std::hypot(peerDart.x, peerDart.y);
    const double own = std::hypot(ownDart.x, ownDart.y);
    // Passes false for opponentSpeaksAsI, so the text names the peer rather than saying "I". Ties
    // must not get this far: each copy passes its own dart as the player's, and corkVerdict would
    // let both copies begin.
    if (shownDistance(peer, useCentimeters) != shownDistance(own, useCentimeters))
        return corkVerdict(peerDart, ownDart, CorkNames{names.opponent, names.player, false}, useCentimeters);
    CorkVerdict verdict;
    // First is relative to this copy: where the server reports Player, the other copy reports
    // Opponent, and both mean the same person.
    verdict.first = ownIsServer ? Side::Player : Side::Opponent;
    const QString who = ownIsServer ? names.player : names.opponent;
    verdict.text = QCoreApplication::translate(
                       "CorkThrow", "\n%1's dart: %2\n%3's dart: %4\n\nA tie: %5 goes first, playing at the server.\n(Click \"Ok\")")
                       .arg(names.opponent, formatDistance(peer, useCentimeters), names.player,
                            formatDistance(own, useCentimeters), who);
    return verdict;
}

QString corkPrompt(const QString& name)
{
    return QCoreApplication::translate(
               "CorkThrow",
               "\n%1: Throw the cork.  Mark where your dart went on the board, adjust if necessary, and "
               "click \"Confirm Dart\"")
        .arg(name);
}

} // namespace tavlo
