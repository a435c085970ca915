#include "sound/sounds.h"

#include <QFile>
#include <QtEndian>

#include <utility>

namespace tavlo {

SoundBackend::~SoundBackend() = default;

Sounds::Sounds(SoundBackend& backend, QString resourceFolder)
    : m_backend(backend)
    , m_folder(std::move(resourceFolder))
{
}

QString Sounds::defaultResourceFolder()
{
    return QStringLiteral(":/resources");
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

void Sounds::open()
{
    QStringList paths;
    for (const QString& name : fileNames())
        paths << m_folder + QLatin1Char('/') + name;
    m_backend.preload(paths);
}

void Sounds::close()
{
    m_backend.stop();
}

void Sounds::playSound(const QString& fileName, bool doWait)
{
    m_backend.play(fileName, doWait);
}

void Sounds::playFile(const QString& name, bool doWait)
{
    playSound(m_folder + QLatin1Char('/') + name, doWait);
}

void Sounds::playDefaultSound(bool doWait) { playFile(fileNames().at(0), doWait); }
void Sounds::playBoing(bool doWait) { playFile(fileNames().at(1), doWait); }
void Sounds::playHarp(bool doWait) { playFile(fileNames().at(2), doWait); }
void Sounds::playFanfare(bool doWait) { playFile(fileNames().at(3), doWait); }
void Sounds::playApplause60(bool doWait) { playFile(fileNames().at(4), doWait); }
void Sounds::playApplause100(bool doWait) { playFile(fileNames().at(5), doWait); }
void Sounds::playApplause140(bool doWait) { playFile(fileNames().at(6), doWait); }
void Sounds::playApplauseWin(bool doWait) { playFile(fileNames().at(7), doWait); }
void Sounds::playAwwww(bool doWait) { playFile(fileNames().at(8), doWait); }

int waveDurationMs(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;

    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return -1;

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
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                return -1;
        } else if (id == "data") {
            if (byteRate == 0)
                return -1;
            // A writer that never came back to fill in the size leaves it too
            // large: count only the bytes that are there.
            const qint64 present = qMin<qint64>(size, file.size() - file.pos());
            return int(present * 1000 / byteRate);
        } else {
            // Chunks are padded to an even length.
            const qint64 next = file.pos() + size + (size & 1);
            if (next > file.size() || !file.seek(next))
                return -1;
        }
    }
}

} // namespace tavlo
