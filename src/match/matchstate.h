#pragma once

#include "base/gametypes.h"
#include "store/matchstore.h"

#include <array>

namespace tavlo {

// Where a game stands. One place in the match flow moves between these; the
// captions of the Play panel's buttons follow from them.
enum class MatchPhase {
    Idle,              // no game: the options of the next one are shown
    Starting,          // "Start Game" was pressed; the game is being set up
    Connecting,        // a remote opponent is being reached, or greets
    CorkAwaited,       // the side to throw marks its cork dart
    CorkPlaced,        // the cork dart is down, to be confirmed
    OpponentCork,      // the computer throws its cork dart
    PeerCork,          // this side's cork dart is sent; the remote one is awaited
    CorkResult,        // who begins is shown; "Ok" starts the first turn
    PeerOk,            // this side clicked "Ok"; the remote "Ok" is awaited
    Marking,           // a person marks the darts of a turn
    Typing,            // a person types the total of an '01 turn; the board takes no darts
    OpponentThrowing,  // the opponent's turn comes onto the board, one dart a tick
    TurnReview,        // the opponent's turn is on the board, to be confirmed
    LegOver,           // a leg of a match is won; "Next Leg" starts the next one
    GameOver,          // the match is over: "Play Again" or "Quit Game"
    RematchAwaited,    // the game is over; the remote consent to play again is awaited
    RematchOffered,    // the game is over; the remote opponent asks to play again
};

// The options of a game, read from the Play panel once, when the game starts.
struct GameOptions {
    GameType game = GameType::Cricket;
    bool cricketSimple = true;  // "Simple" rather than "Standard"
    bool doubleIn = false;
    bool doubleOut = false;
    // "Keep Target Stats" of this game: the player's darts are stored with
    // their targets, and the player may move the target markers.
    bool keepStats = false;
    OpponentKind opponent = OpponentKind::Computer;
    SkillLevel skill = SkillLevel::APlayer;
    int mood = 0;  // the Mood Factor slider, -50 to +50
    // "Type the score" by side index ('01 only): the person of that side
    // types each turn's total instead of marking its darts. The opponent's
    // applies to a person at this board only.
    std::array<bool, 2> typedScores{};
    // First to N legs, in sets or not; network games are single games.
    MatchFormat format;

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The state of Play mode that the board and the panels read.
struct MatchState {
    MatchPhase phase = MatchPhase::Idle;
    // Whose turn it is, or whose cork dart is awaited.
    Side side = Side::Player;
    // Darts marked so far in the turn or practice set, 0 to 3.
    int dartsPlaced = 0;
    GameOptions options;

    bool gameUnderWay() const { return phase != MatchPhase::Idle && !gameOver(); }
    bool gameOver() const
    {
        return phase == MatchPhase::GameOver || phase == MatchPhase::RematchAwaited
            || phase == MatchPhase::RematchOffered;
    }
    bool corkDartAwaited() const { return phase == MatchPhase::CorkAwaited; }
    // A cork dart is on the board: placed, being answered or decided.
    bool corkDartDown() const
    {
        return phase == MatchPhase::CorkPlaced || phase == MatchPhase::OpponentCork || phase == MatchPhase::PeerCork
            || phase == MatchPhase::CorkResult || phase == MatchPhase::PeerOk;
    }
    // Darts of a turn are being marked, thrown or reviewed on the board (a
    // typed turn puts none there).
    bool turnUnderWay() const
    {
        return phase == MatchPhase::Marking || phase == MatchPhase::OpponentThrowing || phase == MatchPhase::TurnReview;
    }
    bool keepTargetStats() const { return options.keepStats; }
};

} // namespace tavlo
