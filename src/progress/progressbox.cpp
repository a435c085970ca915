#include "progress/progressbox.h"

#include "sound/heldinput.h"
#include "store/backgroundwork.h"
#include "store/database.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QList>
#include <QProgressBar>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace tavlo {

namespace {

// How often a box looks at how far its job is.
constexpr int progressTickMs = 50;

// The windows whose input waits: parent's window for a box with a Cancel;
// for one without, every window open when the job began and the box itself.
// A window opened later (the message that tells how the work went) gets its
// input at once.
HeldInput::Rule heldWindows(QList<QPointer<QWidget>> windows)
{
    return [windows = std::move(windows)](QObject* receiver) {
        const auto among = [&](const QWidget* window) {
            return window
                && std::any_of(windows.cbegin(), windows.cend(),
                               [&](const QPointer<QWidget>& held) { return held == window; });
        };
        if (receiver->isWidgetType())
            return among(static_cast<QWidget*>(receiver)->window());
        // A shortcut goes to its action, which belongs to no one window.
        if (qobject_cast<QAction*>(receiver) || qobject_cast<QShortcut*>(receiver))
            return among(QApplication::activeWindow());
        return false;
    };
}

} // namespace

ProgressBox::ProgressBox(QWidget* parent, const ProgressBoxLook& look, std::shared_ptr<BackgroundJob> job)
    : QObject(parent)
    , m_job(std::move(job))
    , m_cancellable(!look.cancelText.isEmpty())
{
    auto* dialog = new QProgressDialog(look.label, look.cancelText, 0, m_cancellable ? 1000 : 0, parent);
    m_dialog = dialog;
    // The box's figures are set on its bar: the box's own setValue() would
    // handle the window's events from inside this box's timer.
    m_bar = new QProgressBar(dialog);
    m_bar->setRange(0, m_cancellable ? 1000 : 0);
    dialog->setBar(m_bar);
    if (!look.objectName.isEmpty())
        dialog->setObjectName(look.objectName);
    if (!look.title.isEmpty())
        dialog->setWindowTitle(look.title);
    dialog->setWindowModality(m_cancellable ? Qt::WindowModal : Qt::ApplicationModal);
    if (!m_cancellable)
        dialog->setCancelButton(nullptr);
    // The box shows when this box's timer says so, never by its own, whose
    // timer reset() stops.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(std::numeric_limits<int>::max());
    dialog->reset();
    if (m_cancellable)
        m_bar->setValue(0);
    // A box without a Cancel cannot be closed or escaped while its job runs.
    dialog->installEventFilter(this);
    if (m_cancellable) {
        connect(dialog, &QProgressDialog::canceled, this, [this] {
            if (!m_finished)
                m_job->stop();
        });
    }

    QList<QPointer<QWidget>> held;
    if (m_cancellable) {
        if (parent)
            held.append(parent->window());
    } else {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                held.append(window);
        held.append(dialog);
    }
    // The held input outlives the box until it has been handed on.
    m_input = new HeldInput(parent ? static_cast<QObject*>(parent) : QCoreApplication::instance());
    m_input->setRule(heldWindows(std::move(held)));
    // Held input for a modal dialog the job was started from (Manage
    // Players) is its own once the job has ended; input for a window that a
    // modal window covers waits until it has closed.
    m_input->setBlocked([](QObject* receiver) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return false;
        const QWidget* window = receiver->isWidgetType() ? static_cast<QWidget*>(receiver)->window()
                                                         : QApplication::activeWindow();
        return !window || (window != modal && !modal->isAncestorOf(window));
    });
    m_input->hold();

    m_show = new QTimer(this);
    m_show->setSingleShot(true);
    connect(m_show, &QTimer::timeout, dialog, [this] {
        if (!m_finished && m_dialog)
            m_dialog->show();
    });
    m_tick = new QTimer(this);
    connect(m_tick, &QTimer::timeout, this, &ProgressBox::tick);
    m_show->start(look.delayMs);
    m_tick->start(progressTickMs);
}

ProgressBox::~ProgressBox()
{
    delete m_dialog;
}

QProgressDialog* ProgressBox::dialog() const
{
    return m_dialog;
}

bool ProgressBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dialog && !m_cancellable && !m_finished) {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void ProgressBox::tick()
{
    if (m_job->ended() && !m_job->answered()) {
        // Cancelled on quit: nobody is told, and the box goes.
        finish();
        return;
    }
    const qint64 total = m_job->total();
    if (total <= 0 || !m_bar)
        return;
    if (m_bar->maximum() == 0)
        m_bar->setRange(0, 1000);
    m_bar->setValue(int(std::min<qint64>(1000, m_job->done() * 1000 / total)));
}

void ProgressBox::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_show->stop();
    m_tick->stop();
    if (m_dialog) {
        m_dialog->removeEventFilter(this);
        m_dialog->hide();
    }
    // What was given meanwhile is acted on after the caller has gone on from
    // the job's end; input for a window a message then blocks waits until
    // it has closed.
    m_input->release();
    QTimer::singleShot(0, m_input, [input = m_input] {
        input->deliver();
        if (input->queued() == 0)
            input->deleteLater();
    });
    deleteLater();
}

std::shared_ptr<BackgroundJob> startWritingWithBox(Database& db, QWidget* parent, const QString& label,
                                                   std::function<bool(Database&)> work,
                                                   std::function<void(bool done)> ended)
{
    auto box = std::make_shared<QPointer<ProgressBox>>();
    QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    std::shared_ptr<BackgroundJob> job = startJob(
        db, context, [work = std::move(work)](Database& second, BackgroundJob&) { return work(second); },
        [&db, box, ended = std::move(ended)](bool done, const QString& failure) {
            if (*box)
                (*box)->finish();
            if (!done && !failure.isEmpty())
                db.reportFailureText(failure);
            ended(done);
        },
        JobAccess::Writes, OnQuit::RunToEnd);
    ProgressBoxLook look;
    look.label = label;
    *box = new ProgressBox(parent, look, job);
    return job;
}

} // namespace tavlo
