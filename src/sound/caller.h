#pragma once

#include <QObject>
#include "sound/speech.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace tavlo {

// The caller's voice: says the texts of each call one after another through
// a Speech, and never makes anything wait for it. A new call replaces what
// an older one has not yet begun to say; the text being said is said to its
// end. Without a speech that can speak, or once it has failed, the caller is
// off for the run and says nothing.
class Caller : public QObject {
    Q_OBJECT
public:
    // The speech may be missing (no engine on this machine).
    explicit Caller(Speech* speech, QObject* parent = nullptr);
    ~Caller() override;

    // Whether a voice is there to speak: an engine and an audio output,
    // and no failure so far.
    bool available() const;
    // Why it is not, in a sentence for the Options; empty when it is.
    QString unavailableReason() const;

    // The player's choice; the caller speaks when it is on and available.
    void setOn(bool on);
    bool on() const { return m_on; }
    bool speaks() const { return m_on && available(); }

    // The texts of one call, said in order from now on. Whatever of the
    // calls before is still unspoken is dropped; nothing waits for them.
    void call(const QStringList& texts);
    // Stops the voice and forgets what is queued.
    void hush();
    // The speech was set up afresh (another engine): it is tried again,
    // whatever failed before.
    void speechRestarted();

    // The text being said, and those queued behind it.
    QString saying() const { return m_saying; }
    QStringList queued() const { return m_queue; }

    // The longest a text is given to be said before it counts as said: a
    // voice that never tells the end of a text does not stop the ones after
    // it.
    static int boundMs(const QString& text);

    Speech* speech() const { return m_speech; }

signals:
    // Whether the caller can speak has changed (the speech failed).
    void availabilityChanged();

private:
    void sayNext();
    void textDone();
    void textFailed(const QString& why);

    QPointer<Speech> m_speech;
    bool m_on = false;
    // Why the speech failed during the run; empty while it has not.
    QString m_failure;
    QString m_saying;
    QStringList m_queue;
    QTimer m_bound;
};

} // namespace tavlo
