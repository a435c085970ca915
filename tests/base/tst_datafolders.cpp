// Where the program finds its help page and its sounds: in the data folder of
// an installation, beside the program, or built into the program.

#include "base/datafolders.h"
#include "sound/sounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// Writes an empty file at root/relative, creating its folders.
void touch(const QString& root, const QString& relative)
{
    const QString path = QDir(root).filePath(relative);
    // QFile::open creates a missing file but not missing folders, so the parent path has to exist
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY needs a function returning void. On failure it normally leaves only this helper, so
    // the calling test goes on to its comparisons with the failure already recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Builds the paths from the same Sounds::fileNames() list that the test hands to findSoundFolder,
// so the files laid out stay in step with the files searched for.
QStringList soundsIn(const QString& folder)
{
    QStringList files;
    for (const QString& name : Sounds::fileNames())
        files << folder + QLatin1Char('/') + name;
    return files;
}

} // namespace

class TestDataFolders : public QObject {
    Q_OBJECT

private slots:
    void anInstallationKeepsItsDataInShareBesideBin();
    // Qt Test pairs the two slots by name: the one ending in _data fills the table, then the other
    // runs once for each row. Rename them together.
    void helpAndSoundsAreFoundWhereTheyLie_data();
    void helpAndSoundsAreFoundWhereTheyLie();
    void theHelpPageIsTheOneOfTheLanguage_data();
    void theHelpPageIsTheOneOfTheLanguage();
};

void TestDataFolders::anInstallationKeepsItsDataInShareBesideBin()
{
    // Order counts in this comparison: the share folder comes before the program's own. The
    // parentheses around the list keep the macro from splitting it at its comma.
    QCOMPARE(dataFolders(QStringLiteral("/opt/tavlo/bin")),
             (QStringList{QStringLiteral("/opt/tavlo/share/tavlo"), QStringLiteral("/opt/tavlo/bin")}));
}

void TestDataFolders::helpAndSoundsAreFoundWhereTheyLie_data()
{
    // Paths relative to a scratch root; the program lies in "prefix/bin".
    QTest::addColumn<QStringList>("files");
    // Each row must stream its values in column order and with exactly these types, and QFETCH
    // looks them up by these names.
    QTest::addColumn<QString>("soundFolder");
    QTest::addColumn<QString>("helpFile");

    const QString share = QStringLiteral("prefix/share/tavlo");
    const QString bin = QStringLiteral("prefix/bin");
    QTest::newRow("an installed program uses the help and sounds of its installation")
        << soundsIn(share + "/resources") + QStringList{share + "/help/tavlo.html"} << share + "/resources"
        << share + "/help/tavlo.html";
    QTest::newRow("a program with its help and sounds beside it uses those")
        << soundsIn(bin + "/resources") + QStringList{bin + "/help/tavlo.html"} << bin + "/resources"
        << bin + "/help/tavlo.html";
    QTest::newRow("the installation wins over files beside the program")
        << soundsIn(share + "/resources") + soundsIn(bin + "/resources")
               + QStringList{share + "/help/tavlo.html", bin + "/help/tavlo.html"}
        << share + "/resources" << share + "/help/tavlo.html";
    // One name short of the full list, so the share folder no longer qualifies for sounds. Its
    // help page is still expected, which shows that the two searches are decided separately.
    QStringList eightSounds = soundsIn(share + "/resources");
    eightSounds.removeLast();
    QTest::newRow("a folder missing one sound is passed over for the built-in sounds")
        << eightSounds + QStringList{share + "/help/tavlo.html"} << QStringLiteral(":/resources")
        << share + "/help/tavlo.html";
    QTest::newRow("a program with nothing installed uses the copies built into it")
        << QStringList{} << QStringLiteral(":/resources") << QStringLiteral(":/help/tavlo.html");
}

void TestDataFolders::helpAndSoundsAreFoundWhereTheyLie()
{
    QFETCH(QStringList, files);
    QFETCH(QString, soundFolder);
    QFETCH(QString, helpFile);

    // Every row gets a fresh folder, deleted when the function ends, so files of one row cannot
    // satisfy the next.
    QTemporaryDir root;
    QDir().mkpath(root.filePath("prefix/bin"));
    for (const QString& file : files)
        touch(root.path(), file);
    // A leading colon marks a Qt resource path, which is compared unchanged. Other paths are
    // placed under the scratch root: "prefix/bin/resources" becomes root/prefix/bin/resources.
    const auto expected = [&](const QString& path) {
        return path.startsWith(QLatin1Char(':')) ? path : root.filePath(path);
    };
    const QString program = root.filePath("prefix/bin");
    QCOMPARE(findSoundFolder(program, Sounds::fileNames()), expected(soundFolder));
    // The English page; the language's page is chosen as below.
    QCOMPARE(findHelpFile(program, QLocale(QLocale::English, QLocale::UnitedStates)), expected(helpFile));
}

void TestDataFolders::theHelpPageIsTheOneOfTheLanguage_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("helpFile");

    const QString share = QStringLiteral("prefix/share/tavlo/help/");
    const QStringList both{share + "tavlo.html", share + "tavlo_de.html"};
    QTest::newRow("German finds the installed German page") << both << QLocale(QLocale::German, QLocale::Germany)
                                                            << share + "tavlo_de.html";
    // Only the language decides here: Austria differs from the row above in country alone and
    // expects the same tavlo_de.html.
    QTest::newRow("German of Austria is German too") << both << QLocale(QLocale::German, QLocale::Austria)
                                                     << share + "tavlo_de.html";
    QTest::newRow("English finds the installed English page") << both << QLocale(QLocale::English, QLocale::UnitedStates)
                                                              << share + "tavlo.html";
    QTest::newRow("a language without a page of its own gets the English one")
        << both << QLocale(QLocale::French, QLocale::France) << share + "tavlo.html";
    // Language outranks place: the installed tavlo.html is passed over because a German page
    // exists among the built-in ones.
    QTest::newRow("German without an installed German page uses the one built in")
        << QStringList{share + "tavlo.html"} << QLocale(QLocale::German, QLocale::Germany)
        << QStringLiteral(":/help/tavlo_de.html");
}

void TestDataFolders::theHelpPageIsTheOneOfTheLanguage()
{
    QFETCH(QStringList, files);
    QFETCH(QLocale, locale);
    QFETCH(QString, helpFile);

    QTemporaryDir root;
    QDir().mkpath(root.filePath("prefix/bin"));
    for (const QString& file : files)
        touch(root.path(), file);
    // Resource paths stay as they are, while the rest are resolved against this row's scratch
    // root.
    const QString expected = helpFile.startsWith(QLatin1Char(':')) ? helpFile : root.filePath(helpFile);
    QCOMPARE(findHelpFile(root.filePath("prefix/bin"), locale), expected);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
