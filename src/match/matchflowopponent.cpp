// The match flow at the cork throw and in the opponent's turn: who begins,
// and how the other side's darts come onto the board.
#include "match/matchflow.h"

#include "base/prompter.h"
#include "base/randomsource.h"
#include "base/sharedstate.h"
#include "board/markerpictures.h"
#include "board/markers.h"
#include "match/corkthrow.h"
#include "match/game.h"
#include "opponent/opponent.h"
#include "sound/sounds.h"
#include "store/playerstore.h"

namespace tavlo {

void MatchFlow::corkTurn()
{
    const QString name =
        displayName(m_match.side == Side::Opponent ? m_state.opponentDisplayName : m_state.currentPlayerName);
    if (m_match.keepTargetStats()) {
        placeMarker(m_markers.targets[0], BoardPoint{}, targetMarkerSize);
        emit markersChanged();
    }
    m_view.setGameText(corkPrompt(name));
    m_match.dartsPlaced = 0;
    moveTo(MatchPhase::CorkAwaited);
    emit boardTakesClicks(true);
}

void MatchFlow::corkConfirmed()
{
    if (remoteGame()) {
        m_remote->corkDartConfirmed(darts(Side::Player)[0].rect.topLeft());
        emit boardTakesClicks(false);
        moveTo(MatchPhase::PeerCork);
        m_view.setGameText(tr("\nWaiting for %1's cork dart...").arg(peerName()));
        if (m_opponentCork)
            corkDecided(*m_opponentCork, markerPoint(darts(Side::Player)[0].rect));
        return;
    }
    // The computer answers the player's cork dart with its own.
    if (const std::optional<BoardPoint> cork = m_opponent->throwCork()) {
        moveTo(MatchPhase::OpponentCork);
        afterSound(Sound::Splat, [this, at = *cork] { opponentCorkLanded(at); });
        return;
    }
    if (m_match.side == Side::Opponent) {
        m_match.side = Side::Player;
        corkTurn();
    } else {
        corkDecided(markerPoint(darts(Side::Opponent)[0].rect), markerPoint(darts(Side::Player)[0].rect));
    }
}

void MatchFlow::opponentCorkLanded(BoardPoint at)
{
    Marker& m = darts(Side::Opponent)[0];
    m.picture = m_random.below(flightPictureCount);
    placeMarker(m, at, dartMarkerSize);
    emit markersChanged();
    corkDecided(markerPoint(m.rect), markerPoint(darts(Side::Player)[0].rect));
}

void MatchFlow::corkDecided(BoardPoint opponentDart, BoardPoint playerDart)
{
    const CorkNames names{m_view.sideName(Side::Opponent), m_view.sideName(Side::Player), m_opponent->speaksAsI()};
    const CorkVerdict verdict =
        remoteGame() ? networkCorkVerdict(opponentDart, playerDart, names, m_state.useCentimeters, m_remote->listens())
                  : corkVerdict(opponentDart, playerDart, names, m_state.useCentimeters);
    m_match.side = m_legStarter = verdict.first;
    m_score = MatchScore(m_match.options.format, verdict.first);
    m_view.setGameText(verdict.text);
    moveTo(MatchPhase::CorkResult);
    // A cork dart that cannot be stored is let go: who begins is decided on
    // the board, the game goes on, and the user has been told why.
    static_cast<void>(m_recorder.corkDart(m_state.currentPlayerId, playerDart));
}

void MatchFlow::corkAccepted()
{
    m_markers.hideAll();
    emit markersChanged();
    if (remoteGame() && !m_remote->corkResultAccepted()) {
        moveTo(MatchPhase::PeerOk);
        m_view.setGameText(tr("\nWaiting for %1 to click \"Ok\"...").arg(peerName()));
        return;
    }
    gameTurn();
}

void MatchFlow::computerTurn()
{
    emit boardTakesClicks(false);
    emit hoverHidden();
    m_computerTexts.clear();
    m_game->computerTurnStarts(darts(Side::Opponent));
    moveTo(MatchPhase::OpponentThrowing);
    if (remoteGame())
        m_view.setGameText(tr("\nWaiting for %1's darts...").arg(peerName()));
    Opponent::TurnPlan plan;
    plan.aim = [this](int thrown) -> std::optional<BoardPoint> {
        const std::optional<DartAim> aim = m_game->computerAim(darts(Side::Opponent), thrown);
        return aim ? std::optional<BoardPoint>(aim->point) : std::nullopt;
    };
    plan.over = [this](int thrown) { return m_game->computerTurnOver(darts(Side::Opponent), thrown); };
    m_opponent->throwTurn(std::move(plan));
}

// From here on the dart is its marker: what the turn text names, what the
// sounds cheer and what "Ok" scores are all read from the marker's hot spot.
void MatchFlow::computerDartThrown(int index, BoardPoint at)
{
    if (index < 0 || index > 2)
        return;
    // A peer's dart has no aim known here, so nothing to cheer.
    const std::optional<DartAim> aim =
        remoteGame() ? std::nullopt : m_game->computerAim(darts(Side::Opponent), index);
    Marker& m = darts(Side::Opponent)[index];
    m.picture = m_random.below(flightPictureCount);
    placeMarker(m, at, dartMarkerSize);
    // Shown the moment it lands, before its sound.
    emit markersChanged();
    const BoardPoint landed = markerPoint(m.rect);
    m_computerTexts << pointText(landed.x, landed.y);

    const DartScore score = pointScore(landed.x, landed.y);
    std::optional<Sound> cheer;
    if (aim && aim->target && score == *aim->target && score.multiplier >= 2)
        cheer = score.multiplier == 3 ? Sound::Fanfare : Sound::Harp;
    const auto shown = [this] { m_opponent->dartShown(); };
    if (bouncesOut(landed)) {
        afterSound(Sound::Boing, shown);
    } else {
        afterSound(Sound::Splat, [this, cheer, shown] {
            if (cheer)
                afterSound(*cheer, shown);
            else
                shown();
        });
    }
}

void MatchFlow::computerTurnThrown(int thrown)
{
    // The darts not thrown are withheld.
    for (int j = thrown; j < 3; ++j) {
        darts(Side::Opponent)[j].rect.moveTopLeft(QPointF(-1, -1));
        darts(Side::Opponent)[j].visible = false;
    }
    m_view.setGameText(tr("\n%1\n\n(Click \"Ok\" to continue)")
                           .arg(m_game->computerSummary(noticeName(Side::Opponent), m_computerTexts, darts(Side::Opponent))));
    moveTo(MatchPhase::TurnReview);
}

} // namespace tavlo
