#pragma once

// A Speech that says nothing aloud and remembers what it was given. A text
// is "being said" until the test calls finish() (or fail()), as a real voice
// takes its time; with endsAtOnce it is said by the next turn of the event
// loop.

#include "sound/speech.h"

#include <QMetaObject>
#include <QStringList>

namespace tavlo::test {

class FakeSpeech : public Speech {
public:
    bool available() const override { return m_available; }
    QString unavailableReason() const override { return m_available ? QString() : reason; }
    void say(const QString& text) override
    {
        said << text;
        saying = text;
        if (endsAtOnce)
            QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::QueuedConnection);
    }
    void stop() override
    {
        ++stops;
        saying.clear();
    }
    QStringList engines() const override { return {QStringLiteral("flite"), QStringLiteral("speechd")}; }
    QString engine() const override { return m_engine; }
    bool setEngine(const QString& name) override
    {
        m_engine = name;
        m_voice = voices().value(0);
        return true;
    }
    QStringList voices() const override
    {
        return m_engine == QLatin1String("flite") ? QStringList{QStringLiteral("slt"), QStringLiteral("rms")}
                                                  : QStringList{QStringLiteral("english")};
    }
    QString voice() const override { return m_voice; }
    void setVoice(const QString& name) override
    {
        if (voices().contains(name))
            m_voice = name;
    }
    void setRate(double r) override { rate = r; }
    void setVolume(double v) override { volume = v; }

    // The text being said reaches its end; false when none was.
    bool finish()
    {
        if (saying.isEmpty())
            return false;
        saying.clear();
        emit spoken();
        return true;
    }
    void fail(const QString& why)
    {
        saying.clear();
        emit failed(why);
    }
    void setAvailable(bool available, const QString& why = {})
    {
        m_available = available;
        reason = why;
    }

    QStringList said;
    QString saying;
    QString reason;
    int stops = 0;
    double rate = 0;
    double volume = 1;
    bool endsAtOnce = false;

private:
    bool m_available = true;
    QString m_engine = QStringLiteral("flite");
    QString m_voice = QStringLiteral("slt");
};

} // namespace tavlo::test
