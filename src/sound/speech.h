#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tavlo {

// A voice that reads texts aloud: one text at a time, never waited for.
// say() returns at once; the text's end, or its failure, is told later by a
// signal. Whoever has several texts to say queues them (see Caller).
class Speech : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Speech() override;

    // Whether texts can be said at all: an engine was found and there is an
    // audio output for it. When not, say() fails every text at once and
    // unavailableReason() tells why.
    virtual bool available() const = 0;
    virtual QString unavailableReason() const = 0;

    // Starts saying the text and returns at once; spoken() or failed()
    // follows, from the event loop, never before say() has returned. A text
    // given while another is being said replaces it.
    virtual void say(const QString& text) = 0;
    // Stops the text being said; neither spoken() nor failed() follows for it.
    virtual void stop() = 0;

    // The engines that can be chosen, and the one in use.
    virtual QStringList engines() const = 0;
    virtual QString engine() const = 0;
    // Chooses another engine; an unknown name keeps the one in use. False
    // when the engine could not be started (the speech is then unavailable).
    virtual bool setEngine(const QString& name) = 0;

    // The voices of the engine, by name, and the one in use.
    virtual QStringList voices() const = 0;
    virtual QString voice() const = 0;
    // An unknown name keeps the voice in use.
    virtual void setVoice(const QString& name) = 0;
    // -1 (slowest) to 1 (fastest), 0 the engine's own pace.
    virtual void setRate(double rate) = 0;
    // 0 (silent) to 1 (loudest).
    virtual void setVolume(double volume) = 0;

signals:
    // The text last given has been said to its end.
    void spoken();
    // The text last given could not be said (the engine or the audio output
    // failed).
    void failed(const QString& why);
};

} // namespace tavlo
