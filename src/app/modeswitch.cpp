/*
 * Moves the program between its modes by driving the panels, the board and the controllers held in
 * m_parts. Each switch first undoes whatever any mode may have left behind, then runs the branch
 * for the mode being entered. The mode stored in the shared state is what a later change of player
 * is judged by: Review and Play are refreshed in place, while Practice may go through a whole
 * switch again.
 */
#include "app/modeswitch.h"

#include "app/settings.h"

#include "base/sharedstate.h"
#include "board/boardpicture.h"
#include "board/markers.h"
#include "match/matchflow.h"
#include "match/matchstate.h"
#include "match/playpanel.h"
#include "practice/practicedrill.h"
#include "practice/practicepanel.h"
#include "practice/practicestate.h"
#include "practice/trainingflow.h"
#include "review/reviewmode.h"
#include "review/reviewpanel.h"
#include "store/profilestore.h"
#include "store/playerstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace tavlo {

ModeSwitch::ModeSwitch(const Parts& parts, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
{
}

void ModeSwitch::start()
{
    m_parts.flow.clearAtStart();
    setPlayerName();
    switchMode(Mode::Play);
    // switchMode turns clicks off too, but before the match flow resets its game; this call comes
    // after both.
    m_parts.board.setTakesClicks(false);
    m_parts.practice.ringList()->setCurrentIndex(0);
    m_parts.practice.numberList()->setCurrentIndex(0);
}

void ModeSwitch::setPlayerName()
{
    const QString name = displayName(m_parts.state.currentPlayerName);
    m_parts.practice.setPlayerName(name);
    m_parts.review.setPlayerName(name);
    m_parts.play.setPlayerName(name);
    // "Keep Target Stats" as this player last chose it.
    m_parts.play.keepCricketStatsBox()->setChecked(settings::keepTargetStats(m_parts.state.currentPlayerId));
}

void ModeSwitch::switchMode(Mode mode)
{
    BoardPicture& board = m_parts.board;
    // A training game ends with the mode it was played in: its darts are
    // kept, no score is stored.
    m_parts.training.leave();
    // Called whichever mode was showing, so re-entering the current mode goes through the same
    // clearing.
    m_parts.reviewMode.leave();
    board.clearDrawings();
    hideMarkers();
    board.setTakesClicks(false);
    // All three panels go off here, so a branch below has only its own panel to turn on. The casts
    // give the list a single element type.
    for (QWidget* panel : {static_cast<QWidget*>(&m_parts.review), static_cast<QWidget*>(&m_parts.practice),
                           static_cast<QWidget*>(&m_parts.play)}) {
        panel->hide();
        panel->setEnabled(false);
    }
    board.hoverLabel()->hide();
    // Stored before the branches run, so code they call that reads the mode finds the new one.
    m_parts.state.currentMode = mode;
    board.showSummaryLabels(false);
    m_parts.counting.reset();

    switch (mode) {
    case Mode::Practice:
        m_parts.practice.instructionLabel()->setText(tr("Click \"Go\" to begin"));
        m_parts.flow.standDown();
        // A set left unconfirmed by the last mode switch is dropped: the
        // drill starts again from "Go".
        m_parts.drill.reset();
        m_parts.training.enter();
        m_parts.practice.show();
        m_parts.practice.setEnabled(true);
        break;
    case Mode::Play:
        enterPlayMode();
        break;
    case Mode::Review:
        enterReviewMode();
        break;
    }
}

void ModeSwitch::refreshProfile()
{
    // Id 0 gets an empty profile without a read of the database.
    if (m_parts.state.currentPlayerId == 0) {
        m_profile = SkillProfile{};
        return;
    }
    // A statement that failed has been reported; the last profile stays.
    if (const std::optional<SkillProfile> profile = readSkillProfile(m_parts.db, m_parts.state.currentPlayerId))
        m_profile = *profile;
}

void ModeSwitch::showYouAvailability()
{
    // The profile is read again first, because the panel is handed its sample count.
    refreshProfile();
    m_parts.play.showYouAvailability(m_profile.samples);
}

void ModeSwitch::enterPlayMode()
{
    showYouAvailability();
    m_parts.play.show();
    m_parts.play.setEnabled(true);
    m_parts.flow.resetGame();
}

void ModeSwitch::enterReviewMode()
{
    m_parts.flow.standDown();
    m_parts.reviewMode.enter();
}

void ModeSwitch::hideMarkers()
{
    m_parts.markers.hideAll();
    m_parts.board.update();
}

// anotherPlayer matters in Practice alone: with false, only the name and the "Keep Target Stats"
// box are set and the drill goes on. In Play the game is reset either way.
void ModeSwitch::playerChanged(bool anotherPlayer)
{
    setPlayerName();
    const Mode mode = m_parts.state.currentMode;
    if (mode == Mode::Review) {
        // The plot on the board and its figures were the previous player's.
        m_parts.flow.standDown();
        m_parts.reviewMode.playerChanged();
    } else if (mode == Mode::Play) {
        showYouAvailability();
        m_parts.flow.resetGame();
    } else if (mode == Mode::Practice && anotherPlayer) {
        practiceAfresh();
    }
}

void ModeSwitch::practiceAfresh()
{
    // The switch comes first because it resets the drill and the counting; startAfresh then works
    // from that cleared state.
    switchMode(Mode::Practice);
    m_parts.drill.startAfresh();
}

} // namespace tavlo
