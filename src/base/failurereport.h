#pragma once

#include <QString>

namespace tavlo {

// Where the layers below the windows tell the user of a request that failed:
// the statistics database, once it has rolled back what the request had
// begun, so the file is free while the user reads the message. The program's
// message-box prompter shows it as an error box; tests record it.
class FailureReport {
public:
    virtual ~FailureReport();

    // Tells the user once that a request failed, and why.
    virtual void reportFailure(const QString& title, const QString& text) = 0;
};

// Title of every message box that names no other.
inline const QString applicationTitle = QStringLiteral("Quorvane Tavlo!");

} // namespace tavlo
