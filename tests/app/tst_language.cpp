// The language the program speaks: the choice kept in the settings, the
// translations found and installed, and the texts that never change with
// the language, those sent to the other board and those written to files.

#include "app/language.h"
#include "app/settings.h"
#include "board/geometry.h"
#include "net/protocol.h"
#include "progress/dartcsv.h"
#include "store/dartexportstore.h"
#include "support/markingtranslator.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// Follows a language choice from the settings through localeOf to install, which takes a locale
// and the folder of built translations; lookups through QCoreApplication::translate then show
// which texts are in force. Translators and the default locale belong to the whole process, so
// cleanup installs the C locale again after each test. The last test turns fixed messages and
// darts into bytes before and after a change of language and expects no difference.
const QString builtTranslations = QStringLiteral(TAVLO_BUILD_TRANSLATIONS);

// Every kind of message, as network play sends them.
QList<net::Message> everyMessage()
{
    using namespace tavlo::net;
    // The fractions are there for the decimal sign: written in the German way, 250.5 would become
    // 250,5 and change the bytes. A kind of message not listed here is not covered by the language
    // test.
    return {Hello{QStringLiteral("Anna")},
            GameSettings{GameType::Cricket, true, false, false},
            GameSettings{GameType::Cricket, false, false, false},
            GameSettings{GameType::Game501, false, false, true},
            GameSettings{GameType::Game301, false, true, false},
            CorkDart{{250.5, -1}},
            CorkConfirmed{},
            TurnDarts{{{236, 190}, {250.5, 171.25}}},
            TurnDarts{},
            PlayAgain{},
            QuitGame{},
            ChatLine{QStringLiteral("hi there")}};
}

// A practice and a game dart in every kind of place: each bed, both bulls,
// the wire and off the board.
QList<StoredDart> everyKindOfDart()
{
    QList<StoredDart> darts;
    const BoardPoint points[] = {aimPoint(TargetRing::Single, 20), aimPoint(TargetRing::Double, 5),
                                 aimPoint(TargetRing::Triple, 1),  {0, 10},
                                 {0, 0},                           {0, 250},
                                 {0, 7.5},                         {0, 113.5}};
    // Numbers the darts across both loops: eight points, each as practice and as game, give 0 to
    // 15.
    int seq = 0;
    for (const BoardPoint& p : points) {
        for (bool practice : {true, false}) {
            StoredDart dart;
            // Padded to two digits, so dart 7 is thrown at 10:00:07.
            dart.date = QStringLiteral("2026-05-01 10:00:%1").arg(seq, 2, 10, QLatin1Char('0'));
            dart.practice = practice;
            dart.setId = 3;
            dart.turn = 1;
            // Runs 0, 1, 2 and over again while the turn stays 1, so the darts are samples of rows
            // and not a real sequence of turns.
            dart.dart = seq % 3;
            dart.targetValue = practice ? 20 : 25;
            dart.targetRing = practice ? 1 : 2;
            dart.x = p.x;
            dart.y = p.y;
            dart.opponent = practice ? QString() : QStringLiteral("Computer");
            darts << dart;
            ++seq;
        }
    }
    // The first dart is a practice dart, because the inner loop starts with true. It is copied, so
    // appending to the list cannot disturb it.
    StoredDart training = darts.first();
    training.trainingId = 4;
    training.trainingKind = 2;
    darts << training;
    return darts;
}

QByteArray wireOfEveryMessage()
{
    QByteArray bytes;
    for (const net::Message& message : everyMessage())
        bytes += net::encodeMessage(message);
    return bytes;
}

QByteArray fileOfEveryDart(bool useCentimeters)
{
    // The header and the formatter must get the same unit, or the columns would not fit their
    // headings.
    QByteArray out = csvHeader(useCentimeters);
    DartCsvFormatter formatter(QStringLiteral("Anna"), useCentimeters);
    for (const StoredDart& dart : everyKindOfDart())
        formatter.append(out, dart, 7);
    return out;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theChoiceIsKeptAndAnythingElseMeansTheSystems_data();
    void theChoiceIsKeptAndAnythingElseMeansTheSystems();
    void eachChoiceRunsInItsLocale();
    void translationsAreFoundUnderThePrefixBeforeBesideTheProgram();
    void germanBringsTheProgramsTextsAndQtsOwn();
    void theSystemsGermanBringsTheGermanTexts();
    void englishNeedsNoTranslation();
    void theNoteOnAChangedLanguageSaysItInBothLanguages();
    void theWireAndTheFileKeepTheirWordsInEveryLanguage();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestLanguage::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestLanguage::cleanup()
{
    // Runs after a failed test too, so neither German texts nor a German default locale are left
    // for the next one.
    language::install(*QCoreApplication::instance(), QLocale::c(), builtTranslations);
    m_env.reset();
}

void TestLanguage::theChoiceIsKeptAndAnythingElseMeansTheSystems_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<language::Choice>("choice");
    QTest::newRow("nothing stored") << QString() << language::Choice::System;
    QTest::newRow("the system's") << QStringLiteral("system") << language::Choice::System;
    QTest::newRow("English") << QStringLiteral("en") << language::Choice::English;
    QTest::newRow("German") << QStringLiteral("de") << language::Choice::German;
    QTest::newRow("a language Tavlo! does not speak") << QStringLiteral("fr") << language::Choice::System;
    // The stored text is compared with regard to case, so DE counts as unknown, just like fr.
    QTest::newRow("German in capitals") << QStringLiteral("DE") << language::Choice::System;
}

void TestLanguage::theChoiceIsKeptAndAnythingElseMeansTheSystems()
{
    QFETCH(QString, stored);
    QFETCH(language::Choice, choice);
    // A null string stands for no entry at all, so that row leaves the settings untouched instead
    // of writing an empty value.
    if (!stored.isNull())
        settings::writeSetting(language::settingName, stored);
    QCOMPARE(language::storedChoice(), choice);
    // Writes the choice back and reads it again. In the row with fr, this is System going in and
    // System coming out.
    language::storeChoice(choice);
    QCOMPARE(language::storedChoice(), choice);
    QCOMPARE(language::choiceOfSetting(settings::readSetting(language::settingName)), choice);
}

void TestLanguage::eachChoiceRunsInItsLocale()
{
    const QLocale austrian(QLocale::German, QLocale::Austria);
    // The system's locale is passed on whole, country included, while a chosen German becomes that
    // of Germany whatever the system speaks.
    QCOMPARE(language::localeOf(language::Choice::System, austrian), austrian);
    QCOMPARE(language::localeOf(language::Choice::English, austrian).language(), QLocale::English);
    QCOMPARE(language::localeOf(language::Choice::German, QLocale(QLocale::French)),
             QLocale(QLocale::German, QLocale::Germany));
}

void TestLanguage::translationsAreFoundUnderThePrefixBeforeBesideTheProgram()
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin + QStringLiteral("/translations")));
    // Paths are compared as text, so the .. has to be resolved first: /x/bin/../share becomes
    // /x/share.
    const QString installed = QDir::cleanPath(bin + QStringLiteral("/../share/tavlo/translations"));
    // Both folders exist before the first search. What decides between them afterwards is
    // therefore the tavlo_de.qm inside, not the folder, and the order of the two copies matters.
    QVERIFY(QDir().mkpath(installed));
    // With none anywhere, the installation's folder.
    QCOMPARE(language::findTranslationFolder(bin), installed);
    QVERIFY(QFile::copy(builtTranslations + QStringLiteral("/tavlo_de.qm"), bin + QStringLiteral("/translations/tavlo_de.qm")));
    QCOMPARE(language::findTranslationFolder(bin), bin + QStringLiteral("/translations"));
    QVERIFY(QFile::copy(builtTranslations + QStringLiteral("/tavlo_de.qm"), installed + QStringLiteral("/tavlo_de.qm")));
    QCOMPARE(language::findTranslationFolder(bin), installed);
}

void TestLanguage::germanBringsTheProgramsTextsAndQtsOwn()
{
    const language::Installed installed = language::install(
        *QCoreApplication::instance(), language::localeOf(language::Choice::German), builtTranslations);
    QCOMPARE(installed.program, builtTranslations + QStringLiteral("/tavlo_de.qm"));
    // Only the end of the path is checked, since the folder of Qt's own translations depends on
    // the installation.
    QVERIFY2(installed.qt.endsWith(QLatin1String("qtbase_de.qm")), qPrintable(installed.qt));
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(QCoreApplication::translate("tavlo::MainWindow", "&File"), QStringLiteral("&Datei"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Plural forms: German has two.
    QCOMPARE(QCoreApplication::translate("TrainingFlow", "%n darts", nullptr, 1), QStringLiteral("1 Dart"));
    // The count picks the plural form and also replaces %n in it.
    QCOMPARE(QCoreApplication::translate("TrainingFlow", "%n darts", nullptr, 3), QStringLiteral("3 Darts"));
}

void TestLanguage::theSystemsGermanBringsTheGermanTexts()
{
    // Swiss German has to find the same tavlo_de.qm, so the language counts here and not the
    // country.
    const language::Installed installed
        = language::install(*QCoreApplication::instance(),
                            language::localeOf(language::Choice::System, QLocale(QLocale::German, QLocale::Switzerland)),
                            builtTranslations);
    QCOMPARE(installed.program, builtTranslations + QStringLiteral("/tavlo_de.qm"));
    QCOMPARE(QCoreApplication::translate("tavlo::MainWindow", "&File"), QStringLiteral("&Datei"));
}

void TestLanguage::englishNeedsNoTranslation()
{
    // German goes in first, so that the English texts below prove it was taken out again.
    language::install(*QCoreApplication::instance(), language::localeOf(language::Choice::German), builtTranslations);
    // A second call replaces the German translators.
    const language::Installed installed = language::install(
        *QCoreApplication::instance(), language::localeOf(language::Choice::English), builtTranslations);
    // An empty path means that no file was loaded; translate then gives back the source text.
    QVERIFY(installed.program.isEmpty());
    QVERIFY(installed.qt.isEmpty());
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QCoreApplication::translate("tavlo::MainWindow", "&File"), QStringLiteral("&File"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestLanguage::theNoteOnAChangedLanguageSaysItInBothLanguages()
{
    const QString english = QStringLiteral("Tavlo! shows its texts in the language you chose the next time it starts.");
    QCOMPARE(language::nextStartNote(language::Choice::English, builtTranslations), english);
    // This test installs no language itself, so the German half has to come from the folder passed
    // in. The English text stands first, with a blank line between the two.
    const QString toGerman = language::nextStartNote(language::Choice::German, builtTranslations);
    QVERIFY2(toGerman.startsWith(english + QStringLiteral("\n\n")), qPrintable(toGerman));
    // Either wording will do, which leaves the translation some freedom.
    QVERIFY2(toGerman.contains(QStringLiteral("Neustart")) || toGerman.contains(QStringLiteral("nächsten Start")),
             qPrintable(toGerman));
}

void TestLanguage::theWireAndTheFileKeepTheirWordsInEveryLanguage()
{
    // These bytes are the measure for everything below, so they must be taken before a language is
    // installed.
    const QByteArray wire = wireOfEveryMessage();
    const QByteArray inches = fileOfEveryDart(false);
    const QByteArray centimetres = fileOfEveryDart(true);
    // The file's words, which a German program must not translate.
    for (const char* word : {"Single 20", "Double 5", "Triple 1", ",25,", "Bull", "Bounce-out", "Missed board",
                             "Any 20", "Bob's 27", "Computer"})
        QVERIFY2(inches.contains(word), word);

    language::install(*QCoreApplication::instance(), language::localeOf(language::Choice::German), builtTranslations);
    // Shows that German is really in force; otherwise the comparisons that follow would pass
    // without testing anything.
    QVERIFY(QCoreApplication::translate("Geometry", "Missed board") != QLatin1String("Missed board"));
    QCOMPARE(wireOfEveryMessage(), wire);
    QCOMPARE(fileOfEveryDart(false), inches);
    QCOMPARE(fileOfEveryDart(true), centimetres);

    // A translator that changes every text finds any text that went through
    // tr() on the way.
    MarkingTranslator marking;
    // Qt asks the translator installed last first, so this one comes before the German one, and
    // Bull turns into [Bull].
    QCoreApplication::installTranslator(&marking);
    QCOMPARE(QCoreApplication::translate("Geometry", "Bull"), QStringLiteral("[Bull]"));
    QCOMPARE(wireOfEveryMessage(), wire);
    QCOMPARE(fileOfEveryDart(false), inches);
    QCOMPARE(fileOfEveryDart(true), centimetres);
    QCoreApplication::removeTranslator(&marking);

    // With German still installed, the text is read and encoded again. It must give the same bytes
    // as a 501 game with only the last flag set.
    const QByteArray parsedName = net::encodeMessage(*net::parseMessage(u"GAM 501|0|1"));
    QCOMPARE(parsedName, net::encodeMessage(net::GameSettings{GameType::Game501, false, false, true}));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
