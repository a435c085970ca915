#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QProgressBar;
class QProgressDialog;
class QTimer;
class QWidget;

namespace tavlo {

class BackgroundJob;
class Database;
class HeldInput;

// What the box that follows a job says, and how soon it shows.
struct ProgressBoxLook {
    QString label;
    // Empty: the box offers no way to cancel, and input to every window
    // waits until the job has ended, so nothing else writes meanwhile.
    // Otherwise the box's button stops the job, as quitting cancels it, and
    // only input to parent's window waits.
    QString cancelText;
    QString title;
    QString objectName;
    // Quick work shows no box at all.
    int delayMs = 150;
};

// The box over parent (or on its own) that shows, once the job has taken
// longer than its delay, how far the job says it is. It never waits for the
// job: it looks at it on a timer of the window's thread, and the input that
// must wait for the job is held from the start, so that no second action
// starts meanwhile. Whoever started the job calls finish() where the job's
// done runs, before going on; a job that ends without answering (cancelled
// on quit) closes its box by itself. The box then deletes itself.
class ProgressBox : public QObject {
    Q_OBJECT
public:
    ProgressBox(QWidget* parent, const ProgressBoxLook& look, std::shared_ptr<BackgroundJob> job);
    ~ProgressBox() override;

    // Closes the box, stops holding input and hands what was held to its
    // receivers once the caller has gone on. Runs once.
    void finish();
    bool finished() const { return m_finished; }

    // The box itself, shown or not yet.
    QProgressDialog* dialog() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void tick();

    std::shared_ptr<BackgroundJob> m_job;
    QPointer<QProgressDialog> m_dialog;
    QPointer<QProgressBar> m_bar;
    QTimer* m_show = nullptr;
    QTimer* m_tick = nullptr;
    HeldInput* m_input = nullptr;
    bool m_cancellable = false;
    bool m_finished = false;
};

// Starts work on a connection of its own to db's file that may write and
// returns at once, while a box without a Cancel over parent follows it and
// input to every window waits; quitting lets the work run to its end. Once
// it has ended, on parent's thread, the box closes, a failure is reported
// through db, and ended runs with what work returned (unless parent is
// gone).
std::shared_ptr<BackgroundJob> startWritingWithBox(Database& db, QWidget* parent, const QString& label,
                                                   std::function<bool(Database&)> work,
                                                   std::function<void(bool done)> ended);

} // namespace tavlo
