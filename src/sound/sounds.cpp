#include "sound/sounds.h"

#include "base/datafolders.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QFile>
#include <QtEndian>

#include <utility>

namespace tavlo {

SoundBackend::~SoundBackend() = default;

Sounds::Sounds(SoundBackend& backend, QString resourceFolder, QObject* parent)
    : QObject(parent)
    , m_backend(backend)
    , m_folder(std::move(resourceFolder))
{
}

Sounds::~Sounds() = default;

QString Sounds::defaultResourceFolder()
{
    return findSoundFolder(QCoreApplication::applicationDirPath(), fileNames());
}

const QStringList& Sounds::fileNames()
{
    static const QStringList names{
        QStringLiteral("splat.wav"),       QStringLiteral("boing2.wav"),
        QStringLiteral("harp1.wav"),       QStringLiteral("fanfare.wav"),
        QStringLiteral("applause60.wav"),  QStringLiteral("applause100.wav"),
        QStringLiteral("applause140.wav"), QStringLiteral("applausewin.wav"),
        QStringLiteral("awwww.wav"),
    };
    return names;
}

QString Sounds::filePath(Sound sound) const
{
    // The enum value is the index into fileNames(), so both must keep the same order: Sound::Harp
    // is 2 and gives harp1.wav.
    return m_folder + QLatin1Char('/') + fileNames().at(static_cast<int>(sound));
}

void Sounds::open()
{
    QStringList paths;
    for (const QString& name : fileNames())
        paths << m_folder + QLatin1Char('/') + name;
    m_backend.preload(paths);
}

void Sounds::close()
{
    ++m_playCount;
    m_pending = {};
    m_waiting = false;
    m_input.drop();
    m_backend.stop();
}

// A sound waited for and cut short by a new one is over for the waiting
// player too; they go on once the current handler has finished, and the input
// given until then waits for that.
void Sounds::cutWaitShort()
{
    if (!m_waiting)
        return;
    Pending pending = std::exchange(m_pending, {});
    m_waiting = false;
    ++m_continuationsDue;
    QTimer::singleShot(0, &m_input, [this, pending = std::move(pending)] {
        --m_continuationsDue;
        if (pending.context && pending.then)
            pending.then();
        deliverHeldInput();
    });
}

// Once nothing is waited for and every continuation has run, the input held
// meanwhile is acted on.
void Sounds::deliverHeldInput()
{
    if (m_waiting || m_continuationsDue > 0)
        return;
    m_input.release();
    m_input.deliver();
}

void Sounds::setEffectsOn(bool on)
{
    m_effectsOn = on;
    if (on)
        return;
    // The sound playing stops; one waited for is over for the player now.
    ++m_playCount;
    m_backend.stop();
    if (m_waiting)
        endWait();
}

void Sounds::play(Sound sound)
{
    if (m_quiet)
        return;
    ++m_playCount;
    cutWaitShort();
    if (m_effectsOn)
        m_backend.play(filePath(sound), {});
}

void Sounds::playAndWait(Sound sound, QObject* context, std::function<void()> then)
{
    const quint64 ticket = ++m_playCount;
    cutWaitShort();
    m_pending = {QPointer<QObject>(context), std::move(then)};
    m_waiting = true;
    m_input.hold();
    const auto ended = [this, ticket] {
        if (ticket == m_playCount)
            endWait();
    };
    if (!m_effectsOn) {
        ended();
        return;
    }
    m_backend.play(filePath(sound), ended);
}

void Sounds::endWait()
{
    Pending pending = std::exchange(m_pending, {});
    m_waiting = false;
    if (m_continuationsDue == 0)
        m_input.release();
    if (pending.context && pending.then)
        pending.then();
    deliverHeldInput();
}

int waveDurationMs(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;

    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return -1;

    // Walks the chunks after the 12-byte RIFF header, each with a 4-byte id and a little-endian
    // size. The byte rate comes from "fmt ", which must precede "data"; a zero rate is refused
    // there, so the division below is never by zero.
    quint32 byteRate = 0;
    for (;;) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return -1;
        const QByteArray id = header.left(4);
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);

        if (id == "fmt ") {
            if (size < 16)
                return -1;
            const QByteArray format = file.read(16);
            if (format.size() != 16)
                return -1;
            constexpr quint16 pcm = 1, extensible = 0xFFFE;
            const quint16 tag = qFromLittleEndian<quint16>(format.constData());
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
            if ((tag != pcm && tag != extensible) || byteRate == 0)
                return -1;
            // Skips what is left of the format chunk and its pad byte: a size of 18 leaves 2 bytes
            // to pass over, a size of 16 none.
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                return -1;
        } else if (id == "data") {
            if (byteRate == 0)
                return -1;
            // A writer that never came back to fill in the size leaves it too
            // large: count only the bytes that are there.
            const qint64 present = qMin<qint64>(size, file.size() - file.pos());
            // The product is 64-bit, so long files do not overflow it. With 88200 bytes at 176400
            // bytes a second this gives 500 ms; fractions are cut off.
            return int(present * 1000 / byteRate);
        } else {
            // Chunks are padded to an even length.
            const qint64 next = file.pos() + size + (size & 1);
            // A chunk that claims to reach past the end of the file makes it unreadable rather
            // than sending the search beyond the data.
            if (next > file.size() || !file.seek(next))
                return -1;
        }
    }
}

} // namespace tavlo
