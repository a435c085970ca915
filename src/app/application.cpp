#include "app/application.h"

#include "app/accessibility.h"
#include "app/callervoice.h"
#include "app/language.h"
#include "base/look.h"
#include "app/mainwindow.h"
#include "app/modeswitch.h"
#include "base/prompter.h"
#include "app/playerdialogs.h"
#include "app/screencheck.h"
#include "app/settings.h"
#include "base/version.h"
#include "board/boardimage.h"
#include "progress/progressbox.h"
#include "sound/qtsoundbackend.h"
#include "sound/qtspeech.h"
#include "store/backgroundwork.h"
#include "store/databaselock.h"
#include "store/retiredpurge.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

#include <cstdio>
#include <memory>

namespace tavlo {

namespace {

SoundBackend* ownBackend(SoundBackend* given, std::unique_ptr<SoundBackend>& owned)
{
    if (given)
        return given;
    owned = std::make_unique<QtSoundBackend>();
    return owned.get();
}

} // namespace

Application::Application(Prompter& prompter, SoundBackend* sound, Speech* speech, QObject* parent)
    : QObject(parent)
    , m_prompter(prompter)
    , m_sound(*ownBackend(sound, m_ownedSound))
    , m_sounds(m_sound, Sounds::defaultResourceFolder())
    , m_speech(speech)
{
    // The machine's voice goes with its audio output; a test's own sounds
    // come with a voice of the test's, if any.
    if (!sound && !speech) {
        m_ownedSpeech = std::make_unique<QtSpeech>(settings::callerEngine().isEmpty() ? QtSpeech::defaultEngine()
                                                                                      : settings::callerEngine());
        m_speech = m_ownedSpeech.get();
    }
}

Application::~Application()
{
    m_db.close();
}

QPalette Application::darkPalette()
{
    QPalette p;
    const QColor window(0x2d, 0x2d, 0x30);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor greyed(0x80, 0x80, 0x80);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x40));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x54));
    p.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x4a));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x2a));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    p.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x3c, 0x40));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, greyed);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, greyed);
    return p;
}

void Application::prepare(QApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavlo!"));
    QCoreApplication::setApplicationVersion(QLatin1String(versionString));
    // The texts in the language chosen in Options > Language, the system's
    // unless the user chose another, before any window takes its texts.
    language::installChosen(app);
    // Fusion draws the same on every desktop, so the colours of the style
    // sheet always sit on the same shapes.
    QApplication::setStyle(QStringLiteral("Fusion"));
    look::installFontSubstitutes();
    installAccessibleNames();
    app.setFont(look::controlFont());
    // The program's own colours belong to the main window's panels and board
    // (look::applyOwnColours); the other windows take the desktop's palette.
    // TAVLO_PALETTE=dark gives them a dark one where the desktop offers none.
    if (qEnvironmentVariable("TAVLO_PALETTE") == QLatin1String("dark"))
        app.setPalette(darkPalette());
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(renderBoardIcon(size)));
    app.setWindowIcon(icon);
    // Ties the windows to the installed menu entry, whose icon and name the
    // desktop then shows for them.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvane.tavlo"));
}

bool Application::start(QSize screenSize)
{
    m_outcome = startUp(screenSize);
    if (m_outcome != StartOutcome::Upgrading)
        emit started(m_outcome);
    return m_outcome == StartOutcome::Running;
}

StartOutcome Application::startUp(QSize screenSize)
{
    // On a screen too small nothing is read, created or shown.
    if (!screenLargeEnough(screenSize)) {
        m_prompter.message(screenTooSmallTitle(), screenTooSmallText());
        return StartOutcome::Failed;
    }

    // One copy of Tavlo! per statistics file, claimed before the file is
    // read. Where no lock can be written, the database's own checks say why
    // the file cannot be used.
    const QString fileName = Database::defaultFileName();
    m_lock = std::make_unique<DatabaseLock>(fileName);
    if (m_lock->take() == DatabaseLock::Outcome::HeldByAnotherCopy) {
        const QString text = DatabaseLock::heldElsewhereText(fileName);
        // Also told where it was started from, for a start from a terminal.
        std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stderr);
        m_prompter.error(applicationTitle, text);
        return StartOutcome::Failed;
    }

    // First start on this machine: the settings store with its default.
    if (!settings::settingsKeyExists())
        settings::createSettingsKey();

    m_state.reset();

    // Bringing a lifetime of darts up to date takes seconds, and so does
    // building the sums of a file that lacks a trigger of its own afresh: it
    // runs in a thread of its own, with a progress box, and start-up goes on
    // once it is done.
    if (const Database::Upgrade upgrade = Database::upgradeNeeded(fileName); upgrade != Database::Upgrade::None) {
        upgradeThenOpen(fileName, upgrade);
        return StartOutcome::Upgrading;
    }
    return openAndShow(fileName);
}

void Application::upgradeThenOpen(const QString& fileName, Database::Upgrade upgrade)
{
    struct Upgraded {
        bool done = false;
        bool leftAsItWas = true;
        QString reason;
    };
    auto upgraded = std::make_shared<Upgraded>();
    // Made once the job has started; the job's end is handled only once
    // this function has returned.
    auto box = std::make_shared<QPointer<ProgressBox>>();
    // Quitting lets the upgrade run to its end, so the file is never left
    // half brought up to date.
    const std::shared_ptr<BackgroundJob> job = startWork(
        this,
        [fileName, upgraded](BackgroundJob&) {
            Database upgrading;
            upgraded->done = upgrading.open(fileName, &upgraded->reason);
            upgraded->leftAsItWas = upgrading.fileLeftAsItWas();
            upgrading.close();
            return upgraded->done;
        },
        [this, fileName, upgrade, upgraded, box](bool) {
            if (*box)
                (*box)->finish();
            // A failure leaves the file as it was (or says how it stands) and
            // is told as any other reason the file cannot be used.
            if (!upgraded->done) {
                m_prompter.error(applicationTitle,
                                 Database::openFailureText(fileName, upgraded->reason, upgraded->leftAsItWas));
                m_outcome = StartOutcome::Failed;
            } else {
                if (upgrade == Database::Upgrade::OlderVersion)
                    m_db.noteUpgradedElsewhere();
                m_outcome = openAndShow(fileName);
            }
            emit started(m_outcome);
        },
        OnQuit::RunToEnd);
    ProgressBoxLook look;
    look.label = tr("Bringing the statistics up to date for this version of Tavlo!...");
    *box = new ProgressBox(nullptr, look, job);
}

StartOutcome Application::openAndShow(const QString& fileName)
{
    // Start-up ends if the statistics database cannot be used.
    QString reason;
    if (!m_db.open(fileName, &reason)) {
        m_prompter.error(applicationTitle, Database::openFailureText(fileName, reason, m_db.fileLeftAsItWas()));
        return StartOutcome::Failed;
    }
    m_db.setFailureReport(&m_prompter);
    // A new database gets its checkout chart (so does one whose chart is
    // empty); a file an older version wrote gets this version's chart. A
    // chart that cannot be written has been told and left as it was: the
    // program goes on with the chart the file holds, and an empty one is
    // written at the next start.
    if (m_db.upgradedFromOlderVersion())
        static_cast<void>(replaceCheckoutChart(m_db));
    else
        static_cast<void>(ensureCheckoutChart(m_db));

    m_state.currentMode = Mode::Play;
    m_state.useCentimeters = settings::unitsAreCentimetres(settings::readSetting(settings::unitsName));

    // The window gets its starting state before it shows.
    m_main = std::make_unique<MainWindow>(m_state, m_db, m_players, m_prompter, m_random, m_sounds, m_chart);
    connect(m_main.get(), &MainWindow::shutDownRequested, this, &Application::shutDown);
    m_main->callerVoice()->setSpeech(m_speech);
    m_main->load();
    m_main->show();

    const bool counted = choosePlayer();

    loadCheckoutChart();

    m_state.quitting = false;
    if (m_state.currentPlayerId != 0) {
        m_main->parts().modes->setPlayerName();
        m_main->parts().modes->switchMode(Mode::Play);
        return StartOutcome::Running;
    }
    // No player chosen: the program ends having written nothing.
    m_outcome = counted ? StartOutcome::Cancelled : StartOutcome::Failed;
    shutDown();
    return m_outcome;
}

bool Application::choosePlayer()
{
    const auto count = m_players.countPlayers();
    if (!count)
        return false; // the database has reported the failure; no player is chosen
    if (*count == 0) {
        m_main->newUserDialog()->showInPlace();
    } else if (*count > 1) {
        m_main->userSelectDialog()->showInPlace();
    } else if (const auto first = m_players.firstPlayer()) {
        m_state.setCurrentPlayer(first->id, first->name);
    }
    return true;
}

void Application::loadCheckoutChart()
{
    m_chart.load(m_db);
}

void Application::shutDown()
{
    if (m_state.quitting)
        return;
    m_state.quitting = true;
    emit shuttingDown();
    // What the purge of cleared players' rows has not reached yet is
    // removed at the next start.
    if (m_main)
        m_main->parts().purge->stop();
    // Nothing that works in the background is waited for longer than it
    // takes to stop: a read stops in the middle of its statement, and an
    // export writes no file. The window's connection closes last, so it
    // moves the log into the file, which can then be copied alone.
    cancelBackgroundWork();
    waitForBackgroundWork();
    m_db.close();
    m_sounds.close();
    // The main window first, then every dialog and window still open.
    if (m_main)
        m_main->close();
    QApplication::closeAllWindows();
}

} // namespace tavlo
