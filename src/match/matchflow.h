#pragma once

#include "board/geometry.h"
#include "board/markers.h"
#include "match/calls.h"
#include "match/game.h"
#include "match/gamerecorder.h"
#include "match/matchscore.h"
#include "match/matchstate.h"
#include "match/quietprompter.h"
#include "match/remoteopponent.h"
#include "match/turnlog.h"
#include "match/typedturn.h"
#include "opponent/skillprofile.h"
#include "store/matchstore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tavlo {

class CheckoutChart;
class CricketGame;
class Database;
class Game;
class Opponent;
class Prompter;
class RandomSource;
class Sounds;
class X01Game;
struct CricketMarks;
class SharedState;

// The match as the Play panel shows it beside the score boards: the score
// of legs and sets (empty for a single game), and each side's figures in
// the leg and in the match, by side index.
struct MatchFigures {
    QString score;
    QString legCaption;
    QString matchCaption;
    std::array<QString, 2> leg;
    std::array<QString, 2> match;
    friend bool operator==(const MatchFigures&, const MatchFigures&) = default;
};

// What the match flow shows and reads on the Play panel.
class PlayView {
public:
    virtual ~PlayView();
    // The options as the Play panel shows them.
    virtual GameOptions gameOptions() const = 0;
    virtual void setButtons(const QString& startCaption, bool startEnabled, bool quitEnabled) = 0;
    virtual void setGameText(const QString& text) = 0;
    // The option frames give way to the game text.
    virtual void hideOptions() = 0;
    // The options of the next game, with the greeting of the player.
    virtual void showOptions(const QString& playerName) = 0;
    // The '01 score board with both columns at the start score.
    virtual void showX01Board(int startScore) = 0;
    // The cricket score board, emptied, in its "Simple" or "Standard" form.
    virtual void showCricketBoard(bool simple) = 0;
    virtual void setCricketMarks(Side side, int index, int marks) = 0;
    virtual void setCricketPoints(Side side, int index, int points) = 0;
    virtual void setCricketTotal(Side side, int total) = 0;
    // The name label of the side to throw lights up (none: neither).
    virtual void highlightSide(std::optional<Side> side) = 0;
    virtual QString scoreColumn(Side side) const = 0;
    virtual void setScoreColumn(Side side, const QString& text) = 0;
    // The opponent's name on both score boards.
    virtual void setOpponentName(const QString& name) = 0;
    // The caption of a side's name label.
    virtual QString sideName(Side side) const = 0;
    // The game options as a network peer set them.
    virtual void setGameSettings(GameType game, bool simpleCricket, bool doubleIn, bool doubleOut) = 0;
    // The entry of a typed turn: emptied, with the questions a side that
    // begins its turn as given may need; hidden when no turn is typed.
    virtual void showTypedEntry(const TypedTurnStart& start) = 0;
    virtual void hideTypedEntry() = 0;
    // What the entry holds, and why it makes no turn.
    virtual TypedEntry typedEntry() const = 0;
    virtual void showTypedRefusal(const QString& why) = 0;
    virtual void showMatchFigures(const MatchFigures& figures) = 0;
    // Whether a dart marked at this board can be taken back now.
    virtual void setTakeBackEnabled(bool enabled) { Q_UNUSED(enabled); }
};

// A game in Play mode: the coordinator of the game's rules (a Game), the
// opponent, the cork throw and the records. It moves the match from phase
// to phase, driven by the one button whose caption names the next step:
// "Start Game", "Confirm Dart" (the cork throw), "Ok" (confirm a turn) and
// "Play Again". Against a remote opponent the waits for its cork dart, its
// "Ok", its turn and its consent are phases too; how it is reached is its
// own business.
class MatchFlow : public QObject {
    Q_OBJECT
public:
    static QString startGameCaption() { return tr("Start Game"); }
    static QString confirmDartCaption() { return tr("Confirm Dart"); }
    static QString okCaption() { return tr("Ok"); }
    static QString playAgainCaption() { return tr("Play Again"); }
    static QString nextLegCaption() { return tr("Next Leg"); }

    MatchFlow(SharedState& state, MatchState& match, MarkerSets& markers, Database& db, const CheckoutChart& chart,
              RandomSource& random, Sounds& sounds, Prompter& prompter, PlayView& view, QObject* parent = nullptr);
    ~MatchFlow() override;

    // The "Human Opponent" dialog; it gives nothing when cancelled.
    void setOpponentAsker(std::function<std::optional<OpponentChoice>()> ask) { m_askOpponent = std::move(ask); }
    // The player's profile, built afresh for each game against "You".
    void setProfileSource(std::function<SkillProfile()> source) { m_profileSource = std::move(source); }
    // The computer throws one dart per tick (1000 ms; tests shorten it).
    void setThrowInterval(int ms);
    // The opponent at another board, offered when the dialog chooses
    // network play; it lives as long as the window.
    void setRemoteOpponent(RemoteOpponent* remote);
    // The remote opponent's turn is replayed one dart per tick (1000 ms;
    // tests shorten it).
    void setReplayInterval(int ms);
    // Whether the remote opponent is the one played, or being reached.
    bool networkGame() const { return m_remote && m_remote->engaged(); }
    bool computerThrowing() const;
    // In a network game, whether the next step is the peer's: its cork
    // dart, its "Ok", its turn or its consent to play again.
    bool awaitingPeer() const;

    // Another mode takes the board: no game phase holds.
    void standDown()
    {
        m_match.phase = MatchPhase::Idle;
        emit undoChanged();
    }
    // The window opens: no game and no darts.
    void clearAtStart()
    {
        m_match.phase = MatchPhase::Idle;
        m_match.dartsPlaced = 0;
    }

    void startPressed();
    void quitPressed();
    // Whether the game or match under way may be left, asked of the user;
    // a match left is told abandoned. True when nothing is under way.
    bool confirmLeaving();
    // Leaves any game and shows the options; stops a computer turn.
    void resetGame();
    // A click on the board in Play mode at a board point, with the flight
    // picture drawn for the dart.
    void boardClicked(BoardPoint at, int picture);
    // Takes back the last dart marked in the turn at this board, or the
    // cork dart not yet confirmed, as if it had never been placed.
    void takeBackDart();
    // There is such a dart.
    bool canTakeBackDart() const;
    // A dart of the turn was dragged.
    void dartsMoved();

    // State of the game, for the window and the tests.
    int gameId() const { return m_recorder.gameId(); }
    int throws() const { return m_recorder.throws(); }
    int bestSetThisGame() const;
    // The '01 score left after each turn; empty outside a '01 game.
    std::array<QList<int>, 2> scoreHistory() const;
    // In a '01 game, the side's score left after the darts marked in its
    // turn so far, and whether it is in; nothing outside one.
    std::optional<std::pair<int, bool>> x01LeftAfterMarked(Side side) const;
    const CricketMarks& cricketMarks() const;
    // The current player's match being played, or their last one; 0 for
    // none.
    int matchId() const;
    const MatchScore& matchScore() const { return m_score; }
    // A side's figures over the match's legs so far, the leg under way
    // included.
    LegFigures matchFigures(Side side) const;

    // Undo takes back the last confirmed turn of a person at this board,
    // with the turns after it and its records, and reopens that turn with
    // its darts back on the board; across a leg's end it reopens the leg.
    struct UndoState {
        bool available = false;
        // Why it is not, where the user needs telling; empty otherwise.
        QString reason;
    };
    UndoState undoState() const;
    void undoTurn();
    // Redo confirms again the turns Undo took back last, until another turn
    // is confirmed.
    UndoState redoState() const;
    void redoTurn();
    static QString networkUndoReason()
    {
        return tr("Undo is not available in network games: the other board cannot be told.");
    }
    // The confirmed turns of the leg so far.
    const QList<LoggedTurn>& turnLog() const { return m_turnLog; }

signals:
    // Whether Undo is available may have changed.
    void undoChanged();
    // The greetings are exchanged: the connection is set up.
    void networkEstablished();
    // Whether the peer is awaited, told whenever the buttons are set.
    void peerAwaited(bool awaited);
    // What the board picture shows of the game.
    void boardTakesClicks(bool takes);
    void hoverHidden();
    // The markers changed; they are to be drawn at once, not at the next
    // repaint.
    void markersChanged();
    void summaryShown(const QString& thisRound, const QString& overall);
    void summaryHidden();
    // A match is over and stored (or its player gone): its summary can be
    // shown.
    void matchEnded(int matchId);
    // A turn was confirmed at the board, or ended a leg: what the caller
    // says of it.
    void turnCalled(const TurnCall& call);

private:
    void moveTo(MatchPhase phase);
    void showButtons();
    // Plays the sound while the player waits, then goes on, unless the game
    // was left meanwhile.
    void afterSound(Sound sound, std::function<void()> then);
    bool remoteGame() const { return m_remote && m_opponent == m_remote; }
    static void placeMarker(Marker& m, BoardPoint at, int size);
    void useOpponent(std::unique_ptr<Opponent> opponent);

    void startGame();
    bool chooseHumanOpponent(const GameOptions& options);
    void beginGame(const GameOptions& options);
    // The opponent's name as the statistics file keeps it.
    QString storedOpponentName() const;
    // A leg of the match begins with its own game row; the cork throw
    // decides who throws first in the first leg only.
    void beginLeg();
    void nextLeg();
    // The side to throw won the leg with its last turn.
    void legEnd(const TurnOutcome& lastTurn);
    void matchEnd(Side winner);
    // Asks to store the leg until it is stored or the player lets it go.
    void storeLeg(Side winner, const TurnOutcome& lastTurn);
    void showMatchFigures();
    void beginNetworkGame(const GameOptions& options);
    void askRematch();
    void corkTurn();
    void corkConfirmed();
    void opponentCorkLanded(BoardPoint at);
    void corkDecided(BoardPoint opponentDart, BoardPoint playerDart);
    void corkAccepted();

    void gameTurn();
    void personTurn();
    void showRecommendation();
    void turnDartPlaced(int index);
    // The dart marked last whose sound is still playing, not yet counted.
    bool dartAwaitingCount() const;
    void showLiveText();
    void computerTurn();
    void computerDartThrown(int index, BoardPoint landed);
    void computerTurnThrown(int darts);
    void confirmTurn();
    bool storePlayerTurn(const QList<int>& countedDarts);
    // A confirmed turn, marked or typed, ends the game or passes the turn.
    void settleTurn(Side side, const TurnOutcome& outcome);

    // A turn typed as its total ('01): whether the side types, its start
    // and its confirmation through "Ok".
    bool typesAtThisBoard(Side side) const;
    void typedTurn();
    void confirmTypedTurn();
    void passTurn();
    void refreshSummary();
    // What the caller is told of a confirmed turn, and of the leg it won
    // once the match's score counts it (matchflowcalls.cpp).
    TurnCall turnCall(Side side, const TurnOutcome& outcome) const;
    TurnCall legEndCall(Side winner) const;

    // Undo (matchflowundo.cpp). A game begins with nothing logged.
    void clearTurnLog();
    // The confirmed turn, marked or typed, goes into the log.
    void logTurn(Side side);
    void logTypedTurn(Side side, const TypedTurn& turn);
    // The last turn logged ended the leg.
    void logLegEnd();
    // Takes back the stored records of the turns undone: the player's darts
    // of those turns and, when the last of them ended the leg, the leg's
    // game row and its leg of the match, all or nothing. False (the user
    // has been told why) when nothing was taken back.
    bool takeBackRecords(const QList<int>& playerTurns, bool legEnded);
    // The leg's end is taken back on this side: the match's score and its
    // figures are as before it, and the leg goes on.
    void reopenLeg();
    // A fresh game of the options, speaking through the game's prompter,
    // which a leg worked out again from its log keeps quiet.
    void rebuildGame();
    // Works the leg out again from the log into a fresh game, quietly;
    // what the last turn came to.
    TurnOutcome replayLog();
    // The turn comes back to be marked again, its darts on the board.
    void reopenTurn(const LoggedTurn& turn);

    // What the remote opponent reports.
    void peerGreeted(const QString& name);
    void peerSettingsArrived(const PeerSettings& settings);
    void peerCorkThrown(QPointF corner);
    void peerCorkAccepted();
    void peerAsksRematch();
    void peerQuit();
    void peerGone(RemoteOpponent::Gone why);
    QString peerName() const;

    // A side's three dart markers.
    const Markers& darts(Side side) const;
    Markers& darts(Side side);
    // The name in notices: "I" or "You" against the computer, the name
    // label otherwise.
    QString noticeName(Side side) const;
    bool markedAtThisBoard(Side side) const;

    SharedState& m_state;
    MatchState& m_match;
    MarkerSets& m_markers;
    const CheckoutChart& m_chart;
    RandomSource& m_random;
    Sounds& m_sounds;
    Prompter& m_prompter;
    PlayView& m_view;
    GameRecorder m_recorder;
    MatchStore m_matchStore;
    MatchScore m_score;
    int m_matchId = 0;
    int m_matchPlayerId = 0;
    Side m_legStarter = Side::Player;
    // Each side's figures in the legs of the match that are over.
    std::array<LegFigures, 2> m_legsOver;
    // Whether the figures of the leg just won are among those.
    bool m_legCounted = false;
    // The figures of the legs over before the last leg's end, for an Undo
    // that reopens it.
    std::array<LegFigures, 2> m_legsOverBeforeEnd;
    // Whether the leg last ended is stored among the match's legs.
    bool m_legStored = false;
    std::function<std::optional<OpponentChoice>()> m_askOpponent;
    std::function<SkillProfile()> m_profileSource;
    int m_throwInterval = 1000;

    std::unique_ptr<Game> m_game;
    X01Game* m_x01 = nullptr;
    CricketGame* m_cricket = nullptr;
    // The opponent of the game: one of this board's own, or the remote one.
    std::unique_ptr<Opponent> m_ownOpponent;
    Opponent* m_opponent = nullptr;
    RemoteOpponent* m_remote = nullptr;
    // The opponent's cork dart once it has landed.
    std::optional<BoardPoint> m_opponentCork;
    // The remote opponent is gone: the game stands where it was left until
    // "Quit Game".
    bool m_peerGone = false;
    // Counts the games and resets: a continuation after a sound belongs to
    // the game it was started in.
    quint64 m_generation = 0;
    // The turns marked at this board so far in the game; a stored turn
    // carries its number.
    int m_markedTurns = 0;
    QStringList m_computerTexts;
    // The confirmed turns of the leg, in order.
    QList<LoggedTurn> m_turnLog;
    // The turns each Undo took back, the last one last, for Redo.
    QList<QList<LoggedTurn>> m_undone;
    // What a game rebuilt by Undo says goes through this.
    QuietPrompter m_gamePrompter{m_prompter};
    friend class BusyGuard;
};

} // namespace tavlo
