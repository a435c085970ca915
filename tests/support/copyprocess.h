#pragma once

// A copy of the test program started again in a process of its own with
// "--copy" and its arguments, with data and settings folders of its own, on
// the offscreen platform; what it prints is read back by key.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

namespace tavlo::test {

struct CopyProcess {
    QTemporaryDir root;
    QProcess process;
    QString output;
    QString errors;

    QString database() const { return root.filePath(QStringLiteral("data/Quorvane/Tavlo!/tavlo.db")); }

    void start(const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
        QDir(root.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--copy")} + args);
    }
    // Waits until the copy has printed the line, or gives up.
    bool waitForLine(const QString& line, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!output.contains(line + QLatin1Char('\n'))) {
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(50);
            output += QString::fromLocal8Bit(process.readAllStandardOutput());
        }
        return true;
    }
    // Waits for the copy to end (killing it when it does not); true when it
    // ended by itself with status 0.
    bool finish(int timeoutMs = 150000)
    {
        const bool done = process.waitForFinished(timeoutMs);
        if (!done)
            process.kill();
        process.waitForFinished(5000);
        output += QString::fromLocal8Bit(process.readAllStandardOutput());
        errors += QString::fromLocal8Bit(process.readAllStandardError());
        return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    // The rest of the line the copy printed after "key "; null when none.
    QString reportedText(const QString& key) const
    {
        for (const QString& line : output.split(QLatin1Char('\n')))
            if (line.startsWith(key + QLatin1Char(' ')))
                return line.mid(key.size() + 1);
        return {};
    }
    // That rest split at its blanks; empty when none.
    QStringList reported(const QString& key) const
    {
        const QString text = reportedText(key);
        return text.isNull() ? QStringList() : text.split(QLatin1Char(' '));
    }
};

// A loopback port that no one listens on just now.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace tavlo::test
