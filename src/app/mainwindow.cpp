#include "app/mainwindow.h"

#include "app/aboutdialog.h"
#include "app/helpwindow.h"
#include "app/keyboardplay.h"
#include "app/modeswitch.h"
#include "app/networkplay.h"
#include "app/playadvice.h"
#include "app/playerdialogs.h"
#include "app/settings.h"
#include "app/waitedinput.h"
#include "base/look.h"
#include "base/prompter.h"
#include "base/sharedstate.h"
#include "board/boardinteraction.h"
#include "board/boardpicture.h"
#include "board/geometry.h"
#include "match/matchflow.h"
#include "match/playboard.h"
#include "match/playpanel.h"
#include "net/chatwindow.h"
#include "net/connection.h"
#include "net/networkopponent.h"
#include "net/opponentdialog.h"
#include "practice/practiceboard.h"
#include "practice/practicedrill.h"
#include "practice/practicepanel.h"
#include "match/checkoutchart.h"
#include "practice/checkoutroutes.h"
#include "practice/trainingflow.h"
#include "progress/dartexportflow.h"
#include "progress/progressbox.h"
#include "progress/matchsummary.h"
#include "progress/progresswindow.h"
#include "review/reviewmode.h"
#include "review/reviewpanel.h"
#include "sound/sounds.h"
#include "store/backgroundwork.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/retiredpurge.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tavlo {

namespace {

// The client area: the panels (215 x 523) at the left, the board picture
// (520 x 520) to their right.
constexpr int areaWidth = 751;
constexpr int areaHeight = 531;
// The panels end at x = 219 and y = 527, the board at x = 746 and y = 525, both inside the 751 x
// 531 area. A change of one size has to be carried through the others.
const QRect panelRect(4, 4, 215, 523);
const QRect boardRect(226, 5, 520, 520);

} // namespace

MainWindow::MainWindow(SharedState& state, Database& db, PlayerStore& players, Prompter& prompter,
                       RandomSource& random, Sounds& sounds, const CheckoutChart& chart)
    : m_state(state)
    , m_db(db)
    , m_players(players)
    , m_prompter(prompter)
    , m_random(random)
    , m_sounds(sounds)
{
    setObjectName(QStringLiteral("Darts"));
    setWindowTitle(applicationTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    buildPanels();
    buildBoard();
    buildStoreWork();
    buildPractice(chart);
    buildPlay(chart);
    buildNetwork();
    buildModes();
    buildMenus();
    // The panels and the board have the program's own colours; the menus and
    // the other windows the desktop's.
    look::applyOwnColours(centralWidget());
    setFixedSize(areaWidth, areaHeight + menuBar()->sizeHint().height());
}

// The panels of the three modes at the left, one shown at a time, and the
// board picture to their right.
void MainWindow::buildPanels()
{
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("centralArea"));
    area->setFixedSize(areaWidth, areaHeight);
    setCentralWidget(area);

    m_play = new PlayPanel(area);
    m_practice = new PracticePanel(area);
    m_review = new ReviewPanel(area);
    for (QWidget* panel : {static_cast<QWidget*>(m_play), static_cast<QWidget*>(m_practice),
                           static_cast<QWidget*>(m_review)}) {
        panel->setGeometry(panelRect);
        panel->hide();
        panel->setEnabled(false);
    }
    m_board = new BoardPicture(area);
    m_board->setGeometry(boardRect);
    m_board->setMarkers(&m_markers);
}

// The board forwards its pointer events; what they mean is decided by the
// interaction and the mode showing, which each mode's part sets.
void MainWindow::buildBoard()
{
    m_reviewMode = new ReviewMode(m_state, m_match, m_db, *m_review, *m_board, this);
    m_interaction = new BoardInteraction(m_state, m_markers, this);
    m_interaction->setStatisticsLabels([this] { return m_board->statisticsLabelRects(); });
    connect(m_board, &BoardPicture::pressed, m_interaction, &BoardInteraction::pressed);
    connect(m_board, &BoardPicture::released, m_interaction, &BoardInteraction::released);
    connect(m_board, &BoardPicture::pointerMoved, m_interaction, &BoardInteraction::pointerMoved);
    connect(m_board, &BoardPicture::pointerLeft, m_interaction, &BoardInteraction::pointerLeft);
    connect(m_interaction, &BoardInteraction::hoverShown, m_board, &BoardPicture::showHover);
    connect(m_interaction, &BoardInteraction::hoverHidden, m_board, &BoardPicture::hideHover);
    connect(m_interaction, &BoardInteraction::markersChanged, m_board, qOverload<>(&QWidget::update));
    m_interaction->setMode(Mode::Review, m_reviewMode->boardMode());
}

void MainWindow::buildStoreWork()
{
    // Removing a lifetime of darts takes longer than a frame.
    m_players.setRunner([this](std::function<bool(Database&)> work, std::function<void(bool)> ended) {
        startWritingWithBox(m_db, this, tr("Deleting statistics..."), std::move(work),
                            [this, ended = std::move(ended)](bool done) {
                                // Quitting waited for the work; nothing is left to show.
                                if (!m_state.quitting)
                                    ended(done);
                            });
    });
    // The rows of a cleared player are removed while the window goes on;
    // what a purge that ended with the program left is removed now.
    m_purge = new RetiredRowsPurge(m_db, this);
    m_players.setPurgeStarter([this] { m_purge->start(); });
    QTimer::singleShot(0, m_purge, &RetiredRowsPurge::resume);
}

namespace {

// The checkout practice shows and aims by the routes Play shows.
class ChartRoutes final : public CheckoutRoutes {
public:
    explicit ChartRoutes(const CheckoutChart& chart) : m_chart(chart) {}
    QList<DartScore> route(int left) const override { return m_chart.route(OutRule::Double, left); }
    QString text(int left) const override { return m_chart.text(OutRule::Double, left); }

private:
    const CheckoutChart& m_chart;
};

} // namespace

void MainWindow::buildPractice(const CheckoutChart& chart)
{
    m_checkoutRoutes = std::make_unique<ChartRoutes>(chart);
    m_drill = std::make_unique<PracticeDrill>(m_state, m_markers, m_counting, m_db, m_random, m_prompter,
                                              *m_practice);
    m_drill->setBoardEnabler([this](bool takes) { m_board->setTakesClicks(takes); });
    m_drill->setModeSwitcher([this](Mode mode) { m_modes->switchMode(mode); });
    m_drill->setBoardClearer([this] {
        m_board->hideHover();
        m_board->update();
    });
    m_training = std::make_unique<TrainingFlow>(
        m_state, m_markers, m_db, [this](TrainingChoice choice) { return makeTrainingGame(choice, m_random, m_checkoutRoutes.get()); },
        *m_practice);
    m_training->setBoardEnabler([this](bool takes) { m_board->setTakesClicks(takes); });
    m_training->setBoardRefresher([this] {
        m_board->hideHover();
        m_board->update();
    });
    m_practiceBoard = std::make_unique<PracticeBoard>(m_match, m_markers, m_random, m_sounds, *m_drill);
    m_practiceBoard->setTraining(m_training.get());
    m_interaction->setMode(Mode::Practice, m_practiceBoard.get());
    // With a training game chosen the button and the board are the game's.
    connect(m_practice, &PracticePanel::goPressed, this, [this] {
        if (m_training->active())
            m_training->goPressed();
        else
            m_drill->goPressed();
    });
    connect(m_practice, &PracticePanel::takeBackPressed, this, [this] {
        if (m_training->active())
            m_training->takeBackDart();
        else
            m_drill->takeBackDart();
    });
    connect(m_practice, &PracticePanel::quitGamePressed, this, [this] { m_training->quit(); });
    connect(m_practice, &PracticePanel::trainingChosen, this, [this] {
        // An open drill set is dropped as at a mode switch, and a game
        // under way is quit.
        m_markers.hideAll();
        m_counting.reset();
        m_drill->reset();
        m_training->choose(m_practice->selectedTraining());
        if (!m_training->active())
            m_practice->instructionLabel()->setText(tr("Click \"Go\" to begin"));
        m_board->setTakesClicks(false);
        m_board->update();
    });
}

void MainWindow::buildPlay(const CheckoutChart& chart)
{
    m_flow = new MatchFlow(m_state, m_match, m_markers, m_db, chart, m_random, m_sounds, m_prompter, *m_play, this);
    m_flow->setOpponentAsker([this]() -> std::optional<OpponentChoice> {
        OpponentNameDialog* dialog = opponentDialog();
        dialog->showInPlace();
        if (dialog->cancelled())
            return std::nullopt;
        return OpponentChoice{dialog->opponentName(), dialog->networkPlay(), dialog->asServer(),
                              dialog->clientHost(),  dialog->clientPort(),  dialog->serverPort()};
    });
    connect(m_flow, &MatchFlow::boardTakesClicks, m_board, &BoardPicture::setTakesClicks);
    connect(m_flow, &MatchFlow::hoverHidden, m_board, &BoardPicture::hideHover);
    connect(m_flow, &MatchFlow::markersChanged, m_board, qOverload<>(&QWidget::repaint));
    connect(m_flow, &MatchFlow::summaryShown, m_board, &BoardPicture::showSummary);
    // A match of more than one leg is summed up when it ends; a single game
    // needs no window of its own.
    connect(m_flow, &MatchFlow::matchEnded, this, [this] {
        if (!m_match.options.format.singleGame())
            showMatchSummary();
    });
    connect(m_flow, &MatchFlow::summaryHidden, m_board, [this] { m_board->showSummaryLabels(false); });
    m_playBoard = std::make_unique<PlayBoard>(m_state, m_match, m_markers, m_random);
    m_playBoard->setDartPlacer([this](BoardPoint at, int picture) { m_flow->boardClicked(at, picture); });
    m_playBoard->setDartsMoved([this] { m_flow->dartsMoved(); });
    m_interaction->setMode(Mode::Play, m_playBoard.get());
    connect(m_play->startButton(), &QPushButton::clicked, m_flow, &MatchFlow::startPressed);
    connect(m_play->quitButton(), &QPushButton::clicked, m_flow, &MatchFlow::quitPressed);
    connect(m_play->takeBackButton(), &QPushButton::clicked, m_flow, &MatchFlow::takeBackDart);
    // The player's own choice of "Keep Target Stats" is kept for the next run.
    for (QCheckBox* keep : {m_play->keepCricketStatsBox(), m_play->keepX01StatsBox()})
        connect(keep, &QCheckBox::clicked, this,
                [this](bool checked) { settings::setKeepTargetStats(m_state.currentPlayerId, checked); });
    new KeyboardPlay(this, m_state, m_match, *m_play, *m_practice, *m_drill, *m_training, *m_board);
    new PlayAdvice({m_state, m_match, *m_flow, *m_play, *m_reviewMode, m_db, chart}, this);
}

// A game against a player on another computer, and the chat beside it.
void MainWindow::buildNetwork()
{
    m_network = new NetworkPlay(m_state, m_match, m_prompter, *m_flow, *m_board, this);
}

// Entering a mode, and the profile the modes read.
void MainWindow::buildModes()
{
    m_modes = new ModeSwitch({m_state, m_db, m_markers, m_counting, *m_play, *m_practice, *m_review, *m_board,
                              *m_drill, *m_training, *m_flow, *m_reviewMode},
                             this);
    auto profile = [this] {
        m_modes->refreshProfile();
        return m_modes->profile();
    };
    m_flow->setProfileSource(profile);
    m_reviewMode->setProfileSource(profile);
    connect(&m_state, &SharedState::currentPlayerChanged, m_modes, &ModeSwitch::playerChanged);
    connect(&m_state, &SharedState::unitsChanged, this, &MainWindow::checkUnitItems);
}

MainWindow::Parts MainWindow::parts()
{
    return {m_match, m_markers, m_counting, m_play, m_practice, m_review, m_board, m_interaction, m_drill.get(),
            m_flow, m_reviewMode, m_modes, m_network->connection(), m_purge, m_training.get()};
}

MainWindow::Menus MainWindow::menus() const
{
    return {m_exitAction,          m_exportDartsAction,       m_undoTurnAction,         m_redoTurnAction,
            m_progressAction,      m_practiceModeAction,      m_reviewModeAction,       m_playModeAction,
            m_changePlayerAction,  m_addEditPlayersAction,    m_useInchesAction,        m_useCentimetersAction,
            m_resetStatsAction,    m_network->closeAction(),  m_network->chatAction(),  m_helpContentsAction,
            m_aboutAction};
}

MainWindow::~MainWindow()
{
    m_players.setRunner({});
    m_players.setPurgeStarter({});
    m_purge->stop();
    cancelBackgroundWork();
    waitForBackgroundWork();
}

void MainWindow::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_modes->start();
    m_sounds.open();
    m_sounds.holdInputWhere(inputHeldFor(this));
    setWindowTitle(applicationTitle);
    checkUnitItems();

    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}

void MainWindow::showUndoState()
{
    const MatchFlow::UndoState undo = m_flow->undoState();
    m_undoTurnAction->setEnabled(undo.available);
    m_undoTurnAction->setToolTip(undo.reason.isEmpty() ? tr("Take back the last turn confirmed at this board.")
                                                       : undo.reason);
    const MatchFlow::UndoState redo = m_flow->redoState();
    m_redoTurnAction->setEnabled(redo.available);
    m_redoTurnAction->setToolTip(redo.reason.isEmpty() ? tr("Confirm again the turns just taken back.")
                                                       : redo.reason);
}

// Exactly one item ends up checked, and that one is disabled. Since the states are set outright
// and not toggled, this also repairs a mark that a click has changed.
void MainWindow::checkModeItem(Mode mode)
{
    const std::pair<QAction*, Mode> items[] = {{m_practiceModeAction, Mode::Practice}, {m_reviewModeAction, Mode::Review},
                                              {m_playModeAction, Mode::Play}};
    for (const auto& [a, m] : items) {
        a->setChecked(m == mode);
        a->setEnabled(m != mode);
    }
}

void MainWindow::chooseMode(Mode mode)
{
    // A triggered item has already toggled its own check mark; what counts is
    // whether it stands for the mode that is showing.
    if (m_state.currentMode == mode) {
        checkModeItem(mode);
        return;
    }
    if (mode == Mode::Play) {
        checkModeItem(Mode::Play);
        m_modes->switchMode(Mode::Play);
        return;
    }
    if (m_state.currentMode == Mode::Play && !m_flow->confirmLeaving()) {
        checkModeItem(m_state.currentMode);
        return;
    }
    if (m_state.currentMode == Mode::Play)
        m_flow->resetGame();
    checkModeItem(mode);
    m_modes->switchMode(mode);
}

void MainWindow::changePlayer()
{
    userSelectDialog()->showInPlace();
}

void MainWindow::addEditPlayers()
{
    userEditDialog()->showInPlace();
}

void MainWindow::useInches()
{
    m_state.setUseCentimeters(false);
    // The click has toggled the item itself, so both marks are set again even when the unit was
    // already in use.
    checkUnitItems();
    settings::writeSetting(settings::unitsName, settings::inches);
}

void MainWindow::useCentimeters()
{
    m_state.setUseCentimeters(true);
    checkUnitItems();
    settings::writeSetting(settings::unitsName, settings::centimetres);
}

void MainWindow::checkUnitItems()
{
    m_useInchesAction->setChecked(!m_state.useCentimeters);
    m_useCentimetersAction->setChecked(m_state.useCentimeters);
}

void MainWindow::resetStats()
{
    const QString name = displayName(m_state.currentPlayerName);
    if (!m_prompter.askYesNo(tr("Delete All Statistics?"),
                             tr("This action will permanently delete all the statistics collected\n"
                                "for %1 and cannot be undone.  Are you sure you want to do this?")
                                 .arg(name)))
        return;
    const bool gameWasUnderWay = m_state.currentMode == Mode::Play && m_match.gameUnderWay();
    // The window goes on once the statistics are gone.
    m_players.resetStats(m_state.currentPlayerId, [this, name, gameWasUnderWay](std::optional<int> kept) {
        if (!kept)
            return; // the database has said what went wrong; nothing was deleted
        // The player goes on under a new id, with nothing recorded. What
        // is under way was recorded against rows that are now gone: as for
        // another player, an open practice set is dropped and a game is
        // left, so that no dart is later stored against a target or game
        // that no longer exists.
        settings::setKeepTargetStats(*kept, settings::keepTargetStats(m_state.currentPlayerId));
        m_state.setCurrentPlayer(*kept, m_state.currentPlayerName);
        if (gameWasUnderWay)
            m_board->setTakesClicks(false);
        // "You" is offered by the record that is left: none.
        m_modes->showYouAvailability();
        m_prompter.message(applicationTitle, tr("All statistics deleted for %1").arg(name));
    });
}

void MainWindow::showHelp()
{
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->open(defaultHelpFile());
}

net::ChatWindow* MainWindow::chatWindow()
{
    return m_network->chatWindow();
}

// Made on first use and then kept, like the player dialogs below, so later calls return the same
// dialog.
OpponentNameDialog* MainWindow::opponentDialog()
{
    if (!m_opponentDialog)
        m_opponentDialog = new OpponentNameDialog(m_state, m_prompter, this);
    return m_opponentDialog;
}

HelpWindow* MainWindow::helpWindow() const
{
    return m_help;
}

void MainWindow::showAbout()
{
    auto* about = new AboutDialog(m_prompter, this);
    about->exec();
}

void MainWindow::exportDarts()
{
    tavlo::exportDarts(this, m_prompter, m_db.fileName(), m_state.currentPlayerId, m_state.currentPlayerName,
                       m_state.useCentimeters);
}

void MainWindow::showProgress()
{
    // A local object, made with the current player and units on each call and gone when exec()
    // returns.
    ProgressWindow window(m_db, m_state.currentPlayerId, displayName(m_state.currentPlayerName),
                          m_state.useCentimeters, this);
    window.exec();
}

void MainWindow::showMatchSummary()
{
    if (m_flow->matchId() <= 0)
        return;
    // Nothing to show when the match could not be read: the database has
    // said why.
    const std::optional<StoredMatch> match = MatchStore(m_db).readMatch(m_flow->matchId());
    if (!match)
        return;
    if (m_matchSummary)
        m_matchSummary->close();
    m_matchSummary = new MatchSummaryWindow(*match, displayName(m_state.currentPlayerName),
                                            m_play->sideName(Side::Opponent), this);
    m_matchSummary->show();
}

NewUserDialog* MainWindow::newUserDialog()
{
    if (!m_newUser)
        m_newUser = new NewUserDialog(m_state, m_players, m_prompter, this);
    return m_newUser;
}

UserSelectDialog* MainWindow::userSelectDialog()
{
    if (!m_userSelect) {
        m_userSelect = new UserSelectDialog(m_state, m_players, this);
        connect(m_userSelect, &UserSelectDialog::playerChosen, this, [this] {
            m_modes->switchMode(m_state.currentMode);
            if (m_state.currentMode == Mode::Play)
                m_flow->resetGame();
        });
    }
    return m_userSelect;
}

UserEditDialog* MainWindow::userEditDialog()
{
    if (!m_userEdit)
        m_userEdit = new UserEditDialog(m_state, m_players, m_prompter, this);
    return m_userEdit;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_network->connection()->close();
    // Closing the window shuts the program down, once.
    if (!m_state.quitting)
        emit shutDownRequested();
    event->accept();
}

} // namespace tavlo
