#include "match/playpanel.h"

#include "app/look.h"
#include "board/markerpictures.h"
#include "opponent/skillprofile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace tavlo {

namespace {

template <typename Button>
Button* option(const QString& caption, const QString& objectName)
{
    auto* b = new Button(caption);
    b->setObjectName(objectName);
    b->setFont(look::controlFont());
    return b;
}

QBoxLayout* tight(QBoxLayout* layout)
{
    layout->setContentsMargins(6, 3, 4, 3);
    layout->setSpacing(1);
    return layout;
}

} // namespace

QString gameStartupGreeting(const QString& playerName)
{
    return QStringLiteral("\nHey, %1!\nThrow a game of darts!\n\nSelect your options above, and click \"Start Game\".")
        .arg(playerName);
}

PlayPanel::PlayPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Play Mode"), parent)
{
    QVBoxLayout* box = look::setUpModePanel(this, QStringLiteral("PlayModeFrame"));

    // Game.
    FraGame = look::optionGroup(QStringLiteral("Game"), QStringLiteral("FraGame"));
    auto* gameRow = tight(new QHBoxLayout(FraGame));
    gameGroup = new QButtonGroup(this);
    const char* games[] = {"Cricket", "301", "501"};
    for (int i = 0; i < 3; ++i) {
        opGame[i] = option<QRadioButton>(QString::fromLatin1(games[i]), QStringLiteral("opGame_%1").arg(i));
        gameGroup->addButton(opGame[i], i);
        gameRow->addWidget(opGame[i]);
    }
    opGame[0]->setChecked(true);
    box->addWidget(FraGame);

    // The two option frames share one place; exactly one is shown.
    fraCricketOptions = look::optionGroup(QStringLiteral("Cricket Options"), QStringLiteral("fraCricketOptions"));
    auto* cricketBox = tight(new QVBoxLayout(fraCricketOptions));
    auto* cricketRow = new QHBoxLayout;
    cricketOptionGroup = new QButtonGroup(this);
    opCricketOptions[0] = option<QRadioButton>(QStringLiteral("Simple"), QStringLiteral("opCricketOptions_0"));
    opCricketOptions[1] = option<QRadioButton>(QStringLiteral("Standard"), QStringLiteral("opCricketOptions_1"));
    for (int i = 0; i < 2; ++i) {
        cricketOptionGroup->addButton(opCricketOptions[i], i);
        cricketRow->addWidget(opCricketOptions[i]);
    }
    opCricketOptions[0]->setChecked(true);
    cricketBox->addLayout(cricketRow);
    chkKeepCricketStats = option<QCheckBox>(QStringLiteral("Keep Target Stats"), QStringLiteral("chkKeepCricketStats"));
    cricketBox->addWidget(chkKeepCricketStats);
    box->addWidget(fraCricketOptions);

    fra01Options = look::optionGroup(QStringLiteral("'01 Options"), QStringLiteral("fra01Options"));
    auto* x01Box = tight(new QVBoxLayout(fra01Options));
    auto* x01Row = new QHBoxLayout;
    chkDoubleIn = option<QCheckBox>(QStringLiteral("Double In"), QStringLiteral("chkDoubleIn"));
    chkDoubleOut = option<QCheckBox>(QStringLiteral("Double Out"), QStringLiteral("chkDoubleOut"));
    x01Row->addWidget(chkDoubleIn);
    x01Row->addWidget(chkDoubleOut);
    x01Box->addLayout(x01Row);
    chkKeep01stats = option<QCheckBox>(QStringLiteral("Keep Target Stats"), QStringLiteral("chkKeep01stats"));
    x01Box->addWidget(chkKeep01stats);
    fra01Options->hide();
    fra01Options->setEnabled(false);
    box->addWidget(fra01Options);

    // Opponent.
    FraOpponent = look::optionGroup(QStringLiteral("Opponent"), QStringLiteral("FraOpponent"));
    auto* opponentRow = tight(new QHBoxLayout(FraOpponent));
    opponentGroup = new QButtonGroup(this);
    opOpponent[0] = option<QRadioButton>(QStringLiteral("Computer"), QStringLiteral("opOpponent_0"));
    opOpponent[1] = option<QRadioButton>(QStringLiteral("Human/Network"), QStringLiteral("opOpponent_1"));
    for (int i = 0; i < 2; ++i) {
        opponentGroup->addButton(opOpponent[i], i);
        opponentRow->addWidget(opOpponent[i]);
    }
    opOpponent[0]->setChecked(true);
    box->addWidget(FraOpponent);

    // Skill, with the sample notice and the Mood Factor inside it.
    fraSkill = look::optionGroup(QStringLiteral("Skill"), QStringLiteral("fraSkill"));
    auto* skillBox = tight(new QVBoxLayout(fraSkill));
    auto* skillGrid = new QGridLayout;
    skillGrid->setVerticalSpacing(0);
    skillGroup = new QButtonGroup(this);
    const char* skills[] = {"B-Player", "A-Player", "Master", "\"You\""};
    for (int i = 0; i < 4; ++i) {
        opSkill[i] = option<QRadioButton>(QString::fromLatin1(skills[i]), QStringLiteral("opSkill_%1").arg(i));
        skillGroup->addButton(opSkill[i], i);
        skillGrid->addWidget(opSkill[i], i / 2, i % 2);
    }
    opSkill[1]->setChecked(true);
    opSkill[3]->setEnabled(false);
    skillBox->addLayout(skillGrid);

    fraYouNeedSamples = new QWidget;
    fraYouNeedSamples->setObjectName(QStringLiteral("fraYouNeedSamples"));
    auto* noticeBox = new QHBoxLayout(fraYouNeedSamples);
    noticeBox->setContentsMargins(0, 0, 0, 0);
    Label53 = look::textLabel(QStringLiteral("Not enough samples"), QStringLiteral("Label53"));
    Label53->setAlignment(Qt::AlignCenter);
    noticeBox->addWidget(Label53);
    skillBox->addWidget(fraYouNeedSamples);

    fraMoodFactor = look::optionGroup(QStringLiteral("Mood Factor"), QStringLiteral("fraMoodFactor"));
    auto* moodRow = tight(new QHBoxLayout(fraMoodFactor));
    Slider1 = new QSlider(Qt::Horizontal);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(-50, 50);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setValue(0);
    Slider1->setAccessibleName(QStringLiteral("Mood Factor"));
    moodRow->addWidget(look::textLabel(QStringLiteral("-50%")));
    moodRow->addWidget(Slider1, 1);
    moodRow->addWidget(look::textLabel(QStringLiteral("+50%")));
    fraMoodFactor->hide();
    fraMoodFactor->setEnabled(false);
    skillBox->addWidget(fraMoodFactor);
    box->addWidget(fraSkill);

    // Cricket score board.
    fraCricketScore = look::optionGroup(QStringLiteral("Cricket Score"), QStringLiteral("fraCricketScore"));
    auto* cricket = new QGridLayout(fraCricketScore);
    cricket->setContentsMargins(6, 4, 4, 4);
    cricket->setVerticalSpacing(1);
    Player1Text = look::textLabel(QString(), QStringLiteral("Player1Text"));
    Player2Text = look::textLabel(QString(), QStringLiteral("Player2Text"));
    for (QLabel* heading : {Player1Text, Player2Text}) {
        heading->setFont(look::captionFont());
        heading->setAlignment(Qt::AlignCenter);
        heading->setAutoFillBackground(false);
    }
    cricket->addWidget(Player1Text, 0, 1, 1, 2);
    cricket->addWidget(Player2Text, 0, 3, 1, 2);
    const char* targets[] = {"Bull", "20", "19", "18", "17", "16", "15"};
    for (int t = 0; t < 7; ++t) {
        auto* caption = look::textLabel(QString::fromLatin1(targets[t]));
        caption->setFont(look::captionFont());
        cricket->addWidget(caption, t + 1, 0);
        P1ScoreImage[t] = look::textLabel(QString(), QStringLiteral("P1ScoreImage_%1").arg(t));
        lblP1Points[t] = look::textLabel(QString(), QStringLiteral("lblP1Points_%1").arg(t));
        P2ScoreImage[t] = look::textLabel(QString(), QStringLiteral("P2ScoreImage_%1").arg(t));
        lblP2Points[t] = look::textLabel(QString(), QStringLiteral("lblP2Points_%1").arg(t));
        for (QLabel* mark : {P1ScoreImage[t], P2ScoreImage[t]})
            mark->setFixedSize(24, 20);
        cricket->addWidget(P1ScoreImage[t], t + 1, 1);
        cricket->addWidget(lblP1Points[t], t + 1, 2);
        cricket->addWidget(P2ScoreImage[t], t + 1, 3);
        cricket->addWidget(lblP2Points[t], t + 1, 4);
    }
    lblTotalPts = look::textLabel(QStringLiteral("Total Pts:"), QStringLiteral("lblTotalPts"));
    lblP1TotalPts = look::textLabel(QString(), QStringLiteral("lblP1TotalPts"));
    lblP2TotalPts = look::textLabel(QString(), QStringLiteral("lblP2TotalPts"));
    cricket->addWidget(lblTotalPts, 8, 0);
    cricket->addWidget(lblP1TotalPts, 8, 1, 1, 2);
    cricket->addWidget(lblP2TotalPts, 8, 3, 1, 2);
    fraCricketScore->hide();
    fraCricketScore->setEnabled(false);
    box->addWidget(fraCricketScore);

    // '01 score board.
    fra01Score = look::optionGroup(QStringLiteral("301 Score"), QStringLiteral("fra01Score"));
    auto* x01 = new QGridLayout(fra01Score);
    x01->setContentsMargins(6, 4, 4, 4);
    Player1Text01 = look::textLabel(QString(), QStringLiteral("Player1Text01"));
    Player2Text01 = look::textLabel(QString(), QStringLiteral("Player2Text01"));
    p1ScoreText = look::textLabel(QStringLiteral("301"), QStringLiteral("p1ScoreText"));
    p2scoretext = look::textLabel(QStringLiteral("301"), QStringLiteral("p2scoretext"));
    for (QLabel* l : {Player1Text01, Player2Text01, p1ScoreText, p2scoretext})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Player1Text01->setFont(look::captionFont());
    Player2Text01->setFont(look::captionFont());
    auto* headings = new QHBoxLayout;
    headings->setContentsMargins(0, 0, 0, 0);
    headings->addWidget(Player1Text01, 1);
    headings->addWidget(Player2Text01, 1);
    x01->addLayout(headings, 0, 0);
    // Both columns scroll as one, so that their lines stay side by side turn
    // by turn while the names stay in view.
    scoreColumns = new QScrollArea;
    scoreColumns->setObjectName(QStringLiteral("scoreColumns"));
    scoreColumns->setFrameShape(QFrame::NoFrame);
    scoreColumns->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scoreColumns->setWidgetResizable(true);
    scoreColumns->viewport()->setAutoFillBackground(false);
    auto* columns = new QWidget;
    columns->setObjectName(QStringLiteral("scoreColumnsContent"));
    auto* columnsLayout = new QHBoxLayout(columns);
    columnsLayout->setContentsMargins(0, 0, 0, 0);
    columnsLayout->addWidget(p1ScoreText, 1);
    columnsLayout->addWidget(p2scoretext, 1);
    scoreColumns->setWidget(columns);
    columns->setAutoFillBackground(false); // the group's colour shows through
    // The newest line, the score left, is always in view, and each name
    // stays above its column when the scroll bar takes its room.
    connect(scoreColumns->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this, headings](int, int maximum) {
                QScrollBar* bar = scoreColumns->verticalScrollBar();
                headings->setContentsMargins(0, 0, maximum > 0 ? bar->sizeHint().width() : 0, 0);
                bar->setValue(maximum);
            });
    x01->addWidget(scoreColumns, 1, 0);
    x01->setRowStretch(1, 1);
    fra01Score->hide();
    fra01Score->setEnabled(false);
    box->addWidget(fra01Score, 1);

    gameText = new QLabel;
    gameText->setTextFormat(Qt::PlainText);
    gameText->setObjectName(QStringLiteral("gameText"));
    gameText->setFont(look::messageFont());
    gameText->setWordWrap(true);
    gameText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gameText->hide();
    box->addWidget(gameText);

    lblGameStartup = new QLabel;
    lblGameStartup->setTextFormat(Qt::PlainText);
    lblGameStartup->setObjectName(QStringLiteral("lblGameStartup"));
    lblGameStartup->setFont(look::messageFont());
    lblGameStartup->setWordWrap(true);
    lblGameStartup->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->addWidget(lblGameStartup, 1);

    box->addStretch(0);
    auto* buttons = new QHBoxLayout;
    btnStartGame = new QPushButton(QStringLiteral("Start Game"));
    btnStartGame->setObjectName(QStringLiteral("btnStartGame"));
    btnQuitGame = new QPushButton(QStringLiteral("Quit Game"));
    btnQuitGame->setObjectName(QStringLiteral("btnQuitGame"));
    for (QPushButton* b : {btnStartGame, btnQuitGame}) {
        b->setFont(look::captionFont());
        b->setMinimumHeight(30);
        buttons->addWidget(b);
    }
    btnQuitGame->setEnabled(false);
    box->addLayout(buttons);

    connect(gameGroup, &QButtonGroup::idClicked, this, &PlayPanel::gameClicked);
    connect(opponentGroup, &QButtonGroup::idClicked, this, &PlayPanel::opponentClicked);
    connect(skillGroup, &QButtonGroup::idClicked, this, &PlayPanel::skillClicked);
    connect(chkKeepCricketStats, &QCheckBox::clicked, this, &PlayPanel::keepStatsClicked);
    connect(chkKeep01stats, &QCheckBox::clicked, this, &PlayPanel::keepStatsClicked);
}

void PlayPanel::setGameOptFrames(int game)
{
    if (game == 0) {
        fraCricketOptions->show();
        fraCricketOptions->setEnabled(true);
        fra01Options->hide();
        return;
    }
    fra01Options->show();
    fra01Options->setEnabled(true);
    fraCricketOptions->hide();
    fraCricketOptions->setEnabled(false);
    chkDoubleIn->setChecked(game == 1);
    chkDoubleOut->setChecked(true);
    const QString score = game == 1 ? QStringLiteral("301") : QStringLiteral("501");
    fra01Score->setTitle(score + QStringLiteral(" Score"));
    p1ScoreText->setText(score);
    p2scoretext->setText(score);
}

void PlayPanel::gameClicked(int game)
{
    setGameOptFrames(game);
}

void PlayPanel::opponentClicked(int opponent)
{
    if (opponent == 1) {
        fraSkill->setEnabled(false);
        for (QRadioButton* b : opSkill)
            b->setEnabled(false);
        fraMoodFactor->hide();
        fraMoodFactor->setEnabled(false);
        fraYouNeedSamples->hide();
        return;
    }
    fraSkill->setEnabled(true);
    for (QRadioButton* b : opSkill)
        b->setEnabled(true);
    if (opSkill[3]->isChecked()) {
        fraMoodFactor->show();
        fraMoodFactor->setEnabled(true);
    }
    showYouAvailability(m_sampleCount);
}

void PlayPanel::skillClicked(int skill)
{
    fraMoodFactor->setVisible(skill == 3);
    fraMoodFactor->setEnabled(skill == 3);
}

// The two "Keep Target Stats" boxes always agree.
void PlayPanel::keepStatsClicked(bool keep)
{
    chkKeepCricketStats->setChecked(keep);
    chkKeep01stats->setChecked(keep);
}

void PlayPanel::showCricketBoard(bool simple)
{
    fraCricketScore->show();
    fraCricketScore->setEnabled(true);
    lblGameStartup->hide();
    lblGameStartup->setEnabled(false);
    fra01Score->hide();
    fra01Score->setEnabled(false);
    for (int t = 0; t < 7; ++t) {
        for (QLabel* mark : {P1ScoreImage[t], P2ScoreImage[t]}) {
            mark->clear();
            // "Simple" games show no points, and the marks sit a little
            // further right.
            mark->setContentsMargins(simple ? 6 : 0, 0, 0, 0);
        }
        for (QLabel* points : {lblP1Points[t], lblP2Points[t]}) {
            points->setText(QString());
            points->setVisible(!simple);
            points->setEnabled(!simple);
        }
    }
    for (QLabel* total : {lblP1TotalPts, lblP2TotalPts}) {
        total->setText(QStringLiteral("0"));
        total->setVisible(!simple);
        total->setEnabled(!simple);
    }
    lblTotalPts->setVisible(!simple);
    lblTotalPts->setEnabled(!simple);
}

void PlayPanel::setCricketMarks(Side side, int index, int marks)
{
    QLabel* picture = (side == Side::Opponent ? P1ScoreImage : P2ScoreImage)[index];
    if (marks <= 0)
        picture->clear();
    else
        picture->setPixmap(QPixmap::fromImage(cricketHashPicture(std::min(marks, 3))));
    picture->setAccessibleName(QStringLiteral("%1 marks").arg(marks));
}

void PlayPanel::setCricketPoints(Side side, int index, int points)
{
    (side == Side::Opponent ? lblP1Points : lblP2Points)[index]->setText(QString::number(points));
}

void PlayPanel::setCricketTotal(Side side, int total)
{
    (side == Side::Opponent ? lblP1TotalPts : lblP2TotalPts)->setText(QString::number(total));
}

void PlayPanel::highlightSide(std::optional<Side> side)
{
    const QString lit = QStringLiteral("background-color: #ffffff; color: black;");
    const QString grey = QStringLiteral("background-color: #c0c0c0; color: black;");
    Player1Text->setStyleSheet(side == Side::Opponent ? lit : grey);
    Player2Text->setStyleSheet(side == Side::Player ? lit : grey);
}

GameOptions PlayPanel::gameOptions() const
{
    GameOptions o;
    o.game = std::array{GameType::Cricket, GameType::Game301, GameType::Game501}.at(gameGroup->checkedId());
    o.cricketSimple = opCricketOptions[0]->isChecked();
    o.doubleIn = chkDoubleIn->isChecked();
    o.doubleOut = chkDoubleOut->isChecked();
    // The two boxes always agree; the one of the chosen game counts.
    o.keepStats = o.game == GameType::Cricket ? chkKeepCricketStats->isChecked() : chkKeep01stats->isChecked();
    o.opponent = opponentGroup->checkedId() == 0 ? OpponentKind::Computer : OpponentKind::Person;
    o.skill = std::array{SkillLevel::BPlayer, SkillLevel::APlayer, SkillLevel::Master, SkillLevel::You}.at(
        skillGroup->checkedId());
    o.mood = Slider1->value();
    return o;
}

void PlayPanel::setButtons(const QString& startCaption, bool startEnabled, bool quitEnabled)
{
    btnStartGame->setText(startCaption);
    btnStartGame->setEnabled(startEnabled);
    btnQuitGame->setEnabled(quitEnabled);
}

void PlayPanel::setGameText(const QString& text)
{
    gameText->setText(text);
}

QString PlayPanel::scoreColumn(Side side) const
{
    return (side == Side::Opponent ? p1ScoreText : p2scoretext)->text();
}

void PlayPanel::setOpponentName(const QString& name)
{
    Player1Text->setText(name);
    Player1Text01->setText(name);
}

QString PlayPanel::sideName(Side side) const
{
    return (side == Side::Opponent ? Player1Text : Player2Text)->text();
}

void PlayPanel::hideOptions()
{
    for (QWidget* w : {static_cast<QWidget*>(FraGame), static_cast<QWidget*>(fraCricketOptions),
                       static_cast<QWidget*>(fra01Options), static_cast<QWidget*>(FraOpponent),
                       static_cast<QWidget*>(fraSkill)}) {
        w->hide();
        w->setEnabled(false);
    }
    gameText->show();
}

void PlayPanel::setScoreColumn(Side side, const QString& text)
{
    (side == Side::Opponent ? p1ScoreText : p2scoretext)->setText(text);
}

void PlayPanel::showX01Board(int startScore)
{
    fraCricketScore->hide();
    fraCricketScore->setEnabled(false);
    lblGameStartup->hide();
    lblGameStartup->setEnabled(false);
    fra01Score->setTitle(QStringLiteral("%1 Score").arg(startScore));
    p1ScoreText->setText(QString::number(startScore));
    p2scoretext->setText(QString::number(startScore));
    fra01Score->show();
    fra01Score->setEnabled(true);
}

void PlayPanel::setPlayerName(const QString& name)
{
    Player2Text->setText(name);
    Player2Text01->setText(name);
}

void PlayPanel::showOptions(const QString& playerName)
{
    gameText->hide();
    for (QWidget* w : {static_cast<QWidget*>(FraGame), static_cast<QWidget*>(FraOpponent),
                       static_cast<QWidget*>(fraSkill)}) {
        w->show();
        w->setEnabled(true);
    }
    for (QGroupBox* board : {fraCricketScore, fra01Score}) {
        board->hide();
        board->setEnabled(false);
    }
    lblGameStartup->setText(gameStartupGreeting(playerName));
    lblGameStartup->show();
    lblGameStartup->setEnabled(true);
    const bool cricket = opGame[0]->isChecked();
    if (cricket) {
        fraCricketOptions->show();
        fraCricketOptions->setEnabled(true);
        fra01Options->hide();
    } else {
        fra01Options->show();
        fra01Options->setEnabled(true);
        fraCricketOptions->hide();
        fraCricketOptions->setEnabled(false);
    }
}

void PlayPanel::showYouAvailability(int sampleCount)
{
    m_sampleCount = sampleCount;
    const bool enough = sampleCount >= profileSamplesNeeded;
    if (!enough)
        Label53->setText(QStringLiteral("%1 more samples needed.").arg(profileSamplesNeeded - sampleCount));
    fraYouNeedSamples->setVisible(!enough);
    fraYouNeedSamples->setEnabled(!enough);
    opSkill[3]->setEnabled(enough && youSkillPlayable);
    opSkill[3]->setToolTip(enough && !youSkillPlayable
                               ? QStringLiteral("Playing against your own profile is not available in this version.")
                               : QString());
}

} // namespace tavlo
