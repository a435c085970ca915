/*
 * Shows the options of the next game and, once it runs, its score board, texts and buttons. The
 * option widgets themselves hold the choices: their toggles run rules that show, enable or correct
 * other widgets, and gameOptions reads the result in one go. showOptions and hideOptions switch
 * between the two faces of the panel, while showCricketBoard and showX01Board prepare the score
 * board of the game. Several steps depend on order, because showing an option frame presets the
 * double boxes.
 */
#include "match/playpanel.h"

#include "base/look.h"
#include "board/markerpictures.h"
#include "match/typedturnentry.h"
#include "opponent/skillprofile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace tavlo {

namespace {

// The option buttons are numbered in their groups in the order they show.
GameType gameOf(int id)
{
    // A button group reports -1 when nothing is checked; the clamp turns that into 0, so Cricket
    // is the answer instead of an exception from at().
    return std::array{GameType::Cricket, GameType::Game301, GameType::Game501}.at(std::clamp(id, 0, 2));
}

OpponentKind opponentOf(int id)
{
    // Any id but 1, the -1 of an empty group included, means the computer.
    return id == 1 ? OpponentKind::Person : OpponentKind::Computer;
}

SkillLevel skillOf(int id)
{
    return std::array{SkillLevel::BPlayer, SkillLevel::APlayer, SkillLevel::Master, SkillLevel::You}.at(
        std::clamp(id, 0, 3));
}

} // namespace

QString gameStartupGreeting(const QString& playerName)
{
    // A free function has no tr(), so the panel's translation context is named outright.
    return QCoreApplication::translate(
               "tavlo::PlayPanel",
               "\nHey, %1!\nThrow a game of darts!\n\nSelect your options above, and click \"Start Game\".")
        .arg(playerName);
}

// The rules of the options follow the buttons' state, however an option
// was chosen: a click, the keyboard or an accessibility tool.
void PlayPanel::followOptionRules()
{
    // A change of choice toggles two buttons, the old one off and the new one on. Testing checked
    // runs the rule once, for the new one.
    connect(m_gameButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            gameChosen(id);
    });
    connect(m_opponentButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            applySkillRule();
            applyTypedScoreRule();
        }
    });
    // The signals report changes only, so the rule is applied once by hand to suit the state the
    // panel starts in.
    applyTypedScoreRule();
    connect(m_skillButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            skillChosen(id);
    });
    connect(m_keepCricketStatsBox, &QCheckBox::toggled, this, &PlayPanel::keepStatsToggled);
    connect(m_keepX01StatsBox, &QCheckBox::toggled, this, &PlayPanel::keepStatsToggled);
}

void PlayPanel::showOptionFrame(GameType game)
{
    if (game == GameType::Cricket) {
        m_cricketOptionsGroup->show();
        m_cricketOptionsGroup->setEnabled(true);
        m_x01OptionsGroup->hide();
        return;
    }
    m_x01OptionsGroup->show();
    m_x01OptionsGroup->setEnabled(true);
    m_cricketOptionsGroup->hide();
    m_cricketOptionsGroup->setEnabled(false);
    // Presets, not the player's choice: double in is on for 301 and off for 501, double out is on
    // for both. Whoever wants other values must set them after this call, as setGameSettings does.
    m_doubleInBox->setChecked(game == GameType::Game301);
    m_doubleOutBox->setChecked(true);
    const QString score = QString::number(startScore(game));
    m_x01ScoreGroup->setTitle(tr("%1 Score").arg(score));
    m_opponentScoreColumn->setText(score);
    m_playerScoreColumn->setText(score);
}

void PlayPanel::gameChosen(int id)
{
    showOptionFrame(gameOf(id));
}

// Against a person no skill level applies; against the computer every level
// does, "You" once the player's record holds enough samples.
void PlayPanel::applySkillRule()
{
    const bool computer = opponentOf(m_opponentButtons->checkedId()) == OpponentKind::Computer;
    const bool enough = m_sampleCount >= profileSamplesNeeded;
    // "You" cannot stay chosen without enough samples. Checking the fallback button toggles the
    // group and so runs skillChosen and this rule once more, nested; that run no longer finds
    // "You" checked, so it goes no deeper.
    if (!enough && skillOf(m_skillButtons->checkedId()) == SkillLevel::You)
        m_skillButton.at(m_fallbackLevelButton)->setChecked(true);
    m_skillChoiceGroup->setEnabled(computer);
    for (int i = 0; i < 3; ++i)
        m_skillButton[i]->setEnabled(computer);
    // The fourth button is "You", which needs the samples as well as a computer opponent.
    m_skillButton[3]->setEnabled(computer && enough);
    if (!enough)
        m_youSamplesLabel->setText(tr("%n more samples needed.", nullptr, profileSamplesNeeded - m_sampleCount));
    m_youSamplesNotice->setVisible(computer && !enough);
    m_youSamplesNotice->setEnabled(computer && !enough);
    // Read again after the possible fallback above, so the mood slider does not show for a level
    // that was just withdrawn.
    const bool mood = computer && skillOf(m_skillButtons->checkedId()) == SkillLevel::You;
    m_moodGroup->setVisible(mood);
    m_moodGroup->setEnabled(mood);
}

void PlayPanel::applyTypedScoreRule()
{
    // Disabling leaves the check mark in place, so the choice is back when a person is chosen
    // again. gameOptions therefore tests the opponent itself and does not rely on the box alone.
    m_typeOpponentScoreBox->setEnabled(opponentOf(m_opponentButtons->checkedId()) == OpponentKind::Person);
}

void PlayPanel::skillChosen(int id)
{
    // "You" is not remembered here, or the fallback could lead back to the very level that lacks
    // samples.
    if (skillOf(id) != SkillLevel::You)
        m_fallbackLevelButton = id;
    applySkillRule();
}

// The two "Keep Target Stats" boxes always agree.
void PlayPanel::keepStatsToggled(bool keep)
{
    // This does not loop: setChecked signals only a real change. Setting the other box calls this
    // once more with the same value, and then both already agree.
    m_keepCricketStatsBox->setChecked(keep);
    m_keepX01StatsBox->setChecked(keep);
}

void PlayPanel::showCricketBoard(bool simple)
{
    m_cricketScoreGroup->show();
    m_cricketScoreGroup->setEnabled(true);
    m_greetingLabel->hide();
    m_greetingLabel->setEnabled(false);
    m_x01ScoreGroup->hide();
    m_x01ScoreGroup->setEnabled(false);
    // The labels are reused from game to game, so marks and points of the last one are cleared in
    // all seven rows of both sides.
    for (int t = 0; t < 7; ++t) {
        for (QLabel* mark : {m_opponentMarks[t], m_playerMarks[t]}) {
            mark->clear();
            // "Simple" games show no points, and the marks sit a little
            // further right.
            mark->setContentsMargins(simple ? 6 : 0, 0, 0, 0);
        }
        for (QLabel* points : {m_opponentPoints[t], m_playerPoints[t]}) {
            points->setText(QString());
            points->setVisible(!simple);
            points->setEnabled(!simple);
        }
    }
    for (QLabel* total : {m_opponentTotal, m_playerTotal}) {
        total->setText(QStringLiteral("0"));
        total->setVisible(!simple);
        total->setEnabled(!simple);
    }
    m_totalCaption->setVisible(!simple);
    m_totalCaption->setEnabled(!simple);
}

void PlayPanel::setCricketMarks(Side side, int index, int marks)
{
    QLabel* picture = (side == Side::Opponent ? m_opponentMarks : m_playerMarks)[index];
    // There are pictures for up to three marks, while the accessible name tells the full number: 5
    // marks show the picture for 3 and read as 5. The picture is made for the label's pixel ratio
    // to stay sharp on dense screens.
    if (marks <= 0)
        picture->clear();
    else
        picture->setPixmap(QPixmap::fromImage(cricketHashPicture(std::min(marks, 3), picture->devicePixelRatioF())));
    picture->setAccessibleName(tr("%n marks", nullptr, marks));
}

void PlayPanel::setCricketPoints(Side side, int index, int points)
{
    (side == Side::Opponent ? m_opponentPoints : m_playerPoints)[index]->setText(QString::number(points));
}

void PlayPanel::setCricketTotal(Side side, int total)
{
    (side == Side::Opponent ? m_opponentTotal : m_playerTotal)->setText(QString::number(total));
}

void PlayPanel::highlightSide(std::optional<Side> side)
{
    const QString lit = QStringLiteral("background-color: #ffffff; color: black;");
    const QString grey = QStringLiteral("background-color: #c0c0c0; color: black;");
    // An empty optional equals neither side, so highlightSide(std::nullopt) greys both names.
    m_opponentCricketName->setStyleSheet(side == Side::Opponent ? lit : grey);
    m_playerCricketName->setStyleSheet(side == Side::Player ? lit : grey);
}

void PlayPanel::setGameSettings(GameType game, bool simpleCricket, bool doubleIn, bool doubleOut)
{
    const int id = game == GameType::Cricket ? 0 : game == GameType::Game301 ? 1 : 2;
    // Checking the button shows the frame through gameChosen only if the choice changes. The
    // direct call after it covers a game that was already chosen.
    m_gameButton.at(id)->setChecked(true);
    showOptionFrame(game);
    if (game == GameType::Cricket) {
        m_cricketFormButton[simpleCricket ? 0 : 1]->setChecked(true);
    } else {
        // These must follow showOptionFrame, whose presets would otherwise replace the given
        // values: a 301 game without double in would show it checked.
        m_doubleInBox->setChecked(doubleIn);
        m_doubleOutBox->setChecked(doubleOut);
    }
}

// Collects the choices from the widgets, whether or not they are visible. Fields that do not
// matter to the chosen game are filled too, such as the double boxes for Cricket, so a reader has
// to look at the game first.
GameOptions PlayPanel::gameOptions() const
{
    GameOptions o;
    o.game = gameOf(m_gameButtons->checkedId());
    o.cricketSimple = m_cricketFormButton[0]->isChecked();
    o.doubleIn = m_doubleInBox->isChecked();
    o.doubleOut = m_doubleOutBox->isChecked();
    // The two boxes always agree; the one of the chosen game counts.
    o.keepStats = o.game == GameType::Cricket ? m_keepCricketStatsBox->isChecked() : m_keepX01StatsBox->isChecked();
    o.opponent = opponentOf(m_opponentButtons->checkedId());
    o.skill = skillOf(m_skillButtons->checkedId());
    o.mood = m_moodSlider->value();
    // Only '01 turns are typed, and the opponent's only by a person.
    o.typedScores = {isX01(o.game) && o.opponent == OpponentKind::Person && m_typeOpponentScoreBox->isChecked(),
                     isX01(o.game) && m_typePlayerScoreBox->isChecked()};
    // Without the sets box the number of sets is 0, whatever the spin box shows; MatchScore takes
    // 0 as a match of legs alone.
    o.format = MatchFormat{m_legsSpin->value(), m_setsBox->isChecked() ? m_setsSpin->value() : 0};
    return o;
}

void PlayPanel::setButtons(const QString& startCaption, bool startEnabled, bool quitEnabled)
{
    m_startButton->setText(startCaption);
    m_startButton->setEnabled(startEnabled);
    m_quitButton->setEnabled(quitEnabled);
    // Sent last, so that a listener finds the caption and both enabled states already in place.
    emit buttonsShown();
}

void PlayPanel::setTakeBackEnabled(bool enabled)
{
    m_takeBackButton->setEnabled(enabled);
}

void PlayPanel::setGameText(const QString& text)
{
    m_gameText->setText(text);
}

void PlayPanel::setAdviceText(const QString& text)
{
    m_adviceLabel->setText(text);
    // An empty text removes the label from the layout instead of leaving a blank line.
    m_adviceLabel->setVisible(!text.isEmpty());
}

QString PlayPanel::scoreColumn(Side side) const
{
    return (side == Side::Opponent ? m_opponentScoreColumn : m_playerScoreColumn)->text();
}

void PlayPanel::setOpponentName(const QString& name)
{
    m_opponentCricketName->setFullText(name);
    m_opponentX01Name->setFullText(name);
}

QString PlayPanel::sideName(Side side) const
{
    // The Cricket label serves for '01 games too, since names are written to both labels together.
    // The full text is asked for, not the text on display.
    return (side == Side::Opponent ? m_opponentCricketName : m_playerCricketName)->fullText();
}

void PlayPanel::showTypedEntry(const TypedTurnStart& start)
{
    m_typedTurnEntry->begin(start);
}

void PlayPanel::hideTypedEntry()
{
    m_typedTurnEntry->hide();
    // Disabled as well as hidden, as with the other parts of the panel that are out of use.
    m_typedTurnEntry->setEnabled(false);
}

TypedEntry PlayPanel::typedEntry() const
{
    return m_typedTurnEntry->entry();
}

void PlayPanel::showTypedRefusal(const QString& why)
{
    m_typedTurnEntry->showRefusal(why);
}

// Puts the game text and the take-back button in the place of the options. The check marks are
// untouched, so gameOptions gives the same answer afterwards. The score boards are not shown from
// here.
void PlayPanel::hideOptions()
{
    for (QWidget* w : {static_cast<QWidget*>(m_gameChoiceGroup), static_cast<QWidget*>(m_cricketOptionsGroup),
                       static_cast<QWidget*>(m_x01OptionsGroup), static_cast<QWidget*>(m_matchFormatGroup),
                       static_cast<QWidget*>(m_opponentChoiceGroup), static_cast<QWidget*>(m_skillChoiceGroup)}) {
        w->hide();
        w->setEnabled(false);
    }
    m_gameText->show();
    m_takeBackButton->show();
}

void PlayPanel::setScoreColumn(Side side, const QString& text)
{
    (side == Side::Opponent ? m_opponentScoreColumn : m_playerScoreColumn)->setText(text);
}

void PlayPanel::showX01Board(int startScore)
{
    m_cricketScoreGroup->hide();
    m_cricketScoreGroup->setEnabled(false);
    m_greetingLabel->hide();
    m_greetingLabel->setEnabled(false);
    m_x01ScoreGroup->setTitle(tr("%1 Score").arg(startScore));
    // Both sides' columns start from the same score, replacing what the last game left in them.
    m_opponentScoreColumn->setText(QString::number(startScore));
    m_playerScoreColumn->setText(QString::number(startScore));
    m_x01ScoreGroup->show();
    m_x01ScoreGroup->setEnabled(true);
}

void PlayPanel::setPlayerName(const QString& name)
{
    m_playerCricketName->setFullText(name);
    m_playerX01Name->setFullText(name);
}

// Brings the panel back to choosing a game: what belongs to a running game is hidden and the
// options return with the choices last made.
void PlayPanel::showOptions(const QString& playerName)
{
    m_gameText->hide();
    setAdviceText(QString());
    hideTypedEntry();
    // Darts are only taken back in a game.
    m_takeBackButton->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_gameChoiceGroup), static_cast<QWidget*>(m_matchFormatGroup),
                       static_cast<QWidget*>(m_opponentChoiceGroup), static_cast<QWidget*>(m_skillChoiceGroup)}) {
        w->show();
        w->setEnabled(true);
    }
    m_matchFiguresBox->hide();
    // Has to come after the loop, which enables the skill group whoever the opponent is. The rule
    // disables it again when a person is chosen.
    applySkillRule();
    for (QGroupBox* board : {m_cricketScoreGroup, m_x01ScoreGroup}) {
        board->hide();
        board->setEnabled(false);
    }
    m_greetingLabel->setText(gameStartupGreeting(playerName));
    m_greetingLabel->show();
    m_greetingLabel->setEnabled(true);
    // The frames are switched here by hand because showOptionFrame would also preset the double
    // boxes and so lose what the player chose for the last '01 game.
    const bool cricket = m_gameButton[0]->isChecked();
    if (cricket) {
        m_cricketOptionsGroup->show();
        m_cricketOptionsGroup->setEnabled(true);
        m_x01OptionsGroup->hide();
    } else {
        m_x01OptionsGroup->show();
        m_x01OptionsGroup->setEnabled(true);
        m_cricketOptionsGroup->hide();
        m_cricketOptionsGroup->setEnabled(false);
    }
}

void PlayPanel::showMatchFigures(const MatchFigures& figures)
{
    m_matchScoreLabel->setText(figures.score);
    m_matchScoreLabel->setVisible(!figures.score.isEmpty());
    m_legFiguresCaption->setText(figures.legCaption);
    m_matchFiguresCaption->setText(figures.matchCaption);
    for (int i = 0; i < 2; ++i) {
        m_legFigure[i]->setText(figures.leg[i]);
        m_matchFigure[i]->setText(figures.match[i]);
    }
    // An empty caption means that this row of figures does not apply, and it hides the caption
    // together with both sides' figures. With only a score given, the box shows that line alone;
    // with nothing given, it disappears.
    const bool leg = !figures.legCaption.isEmpty();
    const bool match = !figures.matchCaption.isEmpty();
    for (QLabel* l : {m_legFiguresCaption, m_legFigure[0], m_legFigure[1]})
        l->setVisible(leg);
    for (QLabel* l : {m_matchFiguresCaption, m_matchFigure[0], m_matchFigure[1]})
        l->setVisible(match);
    m_matchFiguresBox->setVisible(leg || match || !figures.score.isEmpty());
}

void PlayPanel::showYouAvailability(int sampleCount)
{
    // The count is kept because applySkillRule needs it again at each later change of opponent or
    // level.
    m_sampleCount = sampleCount;
    applySkillRule();
}

} // namespace tavlo
