#pragma once

// Gives a test process its own XDG settings and data folders, so that the
// program's settings file and database live in a temporary folder. Call it
// before anything creates a QSettings (QSettings reads the folders once).

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace tavlo::test {

class TestEnvironment {
public:
    TestEnvironment()
    {
        qputenv("XDG_CONFIG_HOME", QDir(m_root.path()).filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", QDir(m_root.path()).filePath("data").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", QDir(m_root.path()).filePath("runtime").toLocal8Bit());
        QDir(m_root.path()).mkpath("runtime");
        QFile::setPermissions(QDir(m_root.path()).filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCoreApplication::setOrganizationName("Quorvane");
        QCoreApplication::setApplicationName("Tavlo!");
    }

    QString root() const { return m_root.path(); }
    QString configFile() const { return QDir(m_root.path()).filePath("config/Quorvane/Tavlo!.conf"); }
    QString dataFolder() const { return QDir(m_root.path()).filePath("data/Quorvane/Tavlo!"); }
    QString databaseFile() const { return QDir(dataFolder()).filePath("tavlo.db"); }

    // Removes the settings file and the data folder, as on a fresh machine.
    void wipe() const
    {
        QFile::remove(configFile());
        QDir(QDir(m_root.path()).filePath("config")).removeRecursively();
        QDir(QDir(m_root.path()).filePath("data")).removeRecursively();
    }

private:
    QTemporaryDir m_root;
};

} // namespace tavlo::test
