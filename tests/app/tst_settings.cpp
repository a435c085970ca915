// The settings store: the "Units" value in Quorvane/Tavlo!.conf.

#include "app/settings.h"
#include "support/testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// An unopenable file gives the same empty result as an empty one, so a comparison with real
// content fails in either case.
QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls init() before each test function and before each row of its data, so no row sees
// the store another row wrote. The tests go through the settings functions and then look at the
// file itself, at the path TestEnvironment gives.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstStartCreatesTheStoreWithInches();
    void writtenTextsReadBackUnchanged_data();
    void writtenTextsReadBackUnchanged();
    void aStoreWrittenByAnEarlierRunIsRead();
    void aMissingValueOrStoreReadsEmptyWithoutCreatingTheStore();
    void onlyExactlyCmMeansCentimetres_data();
    void onlyExactlyCmMeansCentimetres();
    void anUnreadableStoreReadsEmptyAndWritesChangeNothing();
    void theCallersSettingsReadTheirDefaultsUntilChosen_data();
    void theCallersSettingsReadTheirDefaultsUntilChosen();

private:
    // Made once in initTestCase() and kept for the whole run; between tests it is wiped, not
    // replaced.
    std::unique_ptr<TestEnvironment> m_env;
};

void TestSettings::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestSettings::init()
{
    m_env->wipe();
}

void TestSettings::firstStartCreatesTheStoreWithInches()
{
    // The other tests plant and inspect the file at configFile(), which means something only if
    // the settings functions use that same path.
    QCOMPARE(settings::settingsFileName(), m_env->configFile());
    QVERIFY(!settings::settingsKeyExists());

    settings::createSettingsKey();

    QVERIFY(settings::settingsKeyExists());
    QCOMPARE(settings::readSetting(QStringLiteral("Units")), QStringLiteral("in"));
    // Stored on disk, not only in memory.
    const QList<QByteArray> lines = fileBytes(m_env->configFile()).split('\n');
    // The list compares whole lines, so a longer value such as "Units=inches" would not pass. On
    // failure the message shows what the file holds.
    QVERIFY2(lines.contains("Units=in"), fileBytes(m_env->configFile()).constData());
}

void TestSettings::writtenTextsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("cm") << QStringLiteral("cm");
    QTest::newRow("in") << QStringLiteral("in");
    QTest::newRow("surrounding blanks") << QStringLiteral(" cm ");
    // In an INI file an unquoted comma separates list items, a semicolon begins a comment, and
    // quotes enclose a value. The text must come back as one string with none of these taken for
    // syntax.
    QTest::newRow("punctuation") << QStringLiteral("a=b, \"c\"; d'e");
}

void TestSettings::writtenTextsReadBackUnchanged()
{
    QFETCH(QString, text);
    // The store now holds "in", so except in the row "in" the write below has to replace a value.
    settings::createSettingsKey();
    settings::writeSetting(QStringLiteral("Units"), text);
    QCOMPARE(settings::readSetting(QStringLiteral("Units")), text);

    // A later write replaces the value.
    settings::writeSetting(QStringLiteral("Units"), QStringLiteral("in"));
    QCOMPARE(settings::readSetting(QStringLiteral("Units")), QStringLiteral("in"));
}

void TestSettings::aStoreWrittenByAnEarlierRunIsRead()
{
    // Opening a QFile for writing does not create missing folders.
    QVERIFY(QDir().mkpath(QFileInfo(m_env->configFile()).absolutePath()));
    {
        QFile file(m_env->configFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QSettings keeps keys that have no group in the section [General], so this is where
        // "Units" is looked up.
        file.write("[General]\nUnits=cm\n");
        // Written an hour ago, as by an earlier run: Qt knows a settings file
        // it has read before by its size and time, and an earlier test of this
        // run wrote one of the same size within the same tick of the clock.
        QVERIFY(file.flush());
        // The bytes were flushed first because a write still waiting in the buffer would reach the
        // file on closing and set its time back to now.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    QVERIFY(settings::settingsKeyExists());
    QCOMPARE(settings::readSetting(QStringLiteral("Units")), QStringLiteral("cm"));
}

void TestSettings::aMissingValueOrStoreReadsEmptyWithoutCreatingTheStore()
{
    QCOMPARE(settings::readSetting(QStringLiteral("Units")), QString());
    QVERIFY(!QFile::exists(m_env->configFile()));
    QVERIFY(!settings::settingsKeyExists());

    settings::createSettingsKey();
    // Here the store exists and the value is missing, which must read the same as no store at all.
    QCOMPARE(settings::readSetting(QStringLiteral("NoSuchValue")), QString());
}

void TestSettings::onlyExactlyCmMeansCentimetres_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("centimetres");
    QTest::newRow("cm") << QStringLiteral("cm") << true;
    QTest::newRow("CM") << QStringLiteral("CM") << false;
    QTest::newRow("Cm") << QStringLiteral("Cm") << false;
    // Blanks survive the store, so " cm" comes back with its blank and must be compared untrimmed.
    QTest::newRow("leading blank") << QStringLiteral(" cm") << false;
    QTest::newRow("trailing blank") << QStringLiteral("cm ") << false;
    QTest::newRow("in") << QStringLiteral("in") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSettings::onlyExactlyCmMeansCentimetres()
{
    QFETCH(QString, stored);
    QFETCH(bool, centimetres);
    // No createSettingsKey() comes first: a write has to work on a store that does not exist yet.
    settings::writeSetting(QStringLiteral("Units"), stored);
    QCOMPARE(settings::unitsAreCentimetres(settings::readSetting(QStringLiteral("Units"))), centimetres);
}

void TestSettings::anUnreadableStoreReadsEmptyAndWritesChangeNothing()
{
    // A folder where the settings file belongs cannot be read or written,
    // whoever runs the test.
    QVERIFY(QDir().mkpath(m_env->configFile()));
    // This file is the witness: its bytes are compared at the end to show that the folder was
    // neither replaced nor emptied.
    const QString inside = QDir(m_env->configFile()).filePath(QStringLiteral("keep.txt"));
    {
        QFile file(inside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Units=cm\n");
    }

    QCOMPARE(settings::readSetting(QStringLiteral("Units")), QString());
    settings::writeSetting(QStringLiteral("Units"), QStringLiteral("cm"));
    // Neither the refused "cm" nor the default "in" may be read back afterwards, not even from
    // memory.
    settings::createSettingsKey();
    QCOMPARE(settings::readSetting(QStringLiteral("Units")), QString());

    QVERIFY(QFileInfo(m_env->configFile()).isDir());
    QCOMPARE(fileBytes(inside), QByteArray("Units=cm\n"));
}

void TestSettings::theCallersSettingsReadTheirDefaultsUntilChosen_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<double>("rateRead");
    QTest::addColumn<double>("volumeRead");

    // A null text means that nothing is written, so the defaults 0.0 and 1.0 are read.
    QTest::newRow("never chosen") << QString() << QString() << 0.0 << 1.0;
    QTest::newRow("chosen, in hundredths") << "-35" << "40" << -0.35 << 0.4;
    QTest::newRow("at the ends of the ranges") << "100" << "0" << 1.0 << 0.0;
    // Values outside the range fall back to the default and are not clamped: 150 reads 0.0, not
    // 1.0, and -1 reads 1.0, not 0.0.
    QTest::newRow("outside the ranges") << "150" << "-1" << 0.0 << 1.0;
    QTest::newRow("not numbers") << "fast" << "loud" << 0.0 << 1.0;
}

void TestSettings::theCallersSettingsReadTheirDefaultsUntilChosen()
{
    QFETCH(QString, rate);
    QFETCH(QString, volume);
    QFETCH(double, rateRead);
    QFETCH(double, volumeRead);

    QVERIFY(settings::callerOn());
    QVERIFY(settings::soundEffectsOn());
    if (!rate.isNull())
        settings::writeSetting(QStringLiteral("Caller/Rate"), rate);
    if (!volume.isNull())
        settings::writeSetting(QStringLiteral("Caller/Volume"), volume);
    // QCOMPARE compares doubles approximately, which forgives rounding in -35 / 100, but an
    // expected 0.0 matches zero alone.
    QCOMPARE(settings::callerRate(), rateRead);
    QCOMPARE(settings::callerVolume(), volumeRead);

    settings::setCallerOn(false);
    settings::setSoundEffectsOn(false);
    QVERIFY(!settings::callerOn());
    QVERIFY(!settings::soundEffectsOn());
    // Off is stored as the text "0", so it differs from a value that was not chosen, which reads
    // as on.
    QCOMPARE(settings::readSetting(QStringLiteral("Caller/On")), QStringLiteral("0"));
}

// The store needs no windows, so this main creates a QCoreApplication and runs without a display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
