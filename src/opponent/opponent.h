#pragma once

#include "board/geometry.h"
#include "base/gametypes.h"
#include "opponent/skillmodel.h"

#include <QObject>
#include <QTimer>

#include <QList>

#include <functional>
#include <optional>

namespace tavlo {

class RandomSource;

// The side across the board, as the match sees it: how its darts come onto
// the board. The match asks the opponent for its cork dart and its turn and
// is told the darts.
class Opponent : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A person marks this opponent's darts on this board; the opponent itself
    // throws none.
    virtual bool marksAtThisBoard() const = 0;
    // The texts speak of this opponent as "I" (and of the player as "You").
    virtual bool speaksAsI() const = 0;

    // Throws the cork dart at the bull; nothing when a person marks it.
    virtual std::optional<BoardPoint> throwCork() = 0;

    // What the match tells an opponent about the turn it throws: where to
    // aim dart `thrown` (nothing: the rest of the turn is withheld), and
    // whether the turn is over after `thrown` darts.
    struct TurnPlan {
        std::function<std::optional<BoardPoint>(int thrown)> aim;
        std::function<bool(int thrown)> over;
    };
    // Throws a turn: reports each dart by dartThrown and the end by
    // turnThrown. An opponent a person marks for reports nothing.
    virtual void throwTurn(TurnPlan plan) = 0;
    // The match has shown the last dart reported and its sounds are over.
    virtual void dartShown() = 0;
    // Stops a turn under way; nothing more is reported of it.
    virtual void stop() = 0;
    virtual bool throwing() const = 0;

signals:
    void dartThrown(int index, BoardPoint landed);
    void turnThrown(int darts);
};

// The computer: it throws with the scatter of its skill level, one dart a
// tick.
class ComputerOpponent : public Opponent {
    Q_OBJECT
public:
    // At the level "You" the computer throws with the player's profile;
    // without one it throws as an "A-Player".
    ComputerOpponent(SkillLevel level, RandomSource& random, std::optional<SkillModel> profile = std::nullopt,
                     QObject* parent = nullptr);

    // One dart per tick (1000 ms; tests shorten it).
    void setThrowInterval(int ms) { m_timer.setInterval(ms); }

    bool marksAtThisBoard() const override { return false; }
    bool speaksAsI() const override { return true; }
    std::optional<BoardPoint> throwCork() override;
    void throwTurn(TurnPlan plan) override;
    void dartShown() override;
    void stop() override;
    bool throwing() const override { return m_running; }

    const SkillModel& model() const { return m_model; }

private:
    void tick();
    void finish();

    RandomSource& m_random;
    SkillModel m_model;
    QTimer m_timer;
    TurnPlan m_plan;
    bool m_running = false;
    int m_thrown = 0;
};

// A second person at this board: they throw real darts and mark them here.
class PersonOpponent : public Opponent {
    Q_OBJECT
public:
    using Opponent::Opponent;

    bool marksAtThisBoard() const override { return true; }
    bool speaksAsI() const override { return false; }
    std::optional<BoardPoint> throwCork() override { return std::nullopt; }
    void throwTurn(TurnPlan) override {}
    void dartShown() override {}
    void stop() override {}
    bool throwing() const override { return false; }
};

} // namespace tavlo
