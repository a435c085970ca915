// The command line: --help and --version answer and end the program, Qt's own
// options pass through to Qt, anything else is refused.

#include "app/commandline.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

using namespace tavlo;

// Both tests are driven by tables and call readCommandLine() directly. It returns what is to be
// done as a value, so that no row prints anything or ends the test program.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void theCommandLineDecidesWhatHappens_data();
    void theCommandLineDecidesWhatHappens();
    void theHiddenOptionPrintsWhereHelpAndSoundsWereFound_data();
    void theHiddenOptionPrintsWhereHelpAndSoundsWereFound();
};

void TestCommandLine::theCommandLineDecidesWhatHappens_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<int>("exitStatus");
    // Parts that the text must contain, in any order. An empty list asks nothing of the text.
    QTest::addColumn<QStringList>("textHolds");

    using A = CommandLine::Action;
    QTest::newRow("no arguments start the program") << QStringList{} << A::Run << 0 << QStringList{};
    // The version is written out here and in the next row, so both rows have to follow when the
    // program's version changes.
    QTest::newRow("--version prints the name and version")
        << QStringList{"--version"} << A::Print << 0 << QStringList{"Tavlo! 1.0.4\n"};
    QTest::newRow("-v prints the version as well") << QStringList{"-v"} << A::Print << 0 << QStringList{"Tavlo! 1.0.4\n"};
    QTest::newRow("--help lists the options") << QStringList{"--help"} << A::Print << 0
                                              << QStringList{"--help", "--version", "darts"};
    // Both refusals expect exit status 2, the offending word repeated in the message, and a
    // pointer to --help.
    QTest::newRow("an unknown option is refused with a message and a hint")
        << QStringList{"--frobnicate"} << A::Fail << 2 << QStringList{"frobnicate", "--help"};
    QTest::newRow("a stray argument is refused") << QStringList{"scores.txt"} << A::Fail << 2
                                                 << QStringList{"scores.txt", "--help"};
    QTest::newRow("Qt's -platform option is left to Qt") << QStringList{"-platform", "offscreen"} << A::Run << 0
                                                         << QStringList{};
    QTest::newRow("Qt's -style=name option is left to Qt") << QStringList{"-style=fusion"} << A::Run << 0
                                                           << QStringList{};
}

void TestCommandLine::theCommandLineDecidesWhatHappens()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, exitStatus);
    QFETCH(QStringList, textHolds);

    // The program's name goes first, as in a real argument list; without it the first argument
    // would be taken for the name.
    const CommandLine line = readCommandLine(QStringList{"tavlo"} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.exitStatus, exitStatus);
    for (const QString& part : textHolds)
        QVERIFY2(line.text.contains(part), qPrintable(line.text));
    // Checked for every row, errors included: neither Qt's own options nor the hidden one may be
    // mentioned to the user.
    for (const char* qtOption : {"platform", "stylesheet", "print-resource-paths"})
        QVERIFY2(!line.text.contains(QLatin1String(qtOption)), qPrintable(line.text));
}

void TestCommandLine::theHiddenOptionPrintsWhereHelpAndSoundsWereFound_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("help");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral(":/help/tavlo.html");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral(":/help/tavlo_de.html");
}

void TestCommandLine::theHiddenOptionPrintsWhereHelpAndSoundsWereFound()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, help);
    // The help page is the one of the language.
    const QLocale before;
    // The default locale is global to the process. The default-constructed QLocale above holds the
    // former one, so it has to be made before this call.
    QLocale::setDefault(locale);
    // A failed comparison returns from the test early; the guard puts the locale back on that path
    // too.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // Nothing is installed beside the test program: the built-in copies.
    const CommandLine line = readCommandLine({"tavlo", "--print-resource-paths"});
    QCOMPARE(line.action, CommandLine::Action::Print);
    // Compares the whole text, so the order of the two lines and the final line break count as
    // well.
    QCOMPARE(line.text, QStringLiteral("help: %1\nsounds: :/resources\n").arg(help));
}

// Reading the command line needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
