#pragma once

#include <QString>
#include <QStringList>

namespace tavlo {

// What the command line asks for: start the program, print a text and end
// (--help, --version), or end with a message on an option the program does
// not know.
struct CommandLine {
    enum class Action { Run, Print, Fail };
    Action action = Action::Run;
    // For Print, the text for standard output; for Fail, the message for
    // standard error. Each ends with a line break.
    QString text;
    int exitStatus = 0;
};

// Reads the arguments (the program's name first). Qt's own options
// ("-platform offscreen", "-style fusion", ...) are accepted and left for Qt.
// Needs a QCoreApplication, but no display.
CommandLine readCommandLine(const QStringList& arguments);

} // namespace tavlo
