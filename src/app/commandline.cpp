/*
 * Turns the argument list into a CommandLine that tells the caller to run, to print a text or to
 * fail with a message. It prints nothing and ends nothing itself. The parser is first taught the
 * program's options and Qt's, then the errors are checked, and only then the options that print.
 */
#include "app/commandline.h"

#include "app/language.h"
#include "base/datafolders.h"
#include "base/version.h"
#include "sound/sounds.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace tavlo {

namespace {

// Options QGuiApplication and QApplication take for themselves; the program
// accepts them, keeps them out of its help and leaves them to Qt.
const char* const qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                      "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                      "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
// Kept apart because these take no value: in "-sync x" the x is left over as a positional argument
// and refused, while "-platform x" uses it up.
const char* const qtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Builds two lines, the reason after the program's name and a pointer to --help. Exit status 2
// tells a wrong command line from a failed start-up, which gives 1.
CommandLine refuse(const QString& program, const QString& reason)
{
    return {CommandLine::Action::Fail,
            program + QStringLiteral(": ") + reason + QLatin1Char('\n')
                + QCoreApplication::translate("CommandLine", "Try '%1 --help' for the options.").arg(program) + QLatin1Char('\n'),
            2};
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options come with one dash ("-platform"), so a word after one dash
    // is one option, not a row of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Tavlo! is a darts trainer: throw real darts, mark where they landed on the board, and "
           "let Tavlo! score them and keep every dart's record."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Shows the version and ends."));
    // Where the help page and the sounds were found, for checking an
    // installation.
    QCommandLineOption resourcePaths(QStringLiteral("print-resource-paths"));
    resourcePaths.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(resourcePaths);
    for (const char* name : qtValueOptions) {
        // The value name makes the parser expect a word after the option; "-platform" at the end
        // of the line is therefore an error.
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlagOptions) {
        // Braces are needed: with round brackets this line would declare a function.
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Messages carry the bare file name, so "/usr/bin/tavlo" becomes "tavlo".
    const QString program = arguments.isEmpty() ? QStringLiteral("tavlo") : QFileInfo(arguments.first()).fileName();
    // parse() only reports, where process() would print and end the program itself.
    if (!parser.parse(arguments))
        return refuse(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(program, QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    // Help comes before the version when both are given, but after the errors, so "--help" beside
    // an unknown option is still refused.
    if (parser.isSet(help))
        return {CommandLine::Action::Print, parser.helpText(), 0};
    if (parser.isSet(version))
        return {CommandLine::Action::Print, QStringLiteral("Tavlo! %1\n").arg(QLatin1String(versionString)), 0};
    if (parser.isSet(resourcePaths)) {
        const QString folder = QCoreApplication::applicationDirPath();
        // One arg() call fills all three places in a single pass, so a "%2" within a path is left
        // as it is.
        return {CommandLine::Action::Print,
                QStringLiteral("help: %1\nsounds: %2\ntranslations: %3\n")
                    .arg(findHelpFile(folder), findSoundFolder(folder, Sounds::fileNames()),
                         language::findTranslationFolder(folder)),
                0};
    }
    // The defaults mean Run, with no text and status 0.
    return {};
}

} // namespace tavlo
