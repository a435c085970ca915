/*
 * Fills the window's menu bar and ties its items to the parts that do the work. Items go to the
 * window's own slots, to the match flow for undo and redo, or come ready made from the network
 * part. The match flow, the sounds and the network part must therefore exist before this runs, as
 * the constructor's order sees to. Items whose use depends on the game are set again when their
 * menu opens.
 */
#include "app/mainwindow.h"

#include "app/callervoice.h"
#include "app/networkplay.h"
#include "base/sharedstate.h"
#include "match/matchflow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tavlo {

void MainWindow::buildMenus()
{
    // For items that call a slot of the window without arguments; the checked flag that triggered
    // carries is dropped.
    auto action = [this](QMenu* menu, const QString& caption, const QString& name, void (MainWindow::*slot)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    m_exportDartsAction =
        action(file, tr("&Export Darts..."), QStringLiteral("exportDartsAction"), &MainWindow::exportDarts);
    file->addSeparator();
    m_exitAction = file->addAction(tr("E&xit"));
    m_exitAction->setObjectName(QStringLiteral("exitAction"));
    // A signal tied to a signal: Exit asks for the shutdown just as closing the window does, but
    // leaves the window open itself.
    connect(m_exitAction, &QAction::triggered, this, &MainWindow::shutDownRequested);

    // Undo belongs to Play mode's games, but goes where every program has it.
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    // Menus hide tool tips by default; here they carry the reason why a turn cannot be undone or
    // redone.
    edit->setToolTipsVisible(true);
    m_undoTurnAction = edit->addAction(tr("&Undo Turn"));
    m_undoTurnAction->setObjectName(QStringLiteral("undoTurnAction"));
    m_undoTurnAction->setShortcut(QKeySequence::Undo);
    connect(m_undoTurnAction, &QAction::triggered, m_flow, &MatchFlow::undoTurn);
    m_redoTurnAction = edit->addAction(tr("&Redo Turn"));
    m_redoTurnAction->setObjectName(QStringLiteral("redoTurnAction"));
    m_redoTurnAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(m_redoTurnAction, &QAction::triggered, m_flow, &MatchFlow::redoTurn);
    connect(m_flow, &MatchFlow::undoChanged, this, &MainWindow::showUndoState);
    // A sound waited for says nothing to the item; it is looked at again
    // whenever the menu opens, and Undo itself looks too.
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::showUndoState);
    // Sets the first state of both items, so it has to come after both are made.
    showUndoState();

    QMenu* mode = menuBar()->addMenu(tr("&Mode"));
    mode->setObjectName(QStringLiteral("modeMenu"));
    m_practiceModeAction = mode->addAction(tr("&Practice Mode"));
    m_reviewModeAction = mode->addAction(tr("&Review Mode"));
    m_playModeAction = mode->addAction(tr("P&lay Mode"));
    const std::pair<QAction*, Mode> modes[] = {{m_practiceModeAction, Mode::Practice}, {m_reviewModeAction, Mode::Review},
                                              {m_playModeAction, Mode::Play}};
    // In the same order as the modes above, since the loop pairs them by position.
    const char* modeNames[] = {"practiceModeAction", "reviewModeAction", "playModeAction"};
    int i = 0;
    for (const auto& [a, m] : modes) {
        a->setObjectName(QString::fromLatin1(modeNames[i++]));
        a->setCheckable(true);
        // The click has already toggled the check mark. The items are in no group, so chooseMode()
        // sets all three marks again, also when the player decides to stay in the game.
        connect(a, &QAction::triggered, this, [this, m = m] { chooseMode(m); });
    }
    // The same state checkModeItem() gives for Play: the mode showing is checked and cannot be
    // chosen again.
    m_playModeAction->setChecked(true);
    m_playModeAction->setEnabled(false);
    mode->addSeparator();
    m_progressAction = action(mode, tr("Pro&gress..."), QStringLiteral("progressAction"), &MainWindow::showProgress);
    m_matchSummaryAction = action(mode, tr("Match &Summary..."), QStringLiteral("matchSummaryAction"),
                                  &MainWindow::showMatchSummary);
    m_matchSummaryAction->setEnabled(false);
    // A match gets its id while the window runs, so the item is looked at each time the menu
    // opens; with an id of 0 it stays grey.
    connect(mode, &QMenu::aboutToShow, this, [this] { m_matchSummaryAction->setEnabled(m_flow->matchId() > 0); });

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("optionsMenu"));
    m_changePlayerAction
        = action(options, tr("&Change Player..."), QStringLiteral("changePlayerAction"), &MainWindow::changePlayer);
    m_addEditPlayersAction = action(options, tr("&Add/Edit Players..."), QStringLiteral("addEditPlayersAction"),
                                    &MainWindow::addEditPlayers);
    options->addSeparator();
    m_useInchesAction = action(options, tr("Use &Inches"), QStringLiteral("useInchesAction"), &MainWindow::useInches);
    m_useCentimetersAction
        = action(options, tr("Use C&entimeters"), QStringLiteral("useCentimetersAction"), &MainWindow::useCentimeters);
    // Not in a group either: a click on the checked unit would uncheck it, but the slot calls
    // checkUnitItems(), which sets both marks from the shared state.
    m_useInchesAction->setCheckable(true);
    m_useCentimetersAction->setCheckable(true);
    // The caller's voice and the sound effects.
    options->addSeparator();
    m_callerVoice = new CallerVoice(m_sounds, this);
    // The voice follows the match flow, which buildPlay() has made by now.
    m_callerVoice->listenTo(m_flow);
    m_callerVoice->addMenuItems(options);
    options->addSeparator();
    m_resetStatsAction
        = action(options, tr("&Reset Stats"), QStringLiteral("resetStatsAction"), &MainWindow::resetStats);
    options->addSeparator();
    // Adding a finished action to a menu does not hand it over; the network part goes on deciding
    // about these two.
    options->addAction(m_network->closeAction());
    options->addAction(m_network->chatAction());

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    m_helpContentsAction
        = action(help, tr("Tavlo! &Help"), QStringLiteral("helpContentsAction"), &MainWindow::showHelp);
    // The platform's own help key, F1 on Windows.
    m_helpContentsAction->setShortcut(QKeySequence::HelpContents);
    m_aboutAction = action(help, tr("&About Tavlo!"), QStringLiteral("aboutAction"), &MainWindow::showAbout);
}

} // namespace tavlo
