#pragma once

#include "sound/speech.h"

#include <memory>

class QTextToSpeech;

namespace tavlo {

// Speech through Qt TextToSpeech. Flite is the engine it starts with: it
// speaks within the program, needs no service running and no network;
// speech-dispatcher is there when chosen and installed. Without an audio
// output, or when the engine cannot start, the speech is unavailable and no
// engine is started at all, so nothing can hang on a device that is not
// there.
class QtSpeech : public Speech {
    Q_OBJECT
public:
    static QString defaultEngine() { return QStringLiteral("flite"); }

    // Starts the engine named, or the default one when that is not
    // installed.
    explicit QtSpeech(const QString& engine = defaultEngine(), QObject* parent = nullptr);
    ~QtSpeech() override;

    bool available() const override;
    QString unavailableReason() const override { return m_reason; }
    void say(const QString& text) override;
    void stop() override;
    QStringList engines() const override;
    QString engine() const override { return m_engineName; }
    bool setEngine(const QString& name) override;
    QStringList voices() const override;
    QString voice() const override;
    void setVoice(const QString& name) override;
    void setRate(double rate) override;
    void setVolume(double volume) override;

private:
    void start(const QString& name);
    void stateChanged(int state);

    std::unique_ptr<QTextToSpeech> m_tts;
    QString m_engineName;
    QString m_reason;
    double m_rate = 0;
    double m_volume = 1;
    // A text has been given and neither ended, failed nor been stopped.
    bool m_saying = false;
    // The engine has begun saying it: an engine that tells "ready" before
    // it begins (the end of a text stopped) does not end the new text.
    bool m_begun = false;
    // Tells the text now being said from one stopped before it.
    quint64 m_ticket = 0;
};

} // namespace tavlo
