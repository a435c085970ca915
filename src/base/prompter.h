#pragma once

#include "base/failurereport.h"

#include <QString>

namespace tavlo {

// Everything the program says to the user in a modal box goes through a
// Prompter: message boxes with OK, Yes/No questions and the alert box. The
// program uses WidgetPrompter; tests script the answers with a stand-in.
// Every prompter is also where failures are reported (see FailureReport).
class Prompter : public FailureReport {
public:
    ~Prompter() override;

    // An OK-only message box.
    virtual void message(const QString& title, const QString& text) = 0;
    // An error message box (OK only), for failures the user must know of.
    virtual void error(const QString& title, const QString& text) = 0;
    // A Yes/No message box; true only for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // The game and practice alert box.
    virtual void alert(const QString& text, const QString& title) = 0;
};

} // namespace tavlo
