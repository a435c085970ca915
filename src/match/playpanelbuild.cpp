// The Play panel's widgets, built once: the option frames, the two score
// boards and the buttons.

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

// A side's name over its score column: a long one is cut to the column.
ElidedLabel* nameLabel(const QString& objectName)
{
    // Made without a parent: the layout it is later added to gives it one, and with it an owner.
    // The control font is only a starting point, as both score boards set the caption font on
    // their names afterwards.
    auto* l = new ElidedLabel;
    l->setObjectName(objectName);
    l->setFont(look::controlFont());
    return l;
}

// The game text and the greeting: plain words in the message font.
QLabel* messageLabel(const QString& objectName)
{
    // Plain text keeps characters such as "<" in a player's name from being read as markup. Word
    // wrap lets a long message grow in height instead of widening the panel.
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(objectName);
    l->setFont(look::messageFont());
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

// Works for radio buttons and check boxes alike, as it needs only a constructor that takes a
// caption. The caption must already be translated, since no tr() is applied here. The button has
// no parent until a layout takes it.
template <typename Button>
Button* option(const QString& caption, const QString& objectName)
{
    auto* b = new Button(caption);
    b->setObjectName(objectName);
    b->setFont(look::controlFont());
    return b;
}

// Gives the option frames the same narrow margins. It returns its argument so that a new layout
// can be wrapped in the call; the result is a plain QBoxLayout, which is enough for adding widgets
// and nested layouts.
QBoxLayout* tight(QBoxLayout* layout)
{
    layout->setContentsMargins(6, 3, 4, 3);
    layout->setSpacing(1);
    return layout;
}

} // namespace

// Each build function creates its part, stores the pointers in the members and returns the outer
// widget or layout for placing here. They are meant to run once each: a second call would
// overwrite the pointers while the first widgets live on in the panel.
PlayPanel::PlayPanel(QWidget* parent)
    : QGroupBox(tr("Play Mode"), parent)
{
    // Everything below goes into this one vertical layout, so the order of the calls is the order
    // on screen from top to bottom.
    QVBoxLayout* box = look::setUpModePanel(this, QStringLiteral("playPanel"));
    box->addWidget(buildGameChoice());
    // The two option frames share one place; exactly one is shown.
    box->addWidget(buildCricketOptions());
    box->addWidget(buildX01Options());
    box->addWidget(buildMatchFormat());
    box->addWidget(buildOpponentChoice());
    box->addWidget(buildSkillChoice());
    box->addWidget(buildCricketScoreBoard());
    // The stretch of 1 gives the spare height to this board while it is shown, so its score
    // columns get as much room as possible. The greeting has the same stretch; a hidden widget
    // takes no share.
    box->addWidget(buildX01ScoreBoard(), 1);
    box->addWidget(buildMatchFigures());

    m_gameText = messageLabel(QStringLiteral("gameText"));
    // An explicit hide() survives the showing of the panel: without it, this label would appear
    // together with its parent.
    m_gameText->hide();
    box->addWidget(m_gameText);
    // Wrapped, never cut: a longer language needs more lines, not more width.
    m_adviceLabel = look::textLabel(QString(), QStringLiteral("adviceLabel"), look::controlFont());
    m_adviceLabel->setTextFormat(Qt::PlainText);
    m_adviceLabel->setWordWrap(true);
    m_adviceLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_adviceLabel->hide();
    box->addWidget(m_adviceLabel);
    m_typedTurnEntry = new TypedTurnEntry;
    // Confirming a typed turn presses the start button, so the typed entry and a click share one
    // path, and nothing happens while the button is disabled. The button is created only further
    // down, in buildButtons(); that is fine because the member is read when the signal arrives,
    // not when the connection is made.
    connect(m_typedTurnEntry, &TypedTurnEntry::confirmRequested, this, [this] {
        if (m_startButton->isEnabled())
            m_startButton->click();
    });
    box->addWidget(m_typedTurnEntry);
    m_greetingLabel = messageLabel(QStringLiteral("greetingLabel"));
    box->addWidget(m_greetingLabel, 1);

    // With no board or greeting taking the spare height, this spacer absorbs it and keeps the
    // buttons at the bottom edge. Its factor of 0 lets it yield to the parts added with a stretch
    // of 1.
    box->addStretch(0);
    box->addWidget(buildTakeBackButton());
    box->addLayout(buildButtons());
    // Comes last, when the widgets and button groups of all the parts exist; any earlier, some of
    // the member pointers would still be null.
    followOptionRules();
}

// The position in the array, the id in the button group and the number in the object name are the
// same: 0 is Cricket, 1 is 301 and 2 is 501. A new game has to keep the three in step.
QGroupBox* PlayPanel::buildGameChoice()
{
    m_gameChoiceGroup = look::optionGroup(tr("Game"), QStringLiteral("gameChoiceGroup"));
    auto* gameRow = tight(new QHBoxLayout(m_gameChoiceGroup));
    m_gameButtons = new QButtonGroup(this);
    // QT_TRANSLATE_NOOP only marks the word for the translation tools, under this class's context;
    // the tr() in the loop does the lookup. The bare numbers are not marked and come back
    // unchanged when no translation is found.
    const char* games[] = {QT_TRANSLATE_NOOP("tavlo::PlayPanel", "Cricket"), "301", "501"};
    for (int i = 0; i < 3; ++i) {
        m_gameButton[i] = option<QRadioButton>(tr(games[i]), QStringLiteral("gameButton_%1").arg(i));
        m_gameButtons->addButton(m_gameButton[i], i);
        gameRow->addWidget(m_gameButton[i]);
    }
    // This choice has to agree with the frames as they are built: the cricket options start
    // visible, the '01 options hidden and disabled.
    m_gameButton[0]->setChecked(true);
    return m_gameChoiceGroup;
}

// The form buttons carry the ids 0 for Simple and 1 for Standard, equal to their array positions.
// The button group belongs to the panel and makes the two exclude each other; the layout only
// places them.
QGroupBox* PlayPanel::buildCricketOptions()
{
    m_cricketOptionsGroup = look::optionGroup(tr("Cricket Options"), QStringLiteral("cricketOptionsGroup"));
    auto* cricketBox = tight(new QVBoxLayout(m_cricketOptionsGroup));
    auto* cricketRow = new QHBoxLayout;
    m_cricketFormButtons = new QButtonGroup(this);
    m_cricketFormButton[0] = option<QRadioButton>(tr("Simple"), QStringLiteral("cricketFormButton_0"));
    m_cricketFormButton[1] = option<QRadioButton>(tr("Standard"), QStringLiteral("cricketFormButton_1"));
    for (int i = 0; i < 2; ++i) {
        m_cricketFormButtons->addButton(m_cricketFormButton[i], i);
        cricketRow->addWidget(m_cricketFormButton[i]);
    }
    m_cricketFormButton[0]->setChecked(true);
    cricketBox->addLayout(cricketRow);
    m_keepCricketStatsBox = option<QCheckBox>(tr("Keep Target Stats"), QStringLiteral("keepCricketStatsBox"));
    // The darts of games are kept unless the player says otherwise: Review,
    // Progress and the skill "You" grow from them.
    m_keepCricketStatsBox->setChecked(true);
    cricketBox->addWidget(m_keepCricketStatsBox);
    return m_cricketOptionsGroup;
}

// Double In and Double Out are independent check boxes, not a radio pair, so a game can have both,
// either or neither. Both start unticked, as do the two boxes for typed scores.
QGroupBox* PlayPanel::buildX01Options()
{
    m_x01OptionsGroup = look::optionGroup(tr("'01 Options"), QStringLiteral("x01OptionsGroup"));
    auto* x01Box = tight(new QVBoxLayout(m_x01OptionsGroup));
    auto* x01Row = new QHBoxLayout;
    m_doubleInBox = option<QCheckBox>(tr("Double In"), QStringLiteral("doubleInBox"));
    m_doubleOutBox = option<QCheckBox>(tr("Double Out"), QStringLiteral("doubleOutBox"));
    x01Row->addWidget(m_doubleInBox);
    x01Row->addWidget(m_doubleOutBox);
    x01Box->addLayout(x01Row);
    m_keepX01StatsBox = option<QCheckBox>(tr("Keep Target Stats"), QStringLiteral("keepX01StatsBox"));
    m_keepX01StatsBox->setChecked(true);
    x01Box->addWidget(m_keepX01StatsBox);
    // For a person who throws without marking darts: each turn's total is
    // typed instead.
    m_typePlayerScoreBox = option<QCheckBox>(tr("Type Your Score"), QStringLiteral("typePlayerScoreBox"));
    m_typeOpponentScoreBox = option<QCheckBox>(tr("Type Opponent's Score"), QStringLiteral("typeOpponentScoreBox"));
    x01Box->addWidget(m_typePlayerScoreBox);
    x01Box->addWidget(m_typeOpponentScoreBox);
    // Hidden and disabled together, to fit Cricket as the first choice. Disabling the frame
    // disables the boxes in it too, so showing it again is not enough to make them usable.
    m_x01OptionsGroup->hide();
    m_x01OptionsGroup->setEnabled(false);
    return m_x01OptionsGroup;
}

// "First to N legs", and optionally sets of those legs: one leg without
// sets is a single game.
QGroupBox* PlayPanel::buildMatchFormat()
{
    m_matchFormatGroup = look::optionGroup(tr("Match"), QStringLiteral("matchFormatGroup"));
    auto* grid = new QGridLayout(m_matchFormatGroup);
    grid->setContentsMargins(6, 3, 4, 3);
    grid->setVerticalSpacing(1);
    m_legsSpin = new QSpinBox;
    m_legsSpin->setObjectName(QStringLiteral("legsSpin"));
    // At least one leg, so the format is valid without any input. The starting state, 1 leg with
    // the sets box unticked, is the single game.
    m_legsSpin->setRange(1, 11);
    m_legsSpin->setValue(1);
    m_setsBox = option<QCheckBox>(tr("Sets: first to"), QStringLiteral("setsBox"));
    m_setsSpin = new QSpinBox;
    m_setsSpin->setObjectName(QStringLiteral("setsSpin"));
    m_setsSpin->setRange(1, 7);
    m_setsSpin->setValue(2);
    // The connection below reacts only to a change of the box, so the disabled state that fits an
    // unticked box must be set by hand. The spin box holds 2 even while disabled, so its value
    // counts only together with the state of the sets box.
    m_setsSpin->setEnabled(false);
    auto* firstTo = look::textLabel(tr("First to"));
    auto* legsWord = look::textLabel(tr("legs"));
    auto* setsWord = look::textLabel(tr("sets"));
    // The list type is spelled out because the elements are spin boxes and labels, from which no
    // common pointer type can be deduced. The sets box is left out, as option() has already given
    // it this font.
    for (QWidget* w : std::initializer_list<QWidget*>{m_legsSpin, m_setsSpin, firstTo, legsWord, setsWord})
        w->setFont(look::controlFont());
    firstTo->setBuddy(m_legsSpin);
    // On screen the meaning is split between the words before and after the number. A screen
    // reader gets it in one phrase here.
    m_legsSpin->setAccessibleName(tr("First to how many legs"));
    m_setsSpin->setAccessibleName(tr("First to how many sets"));
    grid->addWidget(firstTo, 0, 0);
    grid->addWidget(m_legsSpin, 0, 1);
    grid->addWidget(legsWord, 0, 2);
    grid->addWidget(m_setsBox, 1, 0);
    grid->addWidget(m_setsSpin, 1, 1);
    grid->addWidget(setsWord, 1, 2);
    // Column 3 holds nothing and takes the spare width, which keeps the words and numbers together
    // at the left.
    grid->setColumnStretch(3, 1);
    connect(m_setsBox, &QCheckBox::toggled, m_setsSpin, &QWidget::setEnabled);
    return m_matchFormatGroup;
}

// Under the score boards: the match score, and each side's average in the
// leg and in the match, each figure under its side's column.
QWidget* PlayPanel::buildMatchFigures()
{
    m_matchFiguresBox = new QWidget;
    m_matchFiguresBox->setObjectName(QStringLiteral("matchFiguresBox"));
    auto* grid = new QGridLayout(m_matchFiguresBox);
    grid->setContentsMargins(6, 0, 4, 0);
    grid->setVerticalSpacing(0);
    m_matchScoreLabel = look::textLabel(QString(), QStringLiteral("matchScoreLabel"));
    m_matchScoreLabel->setFont(look::captionFont());
    m_matchScoreLabel->setAlignment(Qt::AlignCenter);
    // Row 0 spans all three columns, so the match score is centred over both sides and the
    // captions between them.
    grid->addWidget(m_matchScoreLabel, 0, 0, 1, 3);
    m_legFiguresCaption = look::textLabel(QString(), QStringLiteral("legFiguresCaption"));
    m_matchFiguresCaption = look::textLabel(QString(), QStringLiteral("matchFiguresCaption"));
    for (int i = 0; i < 2; ++i) {
        // The arrays are indexed by sideIndex(), and the object names are derived from the same
        // index, for example "opponentLegFigure". No order of the two sides is assumed here.
        const QString side = i == sideIndex(Side::Opponent) ? QStringLiteral("opponent") : QStringLiteral("player");
        m_legFigure[i] = look::textLabel(QString(), side + QStringLiteral("LegFigure"));
        m_matchFigure[i] = look::textLabel(QString(), side + QStringLiteral("MatchFigure"));
    }
    const int left = sideIndex(Side::Opponent);
    const int right = sideIndex(Side::Player);
    int row = 1;
    // Places two rows of the same shape: opponent's figure, caption, player's figure. The leg
    // lands in row 1 and the match in row 2. The arrays are passed by pointer, so the labels just
    // stored in the members are the ones placed.
    for (auto [caption, figures] : {std::pair{m_legFiguresCaption, &m_legFigure},
                                    std::pair{m_matchFiguresCaption, &m_matchFigure}}) {
        caption->setAlignment(Qt::AlignCenter);
        (*figures)[left]->setAlignment(Qt::AlignCenter);
        (*figures)[right]->setAlignment(Qt::AlignCenter);
        for (QLabel* l : {caption, (*figures)[left], (*figures)[right]})
            l->setFont(look::controlFont());
        grid->addWidget((*figures)[left], row, 0);
        grid->addWidget(caption, row, 1);
        grid->addWidget((*figures)[right], row, 2);
        ++row;
    }
    // The outer columns share the spare width equally and the caption column takes only what it
    // needs, which keeps the figures to the left and right like the score columns above.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    m_matchFiguresBox->hide();
    return m_matchFiguresBox;
}

// Ids equal array positions again: 0 is the computer, 1 a person. The computer is the first
// choice.
QGroupBox* PlayPanel::buildOpponentChoice()
{
    m_opponentChoiceGroup = look::optionGroup(tr("Opponent"), QStringLiteral("opponentChoiceGroup"));
    auto* opponentRow = tight(new QHBoxLayout(m_opponentChoiceGroup));
    m_opponentButtons = new QButtonGroup(this);
    m_opponentButton[0] = option<QRadioButton>(tr("Computer"), QStringLiteral("opponentButton_0"));
    m_opponentButton[1] = option<QRadioButton>(tr("Human/Network"), QStringLiteral("opponentButton_1"));
    for (int i = 0; i < 2; ++i) {
        m_opponentButtons->addButton(m_opponentButton[i], i);
        opponentRow->addWidget(m_opponentButton[i]);
    }
    m_opponentButton[0]->setChecked(true);
    return m_opponentChoiceGroup;
}

// Skill, with the sample notice and the Mood Factor inside it.
QGroupBox* PlayPanel::buildSkillChoice()
{
    m_skillChoiceGroup = look::optionGroup(tr("Skill"), QStringLiteral("skillChoiceGroup"));
    auto* skillBox = tight(new QVBoxLayout(m_skillChoiceGroup));
    auto* skillGrid = new QGridLayout;
    skillGrid->setVerticalSpacing(0);
    m_skillButtons = new QButtonGroup(this);
    const char* skills[]
        = {QT_TRANSLATE_NOOP("tavlo::PlayPanel", "B-Player"), QT_TRANSLATE_NOOP("tavlo::PlayPanel", "A-Player"),
           QT_TRANSLATE_NOOP("tavlo::PlayPanel", "Master"), QT_TRANSLATE_NOOP("tavlo::PlayPanel", "\"You\"")};
    for (int i = 0; i < 4; ++i) {
        m_skillButton[i] = option<QRadioButton>(tr(skills[i]), QStringLiteral("skillButton_%1").arg(i));
        m_skillButtons->addButton(m_skillButton[i], i);
        // Fills a grid of two by two, row by row: button 2, "Master", goes to row 1, column 0, and
        // button 3, "You", to row 1, column 1.
        skillGrid->addWidget(m_skillButton[i], i / 2, i % 2);
    }
    // Button 1, "A-Player", is also the starting value of m_fallbackLevelButton; the two should
    // change together.
    m_skillButton[1]->setChecked(true);
    // "You" cannot be chosen at first, in line with a sample count that starts at 0 and the notice
    // text "Not enough samples".
    m_skillButton[3]->setEnabled(false);
    skillBox->addLayout(skillGrid);
    // The notice and the mood group are children of the skill frame, so hiding or disabling that
    // frame takes them along.
    skillBox->addWidget(buildSamplesNotice());
    skillBox->addWidget(buildMoodChoice());
    return m_skillChoiceGroup;
}

QWidget* PlayPanel::buildSamplesNotice()
{
    m_youSamplesNotice = new QWidget;
    m_youSamplesNotice->setObjectName(QStringLiteral("youSamplesNotice"));
    auto* noticeBox = new QHBoxLayout(m_youSamplesNotice);
    noticeBox->setContentsMargins(0, 0, 0, 0);
    m_youSamplesLabel = look::textLabel(tr("Not enough samples"), QStringLiteral("youSamplesLabel"));
    m_youSamplesLabel->setAlignment(Qt::AlignCenter);
    noticeBox->addWidget(m_youSamplesLabel);
    return m_youSamplesNotice;
}

QGroupBox* PlayPanel::buildMoodChoice()
{
    m_moodGroup = look::optionGroup(tr("Mood Factor"), QStringLiteral("moodGroup"));
    auto* moodRow = tight(new QHBoxLayout(m_moodGroup));
    m_moodSlider = new QSlider(Qt::Horizontal);
    m_moodSlider->setObjectName(QStringLiteral("moodSlider"));
    // The value is a whole percentage, as the captions at both ends show, with 0 in the middle. An
    // arrow key moves it by 1 and a page step by 5, so ten page steps lead from the middle to
    // either end.
    m_moodSlider->setRange(-50, 50);
    m_moodSlider->setSingleStep(1);
    m_moodSlider->setPageStep(5);
    m_moodSlider->setValue(0);
    m_moodSlider->setAccessibleName(tr("Mood Factor"));
    moodRow->addWidget(look::textLabel(QStringLiteral("-50%")));
    moodRow->addWidget(m_moodSlider, 1);
    moodRow->addWidget(look::textLabel(QStringLiteral("+50%")));
    m_moodGroup->hide();
    m_moodGroup->setEnabled(false);
    return m_moodGroup;
}

// Column 0 holds the targets, columns 1 and 2 the opponent's marks and points, columns 3 and 4 the
// player's. Each name spans its side's two columns.
QGroupBox* PlayPanel::buildCricketScoreBoard()
{
    m_cricketScoreGroup = look::optionGroup(tr("Cricket Score"), QStringLiteral("cricketScoreGroup"));
    auto* cricket = new QGridLayout(m_cricketScoreGroup);
    cricket->setContentsMargins(6, 4, 4, 4);
    cricket->setVerticalSpacing(1);
    m_opponentCricketName = nameLabel(QStringLiteral("opponentCricketName"));
    m_playerCricketName = nameLabel(QStringLiteral("playerCricketName"));
    for (QLabel* heading : {m_opponentCricketName, m_playerCricketName}) {
        heading->setFont(look::captionFont());
        heading->setAlignment(Qt::AlignCenter);
        heading->setAutoFillBackground(false);
    }
    cricket->addWidget(m_opponentCricketName, 0, 1, 1, 2);
    cricket->addWidget(m_playerCricketName, 0, 3, 1, 2);
    const char* targets[] = {QT_TRANSLATE_NOOP("tavlo::PlayPanel", "Bull"), "20", "19", "18", "17", "16", "15"};
    // Index t selects the target in all four label arrays and sits in grid row t + 1, below the
    // names. For example, t = 0 is the Bull in row 1, t = 3 is 18 in row 4 and t = 6 is 15 in row
    // 7, which leaves row 8 for the totals. Reordering the targets changes what an index means to
    // callers of opponentMarks() and its siblings.
    for (int t = 0; t < 7; ++t) {
        auto* caption = look::textLabel(tr(targets[t]));
        caption->setFont(look::captionFont());
        cricket->addWidget(caption, t + 1, 0);
        m_opponentMarks[t] = look::textLabel(QString(), QStringLiteral("opponentMarks_%1").arg(t));
        m_opponentPoints[t] = look::textLabel(QString(), QStringLiteral("opponentPoints_%1").arg(t));
        m_playerMarks[t] = look::textLabel(QString(), QStringLiteral("playerMarks_%1").arg(t));
        m_playerPoints[t] = look::textLabel(QString(), QStringLiteral("playerPoints_%1").arg(t));
        // A fixed size keeps the room of a label that is still empty, so the grid does not shift
        // when marks appear.
        for (QLabel* mark : {m_opponentMarks[t], m_playerMarks[t]})
            mark->setFixedSize(24, 20);
        cricket->addWidget(m_opponentMarks[t], t + 1, 1);
        cricket->addWidget(m_opponentPoints[t], t + 1, 2);
        cricket->addWidget(m_playerMarks[t], t + 1, 3);
        cricket->addWidget(m_playerPoints[t], t + 1, 4);
    }
    m_totalCaption = look::textLabel(tr("Total Pts:"), QStringLiteral("totalCaption"));
    m_opponentTotal = look::textLabel(QString(), QStringLiteral("opponentTotal"));
    m_playerTotal = look::textLabel(QString(), QStringLiteral("playerTotal"));
    cricket->addWidget(m_totalCaption, 8, 0);
    cricket->addWidget(m_opponentTotal, 8, 1, 1, 2);
    cricket->addWidget(m_playerTotal, 8, 3, 1, 2);
    m_cricketScoreGroup->hide();
    m_cricketScoreGroup->setEnabled(false);
    return m_cricketScoreGroup;
}


// The board has two rows: the names, which stay put, and below them a scroll area with one label
// per side. A score column is a single label whose text holds all of its lines.
QGroupBox* PlayPanel::buildX01ScoreBoard()
{
    m_x01ScoreGroup = look::optionGroup(tr("301 Score"), QStringLiteral("x01ScoreGroup"));
    auto* x01 = new QGridLayout(m_x01ScoreGroup);
    x01->setContentsMargins(6, 4, 4, 4);
    m_opponentX01Name = nameLabel(QStringLiteral("opponentX01Name"));
    m_playerX01Name = nameLabel(QStringLiteral("playerX01Name"));
    m_opponentScoreColumn = look::textLabel(QStringLiteral("301"), QStringLiteral("opponentScoreColumn"));
    m_playerScoreColumn = look::textLabel(QStringLiteral("301"), QStringLiteral("playerScoreColumn"));
    // Names and columns are of different label types, so the list needs an explicit element type.
    // Aligning the columns to the top makes line n of one side level with line n of the other,
    // even when one has a turn more.
    for (QLabel* l : std::initializer_list<QLabel*>{m_opponentX01Name, m_playerX01Name, m_opponentScoreColumn,
                                                     m_playerScoreColumn})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_opponentX01Name->setFont(look::captionFont());
    m_playerX01Name->setFont(look::captionFont());
    // Equal stretch for both names matches the equal stretch of the two columns below, which is
    // what puts each name over its own column. The layout pointer is kept for the scroll bar
    // handler, which adjusts its margin.
    auto* headings = new QHBoxLayout;
    headings->setContentsMargins(0, 0, 0, 0);
    headings->addWidget(m_opponentX01Name, 1);
    headings->addWidget(m_playerX01Name, 1);
    x01->addLayout(headings, 0, 0);
    // Both columns scroll as one, so that their lines stay side by side turn
    // by turn while the names stay in view.
    m_scoreColumnsArea = new QScrollArea;
    m_scoreColumnsArea->setObjectName(QStringLiteral("scoreColumnsArea"));
    m_scoreColumnsArea->setFrameShape(QFrame::NoFrame);
    m_scoreColumnsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the width of the viewport, so the two columns divide it between them.
    // This also suits the horizontal scroll bar being switched off.
    m_scoreColumnsArea->setWidgetResizable(true);
    m_scoreColumnsArea->viewport()->setAutoFillBackground(false);
    auto* columns = new QWidget;
    columns->setObjectName(QStringLiteral("scoreColumnsContent"));
    auto* columnsLayout = new QHBoxLayout(columns);
    columnsLayout->setContentsMargins(0, 0, 0, 0);
    columnsLayout->addWidget(m_opponentScoreColumn, 1);
    columnsLayout->addWidget(m_playerScoreColumn, 1);
    // The content needs its layout before it is handed over, or it may not become visible. From
    // here on the scroll area owns it.
    m_scoreColumnsArea->setWidget(columns);
    // Has to follow setWidget(), which switches background filling on for the widget it is given.
    columns->setAutoFillBackground(false); // the group's colour shows through
    // The newest line, the score left, is always in view, and each name
    // stays above its column when the scroll bar takes its room.
    connect(m_scoreColumnsArea->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this, headings](int, int maximum) {
                // A maximum above 0 means the lines no longer fit and the bar is showing. If the
                // bar is 16 pixels wide, the names lose 16 on the right, just as the columns do;
                // with a maximum of 0 the margin returns to 0. The range also changes when the
                // panel is resized, so that too moves the view to the last line.
                QScrollBar* bar = m_scoreColumnsArea->verticalScrollBar();
                headings->setContentsMargins(0, 0, maximum > 0 ? bar->sizeHint().width() : 0, 0);
                bar->setValue(maximum);
            });
    x01->addWidget(m_scoreColumnsArea, 1, 0);
    // The names keep their natural height and the score columns take the rest.
    x01->setRowStretch(1, 1);
    m_x01ScoreGroup->hide();
    m_x01ScoreGroup->setEnabled(false);
    return m_x01ScoreGroup;
}

// The returned layout has no parent yet; the constructor's addLayout() makes the buttons children
// of the panel. "Quit Game" starts disabled, since no game is running when the panel is built.
QHBoxLayout* PlayPanel::buildButtons()
{
    auto* buttons = new QHBoxLayout;
    m_startButton = new QPushButton(tr("Start Game"));
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_quitButton = new QPushButton(tr("Quit Game"));
    m_quitButton->setObjectName(QStringLiteral("quitButton"));
    for (QPushButton* b : {m_startButton, m_quitButton}) {
        b->setFont(look::captionFont());
        b->setMinimumHeight(30);
        buttons->addWidget(b);
    }
    m_quitButton->setEnabled(false);
    // The focus never rests on "Quit Game", so that no Space or Enter meant
    // for the game asks to leave it; Escape presses it from the keyboard.
    m_quitButton->setFocusPolicy(Qt::NoFocus);
    return buttons;
}

QPushButton* PlayPanel::buildTakeBackButton()
{
    m_takeBackButton = look::takeBackDartButton();
    // Stays hidden, and takes no room above the two buttons, until it is shown explicitly.
    m_takeBackButton->hide();
    return m_takeBackButton;
}

} // namespace tavlo
